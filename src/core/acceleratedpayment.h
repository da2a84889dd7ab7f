#pragma once
// Accelerated payments as lenders compute them. An accelerated two-weekly payment is half the
// monthly payment of the same loan (amount, annual rate, compounding, amortization), an
// accelerated weekly payment a quarter of it, each rounded to the cent, halves away from zero:
//
//     r(month) = periodicRateOf(annual rate, 12, loan type, compounding)
//     months   = amortizationToPeriods(amortization, unit, Monthly)
//     monthly  = cents(PMT(r(month), months, -amount))
//     payment  = cents(monthly / k),   k = 2 (two-weekly) or 4 (weekly)
//
// Paid every 14 or 7 days, 26 or 52 such payments a year pay more than twelve monthly ones,
// which is what shortens the loan. The loan amount and the rate are solved back from an
// accelerated payment through the same relation: the monthly payment is k times it. The
// amortization solved from one is the number of its own periods that repay the loan.
// ($400,000 at 5 % compounded semi-annually over 25 years: $2,326.42 a month, $1,163.21 every
// two weeks, $581.61 a week.)
#include "core/loancodes.h"
#include "core/types.h"

namespace AcceleratedPayment {

// k: 2 for "2 Weeks (accelerated)", 4 for "Weekly (accelerated)", 0 for the other frequencies.
int monthlyDivisor(PaymentFrequency frequency);
inline bool isAccelerated(PaymentFrequency frequency) { return monthlyDivisor(frequency) != 0; }

// The monthly periodic rate of the loan, r(month).
double monthlyRate(double annualRate, LoanType loanType, Compounding compounding);
// The months of an amortization.
double months(double amortization, AmortUnit unit);

// The accelerated payment of a loan at `frequency` (an accelerated one): cents(monthly / k).
double payment(PaymentFrequency frequency, double loanAmount, double monthlyRate, double months);
// The loan amount an accelerated payment repays: presentValueOf(r(month), months, -k x payment).
double loanAmount(PaymentFrequency frequency, double payment, double monthlyRate, double months);

} // namespace AcceleratedPayment
