#include "mainprinthost.h"

#include "appstate.h"
#include "filechooser.h"
#include "frmchild.h"
#include "frmmain.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>

MainPrintHost::MainPrintHost(frmMain &main, MessageSink &messages, FileChooser &files)
    : m_main(main), m_messages(messages), m_files(files)
{}

QWidget *MainPrintHost::mainWindow() { return &m_main; }
QMdiArea *MainPrintHost::mdiArea() { return m_main.mdiArea(); }
ProgressSink &MainPrintHost::progress() { return m_main; }

void MainPrintHost::setBarsVisible(bool visible)
{
    if (!visible) {
        if (m_hidden)
            return;
        m_hidden = true;
        m_toolBarWasVisible = m_main.toolBar()->isVisible();
        m_main.toolBar()->hide();
        m_menusHidden.clear();
        for (QAction *menu : m_main.menuBar()->actions())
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
        m_main.toolBar()->show();
    for (QAction *menu : std::as_const(m_menusHidden))
        menu->setVisible(true);
    m_menusHidden.clear();
}

// In the first panel itself: a message of the status bar would hide the panel and bring its old
// text back when cleared, and a progress bar shown meanwhile would show the panel under it.
void MainPrintHost::setStatusText(const QString &text) { m_main.setStatusText(text); }

QString MainPrintHost::saveFileName(const QString &title, const QString &proposedName, const QString &filter)
{
    return m_files.saveFileName(title, proposedName, filter);
}

void MainPrintHost::fileSaved(const QString &path) { m_files.saved(path); }

PrintTarget MainPrintHost::target(AppState &state, frmChild &child)
{
    PrintTarget t;
    t.state = &state;
    t.slot = child.slot();
    t.doc = &child.doc();
    t.visibleGrid = child.VisibleGrid();
    t.caption = child.caption();
    t.window = child.subWindow();
    t.detailedGrid = child.grid();
    t.documentFile = child.filePath();
    t.editor = child.editor();
    return t;
}
