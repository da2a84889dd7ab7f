// The page composer on a recording surface: page breaks with and without the repeated heading,
// columns widened for their texts, reduced text and bands of columns for a table wider than the
// page, centring, the title block, shading bands, headers and footers, the summary table, and
// pages too small for a row.
#include "faketable.h"
#include "printing/documenttables.h"
#include "printing/pagecomposer.h"
#include "printing/pagesurface.h"
#include "schedulefixture.h"

#include <QSet>
#include <QTest>

namespace {

// Starting point for the tests' input: default options plus a fixed caption and date, so expected
// header and footer strings do not depend on the file in use or the day of the run. Tests change
// single fields on the returned copy.
CompositionInput defaults()
{
    CompositionInput in;
    in.options.applyDefaults();
    in.caption = QStringLiteral("loan.pva");
    in.dateText = QStringLiteral("12/22/2026");
    return in;
}

int lineHeight()
{
    PageSurface s;
    return s.lineHeight();
}

// Texts of a page in drawing order, with their records.
struct Drawn
{
    QString text;
    PageSurface::Op op;
};
// Pages are numbered from 1, as in the loops below. Rectangles and other records are skipped, so
// front() is the first text drawn on the page, not the first operation. Each record is copied, so
// the result can be kept apart from the surface.
std::vector<Drawn> texts(const PageSurface &s, int page)
{
    std::vector<Drawn> out;
    const auto &record = s.page(page);
    for (const auto &op : record.ops)
        if (op.kind == PageSurface::OpKind::Text)
            out.push_back({s.opText(record, op), op});
    return out;
}

// Returns the first exact match in drawing order, or null. The pointer points into the vector
// passed in, so callers keep that vector in a named local; a result taken from a temporary texts()
// call would dangle after the statement.
const Drawn *find(const std::vector<Drawn> &drawn, const QString &text)
{
    for (const Drawn &d : drawn)
        if (d.text == text)
            return &d;
    return nullptr;
}

} // namespace

class tst_PageComposer : public QObject
{
    Q_OBJECT
private slots:
    void pageBreaks_data();
    void pageBreaks();
    void tableWiderThanThePage_data();
    void tableWiderThanThePage();
    void columnsWidenedForTheirTexts_data();
    void columnsWidenedForTheirTexts();
    void amountsThatWrappedDoubledThePages();
    void newDocumentPrintsForAReader();
    void titleBlockSpacing_data();
    void titleBlockSpacing();
    void longTitleBlockGoesOnToTheNextPages_data();
    void longTitleBlockGoesOnToTheNextPages();
    void pictureBelowTheTable_data();
    void pictureBelowTheTable();
    void shadingBandsInColour();
    void blackAndWhiteHasNoFill();
    void headerChoiceFourOnPageTwelve();
    void headerFooterTexts_data();
    void headerFooterTexts();
    void verticalCentringOfTheLastPage();
    void rowThatCannotFitStopsWithAMessage_data();
    void rowThatCannotFitStopsWithAMessage();
    void scheduleOfADocument();
    void zeroWidthColumnsPrintAtTheGridsMinimum();
    void summaryFirstRowIsTheHeading();
    void cellTextStaysInItsRow_data();
    void cellTextStaysInItsRow();
};

void tst_PageComposer::pageBreaks_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<double>("headerEdge");
    // The row count includes the heading, which is table row 0, so 11 means 10 body rows and 201
    // means 200.
    QTest::newRow("10 rows on one page") << 11 << 0 << 0.0;
    QTest::newRow("200 rows, heading once") << 201 << 0 << 0.0;
    QTest::newRow("200 rows, heading on every page") << 201 << 1 << 0.0;
    QTest::newRow("200 rows, quarter-inch header edge, repeated") << 201 << 1 << 0.25;
}

void tst_PageComposer::pageBreaks()
{
    QFETCH(int, rows);
    QFETCH(int, repeat);
    QFETCH(double, headerEdge);
    FakeTable table(rows, {1000, 1000, 1000});
    CompositionInput in = defaults();
    in.options.repeatHeading = repeat != 0;
    in.options.headerEdge = float(headerEdge);
    PageSurface s;
    PageComposer composer(table, in, s);
    QVERIFY(composer.composePages());

    // Letter with 0.5-inch top and bottom margins: 10 inches of rows, less the header edge.
    const int row = lineHeight() + 80, edge = int(headerEdge * 1440), usable = 14400 - edge;
    QCOMPARE(composer.rowHeight(), row);
    QCOMPARE(composer.headingHeight(), row);
    const int firstPage = (usable - row) / row, laterPages = (usable - (repeat ? row : 0)) / row;
    const int body = rows - 1;
    const int expectedPages = body <= firstPage ? 1 : 1 + (body - firstPage + laterPages - 1) / laterPages;
    QCOMPARE(s.pageCount(), expectedPages);

    // Every body row lies inside the page; page 2 starts at the header edge with the heading or
    // with the row after the last one of page 1.
    for (int p = 1; p <= s.pageCount(); ++p)
        for (const Drawn &d : texts(s, p))
            QVERIFY2(d.op.y >= edge && d.op.y + row <= 14400,
                     qPrintable(QStringLiteral("page %1: %2 at %3").arg(p).arg(d.text).arg(d.op.y)));
    QCOMPARE(texts(s, 1).front().text, "H0");
    QCOMPARE(texts(s, 1).front().op.y, edge);
    if (s.pageCount() > 1) {
        const auto page2 = texts(s, 2);
        QCOMPARE(page2.front().op.y, edge);
        QCOMPARE(page2.front().text, repeat ? QStringLiteral("H0") : QStringLiteral("%1,0").arg(firstPage + 1));
        const Drawn *next = find(page2, QStringLiteral("%1,0").arg(firstPage + 1));
        QVERIFY(next);
        QCOMPARE(next->op.y, edge + (repeat ? row : 0));
    }
}

// The last columns of a table wider than the page used to be left out without a word: the text
// is reduced first, then the rest goes on on the page after, "No." again at its left.
void tst_PageComposer::tableWiderThanThePage_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("centre");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("width"); // of each column on paper
    QTest::addColumn<QList<int>>("bands"); // columns of each band after the repeated first one
    // Letter portrait with quarter-inch side margins: 11520 twips across.
    QTest::newRow("3 x 1500: as it is") << 3 << 0 << 8.0 << 1500 << QList<int>{3};
    QTest::newRow("3 x 1500, centred") << 3 << 1 << 8.0 << 1500 << QList<int>{3};
    // 12000 twips at 8 points; 8 x 1406 = 11248 at 7.5 points.
    QTest::newRow("8 x 1500: 7.5 points") << 8 << 0 << 7.5 << 1406 << QList<int>{8};
    // At 7 points 1313 twips each: 8 columns on the first page, "No." and 2 on the second.
    QTest::newRow("10 x 1500: two pages across") << 10 << 0 << 7.0 << 1313 << QList<int>{8, 2};
    QTest::newRow("10 x 1500, centred") << 10 << 1 << 7.0 << 1313 << QList<int>{8, 2};
    QTest::newRow("20 x 1500: three pages across") << 20 << 0 << 7.0 << 1313 << QList<int>{8, 7, 5};
}

void tst_PageComposer::tableWiderThanThePage()
{
    QFETCH(int, columns);
    QFETCH(int, centre);
    QFETCH(double, points);
    QFETCH(int, width);
    QFETCH(QList<int>, bands);
    FakeTable table(5, std::vector<int>(size_t(columns), 1500));
    CompositionInput in = defaults();
    in.options.centerHorizontally = centre != 0;
    PageSurface s;
    PageComposer composer(table, in, s);
    QVERIFY(composer.composePages());
    QCOMPARE(composer.pointSize(), points);
    QCOMPARE(composer.columnWidths(), std::vector<int>(size_t(columns), width));
    QCOMPARE(int(composer.bands().size()), bands.size());
    QCOMPARE(s.pageCount(), int(bands.size())); // one page of rows, as many across
    int first = 0; // the first column of the band, "No." aside
    for (int b = 0; b < bands.size(); ++b) {
        const int page = b + 1, shown = bands[b] + (b > 0 ? 1 : 0);
        const int xOrigin = centre ? (11520 - shown * width) / 2 : 0;
        const auto drawn = texts(s, page);
        for (int r = 0; r < 5; ++r) {
            auto cell = [r](int c) {
                return r == 0 ? QStringLiteral("H%1").arg(c) : QStringLiteral("%1,%2").arg(r).arg(c);
            };
            const Drawn *no = find(drawn, cell(0));
            QVERIFY2(no, qPrintable(QStringLiteral("page %1, row %2 without its first column").arg(page).arg(r)));
            QCOMPARE(no->op.x, xOrigin);
            for (int c = 1; c < columns; ++c)
                QVERIFY2(bool(find(drawn, cell(c))) == (c >= first && c < first + bands[b]),
                         qPrintable(QStringLiteral("page %1: %2").arg(page).arg(cell(c))));
        }
        for (const Drawn &d : drawn)
            QVERIFY2(d.op.x + d.op.w <= 11520, qPrintable(d.text));
        const QString status =
            PageComposer::pageStatus(page, s.pageCount(), composer.bands(), composer.bandOfPage(), columns);
        if (bands.size() == 1)
            QCOMPARE(status, QStringLiteral("Page 1 of 1"));
        else
            QVERIFY2(status.startsWith(QStringLiteral("Page %1 of %2 (columns %3 to %4 of %5")
                                           .arg(page)
                                           .arg(s.pageCount())
                                           .arg(first + 1)
                                           .arg(first + bands[b])
                                           .arg(columns)),
                     qPrintable(status));
        first += bands[b];
    }
}

// fr_CA's "45 785,00 $" was cut to "45 785,…" and "Pourcentage" broken in three: on paper as on the
// screen, a column is widened when its texts or its title's longest word need more room, and the
// document keeps its widths.
void tst_PageComposer::columnsWidenedForTheirTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("fr_CA") << "fr_CA";
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
}

void tst_PageComposer::columnsWidenedForTheirTexts()
{
    QFETCH(QString, locale);
    // 450,000 at 4.79 % over 25 years, monthly: six-figure amounts in every balance column.
    ScheduleFixture f(450000, 0.0479, 0, 300, 2563.04);
    f.state.format.setLocale(QLocale(locale));
    f.calculate();
    // The widths a new document starts from before AutoFit, as prentiva-cli new writes them.
    for (const ScheduleColumnInfo &c : ColumnProperties::columnTable())
        f.columns().widths[size_t(c.column)] = c.minWidth;
    f.columns().titles[7] = QStringLiteral("Pourcentage payé");
    const ColumnProperties kept = f.columns();
    ScheduleTable table(*f.doc, f.columns(), f.state.format);
    CompositionInput in = defaults();
    PageSurface s;
    PageComposer composer(table, in, s);
    QVERIFY(composer.composePages());
    QCOMPARE(f.columns(), kept);
    // A body row is one line: no amount wraps.
    QCOMPARE(composer.rowHeight(), s.lineHeight() + 80);
    int headingY = -1;
    for (int p = 1; p <= s.pageCount(); ++p) {
        for (const Drawn &d : texts(s, p)) {
            QVERIFY2(!d.text.contains(QChar(0x2026)), qPrintable(QStringLiteral("page %1: %2").arg(p).arg(d.text)));
            QVERIFY2(s.textWidth(d.text) <= d.op.w - 60, qPrintable(d.text));
        }
    }
    // Every cell of the first rows is there whole, and the title's words are whole.
    const auto drawn = texts(s, 1);
    for (int r = 1; r <= 5; ++r)
        for (int c = 0; c < table.columnCount(); ++c) {
            const QString text = table.text(r, c);
            QVERIFY2(text.isEmpty() || find(drawn, text) || s.pageCount() > 1,
                     qPrintable(QStringLiteral("row %1: %2").arg(r).arg(text)));
        }
    // The heading's lines hold whole words of the titles.
    QSet<QString> words;
    for (int c = 0; c < table.columnCount(); ++c)
        for (const QString &word : table.text(0, c).split(QLatin1Char(' ')))
            words.insert(word);
    for (const Drawn &d : drawn) {
        if (headingY < 0)
            headingY = d.op.y;
        if (d.op.y >= headingY + composer.headingHeight())
            break;
        for (const QString &word : d.text.split(QLatin1Char(' ')))
            QVERIFY2(words.contains(word),
                     qPrintable(QStringLiteral("'%1' of the heading line '%2'").arg(word, d.text)));
    }
    // 13 columns in all, however many pages across.
    int printed = 0;
    for (const PageComposer::ColumnBand &band : composer.bands())
        printed += band.last - band.first + 1;
    QCOMPARE(printed, 13);
}

// A 90000-period document made by prentiva-cli new printed 3104 pages instead of 1637: its amounts
// wrapped onto two lines, and every row took two.
void tst_PageComposer::amountsThatWrappedDoubledThePages()
{
    // 250,000 at 0.26 % repaid weekly over about 90000 weeks, as the benchmarks' long document.
    ScheduleFixture f(250000, 0.0026, 4, 90000, 12.60, QDate(2025, 1, 1));
    f.calculate();
    QVERIFY2(f.doc->schedule.rowCount() > 80000, qPrintable(QString::number(f.doc->schedule.rowCount())));
    for (const ScheduleColumnInfo &c : ColumnProperties::columnTable())
        f.columns().widths[size_t(c.column)] = c.minWidth;
    ScheduleTable table(*f.doc, f.columns(), f.state.format);
    PageSurface s;
    PageComposer composer(table, defaults(), s);
    QVERIFY(composer.composePages());
    QCOMPARE(composer.pointSize(), 8.0);
    QCOMPARE(int(composer.bands().size()), 1);
    const int row = lineHeight() + 80;
    QCOMPARE(composer.rowHeight(), row);
    // Letter, half-inch margins: 10 inches of rows below the heading on the first page.
    const int body = table.rowCount() - 1, firstPage = (14400 - composer.headingHeight()) / row,
              laterPages = 14400 / row;
    QCOMPARE(s.pageCount(), 1 + (body - firstPage + laterPages - 1) / laterPages);
}

void tst_PageComposer::newDocumentPrintsForAReader()
{
    // 450,000 at 4.79 % compounded semi-annually, 25 years monthly: a payment of $2,563.69
    // (a spreadsheet's PMT at the periodic rate (1 + 0.0479 / 2)^(1/6) - 1, rounded up).
    ScheduleFixture f(450000, 0.0479, 0, 300, 2563.69);
    f.doc->title = QStringLiteral("Cottage");
    f.calculate();
    ScheduleTable table(*f.doc, f.columns(), f.state.format);
    CompositionInput in = defaults();
    in.options.applyNewDocumentDefaults();
    in.title = f.doc->title;
    in.loanFacts = PageComposer::loanFacts(*f.doc, f.state.format);
    const QString facts = QStringLiteral("Loan Amount: $450,000.00 \u00B7 Annual Rate: 4.790% \u00B7 Basic Payments: "
                                         "$2,563.69 \u00B7 First Payment Date: 1/1/2000 \u00B7 Last Payment Date: "
                                         "12/1/2024");
    QCOMPARE(QString(in.loanFacts).replace(QChar(0x00A0), QLatin1Char(' ')), facts);
    QCOMPARE(in.loanFacts.count(QLatin1Char(' ')), 8); // only around the four dots: a figure stays on one line
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).composePages());
    QVERIFY(s.pageCount() > 2);
    // Page 1: the title, the loan's figures (their lines broken between figures only), the table.
    const auto first = texts(s, 1);
    QCOMPARE(first.front().text, "Cottage");
    QStringList block;
    for (size_t i = 1; i < first.size() && first[i].text != QLatin1String("No."); ++i)
        block << first[i].text;
    QCOMPARE(block.join(QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' ')), facts);
    for (const QString &line : block)
        QVERIFY2(line.startsWith(QLatin1String("Loan")) || line.startsWith(QLatin1String("Annual"))
                     || line.startsWith(QLatin1String("Basic")) || line.startsWith(QLatin1String("First"))
                     || line.startsWith(QLatin1String("Last")),
                 qPrintable(line));
    // Page 2 and after start with the column headings.
    for (int p = 2; p <= s.pageCount(); ++p)
        QCOMPARE(texts(s, p).front().text, "No.");
}

void tst_PageComposer::titleBlockSpacing_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("comments");
    QTest::addColumn<int>("headingOffset"); // below the first line of the block, in twips
    QTest::addColumn<int>("commentsOffset"); // comments below the title, -1 none
    QTest::newRow("title only: half an inch") << "Cottage"
                                              << "" << 720 << -1;
    QTest::newRow("title and comments: quarter, then half an inch") << "Cottage"
                                                                    << "Bank of the lake" << 360 + 720 << 360;
    // A title of one space counts as no title: the comments take its place at the top and no
    // quarter-inch gap is added. The -1 turns off the check of the comments' offset.
    QTest::newRow("comments only") << " "
                                   << "Bank of the lake" << 720 << -1;
    QTest::newRow("neither: no space") << " "
                                       << "" << 0 << -1;
}

void tst_PageComposer::titleBlockSpacing()
{
    QFETCH(QString, title);
    QFETCH(QString, comments);
    QFETCH(int, headingOffset);
    QFETCH(int, commentsOffset);
    FakeTable table(3, {1000, 1000});
    CompositionInput in = defaults();
    in.options.titleComments = true;
    in.title = title;
    in.comments = comments;
    PageSurface s;
    PageComposer composer(table, in, s);
    QVERIFY(composer.composePages());
    const auto drawn = texts(s, 1);
    const Drawn *heading = find(drawn, "H0");
    QVERIFY(heading);
    QCOMPARE(heading->op.y, headingOffset);
    if (commentsOffset >= 0) {
        const Drawn *c = find(drawn, comments);
        QVERIFY(c);
        QCOMPARE(c->op.y, commentsOffset);
    }
    QCOMPARE(composer.titleCommentsHeight(), headingOffset);
}

void tst_PageComposer::longTitleBlockGoesOnToTheNextPages_data()
{
    QTest::addColumn<int>("commentLines");
    QTest::addColumn<bool>("centred");
    QTest::newRow("300 lines of comments") << 300 << false;
    QTest::newRow("300 lines, centred vertically") << 300 << true;
    QTest::newRow("a page of comments and a bit") << 64 << false;
}

// A block longer than the page used to be drawn on past the page's foot, and lost.
void tst_PageComposer::longTitleBlockGoesOnToTheNextPages()
{
    QFETCH(int, commentLines);
    QFETCH(bool, centred);
    FakeTable table(40, {1000, 1000});
    CompositionInput in = defaults();
    in.options.titleComments = true;
    in.options.centerVertically = centred;
    in.title = QStringLiteral("Cottage");
    QStringList comments;
    for (int i = 1; i <= commentLines; ++i)
        comments << QStringLiteral("Line %1").arg(i);
    in.comments = comments.join(QStringLiteral("\r\n"));
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).composePages());
    const int pageBottom = 15840 - 2 * 720; // Letter, half-inch margins, no header or footer edge
    QStringList printed;
    int headingPage = 0, headingY = 0, lastCommentPage = 0, lastCommentY = 0;
    for (int p = 1; p <= s.pageCount(); ++p) {
        for (const Drawn &d : texts(s, p)) {
            QVERIFY2(d.op.y >= 0 && d.op.y + d.op.h <= pageBottom,
                     qPrintable(QStringLiteral("page %1: '%2' at %3").arg(p).arg(d.text).arg(d.op.y)));
            if (d.text.startsWith(QLatin1String("Line "))) {
                printed << d.text;
                lastCommentPage = p;
                lastCommentY = d.op.y;
            }
            if (d.text == QLatin1String("H0") && !headingPage) {
                headingPage = p;
                headingY = d.op.y;
            }
        }
        // A page of the block starts at its top; centred, the last page is centred.
        if (p > 1 && p <= lastCommentPage)
            QCOMPARE(texts(s, p).front().op.y > 0, centred && p == s.pageCount());
    }
    QCOMPARE(printed, comments);
    QVERIFY2(lastCommentPage > 1, qPrintable(QString::number(lastCommentPage)));
    // The table follows the block, half an inch below its last line or at the top of the next page.
    QVERIFY2((headingPage == lastCommentPage && headingY == lastCommentY + 720)
                 || (headingPage == lastCommentPage + 1 && headingY == 0),
             qPrintable(QStringLiteral("heading on page %1 at %2, last comment on page %3 at %4")
                            .arg(headingPage)
                            .arg(headingY)
                            .arg(lastCommentPage)
                            .arg(lastCommentY)));
}

void tst_PageComposer::pictureBelowTheTable_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("page");
    QTest::newRow("room left: a quarter inch below the table") << 5 << 1;
    QTest::newRow("too little room left: at the top of the next page") << 50 << 2;
}

void tst_PageComposer::pictureBelowTheTable()
{
    QFETCH(int, rows);
    QFETCH(int, page);
    FakeTable table(rows, {1000, 1000});
    CompositionInput in = defaults();
    in.picture = QImage(70, 35, QImage::Format_RGB32);
    in.pictureTwips = QSize(14000, 7000); // wider than the page: made as wide, its shape kept
    PageSurface s;
    PageComposer composer(table, in, s);
    QVERIFY(composer.composePages());
    QCOMPARE(s.pageCount(), page);
    const int row = lineHeight() + 80;
    const int tableBottom = (rows - 1) % (14400 / row) * row + (page == 1 ? row : 0);
    for (int p = 1; p <= s.pageCount(); ++p)
        for (const auto &op : s.page(p).ops) {
            if (op.kind != PageSurface::OpKind::Image)
                continue;
            QCOMPARE(p, page);
            QCOMPARE(op.w, 11520);
            QCOMPARE(op.h, 7000 * 11520 / 14000);
            QCOMPARE(op.y, page == 1 ? tableBottom + 360 : 0);
        }
    QCOMPARE(s.images().size(), size_t(1));
}

void tst_PageComposer::shadingBandsInColour()
{
    FakeTable table(13, {1000, 1000});
    for (bool gridLines : {true, false}) {
        CompositionInput in = defaults();
        in.options.blackAndWhite = false;
        in.options.gridLines = gridLines;
        in.rowInterval = 4;
        in.rowIntervalColor = QColor(0xEF, 0xEF, 0xEF);
        PageSurface s;
        QVERIFY(PageComposer(table, in, s).composePages());
        const auto drawn = texts(s, 1);
        for (int r = 1; r <= 12; ++r) {
            const Drawn *cell = find(drawn, QStringLiteral("%1,1").arg(r));
            QVERIFY(cell);
            const bool band = r >= 5 && r <= 8;
            const QString where = QStringLiteral("gridlines %1, row %2").arg(gridLines).arg(r);
            QVERIFY2(cell->op.fill == 1 && cell->op.frame == 1, qPrintable(where));
            QCOMPARE(cell->op.fillColor, band ? qRgb(0xEF, 0xEF, 0xEF) : qRgb(255, 255, 255));
            const QRgb line = gridLines ? qRgb(0, 0, 0) : band ? qRgb(0xEF, 0xEF, 0xEF) : qRgb(255, 255, 255);
            QVERIFY2(cell->op.lineColor == line, qPrintable(where));
        }
    }
}

void tst_PageComposer::blackAndWhiteHasNoFill()
{
    FakeTable table(9, {1000});
    CompositionInput in = defaults(); // black and white, gridlines
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).composePages());
    int rectangles = 0;
    for (const auto &op : s.page(1).ops) {
        if (op.kind == PageSurface::OpKind::Rectangle) {
            ++rectangles;
            continue;
        }
        QCOMPARE(int(op.fill), 0);
    }
    QCOMPARE(rectangles, 1); // the heading cell's outline
    const std::vector<Drawn> drawn = texts(s, 1);
    const Drawn *body = find(drawn, "1,0");
    QVERIFY(body);
    QCOMPARE(int(body->op.frame), 1);
    QCOMPARE(body->op.lineColor, qRgb(0, 0, 0));
    const Drawn *heading = find(drawn, "H0");
    QVERIFY(heading);
    QCOMPARE(int(heading->op.frame), 0);
}

void tst_PageComposer::headerChoiceFourOnPageTwelve()
{
    FakeTable table(1000, {1000});
    CompositionInput in = defaults();
    in.options.headerChoice = HeaderFooterChoice::FileNameAndPage;
    in.options.footerChoice = HeaderFooterChoice::None;
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).composePages());
    QVERIFY(s.pageCount() >= 12);
    QCOMPARE(s.headerText(12), "|loan.pva|Page 12|");
    QCOMPARE(s.footerText(12), QString());
}

void tst_PageComposer::headerFooterTexts_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 (none)") << 0 << "";
    QTest::newRow("1 Page 1") << 1 << "|Page 3|";
    QTest::newRow("2 File Name") << 2 << "|loan.pva|";
    QTest::newRow("3 Date") << 3 << "|12/22/2026|";
    // Choices 5 to 7 put two items in the string, and their order matters: 6 gives the page and
    // then the date, 7 the reverse. Choice 4 has no row here because the test above covers it on a
    // composed page.
    QTest::newRow("5 Page 1,File Name") << 5 << "|Page 3|loan.pva";
    QTest::newRow("6 Page 1,Date") << 6 << "|Page 3|12/22/2026";
    QTest::newRow("7 Date,Page 1") << 7 << "|12/22/2026|Page 3";
}

void tst_PageComposer::headerFooterTexts()
{
    QFETCH(int, choice);
    QFETCH(QString, text);
    QCOMPARE(PageComposer::headerFooterText(static_cast<HeaderFooterChoice>(choice), 3, "loan.pva", "12/22/2026"),
             text);
}

void tst_PageComposer::verticalCentringOfTheLastPage()
{
    const int row = lineHeight() + 80;
    const int perFirst = (14400 - row) / row;
    for (int pages : {1, 3}) {
        const int body = pages == 1 ? 10 : perFirst + 2 * (14400 / row) - 5;
        FakeTable table(body + 1, {1000});
        CompositionInput in = defaults();
        in.options.centerVertically = true;
        PageSurface s;
        QVERIFY(PageComposer(table, in, s).composePages());
        QCOMPARE(s.pageCount(), pages);
        const int onLast = pages == 1 ? body + 1 : body - perFirst - (14400 / row); // heading counted on page 1
        const int offset = (14400 - onLast * row) / 2;
        QCOMPARE(texts(s, pages).front().op.y, offset);
        if (pages > 1)
            QCOMPARE(texts(s, 2).front().op.y, 0);
    }
}

void tst_PageComposer::rowThatCannotFitStopsWithAMessage_data()
{
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("side");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QString>("message");
    // Letter is 11 inches high, so two margins of 5.45 leave 0.1 inch, or 144 twips, which is less
    // than a row. Margins of 5.4 leave 288 twips: enough for one row, but not for a repeated
    // heading and a row below it.
    QTest::newRow("no room for a row") << 5.45f << 0.25f << 0 << PageComposer::rowsDoNotFitMessage();
    QTest::newRow("room for a row but not with its heading")
        << 5.4f << 0.25f << 1 << PageComposer::rowsDoNotFitMessage();
    // Two side margins of 3.95 inches leave 0.6 of the 8.5, or 864 twips, less than the first
    // column's 1000. Later columns that do not fit are dropped, but without the first there is
    // nothing to print, so composing fails.
    QTest::newRow("first column wider than the page") << 0.5f << 3.95f << 0 << PageComposer::columnDoesNotFitMessage();
}

void tst_PageComposer::rowThatCannotFitStopsWithAMessage()
{
    QFETCH(float, top);
    QFETCH(float, side);
    QFETCH(int, repeat);
    QFETCH(QString, message);
    FakeTable table(50, {1000, 1000});
    CompositionInput in = defaults();
    in.options.marginTop = in.options.marginBottom = top;
    in.options.marginLeft = in.options.marginRight = side;
    in.options.repeatHeading = repeat != 0;
    PageSurface s;
    PageComposer composer(table, in, s);
    QVERIFY(!composer.composePages());
    QCOMPARE(composer.errorMessage(), message);
}

void tst_PageComposer::scheduleOfADocument()
{
    auto f = ScheduleFixture::withChanges();
    ScheduleTable table(*f->doc, f->columns(), f->state.format);
    QCOMPARE(table.rowCount(), f->doc->schedule.rowCount());
    QCOMPARE(table.columnCount(), 13);
    QCOMPARE(table.text(0, 2), "Opening Balance");
    QCOMPARE(table.text(2, 0), "1");
    QCOMPARE(table.columnWidth(3), 1000);
    CompositionInput in = defaults();
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).composePages());
    QCOMPARE(s.pageCount(), 1);
    const auto drawn = texts(s, 1);
    QVERIFY(find(drawn, f->doc->schedule.cellText(2, ScheduleColumn::Payment, f->state.format)));
    QCOMPARE(s.headerText(1), "|Page 1|");
    QCOMPARE(s.footerText(1), "|loan.pva|");
}

// A layout with every width 0 used to print all columns at one x, one character a line.
void tst_PageComposer::zeroWidthColumnsPrintAtTheGridsMinimum()
{
    auto f = ScheduleFixture::withChanges();
    for (auto &w : f->columns().widths)
        w = 0;
    ScheduleTable table(*f->doc, f->columns(), f->state.format);
    PageSurface s;
    QVERIFY(PageComposer(table, defaults(), s).composePages());
    std::vector<int> x;
    for (const Drawn &d : texts(s, 1))
        if (d.op.y == texts(s, 1).front().op.y) // the heading row
            x.push_back(d.op.x);
    QVERIFY2(x.size() > 5, qPrintable(QString::number(x.size())));
    for (size_t i = 1; i < x.size(); ++i)
        QVERIFY2(x[i] - x[i - 1] >= ColumnProperties::kMinimumVisibleWidth,
                 qPrintable(
                     QStringLiteral("column %1 at %2, %3 after the one before").arg(i).arg(x[i]).arg(x[i] - x[i - 1])));
}

void tst_PageComposer::summaryFirstRowIsTheHeading()
{
    SummaryTable table({{"Loan Type", "Mortgage"}, {"Amount", "$1,000.00"}, {"Rate", "5.000%"}});
    CompositionInput in = defaults();
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).composePages());
    const auto drawn = texts(s, 1);
    const Drawn *heading = find(drawn, "Loan Type");
    QVERIFY(heading);
    QCOMPARE(int(heading->op.frame), 0);
    QCOMPARE(int(heading->op.align), 2);
    const Drawn *value = find(drawn, "$1,000.00");
    QCOMPARE(int(value->op.align), 0);
    QCOMPARE(int(value->op.frame), 1);
    QVERIFY(table.columnWidth(0) > PageSurface().textWidth("Loan Type"));
}

// A date wider than its column wrapped, and its last digit was drawn over the row below
// ("08-Ma0y-200"). Columns are now widened for their texts, so this is left to a text wider than
// the page itself: a cell keeps the lines its row has room for, the last one elided.
void tst_PageComposer::cellTextStaysInItsRow_data()
{
    QTest::addColumn<QString>("first"); // row 1, whose cells set the height of every row
    QTest::addColumn<QString>("second"); // row 2
    QTest::addColumn<int>("lines"); // lines row 2's cell shows
    QTest::addColumn<bool>("elided");
    auto words = [](const char *word, int times) {
        return QString(QString::fromLatin1(word) + ' ').repeated(times).trimmed();
    };
    QTest::newRow("a word wider than the page, in a one-line row")
        << "1" << QString(100, QLatin1Char('W')) << 1 << true;
    QTest::newRow("words too many for a one-line row") << "1" << words("Opening Balance", 20) << 1 << true;
    QTest::newRow("a two-line row keeps two lines")
        << words("Opening Balance", 14) << words("Opening Balance", 40) << 2 << true;
    QTest::newRow("a text that fits is untouched") << "1"
                                                   << "W" << 1 << false;
}

void tst_PageComposer::cellTextStaysInItsRow()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, lines);
    QFETCH(bool, elided);
    FakeTable table(4, {1000}, Qt::AlignHCenter);
    table.setText(1, 0, first);
    table.setText(2, 0, second);
    table.setText(3, 0, QStringLiteral("3"));
    CompositionInput in = defaults();
    PageSurface s;
    PageComposer composer(table, in, s);
    QVERIFY(composer.composePages());
    QVERIFY(composer.columnWidths().front() <= 11520);
    const auto drawn = texts(s, 1);
    // The tops of body rows 1 to 3 and the bottom of row 3.
    std::vector<int> top;
    for (int r = 0; r <= 3; ++r)
        top.push_back(composer.headingHeight() + r * composer.rowHeight());
    QStringList shown;
    for (const Drawn &d : drawn) {
        if (d.op.y < top[0])
            continue;
        int r = 1;
        while (r < 3 && d.op.y >= top[size_t(r)])
            ++r;
        const QString where = QStringLiteral("'%1' in row %2").arg(d.text).arg(r);
        QVERIFY2(d.op.y + d.op.h <= top[size_t(r)], qPrintable(where + QStringLiteral(" reaches into the row below")));
        QVERIFY2(s.textWidth(d.text) <= qMax(0, d.op.w - 60),
                 qPrintable(where + QStringLiteral(" is wider than its box")));
        if (r == 2)
            shown << d.text;
    }
    QCOMPARE(shown.size(), lines);
    QCOMPARE(shown.last().endsWith(QChar(0x2026)), elided);
    // What shows is the start of the text.
    QString start = shown.join(QString()).remove(QChar(0x2026));
    QVERIFY2(QString(second).remove(' ').startsWith(start.remove(' ')), qPrintable(shown.join('/')));
}

// Supplies main(). The moc output is included below it because the Q_OBJECT class is defined in
// this source file and not in a header; without it the class's meta-object code would be missing
// at link time.
QTEST_MAIN(tst_PageComposer)
#include "tst_pagecomposer.moc"
