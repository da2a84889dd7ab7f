#include "ratechange/ratebasis.h"

#include "core/functions.h"

#include <cmath>

double RateBasis::paymentsPerYear() const { return Functions::periodsPerYearOf(frequency, periodsPerYearChoice); }

int RateBasis::compoundingsPerYear() const
{
    if (loanType == LoanType::Personal)
        return 12;
    switch (compounding) {
    case Compounding::SemiAnnual:
        return 2;
    case Compounding::Monthly:
        return 12;
    case Compounding::Annual:
        return 1;
    case Compounding::Quarterly:
        return 4;
    }
    return 0; // no code the program knows: the rates come out as nan, as periodicRateOf's do
}

double RateBasis::periodicRate(double annualRate) const
{
    return Functions::periodicRateOf(annualRate, paymentsPerYear(), loanType, compounding);
}

double RateBasis::annualRate(double periodicRate) const
{
    const double m = compoundingsPerYear();
    // expm1 and log1p keep the digits of a small rate that (1 + i)^(n/m) - 1 would cancel.
    return m * std::expm1(paymentsPerYear() / m * std::log1p(periodicRate));
}
