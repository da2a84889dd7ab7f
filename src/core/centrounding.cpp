#include "core/centrounding.h"

#include "core/functions.h"
#include "core/loanlimits.h"

#include <cmath>

namespace CentRounding {

double wholeCents(double cents)
{
    // The engine rounds every period's interest, on the path from one balance to the next: the
    // nearest whole number is taken as the processor rounds (1.5 x 2^52 added and taken away),
    // and only a value that close to a half takes the rule's slower way.
    constexpr double kRounder = 6755399441055744.0;
    if (!(std::fabs(cents) < 1e14))
        return std::round(cents); // beyond any amount a loan holds (or not a number)
    const double nearest = (cents + kRounder) - kRounder;
    if (std::fabs(cents - nearest) < 0.499999)
        return nearest;
    return std::trunc(cents) + std::copysign(1.0, cents); // a half, to a millionth: away from zero
}

double inCents(double amount) { return wholeCents(amount * 100); }

double cents(double amount) { return inCents(amount) / 100; }

qint32 wholePeriods(double periods)
{
    if (!std::isfinite(periods) || periods <= 0)
        return 0;
    const double nearest = std::round(periods);
    const double whole = std::fabs(periods - nearest) < 1e-3 ? nearest : std::ceil(periods);
    return whole > LoanLimits::kMaxPeriods ? LoanLimits::kMaxPeriods + 1 : qint32(whole);
}

qint32 amortizationPeriods(double amortization, AmortUnit unit, PaymentFrequency frequency)
{
    return wholePeriods(Functions::amortizationToPeriods(amortization, unit, frequency));
}

OptionalDouble paymentsToRepay(double loanAmount, double periodicRate, double payment, qint32 lastPeriod)
{
    const double pmt = cents(payment);
    // Beyond the longest term, or never: the count without the cents tells it at once.
    const OptionalDouble n = Functions::periodsToRepay(periodicRate, -pmt, loanAmount);
    if (!n || *n > LoanLimits::kMaxPeriods + 2.0)
        return std::nullopt;
    double balance = cents(loanAmount);
    if (balance < 0.01)
        return std::nullopt;
    for (qint32 k = 1; k <= LoanLimits::kMaxPeriods; ++k) {
        const double owed = cents(balance + cents(balance * periodicRate));
        if (owed <= pmt)
            return double(k);
        const double left = cents(owed - pmt);
        if (k == lastPeriod && left < pmt)
            return double(k);
        if (!(left < balance))
            return std::nullopt; // the payment does not cover the interest
        balance = left;
    }
    return std::nullopt;
}

} // namespace CentRounding
