// A rate change on a document: the payment kept (with its trigger rate), recomputed or given,
// the figures before OK, the refusals, and the one undoable "Rate Change". The loan pays only its
// interest, so the balance on every date is 120,000.00 and each figure is worked by hand.
#include "../support/interestonlyloan.h"
#include "../support/scheduletexts.h"
#include "core/functions.h"
#include "editing/documenteditor.h"
#include "ratechange/ratechange.h"

#include <QTest>

#include <cmath>

namespace {
// The level payment of 120,000 at 7.2 % (0.6 % a month) over the 264 payments left after 36:
// 120,000 x 0.006 / (1 - 1.006^-264) = 906.95 to the cent.
double resetPayment() { return std::round(120000 * 0.006 / (1 - std::pow(1.006, -264)) * 100) / 100; }

} // namespace

Q_DECLARE_METATYPE(RateChange::PaymentRule)

class tst_RateChangePlan : public QObject
{
    Q_OBJECT
private slots:
    void keptPaymentTellsItsTriggerRate();
    void recomputedAndGivenPayments_data();
    void recomputedAndGivenPayments();
    void refusals_data();
    void refusals();
    void undoGivesIdenticalScheduleAndCleanState();
    void changeOfNothingPushesNothing();
};

void tst_RateChangePlan::keptPaymentTellsItsTriggerRate()
{
    auto f = interestOnlyLoan();
    const RateChange::Outcome out = RateChange::plan(*f->doc, {dayOf(2028, 1, 1), 5, RateChange::PaymentRule::Keep, 0});
    QVERIFY2(out.ok(), qPrintable(out.refusal));
    // $600.00 is exactly the interest at 6 %: the balance stops falling above 6 % itself.
    QVERIFY(out.triggerRate);
    QVERIFY(std::abs(*out.triggerRate - 0.06) < 1e-12);
    QCOMPARE(out.triggerText,
             QStringLiteral("At $600.00 a month on $120,000.00 the balance stops falling above 6.00%."));
    // Today: payments 37 to 60 left, 24 x 600 of interest; the balance never falls.
    QCOMPARE(out.today.payment, 600.0);
    QCOMPARE(out.today.interestRemaining, 14400.0);
    QCOMPARE(out.today.balanceAtEndOfTerm, 120000.0);
    QCOMPARE(out.today.lastPaymentDate, dayOf(2029, 12, 1));
    // At 5 % (5 / 12 % a month, 500.00 of interest) the $100.00 over it repays principal.
    QCOMPARE(out.after.payment, 600.0);
    QVERIFY(out.after.balanceAtEndOfTerm < 120000);
    QVERIFY(out.after.interestRemaining < 24 * 500.0);
    QCOMPARE(out.tables.paymentChanges.recordCount(), 0);
}

void tst_RateChangePlan::recomputedAndGivenPayments_data()
{
    QTest::addColumn<RateChange::PaymentRule>("rule");
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("payment");
    QTest::newRow("recomputed") << RateChange::PaymentRule::Recompute << 0.0 << resetPayment();
    // 720.00 is the interest at 7.2 %: the balance stays.
    QTest::newRow("given") << RateChange::PaymentRule::Given << 720.0 << 720.0;
}

void tst_RateChangePlan::recomputedAndGivenPayments()
{
    QFETCH(RateChange::PaymentRule, rule);
    QFETCH(double, given);
    QFETCH(double, payment);
    auto f = interestOnlyLoan();
    const RateChange::Outcome out = RateChange::plan(*f->doc, {dayOf(2028, 1, 1), 7.2, rule, given});
    QVERIFY2(out.ok(), qPrintable(out.refusal));
    QCOMPARE(out.after.payment, payment);
    QCOMPARE(out.tables.rateChanges.recordCount(), 1);
    QCOMPARE(out.tables.paymentChanges.recordCount(), 1);
    QCOMPARE(out.tables.paymentChanges.date(1), dayOf(2028, 1, 1));
    QVERIFY(!out.triggerRate);
    if (given > 0) {
        QCOMPARE(out.after.balanceAtEndOfTerm, 120000.0);
        QCOMPARE(out.after.interestRemaining, 24 * 720.0);
    }
    // Run on to the end of the amortization, the recomputed payment ends the loan with payment
    // 300 (1 December 2049).
    LoanDocument whole = out.changed;
    whole.termPayments = 300;
    whole.calculate();
    if (rule == RateChange::PaymentRule::Recompute) {
        QCOMPARE(whole.actualLastPaymentDate, dayOf(2049, 12, 1));
        QCOMPARE(whole.schedule.row(whole.schedule.rowCount() - 1).closing, 0.0);
    }
}

void tst_RateChangePlan::refusals_data()
{
    QTest::addColumn<DateValue>("date");
    QTest::addColumn<double>("rate");
    QTest::addColumn<RateChange::PaymentRule>("rule");
    QTest::addColumn<double>("payment");
    QTest::addColumn<QString>("message");
    using R = RateChange::PaymentRule;
    QTest::newRow("no payment on that date")
        << dayOf(2028, 1, 2) << 5.0 << R::Keep << 0.0 << "No payment is due on 1/2/2028.";
    QTest::newRow("after the term") << dayOf(2030, 1, 1) << 5.0 << R::Keep << 0.0 << "No payment is due on 1/1/2030.";
    QTest::newRow("rate above 1000 %") << dayOf(2028, 1, 1) << 1000.5 << R::Recompute << 0.0 << "annual rate must be";
    QTest::newRow("negative payment") << dayOf(2028, 1, 1) << 5.0 << R::Given << -1.0 << "payment must be";
}

void tst_RateChangePlan::refusals()
{
    QFETCH(DateValue, date);
    QFETCH(double, rate);
    QFETCH(RateChange::PaymentRule, rule);
    QFETCH(double, payment);
    QFETCH(QString, message);
    auto f = interestOnlyLoan();
    const RateChange::Outcome out = RateChange::plan(*f->doc, {date, rate, rule, payment});
    QVERIFY2(out.refusal.contains(message), qPrintable(out.refusal));
}

void tst_RateChangePlan::undoGivesIdenticalScheduleAndCleanState()
{
    auto f = interestOnlyLoan();
    LoanDocument &doc = *f->doc;
    DocumentEditor editor(doc, f->state.documentSlots);
    editor.documentSaved();
    const QStringList before = scheduleTexts(doc);
    const RateChange::Request request{dayOf(2028, 1, 1), 7.2, RateChange::PaymentRule::Recompute, 0};
    const RateChange::Outcome preview = RateChange::plan(doc, request);

    QVERIFY(RateChange::apply(editor, request));
    QCOMPARE(editor.undoStack()->count(), 1);
    QCOMPARE(editor.undoStack()->undoText(), QStringLiteral("Rate Change"));
    QVERIFY(editor.isChanged());
    QCOMPARE(doc.paymentChangeAmount(1), resetPayment());
    // The schedule is the one the dialog showed before OK.
    QCOMPARE(scheduleTexts(doc), scheduleTexts(preview.changed));

    editor.undoStack()->undo();
    QCOMPARE(scheduleTexts(doc), before);
    QCOMPARE(doc.rateChanges.recordCount(), 0);
    QCOMPARE(doc.paymentChanges.recordCount(), 0);
    QVERIFY(!editor.isChanged());
    editor.undoStack()->redo();
    QCOMPARE(scheduleTexts(doc), scheduleTexts(preview.changed));
}

void tst_RateChangePlan::changeOfNothingPushesNothing()
{
    auto f = interestOnlyLoan();
    DocumentEditor editor(*f->doc, f->state.documentSlots);
    QString refusal;
    // 6 % is the loan's rate and the payment is kept: a rate record of the same rate.
    QVERIFY(RateChange::apply(editor, {dayOf(2028, 1, 1), 6, RateChange::PaymentRule::Keep, 0}, &refusal));
    const int count = editor.undoStack()->count();
    QVERIFY(!RateChange::apply(editor, {dayOf(2028, 1, 1), 6, RateChange::PaymentRule::Keep, 0}, &refusal));
    QCOMPARE(editor.undoStack()->count(), count);
    QVERIFY(!refusal.isEmpty());
}

QTEST_GUILESS_MAIN(tst_RateChangePlan)
#include "tst_ratechangeplan.moc"
