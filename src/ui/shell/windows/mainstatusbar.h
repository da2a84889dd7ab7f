#pragma once
// The main window's status bar: the text panel (the cell status, the preview's page), today's
// date in the display format and the time, kept current; and the progress bar that takes their
// place while a long operation runs (the ProgressSink every computation reports to).
#include "core/progress.h"
#include "ui/shell/windows/progressphase.h"

#include <QElapsedTimer>
#include <QObject>

class DisplayFormat;
class QLabel;
class QProgressBar;
class QStatusBar;

class MainStatusBar final : public QObject, public ProgressSink
{
    Q_OBJECT
public:
    MainStatusBar(QStatusBar *bar, const DisplayFormat &format, QObject *parent = nullptr);

    QLabel *textPanel() const { return m_textPanel; }
    void setStatusText(const QString &text);
    // The date and time panels now (they follow the clock by themselves).
    void showClock();

    // ProgressSink: the bar shown (the panels hidden) or hidden again; either way the status bar
    // is shown, whatever View > Status Bar says. An operation that does not return to the event
    // loop has its bar painted at once only when it lasts (kPaintAfterMs), and then at most every
    // kRepaintMs: painting a window's widgets wakes Qt's painting threads, which cost a short
    // computation more than the computation itself.
    void showProgressBar(bool visible) override;
    void setProgressUpperBound(int upperBound) override;
    void setProgress(qint64 value, qint64 max) override;
    int progressUpperBound() const override { return m_phase.upperBound(); }
    int progressValue() const { return m_phase.value(); }
    bool progressBarVisible() const;

    static constexpr int kPaintAfterMs = 150;
    static constexpr int kRepaintMs = 50;

private:
    QStatusBar *m_bar;
    const DisplayFormat &m_format;
    QLabel *m_textPanel, *m_datePanel, *m_timePanel;
    QProgressBar *m_progressBar;
    ProgressPhase m_phase;
    QElapsedTimer m_shown; // since the bar was shown
    qint64 m_paintedAt = -1; // when it was last painted at once (-1: not yet)
};
