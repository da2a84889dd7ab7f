// A lump sum larger than what the loan owes where it takes effect: the amount that repays the
// loan instead, checked against the engine's own schedule.
#include "core/messagesink.h"
#include "editing/celleditrules.h"
#include "editing/lumpsumbalance.h"
#include "schedulefixture.h"

#include <QTest>

namespace {
// The cases are named by position and not by date, because the dates come from a fixture that does
// not exist yet when the data rows are made. dateOf() turns a name into a date.
enum class When
{
    OnDueDate,
    BetweenDueDates,
    OnLumpSumOfPayment10,
    OnLastPayment,
    AfterEarlierRepayment
};

// The schedule must be calculated before this is called, since the last payment's date is read
// from its final row.
DateValue dateOf(const ScheduleFixture &f, When when)
{
    switch (when) {
    case When::OnDueDate:
        return f.due(6);
    case When::BetweenDueDates:
        // Ten days after a monthly due date always falls before the next one.
        return f.due(3) + 10;
    case When::OnLumpSumOfPayment10:
    case When::AfterEarlierRepayment:
        return f.due(10);
    case When::OnLastPayment:
        break;
    }
    // Lump sums can end a loan before its planned last payment, so the date comes from the
    // schedule as calculated and not from the planned number of payments.
    const Schedule &s = f.doc->schedule;
    return s.row(s.rowCount() - 1).date;
}

// Every ending balance of the schedule, from the first payment on.
QList<double> endingBalances(const LoanDocument &doc)
{
    // Lump-sum rows are left out, so the list holds one closing balance for each payment row.
    QList<double> balances;
    for (int r = 1; r < doc.schedule.rowCount(); ++r)
        if (doc.schedule.row(r).kind == RowKind::Payment)
            balances << doc.schedule.row(r).closing;
    return balances;
}

// Stands in for the user: it gives the same answer to every question and keeps the questions for
// the test to read. The enum is written with its full name because a plain Answer means this class
// here.
class Answer final : public MessageSink
{
public:
    Answer(MessageSink::Answer a) : answer(a) {}
    MessageSink::Answer answer;
    QStringList asked;
    void message(const QString &, const QString &, Icon) override {}
    MessageSink::Answer askYesNoCancel(const QString &text, const QString &, Icon) override
    {
        asked << text;
        return answer;
    }
};
} // namespace
Q_DECLARE_METATYPE(When)

class tst_LumpSumBalance : public QObject
{
    Q_OBJECT
private slots:
    void repayingAmount_data();
    void repayingAmount();
    void confirmAmountAsks();
};

// The flag tooLarge says whether a repaying amount is expected at all. The amount itself is not
// listed, as the test proves it by calculating the schedule with it.
void tst_LumpSumBalance::repayingAmount_data()
{
    QTest::addColumn<When>("when");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<bool>("roundToCents");
    // 10000 at 6 %, 24 monthly payments of 450; lump sums of 1000 on payment 10 and 500 after 12.
    // Each unrounded and rounded each period to the cent (a credit rounded too).
    auto add = [](const char *name, When when, double amount, bool tooLarge) {
        // Each call makes two rows, one per rounding mode, and the second gets a longer name so
        // that the two can be told apart in the output.
        QTest::newRow(name) << when << amount << tooLarge << false;
        QTest::addRow("%s, to the cent", name) << when << amount << tooLarge << true;
    };
    add("on a due date", When::OnDueDate, 20000.0, true);
    add("between due dates, with its interest credit", When::BetweenDueDates, 20000.0, true);
    add("between due dates, an amount of odd cents", When::BetweenDueDates, 20000.37, true);
    // There is already 1000 on this date and an entry replaces it, so the 9000 has to be weighed
    // against what the loan owes without that 1000.
    add("replacing the lump sum of payment 10", When::OnLumpSumOfPayment10, 9000.0, true);
    add("no more than the balance", When::OnDueDate, 1000.0, false);
    add("a negative lump sum", When::OnDueDate, -20000.0, false);
    // The payment already takes all that is left, so any lump sum here is too much and the
    // expected repaying amount is 0.
    add("on the last payment, which repays the loan itself", When::OnLastPayment, 100.0, true);
    add("after a lump sum that repays the loan earlier", When::AfterEarlierRepayment, 500.0, false);
}

void tst_LumpSumBalance::repayingAmount()
{
    QFETCH(When, when);
    QFETCH(double, amount);
    QFETCH(bool, tooLarge);
    QFETCH(bool, roundToCents);
    auto f = ScheduleFixture::withChanges();
    f->doc->roundToCents = roundToCents;
    // The rounding mode affects the balances, so the schedule is calculated anew before anything
    // is read from it.
    f->calculate();
    if (when == When::AfterEarlierRepayment) {
        // The 20000 on payment 2 repays the loan early, so at payment 10 there is no balance for
        // the 500 to exceed.
        CellEditRules::applyValue(f->doc->lumpSums, f->due(2), 20000, f->state.format);
        f->calculate();
    }
    const DateValue date = dateOf(*f, when);
    // The table is passed apart from the document, so an edited table can be judged before it is
    // put into the document.
    const auto repaying = LumpSumBalance::repayingAmount(*f->doc, f->doc->lumpSums, date, amount);
    // The optional holds a value only for an amount that is too large. An acceptable amount, a
    // negative one included, gives an empty one, and there is nothing more to prove.
    QCOMPARE(bool(repaying), tooLarge);
    if (!repaying)
        return;
    if (when == When::OnLastPayment)
        QCOMPARE(*repaying, 0.0);
    // Entered, it repays the loan to the cent, and no balance goes below zero.
    ChangeTable lumps = f->doc->lumpSums;
    // Replaces any lump sum already on the date. The changed copy is kept because the two checks
    // at the end pass it in again.
    CellEditRules::applyValue(lumps, date, *repaying, f->state.format);
    f->doc->lumpSums = lumps;
    f->calculate();
    const QList<double> balances = endingBalances(*f->doc);
    for (double b : balances)
        QVERIFY2(b >= 0, qPrintable(QStringLiteral("negative ending balance %1").arg(b)));
    // Together with the loop above, this puts the final balance between zero and one cent.
    QVERIFY2(balances.last() < 0.01, qPrintable(QString::number(balances.last())));
    // The amount offered has to be acceptable itself, or a user who took the offer would be asked
    // again.
    QVERIFY2(!LumpSumBalance::repayingAmount(*f->doc, lumps, date, *repaying),
             "the repaying amount is itself too large");
    // And it is the largest such amount: two cents more go below zero.
    if (*repaying > 0)
        QVERIFY(LumpSumBalance::repayingAmount(*f->doc, lumps, date, *repaying + 0.02));
}

void tst_LumpSumBalance::confirmAmountAsks()
{
    auto f = ScheduleFixture::withChanges();
    const DateValue date = f->due(6);
    // The optional is dereferenced without a check, which relies on 20000 being too large on the
    // due date of payment 6, as the first data row of the test above expects.
    const double repaying = *LumpSumBalance::repayingAmount(*f->doc, f->doc->lumpSums, date, 20000);
    Answer enter(MessageSink::Answer::Yes), keep(MessageSink::Answer::No);
    // Yes takes the repaying amount and No keeps the amount as typed, even though it is too large.
    // The question advises and does not forbid.
    QCOMPARE(LumpSumBalance::confirmAmount(*f->doc, f->doc->lumpSums, date, 20000, enter), repaying);
    QCOMPARE(LumpSumBalance::confirmAmount(*f->doc, f->doc->lumpSums, date, 20000, keep), 20000.0);
    const QString owed = f->state.format.currency(repaying);
    const QString typed =
        QStringLiteral("A lump sum of %1 on %2").arg(f->state.format.currency(20000), f->state.format.formatDate(date));
    // value(0) gives an empty string when nothing was asked, so the test then fails with a message
    // instead of reading past the list.
    QVERIFY2(keep.asked.value(0).contains(typed), qPrintable(keep.asked.value(0)));
    QVERIFY2(keep.asked.value(0).contains(owed + QStringLiteral(" repays it then")), qPrintable(keep.asked.value(0)));
    // No question for an amount the loan owes.
    QCOMPARE(LumpSumBalance::confirmAmount(*f->doc, f->doc->lumpSums, date, 500, keep), 500.0);
    // The one question is from the 20000 above, so the 500 was accepted in silence.
    QCOMPARE(keep.asked.size(), 1);
}

QTEST_GUILESS_MAIN(tst_LumpSumBalance)
#include "tst_lumpsumbalance.moc"
