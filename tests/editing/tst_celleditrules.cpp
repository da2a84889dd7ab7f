// Which cells of the detailed grid take an entry, how the box's text is read, and what a value
// does to a change table.
#include "editing/celleditrules.h"
#include "schedulefixture.h"

#include <QTest>

using CellEditRules::EditColumn;
using CellEditRules::Entry;
using CellEditRules::Outcome;
// QTest::addColumn and QFETCH carry values through Qt's meta-type system, so the enums used as
// table columns are declared to it. The macro has to stand at global scope, which is why it comes
// before the unnamed namespace and not inside it.
Q_DECLARE_METATYPE(EditColumn)
Q_DECLARE_METATYPE(Entry::Kind)
Q_DECLARE_METATYPE(Outcome)

namespace {
// Schedule rows of ScheduleFixture::withChanges(): 1 start, 2.. payments 1..; a lump-sum row
// follows payment 12 (row 13), so payment 13 is on row 15.
int lumpSumOnlyRow(const Schedule &s)
{
    // The first match wins, and the search begins at the start row, so row 0 is not looked at.
    for (int r = 1; r < s.rowCount(); ++r)
        if (s.row(r).kind == RowKind::LumpSum)
            return r;
    // The caller turns this into a failed test with QVERIFY(r > 0) before the row number reaches
    // the rules.
    return -1;
}
} // namespace

// QTest runs each slot once for every row of the slot with the same name plus _data, so a new case
// is normally one more row and no new code. The tests share no state: each one builds its own
// fixture or table, and one case cannot spoil the next.
class tst_CellEditRules : public QObject
{
    Q_OBJECT
private slots:
    void editableCells_data();
    void editableCells();
    void readEntry_data();
    void readEntry();
    void applyValue_data();
    void applyValue();
    void applyValueAfterRedating();
    void boxTyping_data();
    void boxTyping();
};

// The rule in these rows: the start row takes nothing, a payment row takes a rate (column 3), a
// payment (8) or a lump sum (9), and a lump-sum row takes a lump sum alone. A row number past the
// end gives None instead of being an error.
void tst_CellEditRules::editableCells_data()
{
    // Rows are named here and turned into numbers in the test, because the number of the lump-sum
    // row and the row count are known only from the fixture's schedule.
    QTest::addColumn<QString>("row"); // "start", "payment", "lump", "past end"
    QTest::addColumn<int>("scheduleColumn");
    QTest::addColumn<EditColumn>("expected");
    QTest::newRow("start row, rate") << "start" << 3 << EditColumn::None;
    QTest::newRow("start row, lump sum") << "start" << 9 << EditColumn::None;
    QTest::newRow("payment row, rate") << "payment" << 3 << EditColumn::AnnualRate;
    QTest::newRow("payment row, payment") << "payment" << 8 << EditColumn::Payment;
    QTest::newRow("payment row, lump sum") << "payment" << 9 << EditColumn::LumpSum;
    QTest::newRow("payment row, No.") << "payment" << 0 << EditColumn::None;
    QTest::newRow("payment row, Date") << "payment" << 1 << EditColumn::None;
    QTest::newRow("payment row, Interest") << "payment" << 4 << EditColumn::None;
    // The -1 is not a schedule column. The test turns it into an empty optional, which is how the
    // rules are told that the clicked column has none.
    QTest::newRow("payment row, hidden column") << "payment" << -1 << EditColumn::None;
    QTest::newRow("lump-sum row, rate") << "lump" << 3 << EditColumn::None;
    QTest::newRow("lump-sum row, payment") << "lump" << 8 << EditColumn::None;
    QTest::newRow("lump-sum row, lump sum") << "lump" << 9 << EditColumn::LumpSum;
    QTest::newRow("past the last row") << "past end" << 9 << EditColumn::None;
}

void tst_CellEditRules::editableCells()
{
    QFETCH(QString, row);
    QFETCH(int, scheduleColumn);
    QFETCH(EditColumn, expected);
    auto f = ScheduleFixture::withChanges();
    const Schedule &s = f->doc->schedule;
    // Row 3 is payment 2, an ordinary payment row. rowCount() itself is the first number that is
    // no longer a row, so "past end" tests the exact boundary.
    const int r = row == "start" ? 1 : row == "payment" ? 3 : row == "lump" ? lumpSumOnlyRow(s) : s.rowCount();
    QVERIFY(r > 0);
    // The sign is tested before the cast, so that -1 never becomes a ScheduleColumn value.
    const auto column = scheduleColumn < 0 ? std::nullopt : std::optional(ScheduleColumn(scheduleColumn));
    QCOMPARE(CellEditRules::editableColumn(s, r, column), expected);
}

// The text in the box is judged against the text the cell shows. The same number written
// differently is Unchanged, another number is Value, emptying a filled cell is Clear, and what
// cannot be read as a number is NotNumeric. The 0.0 in rows of a kind other than Value is a filler
// that the test does not compare.
void tst_CellEditRules::readEntry_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<Entry::Kind>("kind");
    QTest::addColumn<double>("value");
    // The box drops the trailing zero and the percent sign, so a comparison of the two strings
    // would report a change here. Both sides have to be compared as numbers: 7.25 against 7.250.
    QTest::newRow("rate left as it opened") << "7.25"
                                            << "7.250%" << Entry::Kind::Unchanged << 0.0;
    QTest::newRow("rate typed as shown") << "7.250"
                                         << "7.250%" << Entry::Kind::Unchanged << 0.0;
    // The cell shows no zero before the decimal point while the box has one, and the two must
    // still count as equal.
    QTest::newRow("rate under 1 %") << "0.5"
                                    << ".500%" << Entry::Kind::Unchanged << 0.0;
    QTest::newRow("payment left as it opened") << "1234.5"
                                               << "$1,234.50" << Entry::Kind::Unchanged << 0.0;
    // Empty against empty is Unchanged. Clear is kept for a cell that had something to lose, as in
    // the "cleared" row below.
    QTest::newRow("empty cell left empty") << ""
                                           << "" << Entry::Kind::Unchanged << 0.0;
    QTest::newRow("new rate") << "8"
                              << "7.250%" << Entry::Kind::Value << 8.0;
    QTest::newRow("lump sum into an empty cell") << "500"
                                                 << "" << Entry::Kind::Value << 500.0;
    QTest::newRow("negative lump sum") << "-500"
                                       << "" << Entry::Kind::Value << -500.0;
    QTest::newRow("cleared") << ""
                             << "$100.00" << Entry::Kind::Clear << 0.0;
    QTest::newRow("lone minus sign") << "-"
                                     << "$100.00" << Entry::Kind::NotNumeric << 0.0;
    // A minus sign without digits is neither an empty box nor a zero, so it must not pass as
    // Unchanged even where the cell is empty.
    QTest::newRow("lone minus in an empty cell") << "-"
                                                 << "" << Entry::Kind::NotNumeric << 0.0;
    QTest::newRow("a word") << "abc"
                            << "$100.00" << Entry::Kind::NotNumeric << 0.0;
}

void tst_CellEditRules::readEntry()
{
    QFETCH(QString, box);
    QFETCH(QString, cell);
    QFETCH(Entry::Kind, kind);
    QFETCH(double, value);
    // The locale is fixed so that the decimal point, the thousands comma and the dollar sign in
    // the rows do not depend on the machine running the test.
    const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    const Entry entry = CellEditRules::readEntry(box, cell, format);
    QCOMPARE(entry.kind, kind);
    if (kind == Entry::Kind::Value)
        QCOMPARE(entry.value, value);
}

// Record i is created with the value i + 1, so valuesAfter shows which record ended up where. In
// "added between, sorted" the days 36100 and 36300 hold 1 and 2, and the new 8.5 for day 36200
// lands between them: 1, 8.5, 2.
void tst_CellEditRules::applyValue_data()
{
    QTest::addColumn<QList<double>>("recordDays"); // day numbers of the records, in order
    QTest::addColumn<QString>("firstRecordText"); // column 0 of the first record ("" = as shown)
    QTest::addColumn<double>("date");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<double>("value");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QList<double>>("daysAfter");
    QTest::addColumn<QStringList>("valuesAfter");
    QTest::newRow("first record") << QList<double>{} << "" << 36200.0 << false << 8.0 << Outcome::Added
                                  << QList<double>{36200} << QStringList{"8"};
    QTest::newRow("added between, sorted")
        << QList<double>{36100, 36300} << "" << 36200.0 << false << 8.5 << Outcome::Added
        << QList<double>{36100, 36200, 36300} << QStringList{"1", "8.5", "2"};
    QTest::newRow("replaced") << QList<double>{36100, 36200} << "" << 36200.0 << false << 9.0 << Outcome::Replaced
                              << QList<double>{36100, 36200} << QStringList{"1", "9"};
    // The single record already holds 1 from the numbering, so writing 1.0 must report NoChange
    // and not Replaced.
    QTest::newRow("same value writes nothing") << QList<double>{36200} << "" << 36200.0 << false << 1.0
                                               << Outcome::NoChange << QList<double>{36200} << QStringList{"1"};
    // The record is matched by its day number, not by the text in column 0. Its text is in another
    // form than the format writes, and after the replacement the test expects column 0 in the
    // format's own form.
    QTest::newRow("record under another date format is the row's")
        << QList<double>{36200} << "1999-02-08" << 36200.0 << false << 7.0 << Outcome::Replaced << QList<double>{36200}
        << QStringList{"7"};
    QTest::newRow("deleting the only record leaves the header")
        << QList<double>{36200} << "" << 36200.0 << true << 0.0 << Outcome::Deleted << QList<double>{} << QStringList{};
    QTest::newRow("deleting one of three") << QList<double>{36100, 36200, 36300} << "" << 36200.0 << true << 0.0
                                           << Outcome::Deleted << QList<double>{36100, 36300} << QStringList{"1", "3"};
    // There is a record, but on another day. Clearing must leave it alone and report that nothing
    // happened.
    QTest::newRow("clearing without a record") << QList<double>{36100} << "" << 36200.0 << true << 0.0
                                               << Outcome::NoChange << QList<double>{36100} << QStringList{"1"};
    // Only the later of the two records takes the 5. The earlier one keeps its 1, and neither is
    // removed.
    QTest::newRow("two records on the date: the last counts")
        << QList<double>{36200, 36200} << "" << 36200.0 << false << 5.0 << Outcome::Replaced
        << QList<double>{36200, 36200} << QStringList{"1", "5"};
    // A table out of date order (a record written by hand) is found through and sorted.
    QTest::newRow("added to a table out of order")
        << QList<double>{36300, 36100} << "" << 36200.0 << false << 8.5 << Outcome::Added
        << QList<double>{36100, 36200, 36300} << QStringList{"2", "8.5", "1"};
    // The records are numbered 1 to 4 in the order given. The fourth, the last on day 36200,
    // becomes 5, and sorting by day then gives 3, 1, 5, 2. Records on the same day keep their
    // order, so 1 stays before 5.
    QTest::newRow("replaced in a table out of order, the last on the date")
        << QList<double>{36200, 36300, 36100, 36200} << "" << 36200.0 << false << 5.0 << Outcome::Replaced
        << QList<double>{36100, 36200, 36200, 36300} << QStringList{"3", "1", "5", "2"};
}

void tst_CellEditRules::applyValue()
{
    QFETCH(QList<double>, recordDays);
    QFETCH(QString, firstRecordText);
    QFETCH(double, date);
    QFETCH(bool, clear);
    QFETCH(double, value);
    QFETCH(Outcome, outcome);
    QFETCH(QList<double>, daysAfter);
    QFETCH(QStringList, valuesAfter);
    const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    ChangeTable table;
    // Record i goes to table row i + 1, as row 0 is the header. The day number is passed beside
    // the text, so the two can be made to disagree for the first record.
    for (int i = 0; i < recordDays.size(); ++i)
        table.addRecord(i == 0 && !firstRecordText.isEmpty() ? firstRecordText : format.formatDate(recordDays[i]),
                        QString::number(i + 1), recordDays[i]);
    // An empty optional means delete, so the value column is ignored when clear is set. The table
    // is changed in place and examined below.
    QCOMPARE(CellEditRules::applyValue(table, date, clear ? std::nullopt : std::optional<double>(value), format),
             outcome);
    // The one extra row is the header, which remains even when no record is left. This check comes
    // before the loop because the loop indexes the expected lists by table row.
    QCOMPARE(table.rowCount(), int(daysAfter.size()) + 1);
    for (int r = 1; r < table.rowCount(); ++r) {
        QCOMPARE(table.date(r), daysAfter[r - 1]);
        QCOMPARE(table.cell(r, 1), valuesAfter[r - 1]);
        // A written record must carry its date in the current format. NoChange and Deleted write
        // no record, so the text in column 0 is not checked for them.
        if (table.date(r) == date && outcome != Outcome::NoChange && outcome != Outcome::Deleted)
            QCOMPARE(table.cell(r, 0), format.formatDate(date));
    }
}

// A record moved past its neighbours by a new date is still found by that date (the search trusts
// the table's order only while it holds), and a table sorted again is searched in order again.
void tst_CellEditRules::applyValueAfterRedating()
{
    const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    ChangeTable table;
    // Rows 1 to 5 get the days 36100 to 36500 and the values 1 to 5.
    for (int i = 0; i < 5; ++i)
        table.addRecord(format.formatDate(36100 + i * 100), QString::number(i + 1), 36100 + i * 100);
    // Column 2 holds the day number as text. Writing it changes the record's date but leaves the
    // record on row 1.
    table.setCell(1, 2, QStringLiteral("36450")); // 36450, 36200, 36300, 36400, 36500
    // The rest of the test means something only if the table is really out of order at this point.
    QVERIFY(!table.inDateOrder());
    // The record is on row 1, before smaller dates, so a search relying on order could miss it and
    // add a sixth. Replacing also sorts: 36200, 36300, 36400, 36450, 36500, which puts it on row
    // 4.
    QCOMPARE(CellEditRules::applyValue(table, 36450, 9.0, format), Outcome::Replaced);
    QCOMPARE(table.recordCount(), 5);
    QVERIFY(table.inDateOrder());
    QCOMPARE(table.date(4), 36450.0);
    QCOMPARE(table.cell(4, 1), QStringLiteral("9"));
    // With the record gone the table is still in order, and adding the same date must put it
    // between 36400 and 36500, on row 4 again.
    table.removeRecord(4);
    QCOMPARE(CellEditRules::applyValue(table, 36450, 7.0, format), Outcome::Added);
    QCOMPARE(table.findRecord(36450), 4);
}

// Each column has its own limits. A rate takes three decimals but not four, a payment refuses a
// third decimal, and neither takes a minus sign, not even as the first character typed. A lump sum
// may be negative, with the sign in front, and is held within nine billion either way.
void tst_CellEditRules::boxTyping_data()
{
    QTest::addColumn<EditColumn>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("rate, three decimals") << EditColumn::AnnualRate << "7.125" << true;
    QTest::newRow("rate, four decimals") << EditColumn::AnnualRate << "7.1255" << false;
    QTest::newRow("rate, minus sign") << EditColumn::AnnualRate << "-1" << false;
    QTest::newRow("payment, minus sign") << EditColumn::Payment << "-" << false;
    QTest::newRow("payment, negative") << EditColumn::Payment << "-12.50" << false;
    QTest::newRow("payment, three decimals") << EditColumn::Payment << "12.505" << false;
    QTest::newRow("lump sum at the floor") << EditColumn::LumpSum << "-9000000000" << true;
    QTest::newRow("lump sum below the floor") << EditColumn::LumpSum << "-9000000001" << false;
    QTest::newRow("lump sum above the ceiling") << EditColumn::LumpSum << "9000000001" << false;
    QTest::newRow("minus sign inside") << EditColumn::LumpSum << "5-" << false;
}

void tst_CellEditRules::boxTyping()
{
    QFETCH(EditColumn, column);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // The check is made on the text as it stands after a keystroke, so a refused text is one that
    // cannot even appear in the box.
    QCOMPARE(
        CellEditRules::boxFormat(column).acceptsWhileTyping(text, QLocale(QLocale::English, QLocale::UnitedStates)),
        accepted);
}

// This main creates a QCoreApplication without a GUI, so the rules under test must work without
// widgets or a screen.
QTEST_GUILESS_MAIN(tst_CellEditRules)
#include "tst_celleditrules.moc"
