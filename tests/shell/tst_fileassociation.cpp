// The per-user file association: the files written into an XDG data folder, and the Exec
// line's quoting of the program path.
#include "fileassociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-prentiva.svg"))));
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

    void execQuoting_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain path") << "/usr/bin/prentiva" << "\"/usr/bin/prentiva\" %f";
        QTest::newRow("space") << "/home/me/My Apps/prentiva" << "\"/home/me/My Apps/prentiva\" %f";
        QTest::newRow("double quote") << "/a\"b/prentiva" << "\"/a\\\\\"b/prentiva\" %f";
        QTest::newRow("dollar and backtick") << "/a$b`c/prentiva" << "\"/a\\\\$b\\\\`c/prentiva\" %f";
        QTest::newRow("backslash") << "/a\\b/prentiva" << "\"/a\\\\\\\\b/prentiva\" %f";
        QTest::newRow("percent") << "/100%/prentiva" << "\"/100%%/prentiva\" %f";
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
