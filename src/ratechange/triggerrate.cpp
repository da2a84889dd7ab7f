#include "ratechange/triggerrate.h"

#include "core/loanlimits.h"

#include <QCoreApplication>

#include <cmath>

namespace TriggerRate {

Expected<double> annualRate(const Input &input)
{
    if (!std::isfinite(input.balance) || input.balance <= 0)
        return Refusal{
            QCoreApplication::translate("TriggerRate", "Nothing is owed, so no rate can outgrow the payment.")};
    if (!std::isfinite(input.payment) || input.payment < 0)
        return Refusal{QCoreApplication::translate("TriggerRate", "The payment cannot be negative.")};
    const double rate = input.basis.annualRate(input.payment / input.balance);
    if (!std::isfinite(rate) || rate > LoanLimits::kMaxPercent / 100)
        return Refusal{
            QCoreApplication::translate("TriggerRate", "The payment covers the interest at every rate up to %1 %.")
                .arg(LoanLimits::kMaxPercent)};
    return rate;
}

} // namespace TriggerRate
