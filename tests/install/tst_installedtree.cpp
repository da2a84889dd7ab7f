// The installed tree seen by the program: the help window's user guide and the system-wide file
// association are found where `cmake --install` put them (PRENTIVA_INSTALLED is that prefix).
#include "ui/shell/dialogs/helpwindow.h"
#include "ui/shell/platform/fileassociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QXmlStreamReader>

class tst_InstalledTree : public QObject
{
    Q_OBJECT
    QString m_prefix;
    QString installed(const QString &relative) const { return QDir(m_prefix).filePath(relative); }

private slots:
    void initTestCase()
    {
        m_prefix = qEnvironmentVariable("PRENTIVA_INSTALLED");
        QVERIFY2(QFileInfo(installed(QStringLiteral("bin/prentiva"))).isExecutable(), qPrintable(m_prefix));
    }

    void userGuideOpensFromInstalledPath_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en-US"
                                 << "userguide.html"
                                 << "Prentiva User Guide";
        QTest::newRow("French") << "fr-CA"
                                << "userguide.fr.html"
                                << "Guide de l’utilisateur de Prentiva";
    }
    void userGuideOpensFromInstalledPath()
    {
        QFETCH(QString, language);
        QFETCH(QString, guide);
        QFETCH(QString, title);
        const QString expected = installed(QStringLiteral("share/doc/prentiva/") + guide);
        const QString path = HelpWindow::userGuidePathFor(installed(QStringLiteral("bin")), language);
        QCOMPARE(path, QDir::cleanPath(expected));

        QTextBrowser browser;
        browser.setSource(QUrl::fromLocalFile(path));
        QVERIFY2(browser.toPlainText().contains(title), qPrintable(browser.toPlainText().left(200)));
        // The pictures load relative to the installed guide.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        const QRegularExpression img(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
        for (auto it = img.globalMatch(html); it.hasNext();) {
            const QString src = it.next().captured(1);
            const QVariant image = browser.loadResource(QTextDocument::ImageResource, QUrl(src));
            QVERIFY2(!image.value<QImage>().isNull() || !image.toByteArray().isEmpty(), qPrintable(src));
        }
    }

    void runFromBuildFolderFallsBack_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("guide");
        QTest::newRow("English") << "en-US"
                                 << "docs/userguide.html";
        QTest::newRow("French") << "fr-CA"
                                << "docs/userguide.fr.html";
    }
    void runFromBuildFolderFallsBack()
    {
        // No installed guide beside a build folder's program: the source folder's or the bundled one.
        QFETCH(QString, language);
        QFETCH(QString, guide);
        QTemporaryDir dir;
        const QString path = HelpWindow::userGuidePathFor(dir.filePath(QStringLiteral("bin")), language);
        QVERIFY2(path.endsWith(QLatin1Char('/') + guide) || path == QLatin1Char(':') + guide, qPrintable(path));
        QVERIFY(QFileInfo::exists(path));
    }

    void mimePackageIsTheTypeTheProgramRegisters()
    {
        QFile file(installed(QStringLiteral("share/mime/packages/prentiva.xml")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QXmlStreamReader xml(bytes);
        QStringList types, globs;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("mime-type"))
                types << xml.attributes().value(QLatin1String("type")).toString();
            else if (xml.name() == QLatin1String("glob"))
                globs << xml.attributes().value(QLatin1String("pattern")).toString();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(types, QStringList{FileAssociation::mimeType()});
        QCOMPARE(globs, QStringList{QStringLiteral("*.pva")});
        // The per-user copy and the installed one are the same type.
        QCOMPARE(bytes, FileAssociation::mimeXml());
    }

    void systemAssociation_data()
    {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("xdgDataDirs");
        QTest::addColumn<bool>("installed");
        const QString bin = QStringLiteral("@/bin"), share = QStringLiteral("@/share");
        QTest::newRow("installed, its share listed") << bin << QStringLiteral("/nowhere:@/share/") << true;
        QTest::newRow("installed, only its share") << bin << share << true;
        QTest::newRow("its share not listed") << bin << QStringLiteral("/usr/local/share:/nowhere") << false;
        QTest::newRow("relative entry ignored") << bin << QStringLiteral("share") << false;
        QTest::newRow("default folders") << bin << QString() << false;
        QTest::newRow("build folder") << QStringLiteral("/nonexistent/build/src/app") << share << false;
        QTest::newRow("no program folder") << QString() << share << false;
    }
    void systemAssociation()
    {
        QFETCH(QString, programDir);
        QFETCH(QString, xdgDataDirs);
        QFETCH(bool, installed);
        programDir.replace(QLatin1Char('@'), m_prefix);
        xdgDataDirs.replace(QLatin1Char('@'), m_prefix);
        QCOMPARE(FileAssociation::systemAssociationInstalled(programDir, xdgDataDirs), installed);
    }

    void systemAssociationNeedsBothFiles()
    {
        for (const char *missing : {"applications/prentiva.desktop", "mime/packages/prentiva.xml"}) {
            QTemporaryDir root;
            QDir dir(root.path());
            QVERIFY(dir.mkpath(QStringLiteral("bin")));
            for (const char *f : {"applications/prentiva.desktop", "mime/packages/prentiva.xml"}) {
                if (qstrcmp(f, missing) == 0)
                    continue;
                const QString path = dir.filePath(QStringLiteral("share/") + QLatin1String(f));
                QVERIFY(dir.mkpath(QFileInfo(path).path()));
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            QVERIFY2(!FileAssociation::systemAssociationInstalled(dir.filePath(QStringLiteral("bin")),
                                                                  dir.filePath(QStringLiteral("share"))),
                     missing);
        }
    }
};

QTEST_MAIN(tst_InstalledTree)
#include "tst_installedtree.moc"
