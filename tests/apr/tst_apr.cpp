// The APR by the actuarial method: a loan without charges has its own rate (in the unit period's
// nominal form), and the worked loans' APRs agree with a plain bisection of the same equation
// written here (and with 40-digit decimals worked apart, to 0.01 point).
#include "apr/apr.h"

#include <QTest>

#include <cmath>

using Apr::Input;
using Apr::Payment;

Q_DECLARE_METATYPE(Apr::Input)

namespace {

std::vector<Payment> level(int count, double amount, double firstTime = 1)
{
    std::vector<Payment> payments;
    for (int k = 0; k < count; ++k)
        payments.push_back({firstTime + k, amount});
    return payments;
}

// The level payment of a spreadsheet's PMT(i, n, -amount), unrounded.
double pmt(double i, int n, double amount) { return amount * i / (1 - std::pow(1 + i, -n)); }

// The rate i at which sum P / ((1 + f i)(1 + i)^t) equals the amount financed, by 200 halvings.
double bisectedApr(const Input &in)
{
    const auto worth = [&](double i) {
        double sum = 0;
        for (const Payment &p : in.payments) {
            const double t = std::floor(p.time);
            sum += p.amount / ((1 + (p.time - t) * i) * std::pow(1 + i, t));
        }
        return sum;
    };
    double low = 0, high = 1;
    while (worth(high) > in.amountFinanced)
        high *= 2;
    for (int k = 0; k < 200; ++k) {
        const double mid = (low + high) / 2;
        (worth(mid) > in.amountFinanced ? low : high) = mid;
    }
    return low * in.unitPeriodsPerYear;
}

} // namespace

class tst_Apr : public QObject
{
    Q_OBJECT
private slots:
    void loanWithoutChargesHasItsRate_data();
    void loanWithoutChargesHasItsRate();
    void workedLoans_data();
    void workedLoans();
    void refusals_data();
    void refusals();
};

void tst_Apr::loanWithoutChargesHasItsRate_data()
{
    QTest::addColumn<double>("periodicRate");
    QTest::addColumn<int>("payments");
    QTest::addColumn<double>("perYear");
    QTest::addColumn<double>("apr");
    QTest::newRow("100,000 at 7 % a year, monthly, 30 years") << 0.07 / 12 << 360 << 12.0 << 0.07;
    // 5 % compounded twice a year is 1.025^(1/6) - 1 a month: 12 * that = 4.9486986 %.
    QTest::newRow("a Canadian 5 % over 25 years") << std::pow(1.025, 1 / 6.0) - 1 << 300 << 12.0 << 0.049486985581731;
    // 6 % compounded monthly paid weekly: 52 * (1.005^(12/52) - 1) = 5.9884954 %.
    QTest::newRow("6 % paid weekly for 20 years")
        << std::pow(1.005, 12 / 52.0) - 1 << 1040 << 52.0 << 0.059884954447981;
    QTest::newRow("no interest") << 0.0 << 120 << 12.0 << 0.0;
}

void tst_Apr::loanWithoutChargesHasItsRate()
{
    QFETCH(double, periodicRate);
    QFETCH(int, payments);
    QFETCH(double, perYear);
    QFETCH(double, apr);
    const double payment = periodicRate == 0 ? 100000.0 / payments : pmt(periodicRate, payments, 100000);
    const Expected<double> found = Apr::annualRate({100000, level(payments, payment), perYear});
    QVERIFY2(found.ok(), qPrintable(found.message()));
    QVERIFY2(std::abs(*found - apr) < 1e-10, qPrintable(QString::number(*found, 'g', 15)));
}

void tst_Apr::workedLoans_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<double>("apr"); // worked apart, 40 digits
    // 5,000 repaid by 36 monthly payments with a finance charge of 100: 35 of 141.67 and a last
    // of 141.55 make 5,100.
    std::vector<Payment> payments = level(35, 141.67);
    payments.push_back({36, 141.55});
    QTest::newRow("5,000 in 36 months, a finance charge of 100") << Input{5000, payments, 12} << 0.0128925092848562;
    // 5,000 at 12 % (36 payments of 166.07), 100 of it a prepaid charge: 4,900 financed.
    QTest::newRow("5,000 at 12 %, 100 prepaid") << Input{4900, level(36, 166.07), 12} << 0.134101327070844;
    // The same with a first period of a month and a half: every payment half a period later.
    QTest::newRow("an odd first period") << Input{4900, level(36, 166.07, 1.5), 12} << 0.130308516532551;
    // A lump sum of 2,000 with payment 12 and a smaller payment after it.
    payments = level(12, 300);
    payments.back().amount += 2000;
    for (const Payment &p : level(12, 200, 13))
        payments.push_back(p);
    QTest::newRow("a lump sum and a payment change") << Input{7500, payments, 12} << 0.0682714638849079;
    // A charge due at the start counts against the amount financed.
    payments = level(24, 250);
    payments.push_back({0, 150});
    QTest::newRow("a payment at the start") << Input{5500, payments, 12} << 0.112607109076752;
}

void tst_Apr::workedLoans()
{
    QFETCH(Input, input);
    QFETCH(double, apr);
    const Expected<double> found = Apr::annualRate(input);
    QVERIFY2(found.ok(), qPrintable(found.message()));
    const double bisected = bisectedApr(input);
    QVERIFY2(std::abs(*found - bisected) < 1e-10,
             qPrintable(QStringLiteral("%1, bisected %2").arg(*found, 0, 'g', 15).arg(bisected, 0, 'g', 15)));
    QVERIFY2(std::abs(*found - apr) < 0.0001, qPrintable(QString::number(*found, 'g', 15)));
}

void tst_Apr::refusals_data()
{
    QTest::addColumn<Input>("input");
    QTest::newRow("nothing financed") << Input{0, level(12, 100), 12};
    QTest::newRow("a payment below 0") << Input{1000, {{1, 1200}, {2, -1}}, 12};
    QTest::newRow("a time below 0") << Input{1000, {{-1, 1200}}, 12};
    QTest::newRow("a time that is not a number") << Input{1000, {{std::nan(""), 1200}}, 12};
    QTest::newRow("payments below the amount financed") << Input{1000, level(12, 80), 12};
    QTest::newRow("the amount repaid at the start") << Input{1000, {{0, 1000}, {1, 50}}, 12};
    QTest::newRow("no payment") << Input{1000, {}, 12};
    QTest::newRow("no unit period") << Input{1000, level(12, 100), 0};
}

void tst_Apr::refusals()
{
    QFETCH(Input, input);
    const Expected<double> found = Apr::annualRate(input);
    QVERIFY(!found.ok());
    QVERIFY(!found.message().isEmpty());
}

QTEST_GUILESS_MAIN(tst_Apr)
#include "tst_apr.moc"
