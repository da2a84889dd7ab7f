// The help window shows the user guide bundled in the program's resources, in the user's language
// where the guide has that edition, closes from the keyboard, and its pictures fit the window and are drawn with as many pixels as the screen scale
// gives them (run at 100 % and 200 %); it shows nothing from outside the guide's folder.
#include "ui/shell/dialogs/helpbrowser.h"
#include "ui/shell/dialogs/helpwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>

#include <cstdlib>

namespace {

// The one picture of the browser's page: its size in the layout and the image it is drawn from.
struct Shown
{
    QSizeF size;
    QImage image;
};
Shown shownPicture(QTextBrowser &browser)
{
    QTextDocument *doc = browser.document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                return {QSizeF(f.width(), f.height()),
                        doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>()};
            }
    return {};
}

} // namespace

class tst_HelpWindow : public QObject
{
    Q_OBJECT
private slots:
    void showsBundledUserGuide_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << "en-US"
                                 << QStringList{"Prentiva User Guide", "Loan documents", "The loan wizard",
                                                "Editing the schedule", "Printing"};
        QTest::newRow("French") << "fr-CA"
                                << QStringList{"Guide de l’utilisateur de Prentiva", "Documents de prêt",
                                               "L’assistant de prêt", "Modifier le tableau", "Impression"};
    }
    void showsBundledUserGuide()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        HelpWindow help(nullptr, language);
        const QString text = help.browser()->toPlainText();
        for (const QString &expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1String(" in: ") + text.left(200)));
        QCOMPARE(help.windowTitle(), QStringLiteral("Prentiva Help"));
    }

    // French for any French locale, English for every other language and where a folder has no
    // French edition; a code that is no plain language never names a file.
    void guideByLanguage_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("guide");
        const QStringList both{"userguide.html", "userguide.fr.html"};
        const QString fr = QStringLiteral("userguide.fr.html"), en = QStringLiteral("userguide.html");
        QTest::newRow("fr") << both << "fr" << fr;
        QTest::newRow("fr_CA") << both << "fr_CA" << fr;
        QTest::newRow("fr-CA") << both << "fr-CA" << fr;
        QTest::newRow("fr_BE") << both << "fr_BE" << fr;
        QTest::newRow("fr_CH.UTF-8") << both << "fr_CH.UTF-8" << fr;
        QTest::newRow("FR") << both << "FR" << fr;
        QTest::newRow("en") << both << "en" << en;
        QTest::newRow("en-US") << both << "en-US" << en;
        QTest::newRow("de") << both << "de" << en;
        QTest::newRow("empty") << both << "" << en;
        QTest::newRow("C") << both << "C" << en;
        QTest::newRow("path") << both << "../fr" << en;
        QTest::newRow("French missing") << QStringList{"userguide.html"} << "fr_CA" << en;
        QTest::newRow("only French") << QStringList{"userguide.fr.html"} << "fr" << fr;
        QTest::newRow("none") << QStringList{} << "fr"
                              << "";
    }
    void guideByLanguage()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, language);
        QFETCH(QString, guide);
        QTemporaryDir dir;
        for (const QString &name : files) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString found = HelpWindow::userGuideIn(dir.path(), language);
        QCOMPARE(found, guide.isEmpty() ? QString() : QDir(dir.path()).filePath(guide));
    }

    // Esc and Ctrl+W did nothing: the window could only be closed with the mouse.
    void closesFromTheKeyboard_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeyCombination(Qt::CTRL | Qt::Key_W);
    }
    void closesFromTheKeyboard()
    {
        QFETCH(QKeyCombination, key);
        QPointer<HelpWindow> help = new HelpWindow;
        help->show();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->browser(), key.key(), key.keyboardModifiers());
        QTRY_VERIFY2(!help, "closed (and gone, as it deletes itself)");
    }

    // The pictures were wider than the help window, and blurry at 200 %: drawn from a file of
    // their page size, scaled up by the screen.
    // A Contents link landed pages below its chapter: the anchor was found in the layout before
    // the pictures were fitted to the window, which made them smaller.
    void contentsLinkLandsOnItsChapter()
    {
        HelpWindow help(nullptr, QStringLiteral("en-US"));
        QTextBrowser *browser = help.browser();
        help.resize(720, 640);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        browser->setSource(browser->source().resolved(QUrl(QStringLiteral("#renewing"))));
        QTextBlock chapter;
        for (QTextBlock block = browser->document()->begin(); block.isValid() && !chapter.isValid();
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorNames().contains(QLatin1String("renewing")))
                    chapter = block;
        QVERIFY(chapter.isValid());
        auto chapterTop = [&] { return int(browser->document()->documentLayout()->blockBoundingRect(chapter).top()); };
        QTRY_VERIFY2(std::abs(browser->verticalScrollBar()->value() - chapterTop()) <= 2,
                     qPrintable(QStringLiteral("scrolled to %1, the chapter starts at %2")
                                    .arg(browser->verticalScrollBar()->value())
                                    .arg(chapterTop())));
    }

    // A guide holding hostile HTML showed pictures and followed links to files anywhere on the
    // disk. Nothing remote is fetched either.
    void hostileGuideShowsNothingFromOutsideItsFolder()
    {
        QTcpServer remote;
        QVERIFY(remote.listen(QHostAddress::LocalHost));
        const QByteArray at = "http://127.0.0.1:" + QByteArray::number(remote.serverPort());
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("guide")));
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QVERIFY(picture.save(dir.filePath("outside.png")));
        QVERIFY(picture.save(dir.filePath("guide/inside.png")));
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        QVERIFY(write(dir.filePath("secret.html"), "<p>SECRET</p>"));
        const QByteArray outside = QUrl::fromLocalFile(dir.filePath("outside.png")).toEncoded();
        QVERIFY(write(dir.filePath("guide/userguide.html"),
                      "<html><head><link rel=\"stylesheet\" href=\"" + at
                          + "/style.css\"></head><body><p>Guide</p>"
                            "<p><img src=\"inside.png\"><img src=\""
                          + at
                          + "/remote.png\"><img src=\"../outside.png\">"
                            "<img src=\""
                          + outside + "\"></p><p style=\"background-image: url(" + at
                          + "/b.png)\">x</p>"
                            "</body></html>"));

        HelpBrowser browser;
        const QUrl guide = QUrl::fromLocalFile(dir.filePath("guide/userguide.html"));
        browser.setSource(guide);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        QVERIFY2(!remote.waitForNewConnection(300), "a remote address was fetched");
        const auto shown = [&browser](const QUrl &name) {
            return !browser.document()->resource(QTextDocument::ImageResource, name).value<QImage>().isNull();
        };
        QVERIFY(shown(QUrl(QStringLiteral("inside.png"))));
        QVERIFY(!shown(QUrl(QStringLiteral("../outside.png"))));
        QVERIFY(!shown(QUrl::fromEncoded(outside)));
        // Links out of the folder are not followed; the guide stays.
        for (const QUrl &link :
             {guide.resolved(QUrl(QStringLiteral("../secret.html"))), QUrl(QStringLiteral("file:///etc/passwd"))}) {
            browser.setSource(link);
            QCOMPARE(browser.source(), guide);
            QVERIFY2(browser.toPlainText().startsWith(QLatin1String("Guide")), qPrintable(browser.toPlainText()));
        }
    }

    // A chapter shown in a window that is already open is drawn at once, scrolled to its heading,
    // without the window being resized.
    void chapterIsDrawnAtOnce()
    {
        HelpWindow help(nullptr, QStringLiteral("en-US"));
        help.resize(720, 640);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QTextBrowser *browser = help.browser();
        const int top = browser->verticalScrollBar()->value();
        help.showChapter(QStringLiteral("timeleft"));
        QTRY_VERIFY(browser->verticalScrollBar()->value() > top);
        QCoreApplication::processEvents();
        const QImage shown = browser->viewport()->grab().toImage();
        // The heading's blue, the text's black and the page's white, not a page left blank.
        QSet<QRgb> colours;
        for (int y = 0; y < shown.height(); y += 3)
            for (int x = 0; x < shown.width(); x += 3)
                colours.insert(shown.pixel(x, y));
        QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
        QCOMPARE(browser->cursorForPosition(QPoint(40, 20)).block().text().left(9), QStringLiteral("Time left"));
        help.showChapter(QString());
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
    }

    void picturesFitTheWindowAtTheScreensScale()
    {
        QTemporaryDir dir;
        QImage file(600, 300, QImage::Format_RGB32); // twice the 300 x 150 it takes on the page
        file.fill(Qt::white);
        QPainter(&file).fillRect(0, 0, 300, 300, Qt::darkBlue);
        QVERIFY(file.save(dir.filePath("pic.png")));
        QFile page(dir.filePath("guide.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><p>Before</p><p><img src=\"pic.png\" width=\"300\" height=\"150\"></p></body></html>");
        page.close();

        HelpBrowser browser;
        browser.resize(700, 400);
        browser.setSource(QUrl::fromLocalFile(dir.filePath("guide.html")));
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        const qreal ratio = browser.viewport()->devicePixelRatioF();
        QTRY_COMPARE(shownPicture(browser).size, QSizeF(300, 150));
        Shown shown = shownPicture(browser);
        QCOMPARE(shown.image.size(), (QSizeF(300, 150) * ratio).toSize());
        QCOMPARE(shown.image.devicePixelRatio(), ratio);

        // A narrow window: the picture as wide as the line, in proportion.
        browser.resize(200, 400);
        const double room = browser.viewport()->width() - 2 * browser.document()->documentMargin();
        QTRY_VERIFY2(shownPicture(browser).size.width() <= room && shownPicture(browser).size.width() > room - 2,
                     qPrintable(QStringLiteral("%1 wide in %2").arg(shownPicture(browser).size.width()).arg(room)));
        shown = shownPicture(browser);
        QCOMPARE(shown.size.height(), shown.size.width() / 2);
        QCOMPARE(shown.image.size(), (shown.size * ratio).toSize());
        QVERIFY2(browser.document()->size().width() <= browser.viewport()->width(),
                 "the page is wider than the window");

        // Wide again: back to its page size.
        browser.resize(900, 400);
        QTRY_COMPARE(shownPicture(browser).size, QSizeF(300, 150));
    }
};

QTEST_MAIN(tst_HelpWindow)
#include "tst_helpwindow.moc"
