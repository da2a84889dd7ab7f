#pragma once
// What owning the home costs each month beside the loan's payment, and a U.S. borrower's private
// mortgage insurance (PMI) over the schedule: when it ends, when it may be removed, what it costs.
//
// Monthly housing payment:
//   principal and interest = payment * payments a year / 12      (the payment made monthly)
//   + property tax / 12 + home insurance / 12 + HOA fees (a month)
//   + PMI = PMI rate * loan amount / 12, the first month's; none for a loan at or below 78 % of
//     the home's value, which PMI would not be charged on (see below)
//   each line rounded to the cent half away from zero, the total the sum of the rounded lines.
//
// PMI over the schedule, under the U.S. Homeowners Protection Act of 1998 (12 U.S.C. 4901-4910,
// for loans closed from 29 July 1999 on; current to 1 January 2025), the value being the home's
// value when the loan was made:
//   PMI Ends = the date of the first row whose balance is at or below 78 % of the value: the
//       lender must end PMI on the date the balance is first scheduled to reach it
//   PMI Removal on Request = the same at 80 %: from then the borrower may ask for it to end
//   Total PMI = the sum over the months PMI is charged of round(PMI rate * B_k / 12), month k
//       falling on the first row's date + (k - 1) months (each due date of a monthly loan), B_k
//       the balance the month opens with (after the last row dated before it; the loan amount for
//       the first), the months being those up to and including PMI Ends, or every month the rows
//       cover when the balance does not get there. Each month's premium is rounded to the cent,
//       as it is billed.
// Balances are compared to the thresholds to the cent, as the schedule shows them. Rows are in date order, as the
// schedule gives them: the payment rows of the loan as scheduled for the law's date, or with its
// prepayments for an estimate of the borrower's. Left out: the law's final termination at the
// midpoint of the amortization, the rules of high-risk loans, and premiums recomputed each year.
#include "core/expected.h"
#include "core/types.h"

#include <optional>
#include <vector>

namespace OwningCosts {

inline constexpr double kAutomaticTermination = 0.78; // of the value: PMI ends
inline constexpr double kRemovalOnRequest = 0.80; // of the value: the borrower may ask

struct MonthlyInput
{
    double payment = 0; // the loan's payment, per payment period
    double paymentsPerYear = 12;
    double propertyTax = 0; // a year
    double homeInsurance = 0; // a year
    double hoaFees = 0; // a month
    double pmiRate = 0; // a year, a fraction of the loan
    double loanAmount = 0;
    double homeValue = 0;
};

struct Monthly
{
    double principalAndInterest = 0;
    double propertyTax = 0;
    double homeInsurance = 0;
    double hoaFees = 0;
    double pmi = 0;
    double total = 0; // "Monthly Housing Payment"
};

// The monthly housing payment, or why the input cannot be: an amount or rate below 0 or beyond
// what the program takes, no payments a year.
Expected<Monthly> monthlyHousing(const MonthlyInput &input);

struct BalanceRow
{
    DateValue date = 0; // the due date
    double balance = 0; // the balance after the payment due then
};

struct PmiInput
{
    double loanAmount = 0;
    double homeValue = 0;
    double pmiRate = 0;
    std::vector<BalanceRow> rows;
};

struct Pmi
{
    // Empty when the loan starts at or below the threshold (nothing to end or remove), or when
    // the rows end before the balance gets there.
    std::optional<DateValue> ends; // "PMI Ends"
    std::optional<DateValue> removalOnRequest; // "PMI Removal on Request"
    double total = 0; // "Total PMI"
    int months = 0; // the months PMI is charged
};

// PMI over the rows, or why the input cannot be: a loan amount, value or rate below 0 or beyond
// what the program takes.
Expected<Pmi> pmi(const PmiInput &input);

} // namespace OwningCosts
