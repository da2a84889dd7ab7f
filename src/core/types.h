#pragma once
// Basic value types shared by the loan core.
#include "core/loancodes.h"

#include <optional>

// A date value counts days since 30 December 1899 (day 0); the fraction is the time of day,
// always 0 for the dates of a loan. 36161 is 1 January 1999.
using DateValue = double;

// An optional loan value: empty is not zero. In arithmetic an empty value counts as 0.
using OptionalDouble = std::optional<double>;

inline double valueOrZero(const OptionalDouble &v) { return v.value_or(0.0); }
