// The lump sums dialog's rules: the allowed dates, the proposal, add / replace / remove and the
// comparison with the document's table.
#include "editing/lumpsumlist.h"
#include "schedulefixture.h"

#include <QTest>

namespace {
// Lets the rows below give calendar dates where the list works with day numbers.
DateValue day(int y, int m, int d) { return Functions::fromQDate(QDate(y, m, d)); }
} // namespace

// The list is built from a document and works on its own copy: add() and remove() change the copy,
// toTable() turns it back into a change table, and differsFrom() tells whether the document needs
// a change at all.
class tst_LumpSumList : public QObject
{
    Q_OBJECT
private slots:
    void allowedRange_data();
    void allowedRange();
    void proposal();
    void addReplacesSameDate();
    void addOutOfOrderIsSorted();
    void outOfRangePullsDateBack_data();
    void outOfRangePullsDateBack();
    void removeLastLeavesNone();
    void differsFrom();
    void exactAmountsKept();
};

// The earliest date is the day after the loan's start, and the start lies one payment period
// before the first payment. For the weekly loan, 8 January less seven days is 1 January, so lump
// sums are allowed from 2 January.
void tst_LumpSumList::allowedRange_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QDate>("firstDue");
    QTest::addColumn<QDate>("minDate");
    // The worked case: a monthly loan paid from 1 March may take lump sums from 2 February.
    QTest::newRow("monthly from 1 March") << 0 << QDate(2001, 3, 1) << QDate(2001, 2, 2);
    QTest::newRow("weekly from 8 January") << 4 << QDate(2001, 1, 8) << QDate(2001, 1, 2);
}

void tst_LumpSumList::allowedRange()
{
    QFETCH(int, frequency);
    QFETCH(QDate, firstDue);
    QFETCH(QDate, minDate);
    ScheduleFixture f(10000, 0.06, frequency, 24, frequency == 0 ? 450 : 100, firstDue);
    f.calculate();
    const LumpSumList list(*f.doc, f.state.format);
    QCOMPARE(Functions::toQDate(list.minDate()), minDate);
    QCOMPARE(list.maxDate(), f.doc->lastPaymentDue);
    // The upper end is the due date of the 24th payment, and that day is itself allowed.
    QCOMPARE(list.maxDate(), f.due(24));
}

void tst_LumpSumList::proposal()
{
    auto f = ScheduleFixture::withChanges();
    const LumpSumList list(*f->doc, f->state.format);
    // Payment 10 (schedule row 11) carries the 1000 lump sum: its date and amount are proposed.
    const LumpSumList::Item onLump = list.proposal(11);
    QCOMPARE(onLump.date, f->due(10));
    QCOMPARE(onLump.amount, 1000.0);
    // Row 3 is payment 2, which has no lump sum. Its proposed amount is 0, which canAdd() refuses,
    // so an amount has to be entered before the proposal can be added.
    const LumpSumList::Item plain = list.proposal(3);
    QCOMPARE(plain.date, f->due(2));
    QCOMPARE(plain.amount, 0.0);
    // The start row lies before the allowed range: the earliest allowed date instead.
    QCOMPARE(list.proposal(1).date, list.minDate());
    // Row 0 belongs to no payment and is treated like the start row.
    QCOMPARE(list.proposal(0).date, list.minDate());
}

void tst_LumpSumList::addReplacesSameDate()
{
    auto f = ScheduleFixture::withChanges();
    LumpSumList list(*f->doc, f->state.format);
    QCOMPARE(list.count(), 2);
    // A date can occur only once in the list, so this add overwrites the 1000 already there. The
    // count stays at 2 and the index is that of the existing item.
    const LumpSumList::AddResult r = list.add(f->due(10), 2500);
    QVERIFY(r.added);
    QCOMPARE(list.count(), 2);
    QCOMPARE(r.index, 0);
    QCOMPARE(list.item(0).amount, 2500.0);
    QCOMPARE(list.amountText(0), QStringLiteral("$2,500.00"));
    // The document's table still holds the 1000, which shows that the list does not write to the
    // document.
    QVERIFY(list.differsFrom(f->doc->lumpSums));
}

void tst_LumpSumList::addOutOfOrderIsSorted()
{
    ScheduleFixture f(10000, 0.06, 0, 24, 450);
    f.calculate();
    LumpSumList list(*f.doc, f.state.format);
    // The returned index is the place after sorting. The 300 for payment 9 is alone at 0, the 100
    // for payment 3 goes in front of it at 0, and the -200 shortly after payment 5 goes between
    // them at 1.
    QCOMPARE(list.add(f.due(9), 300).index, 0);
    QCOMPARE(list.add(f.due(3), 100).index, 0);
    const LumpSumList::AddResult middle = list.add(f.due(5) + 3, -200); // a negative one is accepted
    QVERIFY(middle.added);
    QCOMPARE(middle.index, 1);
    QCOMPARE(list.count(), 3);
    // Strictly less, so this also fails when two items share a date.
    for (int i = 1; i < list.count(); ++i)
        QVERIFY2(list.item(i - 1).date < list.item(i).date, qPrintable(QString::number(i)));
    QCOMPARE(list.dateText(1), f.state.format.formatDate(f.due(5) + 3));
    QCOMPARE(list.dayText(1), plainDecimal(f.due(5) + 3));
    const ChangeTable table = list.toTable();
    QCOMPARE(table.recordCount(), 3);
    // Table row 0 is the header, so item 1 is on row 2. The amount is stored as a plain number
    // without currency sign or cents.
    QCOMPARE(table.cell(2, 1), QStringLiteral("-200"));
}

// A refused date comes with a corrected one: a date too early becomes the earliest allowed date,
// one too late the day before the last payment. The expected dates are named and not written out,
// since they come from the calculated loan.
void tst_LumpSumList::outOfRangePullsDateBack_data()
{
    QTest::addColumn<DateValue>("date");
    QTest::addColumn<QString>("pulledTo"); // "min" or "last - 1"
    // With the first payment on 1 January 2000 the loan starts on 1 December 1999. That day is
    // refused by a single day, and the correction is 2 December.
    QTest::newRow("the loan's start day") << day(1999, 12, 1) << "min";
    QTest::newRow("years before") << day(1990, 1, 1) << "min";
    // The last payment is on 1 December 2001, so this is one day too late, and the correction goes
    // back two days to 30 November.
    QTest::newRow("the day after the last payment") << day(2001, 12, 2) << "last - 1";
}

void tst_LumpSumList::outOfRangePullsDateBack()
{
    QFETCH(DateValue, date);
    QFETCH(QString, pulledTo);
    ScheduleFixture f(10000, 0.06, 0, 24, 450); // first payment 1 January 2000, last 1 December 2001
    f.calculate();
    LumpSumList list(*f.doc, f.state.format);
    const LumpSumList::AddResult r = list.add(date, 500);
    // A refused add must leave the list as it was. It only reports a date that can be used
    // instead.
    QVERIFY(!r.added);
    QCOMPARE(list.count(), 0);
    QCOMPARE(r.correctedDate, pulledTo == "min" ? list.minDate() : f.doc->lastPaymentDue - 1);
    // The edges themselves are allowed.
    QVERIFY(list.add(list.minDate(), 1).added);
    // The day of the last payment is accepted when it is entered, although a correction stops one
    // day short of it.
    QVERIFY(list.add(list.maxDate(), 1).added);
}

void tst_LumpSumList::removeLastLeavesNone()
{
    auto f = ScheduleFixture::withChanges();
    LumpSumList list(*f->doc, f->state.format);
    // The later item goes first, so the index of the remaining one does not shift.
    list.remove(1);
    QVERIFY(list.canRemove());
    list.remove(0);
    QCOMPARE(list.count(), 0);
    QVERIFY(!list.canRemove());
    // An empty list still gives a table with its header row, which is what a document without lump
    // sums holds.
    QCOMPARE(list.toTable().rowCount(), 1);
    QVERIFY(list.differsFrom(f->doc->lumpSums));
}

void tst_LumpSumList::differsFrom()
{
    auto f = ScheduleFixture::withChanges();
    LumpSumList list(*f->doc, f->state.format);
    // Building the list must not count as a change, or closing the dialog untouched would alter
    // the document.
    QVERIFY(!list.differsFrom(f->doc->lumpSums));
    // Adding what is there already changes nothing.
    QVERIFY(list.add(f->due(10), 1000).added);
    QVERIFY(!list.differsFrom(f->doc->lumpSums));
    // One cent is enough to make a difference.
    QVERIFY(list.add(f->due(10), 1000.01).added);
    QVERIFY(list.differsFrom(f->doc->lumpSums));
    // A date of 0 and an amount of 0 are both refused, while a negative amount is a valid entry.
    QVERIFY(!LumpSumList::canAdd(0, 100));
    QVERIFY(!LumpSumList::canAdd(f->due(3), 0));
    QVERIFY(LumpSumList::canAdd(f->due(3), -5));
}

void tst_LumpSumList::exactAmountsKept()
{
    // A file's amount with more than cents is neither rounded by the list nor taken for a change.
    ScheduleFixture f(10000, 0.06, 0, 24, 450);
    // The amount goes into the document's table directly, as if read from a file, and so does not
    // pass through the list's add().
    f.addLumpSum(f.due(4), 12.345);
    f.calculate();
    const LumpSumList list(*f.doc, f.state.format);
    QVERIFY(!list.differsFrom(f.doc->lumpSums));
    // The exact text has to come back, because toTable() supplies what would be written to the
    // document.
    QCOMPARE(list.toTable().cell(1, 1), QStringLiteral("12.345"));
}

QTEST_GUILESS_MAIN(tst_LumpSumList)
#include "tst_lumpsumlist.moc"
