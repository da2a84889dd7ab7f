#pragma once
// The recent-files list of the settings store ("Recent Files", "RecentFile1" the most recent to
// "RecentFile8"): at most eight paths, no duplicates compared without regard to letter case.
#include <QStringList>

class QSettings;

class RecentFileList
{
public:
    static constexpr int kMaxEntries = 8;
    explicit RecentFileList(QSettings &store) : m_store(store) {}

    QStringList entries() const;
    // An opened or saved path goes to the top; a listed path that failed to open is removed.
    void UpdateRecentFiles(const QString &path, bool openFailed);

private:
    void store(const QStringList &entries);
    QSettings &m_store;
};
