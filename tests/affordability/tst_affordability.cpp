// How much a buyer can borrow and the dearest home it buys: which rate qualifies, which limit
// binds, and the ratios at the maximum. Each row's arithmetic is written out; the figures were
// worked with 40-digit decimals apart from the program. A payment per dollar is
// PMT(r, months, -1) = r / (1 - (1 + r)^-months) at the monthly rate r of the qualifying rate.
#include "affordability/affordability.h"
#include "core/loanlimits.h"

#include <QTest>

#include <cmath>

using namespace Affordability;

Q_DECLARE_METATYPE(Affordability::Input)
Q_DECLARE_METATYPE(Affordability::Limit)

namespace {

// A Canadian household: 120,000 a year (10,000 a month), 4,800 of property tax (400 a month),
// 100 of heating, 25 years compounded semi-annually.
Input canadian(double down, double contractRate, double debts = 0)
{
    Input in;
    in.rules = RuleSet::Canada;
    in.annualIncome = 120000;
    in.monthlyDebts = debts;
    in.propertyTax = 4800;
    in.heating = 100;
    in.downPayment = down;
    in.contractRate = contractRate;
    in.amortizationYears = 25;
    in.compounding = Compounding::SemiAnnual;
    return in;
}

// A U.S. household: 120,000 a year, 3,600 of property tax and 1,200 of insurance (400 a month),
// 30 years at 6 % compounded monthly: 0.005 a month, 0.0059955053 a month per dollar.
Input american(RuleSet rules, double down, double debts = 0)
{
    Input in;
    in.rules = rules;
    in.annualIncome = 120000;
    in.monthlyDebts = debts;
    in.propertyTax = 3600;
    in.homeInsurance = 1200;
    in.downPayment = down;
    in.contractRate = 0.06;
    in.amortizationYears = 30;
    in.pmiRate = rules == RuleSet::UsConventional ? 0.005 : 0;
    return in;
}

} // namespace

class tst_Affordability : public QObject
{
    Q_OBJECT
private slots:
    void maximum_data();
    void maximum();
    void largestLoanStopsThePrice();
    void fhaAnnualPremium_data();
    void fhaAnnualPremium();
    void refusals_data();
    void refusals();
};

void tst_Affordability::maximum_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<double>("qualifyingRate");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("premium");
    QTest::addColumn<double>("housingRatio");
    QTest::addColumn<double>("totalDebtRatio");
    QTest::addColumn<Limit>("limit");
    const Limit gds = Limit::HousingRatio, tds = Limit::TotalDebtRatio, down = Limit::MinimumDownPayment;

    // Canada. GDS leaves 3,900 - 400 - 100 = 3,400 for P&I, TDS 4,400 - 500 = 3,900.
    // At 3 %: q = max(5 %, 5.25 %) = 5.25 %, r = 1.02625^(1/6) - 1, 0.0059591802 per dollar;
    // 3,400 / 0.0059591802 = 570,548.27, 26 % of the 770,548.27 price down: no insurance.
    QTest::newRow("Canada, the 5.25 % floor binds, GDS binds")
        << canadian(200000, 0.03) << 0.0525 << 570548.27 << 770548.27 << 0.0 << 0.39 << 0.39 << gds;
    // At 4.5 %: q = 6.5 %, r = 1.0325^(1/6) - 1, 0.0066982379 per dollar: 507,596.18.
    QTest::newRow("Canada, contract + 2 binds")
        << canadian(200000, 0.045) << 0.065 << 507596.18 << 707596.18 << 0.0 << 0.39 << 0.39 << gds;
    // 1,000 of debts: TDS leaves 3,900 - 1,000 = 2,900 < 3,400. 2,900 / 0.0059591802 = 486,644.12;
    // GDS is then (2,900 + 500) / 10,000.
    QTest::newRow("Canada, TDS binds") << canadian(200000, 0.03, 1000) << 0.0525 << 486644.12 << 686644.12 << 0.0
                                       << 0.34 << 0.44 << tds;
    // Half of 500 of condo fees counts: 3,150 / 0.0059591802 = 528,596.20.
    Input condo = canadian(200000, 0.03);
    condo.condoFees = 500;
    QTest::newRow("Canada, half the condo fees")
        << condo << 0.0525 << 528596.20 << 728596.20 << 0.0 << 0.39 << 0.39 << gds;
    // 40,000 down: the insured loan is again at most 570,548.27. Below 10 % down the premium is 4 %:
    // price = 40,000 + 570,548.27 / 1.04 = 588,604.11 (6.8 % down; the minimum is 25,000 + 8,860.41);
    // premium = 4 % of 548,604.11 = 21,944.16; the ratios count the insured 570,548.27.
    QTest::newRow("Canada, an insured loan")
        << canadian(40000, 0.03) << 0.0525 << 570548.27 << 588604.11 << 21944.16 << 0.39 << 0.39 << gds;
    // Over 30 years: r as above over 360 months, 0.0054870833 per dollar: 619,637.02 insured, at
    // 4.2 % (0.2 more beyond 25 years): price 40,000 + 619,637.02 / 1.042 = 634,661.25.
    Input thirty = canadian(40000, 0.03);
    thirty.amortizationYears = 30;
    QTest::newRow("Canada, insured over 30 years")
        << thirty << 0.0525 << 619637.02 << 634661.25 << 24975.77 << 0.39 << 0.39 << gds;
    // 20,000 down buys at most 20,000 / 5 % = 400,000; the loan 380,000 * 1.04 = 395,200 is well
    // inside the ratios: GDS = (395,200 * 0.0059591802 + 500) / 10,000 = 0.2855068.
    QTest::newRow("Canada, the minimum down payment binds")
        << canadian(20000, 0.03) << 0.0525 << 395200.0 << 400000.0 << 15200.0 << 0.2855068008 << 0.2855068008 << down;
    // 250,000 down would insure up to 2,750,000 by the tiers (25,000 + 10 % of 2,250,000), but from
    // 1,500,000 on no mortgage is insured and 20 % (300,000) is needed: 1,499,999.99 at 2.8 %
    // (16.7 % down), premium 2.8 % of 1,249,999.99 = 35,000.00.
    Input dear = canadian(250000, 0.03);
    dear.annualIncome = 300000;
    QTest::newRow("Canada, no insurance from 1,500,000")
        << dear << 0.0525 << 1284999.99 << 1499999.99 << 35000.0 << 0.3263018590 << 0.3263018590 << down;
    // Debts of 1,500 on 2,500 a month leave TDS no room at all: the down payment buys alone.
    Input poor = canadian(200000, 0.03, 1500);
    poor.annualIncome = 30000;
    QTest::newRow("Canada, debts beyond TDS: no loan") << poor << 0.0525 << 0.0 << 200000.0 << 0.0 << 0.2 << 0.8 << tds;
    QTest::newRow("Canada, no down payment")
        << canadian(0, 0.03) << 0.0525 << 0.0 << 0.0 << 0.0 << 0.05 << 0.05 << down;

    // U.S. conventional: 28 % leaves 2,800 - 400 = 2,400, 36 % leaves 3,600 - 400 = 3,200. With
    // 60,000 down the loan is above 80 %: PMI 0.5 % / 12 a dollar, 2,400 / (0.0059955053 +
    // 0.0004166667) = 374,288.15 (86 % of 434,288.15).
    QTest::newRow("U.S. conventional, 28 % binds with PMI")
        << american(RuleSet::UsConventional, 60000) << 0.06 << 374288.15 << 434288.15 << 0.0 << 0.28 << 0.28 << gds;
    // 1,000 of debts: 36 % leaves 2,200 < 2,400: 2,200 / 0.0064121720 = 343,097.47.
    QTest::newRow("U.S. conventional, 36 % binds") << american(RuleSet::UsConventional, 60000, 1000) << 0.06
                                                   << 343097.47 << 403097.47 << 0.0 << 0.26 << 0.36 << tds;
    // 100,000 down: without PMI 2,400 / 0.0059955053 = 400,300 would be above 80 % and pay PMI, with
    // it 374,288 would not need it. The price stops where PMI would start: 500,000, 80 % borrowed.
    // Housing = 400,000 * 0.0059955053 + 400 = 2,798.20.
    QTest::newRow("U.S. conventional, the price stops where PMI starts")
        << american(RuleSet::UsConventional, 100000) << 0.06 << 400000.0 << 500000.0 << 0.0 << 0.2798202101
        << 0.2798202101 << gds;
    // 300 of HOA fees, 150,000 down (no PMI): 2,100 / 0.0059955053 = 350,262.39.
    Input hoa = american(RuleSet::UsConventional, 150000);
    hoa.condoFees = 300;
    QTest::newRow("U.S. conventional, HOA fees count whole")
        << hoa << 0.06 << 350262.39 << 500262.39 << 0.0 << 0.28 << 0.28 << gds;

    // FHA: 31 % leaves 3,100 - 400 = 2,700. Base b, loan 1.0175 b, annual premium 0.55 % (above
    // 95 % of the price): b = 2,700 / (1.0175 * 0.0059955053 + 0.0055 / 12) = 411,663.18,
    // upfront 1.75 % = 7,204.11, loan 418,867.29; 20,000 is 4.6 % of 431,663.18.
    QTest::newRow("FHA, 31 % binds") << american(RuleSet::UsFha, 20000) << 0.06 << 418867.29 << 431663.18 << 7204.11
                                     << 0.31 << 0.31 << gds;
    // 1,500 of debts: 43 % leaves 4,300 - 400 - 1,500 = 2,400; at 0.50 % (94.8 % of the price):
    // b = 2,400 / (1.0175 * 0.0059955053 + 0.005 / 12) = 368,262.33.
    QTest::newRow("FHA, 43 % binds at the lower annual premium")
        << american(RuleSet::UsFha, 20000, 1500) << 0.06 << 374706.92 << 388262.33 << 6444.59 << 0.28 << 0.43 << tds;
    // 10,000 down is 3.5 % of 285,714.28 at most; 1.75 % of 275,714.28 = 4,825.00.
    // Housing = 280,539.28 * 0.0059955053 + 0.0055 * 275,714.28 / 12 + 400 = 2,208.34.
    QTest::newRow("FHA, the 3.5 % minimum down payment binds")
        << american(RuleSet::UsFha, 10000) << 0.06 << 280539.28 << 285714.28 << 4825.0 << 0.2208343771 << 0.2208343771
        << down;
}

void tst_Affordability::maximum()
{
    QFETCH(Input, input);
    QFETCH(double, qualifyingRate);
    QFETCH(double, loan);
    QFETCH(double, price);
    QFETCH(double, premium);
    QFETCH(double, housingRatio);
    QFETCH(double, totalDebtRatio);
    QFETCH(Limit, limit);
    const Expected<Maximum> m = Affordability::maximum(input);
    QVERIFY2(m.ok(), qPrintable(m.message()));
    QVERIFY2(std::abs(m->qualifyingRate - qualifyingRate) < 1e-15, qPrintable(QString::number(m->qualifyingRate)));
    QCOMPARE(m->loan, loan);
    QCOMPARE(m->price, price);
    QCOMPARE(m->premium, premium);
    // A cent of price moves a ratio by less than 1e-6.
    QVERIFY2(std::abs(m->housingRatio - housingRatio) < 1e-6, qPrintable(QString::number(m->housingRatio, 'g', 12)));
    QVERIFY2(std::abs(m->totalDebtRatio - totalDebtRatio) < 1e-6,
             qPrintable(QString::number(m->totalDebtRatio, 'g', 12)));
    QVERIFY2(m->housingRatio <= m->housingLimit || m->loan == 0, "the housing ratio is over its limit");
    QVERIFY2(m->totalDebtRatio <= m->totalDebtLimit || m->loan == 0, "the total debt ratio is over its limit");
    QCOMPARE(m->limit, limit);
}

// The largest price the program takes stops a very high income: 3 billion down (30 %), and an
// income whose ratios would carry a loan of 50 billion.
void tst_Affordability::largestLoanStopsThePrice()
{
    Input in = canadian(3e9, 0.03);
    in.annualIncome = LoanLimits::kMaxAmount;
    const Expected<Maximum> m = Affordability::maximum(in);
    QVERIFY2(m.ok(), qPrintable(m.message()));
    QCOMPARE(m->price, LoanLimits::kMaxPrice);
    QCOMPARE(m->loan, LoanLimits::kMaxPrice - 3e9);
    QCOMPARE(m->limit, Limit::LargestLoan);
    // (6,999,999,999 * 0.0059591802 + 500) / (9,999,999,999.99 / 12)
    QVERIFY2(std::abs(m->housingRatio - 0.0500577135) < 1e-9, qPrintable(QString::number(m->housingRatio, 'g', 12)));
}

void tst_Affordability::fhaAnnualPremium_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("loanToValue");
    QTest::addColumn<double>("years");
    QTest::addColumn<double>("rate");
    // Mortgagee Letter 2023-05's table.
    QTest::newRow("30 years, 96.5 %") << 300000.0 << 0.965 << 30.0 << 0.0055;
    QTest::newRow("30 years, 95 %") << 300000.0 << 0.95 << 30.0 << 0.0050;
    QTest::newRow("30 years, above 726,200, 96.5 %") << 800000.0 << 0.965 << 30.0 << 0.0075;
    QTest::newRow("30 years, above 726,200, 90 %") << 800000.0 << 0.90 << 30.0 << 0.0070;
    QTest::newRow("15 years, 96.5 %") << 300000.0 << 0.965 << 15.0 << 0.0040;
    QTest::newRow("15 years, 90 %") << 300000.0 << 0.90 << 15.0 << 0.0015;
    QTest::newRow("15 years, above 726,200, 96.5 %") << 800000.0 << 0.965 << 15.0 << 0.0065;
    QTest::newRow("15 years, above 726,200, 85 %") << 800000.0 << 0.85 << 15.0 << 0.0040;
    QTest::newRow("15 years, above 726,200, 78 %") << 800000.0 << 0.78 << 15.0 << 0.0015;
}

void tst_Affordability::fhaAnnualPremium()
{
    QFETCH(double, base);
    QFETCH(double, loanToValue);
    QFETCH(double, years);
    QFETCH(double, rate);
    QCOMPARE(fhaAnnualPremiumRate(base, loanToValue, years), rate);
}

void tst_Affordability::refusals_data()
{
    QTest::addColumn<Input>("input");
    Input in = canadian(200000, 0.03);
    in.annualIncome = 0;
    QTest::newRow("no income") << in;
    in.annualIncome = std::nan("");
    QTest::newRow("an income that is not a number") << in;
    QTest::newRow("debts below 0") << canadian(200000, 0.03, -1);
    in = canadian(200000, 0.03);
    in.propertyTax = -1;
    QTest::newRow("property tax below 0") << in;
    QTest::newRow("a down payment below 0") << canadian(-1, 0.03);
    QTest::newRow("a rate above 1,000 %") << canadian(200000, 10.5);
    in = american(RuleSet::UsConventional, 60000);
    in.pmiRate = -0.005;
    QTest::newRow("a PMI rate below 0") << in;
    in = canadian(200000, 0.03);
    in.amortizationYears = 0;
    QTest::newRow("no amortization") << in;
    in.amortizationYears = 7501;
    QTest::newRow("an amortization beyond 90,000 months") << in;
    in = canadian(200000, 0.03);
    in.compounding = Compounding(9);
    QTest::newRow("an unknown compounding") << in;
}

void tst_Affordability::refusals()
{
    QFETCH(Input, input);
    const Expected<Maximum> m = Affordability::maximum(input);
    QVERIFY(!m.ok());
    QVERIFY(!m.message().isEmpty());
}

QTEST_GUILESS_MAIN(tst_Affordability)
#include "tst_affordability.moc"
