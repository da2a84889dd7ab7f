#pragma once
// Feedback of long operations. The main window shows a progress bar in place of the status bar;
// tests and the command-line tool use NullProgress. An operation is split into phases: each
// phase maps its own counter (value of max) onto the bar from where the bar stood when the phase
// began (setProgressUpperBound re-bases) up to the upper bound.
#include <QtGlobal>

class ProgressSink
{
public:
    virtual ~ProgressSink() = default;
    virtual void showProgressBar(bool visible) = 0;
    virtual void setProgressUpperBound(int upperBound) = 0;
    virtual void setProgress(qint64 value, qint64 max) = 0;
    // The bar's present upper bound.
    virtual int progressUpperBound() const = 0;
};

class NullProgress final : public ProgressSink
{
public:
    void showProgressBar(bool) override {}
    void setProgressUpperBound(int) override {}
    void setProgress(qint64, qint64) override {}
    int progressUpperBound() const override { return 100; }
    static NullProgress &instance();
};
