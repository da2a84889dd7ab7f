// Renewing at the end of the term: the payment each rule gives, where the records land, renewing a
// renewed loan, the refusals, and the one undoable "Renewal".
#include "../support/scheduletexts.h"
#include "core/loancomparison.h"
#include "core/loanlimits.h"
#include "editing/documenteditor.h"
#include "renewal/renewal.h"
#include "schedulefixture.h"

#include <QTest>

#include <cmath>

namespace {

// A Canadian mortgage: 400,000 at 4.79 % compounded semi-annually, amortized over 25 years and
// contracted for a five-year term (60 monthly payments of 2,278.83) from 1 August 2024; or the
// same paid every two weeks, accelerated (half the monthly payment), for 130 payments.
std::unique_ptr<ScheduleFixture> fiveYearTerm(PaymentFrequency frequency = PaymentFrequency::Monthly)
{
    const bool monthly = frequency == PaymentFrequency::Monthly;
    auto f = std::make_unique<ScheduleFixture>(400000, 0.0479, int(frequency), monthly ? 60 : 130,
                                               monthly ? 2278.83 : 1139.42, QDate(2024, 8, 1));
    f->doc->amortization = 25;
    f->doc->amortUnit = AmortUnit::Years;
    f->state.documentSlots.state(f->doc->slot).untitled = false;
    f->calculate();
    return f;
}

// The level payment of a spreadsheet, PMT(r, n, -pv), with the periodic rate of an annual rate
// compounded twice a year over `perYear` payments a year.
double pmt(double annualRate, double perYear, double n, double pv)
{
    const double r = std::pow(1 + annualRate / 2, 2 / perYear) - 1;
    return pv * r / (1 - std::pow(1 + r, -n));
}

double cents(double v) { return std::round(v * 100) / 100; }

// The rows of a schedule chain: each row opens with the balance the one before closed with.
void checkChained(const LoanDocument &doc)
{
    const Schedule &s = doc.schedule;
    for (int r = 3; r < s.rowCount(); ++r) // from the second payment: the start row holds no closing balance
        if (s.row(r).kind == RowKind::Payment)
            QVERIFY2(std::abs(s.row(r).opening - s.row(r - 1).closing) < 0.005, qPrintable(QString::number(r)));
}

} // namespace

class tst_Renewal : public QObject
{
    Q_OBJECT
private slots:
    void renewMonthlyMortgage_data();
    void renewMonthlyMortgage();
    void keptAmortizationEndsWithTheAmortization();
    void noAmortizationLeftRepaysWithinTheNewTerm();
    void renewTwoWeeklyAccelerated();
    void renewRenewedLoan();
    void paidOffLoanIsRefused();
    void refusedValues_data();
    void refusedValues();
    void undoGivesIdenticalScheduleAndCleanState();
    void paymentBelowTheInterestIsWarnedOf_data();
    void paymentBelowTheInterestIsWarnedOf();
};

void tst_Renewal::renewMonthlyMortgage_data()
{
    QTest::addColumn<Renewal::PaymentRule>("rule");
    QTest::addColumn<double>("given");
    QTest::addColumn<bool>("paymentRecord");
    QTest::newRow("keep the amortization") << Renewal::PaymentRule::KeepAmortization << 0.0 << true;
    QTest::newRow("keep the payment") << Renewal::PaymentRule::KeepPayment << 0.0 << false;
    QTest::newRow("a given payment") << Renewal::PaymentRule::Given << 2500.0 << true;
}

void tst_Renewal::renewMonthlyMortgage()
{
    QFETCH(Renewal::PaymentRule, rule);
    QFETCH(double, given);
    QFETCH(bool, paymentRecord);
    auto f = fiveYearTerm();
    const LoanDocument &doc = *f->doc;
    const Renewal::Start start = Renewal::startOf(doc);
    QVERIFY(start.renewable);
    QCOMPARE(start.balance, LoanComparison::balanceAtEndOfTerm(doc));
    QCOMPARE(start.endOfTerm, f->due(60));
    QCOMPARE(start.renewalDate, f->due(61));
    QCOMPARE(start.defaultTerm, 60);
    QCOMPARE(start.payment, 2278.83);

    const Renewal::Outcome out = Renewal::plan(doc, {5.29, 60, rule, given});
    QVERIFY2(out.ok(), qPrintable(out.refusal));
    QCOMPARE(out.warning, QString());
    // A new contract, from the first payment of the new term.
    QCOMPARE(out.renewed.renewalDates, std::vector<DateValue>{f->due(61)});
    // Keeping the amortization: the balance repaid at 5.29 % over the 240 payments left of 300.
    const double expected = rule == Renewal::PaymentRule::KeepAmortization ? cents(pmt(0.0529, 12, 240, start.balance))
        : rule == Renewal::PaymentRule::KeepPayment                        ? 2278.83
                                                                           : given;
    QCOMPARE(out.payment, expected);
    // A kept payment tells its trigger rate: i = 2,278.83 / balance, j = 2 x ((1 + i)^6 - 1).
    const double i = 2278.83 / start.balance;
    QCOMPARE(out.triggerText,
             rule == Renewal::PaymentRule::KeepPayment
                 ? QStringLiteral("At $2,278.83 a month on %1 the balance stops falling above %2.")
                       .arg(doc.format().currency(start.balance), doc.format().percent(2 * (std::pow(1 + i, 6) - 1)))
                 : QString());

    const LoanDocument &renewed = out.renewed;
    QCOMPARE(renewed.termPayments, 120.0);
    QCOMPARE(renewed.rateChanges.recordCount(), 1);
    QCOMPARE(renewed.rateChangeDate(1), f->due(61));
    QCOMPARE(renewed.rateChangeRate(1), 0.0529);
    QCOMPARE(renewed.paymentChanges.recordCount(), paymentRecord ? 1 : 0);
    if (paymentRecord) {
        QCOMPARE(renewed.paymentChangeDate(1), f->due(61));
        QCOMPARE(renewed.paymentChangeAmount(1), expected);
    }
    // The first term is the schedule it was; the new one pays the new payment at the new rate.
    const Schedule &s = renewed.schedule;
    for (int r = 1; r < doc.schedule.rowCount(); ++r)
        QCOMPARE(s.row(r).closing, doc.schedule.row(r).closing);
    QCOMPARE(s.row(s.rowCount() - 1).period, 120);
    QCOMPARE(s.row(62).annualRate, 0.0529);
    QCOMPARE(s.row(62).payment, expected);
    QCOMPARE(s.row(s.rowCount() - 1).payment, expected);
    checkChained(renewed);
    QCOMPARE(out.balanceAtEndOfTerm, s.row(s.rowCount() - 1).closing);
    QCOMPARE(out.interest, s.row(s.rowCount() - 1).cumInterest - doc.schedule.row(61).cumInterest);
    QCOMPARE(out.lastPaymentDate, f->due(120));
}

void tst_Renewal::keptAmortizationEndsWithTheAmortization()
{
    // Renewed for the 240 payments left, the loan ends on the 300th payment, as its amortization
    // does; what is left is only the payment's rounding to the cent carried over 240 payments.
    auto f = fiveYearTerm();
    const Renewal::Outcome out = Renewal::plan(*f->doc, {5.29, 240, Renewal::PaymentRule::KeepAmortization, 0});
    QVERIFY2(out.ok(), qPrintable(out.refusal));
    QCOMPARE(out.lastPaymentDate, f->due(300));
    const double r = std::pow(1 + 0.0529 / 2, 1 / 6.0) - 1;
    const double roundingCarried = 0.005 * (std::pow(1 + r, 240) - 1) / r;
    QVERIFY2(std::abs(out.balanceAtEndOfTerm) <= roundingCarried,
             qPrintable(QStringLiteral("%1 left, at most %2").arg(out.balanceAtEndOfTerm).arg(roundingCarried)));
}

void tst_Renewal::noAmortizationLeftRepaysWithinTheNewTerm()
{
    // Amortized over five years but paid as over 25: the term's 60 payments use up the whole
    // amortization, so the renewal repays the balance over its own 24 payments.
    auto f = fiveYearTerm();
    f->doc->amortization = 5;
    const Renewal::Start start = Renewal::startOf(*f->doc);
    QCOMPARE(start.remainingAmortization, 0.0);
    const Renewal::Outcome out = Renewal::plan(*f->doc, {5.29, 24, Renewal::PaymentRule::KeepAmortization, 0});
    QVERIFY2(out.ok(), qPrintable(out.refusal));
    QCOMPARE(out.payment, cents(pmt(0.0529, 12, 24, start.balance)));
    QCOMPARE(out.lastPaymentDate, f->due(84));
    QVERIFY2(std::abs(out.balanceAtEndOfTerm) < 0.2, qPrintable(QString::number(out.balanceAtEndOfTerm)));
}

void tst_Renewal::renewTwoWeeklyAccelerated()
{
    auto f = fiveYearTerm(PaymentFrequency::TwoWeeksAccelerated);
    const Renewal::Start start = Renewal::startOf(*f->doc);
    QVERIFY(start.renewable);
    QCOMPARE(start.renewalDate, f->due(130) + 14);
    const Renewal::Outcome out = Renewal::plan(*f->doc, {5.29, 130, Renewal::PaymentRule::KeepAmortization, 0});
    QVERIFY2(out.ok(), qPrintable(out.refusal));
    // Half the monthly payment that repays the balance over what is left of the 25 years: 130
    // payments of 14 days are 130 x 14 x 12 / 365 months of the 300. (It used to be the plain
    // two-weekly payment, $1,049.51.)
    const double months = 300 - 130 * 14 * 12 / 365.0;
    QCOMPARE(out.payment, cents(cents(pmt(0.0529, 12, months, start.balance)) / 2));
    QCOMPARE(out.renewed.rateChangeDate(1), f->due(131));
    QCOMPARE(out.lastPaymentDate, f->due(260));
    checkChained(out.renewed);
}

void tst_Renewal::renewRenewedLoan()
{
    auto f = fiveYearTerm();
    DocumentEditor editor(*f->doc, f->state.documentSlots);
    QVERIFY(Renewal::apply(editor, {5.29, 60, Renewal::PaymentRule::KeepAmortization, 0}));
    const LoanDocument &doc = *f->doc;
    const Renewal::Start start = Renewal::startOf(doc);
    // From the new end: the current term is the 60 payments since the renewal.
    QVERIFY(start.renewable);
    QCOMPARE(start.renewalDate, f->due(121));
    QCOMPARE(start.defaultTerm, 60);
    QCOMPARE(start.annualRate, 0.0529);
    QVERIFY(Renewal::apply(editor, {3.99, start.defaultTerm, Renewal::PaymentRule::KeepAmortization, 0}));
    QCOMPARE(doc.termPayments, 180.0);
    QCOMPARE(doc.rateChanges.recordCount(), 2);
    QCOMPARE(doc.rateChangeDate(2), f->due(121));
    QCOMPARE(doc.paymentChangeDate(2), f->due(121));
    QCOMPARE(doc.paymentChangeAmount(2), cents(pmt(0.0399, 12, 180, start.balance)));
    QCOMPARE(editor.undoStack()->count(), 2);
    QCOMPARE(doc.renewalDates, (std::vector<DateValue>{f->due(61), f->due(121)}));
}

void tst_Renewal::paidOffLoanIsRefused()
{
    // The whole amortization in one term, with a payment above the level one: repaid early.
    auto f = std::make_unique<ScheduleFixture>(400000, 0.0479, 0, 300, 2300, QDate(2024, 8, 1));
    f->doc->amortization = 25;
    f->calculate();
    QCOMPARE(LoanComparison::balanceAtEndOfTerm(*f->doc), 0.0);
    QVERIFY(!Renewal::startOf(*f->doc).renewable);
    DocumentEditor editor(*f->doc, f->state.documentSlots);
    QString refusal;
    QVERIFY(!Renewal::apply(editor, {5.29, 60, Renewal::PaymentRule::KeepPayment, 0}, &refusal));
    QVERIFY2(refusal.contains(QStringLiteral("repaid")), qPrintable(refusal));
    QCOMPARE(editor.undoStack()->count(), 0);
    QCOMPARE(f->doc->termPayments, 300.0);
}

void tst_Renewal::refusedValues_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("term");
    QTest::addColumn<Renewal::PaymentRule>("rule");
    QTest::addColumn<double>("payment");
    QTest::addColumn<QString>("refusal");
    const auto keep = Renewal::PaymentRule::KeepAmortization;
    QTest::newRow("rate above 1000 %") << 1000.5 << 60 << keep << 0.0 << "annual rate";
    QTest::newRow("rate below 0") << -1.0 << 60 << keep << 0.0 << "annual rate";
    QTest::newRow("term of no payment") << 5.0 << 0 << keep << 0.0 << "new term";
    QTest::newRow("term past the limit of periods")
        << 5.0 << LoanLimits::kMaxPeriods - 60 + 1 << keep << 0.0 << "new term";
    QTest::newRow("payment above the largest amount")
        << 5.0 << 60 << Renewal::PaymentRule::Given << LoanLimits::kMaxAmount * 2 << "payment";
}

void tst_Renewal::refusedValues()
{
    QFETCH(double, rate);
    QFETCH(int, term);
    QFETCH(Renewal::PaymentRule, rule);
    QFETCH(double, payment);
    QFETCH(QString, refusal);
    auto f = fiveYearTerm();
    const Renewal::Outcome out = Renewal::plan(*f->doc, {rate, term, rule, payment});
    QVERIFY2(out.refusal.contains(refusal), qPrintable(out.refusal));
    // The longest term allowed is taken.
    QVERIFY(Renewal::plan(*f->doc, {5.0, LoanLimits::kMaxPeriods - 60, Renewal::PaymentRule::KeepPayment, 0}).ok());
}

void tst_Renewal::undoGivesIdenticalScheduleAndCleanState()
{
    auto f = fiveYearTerm();
    LoanDocument &doc = *f->doc;
    DocumentEditor editor(doc, f->state.documentSlots);
    const QStringList before = scheduleTexts(doc);
    const Renewal::Outcome preview = Renewal::plan(doc, {5.29, 60, Renewal::PaymentRule::KeepAmortization, 0});
    QVERIFY(!editor.isChanged());

    QVERIFY(Renewal::apply(editor, {5.29, 60, Renewal::PaymentRule::KeepAmortization, 0}));
    QCOMPARE(editor.undoStack()->count(), 1);
    QCOMPARE(editor.undoStack()->undoText(), QStringLiteral("Renewal"));
    QVERIFY(editor.isChanged());
    // The schedule is the one the dialog showed before OK.
    QCOMPARE(scheduleTexts(doc), scheduleTexts(preview.renewed));

    editor.undoStack()->undo();
    QCOMPARE(scheduleTexts(doc), before);
    QCOMPARE(doc.termPayments, 60.0);
    QCOMPARE(doc.rateChanges.recordCount(), 0);
    QCOMPARE(doc.paymentChanges.recordCount(), 0);
    QVERIFY(doc.renewalDates.empty());
    QVERIFY(!editor.isChanged());
    editor.undoStack()->redo();
    QCOMPARE(scheduleTexts(doc), scheduleTexts(preview.renewed));
    // Compared with itself without its changes: the renewed term at the first rate and payment.
    const LoanDocument plain = LoanComparison::withoutChanges(doc);
    QCOMPARE(plain.termPayments, 120.0);
    QCOMPARE(plain.schedule.row(plain.schedule.rowCount() - 1).annualRate, 0.0479);
}

void tst_Renewal::paymentBelowTheInterestIsWarnedOf_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<Renewal::PaymentRule>("rule");
    QTest::addColumn<bool>("warned");
    QTest::newRow("the payment kept at 12 %") << 12.0 << Renewal::PaymentRule::KeepPayment << true;
    QTest::newRow("the payment kept at 5.29 %") << 5.29 << Renewal::PaymentRule::KeepPayment << false;
    QTest::newRow("the amortization kept at 12 %") << 12.0 << Renewal::PaymentRule::KeepAmortization << false;
}

// Renewed with a payment below the interest, the balance grows: the renewal is made, and told.
void tst_Renewal::paymentBelowTheInterestIsWarnedOf()
{
    QFETCH(double, rate);
    QFETCH(Renewal::PaymentRule, rule);
    QFETCH(bool, warned);
    auto f = fiveYearTerm();
    const Renewal::Start start = Renewal::startOf(*f->doc);
    const Renewal::Outcome out = Renewal::plan(*f->doc, {rate, 60, rule, 0});
    QVERIFY2(out.ok(), qPrintable(out.refusal));
    if (!warned) {
        QCOMPARE(out.warning, QString());
        return;
    }
    // The first month's interest: the balance at (1 + 6 %)^(1/6) - 1.
    const double interest = cents(start.balance * (std::pow(1.06, 1 / 6.0) - 1));
    const DisplayFormat &f2 = f->state.format;
    QCOMPARE(out.warning, QStringLiteral("The payment of $2,278.83 does not cover the interest of %1: the balance grows "
                                         "to %2 by the end of the term.")
                              .arg(f2.currency(interest), f2.currency(out.balanceAtEndOfTerm)));
    QVERIFY(out.balanceAtEndOfTerm > start.balance);
}

QTEST_GUILESS_MAIN(tst_Renewal)
#include "tst_renewal.moc"
