// Prepayment plans on the example mortgage (monthly from 1 August 2024 over 300 payments, a rate
// and a payment change on 1 August 2029, a lump sum on 15 March 2026): the
// dates of a series, the records a plan writes and those it leaves out, what it saves, and that
// its one change undoes to the identical schedule and the clean state.
#include "../support/scheduletexts.h"
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "documents/documentfile.h"
#include "editing/documenteditor.h"
#include "prepayment/prepaymentplan.h"

#include <QTest>

#include <memory>

namespace {

DateValue day(int y, int m, int d) { return Functions::fromQDate(QDate(y, m, d)); }
QDate date(DateValue v) { return Functions::toQDate(v); }

struct Mortgage
{
    AppState state;
    std::unique_ptr<LoanDocument> doc;
    Mortgage() : doc(std::make_unique<LoanDocument>(&state.format))
    {
        state.format.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        doc->slot = state.documentSlots.allocateSlot();
        const auto read =
            DocumentFile::read(QStringLiteral(PRENTIVA_TEST_DATA "/../../examples/mortgage.pva"), *doc,
                               state.documentSlots.columns(doc->slot), state.documentSlots.printOptions(doc->slot));
        if (!read.ok())
            qFatal("examples/mortgage.pva: %s", qPrintable(read.message));
        doc->calculate();
    }
};

QList<QDate> recordDates(const ChangeTable &table)
{
    QList<QDate> out;
    for (int r = 1; r < table.rowCount(); ++r)
        out << date(table.date(r));
    return out;
}

using PrepaymentPlan::Series;

} // namespace

Q_DECLARE_METATYPE(PrepaymentPlan::Plan)

class tst_PrepaymentPlan : public QObject
{
    Q_OBJECT
private slots:
    void datesCountedFromTheFirst_data();
    void datesCountedFromTheFirst();
    void raisedPaymentRoundsHalfAwayFromZero_data();
    void raisedPaymentRoundsHalfAwayFromZero();
    void yearlyLumpSumOnThe31st();
    void planThatPaysOffEarlyKeepsEveryDateInRange();
    void lumpSumLargerThanOwedIsLoweredToWhatRepaysIt();
    void lumpSumOnThePaymentThatRepaysIsLeftOut();
    void increaseFromThePaymentPaid();
    void fivePercentAYearForTenYears();
    void noIncreaseAfterThePayoff();
    void leftOut_data();
    void leftOut();
    void undoGivesTheIdenticalScheduleAndTheCleanState_data();
    void undoGivesTheIdenticalScheduleAndTheCleanState();
};

void tst_PrepaymentPlan::datesCountedFromTheFirst_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("months");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QList<QDate>>("expected");
    // The 31st stays the last day of a shorter month and comes back where the month has one.
    QTest::newRow("monthly from the 31st")
        << QDate(2025, 1, 31) << 1 << QDate(2025, 5, 31)
        << QList<QDate>{{2025, 1, 31}, {2025, 2, 28}, {2025, 3, 31}, {2025, 4, 30}, {2025, 5, 31}};
    QTest::newRow("yearly from 29 February")
        << QDate(2024, 2, 29) << 12 << QDate(2028, 12, 31)
        << QList<QDate>{{2024, 2, 29}, {2025, 2, 28}, {2026, 2, 28}, {2027, 2, 28}, {2028, 2, 29}};
    QTest::newRow("quarterly from 31 August, last date on one")
        << QDate(2025, 8, 31) << 3 << QDate(2026, 5, 31)
        << QList<QDate>{{2025, 8, 31}, {2025, 11, 30}, {2026, 2, 28}, {2026, 5, 31}};
    QTest::newRow("last before the second")
        << QDate(2025, 1, 31) << 12 << QDate(2026, 1, 30) << QList<QDate>{{2025, 1, 31}};
}

void tst_PrepaymentPlan::datesCountedFromTheFirst()
{
    QFETCH(QDate, first);
    QFETCH(int, months);
    QFETCH(QDate, last);
    QFETCH(QList<QDate>, expected);
    QList<QDate> got;
    for (const DateValue d :
         PrepaymentPlan::dates({Functions::fromQDate(first), months, 1, Functions::fromQDate(last)}, 0))
        got << date(d);
    QCOMPARE(got, expected);
}

void tst_PrepaymentPlan::raisedPaymentRoundsHalfAwayFromZero_data()
{
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("expected");
    // 1050.105 is held as 1050.1049999...: still a half cent, rounded up.
    QTest::newRow("a half cent held below the half") << 1000.10 << 5.0 << 1050.11;
    QTest::newRow("below the half") << 2378.85 << 5.0 << 2497.79;
    QTest::newRow("a negative half cent, away from zero") << -100.0 << 0.005 << -100.01;
    QTest::newRow("too small to change a cent") << 0.01 << 5.0 << 0.01;
}

void tst_PrepaymentPlan::raisedPaymentRoundsHalfAwayFromZero()
{
    QFETCH(double, payment);
    QFETCH(double, percent);
    QFETCH(double, expected);
    QCOMPARE(PrepaymentPlan::raisedPayment(payment, percent), expected);
}

void tst_PrepaymentPlan::yearlyLumpSumOnThe31st()
{
    Mortgage m;
    PrepaymentPlan::Plan plan;
    plan.lumpSums = Series{day(2025, 1, 31), 12, 2000, day(2028, 12, 31)};
    const auto r = PrepaymentPlan::apply(*m.doc, plan, m.state.format);
    QCOMPARE(r.lumpSums.added, 4);
    QCOMPARE(r.lumpSums.leftOut, 0);
    QCOMPARE(recordDates(r.tables.lumpSums),
             (QList<QDate>{{2025, 1, 31}, {2026, 1, 31}, {2026, 3, 15}, {2027, 1, 31}, {2028, 1, 31}}));
    QVERIFY2(r.interestSaved() > 0, "lump sums saved no interest");
}

void tst_PrepaymentPlan::planThatPaysOffEarlyKeepsEveryDateInRange()
{
    Mortgage m;
    PrepaymentPlan::Plan plan;
    plan.lumpSums = Series{day(2025, 8, 1), 12, 60000, 0}; // up to the end of the term
    const auto r = PrepaymentPlan::apply(*m.doc, plan, m.state.format);
    // Every anniversary to 2048 is written, as the lump sums dialog would take each.
    QCOMPARE(r.lumpSums.added, 24);
    QCOMPARE(r.lumpSums.leftOut, 0);
    QVERIFY2(date(r.lastPaymentAfter) < QDate(2032, 1, 1), qPrintable(date(r.lastPaymentAfter).toString()));
    int after = 0;
    for (const DateValue d : PrepaymentPlan::dates(*plan.lumpSums, m.doc->lastPaymentDue))
        after += d > r.lastPaymentAfter;
    QVERIFY2(after > 15, "the loan is not paid off early");
    QCOMPARE(r.lumpSumsAfterPayoff, after);
    QVERIFY2(PrepaymentPlan::summaryText(r, m.state.format)
                 .contains(QStringLiteral("Lump sums: 24, %1 of them after the loan is paid off.").arg(after)),
             qPrintable(PrepaymentPlan::summaryText(r, m.state.format)));
    QCOMPARE(r.lastPaymentBefore, m.doc->actualLastPaymentDate);
}

void tst_PrepaymentPlan::lumpSumLargerThanOwedIsLoweredToWhatRepaysIt()
{
    // 100,000 a year: the fourth finds 39,248.55 owed after the payment of 1 August 2028. Written
    // as it was, it ended the schedule at ($62,975.17).
    Mortgage m;
    PrepaymentPlan::Plan plan;
    plan.lumpSums = Series{day(2025, 8, 1), 12, 100000, 0};
    const auto r = PrepaymentPlan::apply(*m.doc, plan, m.state.format);
    QCOMPARE(date(r.lumpSums.loweredDate), QDate(2028, 8, 1));
    QCOMPARE(r.lumpSums.loweredTo, 37024.83);
    QCOMPARE(r.lumpSums.added, 24); // the ones after it stay
    QCOMPARE(date(r.lastPaymentAfter), QDate(2028, 8, 1));
    LoanDocument planned = *m.doc;
    planned.lumpSums = r.tables.lumpSums;
    planned.calculate();
    const double closing = planned.schedule.row(planned.schedule.rowCount() - 1).closing;
    QVERIFY2(closing >= 0 && closing < 0.005, qPrintable(QString::number(closing))); // $0.00
    QVERIFY2(PrepaymentPlan::summaryText(r, m.state.format)
                 .endsWith(QStringLiteral("The lump sum of 8/1/2028 repays the loan: $37,024.83, what it owes then.")),
             qPrintable(PrepaymentPlan::summaryText(r, m.state.format)));
}

// The payment of the last row pays what is owed; a lump sum on its date would take the loan
// below zero ($300.00 of it), so the plan leaves it out, and says so.
void tst_PrepaymentPlan::lumpSumOnThePaymentThatRepaysIsLeftOut()
{
    Mortgage m;
    PrepaymentPlan::Plan plan;
    plan.lumpSums = Series{day(2024, 8, 1), 1, 300, 0};
    const auto r = PrepaymentPlan::apply(*m.doc, plan, m.state.format);
    QVERIFY(r.lumpSums.loweredDate != 0);
    QCOMPARE(r.lumpSums.loweredTo, 0.0);
    LoanDocument planned = *m.doc;
    planned.lumpSums = r.tables.lumpSums;
    planned.calculate();
    const ScheduleRow &last = planned.schedule.row(planned.schedule.rowCount() - 1);
    QCOMPARE(last.date, r.lumpSums.loweredDate);
    QVERIFY(!last.hasLumpSum);
    QVERIFY2(last.closing >= 0 && last.closing < 0.005, qPrintable(QString::number(last.closing)));
    const QString text = PrepaymentPlan::summaryText(r, m.state.format);
    QVERIFY2(text.endsWith(QStringLiteral("The payment of %1 repays the loan: its lump sum is left out.")
                               .arg(m.state.format.formatDate(r.lumpSums.loweredDate))),
             qPrintable(text));
}

// Regression: the increase raised the stored payment (717.926...) rather than the payment paid:
// 5 % gave $753.82 where 717.93 x 1.05 = 753.8265 is $753.83.
void tst_PrepaymentPlan::increaseFromThePaymentPaid()
{
    Mortgage m;
    m.doc->paymentChanges.clear();
    m.doc->basicPayment = 717.926;
    m.doc->calculate();
    PrepaymentPlan::Plan plan;
    plan.increases = Series{day(2025, 8, 1), 12, 5, day(2025, 8, 1)};
    const auto r = PrepaymentPlan::apply(*m.doc, plan, m.state.format);
    QCOMPARE(r.tables.paymentChanges.recordCount(), 1);
    QCOMPARE(r.tables.paymentChanges.value(1, m.state.format.locale()), 753.83);
}

void tst_PrepaymentPlan::fivePercentAYearForTenYears()
{
    Mortgage m;
    PrepaymentPlan::Plan plan;
    plan.increases = Series{day(2025, 8, 1), 12, 5, day(2034, 8, 1)};
    const auto r = PrepaymentPlan::apply(*m.doc, plan, m.state.format);
    QCOMPARE(r.increases.added, 10);
    // Each on the one before, to the cent half away from zero. On 1 August 2029 the payment in
    // force is the document's own change of that row (2500): raised, it replaces that record, as
    // typing into the cell would.
    const QList<double> expected{2497.79, 2622.68, 2753.81, 2891.50, 2625.00,
                                 2756.25, 2894.06, 3038.76, 3190.70, 3350.24};
    const ChangeTable &t = r.tables.paymentChanges;
    QCOMPARE(t.recordCount(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(date(t.date(i + 1)), QDate(2025 + i, 8, 1));
        QCOMPARE(t.value(i + 1, m.state.format.locale()), expected[i]);
    }
}

void tst_PrepaymentPlan::noIncreaseAfterThePayoff()
{
    Mortgage m;
    PrepaymentPlan::Plan plan;
    // Raised by half each month, the payment repays the loan within two years; each increase
    // finds its row on the schedule the ones before it leave.
    plan.increases = Series{day(2024, 9, 15), 1, 50, day(2030, 1, 1)};
    const auto r = PrepaymentPlan::apply(*m.doc, plan, m.state.format);
    QVERIFY2(r.increases.added > 0 && r.increases.leftOut > 0, "the plan did not run past the payoff");
    QCOMPARE(r.increases.added + r.increases.leftOut, 64);
    for (const DateValue d : r.increases.dates)
        QVERIFY2(d <= r.lastPaymentAfter, qPrintable(date(d).toString()));
    // On the payment row due on or after each date: 1 October for 15 September.
    QCOMPARE(date(r.increases.dates.front()), QDate(2024, 10, 1));
}

void tst_PrepaymentPlan::leftOut_data()
{
    QTest::addColumn<bool>("lumpSums");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("months");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("leftOut");
    // The loan starts on 1 July 2024: the first lump sum may fall on the 2nd. The term's last
    // payment is due on 1 July 2049.
    QTest::newRow("lump sum on the loan's start") << true << QDate(2024, 7, 1) << 1 << QDate(2024, 10, 1) << 3 << 1;
    QTest::newRow("lump sums after the term") << true << QDate(2049, 5, 1) << 1 << QDate(2050, 1, 1) << 3 << 6;
    QTest::newRow("increase with no payment due before the term's end")
        << false << QDate(2049, 5, 15) << 1 << QDate(2049, 9, 1) << 2 << 2;
}

void tst_PrepaymentPlan::leftOut()
{
    QFETCH(bool, lumpSums);
    QFETCH(QDate, first);
    QFETCH(int, months);
    QFETCH(QDate, last);
    QFETCH(int, added);
    QFETCH(int, leftOut);
    Mortgage m;
    // A loan that still owes at the end of its term, so that its last rows are payments.
    m.doc->paymentChanges.clear();
    m.doc->basicPayment = 2000;
    m.doc->calculate();
    PrepaymentPlan::Plan plan;
    const Series s{Functions::fromQDate(first), months, lumpSums ? 100.0 : 1.0, Functions::fromQDate(last)};
    (lumpSums ? plan.lumpSums : plan.increases) = s;
    const auto r = PrepaymentPlan::apply(*m.doc, plan, m.state.format);
    const PrepaymentPlan::Added &a = lumpSums ? r.lumpSums : r.increases;
    QCOMPARE(a.added, added);
    QCOMPARE(a.leftOut, leftOut);
    QVERIFY2(PrepaymentPlan::summaryText(r, m.state.format).contains(QStringLiteral("Left out: %1 ").arg(leftOut)),
             qPrintable(PrepaymentPlan::summaryText(r, m.state.format)));
}

void tst_PrepaymentPlan::undoGivesTheIdenticalScheduleAndTheCleanState_data()
{
    QTest::addColumn<PrepaymentPlan::Plan>("plan");
    PrepaymentPlan::Plan on31st, paysOff, increases, both;
    on31st.lumpSums = Series{day(2025, 1, 31), 12, 2000, day(2028, 12, 31)};
    paysOff.lumpSums = Series{day(2025, 8, 1), 12, 60000, 0};
    increases.increases = Series{day(2025, 8, 1), 12, 5, day(2034, 8, 1)};
    both.lumpSums = Series{day(2025, 1, 31), 12, 20000, 0};
    both.increases = Series{day(2025, 8, 1), 12, 5, 0};
    QTest::newRow("yearly on the 31st") << on31st;
    QTest::newRow("paid off early") << paysOff;
    QTest::newRow("5 % a year for ten years") << increases;
    QTest::newRow("lump sums and increases") << both;
}

void tst_PrepaymentPlan::undoGivesTheIdenticalScheduleAndTheCleanState()
{
    QFETCH(PrepaymentPlan::Plan, plan);
    Mortgage m;
    DocumentEditor editor(*m.doc, m.state.documentSlots);
    const QStringList before = scheduleTexts(*m.doc);
    const DocumentEditor::ChangeTables tablesBefore = editor.tables();
    const auto r = PrepaymentPlan::apply(*m.doc, plan, m.state.format);
    QVERIFY(editor.setTables(r.tables, PrepaymentPlan::changeName()));
    QCOMPARE(editor.undoStack()->count(), 1);
    QCOMPARE(editor.undoStack()->undoText(), QStringLiteral("Prepayment Plan"));
    QVERIFY2(editor.isChanged(), "the plan left the document unchanged");
    // The document computes what the plan showed before OK.
    QCOMPARE(m.doc->totalInterest, r.interestAfter);
    QCOMPARE(m.doc->actualLastPaymentDate, r.lastPaymentAfter);
    editor.undoStack()->undo();
    QCOMPARE(scheduleTexts(*m.doc), before);
    QCOMPARE(recordDates(m.doc->lumpSums), recordDates(tablesBefore.lumpSums));
    QCOMPARE(recordDates(m.doc->paymentChanges), recordDates(tablesBefore.paymentChanges));
    QVERIFY2(!editor.isChanged(), "undo did not reach the clean state");
    editor.undoStack()->redo();
    QCOMPARE(m.doc->totalInterest, r.interestAfter);
}

QTEST_GUILESS_MAIN(tst_PrepaymentPlan)
#include "tst_prepaymentplan.moc"
