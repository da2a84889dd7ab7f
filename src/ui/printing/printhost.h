#pragma once
// What the print commands need of the main window, so that the preview, the page setup and the
// print command know nothing of the shell: the area of the document windows, the bars the
// preview hides, the status text, the progress bar, message boxes and the save dialog.
#include <QString>

class MessageSink;
class ProgressSink;
class QMdiArea;
class QWidget;

class PrintHost
{
public:
    virtual ~PrintHost() = default;
    virtual QWidget *mainWindow() = 0;
    virtual QMdiArea *mdiArea() = 0;
    // The toolbar and the menus File, Edit, View, Format, Window and Help: hidden while a
    // preview is open, then shown as they were.
    virtual void setBarsVisible(bool visible) = 0;
    // The first panel of the status bar.
    virtual void setStatusText(const QString &text) = 0;
    virtual ProgressSink &progress() = 0;
    virtual MessageSink &messages() = 0;
    // A file name for saving, from a dialog titled `title` proposing `proposedName`; empty when
    // the user cancelled.
    virtual QString saveFileName(const QString &title, const QString &proposedName, const QString &filter) = 0;
    // A file was written at `path` (the next save dialog may open in its folder).
    virtual void fileSaved(const QString &path) { Q_UNUSED(path); }
};
