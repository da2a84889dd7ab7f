#pragma once
// The main window as the printing commands see it (PrintHost, over the DocumentHost), and the
// print target of a document window.
#include "ui/printing/printhost.h"
#include "ui/printing/printtarget.h"

#include <QList>

#include <optional>

class ComparisonWindow;
class DocumentHost;
class QAction;
class DocumentWindow;
struct AppState;

class MainPrintHost final : public PrintHost
{
public:
    explicit MainPrintHost(DocumentHost &host);
    QWidget *mainWindow() override;
    QMdiArea *mdiArea() override;
    void setBarsVisible(bool visible) override;
    void setStatusText(const QString &text) override;
    ProgressSink &progress() override;
    MessageSink &messages() override;
    QString saveFileName(const QString &title, const QString &proposedName, const QString &filter) override;
    void fileSaved(const QString &path) override;

    static PrintTarget target(AppState &state, DocumentWindow &child);
    // A comparison prints its table and chart, without a page setup.
    static PrintTarget target(ComparisonWindow &comparison);
    // What File's print commands act on: the comparison in front, else the active document.
    static std::optional<PrintTarget> inFront(AppState &state, DocumentWindow *activeDocument, ComparisonWindow *comparison);

private:
    DocumentHost &m_host;
    bool m_hidden = false;
    bool m_toolBarWasVisible = false;
    QList<QAction *> m_menusHidden;
};
