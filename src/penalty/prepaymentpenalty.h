#pragma once
// What it costs to repay a closed Canadian mortgage before the end of its term: the prepayment
// penalty as Canadian lenders compute it and the Financial Consumer Agency of Canada describes
// it ("Prepayment penalties", current to 1 January 2025), with the Interest Act's limit.
//
//   privilege deducted = min(the lump-sum privilege not yet used in the loan year, balance)
//                        when the lender deducts it, else 0
//   base = balance - privilege deducted                                   (never below 0)
//   three months' interest, 3MI = base * contract rate * 3 / 12
//   interest rate differential, IRD (fixed rate only)
//                      = base * max(0, contract rate - comparison rate) * months left / 12
//   comparison rate: the lender's rate now for a term about as long as what is left, given;
//                    or by the posted-rate method, which takes back the discount given at signing:
//                      posted rate now for that term - (posted rate at signing - contract rate)
//   penalty = max(3MI, IRD) for a fixed rate, 3MI for a variable rate
//   Interest Act (R.S.C. 1985, c. I-15), s. 10: five years after a mortgage of a longer term was
//   given, an individual repays it with three months' interest at most: penalty = 3MI.
//
// The months left are whole months; monthsLeft() rounds the rest of the term to the nearest whole
// month (half a month up), as most lenders do. Rates are fractions. What the user reads is
// rounded to the cent half away from zero: the balance and the privilege before anything is
// computed on them, then each of 3MI and IRD; the penalty is the larger rounded line, so the lines
// shown add up. Left out: lenders whose contract uses another comparison (the rate of the next
// shorter posted term, the months rounded down), and discharge or reinvestment fees.
#include "core/expected.h"
#include "core/types.h"

namespace PrepaymentPenalty {

enum class RateType
{
    Fixed,
    Variable,
};

enum class ComparisonMethod
{
    Given, // Input::comparisonRate
    PostedRate, // Input::postedRateAtSigning and Input::postedRateNow
};

struct Input
{
    double balance = 0; // owed on the date of repayment
    double contractRate = 0; // the mortgage's annual rate
    int monthsLeft = 0; // in the term, whole months (monthsLeft())
    RateType rateType = RateType::Fixed;
    ComparisonMethod comparison = ComparisonMethod::Given;
    double comparisonRate = 0;
    double postedRateAtSigning = 0; // the lender's posted rate for the mortgage's term when it was signed
    double postedRateNow = 0; // the posted rate now for a term about as long as what is left
    double privilegeLeft = 0; // lump-sum privilege not yet used in the loan year, in dollars
    bool deductPrivilege = true;
    bool fiveYearsOfLongerTermPassed = false; // Interest Act, s. 10
};

enum class Rule
{
    ThreeMonthsInterest,
    InterestRateDifferential,
};

struct Breakdown
{
    double balance = 0; // "Balance on Date", to the cent
    double privilegeDeducted = 0;
    double base = 0; // what the penalty is computed on
    double threeMonthsInterest = 0;
    double comparisonRate = 0; // the rate the differential used (fixed rate only)
    double interestRateDifferential = 0; // 0 for a variable rate
    double penalty = 0;
    Rule rule = Rule::ThreeMonthsInterest; // which line is the penalty; three months' interest on a tie
};

// The penalty, or why the input cannot be: a balance below 0 or above LoanLimits::kMaxAmount, a
// rate outside 0 to LoanLimits::kMaxPercent (a comparison rate from posted rates too), months
// left below 0, a privilege below 0. A variable rate checks no comparison input.
Expected<Breakdown> compute(const Input &input);

// The whole months from `date` to `termEnds`, the rest of a month counted as one from half a
// month on (15 January to 31 March is 2 months and 16 / 31: 3); 0 from the end of the term on.
int monthsLeft(DateValue date, DateValue termEnds);

} // namespace PrepaymentPenalty
