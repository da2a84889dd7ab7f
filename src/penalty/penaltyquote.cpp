#include "penalty/penaltyquote.h"

#include "core/functions.h"
#include "prepayment/prepaymentprivileges.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Functions;

namespace PenaltyQuote {

namespace {

DateValue givenOn(const LoanDocument &doc) { return paymentDate(doc.firstPaymentDue, doc.frequency, 0); }
DateValue lastDueOf(const LoanDocument &doc)
{
    return paymentDate(doc.firstPaymentDue, doc.frequency, qint32(doc.termPayments));
}

DateValue yearsAfter(DateValue date, int years) { return fromQDate(toQDate(date).addYears(years)); }

} // namespace

DateValue defaultDate(const LoanDocument &doc, DateValue today)
{
    const DateValue last = lastDueOf(doc);
    if (today >= givenOn(doc) && today <= last)
        return today;
    return today < givenOn(doc) ? doc.firstPaymentDue : last;
}

Expected<Quote> quote(const LoanDocument &doc, const PrivilegeLimits &limits, const Request &request)
{
    const DisplayFormat &f = doc.format();
    const DateValue given = givenOn(doc), last = lastDueOf(doc);
    if (request.date < given || request.date > last)
        return Refusal{QCoreApplication::translate("PenaltyQuote", "The date must be from %1 to %2, within the term.")
                           .arg(f.formatDate(given), f.formatDate(last))};
    Quote q;
    q.termEnds = last;
    PrepaymentPenalty::Input &in = q.input;
    in.balance = doc.loanAmount;
    const Schedule &grid = doc.schedule;
    int lastPayment = 0;
    bool rateFound = false;
    const DateValue yearFrom = PrepaymentPrivileges::loanYearDates(doc, request.date).first;
    double lumpSumsThisYear = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        const ScheduleRow &row = grid.row(r);
        if (row.kind != RowKind::Payment && row.kind != RowKind::LumpSum)
            continue;
        if (row.date <= request.date) {
            // A lump-sum row between due dates shows no balance: it comes off the last one.
            in.balance = row.kind == RowKind::Payment ? row.closing : std::max(0.0, in.balance - row.lumpSum);
            if (row.date >= yearFrom)
                lumpSumsThisYear += row.lumpSum;
        }
        if (row.kind != RowKind::Payment)
            continue;
        lastPayment = r;
        if (row.date > request.date) {
            in.contractRate = row.annualRate;
            rateFound = true;
            break;
        }
    }
    if (!rateFound)
        in.contractRate = lastPayment ? grid.row(lastPayment).annualRate : doc.annualRate;
    q.contractRate = in.contractRate;
    in.monthsLeft = PrepaymentPenalty::monthsLeft(request.date, last);
    in.rateType = request.rateType;
    in.comparison = request.comparison;
    in.comparisonRate = request.comparisonRatePercent / 100;
    in.postedRateAtSigning = request.postedRateAtSigningPercent / 100;
    in.postedRateNow = request.postedRateNowPercent / 100;

    const std::vector<PrepaymentPrivileges::Contract> contracts = PrepaymentPrivileges::contracts(doc);
    double amount = doc.loanAmount;
    for (const PrepaymentPrivileges::Contract &c : contracts)
        if (c.start <= request.date)
            amount = c.amount;
    in.privilegeLeft = std::max(0.0, roundAmount(amount * limits.lumpSumPercent / 100, 2) - lumpSumsThisYear);
    in.deductPrivilege = request.deductPrivilege;

    const DateValue fiveYears = yearsAfter(given, 5);
    in.fiveYearsOfLongerTermPassed = last > fiveYears && request.date >= fiveYears;

    Expected<PrepaymentPenalty::Breakdown> breakdown = PrepaymentPenalty::compute(in);
    if (!breakdown)
        return Refusal{breakdown.message()};
    q.breakdown = *breakdown;
    return q;
}

} // namespace PenaltyQuote
