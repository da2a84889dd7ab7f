#pragma once
// Refinancing a loan on a date, without widgets: Tools > Refinance... and `prentiva-cli refinance`.
// The new loan borrows the balance on the date plus the penalty for breaking the old loan and the
// fees, at a new rate, over an amortization and a term; its payments fall on the old loan's
// payment dates from the first after the date, so the two are compared period by period:
//
//   balance            PenaltyQuote's balance on the date
//   new loan amount    balance + penalty + fees, to the cent
//   amortization       given in years, or what is left of the old one (its periods less the
//                      payments made by the date)
//   term               given in payments, or the payments left in the old term
//   new payment        the loan wizard's basic payment (RateChange::basicPayment)
//   old loan           the document as it stands, its schedule run on at its last rate and
//                      payment when the new term ends after the old one
//   break-even         Refinance::breakEven over the two loans' interest in each period of the
//                      new term (the old one's lump-sum credits counted in the period they fall in)
#include "core/expected.h"
#include "core/loandocument.h"
#include "core/privilegelimits.h"
#include "penalty/penaltyquote.h"
#include "refinance/breakeven.h"

#include <optional>

namespace Refinance {

struct Request
{
    DateValue date = 0;
    double annualRatePercent = 0; // the new loan's rate: 4.5 is 4.5 %
    std::optional<double> amortizationYears; // empty: what is left of the old amortization
    std::optional<int> termPayments; // empty: the payments left in the old term
    std::optional<double> penalty; // given; empty: PenaltyQuote by penaltyRequest on the date
    PenaltyQuote::Request penaltyRequest;
    double fees = 0;
};

// One loan over the new term.
struct Side
{
    double payment = 0; // the first payment after the date
    double interestOverTerm = 0; // to the cent
    double balanceAtEndOfTerm = 0;
};

struct Plan
{
    double balance = 0; // on the date
    double penalty = 0;
    double fees = 0;
    int term = 0; // the new term's payments
    Side oldLoan, newLoan;
    BreakEven breakEven;
    DateValue breakEvenDate = 0; // the payment date of breakEven.period; 0: never within the term
    LoanDocument oldDocument, newDocument; // computed, for a comparison
};

// The refinancing of the computed `doc` as `request` asks it, or why it cannot be: a date
// outside the term, nothing owed on it, no amortization or term left and none given, a rate,
// amortization, term, penalty or fees outside what a loan takes.
Expected<Plan> plan(const LoanDocument &doc, const PrivilegeLimits &limits, const Request &request);

} // namespace Refinance
