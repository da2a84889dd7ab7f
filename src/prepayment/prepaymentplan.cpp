#include "prepayment/prepaymentplan.h"

#include "core/centrounding.h"
#include "core/countedtext.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loancomparison.h"
#include "core/loandocument.h"
#include "core/loanlimits.h"
#include "editing/batchedit.h"
#include "editing/lumpsumbalance.h"
#include "editing/lumpsumlist.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace PrepaymentPlan {

std::vector<DateValue> dates(const Series &series, DateValue endOfSchedule)
{
    std::vector<DateValue> out;
    const QDate first = Functions::toQDate(series.first);
    if (!first.isValid() || series.months < 1 || series.months > kMaxMonths)
        return out;
    const DateValue last = series.last != 0 ? series.last : endOfSchedule;
    int year = 0, month = 0, dayOfMonth = 0;
    first.getDate(&year, &month, &dayOfMonth);
    // Counted from the first date each time: 31 January, 28 February, 31 March, not the 28th on
    // (QDate::addMonths's rule, by hand: a whole-loan plan makes tens of thousands of dates).
    auto monthsAfter = [&](qint64 months) {
        if (year < 1)
            return first.addMonths(int(months));
        const qint64 m = month - 1 + months;
        const int y = int(year + m / 12), mm = int(m % 12) + 1;
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return QDate(y, mm, std::min(dayOfMonth, kDays[mm - 1] + (mm == 2 && leap)));
    };
    for (qint64 k = 0;; ++k) {
        const qint64 months = k * series.months;
        if (months > qint64(LoanLimits::kMaxPeriods) * 12)
            break;
        const QDate d = monthsAfter(months);
        if (!d.isValid())
            break;
        const DateValue day = Functions::fromQDate(d);
        if (day > last || !Functions::isHandledDate(day))
            break;
        out.push_back(day);
    }
    return out;
}

double raisedPayment(double payment, double percent)
{
    // 1000.10 raised by 5 % is 105010.5 cents, held as 105010.49999...: a half all the same.
    return CentRounding::cents(payment * (1 + percent / 100));
}

DateValue dueDateOnOrAfter(const LoanDocument &doc, DateValue date)
{
    const TermDates term = doc.termDates();
    if (!std::isfinite(date) || term.firstDue == 0)
        return 0;
    using Functions::paymentDate;
    qint64 n = 1;
    if (date > term.firstDue) {
        switch (term.frequency) {
        case PaymentFrequency::Monthly: {
            const QDate first = Functions::toQDate(term.firstDue), d = Functions::toQDate(date);
            n = (qint64(d.year()) - first.year()) * 12 + (d.month() - first.month()) + 1;
            break;
        }
        case PaymentFrequency::TwoWeeksAccelerated:
        case PaymentFrequency::TwoWeeks:
            n = qint64(std::floor((date - term.firstDue) / 14)) + 1;
            break;
        case PaymentFrequency::WeeklyAccelerated:
        case PaymentFrequency::Weekly:
            n = qint64(std::floor((date - term.firstDue) / 7)) + 1;
            break;
        }
    }
    const qint64 maxN = qint64(LoanLimits::kMaxPeriods) + 1;
    n = std::clamp<qint64>(n, 1, maxN);
    while (n < maxN && paymentDate(term.firstDue, term.frequency, qint32(n)) < date)
        ++n;
    while (n > 1 && paymentDate(term.firstDue, term.frequency, qint32(n - 1)) >= date)
        --n;
    const DateValue due = paymentDate(term.firstDue, term.frequency, qint32(n));
    return due >= date && due <= term.lastDue ? due : 0;
}

namespace {
// The dates of the last two payment rows of a computed schedule (0 where there is none).
std::pair<DateValue, DateValue> lastTwoPayments(const Schedule &s)
{
    DateValue last = 0, before = 0;
    int found = 0;
    for (int r = s.rowCount() - 1; r >= 1 && found < 2; --r)
        if (s.row(r).kind == RowKind::Payment)
            (found++ == 0 ? last : before) = s.row(r).date;
    return {before, last};
}
} // namespace

Added addLumpSums(BatchEdit &edit, const Series &series)
{
    Added out;
    for (const DateValue date : dates(series, edit.document().lastPaymentDue)) {
        if (edit.setLumpSum(date, series.value)) {
            ++out.added;
            out.dates.push_back(date);
        } else {
            ++out.leftOut;
        }
    }
    return out;
}

bool lowerRepayingLumpSum(BatchEdit &edit, Added &added, double amount)
{
    if (added.dates.empty())
        return false;
    // A schedule that ends below zero: a lump sum of the last period paid more than the loan
    // owed. (One computation for the changes, two for the amount that repays the loan.)
    edit.finish();
    const LoanDocument &doc = edit.document();
    if (!(LoanComparison::balanceAtEndOfTerm(doc) < -0.005))
        return false;
    const auto [before, last] = lastTwoPayments(doc.schedule);
    const auto after = std::upper_bound(added.dates.begin(), added.dates.end(), last);
    if (after == added.dates.begin() || *(after - 1) <= before)
        return false; // the lump sum that overshoots is not one of these
    const DateValue date = *(after - 1);
    const std::optional<double> repaying = LumpSumBalance::repayingAmount(doc, doc.lumpSums, date, amount);
    // Nothing, when the payment of that date alone repays the loan: the lump sum is left out.
    if (!repaying || !(*repaying >= 0)
        || !edit.setLumpSum(date, *repaying > 0 ? std::optional<double>(*repaying) : std::nullopt))
        return false;
    edit.finish();
    added.loweredDate = date;
    added.loweredTo = *repaying;
    return true;
}

namespace {
// The payment in force on `date` as the schedule pays it, to the cent: the last payment change
// dated on or before it (the table is in date order), else the loan's basic payment. Found from
// the end, where a plan's increases go, and only its value read: a plan of thousands of
// increases reads each record once.
double paymentInForce(const LoanDocument &doc, DateValue date)
{
    const ChangeTable &table = doc.paymentChanges;
    for (int r = table.recordCount(); r >= 1; --r)
        if (table.date(r) <= date)
            return CentRounding::cents(table.value(r, doc.format().locale()));
    return Functions::roundAmount(doc.basicPayment, 2);
}
} // namespace

Added addPaymentIncreases(BatchEdit &edit, const Series &series)
{
    Added out;
    const LoanDocument &doc = edit.document();
    for (const DateValue date : dates(series, doc.lastPaymentDue)) {
        const DateValue due = dueDateOnOrAfter(doc, date);
        // No payment row there: after the term, or after the loan is paid off in the schedule
        // the increases so far leave.
        if (due == 0 || edit.paymentRow(due) == 0) {
            ++out.leftOut;
            continue;
        }
        const double payment = std::min(raisedPayment(paymentInForce(doc, due), series.value), LoanLimits::kMaxAmount);
        if (edit.editPaymentCell(due, CellEditRules::EditColumn::Payment, payment)) {
            ++out.added;
            out.dates.push_back(due);
        } else {
            ++out.leftOut;
        }
    }
    return out;
}

Result apply(const LoanDocument &doc, const Plan &plan, const DisplayFormat &format)
{
    Result result;
    result.interestBefore = doc.totalInterest;
    result.lastPaymentBefore = doc.actualLastPaymentDate;
    LoanDocument planned = doc;
    BatchEdit edit(planned, format);
    if (plan.lumpSums)
        result.lumpSums = addLumpSums(edit, *plan.lumpSums);
    if (plan.increases)
        result.increases = addPaymentIncreases(edit, *plan.increases);
    if (plan.lumpSums)
        lowerRepayingLumpSum(edit, result.lumpSums, plan.lumpSums->value);
    edit.finish();
    result.tables = {planned.rateChanges, planned.paymentChanges, planned.lumpSums};
    result.interestAfter = planned.totalInterest;
    result.lastPaymentAfter = planned.actualLastPaymentDate;
    result.lumpSumsAfterPayoff = int(std::count_if(result.lumpSums.dates.begin(), result.lumpSums.dates.end(),
                                                   [&](DateValue d) { return d > result.lastPaymentAfter; }));
    return result;
}

QString summaryText(const Result &r, const DisplayFormat &format)
{
    // Always the same six lines, so that the dialog keeps its size as the plan changes.
    auto tr = [](const char *text) { return QCoreApplication::translate("PrepaymentPlan", text); };
    QStringList lines;
    lines << countedText("PrepaymentPlan", QT_TRANSLATE_N_NOOP("PrepaymentPlan", "Adds %n record(s)."), r.records());
    lines
        << tr("Lump sums: %1, %2 of them after the loan is paid off.").arg(r.lumpSums.added).arg(r.lumpSumsAfterPayoff);
    lines << tr("Payment increases: %1.").arg(r.increases.added);
    lines << tr("Left out: %1 (no lump sum allowed or no payment due then).").arg(r.leftOut());
    const double saved = r.interestSaved();
    lines << tr("Interest saved: %1")
                 .arg(saved < -0.005 ? QStringLiteral("\u2212") + format.currency(-saved)
                                     : format.currency(std::max(saved, 0.0)));
    lines << tr("Time saved: %1").arg(LoanComparison::monthsText(r.lastPaymentAfter, r.lastPaymentBefore));
    if (r.lumpSums.loweredDate != 0 && r.lumpSums.loweredTo > 0)
        lines << tr("The lump sum of %1 repays the loan: %2, what it owes then.")
                     .arg(format.formatDate(r.lumpSums.loweredDate), format.currency(r.lumpSums.loweredTo));
    else if (r.lumpSums.loweredDate != 0)
        lines << tr("The payment of %1 repays the loan: its lump sum is left out.")
                     .arg(format.formatDate(r.lumpSums.loweredDate));
    return lines.join(QLatin1Char('\n'));
}

QString changeName() { return QCoreApplication::translate("PrepaymentPlan", "Prepayment Plan"); }

} // namespace PrepaymentPlan
