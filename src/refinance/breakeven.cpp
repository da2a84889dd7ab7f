#include "refinance/breakeven.h"

#include "core/functions.h"
#include "core/loanlimits.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Refinance {

namespace {
// Half away from zero for a saving below 0 too (roundAmount takes a half towards +infinity).
double cents(double amount)
{
    const double rounded = Functions::roundAmount(std::abs(amount), 2);
    return amount < 0 && rounded != 0 ? -rounded : rounded;
}
double at(const std::vector<double> &interest, size_t k) { return k < interest.size() ? interest[k] : 0.0; }
} // namespace

Expected<BreakEven> breakEven(const Input &input)
{
    for (const double charge : {input.penalty, input.fees})
        if (!std::isfinite(charge) || charge < 0 || charge > LoanLimits::kMaxAmount)
            return Refusal{QCoreApplication::translate(
                "Refinance",
                "The penalty and the fees must be zero or more and no larger than any amount the program takes.")};
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!std::all_of(input.oldInterest.begin(), input.oldInterest.end(), finite)
        || !std::all_of(input.newInterest.begin(), input.newInterest.end(), finite))
        return Refusal{QCoreApplication::translate("Refinance", "The interest of a loan could not be computed.")};

    BreakEven out;
    out.cost = cents(input.penalty + input.fees);
    const size_t periods = std::max(input.oldInterest.size(), input.newInterest.size());
    double saved = 0;
    for (size_t k = 0; k < periods; ++k) {
        saved += at(input.oldInterest, k) - at(input.newInterest, k);
        if (!out.period && cents(saved) >= out.cost)
            out.period = int(k + 1);
    }
    out.interestSaved = cents(saved);
    return out;
}

} // namespace Refinance
