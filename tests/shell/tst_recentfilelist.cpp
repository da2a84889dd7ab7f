// The recent-files list in the store: eight at most, most recent first, case-insensitive,
// a listed path that failed to open removed.
#include "recentfilelist.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class tst_RecentFileList : public QObject
{
    Q_OBJECT
private slots:
    void updates()
    {
        QTemporaryDir dir;
        QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        RecentFileList list(store);
        for (int i = 1; i <= 9; ++i)
            list.UpdateRecentFiles(QStringLiteral("/l/%1.pva").arg(i), false);
        QCOMPARE(list.entries().size(), 8);
        QCOMPARE(list.entries().first(), QStringLiteral("/l/9.pva"));
        QCOMPARE(list.entries().last(), QStringLiteral("/l/2.pva")); // the oldest dropped
        list.UpdateRecentFiles(QStringLiteral("/L/5.PVA"), false);
        QCOMPARE(list.entries().first(), QStringLiteral("/L/5.PVA"));
        QCOMPARE(list.entries().size(), 8);
        list.UpdateRecentFiles(QStringLiteral("/l/7.pva"), true);
        QVERIFY(!list.entries().contains(QStringLiteral("/l/7.pva")));
        QCOMPARE(list.entries().size(), 7);
        QVERIFY(!store.contains(QStringLiteral("Recent Files/RecentFile8")));
        list.UpdateRecentFiles(QStringLiteral("/new/failed.pva"), true); // unlisted: added like any other
        QCOMPARE(list.entries().first(), QStringLiteral("/new/failed.pva"));
    }
};

QTEST_GUILESS_MAIN(tst_RecentFileList)
#include "tst_recentfilelist.moc"
