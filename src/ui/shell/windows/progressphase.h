#pragma once
// The phase arithmetic of the main window's progress bar (gintProgressBase, gintProgressUbound,
// gintProgressSpan): each phase maps its own counter onto the bar from where the bar stood
// when the phase began up to the phase's upper bound.
#include <QtGlobal>

class ProgressPhase
{
public:
    // ShowProgressBar: maximum 100, value 0.
    void reset();
    // SetProgressBarUbound: a new phase from the present value up to `ProgressBarMax`.
    void SetProgressBarUbound(int ProgressBarMax);
    // SetProgressBar: value = floor(CurrentValue / (MaxValue / span) + base). A span of 0 or a
    // MaxValue of 0 leaves the bar where it is. Returns true when the value changed.
    bool SetProgressBar(qint64 CurrentValue, qint64 MaxValue);

    int value() const { return m_value; }
    int gintProgressBase() const { return m_base; }
    int gintProgressUbound() const { return m_ubound; }
    int gintProgressSpan() const { return m_span; }

private:
    int m_value = 0;
    int m_base = 0;
    int m_ubound = 100;
    int m_span = 100;
};
