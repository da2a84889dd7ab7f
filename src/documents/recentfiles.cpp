/*
 * Keeps a list of recently opened file paths, newest first and at most kMaxEntries long, and
 * stores it in QSettings. The outcome of opening a file goes to update(), which brings the path to
 * the top, drops it or leaves the list alone. The constructor and load() append through add()
 * instead, which preserves the order they are given. Changes reach the settings only through
 * save().
 */
#include "documents/recentfiles.h"

#include <QSettings>

RecentFiles::RecentFiles(const QStringList &paths)
{
    for (const QString &p : paths)
        add(p);
}

int RecentFiles::indexOf(const QString &path) const
{
    // Paths differing only in letter case count as the same entry.
    for (int i = 0; i < m_paths.size(); ++i)
        if (m_paths[i].compare(path, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A full list turns the new path away, whereas push() drops the oldest.
void RecentFiles::add(const QString &path)
{
    if (!path.isEmpty() && m_paths.size() < kMaxEntries && !contains(path))
        m_paths << path;
}

void RecentFiles::update(const QString &path, OpenOutcome outcome)
{
    if (path.isEmpty())
        return;
    switch (outcome) {
    case OpenOutcome::Missing:
        remove(path);
        break;
    case OpenOutcome::Refused:
        break;
    case OpenOutcome::Opened:
        contains(path) ? moveToTop(path) : push(path);
        break;
    }
}

void RecentFiles::push(const QString &path)
{
    if (path.isEmpty())
        return;
    // A path already listed is moved rather than listed twice.
    if (const int i = indexOf(path); i >= 0)
        m_paths.removeAt(i);
    m_paths.prepend(path);
    while (m_paths.size() > kMaxEntries)
        m_paths.removeLast();
}

void RecentFiles::moveToTop(const QString &path)
{
    const int i = indexOf(path);
    if (i == 0)
        return;
    if (i < 0) {
        push(path);
        return;
    }
    m_paths.removeAt(i);
    m_paths.prepend(path);
}

void RecentFiles::remove(const QString &path)
{
    if (const int i = indexOf(path); i >= 0)
        m_paths.removeAt(i);
}

void RecentFiles::load(QSettings &settings)
{
    m_paths.clear();
    settings.beginGroup(sectionName());
    // Empty entries are skipped by add(), so gaps in the numbering close up.
    for (int k = 1; k <= kMaxEntries; ++k) {
        // No path is longer than the system allows; a longer entry is a damaged one.
        const QString path = settings.value(keyName(k)).toString();
        if (path.size() <= 4096)
            add(path);
    }
    settings.endGroup();
}

void RecentFiles::save(QSettings &settings) const
{
    settings.beginGroup(sectionName());
    for (int k = 1; k <= kMaxEntries; ++k) {
        // Keys beyond the list are removed; otherwise paths from a longer list saved earlier would
        // return at the next load.
        if (k <= m_paths.size())
            settings.setValue(keyName(k), m_paths[k - 1]);
        else
            settings.remove(keyName(k));
    }
    settings.endGroup();
}
