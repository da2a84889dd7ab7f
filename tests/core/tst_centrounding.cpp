// Rounding to the cent as a statement rounds, the whole periods of an amortization, and the
// payments a loan rounded to the cent takes.
#include "core/centrounding.h"

#include <QTest>

#include <cmath>

class tst_CentRounding : public QObject
{
    Q_OBJECT
private slots:
    void cents_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("expected");
        QTest::newRow("a half goes up") << 0.125 << 0.13;
        QTest::newRow("a negative half goes down, away from zero") << -0.125 << -0.13;
        QTest::newRow("1.005, held as 1.00499999...") << 1.005 << 1.01;
        QTest::newRow("a quarter of $2,326.42") << 2326.42 / 4 << 581.61;
        QTest::newRow("just below a half") << 2.3449999 << 2.34;
        QTest::newRow("whole cents stay") << 88507.86 << 88507.86;
        QTest::newRow("the largest loan amount") << 9999999999.99 << 9999999999.99;
    }
    void cents()
    {
        QFETCH(double, amount);
        QFETCH(double, expected);
        QCOMPARE(CentRounding::cents(amount), expected);
    }

    void wholePeriods_data()
    {
        QTest::addColumn<double>("periods");
        QTest::addColumn<int>("expected");
        QTest::newRow("25 years monthly") << 300.0 << 300;
        QTest::newRow("25 years two-weekly: 651.79 periods") << 25 * 365 / 14.0 << 652;
        QTest::newRow("solved from a payment rounded down") << 300.0003 << 300;
        QTest::newRow("solved from a payment rounded up") << 299.9997 << 300;
        QTest::newRow("a fraction of a period is one more") << 296.4 << 297;
        QTest::newRow("none") << 0.0 << 0;
    }
    void wholePeriods()
    {
        QFETCH(double, periods);
        QFETCH(int, expected);
        QCOMPARE(CentRounding::wholePeriods(periods), expected);
    }

    void paymentsToRepay_data()
    {
        QTest::addColumn<double>("payment");
        QTest::addColumn<int>("lastPeriod");
        QTest::addColumn<int>("expected"); // 0: never
        // $100,000 at 5 % compounded semi-annually, monthly: a lender's $581.60 over 25 years.
        QTest::newRow("the 300th payment pays the residue") << 581.60 << 300 << 300;
        QTest::newRow("without the amortization's last period, a 301st") << 581.60 << 0 << 301;
        QTest::newRow("a higher payment repays sooner: NPER 216.13") << 700.0 << 300 << 217;
        QTest::newRow("below the first interest, never") << 400.0 << 300 << 0;
    }
    void paymentsToRepay()
    {
        QFETCH(double, payment);
        QFETCH(int, lastPeriod);
        QFETCH(int, expected);
        const double monthly = std::pow(1.025, 1.0 / 6) - 1;
        const OptionalDouble n = CentRounding::paymentsToRepay(100000, monthly, payment, lastPeriod);
        if (expected == 0)
            QVERIFY(!n);
        else
            QCOMPARE(n.value_or(0), double(expected));
    }
};

QTEST_GUILESS_MAIN(tst_CentRounding)
#include "tst_centrounding.moc"
