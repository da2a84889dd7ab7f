#pragma once
// Basic value types shared by the loan core.
#include <optional>

// A date value counts days since 30 December 1899 (day 0); the fraction is the time of day,
// always 0 for the dates of a loan. 36161 is 1 January 1999.
using DateValue = double;

// An optional loan value: empty is not zero. In arithmetic an empty value counts as 0.
using OptionalDouble = std::optional<double>;

inline double valueOrZero(const OptionalDouble &v) { return v.value_or(0.0); }

// Loan codes as stored in documents and files.
namespace LoanCode {
constexpr int Personal = 0, Mortgage = 1;
constexpr int SemiAnnual = 0, MonthlyCompounding = 1, Annual = 2, Quarterly = 3;
constexpr int Monthly = 0, TwoWeeksAccelerated = 1, TwoWeeks = 2, WeeklyAccelerated = 3, Weekly = 4;
constexpr int Years = 0, Months = 1;
// The longest term the program computes, in payment periods.
constexpr int MaxPeriods = 90000;
} // namespace LoanCode
