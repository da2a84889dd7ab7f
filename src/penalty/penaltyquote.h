#pragma once
// The prepayment penalty of a loan on a date, without widgets: Tools > Prepayment Penalty..., the
// refinance dialog and `prentiva-cli penalty` and `refinance` take the inputs of
// PrepaymentPenalty::compute from the computed document:
//
//   balance on the date    the balance after the last payment dated on or before it, less the
//                          lump sums paid since (the loan amount before the first payment)
//   contract rate          the annual rate of the period the date falls in: the rate of the
//                          first payment after it (of the last payment on the term's last day)
//   months left            PrepaymentPenalty::monthsLeft from the date to the term's last
//                          payment date
//   privilege not yet used the lump-sum privilege of the loan year the date falls in
//                          (PrivilegeLimits::lumpSumPercent of the contract's amount,
//                          PrepaymentPrivileges) less the lump sums the schedule paid in that
//                          year on or before the date, never below 0
//   Interest Act, s. 10    the term is longer than five years and five years have passed since
//                          the loan was given (one payment period before its first payment)
#include "core/expected.h"
#include "core/loandocument.h"
#include "core/privilegelimits.h"
#include "penalty/prepaymentpenalty.h"

namespace PenaltyQuote {

struct Request
{
    DateValue date = 0;
    PrepaymentPenalty::RateType rateType = PrepaymentPenalty::RateType::Fixed;
    PrepaymentPenalty::ComparisonMethod comparison = PrepaymentPenalty::ComparisonMethod::Given;
    double comparisonRatePercent = 0;
    double postedRateAtSigningPercent = 0;
    double postedRateNowPercent = 0;
    bool deductPrivilege = true;
};

struct Quote
{
    DateValue termEnds = 0; // the term's last payment date
    double contractRate = 0; // a fraction
    PrepaymentPenalty::Input input; // what the penalty was computed from
    PrepaymentPenalty::Breakdown breakdown;
};

// The date a quote starts from: `today` when it falls within the term, else the schedule's
// next payment date after the first row (its first payment before the loan starts, its last
// payment once the term is over).
DateValue defaultDate(const LoanDocument &doc, DateValue today);

// The quote on `request.date` for the computed `doc`, or why there is none: a date before the
// loan was given or after the term's last payment, or PrepaymentPenalty::compute's refusals.
Expected<Quote> quote(const LoanDocument &doc, const PrivilegeLimits &limits, const Request &request);

} // namespace PenaltyQuote
