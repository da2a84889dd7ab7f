#pragma once
// The help viewer: the HTML user guide in a browser window of its own, closed by Esc or Ctrl+W.
#include <QWidget>

class QTextBrowser;

class HelpWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);
    // The user guide to show: the installed copy (<prefix>/share/doc/prentiva beside the program's
    // bin folder), else the source folder's for a run from the build folder, else the copy bundled
    // in the resources (without its screenshots).
    static QString userGuidePath();
    static QString userGuidePathFor(const QString &programDir);
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};
