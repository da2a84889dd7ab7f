// Writing a file the safe way: complete or not at all, never over a FIFO, a device or a folder,
// and keeping the mode of the file it replaces.
#include "core/safesave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

class tst_SafeSave : public QObject
{
    Q_OBJECT
private slots:
    void writesAndReplaces();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();

private:
    // Shared by the test functions, which Qt Test runs in the order of their declaration.
    // writesAndReplaces expects a.csv to be the sole file here, so a regular file left by a
    // function placed before it would fail that check.
    QTemporaryDir m_dir;
};

void tst_SafeSave::writesAndReplaces()
{
    const QString path = m_dir.filePath(QStringLiteral("a.csv"));
    QVERIFY(SafeSave::write(path, "first"));
    // A mode other than the 0644 or 0600 that a new file commonly gets, so that the comparison
    // further down can tell a kept mode from a default one.
    QVERIFY2(::chmod(QFile::encodeName(path).constData(), 0640) == 0, std::strerror(errno));
    QString error;
    QVERIFY2(SafeSave::write(path, "second", &error), qPrintable(error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("second"));
    struct stat st
    {};
    QVERIFY2(::stat(QFile::encodeName(path).constData(), &st) == 0, std::strerror(errno));
    // The mask 07777 drops the file type bits of st_mode and leaves the permission, set-ID and
    // sticky bits.
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    // Nothing is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.csv")});
}

void tst_SafeSave::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("it is not a regular file");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("it is a folder");
    QTest::newRow("device") << QStringLiteral("device") << QStringLiteral("it is not a regular file");
}

void tst_SafeSave::refusesWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString path = m_dir.filePath(kind);
    // The FIFO and the folder are made under m_dir. Creating a device node needs privileges, so
    // that row uses one the system already has.
    if (kind == QLatin1String("fifo"))
        QVERIFY2(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0, std::strerror(errno));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(m_dir.path()).mkdir(kind));
    else
        path = QStringLiteral("/dev/null");
    QString error;
    QVERIFY(!SafeSave::write(path, "bytes", &error));
    QCOMPARE(error, reason);
    struct stat st
    {};
    QVERIFY2(::stat(QFile::encodeName(path).constData(), &st) == 0, std::strerror(errno));
    // A save that had put a regular file under this name would be caught here even if write
    // returned false.
    QVERIFY(!S_ISREG(st.st_mode)); // still what it was
}

QTEST_GUILESS_MAIN(tst_SafeSave)
#include "tst_safesave.moc"
