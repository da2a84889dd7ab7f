#pragma once
// The help viewer: the bundled HTML user guide in a browser window of its own.
#include <QWidget>

class QTextBrowser;

class HelpWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);
    static QString userGuidePath() { return QStringLiteral(":/docs/userguide.html"); }
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};
