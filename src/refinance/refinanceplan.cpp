#include "refinance/refinanceplan.h"

#include "core/functions.h"
#include "core/loancomparison.h"
#include "core/loanlimits.h"
#include "ratechange/ratechange.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Functions;

namespace Refinance {

namespace {

double cents(double amount) { return roundAmount(amount, 2); }

// The interest of each payment period after `date`, at most `periods` of them; a lump sum's
// credit counts in the period it falls in. `lastBalance` is the balance after the last of them.
std::vector<double> interestAfter(const LoanDocument &doc, DateValue date, int periods, double &lastBalance)
{
    std::vector<double> out;
    double pending = 0;
    lastBalance = 0;
    const Schedule &grid = doc.schedule;
    for (int r = 1; r < grid.rowCount() && int(out.size()) < periods; ++r) {
        const ScheduleRow &row = grid.row(r);
        if (row.date <= date || (row.kind != RowKind::Payment && row.kind != RowKind::LumpSum))
            continue;
        pending += row.interest;
        if (row.kind == RowKind::Payment) {
            out.push_back(pending);
            pending = 0;
            lastBalance = row.closing;
        }
    }
    return out;
}

double firstPaymentAfter(const LoanDocument &doc, DateValue date)
{
    const Schedule &grid = doc.schedule;
    for (int r = 1; r < grid.rowCount(); ++r)
        if (grid.row(r).kind == RowKind::Payment && grid.row(r).date > date)
            return grid.row(r).payment;
    return 0;
}

double sum(const std::vector<double> &values)
{
    double total = 0;
    for (const double v : values)
        total += v;
    return total;
}

} // namespace

Expected<Plan> plan(const LoanDocument &doc, const PrivilegeLimits &limits, const Request &request)
{
    PenaltyQuote::Request penaltyRequest = request.penaltyRequest;
    penaltyRequest.date = request.date;
    // The balance on the date, and the penalty unless one is given (whose comparison inputs then
    // do not matter: a variable rate checks none).
    if (request.penalty)
        penaltyRequest.rateType = PrepaymentPenalty::RateType::Variable;
    const Expected<PenaltyQuote::Quote> quote = PenaltyQuote::quote(doc, limits, penaltyRequest);
    if (!quote)
        return Refusal{quote.message()};

    Plan p;
    p.balance = quote->breakdown.balance;
    p.penalty = request.penalty ? *request.penalty : quote->breakdown.penalty;
    p.fees = request.fees;
    if (!(p.balance > 0))
        return Refusal{QCoreApplication::translate("RefinancePlan",
                                                   "Nothing is owed on that date: there is nothing to refinance.")};
    for (const double charge : {p.penalty, p.fees})
        if (!std::isfinite(charge) || charge < 0 || charge > LoanLimits::kMaxAmount)
            return Refusal{QCoreApplication::translate(
                "RefinancePlan",
                "The penalty and the fees must be zero or more and no larger than any amount the program takes.")};

    // The payments made by the date.
    int made = 0;
    for (int r = 1; r < doc.schedule.rowCount(); ++r)
        if (doc.schedule.row(r).kind == RowKind::Payment && doc.schedule.row(r).date <= request.date)
            made = int(doc.schedule.row(r).period);

    const double yearPeriods = amortizationToPeriods(1, AmortUnit::Years, doc.frequency);
    double amortizationPeriods = 0;
    if (request.amortizationYears) {
        const double years = *request.amortizationYears;
        if (!std::isfinite(years) || years <= 0 || years > LoanLimits::kMaxAmortization)
            return Refusal{QCoreApplication::translate("RefinancePlan",
                                                       "The amortization must be more than 0 and at most %1 years.")
                               .arg(LoanLimits::kMaxAmortization)};
        amortizationPeriods = amortizationToPeriods(years, AmortUnit::Years, doc.frequency);
    } else {
        amortizationPeriods = amortizationToPeriods(doc.amortization, doc.amortUnit, doc.frequency) - made;
        if (!(amortizationPeriods > 0))
            return Refusal{QCoreApplication::translate(
                "RefinancePlan", "No amortization is left on that date: give the new loan's amortization.")};
    }
    p.term = request.termPayments ? *request.termPayments : int(doc.termPayments) - made;
    const int maxTerm = LoanLimits::kMaxPeriods - made;
    if (p.term < 1 || p.term > maxTerm)
        return Refusal{
            QCoreApplication::translate("RefinancePlan", "The new term must be from 1 to %1 payments.").arg(maxTerm)};

    LoanDocument &fresh = p.newDocument;
    fresh = doc;
    fresh.rateChanges = {};
    fresh.paymentChanges = {};
    fresh.lumpSums = {};
    fresh.renewalDates.clear();
    fresh.loanAmount = cents(p.balance + p.penalty + p.fees);
    if (fresh.loanAmount > LoanLimits::kMaxAmount)
        return Refusal{QCoreApplication::translate("RefinancePlan",
                                                   "The new loan would be larger than any amount the program takes.")};
    fresh.annualRate = request.annualRatePercent / 100;
    fresh.amortization = amortizationPeriods * 12 / yearPeriods;
    fresh.amortUnit = AmortUnit::Months;
    fresh.termPayments = p.term;
    fresh.firstPaymentDue = paymentDate(doc.firstPaymentDue, doc.frequency, made + 1);
    const Expected<double> payment =
        RateChange::basicPayment(fresh, fresh.loanAmount, request.annualRatePercent, amortizationPeriods);
    if (!payment)
        return Refusal{payment.message()};
    fresh.basicPayment = *payment;
    if (const QString invalid = fresh.invalidField(); !invalid.isEmpty())
        return Refusal{invalid};
    fresh.calculate();

    // The old loan over the same dates, run on past its own term when the new one ends later.
    LoanDocument &old = p.oldDocument;
    old = doc;
    old.termPayments = std::max(doc.termPayments, double(made + p.term));
    if (old.termPayments != doc.termPayments)
        old.calculate();

    double oldEnd = 0, newEnd = 0;
    const std::vector<double> oldInterest = interestAfter(old, request.date, p.term, oldEnd);
    const std::vector<double> newInterest = interestAfter(fresh, request.date, p.term, newEnd);
    p.oldLoan = {firstPaymentAfter(old, request.date), cents(sum(oldInterest)), cents(oldEnd)};
    p.newLoan = {fresh.basicPayment, cents(sum(newInterest)), cents(LoanComparison::balanceAtEndOfTerm(fresh))};
    const Expected<BreakEven> even = breakEven({oldInterest, newInterest, p.penalty, p.fees});
    if (!even)
        return Refusal{even.message()};
    p.breakEven = *even;
    if (p.breakEven.period)
        p.breakEvenDate = paymentDate(fresh.firstPaymentDue, fresh.frequency, *p.breakEven.period);
    return p;
}

} // namespace Refinance
