// prentiva-cli resave IN.pva OUT.pva, run as a separate process: the bytes it writes, its
// messages and its exit codes (0 done, 1 refused or not written, 2 usage).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString dataPath(const QString &name) { return QStringLiteral(PRENTIVA_TEST_DATA "/") + name; }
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
    QTemporaryDir m_dir;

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
        QTest::newRow("mortgage with changes") << "mortgage-changes.pva" << "mortgage-changes.pva";
        QTest::newRow("personal loan") << "personal-loan.pva" << "personal-loan.pva";
        QTest::newRow("weekly, landscape, code-page text") << "weekly-landscape.pva" << "weekly-landscape.pva";
        QTest::newRow("reordered sections come out in order") << "reordered-sections.pva" << "mortgage-changes.pva";
    }
    void resavesByteForByte()
    {
        QFETCH(QString, in);
        QFETCH(QString, expected);
        const QString out = m_dir.filePath("out-" + in);
        QByteArray err;
        QCOMPARE(run({dataPath(in), out}, &err), 0);
        QCOMPARE(err, QByteArray());
        QCOMPARE(bytesOf(out), bytesOf(dataPath(expected)));
    }

    void overwritesInPlace()
    {
        const QString path = m_dir.filePath("same.pva");
        QVERIFY(QFile::copy(dataPath("mortgage-changes.pva"), path));
        QCOMPARE(run({path, path}), 0);
        QCOMPARE(bytesOf(path), bytesOf(dataPath("mortgage-changes.pva")));
    }

    void corruptionNoticeStillSaves()
    {
        const QString out = m_dir.filePath("unknown.pva");
        QByteArray err;
        QCOMPARE(run({dataPath("unknown-keys.pva"), out}, &err), 0);
        QCOMPARE(err.trimmed(), QByteArray("Corruption was detected while reading this file"));
        QCOMPARE(bytesOf(out), bytesOf(dataPath("mortgage-changes.pva")));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString missing = m_dir.filePath("none.pva");
        const QString out = m_dir.filePath("never.pva");
        QTest::newRow("no arguments") << QStringList{} << 2 << "usage: prentiva-cli resave IN.pva OUT.pva";
        QTest::newRow("one argument") << QStringList{dataPath("personal-loan.pva")} << 2 << "usage: prentiva-cli resave";
        QTest::newRow("three arguments") << QStringList{"a", "b", "c"} << 2 << "usage: prentiva-cli resave";
        QTest::newRow("missing input") << QStringList{missing, out} << 1 << "File '" + missing + "' does not exist.";
        QTest::newRow("not a document")
            << QStringList{dataPath("hostile-junk.pva"), out} << 1
            << "File '" + dataPath("hostile-junk.pva") + "' cannot be opened, because it is in the wrong format or is corrupted.";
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
        QVERIFY(!QFile::exists(m_dir.filePath("never.pva")));
    }
};

QTEST_GUILESS_MAIN(tst_CmdResave)
#include "tst_cmdresave.moc"
