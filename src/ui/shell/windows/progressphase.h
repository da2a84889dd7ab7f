#pragma once
// The phase arithmetic of the main window's progress bar (its base, upper bound and span): each
// phase maps its own counter onto the bar from where the bar stood when the phase began up to
// the phase's upper bound.
#include <QtGlobal>

class ProgressPhase
{
public:
    // showProgressBar: maximum 100, value 0.
    void reset();
    // setProgressUpperBound: a new phase from the present value up to `upperBound`.
    void setProgressUpperBound(int upperBound);
    // setProgress: value = floor(current / (maximum / span) + base). A span of 0 or a
    // maximum of 0 leaves the bar where it is. Returns true when the value changed.
    bool setProgress(qint64 current, qint64 maximum);

    int value() const { return m_value; }
    int base() const { return m_base; }
    int upperBound() const { return m_ubound; }
    int span() const { return m_span; }

private:
    int m_value = 0;
    int m_base = 0;
    int m_ubound = 100;
    int m_span = 100;
};
