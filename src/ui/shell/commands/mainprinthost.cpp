#include "ui/shell/commands/mainprinthost.h"

#include "core/appstate.h"
#include "ui/shell/dialogs/filechooser.h"
#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentwindow.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>

MainPrintHost::MainPrintHost(DocumentHost &host) : m_host(host) {}

QWidget *MainPrintHost::mainWindow() { return m_host.mainWindow(); }
QMdiArea *MainPrintHost::mdiArea() { return m_host.mdiArea(); }
ProgressSink &MainPrintHost::progress() { return m_host.progress(); }
MessageSink &MainPrintHost::messages() { return m_host.messages(); }

void MainPrintHost::setBarsVisible(bool visible)
{
    if (!visible) {
        if (m_hidden)
            return;
        m_hidden = true;
        m_toolBarWasVisible = m_host.toolBar()->isVisible();
        m_host.toolBar()->hide();
        m_menusHidden.clear();
        for (QAction *menu : m_host.mainWindow()->menuBar()->actions())
            if (menu->isVisible()) {
                menu->setVisible(false);
                m_menusHidden << menu;
            }
        return;
    }
    if (!m_hidden)
        return;
    m_hidden = false;
    if (m_toolBarWasVisible)
        m_host.toolBar()->show();
    for (QAction *menu : std::as_const(m_menusHidden))
        menu->setVisible(true);
    m_menusHidden.clear();
}

// In the first panel itself: a message of the status bar would hide the panel and bring its old
// text back when cleared, and a progress bar shown meanwhile would show the panel under it.
void MainPrintHost::setStatusText(const QString &text) { m_host.setStatusText(text); }

QString MainPrintHost::saveFileName(const QString &title, const QString &proposedName, const QString &filter)
{
    return m_host.files().saveFileName(title, proposedName, filter);
}

void MainPrintHost::fileSaved(const QString &path) { m_host.files().saved(path); }

PrintTarget MainPrintHost::target(AppState &state, DocumentWindow &child)
{
    PrintTarget t;
    t.state = &state;
    t.slot = child.slot();
    t.doc = &child.doc();
    t.visibleGrid = child.visibleGrid();
    t.caption = child.caption();
    t.window = child.subWindow();
    t.detailedGrid = child.grid();
    t.documentFile = child.filePath();
    t.editor = child.editor();
    return t;
}

PrintTarget MainPrintHost::target(ComparisonWindow &comparison)
{
    PrintTarget t;
    t.caption = comparison.windowTitle();
    t.window = qobject_cast<QMdiSubWindow *>(comparison.parentWidget());
    QPointer<ComparisonWindow> window(&comparison);
    t.content = [window] { return window ? window->printContent() : PrintContent{}; };
    return t;
}

std::optional<PrintTarget> MainPrintHost::inFront(AppState &state, DocumentWindow *activeDocument,
                                                  ComparisonWindow *comparison)
{
    if (comparison)
        return target(*comparison);
    if (activeDocument)
        return target(state, *activeDocument);
    return std::nullopt;
}
