#include "ratechange/ratereset.h"

#include "core/functions.h"
#include "core/loanlimits.h"

#include <QCoreApplication>

#include <cmath>

namespace RateReset {

Expected<double> payment(const Input &input)
{
    if (!std::isfinite(input.balance) || input.balance <= 0)
        return Refusal{QCoreApplication::translate("RateReset", "Nothing is owed on that date.")};
    if (!std::isfinite(input.annualRate) || input.annualRate < 0 || input.annualRate > LoanLimits::kMaxPercent / 100)
        return Refusal{QCoreApplication::translate("RateReset", "The annual rate must be from 0 % to %1 %.")
                           .arg(LoanLimits::kMaxPercent)};
    if (!std::isfinite(input.paymentsLeft) || input.paymentsLeft <= 0)
        return Refusal{
            QCoreApplication::translate("RateReset", "No payment is left before the end of the amortization.")};
    const double r = input.basis.periodicRate(input.annualRate);
    const double level = Functions::roundAmount(Functions::levelPayment(r, input.paymentsLeft, -input.balance), 2);
    if (!std::isfinite(level) || level > LoanLimits::kMaxAmount)
        return Refusal{QCoreApplication::translate(
            "RateReset", "The payment would be larger than any payment the program takes: choose a lower rate.")};
    return level;
}

} // namespace RateReset
