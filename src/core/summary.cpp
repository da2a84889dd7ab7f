#include "core/summary.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loancomparison.h"
#include "core/loandocument.h"

#include <QCoreApplication>

using namespace Functions;

namespace Summary {

namespace {

// "25 Years", "300 Months", "20.3992136307975 Years": the amortization in its unit.
QString amortizationText(const LoanDocument &d, const DisplayFormat &f)
{
    const QString n = f.plainNumber(d.amortization);
    const bool one = d.amortization == 1;
    if (d.amortUnit == AmortUnit::Months)
        return one ? QCoreApplication::translate("Summary", "%1 Month", "an amortization").arg(n)
                   : QCoreApplication::translate("Summary", "%1 Months", "an amortization").arg(n);
    return one ? QCoreApplication::translate("Summary", "%1 Year", "an amortization").arg(n)
               : QCoreApplication::translate("Summary", "%1 Years", "an amortization").arg(n);
}

QString negativeAmortizationText(const LoanDocument &d, const DisplayFormat &f)
{
    const int r = negativeAmortizationRow(d);
    return r ? f.formatDate(d.schedule.row(r).date) : QStringLiteral("\u2014");
}

} // namespace

std::vector<std::pair<QString, QString>> rows(const LoanDocument &d, const DisplayFormat &f)
{
    return {
        {QCoreApplication::translate("Summary", "Loan Type"), loanTypeName(d.loanType)},
        {QCoreApplication::translate("Summary", "Interest Compounded"), compoundingName(d.compounding, d.loanType)},
        {QCoreApplication::translate("Summary", "Loan Amount"), f.currency(d.loanAmount)},
        {QCoreApplication::translate("Summary", "Annual Rate"), f.rate3(d.annualRate)},
        {QCoreApplication::translate("Summary", "Amortization"), amortizationText(d, f)},
        {QCoreApplication::translate("Summary", "Frequency of Installment"), frequencyName(d.frequency)},
        {QCoreApplication::translate("Summary", "Basic Payments"), f.currency(d.basicPayment)},
        {QCoreApplication::translate("Summary", "Periodic Rate"), f.rate7(d.periodicRate)},
        {QCoreApplication::translate("Summary", "Periods per Year"),
         periodsPerYearName(d.frequency, d.periodsPerYearChoice, f.locale())},
        {QCoreApplication::translate("Summary", "First Payment Date"), f.formatDate(d.firstPaymentDue)},
        {QCoreApplication::translate("Summary", "Last Payment Date"), f.formatDate(d.actualLastPaymentDate)},
        {QCoreApplication::translate("Summary", "Number of Periods"), f.plainNumber(d.actualPeriods)},
        {QCoreApplication::translate("Summary", "Total Payments"), f.currency(d.totalPayments)},
        {QCoreApplication::translate("Summary", "Interest Paid"), f.currency(d.totalInterest)},
        {QCoreApplication::translate("Summary", "Balance at End of Term"),
         f.currency(LoanComparison::balanceAtEndOfTerm(d))},
        {QCoreApplication::translate("Summary", "Annual Rate at End of Term"), f.rate3(d.annualRateAtEndOfTerm)},
        {QCoreApplication::translate("Summary", "Payment at End of Term"), f.currency(d.paymentAtEndOfTerm)},
        {QCoreApplication::translate("Summary", "Negative Amortization From"), negativeAmortizationText(d, f)},
    };
}

bool balanceGrows(const ScheduleRow &row)
{
    return row.kind == RowKind::Payment && roundAmount(row.closing, 2) > roundAmount(row.opening, 2);
}

int negativeAmortizationRow(const LoanDocument &d)
{
    const Schedule &s = d.schedule;
    for (int r = 1; r < s.rowCount(); ++r)
        if (balanceGrows(s.row(r)))
            return r;
    return 0;
}

std::vector<ChartPoint> chartPoints(const LoanDocument &d, const DisplayFormat &f)
{
    const Schedule &s = d.schedule;
    const double periods = d.actualPeriods;
    if (periods < 1 || s.rowCount() < 2)
        return {};
    const double step = roundUp(periods / 50, 0);
    qint64 pointCount = qint64(roundUp(periods / step, 0));
    if (double(pointCount - 1) * step + 1 != periods)
        ++pointCount;

    auto point = [&](int r) {
        ChartPoint p;
        p.period = s.cellText(r, ScheduleColumn::Period, f);
        p.date = s.cellText(r, ScheduleColumn::Date, f);
        p.balance = s.cellText(r, ScheduleColumn::EndingBalance, f);
        p.cumInterest = s.cellText(r, ScheduleColumn::CumulativeInterest, f);
        p.dateValue = s.row(r).date;
        p.dayNumber = plainDecimal(p.dateValue);
        p.balanceValue = f.numberOrZero(p.balance);
        p.cumInterestValue = f.numberOrZero(p.cumInterest);
        return p;
    };
    auto periodOf = [&](int r) {
        const ScheduleRow &row = s.row(r);
        return row.kind == RowKind::Start || row.kind == RowKind::Payment ? double(row.period) : 0.0;
    };

    std::vector<ChartPoint> points;
    points.reserve(size_t(pointCount));
    const int last = s.rowCount() - 1;
    int r = 1;
    for (qint64 k = 0; k + 1 < pointCount; ++k) {
        const double target = double(k) * step + 1;
        while (r < last && periodOf(r) < target)
            ++r;
        points.push_back(point(r));
    }
    points.push_back(point(last));
    return points;
}

} // namespace Summary
