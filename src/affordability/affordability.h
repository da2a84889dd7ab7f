#pragma once
// How much a buyer can borrow, and so the dearest home they can buy with their down payment,
// under the rules lenders qualify a mortgage by: a housing ratio and a total debt ratio of the
// gross monthly income, each with its limit, and a minimum down payment.
//
// Canada (RuleSet::Canada), current to 1 January 2025:
//   qualifying rate q = max(contract rate + 2 points, 5.25 %)      OSFI Guideline B-20's minimum
//       qualifying rate for uninsured mortgages and the Department of Finance's for insured ones,
//       both since 1 June 2021
//   P&I = the monthly payment of the loan at q over the amortization, in the loan's compounding
//   GDS = (P&I + property tax / 12 + heating + condo fees / 2) / monthly income  <= 39 %
//   TDS = (the same + monthly debts) / monthly income                            <= 44 %
//       the limits of the mortgage insurers (CMHC's since 5 July 2021)
//   the loan is the price - the down payment, plus MortgageInsurance's premium on it below 20 %
//   down (the ratios count the insured amount); the down payment is at least
//   MortgageInsurance::minimumDownPayment(price)
//
// United States, current to 1 January 2025, at the contract rate (no qualifying rate) compounded
// monthly:
//   housing = P&I + property tax / 12 + home insurance / 12 + HOA fees + mortgage insurance
//   conventional (RuleSet::UsConventional): housing / monthly income <= 28 % and
//       (housing + monthly debts) / monthly income <= 36 %, the long-standing rule a
//       conventional loan is underwritten by by hand (Fannie Mae's Selling Guide B3-6-02 keeps 36 %
//       as that maximum); down payment at least 3 % (the 97 % loan-to-value programs of Fannie Mae
//       and Freddie Mac); mortgage insurance = the PMI rate given * loan / 12 while the loan is
//       above 80 % of the price, none at or below
//   FHA (RuleSet::UsFha): 31 % and 43 % (HUD Handbook 4000.1, manual underwriting without
//       compensating factors); down payment at least 3.5 % (a credit score of 580 or more); the
//       upfront premium, 1.75 % of the base loan (price - down payment), is added to the loan; the
//       annual premium, in the housing payment, is the first year's on the base loan:
//       rate * base / 12 with the rate of Mortgagee Letter 2023-05 (from 20 March 2023),
//           term over 15 years:  base <= $726,200: 0.50 %, 0.55 % above 95 % loan-to-value;
//                                above:            0.70 %, 0.75 % above 95 %
//           15 years or less:    base <= $726,200: 0.15 %, 0.40 % above 90 %;
//                                above:            0.15 %, 0.40 % above 78 %, 0.65 % above 90 %
//
// Payments are monthly, as lenders qualify them whatever frequency the loan is paid at later.
// The solution is exact to the cent: every cost grows with the price (the premiums step up as the
// down payment's share falls), so the dearest price in cents whose loan meets every limit is found
// by bisection in about 40 steps, well under a millisecond, and can follow every key typed.
// Money results are rounded to the cent half away from zero; the ratios are computed from the
// unrounded costs. Left out: the amortization limits of insured mortgages (25 years, 30 for a
// first-time buyer or a new home), FHA's county loan limits, and lenders' own overlays.
#include "core/expected.h"
#include "core/loancodes.h"

namespace Affordability {

enum class RuleSet
{
    Canada,
    UsConventional,
    UsFha,
};

// The limits of a rule set, as fractions of the gross monthly income.
inline constexpr double kCanadaGdsLimit = 0.39;
inline constexpr double kCanadaTdsLimit = 0.44;
inline constexpr double kCanadaStressTestPoints = 0.02;
inline constexpr double kCanadaQualifyingRateFloor = 0.0525;
inline constexpr double kConventionalHousingLimit = 0.28;
inline constexpr double kConventionalDebtLimit = 0.36;
inline constexpr double kConventionalMinimumDown = 0.03;
inline constexpr double kConventionalPmiLoanToValue = 0.80; // PMI while the loan is above this share of the price
inline constexpr double kFhaHousingLimit = 0.31;
inline constexpr double kFhaDebtLimit = 0.43;
inline constexpr double kFhaMinimumDown = 0.035;
inline constexpr double kFhaUpfrontPremium = 0.0175;

struct Input
{
    RuleSet rules = RuleSet::Canada;
    double annualIncome = 0; // gross, of every borrower
    double monthlyDebts = 0; // the payments of the other debts (car, cards, student loans) a month
    double propertyTax = 0; // a year
    double heating = 0; // a month (Canada)
    double condoFees = 0; // a month: condo fees in Canada (half counts), HOA fees in the U.S.
    double homeInsurance = 0; // a year (U.S.)
    double downPayment = 0; // in dollars
    double contractRate = 0; // the rate offered, a fraction
    double amortizationYears = 25;
    Compounding compounding = Compounding::SemiAnnual; // Canada (a fixed rate compounds twice a year);
        // the U.S. rule sets compound monthly
    double pmiRate = 0; // U.S. conventional: the PMI premium a year, a fraction of the loan
};

// What stops the price from going higher.
enum class Limit
{
    HousingRatio, // GDS in Canada
    TotalDebtRatio, // TDS in Canada
    MinimumDownPayment, // the down payment is the least a dearer home needs
    LargestLoan, // the largest price or loan the program takes (LoanLimits)
};

struct Maximum
{
    double qualifyingRate = 0; // the rate the payment is qualified at
    double loan = 0; // the most that can be borrowed, the financed premium included
    double price = 0; // the dearest home
    double premium = 0; // the mortgage insurance premium added to the loan
    double principalAndInterest = 0; // a month, at the qualifying rate
    double mortgageInsurance = 0; // a month: PMI or FHA's annual premium
    double housingCosts = 0; // a month: what the housing ratio counts
    double housingRatio = 0; // at the maximum
    double totalDebtRatio = 0;
    double housingLimit = 0;
    double totalDebtLimit = 0;
    Limit limit = Limit::HousingRatio;
};

// The maximum, or why the input cannot be: no income, an amount below 0 or beyond what the
// program takes, a rate outside 0 to LoanLimits::kMaxPercent, no amortization.
Expected<Maximum> maximum(const Input &input);

// FHA's annual premium rate (see above) for a base loan, its share of the price and the term.
double fhaAnnualPremiumRate(double baseLoan, double loanToValue, double termYears);

} // namespace Affordability
