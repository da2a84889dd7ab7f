// The detailed grid widget: Init / storeColumnLayout / readColumnLayout, auto-size, progress phases,
// the fixed "No." column, scroll tracking and the look of a filled grid.
#include "core/progress.h"
#include "documents/documentfile.h"
#include "schedulefixture.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <cmath>

namespace {

// Records what the grid reports, with the bar arithmetic of the main window.
class RecordingProgress : public ProgressSink
{
public:
    // One text for each call, in the order received, so that comparing the list also catches a
    // call that is missing, repeated or out of order.
    QStringList calls;
    void showProgressBar(bool v) override { calls << QStringLiteral("show %1").arg(v); }
    void setProgressUpperBound(int u) override { calls << QStringLiteral("ubound %1").arg(u); }
    void setProgress(qint64 v, qint64 m) override { calls << QStringLiteral("bar %1/%2").arg(v).arg(m); }
    int progressUpperBound() const override { return 80; }
};

// The width auto-size must give, measured independently: every text of the rows measured.
int expectedTwips(const ScheduleGrid &grid, const ScheduleFixture &f, int column, int rowsToTest, int minWidth)
{
    const ScheduleModel &m = *grid.model();
    // A schedule column and its place on the screen differ once a column is hidden or moved, and
    // the model is addressed by the place.
    const int p = m.displayColumnOf(ScheduleColumn(column));
    const QFontMetrics fm(grid.view()->font(), grid.view());
    QStringList texts;
    const int last = m.rowCount();
    // Which texts count depends on rowsToTest: 0 takes every row, 1 the first row, 2 the last row,
    // and any other value the header title alone.
    if (rowsToTest == 0)
        for (int r = 0; r < last; ++r)
            texts << m.data(m.index(r, p)).toString();
    else if (rowsToTest == 1)
        texts << m.data(m.index(0, p)).toString();
    else if (rowsToTest == 2)
        texts << m.data(m.index(last - 1, p)).toString();
    else
        texts << m.headerData(p, Qt::Horizontal).toString();
    // There are 1440 twips to the inch, so 100 pixels at 96 dpi are 1500 twips. The total is a
    // long because std::lround returns one and std::max needs two equal types.
    long widest = 0;
    for (const QString &t : texts)
        widest = std::max(widest, std::lround(fm.horizontalAdvance(t) * 1440.0 / grid.view()->logicalDpiX()));
    Q_UNUSED(f);
    // The 150 twips of margin are taken off the minimum before the comparison and added back after
    // it. With a minimum of 400, a text of 200 gives 250 + 150 = 400, and a text of 300 gives 300
    // + 150 = 450. A text widens the column only beyond minWidth - 150.
    return int(std::max<long>(widest, minWidth - 150) + 150);
}

} // namespace

// Drives the grid through a fixture that owns the document, the application state and the column
// record. The grid reads that record when it is filled, and storeColumnLayout writes the view's
// layout back into it, so many tests change one side and compare the other. Filling needs a
// calculated schedule, and auto-size comes after filling because it measures the texts of the
// model.
class tst_ScheduleGrid : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void hiddenUntilFilled();
    void initNewAndOpenedDocument();
    void onlyNoVisible();
    void storeToArrayNeverShownKeepsRecord();
    void storeToArrayRoundTrip();
    void autoSize_data();
    void autoSize();
    void autoSizeFloors_data();
    void autoSizeFloors();
    void autoSizeCumulativeOnLastRowOnly();
    void autoSizeLeavesHiddenColumns();
    void autoSizeStoresWidths();
    void progressPhases();
    void dateColumnRewrite();
    void frozenFirstColumn();
    void scrollTracking();
    void topRowKeptByRecompute();
    void storedWidthsShowWholeTexts_data();
    void storedWidthsShowWholeTexts();
    void visibleColumnKeepsMinimumWidth();
    void screenshot();
};

void tst_ScheduleGrid::cleanup()
{
    // QTest runs this after each test function and each data row, when their local widgets are
    // already destroyed. A grid built without a parent is a top-level widget too, so it would be
    // counted here.
    const auto windows = QApplication::topLevelWidgets();
    QVERIFY2(windows.isEmpty(), qPrintable(QStringLiteral("%1 top-level window(s) leaked").arg(windows.size())));
}

void tst_ScheduleGrid::hiddenUntilFilled()
{
    auto f = ScheduleFixture::withChanges();
    ScheduleGrid grid(*f->doc, f->state);
    // The grid itself isn't shown in this test, so isVisible() would be false before and after
    // filling. isHidden() tells whether the view was hidden explicitly.
    QVERIFY(grid.view()->isHidden());
    QVERIFY(!grid.isFilled());
    grid.refreshAfterCalculate(nullptr);
    QVERIFY(!grid.view()->isHidden());
    // The model shows one row fewer than the schedule holds.
    QCOMPARE(grid.view()->model()->rowCount(), f->doc->schedule.rowCount() - 1);
    QCOMPARE(grid.view()->font().pointSize(), 8);
    // The header height is set in twips: 450 at 96 dpi are 30 pixels.
    QCOMPARE(grid.view()->horizontalHeader()->height(), int(std::lround(450.0 * grid.view()->logicalDpiY() / 1440)));
}

void tst_ScheduleGrid::initNewAndOpenedDocument()
{
    auto f = ScheduleFixture::withChanges();
    ColumnProperties &cp = f->columns();
    // Column 1 is hidden, and each later column moves one place to the left: column 2 is shown at
    // place 1, column 12 at place 11. The empty optional is what marks a hidden column.
    cp.positions = {0, std::nullopt, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    cp.alignments.fill(Qt::AlignRight);
    cp.titles[3] = QStringLiteral("old title");
    {
        // The untitled flag decides what initColumns may replace. For a document read from a file,
        // the places and alignments stay as they were, while the titles are set again to the
        // built-in ones.
        f->state.documentSlots.state(f->doc->slot).untitled = false; // read from a file
        ScheduleGrid grid(*f->doc, f->state);
        grid.initColumns();
        QCOMPARE(cp.titles[3], QStringLiteral("Annual Rate"));
        QVERIFY(!cp.positions[1]);
        QCOMPARE(cp.alignments[5], Qt::Alignment(Qt::AlignRight));
        QCOMPARE(cp.widths[5], qint16(1000));
    }
    {
        // The same record now belongs to a new document, so the hidden column must come back,
        // every column must sit at its own number and the right alignment must give way to
        // centred.
        f->state.documentSlots.state(f->doc->slot).untitled = true;
        ScheduleGrid grid(*f->doc, f->state);
        grid.initColumns();
        for (int i = 0; i < ColumnProperties::kColumns; ++i) {
            // Compared as an optional, so a column still hidden fails the check instead of being
            // dereferenced.
            QCOMPARE(cp.positions[size_t(i)], std::optional<int>(i));
            QCOMPARE(cp.alignments[size_t(i)], Qt::Alignment(Qt::AlignHCenter));
        }
        QCOMPARE(cp.widths[5], qint16(1000)); // widths come from the first auto-size
    }
}

void tst_ScheduleGrid::onlyNoVisible()
{
    auto f = ScheduleFixture::withChanges();
    for (int i = 1; i < ColumnProperties::kColumns; ++i)
        f->hideColumn(i);
    ScheduleGrid grid(*f->doc, f->state);
    // Asked before the grid is filled, so the count has to come from the column record and not
    // from the rows or columns of a filled view.
    QCOMPARE(grid.visibleColumnCount(), qint16(1));
    grid.refreshAfterCalculate(nullptr);
    QCOMPARE(grid.view()->model()->columnCount(), 1);
    grid.autoSize(nullptr);
    // The period numbers are short, so the column ends at its minimum of 400 twips.
    QCOMPARE(f->columns().widths[0], qint16(400));
}

void tst_ScheduleGrid::storeToArrayNeverShownKeepsRecord()
{
    auto f = ScheduleFixture::withChanges();
    ScheduleGrid grid(*f->doc, f->state);
    // Takes the layout into the view without filling it. The width and alignment set next are
    // therefore changes that must not reach the record.
    grid.readColumnLayout();
    grid.view()->setColumnWidth(3, 10);
    grid.setColumnAlignment(3, Qt::AlignLeft);
    // A copy, because columns() gives a reference to the record that storeColumnLayout may write
    // to.
    const ColumnProperties before = f->columns();
    grid.storeColumnLayout();
    QVERIFY2(f->columns() == before, "a grid never shown leaves the record alone");
}

void tst_ScheduleGrid::storeToArrayRoundTrip()
{
    auto f = ScheduleFixture::withChanges();
    ColumnProperties &cp = f->columns();
    // At 96 dpi 1003 twips are 66.87 pixels, shown as 67, and 67 pixels convert back to 1005.
    // Storing the pixel width would change the layout on every round trip, so a column nobody
    // resized has to keep its 1003.
    cp.widths[2] = 1003; // not a whole number of pixels
    cp.titles[6] = QStringLiteral("Balance");
    ScheduleGrid grid(*f->doc, f->state);
    grid.refreshAfterCalculate(nullptr);
    QCOMPARE(grid.view()->horizontalHeader()->model()->headerData(6, Qt::Horizontal).toString(),
             QStringLiteral("Balance"));
    const int dpi = grid.view()->logicalDpiX();
    QCOMPARE(grid.view()->columnWidth(2), int(std::lround(1003.0 * dpi / 1440)));
    grid.view()->setColumnWidth(5, 120); // the user drags a border
    grid.setColumnAlignment(4, Qt::AlignRight);
    grid.storeColumnLayout();
    QCOMPARE(cp.widths[2], qint16(1003));
    // A resized column is converted from its pixels: 120 at 96 dpi give 1800 twips.
    QCOMPARE(cp.widths[5], qint16(std::lround(120.0 * 1440 / dpi)));
    QCOMPARE(cp.alignments[4], Qt::Alignment(Qt::AlignRight));
    QCOMPARE(cp.titles[6], QStringLiteral("Balance"));
}

void tst_ScheduleGrid::autoSize_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<int>("frequency");
    // The frequency codes are those of the fixture: 0 is monthly and 4 is weekly.
    QTest::newRow("monthly, M/d/yyyy") << QStringLiteral("M/d/yyyy") << 0;
    QTest::newRow("weekly, dd-MMM-yyyy") << QStringLiteral("dd-MMM-yyyy") << 4;
}

void tst_ScheduleGrid::autoSize()
{
    QFETCH(QString, dateFormat);
    QFETCH(int, frequency);
    auto f = std::make_unique<ScheduleFixture>(250000, 0.0725, frequency, 400, frequency == 0 ? 1800 : 420);
    f->state.format.setDateFormat(dateFormat);
    // Three days after the 30th due date lies between two payments, even weekly ones. The lump sum
    // has to be added before calculate(), which builds the rows.
    f->addLumpSum(f->due(30) + 3, 20000);
    f->calculate();
    ScheduleGrid grid(*f->doc, f->state);
    grid.refreshAfterCalculate(nullptr);
    grid.autoSize(nullptr);
    const auto &table = ColumnProperties::columnTable();
    const QFontMetrics fm(grid.view()->font(), grid.view());
    for (int i = 0; i < ColumnProperties::kColumns; ++i) {
        // The rows to measure and the minimum come from the same table auto-size works with, while
        // the measuring is done separately.
        const int expected = expectedTwips(grid, *f, i, table[size_t(i)].rowsToTest, table[size_t(i)].minWidth);
        const int got = f->columns().widths[size_t(i)];
        // One twip of difference is allowed for rounding between pixels and twips.
        QVERIFY2(std::abs(got - expected) <= 1,
                 qPrintable(QStringLiteral("column %1: expected %2 twips, got %3").arg(i).arg(expected).arg(got)));
        // Every measured text fits its column with the margin left over.
        const int p = grid.model()->displayColumnOf(ScheduleColumn(i));
        // Measured in pixels, because the width on the screen is a whole number of pixels and
        // could be rounded to less than the text needs.
        const int lastText =
            fm.horizontalAdvance(grid.model()->data(grid.model()->index(grid.model()->rowCount() - 1, p)).toString());
        QVERIFY(grid.view()->columnWidth(p) >= lastText);
    }
}

void tst_ScheduleGrid::autoSizeFloors_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("rowsToTest");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<bool>("exactlyMin");
    // Two payments give one-digit numbers, far below 400 - 150 = 250 twips.
    QTest::newRow("No. short numbers: 400") << 0 << 0 << 400 << true;
    // The first row has nothing in this column, so the widest text is 0 and the result is 650 +
    // 150 = 800.
    QTest::newRow("RowsToTest 1: the empty start row") << 2 << 1 << 800 << true;
    // The minimum of 100 is less than the margin alone, so the title decides the width.
    QTest::newRow("RowsToTest 3: the header title") << 10 << 3 << 100 << false;
    QTest::newRow("cumulative column, short last value: 900") << 10 << 2 << 900 << true;
}

void tst_ScheduleGrid::autoSizeFloors()
{
    QFETCH(int, column);
    QFETCH(int, rowsToTest);
    QFETCH(int, minWidth);
    QFETCH(bool, exactlyMin);
    auto f = std::make_unique<ScheduleFixture>(100, 0.01, 0, 2, 60);
    f->calculate();
    ScheduleGrid grid(*f->doc, f->state);
    grid.refreshAfterCalculate(nullptr);
    // The rule is passed in directly, which lets a data row try combinations that the column table
    // doesn't hold.
    grid.autoSizeColumn(ScheduleColumn(column), rowsToTest, minWidth);
    const int p = grid.model()->displayColumnOf(ScheduleColumn(column));
    const int expected = expectedTwips(grid, *f, column, rowsToTest, minWidth);
    QCOMPARE(grid.columnWidthTwips(p), expected);
    // Tests the expectation itself: a row meant to hit the minimum must really do so, or it would
    // pass without exercising the floor.
    if (exactlyMin)
        QCOMPARE(expected, minWidth);
    else
        QVERIFY(expected > minWidth);
}

void tst_ScheduleGrid::autoSizeCumulativeOnLastRowOnly()
{
    // The last row is a lump-sum line: its Cumulative Interest is empty, so the column gets
    // its minimum although every other row holds a wider amount.
    auto f = std::make_unique<ScheduleFixture>(500000, 0.09, 0, 12, 10000);
    // Five days after the twelfth and last payment, so that the lump sum makes the final line of
    // the schedule.
    f->addLumpSum(f->due(12) + 5, 100);
    f->calculate();
    const Schedule &s = f->doc->schedule;
    // The result below means something only if the last row really is a lump sum.
    QCOMPARE(s.row(s.rowCount() - 1).kind, RowKind::LumpSum);
    ScheduleGrid grid(*f->doc, f->state);
    grid.refreshAfterCalculate(nullptr);
    grid.autoSize(nullptr);
    // Nothing to measure gives max(0, 900 - 150) + 150 = 900.
    QCOMPARE(f->columns().widths[11], qint16(900));
    QVERIFY(f->columns().widths[2] > 900); // "$500,000.00" is wider
}

void tst_ScheduleGrid::autoSizeLeavesHiddenColumns()
{
    auto f = ScheduleFixture::withChanges();
    f->hideColumn(1);
    ScheduleGrid grid(*f->doc, f->state);
    grid.refreshAfterCalculate(nullptr);
    QList<int> widths;
    for (int p = 0; p < grid.model()->columnCount(); ++p)
        widths << grid.view()->columnWidth(p);
    // The Date column is hidden and has no place on the screen. All the shown widths are compared
    // afterwards, since a wrongly chosen place would resize some other column.
    grid.autoSizeColumn(ScheduleColumn::Date, 0, 500);
    for (int p = 0; p < grid.model()->columnCount(); ++p)
        QCOMPARE(grid.view()->columnWidth(p), widths[p]);
}

void tst_ScheduleGrid::autoSizeStoresWidths()
{
    auto f = ScheduleFixture::withChanges();
    ScheduleGrid grid(*f->doc, f->state);
    grid.refreshAfterCalculate(nullptr);
    grid.autoSize(nullptr);
    for (int i = 0; i < ColumnProperties::kColumns; ++i) {
        // The place is dereferenced without a check, which holds as long as the fixture shows
        // every column.
        QCOMPARE(int(f->columns().widths[size_t(i)]), grid.columnWidthTwips(*f->columns().positions[size_t(i)]));
        QVERIFY(f->columns().widths[size_t(i)] >= ColumnProperties::columnTable()[size_t(i)].minWidth);
    }
}

void tst_ScheduleGrid::progressPhases()
{
    auto f = ScheduleFixture::withChanges();
    ScheduleGrid grid(*f->doc, f->state);
    RecordingProgress progress;
    grid.refreshAfterCalculate(&progress);
    const int rows = grid.model()->rowCount();
    // Filling sets the upper bound first and then reports a single finished bar, with the row
    // count as both value and maximum.
    QCOMPARE(progress.calls, (QStringList{QStringLiteral("ubound 80"), QStringLiteral("bar %1/%1").arg(rows)}));

    // Emptied before each phase, so that the list compared holds the calls of that phase alone.
    progress.calls.clear();
    f->state.rowInterval = 0;
    // With the row interval at 0 the phase must still report its end, or the bar would stop short.
    grid.paintShading(rows, &progress);
    QCOMPARE(progress.calls, QStringList{QStringLiteral("bar %1/%1").arg(rows)});

    progress.calls.clear();
    grid.autoSize(&progress);
    QStringList expected;
    // Auto-size counts to ten, not to the number of columns, which is larger.
    for (int k = 1; k <= 10; ++k)
        expected << QStringLiteral("bar %1/10").arg(k);
    QCOMPARE(progress.calls, expected);
}

// A new date format rewrites the dates and widens a column too narrow for them on the screen
// only: the layout keeps its width until the user sizes the column (by hand or AutoFit).
void tst_ScheduleGrid::dateColumnRewrite()
{
    auto f = ScheduleFixture::withChanges();
    // 600 twips are 40 pixels at 96 dpi, too little for a full date.
    f->columns().widths[1] = 600;
    ScheduleGrid grid(*f->doc, f->state);
    grid.refreshAfterCalculate(nullptr);
    const int p = grid.model()->displayColumnOf(ScheduleColumn::Date);
    // Stores the layout first and then reads the record, so each call tests the way from the view
    // to the record. It writes the other columns as well.
    auto storedDateWidth = [&] {
        grid.storeColumnLayout();
        return int(f->columns().widths[1]);
    };
    // Read after filling, so this is the width shown for the first date format, not necessarily
    // the stored 600 twips.
    const int narrow = grid.view()->columnWidth(p);
    f->state.format.setDateFormat(QStringLiteral("yyyy-MMM-dd"));
    // Rewrites the dates without a recomputation, so the format has to be changed before this
    // call.
    grid.refreshDateColumn();
    QCOMPARE(grid.model()->data(grid.model()->index(1, p)).toString(), QStringLiteral("2000-Jan-01"));
    QVERIFY2(grid.view()->columnWidth(p) > narrow, "widened for the longer dates");
    QCOMPARE(storedDateWidth(), 600);
    QCOMPARE(grid.columnWidthTwips(p), 600); // what printing lays out
    // A recomputation shows it widened again, still without changing the layout.
    grid.refreshAfterCalculate(nullptr);
    QVERIFY(grid.view()->columnWidth(p) > narrow);
    QCOMPARE(storedDateWidth(), 600);

    // Sized by the user: that width is the layout's.
    grid.view()->setColumnWidth(p, grid.view()->columnWidth(p) + 30);
    // The new width is what the screen shows plus 30 pixels. Being a change by the user, it
    // replaces the stored 600, unlike the automatic widening before it.
    QVERIFY2(storedDateWidth() > 600, qPrintable(QString::number(f->columns().widths[1])));
    // AutoFit of a widened column keeps what AutoFit chose.
    f->columns().widths[1] = 600;
    // Filling again takes the reset 600 into the view and widens the column on the screen, so
    // AutoFit starts from a widened column.
    grid.refreshAfterCalculate(nullptr);
    grid.autoSize(nullptr);
    QCOMPARE(int(f->columns().widths[1]), grid.columnWidthTwips(p));
    QVERIFY(f->columns().widths[1] > 600);
}

void tst_ScheduleGrid::frozenFirstColumn()
{
    auto f = ScheduleFixture::withChanges();
    // Declared after the fixture, so it is destroyed first and takes its child grid along while
    // the document and state still exist.
    QWidget window;
    window.resize(400, 300);
    auto *grid = new ScheduleGrid(*f->doc, f->state, &window);
    grid->resize(400, 300);
    grid->refreshAfterCalculate(nullptr);
    grid->autoSize(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The fixed part is a second table inside the view, found by its object name.
    auto *frozen = grid->view()->findChild<QTableView *>(QStringLiteral("frozenColumn"));
    QVERIFY(frozen);
    QVERIFY(frozen->isVisible());
    for (int c = 1; c < grid->model()->columnCount(); ++c)
        QVERIFY2(frozen->isColumnHidden(c), qPrintable(QStringLiteral("column %1 shown in the fixed part").arg(c)));
    QCOMPARE(frozen->columnWidth(0), grid->view()->columnWidth(0));
    // Scrolling to the far right must leave this rectangle unchanged. The check that the scroll
    // bar moved at all proves the grid is wider than the window.
    const QRect before = frozen->geometry();
    grid->view()->horizontalScrollBar()->setValue(grid->view()->horizontalScrollBar()->maximum());
    QVERIFY(grid->view()->horizontalScrollBar()->value() > 0);
    QCOMPARE(frozen->geometry(), before);
    grid->view()->verticalScrollBar()->setValue(5); // the grid scrolls by rows
    // Both tables count their vertical position in rows, so the same value means the same top row.
    QCOMPARE(frozen->verticalScrollBar()->value(), 5);
    // Resizing the fixed column from its own header reaches the grid.
    frozen->setColumnWidth(0, 70);
    // The two widths have to agree, or the fixed part would cover too much or too little of the
    // grid below.
    QCOMPARE(grid->view()->columnWidth(0), 70);
    // After a recomputation only "No." is still shown in the fixed part.
    grid->refreshAfterCalculate(nullptr);
    for (int c = 1; c < grid->model()->columnCount(); ++c)
        QVERIFY(frozen->isColumnHidden(c));
}

void tst_ScheduleGrid::scrollTracking()
{
    auto f = ScheduleFixture::withChanges();
    ScheduleGrid grid(*f->doc, f->state);
    QVERIFY(grid.view()->verticalScrollBar()->hasTracking());
    f->state.scrollTrack = false;
    // Changing the state alone doesn't touch the scroll bars; this call carries the setting over
    // to both.
    grid.applyScrollTrack();
    QVERIFY(!grid.view()->verticalScrollBar()->hasTracking());
    QVERIFY(!grid.view()->horizontalScrollBar()->hasTracking());
}

void tst_ScheduleGrid::topRowKeptByRecompute()
{
    // Two thousand weekly payments, so that row 200 can be the top row with plenty of rows below
    // it.
    auto f = std::make_unique<ScheduleFixture>(100000, 0.05, 4, 2000, 100);
    f->calculate();
    QWidget window;
    window.resize(500, 400);
    auto *grid = new ScheduleGrid(*f->doc, f->state, &window);
    grid->resize(500, 400);
    grid->refreshAfterCalculate(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Set after the window is exposed, because the scroll range depends on the laid-out height.
    grid->setTopRow(200);
    QCOMPARE(grid->topRow(), 200);
    grid->autoSize(nullptr);
    f->calculate();
    // Fills the grid again from a new calculation, and the user must still see the same row at the
    // top.
    grid->refreshAfterCalculate(nullptr);
    QCOMPARE(grid->topRow(), 200);
    grid->setTopRow(1000000);
    // A row far past the end stops at the last full screen. The top row is then near the end but
    // not the last row, hence a lower bound and no exact number.
    QVERIFY(grid->topRow() > 1900);
}

// With DejaVu Sans as the grid font a "Date" column stored at 1000 twips, the usual width,
// showed "10/30/2…": every date of a two-digit month lost its year. A document opened in a
// longer date format showed "03-Jan-2…": the column is widened on the screen, not in the file.
void tst_ScheduleGrid::storedWidthsShowWholeTexts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("dateFormat");
    QTest::newRow("dates at 1000 twips, two-digit months") << "date-1000-twips.pva"
                                                           << "M/d/yyyy";
    QTest::newRow("dates at 1000 twips, dd-MMM-yyyy") << "date-1000-twips.pva"
                                                      << "dd-MMM-yyyy";
    QTest::newRow("dates at 1000 twips, yyyy-MMM-dd") << "date-1000-twips.pva"
                                                      << "yyyy-MMM-dd";
    QTest::newRow("personal loan") << "personal-loan.pva"
                                   << "M/d/yyyy";
    QTest::newRow("mortgage with changes") << "mortgage-changes.pva"
                                           << "M/d/yyyy";
    // In fr_CA "400 000,00 $" and "4,790 %" showed as "400 00…" and "4,…" at the widths the file
    // keeps: every column, not only the dates, is widened on the screen.
    QTest::newRow("six-figure amounts") << "five-year-mortgage.pva"
                                        << "M/d/yyyy";
}

void tst_ScheduleGrid::storedWidthsShowWholeTexts()
{
    QFETCH(QString, file);
    QFETCH(QString, dateFormat);
    AppState state;
    // The document is given the address of this format, so the state is declared first and
    // outlives it.
    state.format.setDateFormat(dateFormat);
    auto doc = std::make_unique<LoanDocument>(&state.format);
    // The slot comes before the read, since the column record and print options to be filled are
    // looked up by it.
    doc->slot = state.documentSlots.allocateSlot();
    const auto result =
        DocumentFile::read(QStringLiteral(PRENTIVA_TEST_DATA "/") + file, *doc, state.documentSlots.columns(doc->slot),
                           state.documentSlots.printOptions(doc->slot));
    QVERIFY2(result.ok(), qPrintable(result.message));
    doc->calculate();
    ScheduleGrid grid(*doc, state);
    grid.refreshAfterCalculate(nullptr);
    QTableView *view = grid.view();
    // The widths depend on the font. With another one installed the test stops here with a clear
    // message, not later with a puzzling width.
    QVERIFY2(
        QFontInfo(view->font()).family() == QLatin1String("Liberation Sans"),
        qPrintable(QStringLiteral("grid font is %1; install fonts-liberation").arg(QFontInfo(view->font()).family())));
    // The delegate's text room: the cell less the grid line and a margin on each side.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QFontMetrics fm(view->font(), view);
    const QAbstractItemModel *model = view->model();
    int checkedDates = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        // A column of 67 pixels with a margin of 3 leaves 67 - 1 - 6 = 60 for the text.
        const int room = view->columnWidth(c) - 1 - 2 * margin;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString text = model->index(r, c).data().toString();
            if (fm.horizontalAdvance(text) > room)
                QFAIL(qPrintable(QStringLiteral("\"%1\" (row %2, %3) needs %4 px, the column leaves %5")
                                     .arg(text)
                                     .arg(r + 1)
                                     .arg(model->headerData(c, Qt::Horizontal).toString())
                                     .arg(fm.horizontalAdvance(text))
                                     .arg(room)));
            // With M/d/yyyy ten characters mean a two-digit month and day, such as 10/30/2024, the
            // widest dates. The place is an optional, which equals no column number when Date is
            // hidden.
            if (c == state.documentSlots.columns(doc->slot).positions[1] && text.size() == 10)
                ++checkedDates;
        }
        // Titles wrap at spaces: each word fits in the plain face.
        const QFontMetrics titleFm(view->horizontalHeader()->font(), view);
        // The style's header margin is taken off on both sides.
        const int titleRoom =
            view->columnWidth(c) - 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view);
        for (const QString &word : model->headerData(c, Qt::Horizontal).toString().split(QLatin1Char(' ')))
            QVERIFY2(titleFm.horizontalAdvance(word) <= titleRoom, qPrintable(word));
    }
    // Makes sure the file really holds the wide dates this case is about. Formats with MMM give
    // eleven characters, so nothing is counted for them and they are exempt.
    if (file.startsWith(QLatin1String("date-1000")))
        QVERIFY2(checkedDates > 50 || dateFormat.contains(QLatin1String("MMM")),
                 "the fixture has dates of two-digit months");
    // What the file holds comes back as it was.
    const ColumnProperties read = state.documentSlots.columns(doc->slot);
    // The columns may be wider on the screen than in the record by now, and storing must not carry
    // that over. The copy above keeps the widths for the comparison.
    grid.storeColumnLayout();
    QCOMPARE(state.documentSlots.columns(doc->slot).widths, read.widths);
}

// A border dragged to nothing used to store "Width",0 for a column still listed as visible.
void tst_ScheduleGrid::visibleColumnKeepsMinimumWidth()
{
    auto f = ScheduleFixture::withChanges();
    f->columns().widths[4] = 0; // as a file may hold it
    QWidget window;
    auto *grid = new ScheduleGrid(*f->doc, f->state, &window);
    grid->resize(800, 300);
    grid->refreshAfterCalculate(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QHeaderView *header = grid->view()->horizontalHeader();
    // The drag below works on the column at p + 1, so column 4 must be shown and must not be the
    // last one.
    const int p = *f->columns().positions[4];
    QVERIFY2(grid->view()->columnWidth(p) >= 10, "a stored 0 shows the column");
    // The user drags the next border onto the column's left edge.
    const int left = header->sectionViewportPosition(p + 1);
    // The last pixel inside the next column's right edge, where the header takes hold of the
    // border. With the edge at 300 and a size of 80 that is 379.
    const QPoint border(left + header->sectionSize(p + 1) - 1, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, border);
    // Sent by hand with the left button held, as in a real drag. The target lies 200 pixels left
    // of the column's own left edge, which would ask for a negative width.
    QMouseEvent move(QEvent::MouseMove, QPointF(left - 200, border.y()),
                     header->viewport()->mapToGlobal(QPointF(left - 200, border.y())), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &move);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(left - 200, border.y()));
    // The header has to stop at its minimum, so the column can still be seen and dragged wider
    // again.
    QVERIFY2(grid->view()->columnWidth(p + 1) >= 10, qPrintable(QString::number(grid->view()->columnWidth(p + 1))));
    grid->storeColumnLayout();
    // Covers both the column whose record began at 0 and the one just dragged. Hidden columns have
    // no place and are passed over. 200 twips are about 13 pixels at 96 dpi.
    for (int i = 0; i < ColumnProperties::kColumns; ++i)
        if (f->columns().positions[size_t(i)])
            QVERIFY2(
                f->columns().widths[size_t(i)] >= 200,
                qPrintable(QStringLiteral("column %1 stored at %2 twips").arg(i).arg(f->columns().widths[size_t(i)])));
}

void tst_ScheduleGrid::screenshot()
{
    auto f = ScheduleFixture::withChanges();
    QWidget window;
    window.resize(1100, 420);
    auto *grid = new ScheduleGrid(*f->doc, f->state, &window);
    grid->setGeometry(0, 0, 1100, 420);
    grid->refreshAfterCalculate(nullptr);
    grid->autoSize(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Grabbed once the window is exposed, so that the layout is settled. An ordinary run checks
    // that a picture results and writes no file.
    const QPixmap shot = window.grab();
    QVERIFY(!shot.isNull());
    // Set PRENTIVA_GRID_SHOT to a file name to look at the grid.
    const QString out = qEnvironmentVariable("PRENTIVA_GRID_SHOT");
    // When a file was asked for, failing to write it fails the test.
    if (!out.isEmpty())
        QVERIFY(shot.save(out));
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(tst_ScheduleGrid)
#include "tst_schedulegrid.moc"
