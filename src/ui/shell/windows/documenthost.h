#pragma once
// The main window as the document windows, their lifecycle and the shell's commands see it: the
// seams (message boxes, file dialogs, the progress bar), the window list and the menus. MainWindow
// is the one implementation; the print commands see it through MainPrintHost, which adapts it
// to PrintHost.
#include "documents/recentfiles.h"

#include <QList>
#include <QString>

class FileChooser;
class MessageSink;
class ProgressSink;
class QMainWindow;
class QMdiArea;
class QPoint;
class QToolBar;
class DocumentWindow;

class DocumentHost
{
public:
    // The items of the documents' pop-up menu that a view offers.
    enum class ContextMenu
    {
        Detailed, // all of them
        Summary // the edit and view items only
    };

    virtual ~DocumentHost() = default;

    virtual MessageSink &messages() const = 0;
    virtual FileChooser &files() const = 0;
    virtual ProgressSink &progress() = 0;

    // The main window (the owner of dialogs), its toolbar and the area of the document windows.
    virtual QMainWindow *mainWindow() = 0;
    virtual QToolBar *toolBar() const = 0;
    virtual QMdiArea *mdiArea() const = 0;
    // The status bar's text panel.
    virtual void setStatusText(const QString &text) = 0;

    // The window list: the open document windows in the order they were opened, and the current
    // one (gfrmActiveDocument; none while no document is open).
    virtual QList<DocumentWindow *> documents() const = 0;
    virtual DocumentWindow *activeDocument() const = 0;
    // A new document window joins the area and the list, as the current document; then it is
    // shown as the last document window closed was (normal, minimised, maximised), in front.
    virtual void addDocumentWindow(DocumentWindow *child) = 0;
    virtual void showDocumentWindow(DocumentWindow *child) = 0;
    // The window in front becomes the current document again, as activating it does (after a
    // new window was given up).
    virtual void activateFrontDocument() = 0;

    // The documents' pop-up menu at a point of the screen.
    virtual void showContextMenu(const QPoint &globalPos, ContextMenu items) = 0;
    // Every enabling rule, after the window list or what a command acts on changed.
    virtual void updateMenus() = 0;
    // After an open of `path` or a save under it: the recent files follow.
    virtual void updateRecentFiles(const QString &path, RecentFiles::OpenOutcome outcome) = 0;
};
