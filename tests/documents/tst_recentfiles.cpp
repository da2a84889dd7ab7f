// The recent-files list: eight at most, most recent first, no repeats without regard to case,
// a listed file that is gone dropped, one that was refused kept; and its place in the settings
// store.
#include "documents/recentfiles.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Outcome = RecentFiles::OpenOutcome;
// The outcome type is registered with Qt's meta-type system because the data table carries it
// through QVariant. The table-driven test builds a list from a starting order, applies one path
// with one outcome and compares the resulting order. The store tests then push lists through an
// INI file in a temporary directory: saving, shrinking, editing keys directly and loading again,
// so the key numbering and the reading rules are checked together.
Q_DECLARE_METATYPE(Outcome)

class tst_RecentFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before update() and runs that slot once per row. Values must be streamed
    // in the order the columns are added, with exactly the column types, or the row is rejected at
    // run time.
    void update_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QStringList>("after");
        // A full list, so the rows using it show whether an update pushes an entry out or merely
        // reorders.
        const QStringList eight = {"/h/1.pva", "/h/2.pva", "/h/3.pva", "/h/4.pva",
                                   "/h/5.pva", "/h/6.pva", "/h/7.pva", "/h/8.pva"};
        QTest::newRow("first file") << QStringList{} << "/h/a.pva" << Outcome::Opened << QStringList{"/h/a.pva"};
        QTest::newRow("new file goes on top") << QStringList{"/h/a.pva", "/h/b.pva"} << "/h/c.pva" << Outcome::Opened
                                              << QStringList{"/h/c.pva", "/h/a.pva", "/h/b.pva"};
        // The new path goes in front and the rest shift down by one, so /h/8.pva falls off the
        // end.
        QTest::newRow("ninth distinct file drops the oldest")
            << eight << "/h/9.pva" << Outcome::Opened << QStringList{"/h/9.pva", "/h/1.pva", "/h/2.pva", "/h/3.pva",
                                                                     "/h/4.pva", "/h/5.pva", "/h/6.pva", "/h/7.pva"};
        // Entry 5 leaves its old place before going on top: 1 to 4 move down one, 6 to 8 stay
        // where they were, and nothing is dropped although the list is full.
        QTest::newRow("reopening an entry moves it to the top")
            << eight << "/h/5.pva" << Outcome::Opened << QStringList{"/h/5.pva", "/h/1.pva", "/h/2.pva", "/h/3.pva",
                                                                     "/h/4.pva", "/h/6.pva", "/h/7.pva", "/h/8.pva"};
        QTest::newRow("reopening the last entry")
            << eight << "/h/8.pva" << Outcome::Opened << QStringList{"/h/8.pva", "/h/1.pva", "/h/2.pva", "/h/3.pva",
                                                                     "/h/4.pva", "/h/5.pva", "/h/6.pva", "/h/7.pva"};
        // The path matches the top entry apart from case, and the stored spelling stays. The next
        // row differs: an entry that has to move takes the new spelling.
        QTest::newRow("reopening the top entry changes nothing")
            << QStringList{"/h/a.pva", "/h/b.pva"} << "/H/A.PVA" << Outcome::Opened
            << QStringList{"/h/a.pva", "/h/b.pva"};
        QTest::newRow("case differs: same file, moved up in the new spelling")
            << QStringList{"/h/a.pva", "/h/b.pva"} << "/H/B.pva" << Outcome::Opened
            << QStringList{"/H/B.pva", "/h/a.pva"};
        // Removal also ignores case: /h/B.PVA takes out /h/b.pva and the other two keep their
        // order.
        QTest::newRow("listed file now missing is removed")
            << QStringList{"/h/a.pva", "/h/b.pva", "/h/c.pva"} << "/h/B.PVA" << Outcome::Missing
            << QStringList{"/h/a.pva", "/h/c.pva"};
        QTest::newRow("removing the only entry empties the list")
            << QStringList{"/h/a.pva"} << "/h/a.pva" << Outcome::Missing << QStringList{};
        // A good file refused under a decimal-comma locale used to leave the list.
        QTest::newRow("listed file refused keeps its place")
            << QStringList{"/h/a.pva", "/h/b.pva", "/h/c.pva"} << "/h/b.pva" << Outcome::Refused
            << QStringList{"/h/a.pva", "/h/b.pva", "/h/c.pva"};
        // A refused readme.txt, binary or empty file used to join the list.
        QTest::newRow("unlisted refused file is not added")
            << QStringList{"/h/a.pva"} << "/h/readme.txt" << Outcome::Refused << QStringList{"/h/a.pva"};
        QTest::newRow("unlisted missing file is not added")
            << QStringList{"/h/a.pva"} << "/h/gone.pva" << Outcome::Missing << QStringList{"/h/a.pva"};
        // Even with the outcome Opened, an empty path must not become an entry.
        QTest::newRow("an empty path changes nothing")
            << QStringList{"/h/a.pva"} << "" << Outcome::Opened << QStringList{"/h/a.pva"};
    }
    void update()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, path);
        QFETCH(Outcome, outcome);
        QFETCH(QStringList, after);
        RecentFiles list(before);
        // Checked before the update, so a constructor that reorders or trims its input is not
        // mistaken for a fault in update().
        QCOMPARE(list.paths(), before);
        list.update(path, outcome);
        QCOMPARE(list.paths(), after);
        QVERIFY(list.paths().size() <= RecentFiles::kMaxEntries);
    }

    // Follows one store through its life: save three entries, save two, put in keys by hand, then
    // load with a fresh object.
    void settingsStore()
    {
        // Declared before the settings objects so that it is destroyed after them; its destructor
        // deletes the directory with the INI file inside.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ini = dir.filePath("store.ini");
        {
            QSettings s(ini, QSettings::IniFormat);
            RecentFiles list({"/h/a.pva", "/h/b.pva", "/h/c.pva"});
            list.save(s);
            // Keys count from 1 while the list counts from 0, so the third entry is under
            // RecentFile3 and no fourth key is written.
            QCOMPARE(s.value("Recent Files/RecentFile1").toString(), QStringLiteral("/h/a.pva"));
            QCOMPARE(s.value("Recent Files/RecentFile3").toString(), QStringLiteral("/h/c.pva"));
            QVERIFY(!s.contains("Recent Files/RecentFile4"));
            // Fewer entries later: the keys past the last one are deleted.
            list.update("/h/c.pva", Outcome::Missing);
            list.save(s);
            QVERIFY(!s.contains("Recent Files/RecentFile3"));
            // Hand-edited stores: gaps, repeats and a ninth key are not taken.
            s.setValue("Recent Files/RecentFile3", "/h/A.pva");
            // RecentFile4 does not exist, so this entry is reached only if loading goes on past a
            // gap.
            s.setValue("Recent Files/RecentFile5", "/h/e.pva");
            s.setValue("Recent Files/RecentFile9", "/h/nine.pva");
        }
        // The first settings object has gone out of scope by now and its destructor has written
        // pending changes to the file.
        QSettings s(ini, QSettings::IniFormat);
        RecentFiles loaded;
        loaded.load(s);
        // Keys 1 and 2 give a and b, key 3 repeats a in another case, key 4 is absent and key 5
        // gives e. Key 9 is ignored although the list has room left.
        QCOMPARE(loaded.paths(), (QStringList{"/h/a.pva", "/h/b.pva", "/h/e.pva"}));
    }

    void emptyStore()
    {
        QTemporaryDir dir;
        QSettings s(dir.filePath("empty.ini"), QSettings::IniFormat);
        // Starts with an entry so that the test fails if load() adds to the old contents, or
        // leaves them alone when the store has no keys.
        RecentFiles list({"/h/x.pva"});
        list.load(s);
        QVERIFY(list.isEmpty());
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_RecentFiles)
#include "tst_recentfiles.moc"
