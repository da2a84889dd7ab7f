#include "ui/shell/windows/progressphase.h"

#include <algorithm>
#include <cmath>

void ProgressPhase::reset()
{
    m_value = 0;
    m_base = 0;
    m_ubound = 100;
    m_span = 100;
}

void ProgressPhase::setProgressUpperBound(int upperBound)
{
    m_base = m_value;
    m_ubound = upperBound;
    m_span = m_ubound - m_base;
}

bool ProgressPhase::setProgress(qint64 current, qint64 maximum)
{
    if (m_span == 0 || maximum == 0)
        return false;
    const double value = std::floor(double(current) / (double(maximum) / m_span) + m_base);
    // The bar's range is 0 to 100; a counter beyond its maximum must not push it outside.
    const int clamped = int(std::clamp(value, 0.0, 100.0));
    if (clamped == m_value)
        return false;
    m_value = clamped;
    return true;
}
