#include "recentfilelist.h"

#include <QSettings>

namespace {
QString key(int n) { return QStringLiteral("Recent Files/RecentFile%1").arg(n); }
}

QStringList RecentFileList::entries() const
{
    QStringList list;
    for (int n = 1; n <= kMaxEntries; ++n) {
        const QString path = m_store.value(key(n)).toString();
        if (path.isEmpty())
            break;
        list.append(path);
    }
    return list;
}

void RecentFileList::UpdateRecentFiles(const QString &path, bool openFailed)
{
    QStringList list = entries();
    const qsizetype at = list.indexOf(path, 0); // exact first, for speed
    qsizetype found = at;
    if (found < 0)
        for (qsizetype i = 0; i < list.size() && found < 0; ++i)
            if (list.at(i).compare(path, Qt::CaseInsensitive) == 0)
                found = i;
    if (found >= 0) {
        list.removeAt(found);
        if (openFailed) {
            store(list);
            return;
        }
    }
    list.prepend(path);
    while (list.size() > kMaxEntries)
        list.removeLast();
    store(list);
}

void RecentFileList::store(const QStringList &entries)
{
    for (int n = 1; n <= kMaxEntries; ++n) {
        if (n <= entries.size())
            m_store.setValue(key(n), entries.at(n - 1));
        else
            m_store.remove(key(n));
    }
}
