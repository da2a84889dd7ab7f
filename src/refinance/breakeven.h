#pragma once
// Whether refinancing pays within the new loan's term: the interest the new loan saves against
// the old one, period by period on the same payment dates, weighed against what refinancing
// costs (the penalty for breaking the old loan and the fees of the new one).
//
//   saved_k = old interest_k - new interest_k              for the periods k = 1 .. N of the term
//   interest saved over the term = saved_1 + ... + saved_N
//   break-even = the first period k at which saved_1 + ... + saved_k >= penalty + fees, or none
//                ("never") when no period of the term gets there
//
// A sequence shorter than the other is a loan repaid sooner: its missing periods hold no
// interest. Sums are compared to the cent (each side rounded half away from zero), so a saving
// that meets the cost to the cent breaks even. The dates of the periods are the caller's: the
// break-even is given as the period's number.
#include "core/expected.h"

#include <optional>
#include <vector>

namespace Refinance {

struct Input
{
    std::vector<double> oldInterest; // the old loan's interest in each period of the new term
    std::vector<double> newInterest; // the new loan's, on the same payment dates
    double penalty = 0;
    double fees = 0;
};

struct BreakEven
{
    double interestSaved = 0; // over the term, to the cent; below 0 when the new loan costs more
    double cost = 0; // penalty + fees, to the cent
    std::optional<int> period; // 1 = the first period of the new term; empty: never within it
};

// The break-even, or why there is none to compute: a penalty or fees below 0, or an interest
// that is not a number.
Expected<BreakEven> breakEven(const Input &input);

} // namespace Refinance
