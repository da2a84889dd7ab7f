#pragma once
// The annual percentage rate of a loan by the actuarial method of the U.S. Truth in Lending Act's
// Regulation Z (12 CFR 1026.22 and its Appendix J, current to 1 January 2025): the rate per unit
// period at which the payments, discounted to the start of the loan, are worth the amount
// financed, made annual by the unit periods in a year.
//
//   amount financed  A = loan amount - prepaid finance charges (fees and points)
//   A = sum over the payments k of  P_k / ((1 + f_k * i) * (1 + i)^t_k)
//       P_k   the payment (lump sums and changed payments included, each at its own time)
//       t_k   the whole unit periods from the start to payment k
//       f_k   the fraction of a unit period left over, discounted at simple interest
//   APR = i * unit periods a year
//
// The unit period is the loan's payment interval, and a year holds 12 months, 26 two-week
// periods or 52 weeks (Appendix J (b)(4)). The right side falls as i rises, so the root is
// unique; it is found by Newton's method from the rate of a level annuity of the same payments,
// kept inside a bracket that halves when a step leaves it, to 1e-10 of the APR and finer: a
// few sums of the payments, under 2 ms for 90,000 of them (bench/bench_rules). Regulation Z lets a disclosed APR differ from it by 1/8 of a
// point for a regular loan (1/4 for an irregular one, 1026.22(a)(2) and (3)); the rate is given
// unrounded, for the caller to show.
#include "core/expected.h"

#include <vector>

namespace Apr {

struct Payment
{
    double time = 0; // in unit periods from the start of the loan, with a fraction
    double amount = 0;
};

struct Input
{
    double amountFinanced = 0;
    std::vector<Payment> payments;
    double unitPeriodsPerYear = 12;
};

// The APR as a fraction, or why there is none: no amount financed, a payment or a time below 0,
// payments that add up to less than the amount financed (the rate would be below 0), or payments
// due at the start that already repay it (no rate is high enough). Payments that add up to the
// amount financed to the cent give 0.
Expected<double> annualRate(const Input &input);

} // namespace Apr
