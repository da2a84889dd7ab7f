#include "loanlimits.h"

#include "displayformat.h"

#include <charconv>
#include <cmath>

namespace LoanLimits {

double asWritten(double value)
{
    if (!std::isfinite(value))
        return value;
    const QByteArray text = plainDecimal(value, 15).toLatin1();
    double v = 0;
    const auto [end, ec] = std::from_chars(text.constData(), text.constData() + text.size(), v);
    return ec == std::errc() && end == text.constData() + text.size() ? v : std::nan("");
}

bool inRange(double value, double lo, double hi)
{
    if (!std::isfinite(value) || value < lo || value > hi)
        return false;
    const double written = asWritten(value);
    return written >= lo && written <= hi;
}

} // namespace LoanLimits
