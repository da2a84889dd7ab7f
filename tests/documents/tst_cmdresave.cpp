// prentiva-cli resave IN.pva OUT.pva, run as a separate process: the bytes it writes, its
// messages and its exit codes (0 done, 1 refused or not written, 2 usage).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {
// PRENTIVA_TEST_DATA has to be defined by the build as a string literal, since it is joined to "/"
// at compile time.
QString dataPath(const QString &name) { return QStringLiteral(PRENTIVA_TEST_DATA "/") + name; }
// A file that cannot be opened reads as empty, so a missing output shows up as a difference from a
// fixture that has content.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class tst_CmdResave : public QObject
{
    Q_OBJECT

private:
    // Shared by the test functions, so each of them uses file names of its own.
    QTemporaryDir m_dir;

    // Returns the exit code, or -1 if the program did not start, ran past 30 seconds or crashed.
    // As -1 is none of the program's own codes, such a run cannot pass for an expected refusal. On
    // a timeout err is left as it was.
    int run(const QStringList &args, QByteArray *err = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral(PRENTIVA_CLI), QStringList{"resave"} + args);
        if (!p.waitForFinished(30000)) {
            p.kill();
            return -1;
        }
        if (err)
            *err = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void resavesByteForByte_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mortgage with changes") << "mortgage-changes.pva"
                                               << "mortgage-changes.pva";
        QTest::newRow("personal loan") << "personal-loan.pva"
                                       << "personal-loan.pva";
        QTest::newRow("weekly, landscape, code-page text") << "weekly-landscape.pva"
                                                           << "weekly-landscape.pva";
        // The input differs from the expected file: sections in another order must give the same
        // bytes as the ordered document.
        QTest::newRow("reordered sections come out in order") << "reordered-sections.pva"
                                                              << "mortgage-changes.pva";
    }
    void resavesByteForByte()
    {
        QFETCH(QString, in);
        QFETCH(QString, expected);
        const QString out = m_dir.filePath("out-" + in);
        QByteArray err;
        QCOMPARE(run({dataPath(in), out}, &err), 0);
        // A successful save has to be silent on standard error.
        QCOMPARE(err, QByteArray());
        QCOMPARE(bytesOf(out), bytesOf(dataPath(expected)));
    }

    // With one path for input and output, the document has to be read in full before its file is
    // replaced.
    void overwritesInPlace()
    {
        const QString path = m_dir.filePath("same.pva");
        QVERIFY(QFile::copy(dataPath("mortgage-changes.pva"), path));
        QCOMPARE(run({path, path}), 0);
        QCOMPARE(bytesOf(path), bytesOf(dataPath("mortgage-changes.pva")));
    }

    // A damaged file used to be written over with what could be read of it (a default loan).
    void damagedFileIsNotWrittenOver_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("unknown key") << QByteArray("\"LoanType\",1") << QByteArray("\"Mystery\",1\r\n\"LoanType\",1");
        QTest::newRow("compounding O for 0") << QByteArray("\"Compounding\",0") << QByteArray("\"Compounding\",O");
        // An empty replacement means that the file is cut off where the searched text begins.
        QTest::newRow("cut after the amount") << QByteArray("\"AnnualRate\"") << QByteArray();
    }
    void damagedFileIsNotWrittenOver()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QByteArray damaged = bytesOf(dataPath("mortgage-changes.pva"));
        // Without this check a changed fixture could lack the text, and the test would then run on
        // an undamaged file.
        QVERIFY(damaged.contains(from));
        if (to.isEmpty())
            damaged.truncate(damaged.indexOf(from));
        else
            damaged.replace(from, to);
        // The inner block closes the file, which flushes its buffer, before the other process
        // reads it.
        const QString path = m_dir.filePath("damaged.pva");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damaged);
        }
        QByteArray err;
        // Input and output are the same file, so a save in spite of the damage would show in the
        // byte comparison below.
        QCOMPARE(run({path, path}, &err), 1);
        QCOMPARE(err.trimmed(), QByteArray("Corruption was detected while reading this file"));
        QCOMPARE(bytesOf(path), damaged);
    }

    // Saving onto a FIFO used to replace it with a regular file.
    void specialFileIsNotReplaced()
    {
        const QString fifo = m_dir.filePath("pipe.pva");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QByteArray err;
        // Opening a FIFO for writing blocks while nothing reads from it, so a program that tried
        // would run into the timeout and give -1 instead of 1.
        QCOMPARE(run({dataPath("personal-loan.pva"), fifo}, &err), 1);
        QVERIFY2(err.contains("it is not a regular file"), err.constData());
        struct stat st
        {};
        // lstat looks at the name itself and would not follow a symbolic link put in its place.
        QCOMPARE(lstat(QFile::encodeName(fifo).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        QFile::remove(fifo);
    }

    // A write past the file size limit used to end the program with SIGXFSZ and no message.
    void fileSizeLimitFailsTheSave()
    {
        const QString out = m_dir.filePath("limited.pva");
        QProcess p;
        // dash counts ulimit -f in blocks of 512 bytes: the document is larger.
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("ulimit -f 1 && exec \"$0\" resave \"$1\" \"$2\""),
                 QStringLiteral(PRENTIVA_CLI), dataPath("mortgage-changes.pva"), out});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        const QByteArray err = p.readAllStandardError();
        // The system's own words, in the user's language.
        QVERIFY2(err.contains("cannot be saved: " + QByteArray(std::strerror(EFBIG)) + '.'), err.constData());
        // The failed save must not leave a partial file under the output name.
        QVERIFY(!QFile::exists(out));
    }

    // Each message is a part to be found in standard error, not the whole text. The row for the
    // absent folder stops after "cannot be saved: " because the reason that follows is not fixed
    // here. Code 2 stands for a wrong number of arguments, 1 for a file that could not be read or
    // written.
    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString missing = m_dir.filePath("none.pva");
        const QString out = m_dir.filePath("never.pva");
        QTest::newRow("no arguments") << QStringList{} << 2 << "usage: prentiva-cli resave [--] IN.pva OUT.pva";
        QTest::newRow("one argument") << QStringList{dataPath("personal-loan.pva")} << 2
                                      << "usage: prentiva-cli resave";
        QTest::newRow("three arguments") << QStringList{"a", "b", "c"} << 2 << "usage: prentiva-cli resave";
        QTest::newRow("missing input") << QStringList{missing, out} << 1 << "File '" + missing + "' does not exist.";
        QTest::newRow("not a document") << QStringList{dataPath("hostile-junk.pva"), out} << 1
                                        << "File '" + dataPath("hostile-junk.pva")
                + "' cannot be opened, because it is in the wrong format or is corrupted.";
        QTest::newRow("hostile term") << QStringList{dataPath("hostile-term-1e9.pva"), out} << 1 << "NumberOfPeriods";
        const QString noFolder = m_dir.filePath("no/such/folder.pva");
        QTest::newRow("output folder does not exist")
            << QStringList{dataPath("personal-loan.pva"), noFolder} << 1 << "File '" + noFolder + "' cannot be saved: ";
    }
    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        QByteArray err;
        QCOMPARE(run(args, &err), code);
        QVERIFY2(QString::fromLocal8Bit(err).contains(message), err.constData());
        // never.pva is the output of the rows whose input is refused, so its absence shows that
        // nothing was written for them.
        QVERIFY(!QFile::exists(m_dir.filePath("never.pva")));
    }
};

QTEST_GUILESS_MAIN(tst_CmdResave)
#include "tst_cmdresave.moc"
