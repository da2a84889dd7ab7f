// The per-user file association: the files written into an XDG data folder, and the Exec
// line's quoting of the program path.
#include "ui/shell/platform/fileassociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

class tst_FileAssociation : public QObject
{
    Q_OBJECT
private slots:
    void filesWritten()
    {
        QTemporaryDir data;
        const QString program = QStringLiteral("/opt/prentiva/bin/prentiva");
        QVERIFY(FileAssociation::writeFiles(data.path(), program));
        const QDir dir(data.path());

        const QByteArray mime = read(dir.filePath(QStringLiteral("mime/packages/prentiva.xml")));
        QVERIFY2(mime.contains("<glob pattern=\"*.pva\"/>"), mime.constData());
        QVERIFY(mime.contains("type=\"application/x-prentiva\""));
        QVERIFY(mime.contains("<comment>Prentiva document</comment>"));

        const QByteArray desktop = read(dir.filePath(QStringLiteral("applications/prentiva.desktop")));
        QVERIFY2(desktop.contains("\nExec=\"/opt/prentiva/bin/prentiva\" %f\n"), desktop.constData());
        QVERIFY(desktop.contains("\nMimeType=application/x-prentiva;\n"));
        QVERIFY(desktop.contains("\nIcon=prentiva\n"));
        QVERIFY(desktop.startsWith("[Desktop Entry]\n"));

        const QByteArray icon = read(dir.filePath(QStringLiteral("icons/hicolor/scalable/apps/prentiva.svg")));
        QVERIFY(icon.contains("<svg"));
        QVERIFY(QFileInfo::exists(
            dir.filePath(QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-prentiva.svg"))));
    }

    void secondStartChangesNothing()
    {
        QTemporaryDir data;
        QVERIFY(FileAssociation::writeFiles(data.path(), QStringLiteral("/usr/bin/prentiva")));
        QVERIFY2(!FileAssociation::writeFiles(data.path(), QStringLiteral("/usr/bin/prentiva")), "nothing rewritten");
        // A moved program is registered again.
        QVERIFY(FileAssociation::writeFiles(data.path(), QStringLiteral("/home/me/prentiva")));
        QVERIFY(read(QDir(data.path()).filePath(QStringLiteral("applications/prentiva.desktop")))
                    .contains("Exec=\"/home/me/prentiva\" %f"));
    }

    void unwritableFolderIsIgnored()
    {
        QTemporaryDir data;
        QFile blocker(QDir(data.path()).filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!FileAssociation::writeFiles(blocker.fileName(), QStringLiteral("/usr/bin/prentiva")));
        QVERIFY(!FileAssociation::writeFiles(QString(), QStringLiteral("/usr/bin/prentiva")));
    }

    // With HOME unset the files went under /.local/share, a relative XDG_DATA_HOME put them
    // under the current folder.
    void userDataDirFollowsTheBaseDirectoryRules_data()
    {
        QTest::addColumn<QByteArray>("home"); // "-" for unset
        QTest::addColumn<QByteArray>("dataHome"); // "-" for unset
        QTest::addColumn<QString>("expected");
        QTest::newRow("home only") << QByteArray("/home/ann") << QByteArray("-") << "/home/ann/.local/share";
        QTest::newRow("absolute XDG_DATA_HOME") << QByteArray("/home/ann") << QByteArray("/data/ann/") << "/data/ann";
        QTest::newRow("relative XDG_DATA_HOME is ignored")
            << QByteArray("/home/ann") << QByteArray("data") << "/home/ann/.local/share";
        QTest::newRow("empty XDG_DATA_HOME is ignored")
            << QByteArray("/home/ann") << QByteArray("") << "/home/ann/.local/share";
        QTest::newRow("no home: skipped") << QByteArray("-") << QByteArray("-") << "";
        QTest::newRow("empty home: skipped") << QByteArray("") << QByteArray("-") << "";
        QTest::newRow("relative home: skipped") << QByteArray("ann") << QByteArray("data") << "";
        QTest::newRow("home is the root: skipped") << QByteArray("/") << QByteArray("-") << "";
        QTest::newRow("no home, absolute XDG_DATA_HOME") << QByteArray("-") << QByteArray("/data/ann") << "/data/ann";
    }
    void userDataDirFollowsTheBaseDirectoryRules()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, expected);
        const QByteArray savedHome = qgetenv("HOME"), savedData = qgetenv("XDG_DATA_HOME");
        const bool hadHome = qEnvironmentVariableIsSet("HOME"), hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] {
            hadHome ? qputenv("HOME", savedHome) : qunsetenv("HOME");
            hadData ? qputenv("XDG_DATA_HOME", savedData) : qunsetenv("XDG_DATA_HOME");
        });
        home == "-" ? qunsetenv("HOME") : qputenv("HOME", home);
        dataHome == "-" ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", dataHome);
        QCOMPARE(FileAssociation::userDataDir(), expected);
    }

    // The database tools were found through PATH: a PATH with "." ran one from the current folder.
    void toolsComeFromTheSystemFoldersOnly()
    {
        QTemporaryDir dir;
        const QString fake = dir.filePath(QStringLiteral("update-mime-database"));
        {
            QFile f(fake);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\ntouch \"$0.ran\"\n");
        }
        QVERIFY(QFile::setPermissions(fake, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QByteArray savedPath = qgetenv("PATH");
        const auto restore = qScopeGuard([&] { qputenv("PATH", savedPath); });
        qputenv("PATH", QFile::encodeName(dir.path()) + ":.:" + savedPath);
        const QString tool = FileAssociation::systemTool(QStringLiteral("update-mime-database"));
        QVERIFY2(tool.isEmpty() || tool == QLatin1String("/usr/bin/update-mime-database")
                     || tool == QLatin1String("/bin/update-mime-database"),
                 qPrintable(tool));
        QVERIFY(FileAssociation::systemTool(QStringLiteral("no-such-tool-anywhere")).isEmpty());
        QVERIFY(!QFile::exists(fake + QStringLiteral(".ran")));
    }

    void execQuoting_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain path") << "/usr/bin/prentiva"
                                    << "\"/usr/bin/prentiva\" %f";
        QTest::newRow("space") << "/home/me/My Apps/prentiva"
                               << "\"/home/me/My Apps/prentiva\" %f";
        QTest::newRow("double quote") << "/a\"b/prentiva"
                                      << "\"/a\\\\\"b/prentiva\" %f";
        QTest::newRow("dollar and backtick") << "/a$b`c/prentiva"
                                             << "\"/a\\\\$b\\\\`c/prentiva\" %f";
        QTest::newRow("backslash") << "/a\\b/prentiva"
                                   << "\"/a\\\\\\\\b/prentiva\" %f";
        QTest::newRow("percent") << "/100%/prentiva"
                                 << "\"/100%%/prentiva\" %f";
    }
    void execQuoting()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(FileAssociation::execLine(program), exec);
    }

    void packagingCopiesMatch()
    {
        const QString packaging = QStringLiteral(PRENTIVA_TEST_DATA "/../../packaging/");
        QCOMPARE(read(packaging + QStringLiteral("prentiva-mime.xml")), FileAssociation::mimeXml());
        QCOMPARE(read(packaging + QStringLiteral("prentiva.svg")), FileAssociation::iconSvg());
        QByteArray entry = FileAssociation::desktopEntry(QStringLiteral("prentiva"));
        entry.replace("Exec=\"prentiva\" %f", "Exec=prentiva %f");
        QCOMPARE(read(packaging + QStringLiteral("prentiva.desktop")), entry);
    }

private:
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_GUILESS_MAIN(tst_FileAssociation)
#include "tst_fileassociation.moc"
