// The user guide's editions as the Help window reads them: every picture and every link inside a
// page leads somewhere, each picture is taken at twice its size on the page and bundled in the
// resources, and the French edition has the English one's chapters and pictures, so that a link
// to a topic works in either language.
#include "ui/shell/dialogs/contexthelp.h"
#include "ui/shell/resources/shellresources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kDocs = QStringLiteral(PRENTIVA_TEST_DATA "/../../docs");

QString readGuide(const QString &name)
{
    QFile file(QDir(kDocs).filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList captures(const QString &html, const QString &pattern)
{
    QStringList found;
    for (auto it = QRegularExpression(pattern).globalMatch(html); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

QStringList ids(const QString &html) { return captures(html, QStringLiteral("\\sid=\"([^\"]+)\"")); }

struct Picture
{
    QString src;
    QSize onPage;
};

QList<Picture> pictures(const QString &html)
{
    QList<Picture> found;
    for (const QString &tag : captures(html, QStringLiteral("(<img\\s[^>]*>)"))) {
        const auto attribute = [&tag](const char *name) {
            const QRegularExpression re(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(QLatin1String(name)));
            return re.match(tag).captured(1);
        };
        found.push_back({attribute("src"), QSize(attribute("width").toInt(), attribute("height").toInt())});
    }
    return found;
}

} // namespace

class tst_UserGuide : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initShellResources(); }

    void linksAndPicturesResolve_data()
    {
        QTest::addColumn<QString>("guide");
        QTest::newRow("English") << "userguide.html";
        QTest::newRow("French") << "userguide.fr.html";
    }
    void linksAndPicturesResolve()
    {
        QFETCH(QString, guide);
        const QString html = readGuide(guide);
        QVERIFY2(!html.isEmpty(), qPrintable(guide));
        QVERIFY2(QFileInfo::exists(QStringLiteral(":/docs/") + guide), "the guide is not bundled");

        const QStringList targets = ids(html);
        QCOMPARE(QSet<QString>(targets.begin(), targets.end()).size(), targets.size());
        for (const QString &link : captures(html, QStringLiteral("href=\"#([^\"]*)\"")))
            QVERIFY2(targets.contains(link), qPrintable(QStringLiteral("#%1 leads nowhere").arg(link)));

        const QList<Picture> shown = pictures(html);
        QVERIFY2(!shown.isEmpty(), "no picture");
        for (const Picture &p : shown) {
            const QString path = QDir(kDocs).filePath(p.src);
            const QSize file = QImageReader(path).size();
            QVERIFY2(file.isValid(), qPrintable(p.src + QLatin1String(" is missing")));
            QVERIFY2(file == p.onPage * 2,
                     qPrintable(QStringLiteral("%1: %2 x %3 pixels for %4 x %5 on the page")
                                    .arg(p.src)
                                    .arg(file.width())
                                    .arg(file.height())
                                    .arg(p.onPage.width())
                                    .arg(p.onPage.height())));
            QVERIFY2(QFileInfo::exists(QStringLiteral(":/docs/") + p.src), qPrintable(p.src + " is not bundled"));
        }
    }

    // F1 opens the guide at a window's chapter: each one it names is in the guide.
    void helpChaptersAreInTheGuide()
    {
        const QStringList targets = ids(readGuide(QStringLiteral("userguide.html")));
        for (const QString &chapter : ContextHelp::chapters())
            QVERIFY2(targets.contains(chapter), qPrintable(chapter));
    }

    // The French edition is the same guide: the same chapters in the same order, and the same
    // pictures, taken in French in their own folder.
    void frenchEditionMatchesEnglish()
    {
        const QString english = readGuide(QStringLiteral("userguide.html"));
        const QString french = readGuide(QStringLiteral("userguide.fr.html"));
        QCOMPARE(ids(french), ids(english));
        QStringList expected, found;
        for (const Picture &p : pictures(english))
            expected << QString(p.src).replace(QLatin1String("screenshots/"), QLatin1String("screenshots/fr/"));
        for (const Picture &p : pictures(french))
            found << p.src;
        QCOMPARE(found, expected);
    }
};

QTEST_GUILESS_MAIN(tst_UserGuide)
#include "tst_userguide.moc"
