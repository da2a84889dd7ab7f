// The break-even of refinancing over two interest sequences on the same payment dates: the month
// the interest saved has paid back the penalty and the fees, or never within the term.
#include "refinance/breakeven.h"

#include <QTest>

#include <cmath>

using Refinance::BreakEven;
using Refinance::Input;
using Sequence = std::vector<double>;

Q_DECLARE_METATYPE(Sequence)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The interest of each of `term` monthly periods of a loan of `balance` at `annualRate`
// compounded monthly, paid its level payment over `periods`.
Sequence interest(double balance, double annualRate, int periods, int term)
{
    const double r = annualRate / 12;
    const double payment = balance * r / (1 - std::pow(1 + r, -periods));
    Sequence out;
    for (int k = 0; k < term; ++k) {
        out.push_back(balance * r);
        balance += balance * r - payment;
    }
    return out;
}

} // namespace

class tst_BreakEven : public QObject
{
    Q_OBJECT
private slots:
    void breakEven_data();
    void breakEven();
    void refusals_data();
    void refusals();
};

void tst_BreakEven::breakEven_data()
{
    QTest::addColumn<Sequence>("oldInterest");
    QTest::addColumn<Sequence>("newInterest");
    QTest::addColumn<double>("penalty");
    QTest::addColumn<double>("fees");
    QTest::addColumn<double>("saved");
    QTest::addColumn<std::optional<int>>("period");
    const std::optional<int> never;

    // 200 saved a month against 1,500 + 500: the tenth month meets the cost exactly.
    QTest::newRow("200 a month against 2,000: month 10")
        << Sequence(60, 1000) << Sequence(60, 800) << 1500.0 << 500.0 << 12000.0 << std::optional(10);
    QTest::newRow("10 a month against 2,000: never within 60 months")
        << Sequence(60, 1000) << Sequence(60, 990) << 1500.0 << 500.0 << 600.0 << never;
    QTest::newRow("the new loan costs more: never")
        << Sequence(60, 1000) << Sequence(60, 1001) << 0.0 << 100.0 << -60.0 << never;
    // 250,000 left at 6.5 % over 25 years, refinanced with 3,000 of fees into 253,000 at 5.25 %:
    // the first month saves 250,000 * 0.065 / 12 - 253,000 * 0.0525 / 12 = 1,354.17 - 1,106.88
    // = 247.29, a little less each month after; 12 months make 2,966, 13 make 3,213.
    QTest::newRow("a refinanced mortgage: month 13")
        << interest(250000, 0.065, 300, 60) << interest(253000, 0.0525, 300, 60) << 0.0 << 3000.0 << 14728.49
        << std::optional(13);
    // Ten savings of 0.3 - 0.2 add up to 0.9999999999999998 in floating point: a cent's worth.
    QTest::newRow("a saving that meets the cost to the cent")
        << Sequence(10, 0.3) << Sequence(10, 0.2) << 1.0 << 0.0 << 1.0 << std::optional(10);
    // The new loan repaid after two periods holds no interest after them: saved 50, 50, 100, 100.
    QTest::newRow("the new loan repaid sooner")
        << Sequence(4, 100) << Sequence(2, 50) << 250.0 << 0.0 << 300.0 << std::optional(4);
    // The old loan repaid after two periods: saved 50, 50, then -50, -50.
    QTest::newRow("the old loan repaid sooner")
        << Sequence(2, 100) << Sequence(4, 50) << 100.0 << 0.0 << 0.0 << std::optional(2);
    QTest::newRow("nothing to pay back: the first month")
        << Sequence(3, 10) << Sequence(3, 9) << 0.0 << 0.0 << 3.0 << std::optional(1);
    QTest::newRow("a loss rounded away from zero") << Sequence{0} << Sequence{0.005} << 0.0 << 0.0 << -0.01 << never;
    QTest::newRow("no period") << Sequence{} << Sequence{} << 0.0 << 0.0 << 0.0 << never;
}

void tst_BreakEven::breakEven()
{
    QFETCH(Sequence, oldInterest);
    QFETCH(Sequence, newInterest);
    QFETCH(double, penalty);
    QFETCH(double, fees);
    QFETCH(double, saved);
    QFETCH(std::optional<int>, period);
    const Expected<BreakEven> b = Refinance::breakEven({oldInterest, newInterest, penalty, fees});
    QVERIFY2(b.ok(), qPrintable(b.message()));
    QCOMPARE(b->interestSaved, saved);
    QCOMPARE(b->cost, penalty + fees);
    QCOMPARE(b->period, period);
}

void tst_BreakEven::refusals_data()
{
    QTest::addColumn<Input>("input");
    QTest::newRow("a penalty below 0") << Input{Sequence(3, 10), Sequence(3, 9), -1, 0};
    QTest::newRow("fees that are not a number") << Input{Sequence(3, 10), Sequence(3, 9), 0, std::nan("")};
    QTest::newRow("an interest that is not a number") << Input{Sequence{10, std::nan("")}, Sequence(2, 9), 0, 0};
}

void tst_BreakEven::refusals()
{
    QFETCH(Input, input);
    const Expected<BreakEven> b = Refinance::breakEven(input);
    QVERIFY(!b.ok());
    QVERIFY(!b.message().isEmpty());
}

QTEST_GUILESS_MAIN(tst_BreakEven)
#include "tst_breakeven.moc"
