#include "core/mortgageinsurance.h"

#include "core/functions.h"

#include <algorithm>

namespace MortgageInsurance {

double premiumPercent(double downPercent, double amortizationYears)
{
    if (downPercent >= kUninsuredDownPercent)
        return 0;
    const double step = downPercent >= 15 ? kPremiumFrom15 : downPercent >= 10 ? kPremiumFrom10 : kPremiumBelow10;
    return step + (amortizationYears > kLongAmortizationYears ? kLongAmortizationSurcharge : 0);
}

bool insurable(double price) { return price < kInsurablePriceLimit; }

double minimumDownPayment(double price)
{
    if (price <= 0)
        return 0;
    if (!insurable(price))
        return Functions::roundAmount(price * kUninsuredDownPercent / 100, 2);
    const double first = std::min(price, kFirstTierPrice);
    return Functions::roundAmount(first * kFirstTierRate + (price - first) * kSecondTierRate, 2);
}

} // namespace MortgageInsurance
