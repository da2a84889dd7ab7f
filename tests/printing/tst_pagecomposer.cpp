// The page composer on a recording surface: page breaks with and without the repeated heading,
// columns that do not fit, centring, the title block, shading bands, headers and footers, the
// summary table, and pages too small for a row.
#include "faketable.h"
#include "printing/documenttables.h"
#include "printing/pagecomposer.h"
#include "printing/pagesurface.h"
#include "schedulefixture.h"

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

// Measures a line on a fresh surface instead of using a constant, so the expected row heights and
// page counts below follow the surface's own font metrics.
int lineHeight()
{
    PageSurface s;
    return s.LineHeight();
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

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies the
// rows for the slot of the same name. The tests share no members: each builds its own input and,
// where it composes, its own table and surface, so they can run alone or in another order.
class tst_PageComposer : public QObject
{
    Q_OBJECT
private slots:
    void pageBreaks_data();
    void pageBreaks();
    void droppedColumnsAndCentring_data();
    void droppedColumnsAndCentring();
    void titleBlockSpacing_data();
    void titleBlockSpacing();
    void longTitleBlockGoesOnToTheNextPages_data();
    void longTitleBlockGoesOnToTheNextPages();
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
    in.options.RepeatHeading = repeat != 0;
    // The edge is given in inches and takes space from the top of each page: 0.25 becomes 360
    // twips, so rows start at y 360 and 14040 twips are left for them.
    in.options.HeaderEdge = float(headerEdge);
    PageSurface s;
    PageComposer composer(table, in, s);
    QVERIFY(composer.ComposePages());

    // Letter with 0.5-inch top and bottom margins: 10 inches of rows, less the header edge.
    const int row = lineHeight() + 80, edge = int(headerEdge * 1440), usable = 14400 - edge;
    // A row of one-line cells is one text line plus 80 twips, and the heading has the same height
    // here because its labels are short. The page arithmetic below depends on both.
    QCOMPARE(composer.rowHeight(), row);
    QCOMPARE(composer.headingHeight(), row);
    // Page 1 gives up one row to the heading whatever the option says; later pages do so only when
    // it repeats. With a row of 240 twips and no edge, page 1 holds (14400 - 240) / 240 = 59 body
    // rows, and later pages hold 60, or 59 with the heading.
    const int firstPage = (usable - row) / row, laterPages = (usable - (repeat ? row : 0)) / row;
    const int body = rows - 1;
    // Rounds the rows left after page 1 up to whole pages. With 200 body rows, 59 on page 1 and 60
    // on later ones, 141 remain: (141 + 59) / 60 = 3, so 4 pages in all.
    const int expectedPages = body <= firstPage ? 1 : 1 + (body - firstPage + laterPages - 1) / laterPages;
    QCOMPARE(s.PageCount(), expectedPages);

    // Every body row lies inside the page; page 2 starts at the header edge with the heading or
    // with the row after the last one of page 1.
    for (int p = 1; p <= s.PageCount(); ++p)
        for (const Drawn &d : texts(s, p))
            QVERIFY2(d.op.y >= edge && d.op.y + row <= 14400,
                     qPrintable(QStringLiteral("page %1: %2 at %3").arg(p).arg(d.text).arg(d.op.y)));
    QCOMPARE(texts(s, 1).front().text, "H0");
    QCOMPARE(texts(s, 1).front().op.y, edge);
    if (s.PageCount() > 1) {
        const auto page2 = texts(s, 2);
        QCOMPARE(page2.front().op.y, edge);
        // Body cells read "row,column" with rows counted from 1, so the first row after a page 1
        // of 59 is "60,0". It must come first on page 2, or directly below the repeated heading; a
        // lost or repeated row at the break would show up here.
        QCOMPARE(page2.front().text, repeat ? QStringLiteral("H0") : QStringLiteral("%1,0").arg(firstPage + 1));
        const Drawn *next = find(page2, QStringLiteral("%1,0").arg(firstPage + 1));
        QVERIFY(next);
        QCOMPARE(next->op.y, edge + (repeat ? row : 0));
    }
}

void tst_PageComposer::droppedColumnsAndCentring_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("printed");
    QTest::addColumn<int>("xOrigin");
    // Letter portrait with quarter-inch side margins: 11520 twips across.
    QTest::newRow("10 x 1500 too wide: 7 columns, left") << 10 << 0 << 7 << 0;
    // Seven columns take 10500 of the 11520 twips and an eighth would need 12000. Centring uses
    // the width of the kept columns only: (11520 - 10500) / 2 = 510.
    QTest::newRow("10 x 1500 too wide: 7 columns, centred") << 10 << 1 << 7 << (11520 - 7 * 1500) / 2;
    QTest::newRow("3 x 1500 centred") << 3 << 1 << 3 << (11520 - 3 * 1500) / 2;
    QTest::newRow("3 x 1500 not centred") << 3 << 0 << 3 << 0;
}

void tst_PageComposer::droppedColumnsAndCentring()
{
    QFETCH(int, columns);
    QFETCH(int, centre);
    QFETCH(int, printed);
    QFETCH(int, xOrigin);
    FakeTable table(5, std::vector<int>(size_t(columns), 1500));
    CompositionInput in = defaults();
    in.options.CenterHorizontally = centre != 0;
    PageSurface s;
    PageComposer composer(table, in, s);
    QVERIFY(composer.ComposePages());
    QCOMPARE(composer.printedColumns(), printed);
    QCOMPARE(composer.xOrigin(), xOrigin);
    // Row 0 is the heading and its cells are named H0, H1 and so on; the other four are body rows.
    // Checking each one shows that the same columns are dropped from heading and body alike, and
    // that both start at the same x.
    for (int r = 0; r < 5; ++r) {
        const auto drawn = texts(s, 1);
        const Drawn *first = find(drawn, r == 0 ? QStringLiteral("H0") : QStringLiteral("%1,0").arg(r));
        QVERIFY(first);
        QCOMPARE(first->op.x, xOrigin);
        QVERIFY2(
            find(drawn,
                 r == 0 ? QStringLiteral("H%1").arg(printed - 1) : QStringLiteral("%1,%2").arg(r).arg(printed - 1)),
            "last kept column");
        // Column indexes start at 0, so with 7 printed columns index 6 is the last kept and index
        // 7 the first dropped. For the 3-column table index 3 does not exist, and this check holds
        // trivially.
        QVERIFY2(
            !find(drawn, r == 0 ? QStringLiteral("H%1").arg(printed) : QStringLiteral("%1,%2").arg(r).arg(printed)),
            "dropped column printed");
    }
    for (const Drawn &d : texts(s, 1))
        QVERIFY2(d.op.x + d.op.w <= 11520, qPrintable(d.text));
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
    in.options.TitleComments = true;
    in.gstrTitle = title;
    in.gstrComments = comments;
    PageSurface s;
    PageComposer composer(table, in, s);
    QVERIFY(composer.ComposePages());
    const auto drawn = texts(s, 1);
    const Drawn *heading = find(drawn, "H0");
    QVERIFY(heading);
    // The offset can be compared with y directly because the block starts at the top of the page,
    // at y 0. With title and comments the heading is at 360 + 720 = 1080.
    QCOMPARE(heading->op.y, headingOffset);
    if (commentsOffset >= 0) {
        const Drawn *c = find(drawn, comments);
        QVERIFY(c);
        QCOMPARE(c->op.y, commentsOffset);
    }
    // The height the composer reports for the block must equal the space it really left above the
    // heading, zero included when both texts are blank.
    QCOMPARE(composer.CalTitleCommentsHeight(), headingOffset);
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
    in.options.TitleComments = true;
    in.options.CenterVertically = centred;
    in.gstrTitle = QStringLiteral("Cottage");
    QStringList comments;
    for (int i = 1; i <= commentLines; ++i)
        comments << QStringLiteral("Line %1").arg(i);
    // The comments are one string with CR LF line ends. The numbered lines make any lost, repeated
    // or reordered line visible when the printed list is compared with this one.
    in.gstrComments = comments.join(QStringLiteral("\r\n"));
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).ComposePages());
    const int pageBottom = 15840 - 2 * 720; // Letter, half-inch margins, no header or footer edge
    QStringList printed;
    // Pages count from 1, so a headingPage of 0 means the heading has not been seen yet, and only
    // its first appearance is recorded. lastCommentPage is updated while a page's texts are read,
    // so the check after that inner loop covers just the pages after the first that carry
    // comments.
    int headingPage = 0, headingY = 0, lastCommentPage = 0, lastCommentY = 0;
    for (int p = 1; p <= s.PageCount(); ++p) {
        for (const Drawn &d : texts(s, p)) {
            QVERIFY2(d.op.y >= 0 && d.op.y + d.op.h <= pageBottom,
                     qPrintable(QStringLiteral("page %1: '%2' at %3").arg(p).arg(d.text).arg(d.op.y)));
            // The prefix picks out comment lines only: the title, the heading labels and the
            // "row,column" cell texts do not start with it.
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
            QCOMPARE(texts(s, p).front().op.y > 0, centred && p == s.PageCount());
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

void tst_PageComposer::shadingBandsInColour()
{
    FakeTable table(13, {1000, 1000});
    // Gridlines change only the line colour. Without them each cell still has a frame, drawn in
    // the cell's own fill colour, so the frame does not stand out.
    for (bool gridLines : {true, false}) {
        CompositionInput in = defaults();
        in.options.BlackAndWhite = false;
        in.options.GridLines = gridLines;
        in.gintRowInterval = 4;
        // All three colour bytes are equal, so the expected value is the same whether the number
        // is read as red-green-blue or blue-green-red.
        in.rowIntervalColor = 0x00EFEFEF;
        PageSurface s;
        QVERIFY(PageComposer(table, in, s).ComposePages());
        const auto drawn = texts(s, 1);
        for (int r = 1; r <= 12; ++r) {
            const Drawn *cell = find(drawn, QStringLiteral("%1,1").arg(r));
            QVERIFY(cell);
            // Bands of four body rows alternate and the first is plain: rows 1 to 4 are white, 5
            // to 8 shaded, 9 to 12 white again. The heading is not counted.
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
    // A single column keeps the rectangle count simple: body cells carry their frame in the text
    // record, while the heading's outline is a rectangle of its own, so exactly one is expected.
    FakeTable table(9, {1000});
    CompositionInput in = defaults(); // black and white, gridlines
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).ComposePages());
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
    // 999 body rows are far more than 12 pages need. At 240 twips a row they would fill 17, so the
    // check on the page count still passes if the font metrics change somewhat.
    FakeTable table(1000, {1000});
    CompositionInput in = defaults();
    in.options.headerChoice = HeaderFooterChoice::FileNameAndPage;
    in.options.footerChoice = HeaderFooterChoice::None;
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).ComposePages());
    QVERIFY(s.PageCount() >= 12);
    // The page number must be that of the page asked for, with two digits here. The whole string
    // is compared, bars included, so the closing bar matters too.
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
        // For three pages the body fills pages 1 and 2 and leaves the last one five rows short of
        // full, so there is space to centre in. With a row of 240 twips that is 59 + 2 * 60 - 5 =
        // 174 body rows.
        const int body = pages == 1 ? 10 : perFirst + 2 * (14400 / row) - 5;
        FakeTable table(body + 1, {1000});
        CompositionInput in = defaults();
        in.options.CenterVertically = true;
        PageSurface s;
        QVERIFY(PageComposer(table, in, s).ComposePages());
        QCOMPARE(s.PageCount(), pages);
        // On a single page the heading is centred together with the rows, hence the + 1. For three
        // pages the 174 rows above leave 174 - 59 - 60 = 55 on the last, so its offset is (14400 -
        // 55 * 240) / 2 = 600.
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
    in.options.MarginTop = in.options.MarginBottom = top;
    in.options.MarginLeft = in.options.MarginRight = side;
    in.options.RepeatHeading = repeat != 0;
    PageSurface s;
    PageComposer composer(table, in, s);
    // Failure is reported by the return value, with the reason in errorMessage(). Stopping matters
    // because a page that holds no row would never bring the composer nearer the end of the table.
    QVERIFY(!composer.ComposePages());
    QCOMPARE(composer.errorMessage(), message);
}

void tst_PageComposer::scheduleOfADocument()
{
    auto f = ScheduleFixture::withChanges();
    ScheduleTable table(*f->doc, f->columns(), f->state.format);
    QCOMPARE(table.rowCount(), f->doc->gridMain0.rowCount());
    QCOMPARE(table.columnCount(), 13);
    QCOMPARE(table.text(0, 2), "Opening Balance");
    QCOMPARE(table.text(2, 0), "1");
    QCOMPARE(table.columnWidth(3), 1000);
    CompositionInput in = defaults();
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).ComposePages());
    QCOMPARE(s.PageCount(), 1);
    const auto drawn = texts(s, 1);
    // The expected payment is formatted by the grid with the same format settings the table was
    // given, so the printed text has to agree with what the grid gives for that cell.
    QVERIFY(find(drawn, f->doc->gridMain0.cellText(2, ScheduleColumn::Payment, f->state.format)));
    QCOMPARE(s.headerText(1), "|Page 1|");
    QCOMPARE(s.footerText(1), "|loan.pva|");
}

// A layout with every width 0 used to print all columns at one x, one character a line.
void tst_PageComposer::zeroWidthColumnsPrintAtTheGridsMinimum()
{
    auto f = ScheduleFixture::withChanges();
    for (auto &w : f->columns().Width)
        w = 0;
    ScheduleTable table(*f->doc, f->columns(), f->state.format);
    PageSurface s;
    QVERIFY(PageComposer(table, defaults(), s).ComposePages());
    std::vector<int> x;
    // The first text drawn belongs to the heading, so the texts at its y are the column labels,
    // collected from left to right.
    for (const Drawn &d : texts(s, 1))
        if (d.op.y == texts(s, 1).front().op.y) // the heading row
            x.push_back(d.op.x);
    // Guards the loop below, which would pass without comparing anything if fewer than two labels
    // were found.
    QVERIFY2(x.size() > 5, qPrintable(QString::number(x.size())));
    for (size_t i = 1; i < x.size(); ++i)
        QCOMPARE(x[i] - x[i - 1], ColumnProperties::kMinimumVisibleWidth);
}

void tst_PageComposer::summaryFirstRowIsTheHeading()
{
    // The summary has no separate heading: its first pair is drawn as one, unframed in the text
    // record and with a different alignment from the values below it.
    SummaryTable table({{"Loan Type", "Mortgage"}, {"Amount", "$1,000.00"}, {"Rate", "5.000%"}});
    CompositionInput in = defaults();
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).ComposePages());
    const auto drawn = texts(s, 1);
    const Drawn *heading = find(drawn, "Loan Type");
    QVERIFY(heading);
    QCOMPARE(int(heading->op.frame), 0);
    QCOMPARE(int(heading->op.align), 2);
    const Drawn *value = find(drawn, "$1,000.00");
    QCOMPARE(int(value->op.align), 0);
    QCOMPARE(int(value->op.frame), 1);
    QVERIFY(table.columnWidth(0) > PageSurface().TextWidth("Loan Type"));
}

// A date wider than its column wrapped, and its last digit was drawn over the row below
// ("08-Ma0y-200"): a cell keeps the lines its row has room for, the last one elided.
void tst_PageComposer::cellTextStaysInItsRow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("first"); // row 1, whose cells set the height of every row
    QTest::addColumn<QString>("second"); // row 2
    QTest::addColumn<int>("lines"); // lines row 2's cell shows
    QTest::addColumn<bool>("elided");
    QTest::newRow("a word too wide for a one-line row") << 1000 << "30-Oct-2026"
                                                        << "WWWWWWWWWWWWWWWW" << 1 << true;
    QTest::newRow("words too many for a one-line row") << 1000 << "1"
                                                       << "Opening Balance Total" << 1 << true;
    QTest::newRow("a two-line row keeps two lines") << 1000 << "Opening Balance"
                                                    << "Opening Balance Total" << 2 << true;
    QTest::newRow("a text that fits is untouched") << 1000 << "1"
                                                   << "W" << 1 << false;
    // Of a width of 100 only 40 twips remain after the 60 kept free in the box. A cell that shows
    // an empty string still counts as one line here, and it is not elided.
    QTest::newRow("no room even for the ellipsis") << 100 << ""
                                                   << "W" << 1 << false;
}

void tst_PageComposer::cellTextStaysInItsRow()
{
    QFETCH(int, width);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, lines);
    QFETCH(bool, elided);
    FakeTable table(4, {600, width}, 4);
    table.setText(1, 1, first);
    table.setText(2, 1, second);
    CompositionInput in = defaults();
    PageSurface s;
    PageComposer composer(table, in, s);
    QVERIFY(composer.ComposePages());
    const auto drawn = texts(s, 1);
    // Row r starts at top[r - 1] and ends at top[r]. The tops come from the first column, whose
    // short texts take one line; the fourth entry is added from the row height because no text
    // marks the end of row 3.
    std::vector<int> top; // the top of body rows 1 to 3 and the bottom of row 3
    for (int r = 1; r <= 3; ++r)
        top.push_back(find(drawn, QStringLiteral("%1,0").arg(r))->op.y);
    top.push_back(top.back() + composer.rowHeight());
    QStringList shown;
    for (const Drawn &d : drawn) {
        if (d.op.x != find(drawn, "1,0")->op.x + 600 || d.op.y < top[0])
            continue;
        // Finds the row a line starts in. With tops at 240, 480 and 720, a line at 500 has passed
        // 480 but not 720, so it is in row 2. Stopping at 3 keeps the index inside the four
        // entries.
        int r = 1;
        while (r < 3 && d.op.y >= top[size_t(r)])
            ++r;
        const QString where = QStringLiteral("'%1' in row %2").arg(d.text).arg(r);
        QVERIFY2(d.op.y + d.op.h <= top[size_t(r)], qPrintable(where + QStringLiteral(" reaches into the row below")));
        QVERIFY2(s.TextWidth(d.text) <= qMax(0, d.op.w - 60),
                 qPrintable(where + QStringLiteral(" is wider than its box")));
        if (r == 2)
            shown << d.text;
    }
    // This comes before last() is used: a failed QCOMPARE leaves the function, and each data row
    // expects at least one line, so the list is not empty below.
    QCOMPARE(shown.size(), lines);
    QCOMPARE(shown.last().endsWith(QChar(0x2026)), elided);
    // What shows is the start of the text.
    QString start = shown.join(QString()).remove(QChar(0x2026));
    // Spaces are removed from both sides because wrapping drops them at line breaks. "Opening" and
    // "Balance" with an ellipsis become "OpeningBalance", which is the start of
    // "OpeningBalanceTotal".
    QVERIFY2(QString(second).remove(' ').startsWith(start.remove(' ')), qPrintable(shown.join('/')));
}

// Supplies main(). The moc output is included below it because the Q_OBJECT class is defined in
// this source file and not in a header; without it the class's meta-object code would be missing
// at link time.
QTEST_MAIN(tst_PageComposer)
#include "tst_pagecomposer.moc"
