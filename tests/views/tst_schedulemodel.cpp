// The detailed grid's model: column layout, texts, change colours, shading bands and the
// date-format refresh.
#include "schedulefixture.h"
#include "ui/views/schedulemodel.h"

#include <QBrush>
#include <QSignalSpy>
#include <QTest>

// Checks the table model behind the detailed grid without opening a window. The tests build a
// schedule with the fixture, adjust its document or display state, let the model take it in with
// readFromArray and then ask data() for texts, alignments and brushes. Colours need a further step
// after that reading: paintCells for the change and warning colours, paintShading for the bands.
// Two numberings run side by side: schedule rows count the header as row 0 while model rows leave
// it out, and schedule columns keep their number while display columns close up over hidden ones.
class tst_ScheduleModel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot named with the suffix _data before the test of the same name, then runs
    // that test once per row it added. A row name appears in the failure message, so it states the
    // case.
    void layout_data();
    void layout();
    void textsAreTheSchedules();
    void alignment_data();
    void alignment();
    void headerWraps();
    void colours_data();
    void colours();
    void growingBalanceInTheWarningColour();
    void unappliedRecordsPassedOver();
    void bands_data();
    void bands();
    void bandsTakeTheShadingColour();
    void dateFormatTouchesDatesOnly();
    void staleScheduleIsSafe();
};

namespace {

// Takes a schedule row but a display column, so callers translate the column with displayColumnOf
// first. A cell without a brush gives an invalid QColor, which equals QColor(), so "not coloured"
// can be compared like a colour.
QColor foreground(const ScheduleModel &m, int scheduleRow, int displayColumn)
{
    // Schedule row 6 is model row 5, because the model has no row for the schedule's header row 0.
    const QVariant v = m.data(m.index(scheduleRow - 1, displayColumn), Qt::ForegroundRole);
    return v.isValid() ? v.value<QBrush>().color() : QColor();
}

// The same conversion as foreground(), for the shading brush.
QColor background(const ScheduleModel &m, int scheduleRow, int displayColumn)
{
    const QVariant v = m.data(m.index(scheduleRow - 1, displayColumn), Qt::BackgroundRole);
    return v.isValid() ? v.value<QBrush>().color() : QColor();
}

// Schedule row of the first row of a kind after `from`.
int findRow(const Schedule &s, RowKind kind, bool lumpSum, int from = 1)
{
    // The search includes `from` itself, and its default of 1 skips the header row.
    for (int r = from; r < s.rowCount(); ++r)
        if (s.row(r).kind == kind && s.row(r).hasLumpSum == lumpSum)
            return r;
    // No schedule row has this number, so comparing the result with an applied row fails when the
    // fixture lacks such a line.
    return -1;
}

} // namespace

void tst_ScheduleModel::layout_data()
{
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QList<int>>("expectedOrder"); // schedule column per display column

    QTest::newRow("new document") << QList<int>{} << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // With columns 1 and 7 gone, 11 remain: display column 1 shows schedule column 2, and display
    // column 6 shows schedule column 8.
    QTest::newRow("date and percent hidden") << QList<int>{1, 7} << QList<int>{0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
    QTest::newRow("all but No. hidden") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << QList<int>{0};
}

void tst_ScheduleModel::layout()
{
    QFETCH(QList<int>, hidden);
    QFETCH(QList<int>, expectedOrder);
    auto f = ScheduleFixture::withChanges();
    for (int i : hidden)
        f->hideColumn(i);
    ScheduleModel m(*f->doc, f->state);
    m.readFromArray();
    QCOMPARE(m.columnCount(), int(expectedOrder.size()));
    QCOMPARE(m.rowCount(), f->doc->schedule.rowCount() - 1);
    // Checks the mapping in both directions, so a display column and its schedule column must lead
    // back to each other, with the header title following the schedule column.
    for (int p = 0; p < m.columnCount(); ++p) {
        QCOMPARE(m.scheduleColumnAt(p), std::optional(ScheduleColumn(expectedOrder[p])));
        QCOMPARE(m.headerData(p, Qt::Horizontal).toString(), ColumnProperties::defaultTitle(expectedOrder[p]));
        QCOMPARE(m.displayColumnOf(ScheduleColumn(expectedOrder[p])), p);
    }
    // A hidden column has no display position and reports -1, which the colour tests use to skip
    // it.
    for (int i : hidden)
        QCOMPARE(m.displayColumnOf(ScheduleColumn(i)), -1);
}

void tst_ScheduleModel::textsAreTheSchedules()
{
    auto f = ScheduleFixture::withChanges();
    // A reordered layout: Payment moved next to the date.
    ColumnProperties &cp = f->columns();
    // Indexed by schedule column, with the display column as the value: entry 8 (Payment) is 2,
    // and the former columns 2 to 7 each move one place right. The values must stay a gapless set
    // without duplicates.
    cp.positions = {0, 1, 3, 4, 5, 6, 7, 8, 2, 9, 10, 11, 12};
    QVERIFY(cp.positionsValid());
    ScheduleModel m(*f->doc, f->state);
    m.readFromArray();
    const Schedule &s = f->doc->schedule;
    for (int r = 1; r < s.rowCount(); ++r)
        for (int i = 0; i < ColumnProperties::kColumns; ++i)
            QCOMPARE(m.data(m.index(r - 1, *cp.positions[size_t(i)])).toString(),
                     s.cellText(r, ScheduleColumn(i), f->state.format));
    // Model row 1 is schedule row 2, the first payment, and display column 2 now holds Payment.
    // This fixed text catches a mistake that the model and cellText could share in the loop above.
    QCOMPARE(m.data(m.index(1, 2)).toString(), QStringLiteral("$450.00"));
}

void tst_ScheduleModel::alignment_data()
{
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<int>("expected");
    QTest::newRow("left") << Qt::Alignment(Qt::AlignLeft) << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("centre") << Qt::Alignment(Qt::AlignHCenter) << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("right") << Qt::Alignment(Qt::AlignRight) << int(Qt::AlignRight | Qt::AlignVCenter);
}

void tst_ScheduleModel::alignment()
{
    QFETCH(Qt::Alignment, alignment);
    QFETCH(int, expected);
    auto f = ScheduleFixture::withChanges();
    f->columns().alignments[2] = alignment;
    ScheduleModel m(*f->doc, f->state);
    m.readFromArray();
    // The stored alignment is horizontal alone; the model adds the vertical centring when asked
    // for the role.
    QCOMPARE(m.data(m.index(3, 2), Qt::TextAlignmentRole).toInt(), expected);
    // The neighbouring date column stays centred, so the setting reaches one column and does not
    // spread.
    QCOMPARE(m.data(m.index(3, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(m.columnAlignment(2), alignment); // kept for the record
}

void tst_ScheduleModel::headerWraps()
{
    auto f = ScheduleFixture::withChanges();
    ScheduleModel m(*f->doc, f->state);
    m.readFromArray();
    // The role packs alignment and text flags into one integer, so the wrap flag is tested as a
    // bit instead of comparing the whole value.
    const int a = m.headerData(10, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    QVERIFY2(a & Qt::TextWordWrap, "header titles wrap");
}

void tst_ScheduleModel::colours_data()
{
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<bool>("rateBlue");
    QTest::addColumn<bool>("paymentBlue");
    QTest::addColumn<bool>("lumpBlue");
    QTest::addColumn<bool>("interestRed");

    QTest::newRow("all visible") << QList<int>{} << true << true << true << true;
    QTest::newRow("Interest hidden: no red") << QList<int>{4} << true << true << true << false;
    // The red interest marks a lump sum between due dates, so it goes away with the Lump Sums
    // column even though Interest itself is still shown.
    QTest::newRow("Lump Sums hidden: neither blue nor red") << QList<int>{9} << true << true << false << false;
    QTest::newRow("Annual Rate and Payment hidden") << QList<int>{3, 8} << false << false << true << true;
}

void tst_ScheduleModel::colours()
{
    QFETCH(QList<int>, hidden);
    QFETCH(bool, rateBlue);
    QFETCH(bool, paymentBlue);
    QFETCH(bool, lumpBlue);
    QFETCH(bool, interestRed);
    auto f = ScheduleFixture::withChanges();
    for (int i : hidden)
        f->hideColumn(i);
    ScheduleModel m(*f->doc, f->state);
    m.readFromArray();
    m.paintCells();
    const Schedule &s = f->doc->schedule;
    const QColor blue(0, 0, 255), red(255, 0, 0), none;

    // Index 1 is the first change of each kind; the document notes here the schedule row on which
    // it took effect.
    const int rateRow = f->doc->appliedRows.annualRate.at(1);
    const int paymentRow = f->doc->appliedRows.basicPayment.at(1);
    const int lumpOnPayment = findRow(s, RowKind::Payment, true);
    const int lumpOnly = findRow(s, RowKind::LumpSum, true);
    // Fixed row numbers guard the fixture: if its changes moved, the colour checks below would
    // look at other cells.
    QCOMPARE(rateRow, 6); // payment 5 is on row 6 (row 1 is the start row)
    QCOMPARE(paymentRow, 9);
    QCOMPARE(f->doc->appliedRows.lumpSum.at(1), lumpOnPayment);
    QCOMPARE(f->doc->appliedRows.lumpSum.at(2), lumpOnly);

    // Gives -1 for a hidden column, hence the checks for >= 0 before a cell is read.
    auto col = [&](int i) { return m.displayColumnOf(ScheduleColumn(i)); };
    if (col(3) >= 0)
        QCOMPARE(foreground(m, rateRow, col(3)), rateBlue ? blue : none);
    if (col(8) >= 0)
        QCOMPARE(foreground(m, paymentRow, col(8)), paymentBlue ? blue : none);
    if (col(9) >= 0) {
        QCOMPARE(foreground(m, lumpOnPayment, col(9)), lumpBlue ? blue : none);
        QCOMPARE(foreground(m, lumpOnly, col(9)), lumpBlue ? blue : none);
    }
    if (col(4) >= 0) {
        QCOMPARE(foreground(m, lumpOnly, col(4)), interestRed ? red : none);
        QCOMPARE(foreground(m, lumpOnPayment, col(4)), none); // a lump sum on a payment line: blue amount only
    }
    // Nothing else is coloured: count the coloured cells over the whole grid.
    int coloured = 0;
    for (int r = 0; r < m.rowCount(); ++r)
        for (int p = 0; p < m.columnCount(); ++p)
            coloured += m.data(m.index(r, p), Qt::ForegroundRole).isValid();
    // With everything visible this is 1 + 1 + 2 + 1 = 5 cells; with Lump Sums hidden it is 1 + 1 +
    // 0 + 0 = 2. The total catches stray colours that the single checks above would miss.
    QCOMPARE(coloured, int(rateBlue) + int(paymentBlue) + 2 * int(lumpBlue) + int(interestRed));
}

void tst_ScheduleModel::growingBalanceInTheWarningColour()
{
    // 120,000 at 6 % compounded monthly, $600.00 a month (the interest); 7.2 % from payment 4:
    // 720.00 of interest, the balance grows from row 5 (payment 4) on.
    ScheduleFixture f(120000, 0.06, 0, 8, 600, QDate(2025, 1, 1));
    f.doc->compounding = Compounding::Monthly;
    // Interest rises from 120,000 x 0.06 / 12 = 600 to 120,000 x 0.072 / 12 = 720, so the
    // unchanged payment of 600 leaves 120 unpaid and the balance reaches 120,120. The rate is
    // given here in percent, while the constructor takes a fraction.
    f.addRate(4, 7.2);
    f.calculate();
    ScheduleModel m(*f.doc, f.state);
    m.readFromArray();
    m.paintCells();
    const int ending = m.displayColumnOf(ScheduleColumn::EndingBalance);
    const QColor warning(200, 80, 0);
    // Starts at row 2, the first payment, since row 1 is the start row. Rows 2 to 4 have a level
    // balance and must stay plain; the tooltip comes and goes with the colour.
    for (int r = 2; r < f.doc->schedule.rowCount(); ++r) {
        QCOMPARE(foreground(m, r, ending), r >= 5 ? warning : QColor());
        QCOMPARE(m.data(m.index(r - 1, ending), Qt::ToolTipRole).isValid(), r >= 5);
    }
    // Only the ending balance: the opening balance of the same row is not coloured.
    QCOMPARE(foreground(m, 6, m.displayColumnOf(ScheduleColumn::OpeningBalance)), QColor());
}

void tst_ScheduleModel::unappliedRecordsPassedOver()
{
    auto f = ScheduleFixture::withChanges();
    // Not applied yet, beyond the last row, and row 0 (the header).
    f->doc->rateChanges.addRecord(QString(), QStringLiteral("5"), f->due(40));
    // Rows run from 0 to rowCount() - 1, so this is the first number past the end.
    f->doc->appliedRows.basicPayment.at(1) = f->doc->schedule.rowCount();
    f->doc->appliedRows.lumpSum.at(1) = 0;
    ScheduleModel m(*f->doc, f->state);
    m.readFromArray();
    m.paintCells();
    int coloured = 0;
    for (int r = 0; r < m.rowCount(); ++r)
        for (int p = 0; p < m.columnCount(); ++p)
            coloured += m.data(m.index(r, p), Qt::ForegroundRole).isValid();
    // Of the five cells coloured in the untouched fixture, the payment change and the lump sum on
    // a payment line drop out. The added rate record has no applied row, because nothing is
    // calculated after it, and adds none.
    QCOMPARE(coloured, 3); // the applied rate, and the between-dates lump sum with its interest
}

void tst_ScheduleModel::bands_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("paintedRows");
    QTest::addColumn<QList<int>>("shaded"); // schedule rows, over the first 12

    // A row is shaded when (row - 1) / interval, in whole numbers, is odd: row 5 gives 4 / 4 = 1
    // and is shaded, row 9 gives 8 / 4 = 2 and is plain.
    QTest::newRow("interval 4: rows 5 to 8") << 4 << -1 << QList<int>{5, 6, 7, 8};
    QTest::newRow("interval 1: even rows") << 1 << -1 << QList<int>{2, 4, 6, 8, 10, 12};
    QTest::newRow("interval larger than the rows") << 1000 << -1 << QList<int>{};
    QTest::newRow("interval 0: no shading") << 0 << -1 << QList<int>{};
    // Rows 3 and 4 form the first band and rows 7 and 8 the second, which is cut after row 7
    // because painting stops there. A count of -1 in this table stands for all rows.
    QTest::newRow("interval 2, only 7 rows painted") << 2 << 7 << QList<int>{3, 4, 7};
}

void tst_ScheduleModel::bands()
{
    QFETCH(int, interval);
    QFETCH(int, paintedRows);
    QFETCH(QList<int>, shaded);
    auto f = ScheduleFixture::withChanges();
    f->state.rowInterval = qint16(interval);
    ScheduleModel m(*f->doc, f->state);
    m.readFromArray();
    m.paintShading(paintedRows < 0 ? m.rowCount() : paintedRows);
    const QColor grey(239, 239, 239);
    for (int r = 1; r <= 12; ++r) {
        QCOMPARE(background(m, r, 0), QColor()); // "No." is never shaded
        for (int p = 1; p < m.columnCount(); ++p)
            QCOMPARE(background(m, r, p), shaded.contains(r) ? grey : QColor());
    }
    // The loop above covers 12 rows; these two cases must stay plain to the end of the schedule,
    // so one column is followed all the way down.
    if (interval == 1000 || interval == 0) {
        for (int r = 1; r <= m.rowCount(); ++r)
            QVERIFY2(!background(m, r, 5).isValid(), qPrintable(QStringLiteral("row %1 shaded").arg(r)));
    }
}

void tst_ScheduleModel::bandsTakeTheShadingColour()
{
    auto f = ScheduleFixture::withChanges();
    f->state.rowIntervalColor = QColor(255, 0, 0);
    ScheduleModel m(*f->doc, f->state);
    m.readFromArray();
    m.paintShading(m.rowCount());
    // The interval is left as the fixture has it, and row 5 has to lie in a shaded band under it.
    QCOMPARE(background(m, 5, 3), QColor(255, 0, 0));
}

void tst_ScheduleModel::dateFormatTouchesDatesOnly()
{
    auto f = ScheduleFixture::withChanges();
    ScheduleModel m(*f->doc, f->state);
    m.readFromArray();
    const QString amountBefore = m.data(m.index(3, 2)).toString();
    QCOMPARE(m.data(m.index(1, 1)).toString(), QStringLiteral("1/1/2000"));
    QSignalSpy spy(&m, &QAbstractItemModel::dataChanged);
    f->state.format.setDateFormat(QStringLiteral("dd-MMM-yyyy"));
    // The model is handed no new format and the schedule is not read again: it has to pick up the
    // change from the display state it was built on.
    m.dateFormatChanged();
    QCOMPARE(spy.count(), 1);
    const QModelIndex from = spy[0][0].value<QModelIndex>(), to = spy[0][1].value<QModelIndex>();
    // One signal spans the date column from first to last row and names the display role alone, so
    // a view need not refresh the other columns.
    QCOMPARE(from.column(), 1);
    QCOMPARE(to.column(), 1);
    QCOMPARE(from.row(), 0);
    QCOMPARE(to.row(), m.rowCount() - 1);
    QCOMPARE(spy[0][2].value<QList<int>>(), QList<int>{Qt::DisplayRole});
    QCOMPARE(m.data(m.index(1, 1)).toString(), QStringLiteral("01-Jan-2000"));
    QCOMPARE(m.data(m.index(3, 2)).toString(), amountBefore);

    // Clearing the spy makes the count cover the next reading and the format change together; with
    // the date column hidden, neither may report changed data.
    spy.clear();
    f->hideColumn(1);
    m.readFromArray();
    m.dateFormatChanged();
    QCOMPARE(spy.count(), 0);
}

void tst_ScheduleModel::staleScheduleIsSafe()
{
    // A recomputation that shortened the schedule, painted before the grid read it again.
    auto f = ScheduleFixture::withChanges();
    ScheduleModel m(*f->doc, f->state);
    m.readFromArray();
    m.paintCells();
    const int rows = m.rowCount();
    f->doc->basicPayment = 5000;
    f->calculate();
    // Makes sure the larger payment really shortened the schedule; otherwise the next check would
    // read a row that still exists.
    QVERIFY(f->doc->schedule.rowCount() - 1 < rows);
    // Until it reads again the model keeps its old row count, so a view can still ask for rows the
    // schedule no longer has. These must give an empty text instead of reaching past its end.
    QCOMPARE(m.data(m.index(rows - 1, 2)).toString(), QString());
    m.readFromArray();
    QCOMPARE(m.rowCount(), f->doc->schedule.rowCount() - 1);
}

// Runs with a QCoreApplication and so needs no display; the model is queried directly, and QBrush
// and QColor are plain values.
QTEST_GUILESS_MAIN(tst_ScheduleModel)
#include "tst_schedulemodel.moc"
