// The monthly housing payment and PMI over a schedule: the date it ends by law, the date it may
// be removed on request and its total, summed by hand in the rows.
#include "core/functions.h"
#include "owningcosts/owningcosts.h"
#include "schedulefixture.h"

#include <QTest>

#include <cmath>

using namespace OwningCosts;
using Rows = std::vector<BalanceRow>;

Q_DECLARE_METATYPE(OwningCosts::MonthlyInput)
Q_DECLARE_METATYPE(OwningCosts::PmiInput)
Q_DECLARE_METATYPE(std::optional<DateValue>)

namespace {

DateValue day(int y, int m, int d) { return Functions::fromQDate(QDate(y, m, d)); }

// A payment row every `step` days (0: monthly) from `first`, the balance falling by `drop` a row
// from `loan`, for `count` rows.
Rows fallingRows(double loan, double drop, int count, QDate first, int step = 0)
{
    Rows rows;
    for (int k = 0; k < count; ++k) {
        const QDate due = step ? first.addDays(qint64(k) * step) : first.addMonths(k);
        rows.push_back({Functions::fromQDate(due), loan - drop * (k + 1)});
    }
    return rows;
}

// 200,000 at 6.5 %, 30 years, 1,264.14 a month.
MonthlyInput usMortgage()
{
    MonthlyInput in;
    in.payment = 1264.14;
    in.propertyTax = 3000;
    in.homeInsurance = 1200;
    in.hoaFees = 50;
    in.pmiRate = 0.005;
    in.loanAmount = 200000;
    in.homeValue = 210000;
    return in;
}

} // namespace

class tst_OwningCosts : public QObject
{
    Q_OBJECT
private slots:
    void monthlyHousing_data();
    void monthlyHousing();
    void pmi_data();
    void pmi();
    void pmiOverAnEngineSchedule();
    void refusals();
};

void tst_OwningCosts::monthlyHousing_data()
{
    QTest::addColumn<MonthlyInput>("input");
    QTest::addColumn<double>("principalAndInterest");
    QTest::addColumn<double>("pmi");
    QTest::addColumn<double>("total");
    // 1,264.14 + 3,000 / 12 + 1,200 / 12 + 50 + 0.005 * 200,000 / 12 (83.33) = 1,747.47.
    QTest::newRow("monthly, with PMI") << usMortgage() << 1264.14 << 83.33 << 1747.47;
    // 583.45 every two weeks, 26 a year: 583.45 * 26 / 12 = 1,264.1417.
    MonthlyInput twoWeekly = usMortgage();
    twoWeekly.payment = 583.45;
    twoWeekly.paymentsPerYear = 26;
    QTest::newRow("two-weekly, made monthly") << twoWeekly << 1264.14 << 83.33 << 1747.47;
    // 200,000 is 78 % of 256,410.26: no PMI is charged at or below it.
    MonthlyInput low = usMortgage();
    low.homeValue = 256410.26;
    QTest::newRow("a loan at 78 % of the value: no PMI") << low << 1264.14 << 0.0 << 1664.14;
    // 1,000 / 12 = 83.333 twice: each line is rounded, the total adds the rounded lines.
    MonthlyInput thirds = usMortgage();
    thirds.propertyTax = 1000;
    thirds.homeInsurance = 1000;
    thirds.pmiRate = 0;
    QTest::newRow("each line to the cent") << thirds << 1264.14 << 0.0 << 1264.14 + 83.33 + 83.33 + 50;
}

void tst_OwningCosts::monthlyHousing()
{
    QFETCH(MonthlyInput, input);
    QFETCH(double, principalAndInterest);
    QFETCH(double, pmi);
    QFETCH(double, total);
    const Expected<Monthly> m = OwningCosts::monthlyHousing(input);
    QVERIFY2(m.ok(), qPrintable(m.message()));
    QCOMPARE(m->principalAndInterest, principalAndInterest);
    QCOMPARE(m->pmi, pmi);
    QCOMPARE(m->total, total);
}

void tst_OwningCosts::pmi_data()
{
    QTest::addColumn<PmiInput>("input");
    QTest::addColumn<std::optional<DateValue>>("ends");
    QTest::addColumn<std::optional<DateValue>>("removal");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("months");
    const std::optional<DateValue> none;

    // 100,000 at no interest, 2,000 a month from 1 February 2025, on a home of 105,000: 80 % is
    // 84,000 (reached on payment 8, 1 September), 78 % is 81,900 (82,000 after payment 9, 80,000
    // after payment 10, 1 November). PMI at 0.6 % on the opening balances 100,000, 98,000, ...,
    // 82,000: 50 + 49 + ... + 41 = 455.
    const Rows monthly = fallingRows(100000, 2000, 50, QDate(2025, 2, 1));
    QTest::newRow("monthly rows") << PmiInput{100000, 105000, 0.006, monthly} << std::optional(day(2025, 11, 1))
                                  << std::optional(day(2025, 9, 1)) << 455.0 << 10;
    // At 0.55 % the months are 45.83, 44.92, 44.00, 43.08, 42.17, 41.25, 40.33, 39.42, 38.50, 37.58.
    QTest::newRow("each month's premium to the cent")
        << PmiInput{100000, 105000, 0.0055, monthly} << std::optional(day(2025, 11, 1))
        << std::optional(day(2025, 9, 1)) << 417.08 << 10;
    // A five-payment term ends at 90,000, above both thresholds: every month of it is charged,
    // 50 + 49 + 48 + 47 + 46.
    const Rows term(monthly.begin(), monthly.begin() + 5);
    QTest::newRow("the term ends first") << PmiInput{100000, 105000, 0.006, term} << none << none << 240.0 << 5;
    // 100,000 on 125,000 is 80 %: nothing to ask for; 78 % (97,500) after payment 2 (96,000).
    QTest::newRow("a loan at 80 % of the value")
        << PmiInput{100000, 125000, 0.006, monthly} << std::optional(day(2025, 3, 1)) << none << 99.0 << 2;
    QTest::newRow("a loan below 78 % of the value")
        << PmiInput{100000, 130000, 0.006, monthly} << none << none << 0.0 << 0;
    // Every two weeks from 1 January 2025, 1,000 a row off 100,000, on a home of 120,000: 80 % is
    // 96,000 (12 February), 78 % is 93,600 (93,000 on 26 March). The months fall on 1 January,
    // 1 February and 1 March, opening with 100,000, 97,000 (after 1, 15 and 29 January) and
    // 95,000 (after 12 and 26 February): 50 + 48.50 + 47.50.
    QTest::newRow("two-weekly rows, monthly premiums")
        << PmiInput{100000, 120000, 0.006, fallingRows(100000, 1000, 60, QDate(2025, 1, 1), 14)}
        << std::optional(day(2025, 3, 26)) << std::optional(day(2025, 2, 12)) << 146.0 << 3;
    QTest::newRow("no rows") << PmiInput{100000, 105000, 0.006, {}} << none << none << 0.0 << 0;
}

void tst_OwningCosts::pmi()
{
    QFETCH(PmiInput, input);
    QFETCH(std::optional<DateValue>, ends);
    QFETCH(std::optional<DateValue>, removal);
    QFETCH(double, total);
    QFETCH(int, months);
    const Expected<Pmi> p = OwningCosts::pmi(input);
    QVERIFY2(p.ok(), qPrintable(p.message()));
    QCOMPARE(p->ends, ends);
    QCOMPARE(p->removalOnRequest, removal);
    QCOMPARE(p->total, total);
    QCOMPARE(p->months, months);
}

// 200,000 at 6.5 % compounded monthly, 1,264.14 a month from 1 January 2025, on a home of
// 235,000 (85 %): with B_k = 200,000 * 1.0054167^k - 1,264.14 * (1.0054167^k - 1) / 0.0054167,
// 80 % (188,000) is first reached by B_57 = 187,963.69 (B_56 = 188,208.37), 78 % (183,300) by
// B_76 = 183,054.62 (B_75 = 183,325.74). PMI at 0.5 % on B_0 .. B_75, each month to the cent,
// adds up to 6,086.88.
void tst_OwningCosts::pmiOverAnEngineSchedule()
{
    ScheduleFixture f(200000, 0.065, 0, 360, 1264.14, QDate(2025, 1, 1));
    f.doc->compounding = Compounding::Monthly;
    f.calculate();
    PmiInput in{200000, 235000, 0.005, {}};
    const Schedule &s = f.doc->schedule;
    for (int r = 2; r < s.rowCount(); ++r)
        in.rows.push_back({s.row(r).date, s.row(r).closing});
    const Expected<Pmi> p = OwningCosts::pmi(in);
    QVERIFY2(p.ok(), qPrintable(p.message()));
    QCOMPARE(p->removalOnRequest, std::optional(f.due(57)));
    QCOMPARE(p->ends, std::optional(f.due(76)));
    QCOMPARE(p->ends, std::optional(day(2031, 4, 1)));
    QCOMPARE(p->months, 76);
    QCOMPARE(p->total, 6086.88);
}

void tst_OwningCosts::refusals()
{
    MonthlyInput m = usMortgage();
    m.payment = -1;
    QVERIFY(!OwningCosts::monthlyHousing(m).ok());
    m = usMortgage();
    m.paymentsPerYear = 0;
    QVERIFY(!OwningCosts::monthlyHousing(m).ok());
    m = usMortgage();
    m.pmiRate = std::nan("");
    QVERIFY(!OwningCosts::monthlyHousing(m).message().isEmpty());
    QVERIFY(!OwningCosts::pmi({100000, -1, 0.005, {}}).ok());
    QVERIFY(!OwningCosts::pmi({-1, 105000, 0.005, {}}).ok());
    QVERIFY(!OwningCosts::pmi({100000, 105000, 10.5, {}}).ok());
}

QTEST_GUILESS_MAIN(tst_OwningCosts)
#include "tst_owningcosts.moc"
