#pragma once
// The trigger rate of a fixed payment: the annual rate at which the payment in force pays only
// the interest on the balance, so that above it the balance grows (negative amortization). A
// variable-rate mortgage with fixed payments is watched against it, and a rate change that keeps
// the payment tells it.
//
//     i = payment / balance                    the periodic rate the payment just covers
//     j = m * ((1 + i)^(n / m) - 1)            that rate made annual in the loan's compounding
//                                              (RateBasis::annualRate, n payments and m
//                                              compoundings a year)
//
// For semi-annual compounding and monthly payments, $2,500.00 a month on $500,000 gives
// i = 0.005 and j = 2 * (1.005^6 - 1) = 6.0755 %. A payment of 0 has a trigger rate of 0: at any
// rate above it the balance grows. The rate is a fraction, not rounded.
#include "core/expected.h"
#include "ratechange/ratebasis.h"

namespace TriggerRate {

struct Input
{
    double payment = 0; // the payment in force, per payment period
    double balance = 0; // the balance it is paid on
    RateBasis basis;
};

// The trigger rate, or why there is none: nothing owed, a negative payment, or a payment that
// covers the interest at every rate the program takes (LoanLimits::kMaxPercent).
Expected<double> annualRate(const Input &input);

} // namespace TriggerRate
