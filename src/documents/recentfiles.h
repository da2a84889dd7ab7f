#pragma once
// The recently used files of the File menu: at most eight full paths, the most recent first,
// no two equal without regard to letter case. Kept in the settings store's "Recent Files"
// section as "RecentFile1" (the most recent) to "RecentFile8"; the shell builds the menu from it.
#include <QString>
#include <QStringList>

class QSettings;

class RecentFiles
{
public:
    static constexpr int kMaxEntries = 8;
    static QString sectionName() { return QStringLiteral("Recent Files"); }
    static QString keyName(int k) { return QStringLiteral("RecentFile") + QString::number(k); } // k = 1..8

    RecentFiles() = default;
    // Empty entries and repeats are dropped, and only the first eight kept.
    explicit RecentFiles(const QStringList &paths);

    const QStringList &paths() const { return m_paths; }
    bool isEmpty() const { return m_paths.isEmpty(); }

    // IsInRecentMenu: the path is listed, compared without regard to case.
    bool contains(const QString &path) const { return indexOf(path) >= 0; }

    // How the opening of a path ended (a save counts as opened).
    enum class OpenOutcome
    {
        Opened,
        Refused, // the file is there but could not be read, or not as a document
        Missing, // no file by that name
    };
    // updateRecentFiles, after a file was opened or saved: a path not yet listed goes on top; a
    // listed path that opened goes to the top, in the spelling now given. A missing file is
    // removed. A refused file keeps its place: it is still the user's document, which may open
    // again once mended (its permissions, a copy from a backup, a later version of the program);
    // a file that was not listed is never added for a failed open.
    void update(const QString &path, OpenOutcome outcome);

    // PushRecentFile: on top; the former eighth entry is lost.
    void push(const QString &path);
    // MoveRecentFileToTop: a listed path moves to the top; already first, it stays as it was.
    void moveToTop(const QString &path);
    // RemoveRecentFile: the entry goes and the ones after it move up.
    void remove(const QString &path);

    // Reads "RecentFile1".."RecentFile8" of the "Recent Files" section.
    void load(QSettings &settings);
    // Writes the entries and deletes the keys past the last one.
    void save(QSettings &settings) const;

private:
    int indexOf(const QString &path) const;
    void add(const QString &path);

    QStringList m_paths;
};
