#pragma once
// Canada's mortgage default insurance as a home buyer meets it: the premium a high-ratio
// mortgage pays on the amount borrowed, and the smallest down payment an insured mortgage
// allows. The loan wizard derives its premium from it for a Canadian (semi-annually compounded)
// mortgage; anything that weighs a purchase price against a down payment asks the same rules.
//
// The rules, current to 1 January 2025 (premiums as the insurers have published them since
// 17 March 2017; the $1,500,000 price limit, the minimum down payment up to it and the 30-year
// amortization of insured mortgages for first-time buyers and new homes since 15 December 2024):
//
//   d = down payment / purchase price, in percent
//   premium, in percent of the amount borrowed (price - down payment):
//       20 <= d         none: the mortgage needs no insurance
//       15 <= d < 20    2.80
//       10 <= d < 15    3.10
//             d < 10    4.00 (below the minimum down payment too, which is told apart)
//     + 0.20 for an amortization longer than 25 years
//   minimum down payment, for a purchase price P:
//       P <  1,500,000  5 % of the first 500,000 + 10 % of the rest, to the cent
//       P >= 1,500,000  20 % of P: no mortgage of that price is insured
//
// Left out: the insurers' rates for 65 % to 80 % loan-to-value (portfolio insurance a buyer with
// 20 % down does not pay), provincial sales tax on the premium (Ontario, Quebec, Saskatchewan:
// paid at closing, not borrowed) and the longest amortization an insurer accepts (25 years, 30
// for a first-time buyer or a new home), which depends on facts about the buyer the loan does not
// hold.
#include "core/types.h"

namespace MortgageInsurance {

// The down payment, in percent of the price, from which no insurance is needed.
inline constexpr double kUninsuredDownPercent = 20;
// The premium steps: from each down payment percent on, the premium in percent.
inline constexpr double kPremiumFrom15 = 2.80;
inline constexpr double kPremiumFrom10 = 3.10;
inline constexpr double kPremiumBelow10 = 4.00;
// Added for an amortization longer than kLongAmortizationYears.
inline constexpr double kLongAmortizationSurcharge = 0.20;
inline constexpr double kLongAmortizationYears = 25;
// The minimum down payment: kFirstTierRate of the price up to kFirstTierPrice, kSecondTierRate
// of the rest, below kInsurablePriceLimit; kUninsuredDownPercent of a price at or above it.
inline constexpr double kFirstTierPrice = 500000;
inline constexpr double kFirstTierRate = 0.05;
inline constexpr double kSecondTierRate = 0.10;
inline constexpr double kInsurablePriceLimit = 1500000;

// The premium in percent of the amount borrowed for a down payment of `downPercent` percent of
// the price and an amortization of `amortizationYears` (0 while it is not known).
double premiumPercent(double downPercent, double amortizationYears);

// Whether a mortgage on a home of this price can be insured at all.
bool insurable(double price);

// The smallest down payment, in currency, for a home of this price, rounded half up to the cent.
double minimumDownPayment(double price);

} // namespace MortgageInsurance
