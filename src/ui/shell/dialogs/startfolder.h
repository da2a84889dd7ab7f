#pragma once
// Where the file dialogs open. A save dialog opens in the document's own folder when a file can
// be written there, else in the folder the last save succeeded in, else in the user's documents
// folder; the open dialog in the folder a document was last opened from or saved in. A folder
// where a save failed is never remembered, and a system folder (/proc, /sys, /dev, where merely
// reading a file can block) is never a start.
#include <QString>

class StartFolder
{
public:
    // `fallback`: where a dialog opens when nothing else will do.
    explicit StartFolder(QString fallback = userFolder());

    // The user's documents folder when it exists, else the home folder.
    static QString userFolder();
    static bool isSystemFolder(const QString &folder);
    // An existing folder, not a system one, where the user may create files.
    static bool canSaveIn(const QString &folder);

    // A file was written at `path`; a file was chosen to be opened at `path`.
    void saved(const QString &path);
    void opened(const QString &path);

    // The start of a save dialog for a file named `proposedName`: a path (the document's own
    // file) or a bare name (an untitled document).
    QString forSave(const QString &proposedName) const;
    QString forOpen() const;

private:
    QString m_fallback;
    QString m_lastSaved; // the folder of the last save that succeeded
    QString m_lastUsed; // the folder of the last file saved or chosen to open
};
