#include "penalty/prepaymentpenalty.h"

#include "core/functions.h"
#include "core/loanlimits.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace PrepaymentPenalty {

namespace {

bool isRate(double rate) { return std::isfinite(rate) && rate >= 0 && rate <= LoanLimits::kMaxPercent / 100; }
bool isAmount(double amount) { return std::isfinite(amount) && amount >= 0 && amount <= LoanLimits::kMaxAmount; }
double cents(double amount) { return Functions::roundAmount(amount, 2); }

// `text` holds %1 for the highest rate.
Refusal rateRefusal(const QString &text) { return Refusal{text.arg(LoanLimits::kMaxPercent)}; }

} // namespace

Expected<Breakdown> compute(const Input &input)
{
    if (!isAmount(input.balance))
        return Refusal{QCoreApplication::translate(
            "PrepaymentPenalty", "The balance must be zero or more and no larger than any amount the program takes.")};
    if (!isRate(input.contractRate))
        return rateRefusal(
            QCoreApplication::translate("PrepaymentPenalty", "The contract rate must be from 0 % to %1 %."));
    if (input.monthsLeft < 0)
        return Refusal{
            QCoreApplication::translate("PrepaymentPenalty", "The months left in the term cannot be negative.")};
    if (!isAmount(input.privilegeLeft))
        return Refusal{QCoreApplication::translate(
            "PrepaymentPenalty",
            "The privilege left must be zero or more and no larger than any amount the program takes.")};

    Breakdown out;
    out.balance = cents(input.balance);
    out.privilegeDeducted = input.deductPrivilege ? std::min(cents(input.privilegeLeft), out.balance) : 0;
    out.base = cents(out.balance - out.privilegeDeducted);
    out.threeMonthsInterest = cents(out.base * input.contractRate * 3 / 12);
    out.penalty = out.threeMonthsInterest;
    if (input.rateType == RateType::Variable)
        return out;

    if (input.comparison == ComparisonMethod::Given) {
        if (!isRate(input.comparisonRate))
            return rateRefusal(
                QCoreApplication::translate("PrepaymentPenalty", "The comparison rate must be from 0 % to %1 %."));
        out.comparisonRate = input.comparisonRate;
    } else {
        if (!isRate(input.postedRateAtSigning))
            return rateRefusal(QCoreApplication::translate("PrepaymentPenalty",
                                                           "The posted rate at signing must be from 0 % to %1 %."));
        if (!isRate(input.postedRateNow))
            return rateRefusal(
                QCoreApplication::translate("PrepaymentPenalty", "The posted rate now must be from 0 % to %1 %."));
        out.comparisonRate = input.postedRateNow - (input.postedRateAtSigning - input.contractRate);
        if (out.comparisonRate < 0)
            return Refusal{QCoreApplication::translate(
                "PrepaymentPenalty",
                "The discount at signing is larger than the posted rate now: the comparison rate would be below 0 %.")};
    }
    const double spread = std::max(0.0, input.contractRate - out.comparisonRate);
    out.interestRateDifferential = cents(out.base * spread * input.monthsLeft / 12);
    if (out.interestRateDifferential > out.threeMonthsInterest && !input.fiveYearsOfLongerTermPassed) {
        out.penalty = out.interestRateDifferential;
        out.rule = Rule::InterestRateDifferential;
    }
    return out;
}

int monthsLeft(DateValue date, DateValue termEnds)
{
    const double months = Functions::fractionalDateDiff(Functions::DateUnit::Months, date, termEnds);
    return months > 0 ? int(std::floor(months + 0.5)) : 0;
}

} // namespace PrepaymentPenalty
