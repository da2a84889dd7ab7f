#include "apr/apr.h"

#include "core/loanlimits.h"

#include <QCoreApplication>

#include <cmath>

namespace Apr {

namespace {

// The payments discounted at the unit-period rate i, and the derivative by i.
struct Value
{
    double presentValue = 0;
    double slope = 0;
};

Value discounted(const std::vector<Payment> &payments, double i)
{
    Value v;
    const double logGrowth = std::log1p(i);
    for (const Payment &p : payments) {
        const double t = std::floor(p.time), f = p.time - t;
        const double term = p.amount * std::exp(-t * logGrowth) / (1 + f * i);
        v.presentValue += term;
        v.slope -= term * (f / (1 + f * i) + t / (1 + i));
    }
    return v;
}

// Where Newton starts: the rate of a level annuity of the same count and total, one payment each
// unit period, which a regular loan is, so that Newton needs two or three sums of the payments.
// Its present value, total / n * (1 - (1 + i)^-n) / i, falls with i; halving on it costs
// nothing against one sum of a long schedule.
double levelAnnuityRate(double amountFinanced, double total, double n)
{
    const auto worth = [&](double i) { return total / n * -std::expm1(-n * std::log1p(i)) / i; };
    double low = 0, high = 1;
    while (worth(high) > amountFinanced && high < 1e9)
        high *= 2;
    for (int k = 0; k < 100 && high - low > 1e-15 * high; ++k) {
        const double mid = low + (high - low) / 2;
        (worth(mid) > amountFinanced ? low : high) = mid;
    }
    return low + (high - low) / 2;
}

QString tr(const char *text) { return QCoreApplication::translate("Apr", text); }

} // namespace

Expected<double> annualRate(const Input &in)
{
    if (!std::isfinite(in.amountFinanced) || in.amountFinanced <= 0 || in.amountFinanced > LoanLimits::kMaxAmount)
        return Refusal{tr("The amount financed must be more than 0 and no larger than any amount the program takes.")};
    if (!std::isfinite(in.unitPeriodsPerYear) || in.unitPeriodsPerYear <= 0)
        return Refusal{tr("The loan has no payment periods a year.")};
    double total = 0, atStart = 0;
    for (const Payment &p : in.payments) {
        if (!std::isfinite(p.amount) || p.amount < 0 || !std::isfinite(p.time) || p.time < 0)
            return Refusal{tr("A payment or its time is below 0.")};
        total += p.amount;
        if (p.time == 0)
            atStart += p.amount;
    }
    // Payments that add up to the amount financed to the cent carry no interest.
    if (total < in.amountFinanced - 0.005)
        return Refusal{tr("The payments add up to less than the amount financed: no rate of 0 % or more gives them.")};
    if (total <= in.amountFinanced + 0.005)
        return 0.0;
    if (atStart >= in.amountFinanced)
        return Refusal{tr("The payments due at the start repay the amount financed: no rate gives the others.")};

    // A bracket [low, high] of the unit-period rate: worth more than A at low, less at high.
    // The highest rate looked at is far beyond any a loan carries (1e9 a unit period).
    double low = 0, high = 1;
    while (discounted(in.payments, high).presentValue > in.amountFinanced) {
        low = high;
        high *= 2;
        if (high > 1e9)
            return Refusal{tr("No rate repays the amount financed with these payments.")};
    }
    double i = levelAnnuityRate(in.amountFinanced, total, double(in.payments.size()));
    if (!(i > low && i < high))
        i = low + (high - low) / 2;
    for (int round = 0; round < 200; ++round) {
        const Value v = discounted(in.payments, i);
        const double excess = v.presentValue - in.amountFinanced;
        if (excess == 0)
            break;
        (excess > 0 ? low : high) = i;
        double next = i - excess / v.slope;
        if (!(next > low && next < high)) // Newton left the bracket: halve it instead
            next = low + (high - low) / 2;
        // 1e-13 of a unit period's rate is within 1e-11 of the APR even for weekly periods.
        const double tolerance = 1e-13 * std::max(1.0, i);
        const bool settled = std::abs(next - i) <= tolerance || high - low <= tolerance;
        i = next;
        if (settled)
            break;
    }
    return i * in.unitPeriodsPerYear;
}

} // namespace Apr
