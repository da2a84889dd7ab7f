#pragma once
// Registers the .pva document type with the desktop for the current user: a shared-mime-info
// type (glob *.pva), a desktop entry whose open command passes the document's path as the only
// argument to the program that ran, and the program's icon. Needs no rights beyond the user's
// own data directory; every failure is ignored and start-up goes on.
#include <QString>

class FileAssociation
{
public:
    static QString mimeType() { return QStringLiteral("application/x-prentiva"); }

    // Writes the files under `dataDir` (the XDG data directory) for the program at `programPath`.
    // Unchanged files are left alone. Returns true when a file was written or rewritten.
    static bool writeFiles(const QString &dataDir, const QString &programPath);
    // At every start: the user's XDG data directory, the running program; the desktop databases
    // are refreshed in the background when something changed and their tools exist.
    // Nothing is written when the program is installed with its system-wide association.
    static void registerForCurrentUser();
    // True when the program in `programDir` is installed with the system-wide association: its
    // own shared data folder (<prefix>/share) is one of `xdgDataDirs` (the XDG_DATA_DIRS value,
    // empty for the default) and holds the desktop entry and the MIME package. A program run from
    // a build folder has none and keeps its per-user association.
    static bool systemAssociationInstalled(const QString &programDir, const QString &xdgDataDirs);

    // The user's data directory by the XDG base-directory rules: $XDG_DATA_HOME when it is an
    // absolute path (a relative one is ignored), else $HOME/.local/share; empty without a
    // usable home, and the association is then skipped.
    static QString userDataDir();
    // A desktop database tool from the system's own folders (/usr/bin, /bin), never from PATH;
    // empty when neither has it.
    static QString systemTool(const QString &name);

    // The file contents, also used for the copies in packaging/.
    static QByteArray mimeXml();
    static QByteArray desktopEntry(const QString &programPath);
    static QByteArray iconSvg();
    // The Exec key's value for a program path: the path as one quoted argument, then %f.
    static QString execLine(const QString &programPath);
};
