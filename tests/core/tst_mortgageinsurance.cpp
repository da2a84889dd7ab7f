// Canada's mortgage insurance rules: the premium by down payment and amortization, and the
// minimum down payment by price. Expected values are the rules' own steps and the worked
// examples the Government of Canada publishes for the minimum down payment.
#include "core/mortgageinsurance.h"

#include <QTest>

class tst_MortgageInsurance : public QObject
{
    Q_OBJECT
private slots:
    void premium_data();
    void premium();
    void minimumDownPayment_data();
    void minimumDownPayment();
};

void tst_MortgageInsurance::premium_data()
{
    QTest::addColumn<double>("downPercent");
    QTest::addColumn<double>("years");
    QTest::addColumn<double>("premium");
    QTest::newRow("0.002 % down: the lowest step") << 0.002 << 25.0 << 4.00;
    QTest::newRow("4.999 %: below the minimum, still 4.00") << 4.999 << 25.0 << 4.00;
    QTest::newRow("5 %") << 5.0 << 25.0 << 4.00;
    QTest::newRow("9.999 %") << 9.999 << 25.0 << 4.00;
    QTest::newRow("10 %") << 10.0 << 25.0 << 3.10;
    QTest::newRow("14.999 %") << 14.999 << 25.0 << 3.10;
    QTest::newRow("15 %") << 15.0 << 25.0 << 2.80;
    QTest::newRow("19.999 %") << 19.999 << 25.0 << 2.80;
    QTest::newRow("20 %: none") << 20.0 << 25.0 << 0.0;
    QTest::newRow("100 %: none") << 100.0 << 25.0 << 0.0;
    QTest::newRow("amortization not known yet") << 10.0 << 0.0 << 3.10;
    QTest::newRow("25 years: no surcharge") << 10.0 << 25.0 << 3.10;
    QTest::newRow("25 years and a month: + 0.20") << 10.0 << 25 + 1 / 12.0 << 3.30;
    QTest::newRow("30 years, 5 %: 4.20") << 5.0 << 30.0 << 4.20;
    QTest::newRow("30 years, 20 %: still none") << 20.0 << 30.0 << 0.0;
}

void tst_MortgageInsurance::premium()
{
    QFETCH(double, downPercent);
    QFETCH(double, years);
    QFETCH(double, premium);
    QCOMPARE(MortgageInsurance::premiumPercent(downPercent, years), premium);
}

void tst_MortgageInsurance::minimumDownPayment_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<bool>("insurable");
    // 5 % of the first 500,000 and 10 % of the rest, worked by hand.
    QTest::newRow("400,000: 5 %") << 400000.0 << 20000.0 << true;
    QTest::newRow("500,000: 5 %") << 500000.0 << 25000.0 << true;
    QTest::newRow("750,000: 25,000 + 25,000") << 750000.0 << 50000.0 << true;
    QTest::newRow("333,333.33: 16,666.67 to the cent") << 333333.33 << 16666.67 << true;
    QTest::newRow("1,499,999.99: 25,000 + 99,999.999") << 1499999.99 << 125000.0 << true;
    QTest::newRow("1,500,000: 20 %, not insurable") << 1500000.0 << 300000.0 << false;
    QTest::newRow("2,000,000: 20 %") << 2000000.0 << 400000.0 << false;
    QTest::newRow("no price") << 0.0 << 0.0 << true;
}

void tst_MortgageInsurance::minimumDownPayment()
{
    QFETCH(double, price);
    QFETCH(double, minimum);
    QFETCH(bool, insurable);
    QCOMPARE(MortgageInsurance::minimumDownPayment(price), minimum);
    QCOMPARE(MortgageInsurance::insurable(price), insurable);
}

QTEST_GUILESS_MAIN(tst_MortgageInsurance)
#include "tst_mortgageinsurance.moc"
