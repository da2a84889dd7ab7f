#pragma once
// The payment after a rate reset: the payment that repays the balance at the new rate over the
// payments left to the end of the amortization, rounded to the cent as the loan wizard rounds
// its basic payment. It is how a U.S. adjustable-rate loan resets, and how an adjustable-payment
// variable-rate mortgage follows its rate, so that the loan still ends when its amortization ends.
//
//     r = RateBasis::periodicRate(new annual rate)
//     payment = roundAmount(PMT(r, payments left, -balance), 2)      (Functions::levelPayment)
//             = roundAmount(balance * r / (1 - (1 + r)^-(payments left)), 2)
//             = roundAmount(balance / payments left, 2)                at a rate of 0
//
// roundAmount rounds half up, which for a payment (never negative) is half away from zero.
// The payments left may hold a fraction, as amortizationToPeriods gives them for a two-weekly or
// weekly loan. (Renewal::amortizationPayment computes the same for a whole document; this is
// its form on plain numbers, below the document.)
#include "core/expected.h"
#include "ratechange/ratebasis.h"

namespace RateReset {

struct Input
{
    double balance = 0; // owed just before the first payment at the new rate
    double annualRate = 0; // the new rate, a fraction
    double paymentsLeft = 0; // to the end of the amortization, that first payment included
    RateBasis basis;
};

// The payment, or why there is none: nothing owed, a rate outside what the rate column takes
// (0 to LoanLimits::kMaxPercent), no payment left, or a payment above LoanLimits::kMaxAmount.
Expected<double> payment(const Input &input);

} // namespace RateReset
