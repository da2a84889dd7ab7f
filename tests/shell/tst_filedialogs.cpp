// Where the open and save dialogs start, and what they may read: a Save As to /proc that failed
// sent the next dialog to /proc, where listing /proc/kmsg hung the program.
#include "ui/shell/dialogs/dialogfilechooser.h"
#include "ui/shell/dialogs/filenameiconprovider.h"
#include "ui/shell/dialogs/startfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class tst_FileDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void systemFolders_data();
    void systemFolders();
    void saveStart_data();
    void saveStart();
    void openStart();
    void typesComeFromNamesOnly();
    void dialogsStartWhereTheRulesSay();

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QTemporaryDir m_dir;
};

void tst_FileDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *folder : {"user", "own", "good", "bad"})
        QVERIFY(QDir(m_dir.path()).mkdir(QLatin1String(folder)));
    QVERIFY(QFile::link(QStringLiteral("/proc"), path("proc-link")));
}

void tst_FileDialogs::systemFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("system");
    QTest::newRow("/proc") << "/proc" << true;
    QTest::newRow("below /proc") << "/proc/self" << true;
    QTest::newRow("/sys") << "/sys/kernel" << true;
    QTest::newRow("/dev") << "/dev" << true;
    QTest::newRow("a name that only starts alike") << "/procedures" << false;
    QTest::newRow("the temporary folder") << QDir::tempPath() << false;
    QTest::newRow("a link to /proc") << "proc-link" << true;
}

void tst_FileDialogs::systemFolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, system);
    if (QFileInfo(folder).isRelative())
        folder = path(folder);
    QCOMPARE(StartFolder::isSystemFolder(folder), system);
    if (system)
        QVERIFY2(!StartFolder::canSaveIn(folder), qPrintable(folder));
}

void tst_FileDialogs::saveStart_data()
{
    QTest::addColumn<QString>("proposed"); // relative to the test folder unless absolute or bare
    QTest::addColumn<QStringList>("saved"); // files written before, in order
    QTest::addColumn<QString>("expected"); // the start folder, relative to the test folder
    QTest::newRow("untitled, nothing saved: the user's folder") << "Untitled1.pva" << QStringList{} << "user";
    QTest::newRow("untitled after a save: that save's folder")
        << "Untitled1.pva" << QStringList{"good/a.pva"} << "good";
    QTest::newRow("the document's own folder first") << "@own/loan.pva" << QStringList{"good/a.pva"} << "own";
    QTest::newRow("own folder gone: the last save's folder") << "@gone/loan.pva" << QStringList{"good/a.pva"} << "good";
    QTest::newRow("a document in /proc: not there") << "/proc/test.pva" << QStringList{} << "user";
    QTest::newRow("through a link to /proc: not there") << "@proc-link/test.pva" << QStringList{"good/a.pva"} << "good";
    QTest::newRow("the last save's folder gone: the user's folder")
        << "Untitled1.pva" << QStringList{"gone/a.pva"} << "user";
    QTest::newRow("the latest save wins") << "Untitled1.pva" << QStringList{"good/a.pva", "own/b.pva"} << "own";
}

void tst_FileDialogs::saveStart()
{
    QFETCH(QString, proposed);
    QFETCH(QStringList, saved);
    QFETCH(QString, expected);
    if (proposed.startsWith(QLatin1Char('@')))
        proposed = path(proposed.mid(1));
    StartFolder folders(path("user"));
    for (const QString &file : saved)
        folders.saved(path(file));
    QCOMPARE(folders.forSave(proposed), path(expected));
}

void tst_FileDialogs::openStart()
{
    StartFolder folders(path("user"));
    QCOMPARE(folders.forOpen(), path("user"));
    folders.opened(path("own/a.pva"));
    QCOMPARE(folders.forOpen(), path("own"));
    folders.opened(QStringLiteral("/proc/kmsg"));
    QCOMPARE(folders.forOpen(), path("own"));
    folders.saved(path("good/b.pva"));
    QCOMPARE(folders.forOpen(), path("good"));
}

// The toolkit's provider reads a file to find its type: a read of /proc/kmsg never returns.
void tst_FileDialogs::typesComeFromNamesOnly()
{
    QFile png(path("picture"));
    QVERIFY(png.open(QIODevice::WriteOnly));
    png.write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
    png.close();
    const QFileInfo info(png.fileName());
    QVERIFY2(QFileIconProvider().type(info).contains(QLatin1String("PNG")), "the fixture is sniffed as PNG by content");
    FileNameIconProvider names;
    QVERIFY2(!names.type(info).contains(QLatin1String("PNG")), qPrintable(names.type(info)));
    QVERIFY(!names.icon(info).isNull());
    QFile pdf(path("a.pdf"));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    QVERIFY2(names.type(QFileInfo(pdf.fileName())).contains(QLatin1String("PDF")), "by its extension");
    QCOMPARE(names.type(QFileInfo(path("own"))), QStringLiteral("Folder"));
}

void tst_FileDialogs::dialogsStartWhereTheRulesSay()
{
    struct Seen
    {
        QString title, folder, name;
        bool native = true;
        bool namesOnly = false;
    };
    QList<Seen> seen;
    QString answer; // the file the user picks; empty: Cancel
    DialogFileChooser chooser(nullptr, StartFolder(path("user")));
    chooser.setDialogHook([&](QFileDialog &dialog) {
        seen.append({dialog.windowTitle(), dialog.directory().absolutePath(), QString(),
                     !dialog.testOption(QFileDialog::DontUseNativeDialog),
                     dynamic_cast<FileNameIconProvider *>(dialog.iconProvider()) != nullptr});
        QTimer::singleShot(0, &dialog, [&dialog, &seen, &answer] {
            seen.last().name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            if (answer.isEmpty()) {
                dialog.reject();
                return;
            }
            dialog.selectFile(answer);
            static_cast<QDialog &>(dialog).accept(); // the Save or Open button
        });
    });
    const QString filter = QStringLiteral("Prentiva Files (*.pva)");

    // Save As of a new document to a folder where the write then fails: the program never
    // tells the chooser it saved, so the next dialog does not go back there.
    answer = path("bad/test.pva");
    QCOMPARE(chooser.saveFileName(QStringLiteral("Save As"), QStringLiteral("Untitled1.pva"), filter), answer);
    answer.clear();
    QCOMPARE(chooser.saveFileName(QStringLiteral("Save As"), QStringLiteral("Untitled1.pva"), filter), QString());
    chooser.saved(path("good/a.pva"));
    chooser.saveFileName(QStringLiteral("Export to PDF"), QStringLiteral("/proc/loan.pdf"),
                         QStringLiteral("PDF Files (*.pdf)"));
    chooser.openFileName(filter);

    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen[0].folder, path("user"));
    QCOMPARE(seen[1].folder, path("user"));
    QCOMPARE(seen[1].name, QStringLiteral("Untitled1.pva"));
    QCOMPARE(seen[2].title, QStringLiteral("Export to PDF"));
    QCOMPARE(seen[2].folder, path("good"));
    QCOMPARE(seen[2].name, QStringLiteral("loan.pdf"));
    QCOMPARE(seen[3].folder, path("good"));
    for (const Seen &dialog : seen) {
        QVERIFY2(!dialog.native && dialog.namesOnly, qPrintable(dialog.title));
        QVERIFY(!dialog.title.isEmpty());
    }

    // A name typed without an extension gets the filter's.
    answer = path("good/typed");
    QCOMPARE(chooser.saveFileName(QStringLiteral("Save As"), QStringLiteral("Untitled1.pva"), filter),
             path("good/typed.pva"));
}

QTEST_MAIN(tst_FileDialogs)
#include "tst_filedialogs.moc"
