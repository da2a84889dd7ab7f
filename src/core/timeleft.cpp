#include "core/timeleft.h"

#include "core/centrounding.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/loanlimits.h"

#include <cmath>

using namespace Functions;

namespace TimeLeft {

int rowOfDate(const LoanDocument &doc, DateValue date)
{
    for (int r = 1; r < doc.schedule.rowCount(); ++r)
        if (doc.schedule.row(r).date == date)
            return r;
    return 0;
}

namespace {
// What the schedule gives from row `chosen`: the payment rows after it, its last payment, and the
// balance owed on its date.
void fromTheSchedule(const LoanDocument &doc, int chosen, const DisplayFormat &f, Result &result)
{
    const Schedule &s = doc.schedule;
    if (chosen < 1 || chosen >= s.rowCount())
        return;
    qint64 left = 0;
    for (int r = chosen + 1; r < s.rowCount(); ++r)
        left += s.row(r).kind == RowKind::Payment;
    // The ending balance of the last payment row at or before it, less the lump sums paid since.
    double balance = doc.loanAmount;
    int r = chosen;
    while (r >= 1 && s.row(r).kind == RowKind::LumpSum)
        --r;
    if (r >= 1 && s.row(r).kind == RowKind::Payment)
        balance = s.row(r).closing;
    for (int k = r + 1; k <= chosen; ++k)
        balance -= s.row(k).lumpSum;
    result.scheduleLeft = left;
    result.scheduleLastDate = doc.actualLastPaymentDate;
    result.balanceOnDate = doc.roundToCents ? CentRounding::cents(balance) : balance;
    result.schedulePayments = QString::number(left);
    result.scheduleLastPayment = f.formatDate(doc.actualLastPaymentDate);
    result.balance = f.currency(result.balanceOnDate);
}
} // namespace

Result compute(const LoanDocument &doc, int row, const DisplayFormat &f)
{
    Result result;
    fromTheSchedule(doc, std::max(row, 1), f, result);
    const Schedule &s = doc.schedule;
    int r = std::max(row, 1);
    while (r < s.rowCount() && !Schedule::cellFilled(s.row(r), ScheduleColumn::Payment))
        ++r;
    if (r >= s.rowCount())
        return result; // only lump-sum rows follow: nothing to compute
    result.row = r;

    // The payment, balance and rate as the grid shows them, so to the cent and to the shown rate.
    const double payment = f.numberOrZero(s.cellText(r, ScheduleColumn::Payment, f));
    const double balance = f.numberOrZero(s.cellText(r, ScheduleColumn::EndingBalance, f));
    QString rateText = s.cellText(r, ScheduleColumn::AnnualRate, f);
    rateText.chop(1);
    const float ratePercent = float(f.numberOrZero(rateText));
    const float annualRate = ratePercent / 100.0f;
    const DateValue rowDate = s.row(r).date;

    // The row that repays the loan: nothing is owed after it.
    if (!(balance > 0)) {
        result.status = Result::Status::Ok;
        result.paymentsLeft = 0;
        result.lastDate = rowDate;
        result.payments = QString::number(0);
        result.lastPayment = f.formatDate(rowDate);
        return result;
    }
    const double periodsPerYear = periodsPerYearOf(doc.frequency, doc.periodsPerYearChoice);
    const double rate = periodicRateOf(double(annualRate), periodsPerYear, doc.loanType, doc.compounding);

    // NPER of an annuity with no future value, payments at the period's end.
    const OptionalDouble nper = periodsToRepay(rate, -payment, balance);
    if (!nper || *nper > LoanLimits::kMaxPeriods * 100.0) {
        result.status = Result::Status::PaymentTooLow;
        return result;
    }
    const double left = roundUp(*nper, 0);
    const DateValue last = paymentDate(rowDate, doc.frequency, qint32(left) + 1);
    if (!isHandledDate(last)) {
        result.status = Result::Status::PaymentTooLow;
        return result;
    }
    result.status = Result::Status::Ok;
    result.paymentsLeft = qint64(left);
    result.lastDate = last;
    result.payments = QString::number(result.paymentsLeft);
    result.years = elapsedText(ElapsedForm::YearsMonthsDays, rowDate, last);
    result.lastPayment = f.formatDate(last);
    return result;
}

} // namespace TimeLeft
