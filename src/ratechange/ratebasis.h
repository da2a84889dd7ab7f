#pragma once
// How a loan's annual rate becomes the rate of one payment period and back, with the loan's
// compounding and payment frequency. The engine, the wizard and every rule that turns a rate
// around go through the same two formulas, so a rate converted there and back is the rate typed:
//
//     n = payments a year (periodsPerYearOf: 12, 26.09 or 52.18 for the average year, ...)
//     m = compoundings a year: 2 semi-annual, 12 monthly, 1 annual, 4 quarterly;
//         a personal loan compounds monthly whatever its compounding code holds
//     periodic rate  i = (1 + j / m)^(m / n) - 1          (Functions::periodicRateOf)
//     annual rate    j = m * ((1 + i)^(n / m) - 1)        (its inverse)
//
// Rates are fractions: 0.05 is 5 %.
#include "core/loancodes.h"

struct RateBasis
{
    LoanType loanType = LoanType::Mortgage;
    Compounding compounding = Compounding::SemiAnnual;
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    PeriodsPerYearChoice periodsPerYearChoice = PeriodsPerYearChoice::AverageYear;

    // n: the payments a year.
    double paymentsPerYear() const;
    // m: the compoundings a year.
    int compoundingsPerYear() const;
    // i for an annual rate j.
    double periodicRate(double annualRate) const;
    // j for a periodic rate i: the exact inverse of periodicRate.
    double annualRate(double periodicRate) const;
};
