#pragma once
// Rounding each period to the cent, as a lender's statement does (a document's "Round each
// period to the cent", LoanDocument::roundToCents). In that mode the engine keeps every amount a
// whole number of cents:
//
//     interest(k)  = cents(balance(k-1) x periodic rate)
//     credit       = cents(lump sum x ((1 + daily rate)^days - 1))     (a lump sum between due dates)
//     principal(k) = payment(k) + lump sums and their credits - interest(k)
//     balance(k)   = balance(k-1) - principal(k)
//
// and a credit is interest not paid: the cumulative interest is net of it. The payment due on
// the amortization's last period pays what is owed when that is less than two payments, so that
// no extra period is left for the residue the cents leave; the payment of any period in which
// less than the payment is owed is lowered to what is owed, as in every schedule.
//
// cents(x) rounds half away from zero: 0.125 is 0.13 and -0.125 is -0.13.
#include "core/loancodes.h"
#include "core/types.h"

namespace CentRounding {

// An amount rounded to the cent, halves away from zero. A value within a millionth of a cent of
// a half counts as the half: the binary noise of a decimal half (1.005 is held as 1.00499999...)
// is no reason to round it down, and a spreadsheet's ROUND rounds it up too.
double cents(double amount);
// The same as a whole number of cents: 12.345 is 1235.
double inCents(double amount);
// A number of cents with a fraction (a product of cents) rounded to whole cents, as above.
double wholeCents(double cents);

// The whole periods of an amortization given in periods: a fraction of a period makes one more
// (651.79 two-weekly periods are 652), except a fraction below a thousandth of a period, which is
// what an amortization solved from a payment rounded to the cent carries (300.0003 is 300).
// 0 for none.
qint32 wholePeriods(double periods);
// The whole periods of an amortization of `amortization` in `unit` at `frequency`.
qint32 amortizationPeriods(double amortization, AmortUnit unit, PaymentFrequency frequency);

// The number of payments of `payment` that repay `loanAmount` at `periodicRate` with each
// period rounded to the cent, the period `lastPeriod` of the amortization (0: none) paying the
// residue; empty when no number up to LoanLimits::kMaxPeriods does (a payment that does not cover
// the interest). A loan without change records whose term has this many payments ends at $0.00.
OptionalDouble paymentsToRepay(double loanAmount, double periodicRate, double payment, qint32 lastPeriod);

} // namespace CentRounding
