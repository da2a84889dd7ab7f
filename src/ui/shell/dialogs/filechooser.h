#pragma once
// The open and save dialogs as a seam: the main window asks for a path, tests answer without a
// dialog. An empty text means the user cancelled.
#include <QString>
#include <QStringList>

class FileChooser
{
public:
    virtual ~FileChooser() = default;
    virtual QString openFileName(const QString &filter) = 0;
    // The dialog is titled `title` and proposes `proposedName`: the document's own path, or a
    // bare name for a document without a file. It confirms itself before an existing file is
    // overwritten.
    virtual QString saveFileName(const QString &title, const QString &proposedName, const QString &filter) = 0;
    // The same with a choice of types in the dialog's list: `filters`, `*chosen` the one shown
    // first and, when a name is given, the one the user left chosen.
    virtual QString saveFileNameOfType(const QString &title, const QString &proposedName, const QStringList &filters,
                                       int *chosen)
    {
        return saveFileName(title, proposedName, filters.value(*chosen));
    }
    // A file was written at `path`: the next dialogs may open in its folder. (A save that failed
    // is not told, so its folder is never the start of a dialog.)
    virtual void saved(const QString &path) { Q_UNUSED(path); }
};
