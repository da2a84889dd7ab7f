#pragma once
// The main window as the printing commands see it (PrintHost), and the print target of a
// document window.
#include "printhost.h"
#include "printtarget.h"

#include <QList>

class FileChooser;
class QAction;
class frmChild;
class frmMain;
struct AppState;

class MainPrintHost final : public PrintHost
{
public:
    MainPrintHost(frmMain &main, MessageSink &messages, FileChooser &files);
    QWidget *mainWindow() override;
    QMdiArea *mdiArea() override;
    void setBarsVisible(bool visible) override;
    void setStatusText(const QString &text) override;
    ProgressSink &progress() override;
    MessageSink &messages() override { return m_messages; }
    QString saveFileName(const QString &title, const QString &proposedName, const QString &filter) override;
    void fileSaved(const QString &path) override;

    static PrintTarget target(AppState &state, frmChild &child);

private:
    frmMain &m_main;
    MessageSink &m_messages;
    FileChooser &m_files;
    bool m_hidden = false;
    bool m_toolBarWasVisible = false;
    QList<QAction *> m_menusHidden;
};
