// The prepayment penalty of a closed mortgage: which of three months' interest and the interest
// rate differential wins, by a given comparison rate and by the posted-rate method, with and
// without the lump-sum privilege. Every expected amount is worked by hand in its row.
#include "core/functions.h"
#include "penalty/prepaymentpenalty.h"

#include <QDate>
#include <QTest>

#include <cmath>

using namespace PrepaymentPenalty;

// QFETCH reads a row's values back by type, so Input and Rule must be known to the meta-type
// system before they can be columns of a test table. The rows are built from the helpers below,
// which start from one plain loan and change only what a case is about.
Q_DECLARE_METATYPE(PrepaymentPenalty::Input)
Q_DECLARE_METATYPE(PrepaymentPenalty::Rule)

namespace {

// 300,000 owed at a fixed 5 %, two years left in the term, compared with a rate given.
Input fixed(double comparisonRate)
{
    // Rates are fractions, 0.05 for 5 %. On this loan three months' interest is 3,750, and each
    // point of difference from the comparison rate is worth 300,000 * 0.01 * 24 / 12 = 6,000.
    Input in;
    in.balance = 300000;
    in.contractRate = 0.05;
    in.monthsLeft = 24;
    in.comparisonRate = comparisonRate;
    // Set explicitly so that rows without a privilege don't depend on the default.
    in.deductPrivilege = false;
    return in;
}

// The same by the posted-rate method.
Input posted(double contract, double postedAtSigning, double postedNow)
{
    // The given comparison rate is left at 0, so a calculation that read it instead of the posted
    // rates would report 0 and fail the row's comparison column.
    Input in = fixed(0);
    in.contractRate = contract;
    in.comparison = ComparisonMethod::PostedRate;
    in.postedRateAtSigning = postedAtSigning;
    in.postedRateNow = postedNow;
    return in;
}

// Works on its own copy of the input, so a row can wrap another helper's result. With `deduct`
// false the amount is still filled in, which shows that the flag alone decides.
Input withPrivilege(Input in, double privilege, bool deduct = true)
{
    in.privilegeLeft = privilege;
    in.deductPrivilege = deduct;
    return in;
}

DateValue day(int y, int m, int d) { return Functions::fromQDate(QDate(y, m, d)); }

} // namespace

// penalty() checks the full breakdown of accepted inputs, refusals() the inputs that give no
// breakdown, and monthsLeft() the month count that such a calculation takes as input.
class tst_PrepaymentPenalty : public QObject
{
    Q_OBJECT
private slots:
    void penalty_data();
    void penalty();
    void refusals_data();
    void refusals();
    void monthsLeft_data();
    void monthsLeft();
};

void tst_PrepaymentPenalty::penalty_data()
{
    // The columns after the input follow the calculation: what is taken off the balance, the two
    // candidate amounts with the comparison rate between them, then the amount charged and the
    // rule that set it.
    QTest::addColumn<Input>("input");
    QTest::addColumn<double>("deducted");
    QTest::addColumn<double>("threeMonths");
    QTest::addColumn<double>("comparison");
    QTest::addColumn<double>("ird");
    QTest::addColumn<double>("penalty");
    QTest::addColumn<Rule>("rule");
    const Rule tmi = Rule::ThreeMonthsInterest, ird = Rule::InterestRateDifferential;

    // 3MI = 300,000 * 0.05 * 3 / 12 = 3,750; IRD = 300,000 * (0.05 - 0.045) * 24 / 12 = 3,000.
    QTest::newRow("given rate, three months' interest wins")
        << fixed(0.045) << 0.0 << 3750.0 << 0.045 << 3000.0 << 3750.0 << tmi;
    // IRD = 300,000 * 0.02 * 24 / 12 = 12,000.
    QTest::newRow("given rate, the differential wins")
        << fixed(0.03) << 0.0 << 3750.0 << 0.03 << 12000.0 << 12000.0 << ird;
    // IRD = 300,000 * 0.015 * 10 / 12 = 3,750, the same as 3MI.
    Input tie = fixed(0.035);
    tie.monthsLeft = 10;
    // The amount is 3,750 whichever rule wins, so only the rule column can tell how a tie is
    // settled.
    QTest::newRow("a tie goes to three months' interest") << tie << 0.0 << 3750.0 << 0.035 << 3750.0 << 3750.0 << tmi;
    // The difference is -1 point, which would give -6,000; the differential stops at 0.
    QTest::newRow("a comparison rate above the contract: no differential")
        << fixed(0.06) << 0.0 << 3750.0 << 0.06 << 0.0 << 3750.0 << tmi;
    // Zero months is a valid input: the comparison rate is still reported and three months'
    // interest is still due.
    Input ended = fixed(0.03);
    ended.monthsLeft = 0;
    QTest::newRow("no month left: no differential") << ended << 0.0 << 3750.0 << 0.03 << 0.0 << 3750.0 << tmi;

    // Signed at 4 % against a posted 5.5 % (a 1.5-point discount); posted now 4.5 % for two years:
    // comparison 4.5 - 1.5 = 3 %. 3MI = 300,000 * 0.04 / 4 = 3,000; IRD = 300,000 * 0.01 * 2 = 6,000.
    QTest::newRow("posted rates, the differential wins")
        << posted(0.04, 0.055, 0.045) << 0.0 << 3000.0 << 0.03 << 6000.0 << 6000.0 << ird;
    // The same loan against the lender's 4.5 % given as it stands: no differential at all.
    Input undiscounted = fixed(0.045);
    // 4 % less 4.5 % is negative, so the differential is 0 here, against 6,000 in the row above,
    // where the discount is taken off first.
    undiscounted.contractRate = 0.04;
    QTest::newRow("the same loan against the undiscounted rate")
        << undiscounted << 0.0 << 3000.0 << 0.045 << 0.0 << 3000.0 << tmi;
    // 5 % against a posted 5.5 %, posted now 5.2 %: comparison 4.7 %; IRD = 300,000 * 0.003 * 2 = 1,800.
    QTest::newRow("posted rates, three months' interest wins")
        << posted(0.05, 0.055, 0.052) << 0.0 << 3750.0 << 0.047 << 1800.0 << 3750.0 << tmi;

    // 60,000 of privilege left (20 % of the balance): base 240,000. 3MI = 240,000 * 0.05 / 4 = 3,000;
    // IRD = 240,000 * 0.02 * 2 = 9,600.
    QTest::newRow("privilege deducted") << withPrivilege(fixed(0.03), 60000) << 60000.0 << 3000.0 << 0.03 << 9600.0
                                        << 9600.0 << ird;
    // The same input as the row before except for the flag: the base is the full 300,000 again.
    QTest::newRow("privilege not deducted")
        << withPrivilege(fixed(0.03), 60000, false) << 0.0 << 3750.0 << 0.03 << 12000.0 << 12000.0 << ird;
    // Base 240,000 by posted rates: 3MI 3,000 against IRD = 240,000 * 0.003 * 2 = 1,440.
    QTest::newRow("posted rates with the privilege")
        << withPrivilege(posted(0.05, 0.055, 0.052), 60000) << 60000.0 << 3000.0 << 0.047 << 1440.0 << 3000.0 << tmi;
    // The deduction is capped at the balance, 50,000 of the 60,000, so the base is 0 and not
    // -10,000. Both amounts are then 0, and the tie goes to three months' interest.
    Input small = withPrivilege(fixed(0.03), 60000);
    small.balance = 50000;
    QTest::newRow("a privilege larger than the balance: nothing to pay")
        << small << 50000.0 << 0.0 << 0.03 << 0.0 << 0.0 << tmi;

    // A variable rate pays three months' interest only; its comparison inputs are not read.
    Input variable = fixed(std::nan(""));
    // The comparison rate is reported as 0, not as the NaN passed in, and the NaN must not cause a
    // refusal.
    variable.rateType = RateType::Variable;
    QTest::newRow("variable rate") << variable << 0.0 << 3750.0 << 0.0 << 0.0 << 3750.0 << tmi;
    Input interestAct = fixed(0.03);
    // The flag changes which amount is charged, not the lines: the differential is still reported
    // as 12,000 although 3,750 is the penalty.
    interestAct.fiveYearsOfLongerTermPassed = true;
    QTest::newRow("five years into a seven-year term: the Interest Act's three months")
        << interestAct << 0.0 << 3750.0 << 0.03 << 12000.0 << 3750.0 << tmi;

    // 123,456.78 * 0.0479 * 3 / 12 = 1,478.39494; * (0.0479 - 0.0329) * 37 / 12 = 5,709.87608.
    Input odd = fixed(0.0329);
    // One amount rounds down (1,478.39494 to 1,478.39) and the other up (5,709.87608 to 5,709.88),
    // so cutting off or always rounding up would fail.
    odd.balance = 123456.78;
    odd.contractRate = 0.0479;
    odd.monthsLeft = 37;
    QTest::newRow("each line rounded to the cent") << odd << 0.0 << 1478.39 << 0.0329 << 5709.88 << 5709.88 << ird;
}

void tst_PrepaymentPenalty::penalty()
{
    QFETCH(Input, input);
    QFETCH(double, deducted);
    QFETCH(double, threeMonths);
    QFETCH(double, comparison);
    QFETCH(double, ird);
    QFETCH(double, penalty);
    QFETCH(Rule, rule);
    const Expected<Breakdown> b = compute(input);
    QVERIFY2(b.ok(), qPrintable(b.message()));
    QCOMPARE(b->balance, input.balance);
    QCOMPARE(b->privilegeDeducted, deducted);
    // The base is the balance less what was really deducted, which for the capped privilege is
    // 50,000 - 50,000 = 0.
    QCOMPARE(b->base, input.balance - deducted);
    QCOMPARE(b->threeMonthsInterest, threeMonths);
    // A rate such as 0.045 - (0.055 - 0.04) needn't equal 0.03 exactly in binary, and the rate
    // isn't rounded like the amounts, so a tiny difference is allowed. A NaN fails the test too.
    QVERIFY2(std::abs(b->comparisonRate - comparison) < 1e-15, qPrintable(QString::number(b->comparisonRate)));
    QCOMPARE(b->interestRateDifferential, ird);
    QCOMPARE(b->penalty, penalty);
    QCOMPARE(b->rule, rule);
}

void tst_PrepaymentPenalty::refusals_data()
{
    QTest::addColumn<Input>("input");
    // `in` is set back to the valid loan before another field is spoiled, so that a row has one
    // thing wrong with it. The NaN balance needs no reset because it replaces the -1.
    Input in = fixed(0.03);
    in.balance = -1;
    QTest::newRow("a balance below 0") << in;
    in.balance = std::nan("");
    QTest::newRow("a balance that is not a number") << in;
    in = fixed(0.03);
    // As a fraction 10 is 1,000 %, so this is 1,001 %.
    in.contractRate = 10.01;
    QTest::newRow("a contract rate above 1,000 %") << in;
    QTest::newRow("a comparison rate below 0") << fixed(-0.001);
    in = fixed(0.03);
    // Just below the 0 months that penalty_data() expects to be accepted.
    in.monthsLeft = -1;
    QTest::newRow("months left below 0") << in;
    QTest::newRow("a privilege below 0") << withPrivilege(fixed(0.03), -5);
    QTest::newRow("a posted rate above 1,000 %") << posted(0.05, 11, 0.05);
    // 2 % now less a 7-point discount (8 % posted against 1 %) would compare with -5 %.
    QTest::newRow("a discount larger than the posted rate now") << posted(0.01, 0.08, 0.02);
}

void tst_PrepaymentPenalty::refusals()
{
    QFETCH(Input, input);
    const Expected<Breakdown> b = compute(input);
    QVERIFY(!b.ok());
    // The wording is left open; a refusal only has to say something.
    QVERIFY(!b.message().isEmpty());
}

void tst_PrepaymentPenalty::monthsLeft_data()
{
    // Whole months are counted from `date`, and the days left over are weighed against the length
    // of the month they fall in: half or more counts as another month.
    QTest::addColumn<DateValue>("date");
    QTest::addColumn<DateValue>("termEnds");
    QTest::addColumn<int>("months");
    QTest::newRow("whole months") << day(2025, 1, 15) << day(2025, 3, 15) << 2;
    // Two months reach 15 March, 16 days remain, and the month from there to 15 April has 31 days:
    // more than half, so 3.
    QTest::newRow("2 months and 16 / 31: 3") << day(2025, 1, 15) << day(2025, 3, 31) << 3;
    QTest::newRow("2 months and 15 / 31: 2") << day(2025, 1, 1) << day(2025, 3, 16) << 2;
    // One month reaches 1 February, and 14 of its 28 days are exactly half, which rounds up.
    QTest::newRow("1 month and 14 / 28, half a month: 2") << day(2025, 1, 1) << day(2025, 2, 15) << 2;
    // February has no 31st, so one month after 31 January is taken as its last day and nothing is
    // left over.
    QTest::newRow("31 January to 28 February: 1") << day(2025, 1, 31) << day(2025, 2, 28) << 1;
    QTest::newRow("a five-year term from its start") << day(2024, 8, 1) << day(2029, 8, 1) << 60;
    QTest::newRow("on the last day of the term") << day(2029, 8, 1) << day(2029, 8, 1) << 0;
    // A date past the end gives 0 and not -1, a value compute() would refuse.
    QTest::newRow("after the term") << day(2029, 9, 1) << day(2029, 8, 1) << 0;
}

void tst_PrepaymentPenalty::monthsLeft()
{
    QFETCH(DateValue, date);
    QFETCH(DateValue, termEnds);
    QFETCH(int, months);
    // The qualified name is needed: inside the class, plain monthsLeft would find this test slot
    // and not the function under test.
    QCOMPARE(PrepaymentPenalty::monthsLeft(date, termEnds), months);
}

QTEST_GUILESS_MAIN(tst_PrepaymentPenalty)
#include "tst_prepaymentpenalty.moc"
