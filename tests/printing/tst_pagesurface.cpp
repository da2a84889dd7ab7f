// The page surface: paper, orientation and scale, wrapping, and the header carried to later pages.
#include "printing/pagesurface.h"

#include <QTest>

class tst_PageSurface : public QObject
{
    Q_OBJECT
private slots:
    void paper_data();
    void paper();
    void scalingWidensTheDrawingPage();
    void wrapReportsLinesInOrder_data();
    void wrapReportsLinesInOrder();
    void longWordsAreCutIntoFullLines_data();
    void longWordsAreCutIntoFullLines();
    void headerCarriesToLaterPages();
    void recordsKeepTwipsAndText();
};

void tst_PageSurface::paper_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<PageOrientation>("orientation");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    constexpr auto portrait = PageOrientation::Portrait, landscape = PageOrientation::Landscape;
    QTest::newRow("Letter portrait, 8.5 x 11 in") << QPageSize::Letter << portrait << 12240 << 15840;
    QTest::newRow("Letter landscape swaps") << QPageSize::Letter << landscape << 15840 << 12240;
    QTest::newRow("Ledger is 17 x 11 in portrait") << QPageSize::Ledger << portrait << 24480 << 15840;
    QTest::newRow("Folio, 8.5 x 13 in") << QPageSize::FanFoldGermanLegal << portrait << 12240 << 18720;
    QTest::newRow("A4, 210 x 297 mm") << QPageSize::A4 << portrait << 11906 << 16838;
    QTest::newRow("Quarto, 215 x 275 mm, landscape") << QPageSize::Quarto << landscape << 15591 << 12189;
    QTest::newRow("a paper not offered is Letter") << QPageSize::A0 << portrait << 12240 << 15840;
}

void tst_PageSurface::paper()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(PageOrientation, orientation);
    QFETCH(int, width);
    QFETCH(int, height);
    PageSurface s;
    s.setPaper(paper);
    s.setOrientation(orientation);
    QCOMPARE(s.pageWidth(), width);
    QCOMPARE(s.pageHeight(), height);
}

void tst_PageSurface::scalingWidensTheDrawingPage()
{
    // At 50 % the area inside the margins holds twice the twips; the margins stay as they are.
    PageSurface s;
    s.setMarginLeft(720);
    s.setMarginRight(720);
    s.setMarginTop(1440);
    s.setMarginBottom(0);
    s.setScalingX(50);
    s.setScalingY(50);
    QCOMPARE(s.pageWidth() - s.marginLeft() - s.marginRight(), 2 * (12240 - 1440));
    QCOMPARE(s.pageHeight() - s.marginTop(), 2 * (15840 - 1440));
    s.setScalingX(0); // a broken record prints at normal size rather than dividing by zero
    QCOMPARE(s.scalingX(), 100);
}

void tst_PageSurface::wrapReportsLinesInOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits on one line") << "Opening Balance" << 4000 << QStringList{"Opening Balance"};
    QTest::newRow("breaks at the space") << "Opening Balance" << 1000 << QStringList{"Opening", "Balance"};
    QTest::newRow("line breaks of the comments")
        << "first\r\nsecond\nthird" << 8640 << QStringList{"first", "second", "third"};
    QTest::newRow("a word wider than the box is cut")
        << "WWWWWWWWWWWW" << 800 << QStringList{"WWW", "WWW", "WWW", "WWW"};
    QTest::newRow("empty text: no line") << "" << 1000 << QStringList{};
}

void tst_PageSurface::wrapReportsLinesInOrder()
{
    QFETCH(QString, text);
    QFETCH(int, boxWidth);
    QFETCH(QStringList, lines);
    PageSurface s;
    s.setTextPadding(30);
    s.setLineSpacing(80);
    s.setBoxWidth(boxWidth);
    QStringList reported;
    s.setLineHandler([&](const QString &line) { reported << line; });
    s.wrapText(text);
    if (QTest::currentDataTag() == QByteArray("a word wider than the box is cut")) {
        // The cut depends on the font; each piece fits and together they are the word.
        QVERIFY2(reported.size() > 1, qPrintable(reported.join('/')));
        QCOMPARE(reported.join(QString()), text);
        for (const QString &piece : reported)
            QVERIFY2(s.textWidth(piece) <= boxWidth - 60 || piece.size() == 1, qPrintable(piece));
    } else {
        QCOMPARE(reported, lines);
    }
    const int n = int(reported.size());
    QCOMPARE(s.measuredHeight(), n == 0 ? 0 : s.lineHeight() + 80 + (n - 1) * s.lineAdvance());
    QCOMPARE(s.pageCount(), 0); // wrapping draws nothing
}

void tst_PageSurface::longWordsAreCutIntoFullLines_data()
{
    QTest::addColumn<QString>("text");
    const QString word(100000, QLatin1Char('x'));
    QTest::newRow("a word of 100000 characters") << word;
    QString euros = word;
    for (qsizetype i = 500; i < euros.size(); i += 1000)
        euros[i] = QChar(0x20AC);
    QTest::newRow("a long word with euro signs") << euros; // measured by the font, not per character
    QTest::newRow("a long word between short ones") << QStringLiteral("one two ") + word + QStringLiteral(" three");
}

// Each line cut from a long word used to copy and measure the whole rest of the word: a
// comment of 1 Mi characters took 20 s to print. The cuts themselves are unchanged.
void tst_PageSurface::longWordsAreCutIntoFullLines()
{
    QFETCH(QString, text);
    PageSurface s;
    s.setTextPadding(30);
    s.setBoxWidth(8640);
    const int room = 8640 - 60;
    QStringList reported;
    s.setLineHandler([&](const QString &line) { reported << line; });
    s.wrapText(text);
    QVERIFY2(reported.size() > 500, qPrintable(QString::number(reported.size())));
    QCOMPARE(reported.join(QString()).remove(' '), QString(text).remove(' '));
    qsizetype at = 0; // where the line starts in the text
    for (qsizetype i = 0; i < reported.size(); ++i) {
        const QString &line = reported[i];
        at = text.indexOf(line, at);
        QVERIFY2(s.textWidth(line) <= room, qPrintable(QStringLiteral("line %1 is too wide").arg(i)));
        // A piece of the word is cut only where one more character would not fit.
        const qsizetype next = at + line.size();
        if (i + 1 < reported.size() && !line.contains(' ') && next < text.size() && text[next] != ' ')
            QVERIFY2(s.textWidth(line + text[next]) > room, qPrintable(QStringLiteral("line %1 stops short").arg(i)));
        at = next;
    }
}

void tst_PageSurface::headerCarriesToLaterPages()
{
    PageSurface s;
    s.startDocument();
    s.setHeaderText("|Page 1|");
    s.newPage();
    s.newPage();
    s.setFooterText("|loan.pva|");
    s.endDocument();
    QCOMPARE(s.pageCount(), 3);
    QCOMPARE(s.headerText(1), "|Page 1|");
    QCOMPARE(s.headerText(3), "|Page 1|");
    QCOMPARE(s.footerText(2), QString());
    QCOMPARE(s.footerText(3), "|loan.pva|");
}

void tst_PageSurface::recordsKeepTwipsAndText()
{
    PageSurface s;
    s.startDocument();
    s.setCurrentX(1440);
    s.setCurrentY(720);
    s.setBoxWidth(2000);
    s.setTextAlign(Qt::AlignRight);
    s.setBoxFrame(1);
    s.setLineColor(QColor(0, 0, 255));
    s.printText("1,234.56");
    s.drawRectangle(10, 20, 30, 40);
    s.endDocument();
    const auto &page = s.page(1);
    QCOMPARE(page.ops.size(), size_t(2));
    const auto &text = page.ops[0];
    QCOMPARE(s.opText(page, text), "1,234.56");
    QCOMPARE(QPoint(text.x, text.y), QPoint(1440, 720));
    QCOMPARE(text.w, 2000);
    QCOMPARE(int(text.frame), 1);
    QCOMPARE(text.lineColor, qRgb(0, 0, 255));
    // Right-aligned: the text ends at the box's right edge less the padding.
    QCOMPARE(text.textX + s.textWidth("1,234.56"), 2000);
    QCOMPARE(int(page.ops[1].kind), int(PageSurface::OpKind::Rectangle));
    QCOMPARE(s.currentX(), 1440); // drawing does not move the position
}

QTEST_MAIN(tst_PageSurface)
#include "tst_pagesurface.moc"
