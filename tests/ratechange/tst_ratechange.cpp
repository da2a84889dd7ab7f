// A rate change in the middle of a loan: the annual rate made periodic and back, the trigger rate
// of a fixed payment, and the payment after a reset. Expected values are worked by hand in the
// rows (or are a lender's table values); the schedules come from the engine.
#include "core/functions.h"
#include "core/loanlimits.h"
#include "ratechange/ratereset.h"
#include "ratechange/triggerrate.h"
#include "schedulefixture.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(LoanType)
Q_DECLARE_METATYPE(Compounding)
Q_DECLARE_METATYPE(PaymentFrequency)

namespace {

RateBasis basis(Compounding compounding, PaymentFrequency frequency = PaymentFrequency::Monthly,
                LoanType type = LoanType::Mortgage)
{
    return {type, compounding, frequency, PeriodsPerYearChoice::AverageYear};
}

// The schedule row of payment n of a schedule without lump sums (row 1 is the start row).
const ScheduleRow &paymentRow(const LoanDocument &doc, int n) { return doc.schedule.row(n + 1); }

} // namespace

class tst_RateChange : public QObject
{
    Q_OBJECT
private slots:
    void annualRateInvertsPeriodicRate_data();
    void annualRateInvertsPeriodicRate();
    void triggerRate_data();
    void triggerRate();
    void balanceStopsFallingAtTheTriggerRate_data();
    void balanceStopsFallingAtTheTriggerRate();
    void triggerRateRefusals_data();
    void triggerRateRefusals();
    void resetPayment_data();
    void resetPayment();
    void resetPaymentEndsTheLoanWithItsAmortization();
    void resetPaymentRefusals_data();
    void resetPaymentRefusals();
};

void tst_RateChange::annualRateInvertsPeriodicRate_data()
{
    QTest::addColumn<LoanType>("type");
    QTest::addColumn<Compounding>("compounding");
    QTest::addColumn<PaymentFrequency>("frequency");
    using C = Compounding;
    using F = PaymentFrequency;
    const LoanType mortgage = LoanType::Mortgage;
    QTest::newRow("semi-annual, monthly") << mortgage << C::SemiAnnual << F::Monthly;
    QTest::newRow("semi-annual, two weeks accelerated") << mortgage << C::SemiAnnual << F::TwoWeeksAccelerated;
    QTest::newRow("semi-annual, weekly") << mortgage << C::SemiAnnual << F::Weekly;
    QTest::newRow("monthly, monthly") << mortgage << C::Monthly << F::Monthly;
    QTest::newRow("monthly, two weeks") << mortgage << C::Monthly << F::TwoWeeks;
    QTest::newRow("annual, weekly") << mortgage << C::Annual << F::Weekly;
    QTest::newRow("quarterly, monthly") << mortgage << C::Quarterly << F::Monthly;
    // A personal loan compounds monthly whatever its code says.
    QTest::newRow("personal loan coded semi-annual, weekly") << LoanType::Personal << C::SemiAnnual << F::Weekly;
}

void tst_RateChange::annualRateInvertsPeriodicRate()
{
    QFETCH(LoanType, type);
    QFETCH(Compounding, compounding);
    QFETCH(PaymentFrequency, frequency);
    const RateBasis b = basis(compounding, frequency, type);
    for (const double annual : {0.000001, 0.0479, 0.25, 10.0}) {
        const double periodic = Functions::periodicRateOf(annual, b.paymentsPerYear(), type, compounding);
        const double back = b.annualRate(periodic);
        // Within a 1e-10 of a percentage point: periodicRateOf's (1 + j / m)^(m / n) - 1 itself
        // cancels digits of a tiny rate.
        QVERIFY2(std::abs(back - annual) <= 1e-12 * std::max(1.0, annual),
                 qPrintable(QStringLiteral("%1 came back as %2").arg(annual, 0, 'g', 17).arg(back, 0, 'g', 17)));
        QVERIFY2(std::abs(b.periodicRate(back) - periodic) <= 1e-12 * std::max(1.0, periodic),
                 qPrintable(QString::number(annual)));
    }
    QCOMPARE(b.annualRate(0), 0.0);
}

void tst_RateChange::triggerRate_data()
{
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("balance");
    QTest::addColumn<Compounding>("compounding");
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<double>("expected");
    // i = 2,500 / 500,000 = 0.005; j = 2 * (1.005^6 - 1) = 2 * 0.030377509393765625.
    QTest::newRow("2,500 a month on 500,000, semi-annual: 6.08 %")
        << 2500.0 << 500000.0 << Compounding::SemiAnnual << PaymentFrequency::Monthly << 0.06075501878753125;
    // Compounded monthly and paid monthly, j = 12 * i.
    QTest::newRow("same, compounded monthly: 6 %")
        << 2500.0 << 500000.0 << Compounding::Monthly << PaymentFrequency::Monthly << 0.06;
    // i = 0.002, n = 365.25 / 7: j = 2 * (1.002^26.089285714... - 1).
    QTest::newRow("1,000 a week on 500,000, semi-annual")
        << 1000.0 << 500000.0 << Compounding::SemiAnnual << PaymentFrequency::Weekly << 0.10701792656347202;
    QTest::newRow("no payment: any rate above 0 grows the balance")
        << 0.0 << 500000.0 << Compounding::SemiAnnual << PaymentFrequency::Monthly << 0.0;
}

void tst_RateChange::triggerRate()
{
    QFETCH(double, payment);
    QFETCH(double, balance);
    QFETCH(Compounding, compounding);
    QFETCH(PaymentFrequency, frequency);
    QFETCH(double, expected);
    const Expected<double> rate = TriggerRate::annualRate({payment, balance, basis(compounding, frequency)});
    QVERIFY2(rate.ok(), qPrintable(rate.message()));
    QVERIFY2(std::abs(*rate - expected) < 1e-14, qPrintable(QString::number(*rate, 'g', 17)));
}

// The engine's schedule at the trigger rate keeps the balance; a hundredth of a point either way
// makes it fall or grow. 500,000 paid 2,500 a month, semi-annual, for a year.
void tst_RateChange::balanceStopsFallingAtTheTriggerRate_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("direction");
    QTest::newRow("at the trigger rate: the balance stays") << 0.0 << 0;
    QTest::newRow("0.01 point below: it falls") << -0.0001 << -1;
    QTest::newRow("0.01 point above: it grows") << 0.0001 << 1;
}

void tst_RateChange::balanceStopsFallingAtTheTriggerRate()
{
    QFETCH(double, offset);
    QFETCH(int, direction);
    const Expected<double> trigger = TriggerRate::annualRate({2500, 500000, basis(Compounding::SemiAnnual)});
    QVERIFY(trigger.ok());
    ScheduleFixture f(500000, *trigger + offset, 0, 12, 2500);
    f.calculate();
    const double change = paymentRow(*f.doc, 12).closing - 500000;
    if (direction == 0)
        QVERIFY2(std::abs(change) < 1e-6, qPrintable(QString::number(change)));
    else
        QVERIFY2(change * direction > 40, qPrintable(QString::number(change))); // about 12 x 3.95
}

void tst_RateChange::triggerRateRefusals_data()
{
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("balance");
    QTest::newRow("nothing owed") << 2500.0 << 0.0;
    QTest::newRow("a balance below zero") << 2500.0 << -1.0;
    QTest::newRow("a negative payment") << -1.0 << 500000.0;
    QTest::newRow("a payment that is not a number") << std::nan("") << 500000.0;
    // i = 1: j = 2 * (2^6 - 1) = 126 = 12,600 %, above the 1,000 % the program takes.
    QTest::newRow("the payment is the balance") << 500000.0 << 500000.0;
}

void tst_RateChange::triggerRateRefusals()
{
    QFETCH(double, payment);
    QFETCH(double, balance);
    const Expected<double> rate = TriggerRate::annualRate({payment, balance, basis(Compounding::SemiAnnual)});
    QVERIFY(!rate.ok());
    QVERIFY(!rate.message().isEmpty());
}

void tst_RateChange::resetPayment_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("paymentsLeft");
    QTest::addColumn<Compounding>("compounding");
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<double>("expected");
    using C = Compounding;
    using F = PaymentFrequency;
    // Lenders' tables: 100,000 over 20 years at 6 % and over 30 years at 7 %, paid monthly.
    QTest::newRow("100,000 at 6 %, 240 left, U.S.") << 100000.0 << 0.06 << 240.0 << C::Monthly << F::Monthly << 716.43;
    QTest::newRow("100,000 at 7 %, 360 left, U.S.") << 100000.0 << 0.07 << 360.0 << C::Monthly << F::Monthly << 665.30;
    // r = 1.02395^(1/6) - 1; 400,000 * r / (1 - (1 + r)^-300) = 2,278.8334.
    QTest::newRow("400,000 at 4.79 %, 300 left, Canadian")
        << 400000.0 << 0.0479 << 300.0 << C::SemiAnnual << F::Monthly << 2278.83;
    // 25 years of two-weekly payments: 25 * 365 / 14 = 651.7857 left, r = 1.02395^(2 / 26.0892857) - 1:
    // 1,047.4281.
    QTest::newRow("400,000 at 4.79 %, two-weekly, a fraction of a payment left")
        << 400000.0 << 0.0479 << 25 * 365 / 14.0 << C::SemiAnnual << F::TwoWeeks << 1047.43;
    QTest::newRow("no interest: 120,000 / 240") << 120000.0 << 0.0 << 240.0 << C::SemiAnnual << F::Monthly << 500.0;
    QTest::newRow("one payment left repays it with its interest: 1,000 * 1.01")
        << 1000.0 << 0.12 << 1.0 << C::Monthly << F::Monthly << 1010.0;
}

void tst_RateChange::resetPayment()
{
    QFETCH(double, balance);
    QFETCH(double, rate);
    QFETCH(double, paymentsLeft);
    QFETCH(Compounding, compounding);
    QFETCH(PaymentFrequency, frequency);
    QFETCH(double, expected);
    const Expected<double> payment = RateReset::payment({balance, rate, paymentsLeft, basis(compounding, frequency)});
    QVERIFY2(payment.ok(), qPrintable(payment.message()));
    QCOMPARE(*payment, expected);
}

// A U.S. 30-year loan of 300,000 at 5 % (1,610.46 a month) whose rate goes to 8 % at payment 61:
// the reset payment on the balance the engine leaves after payment 60 ends the loan on payment
// 360, the amortization's last; the old payment would leave it owing at the end.
void tst_RateChange::resetPaymentEndsTheLoanWithItsAmortization()
{
    ScheduleFixture f(300000, 0.05, 0, 360, 1610.46);
    f.doc->compounding = Compounding::Monthly;
    f.addRate(61, 8);
    f.calculate();
    const double balance = paymentRow(*f.doc, 60).closing;
    // 300,000 * 1.0041667^60 - 1,610.46 * (1.0041667^60 - 1) / 0.0041667 = 275,486.53
    QCOMPARE(Functions::roundAmount(balance, 2), 275486.53);
    QVERIFY2(paymentRow(*f.doc, 360).closing > 100000, "the old payment repays the loan at 8 %");

    const Expected<double> payment = RateReset::payment({balance, 0.08, 300, basis(Compounding::Monthly)});
    QVERIFY2(payment.ok(), qPrintable(payment.message()));
    // 275,486.53 * (0.08 / 12) / (1 - (1 + 0.08 / 12)^-300) = 2,126.2497
    QCOMPARE(*payment, 2126.25);

    f.addPayment(61, *payment);
    f.calculate();
    const Schedule &s = f.doc->schedule;
    QCOMPARE(s.rowCount(), 362); // the empty row, the start row and 360 payments
    QVERIFY2(paymentRow(*f.doc, 359).closing > *payment / 2, "repaid before the amortization's end");
    const ScheduleRow &last = paymentRow(*f.doc, 360);
    QCOMPARE(last.date, f.due(360));
    QCOMPARE(last.closing, 0.0);
    // The cent the payment was rounded by, compounded over the 300 payments: at most
    // 0.005 * ((1 + 0.08 / 12)^300 - 1) / (0.08 / 12) = 4.75 off the level payment.
    QVERIFY2(std::abs(last.payment - *payment) < 4.75, qPrintable(QString::number(last.payment)));
}

void tst_RateChange::resetPaymentRefusals_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("paymentsLeft");
    QTest::newRow("nothing owed") << 0.0 << 0.05 << 240.0;
    QTest::newRow("a negative rate") << 100000.0 << -0.01 << 240.0;
    QTest::newRow("above 1,000 %") << 100000.0 << 10.01 << 240.0;
    QTest::newRow("a rate that is not a number") << 100000.0 << std::nan("") << 240.0;
    QTest::newRow("no payment left") << 100000.0 << 0.05 << 0.0;
    QTest::newRow("payments left below zero") << 100000.0 << 0.05 << -3.0;
    // 1,000 % compounded twice a year is 6^(1/6) - 1 = 34.8 % a month: one payment left of the
    // largest balance is 1.348 times the largest payment.
    QTest::newRow("a payment beyond the largest the program takes") << LoanLimits::kMaxAmount << 10.0 << 1.0;
}

void tst_RateChange::resetPaymentRefusals()
{
    QFETCH(double, balance);
    QFETCH(double, rate);
    QFETCH(double, paymentsLeft);
    const Expected<double> payment = RateReset::payment({balance, rate, paymentsLeft, basis(Compounding::SemiAnnual)});
    QVERIFY(!payment.ok());
    QVERIFY(!payment.message().isEmpty());
}

QTEST_GUILESS_MAIN(tst_RateChange)
#include "tst_ratechange.moc"
