// The recent-files list: eight at most, most recent first, no repeats without regard to case,
// a listed file that failed to open dropped; and its place in the settings store.
#include "recentfiles.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class tst_RecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void update_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("openFailed");
        QTest::addColumn<QStringList>("after");
        const QStringList eight = {"/h/1.pva", "/h/2.pva", "/h/3.pva", "/h/4.pva", "/h/5.pva", "/h/6.pva", "/h/7.pva", "/h/8.pva"};
        QTest::newRow("first file") << QStringList{} << "/h/a.pva" << false << QStringList{"/h/a.pva"};
        QTest::newRow("new file goes on top") << QStringList{"/h/a.pva", "/h/b.pva"} << "/h/c.pva" << false
                                              << QStringList{"/h/c.pva", "/h/a.pva", "/h/b.pva"};
        QTest::newRow("ninth distinct file drops the oldest")
            << eight << "/h/9.pva" << false
            << QStringList{"/h/9.pva", "/h/1.pva", "/h/2.pva", "/h/3.pva", "/h/4.pva", "/h/5.pva", "/h/6.pva", "/h/7.pva"};
        QTest::newRow("reopening an entry moves it to the top")
            << eight << "/h/5.pva" << false
            << QStringList{"/h/5.pva", "/h/1.pva", "/h/2.pva", "/h/3.pva", "/h/4.pva", "/h/6.pva", "/h/7.pva", "/h/8.pva"};
        QTest::newRow("reopening the last entry") << eight << "/h/8.pva" << false
                                                  << QStringList{"/h/8.pva", "/h/1.pva", "/h/2.pva", "/h/3.pva",
                                                                 "/h/4.pva", "/h/5.pva", "/h/6.pva", "/h/7.pva"};
        QTest::newRow("reopening the top entry changes nothing")
            << QStringList{"/h/a.pva", "/h/b.pva"} << "/H/A.PVA" << false << QStringList{"/h/a.pva", "/h/b.pva"};
        QTest::newRow("case differs: same file, moved up in the new spelling")
            << QStringList{"/h/a.pva", "/h/b.pva"} << "/H/B.pva" << false << QStringList{"/H/B.pva", "/h/a.pva"};
        QTest::newRow("listed file that failed to open is removed")
            << QStringList{"/h/a.pva", "/h/b.pva", "/h/c.pva"} << "/h/B.PVA" << true << QStringList{"/h/a.pva", "/h/c.pva"};
        QTest::newRow("removing the only entry empties the list") << QStringList{"/h/a.pva"} << "/h/a.pva" << true << QStringList{};
        // A refused readme.txt, binary or empty file used to join the list.
        QTest::newRow("unlisted file that failed to open is not added")
            << QStringList{"/h/a.pva"} << "/h/gone.pva" << true << QStringList{"/h/a.pva"};
        QTest::newRow("an empty path changes nothing") << QStringList{"/h/a.pva"} << "" << false << QStringList{"/h/a.pva"};
    }
    void update()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, path);
        QFETCH(bool, openFailed);
        QFETCH(QStringList, after);
        RecentFiles list(before);
        QCOMPARE(list.paths(), before);
        list.update(path, openFailed);
        QCOMPARE(list.paths(), after);
        QVERIFY(list.paths().size() <= RecentFiles::kMaxEntries);
    }

    void settingsStore()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ini = dir.filePath("store.ini");
        {
            QSettings s(ini, QSettings::IniFormat);
            RecentFiles list({"/h/a.pva", "/h/b.pva", "/h/c.pva"});
            list.save(s);
            QCOMPARE(s.value("Recent Files/RecentFile1").toString(), QStringLiteral("/h/a.pva"));
            QCOMPARE(s.value("Recent Files/RecentFile3").toString(), QStringLiteral("/h/c.pva"));
            QVERIFY(!s.contains("Recent Files/RecentFile4"));
            // Fewer entries later: the keys past the last one are deleted.
            list.update("/h/c.pva", true);
            list.save(s);
            QVERIFY(!s.contains("Recent Files/RecentFile3"));
            // Hand-edited stores: gaps, repeats and a ninth key are not taken.
            s.setValue("Recent Files/RecentFile3", "/h/A.pva");
            s.setValue("Recent Files/RecentFile5", "/h/e.pva");
            s.setValue("Recent Files/RecentFile9", "/h/nine.pva");
        }
        QSettings s(ini, QSettings::IniFormat);
        RecentFiles loaded;
        loaded.load(s);
        QCOMPARE(loaded.paths(), (QStringList{"/h/a.pva", "/h/b.pva", "/h/e.pva"}));
    }

    void emptyStore()
    {
        QTemporaryDir dir;
        QSettings s(dir.filePath("empty.ini"), QSettings::IniFormat);
        RecentFiles list({"/h/x.pva"});
        list.load(s);
        QVERIFY(list.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_RecentFiles)
#include "tst_recentfiles.moc"
