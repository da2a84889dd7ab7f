#include "ui/shell/windows/mainstatusbar.h"

#include "core/displayformat.h"
#include "core/functions.h"

#include <QDateTime>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

MainStatusBar::MainStatusBar(QStatusBar *bar, const DisplayFormat &format, QObject *parent)
    : QObject(parent), m_bar(bar), m_format(format), m_textPanel(new QLabel(bar)), m_datePanel(new QLabel(bar)),
      m_timePanel(new QLabel(bar)), m_progressBar(new QProgressBar(bar))
{
    m_bar->setObjectName(QStringLiteral("statusBar"));
    m_datePanel->setToolTip(tr("Current Date"));
    m_timePanel->setToolTip(tr("Current Time"));
    for (QLabel *panel : {m_datePanel, m_timePanel}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(6, 0, 6, 0);
    }
    m_textPanel->setObjectName(QStringLiteral("statusTextPanel"));
    for (QLabel *panel : {m_textPanel, m_datePanel, m_timePanel})
        panel->setTextFormat(Qt::PlainText);
    m_bar->addWidget(m_textPanel, 1);
    m_bar->addPermanentWidget(m_datePanel);
    m_bar->addPermanentWidget(m_timePanel);

    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    m_bar->addWidget(m_progressBar, 1);

    // The date and time panels keep themselves current.
    showClock();
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MainStatusBar::showClock);
    clock->start(1000);
}

void MainStatusBar::setStatusText(const QString &text) { m_textPanel->setText(text); }

// Today in the display date format, as the schedule shows its dates.
void MainStatusBar::showClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_datePanel->setText(m_format.formatDate(Functions::fromQDate(now.date())));
    m_timePanel->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

bool MainStatusBar::progressBarVisible() const { return !m_progressBar->isHidden(); }

void MainStatusBar::showProgressBar(bool visible)
{
    m_phase.reset();
    m_textPanel->setVisible(!visible);
    m_datePanel->setVisible(!visible);
    m_timePanel->setVisible(!visible);
    // The bar starts at nought once it shows, and keeps its value as it goes: a value set while
    // it is hidden, or its drop to nought at the end, is read out by a screen reader.
    m_progressBar->setVisible(visible);
    if (visible) {
        m_progressBar->setRange(0, 100);
        m_progressBar->setValue(0);
    }
    // Either way the status bar is shown again, whatever the View menu's check mark says.
    m_bar->show();
    if (QLayout *layout = m_bar->layout())
        layout->activate();
    // Painted by the event loop, unless the operation lasts (setProgress).
    m_shown.start();
    m_paintedAt = -1;
}

void MainStatusBar::setProgressUpperBound(int upperBound) { m_phase.setProgressUpperBound(upperBound); }

void MainStatusBar::setProgress(qint64 value, qint64 max)
{
    if (!m_phase.setProgress(value, max) || m_progressBar->isHidden())
        return;
    // A long operation does not return to the event loop: the bar is painted now, once it lasts.
    // (QProgressBar paints itself at once on every new value.)
    if (!m_progressBar->isVisible() || !m_shown.isValid())
        return;
    const qint64 now = m_shown.elapsed();
    if (now < kPaintAfterMs || (m_paintedAt >= 0 && now - m_paintedAt < kRepaintMs))
        return;
    m_progressBar->setValue(m_phase.value()); // which paints the bar
    // The first time the whole status bar, whose panels gave the bar their place.
    if (m_paintedAt < 0)
        m_bar->repaint();
    m_paintedAt = now;
}
