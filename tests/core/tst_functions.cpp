/*
 * Checks the date, rounding, interest, annuity, payment schedule and label functions of Functions
 * against fixed figures, and the splitting of dates against QDate. Most tests come in pairs: a
 * data slot fills a table, and the slot of the same name fetches one row per run, casts the
 * integer codes to enums and compares the result. Results are compared with QCOMPARE where the
 * figure is exact, and within a stated tolerance where the expected figure is itself rounded. The
 * tests share no state, so a row or a slot can be added, moved or run alone.
 */
#include "core/functions.h"

#include <QTest>

#include <cmath>

using namespace Functions;

namespace {
// Counts days from 30 December 1899, which is day 0, so the tables below can use calendar dates
// where the functions take day numbers.
DateValue D(int y, int m, int d) { return fromQDate(QDate(y, m, d)); }
} // namespace

// Qt Test runs the private slots as tests and finds a table by name: roundAmount reads the rows of
// roundAmount_data. Renaming one without the other leaves the test with no columns to fetch.
class tst_Functions : public QObject
{
    Q_OBJECT
private slots:
    void dateValues();
    void datePartsAsQDate();
    void roundAmount_data();
    void roundAmount();
    void roundUp_data();
    void roundUp();
    void periodicRateOf_data();
    void periodicRateOf();
    void levelPayment_data();
    void levelPayment();
    void annuities();
    void solvePeriodicRate_data();
    void solvePeriodicRate();
    void paymentDate_data();
    void paymentDate();
    void periodsAndAmortization_data();
    void periodsAndAmortization();
    void elapsedText_data();
    void elapsedText();
    void filterNumericKey_data();
    void filterNumericKey();
    void labels();
};

void tst_Functions::dateValues()
{
    QCOMPARE(D(1899, 12, 30), 0.0);
    QCOMPARE(D(1999, 1, 1), 36161.0);
    QCOMPARE(toQDate(36161), QDate(1999, 1, 1));
    // The fraction is the time of day and is dropped, not rounded: three quarters through day
    // 36161 is still 1 January 1999.
    QCOMPARE(toQDate(36161.75), QDate(1999, 1, 1));
    QVERIFY(!toQDate(std::nan("")).isValid());
    // The last handled day is 31 December 9999 itself; the bound is inclusive.
    QVERIFY(isHandledDate(D(9999, 12, 31)));
    QVERIFY(!isHandledDate(D(9999, 12, 31) + 1));
    QVERIFY(!isHandledDate(INFINITY));
}

// Every day from 1 January 1 to 31 December 9999 splits into the parts QDate gives, and so do a
// fractional day, the years before 1 (QDate's, which have no year 0) and what has no date.
void tst_Functions::datePartsAsQDate()
{
    int y = 0, m = 0, d = 0;
    // About 3.65 million days are checked, so a plain comparison is used and the failure text is
    // built for a mismatch alone. The short-circuit order matters too: y, m and d are compared
    // after dateParts has reported success.
    for (qint64 day = qint64(D(1, 1, 1)); day <= qint64(D(9999, 12, 31)); ++day) {
        // The expected date comes straight from the Julian day, without toQDate, so an error there
        // cannot hide the same error in dateParts.
        const QDate expected = QDate::fromJulianDay(kJulianDayOfDateZero + day);
        int ey = 0, em = 0, ed = 0;
        expected.getDate(&ey, &em, &ed);
        if (!dateParts(double(day), y, m, d) || y != ey || m != em || d != ed)
            QFAIL(qPrintable(QStringLiteral("day %1: %2-%3-%4, not %5").arg(day).arg(y).arg(m).arg(d).arg(expected.toString(Qt::ISODate))));
    }
    QVERIFY(dateParts(36161.75, y, m, d));
    QCOMPARE(QDate(y, m, d), QDate(1999, 1, 1));
    QVERIFY(dateParts(D(1, 1, 1) - 1, y, m, d));
    QCOMPARE(QDate(y, m, d), QDate(-1, 12, 31));
    // dateParts reaches further than isHandledDate: the first day of year 10000 still splits,
    // though isHandledDate refuses it.
    QVERIFY(dateParts(D(10000, 1, 1), y, m, d));
    QCOMPARE(QDate(y, m, d), QDate(10000, 1, 1));
    QVERIFY(!dateParts(std::nan(""), y, m, d));
    QVERIFY(!dateParts(INFINITY, y, m, d));
    // Being finite is not enough; two billion days is refused as well.
    QVERIFY(!dateParts(2e9, y, m, d));
}

void tst_Functions::roundAmount_data()
{
    // Every value streamed into a row must have exactly the type of its column, or Qt Test stops
    // the run. Hence 3.0 and not 3 for a double, and the OptionalDouble(...) and int('5') wrappers
    // in later tables.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.345 half up") << 2.345 << 2 << 2.35;
    QTest::newRow("2.3449999 down") << 2.3449999 << 2 << 2.34;
    QTest::newRow("0.125 half up") << 0.125 << 2 << 0.13;
    QTest::newRow("2.5 to whole") << 2.5 << 0 << 3.0;
    // Ties go up on the number line, as floor(x + 0.5) does: -2.5 + 0.5 = -2. Rounding halves away
    // from zero would give -3.
    QTest::newRow("-2.5 half toward +inf") << -2.5 << 0 << -2.0;
    QTest::newRow("payment 700.4249") << 700.4249 << 2 << 700.42;
}

void tst_Functions::roundAmount()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(double, expected);
    // The namespace must be written out: inside the class, plain roundAmount finds the test slot,
    // which takes no arguments, before the function under test.
    QCOMPARE(Functions::roundAmount(value, digits), expected);
}

void tst_Functions::roundUp_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("expected");
    QTest::newRow("zero") << 0.0 << 2 << 0.0;
    QTest::newRow("10.001 up to 10.01") << 10.001 << 2 << 10.01;
    QTest::newRow("12.561 up to 12.57") << 12.561 << 2 << 12.57;
    // In binary 0.1 + 0.2 is 0.30000000000000004. A bare ceiling of the value times 100 would turn
    // 30.000000000000004 into 31 and charge 0.31.
    QTest::newRow("0.1 + 0.2 noise ignored") << (0.1 + 0.2) << 2 << 0.3;
    QTest::newRow("12.56 plus noise below the 15th digit") << (12.56 + 1e-14) << 2 << 12.56;
    QTest::newRow("exact cents unchanged") << 697.04 << 2 << 697.04;
    // With 0 digits a started period counts as a whole one.
    QTest::newRow("periods 13.2 to 14") << 13.2 << 0 << 14.0;
}

void tst_Functions::roundUp()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(double, expected);
    QCOMPARE(Functions::roundUp(value, digits), expected);
}

void tst_Functions::periodicRateOf_data()
{
    QTest::addColumn<OptionalDouble>("rate");
    QTest::addColumn<double>("periodsPerYear");
    QTest::addColumn<int>("loanType");
    // Codes as the rows use them: 0 is semi-annual, 2 annual and 3 quarterly; loan type 1 is a
    // mortgage and 0 a personal loan.
    QTest::addColumn<int>("compounding");
    QTest::addColumn<double>("expected");
    // Canadian mortgage: 1.035^(1/6) - 1.
    QTest::newRow("7% semi-annual, monthly") << OptionalDouble(0.07) << 12.0 << 1 << 0 << 0.0057500395;
    // With c compoundings and p payments a year the rate is (1 + r/c)^(c/p) - 1, here 1.035^(2/52)
    // - 1.
    QTest::newRow("7% semi-annual, weekly 52")
        << OptionalDouble(0.07) << 52.0 << 1 << 0 << (std::pow(1.035, 2.0 / 52) - 1);
    // A personal loan ignores the compounding code: 0.07/12 = 0.0058333, against 0.0057500 for the
    // mortgage with the same rate.
    QTest::newRow("7% personal is monthly whatever the code") << OptionalDouble(0.07) << 12.0 << 0 << 0 << 0.07 / 12;
    QTest::newRow("6% quarterly, monthly") << OptionalDouble(0.06) << 12.0 << 1 << 3 << (std::pow(1.015, 4.0 / 12) - 1);
    QTest::newRow("6% annual, monthly") << OptionalDouble(0.06) << 12.0 << 1 << 2 << (std::pow(1.06, 1.0 / 12) - 1);
    QTest::newRow("rate 0") << OptionalDouble(0.0) << 12.0 << 1 << 0 << 0.0;
    // An empty rate gives the same result as a rate of 0.
    QTest::newRow("rate empty") << OptionalDouble() << 12.0 << 1 << 0 << 0.0;
}

void tst_Functions::periodicRateOf()
{
    QFETCH(OptionalDouble, rate);
    QFETCH(double, periodsPerYear);
    QFETCH(int, loanType);
    QFETCH(int, compounding);
    QFETCH(double, expected);
    const double got = Functions::periodicRateOf(rate, periodsPerYear, LoanType(loanType), Compounding(compounding));
    // The first expected figure is written to ten decimals, which QCOMPARE's relative precision of
    // about 1e-12 would reject.
    QVERIFY2(std::fabs(got - expected) < 1e-10,
             qPrintable(QStringLiteral("expected %1, got %2").arg(expected, 0, 'g', 12).arg(got, 0, 'g', 12)));
}

void tst_Functions::levelPayment_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("periods");
    QTest::addColumn<double>("pv");
    QTest::addColumn<double>("expected");
    // The loan amount goes in negative and the payment comes out positive. At rate 0 the annuity
    // formula would divide by zero, so the payment is the amount over the periods: 1200/12 = 100.
    QTest::newRow("zero rate 1200/12") << 0.0 << 12.0 << -1200.0 << 100.0;
    // No periods gives a payment of 0 instead of a division by zero.
    QTest::newRow("zero periods") << 0.01 << 0.0 << -1000.0 << 0.0;
    // Spreadsheet PMT(0.07/12, 360, -100000) = 665.3024951.
    QTest::newRow("PMT 7%/12 over 360") << 0.07 / 12 << 360.0 << -100000.0 << 665.3024951;
    // PMT(1.035^(1/6)-1, 300, -100000) = 700.41575, shown as $700.42.
    QTest::newRow("Canadian 7% over 25 years") << 0.0057500395 << 300.0 << -100000.0 << 700.41575;
}

void tst_Functions::levelPayment()
{
    QFETCH(double, rate);
    QFETCH(double, periods);
    QFETCH(double, pv);
    QFETCH(double, expected);
    const double got = Functions::levelPayment(rate, periods, pv);
    QVERIFY2(std::fabs(got - expected) < 1e-4,
             qPrintable(QStringLiteral("expected %1, got %2").arg(expected).arg(got, 0, 'g', 12)));
}

void tst_Functions::annuities()
{
    // Spreadsheet values: NPER(0.5%, -103.28, 1102.72) = 10.99997, PV(0.5%, 12, -100) = 1161.8932.
    QVERIFY(std::fabs(*periodsToRepay(0.005, -103.28, 1102.72) - 10.999966) < 1e-5);
    // Without interest the count is the amount over the payment, 1200/100 = 12. The payment is
    // negative and the debt positive, the opposite signs of levelPayment.
    QCOMPARE(*periodsToRepay(0, -100, 1200), 12.0);
    QVERIFY(!periodsToRepay(0.01, -5, 1000).has_value()); // the payment does not cover the interest
    // Nothing is ever repaid, so the result is empty and not an infinite number.
    QVERIFY(!periodsToRepay(0, 0, 1000).has_value());
    QVERIFY(std::fabs(presentValueOf(0.005, 12, -100) - 1161.8932) < 1e-4);
    QCOMPARE(presentValueOf(0, 12, -100), 1200.0);
}

void tst_Functions::solvePeriodicRate_data()
{
    QTest::addColumn<double>("periods");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // The payment is rounded to the cent and the expected rate to seven decimals, so the rate can
    // be recovered only approximately.
    QTest::newRow("7% monthly over 30 years") << 360.0 << 665.30 << 100000.0 << 0.0058333 << 1e-6;
    // The search stops at 1000% a year, 0.8333 a month. Even there 1200 over 12 months costs about
    // 1000.70 a month, so 2000 is out of reach.
    QTest::newRow("unreachable payment gives the upper end") << 12.0 << 2000.0 << 1200.0 << 1000.0 / 100 / 12 << 1e-9;
    // Repaying 1200 in 12 parts takes at least 100 each; 90 would need a negative rate. The 0 must
    // be exact, which works because the check below uses <= and not <.
    QTest::newRow("payment below amount/periods gives 0") << 12.0 << 90.0 << 1200.0 << 0.0 << 0.0;
}

void tst_Functions::solvePeriodicRate()
{
    QFETCH(double, periods);
    QFETCH(double, payment);
    QFETCH(double, amount);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double got = Functions::solvePeriodicRate(periods, payment, amount);
    QVERIFY2(std::fabs(got - expected) <= tolerance,
             qPrintable(QStringLiteral("expected %1, got %2").arg(expected).arg(got, 0, 'g', 12)));
}

void tst_Functions::paymentDate_data()
{
    QTest::addColumn<DateValue>("first");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("n");
    QTest::addColumn<DateValue>("expected");
    // Payments are numbered from 1, so n = 2 is one month after the first date. A day the month
    // lacks becomes its last day.
    QTest::newRow("31 Jan + 1 month") << D(2001, 1, 31) << 0 << 2 << D(2001, 2, 28);
    QTest::newRow("31 Jan + 1 month, leap year") << D(2000, 1, 31) << 0 << 2 << D(2000, 2, 29);
    QTest::newRow("31 Jan, April falls on the 30th") << D(2001, 1, 31) << 0 << 4 << D(2001, 4, 30);
    // Months are counted from the first date and not from the previous payment; otherwise the cut
    // to 28 February would stick and May would fall on the 28th.
    QTest::newRow("31 Jan, May back on the 31st") << D(2001, 1, 31) << 0 << 5 << D(2001, 5, 31);
    QTest::newRow("monthly n=0 is one month before") << D(1998, 11, 1) << 0 << 0 << D(1998, 10, 1);
    QTest::newRow("two-weekly n=0 is 14 days before") << D(2000, 3, 1) << 2 << 0 << D(2000, 3, 1) - 14;
    QTest::newRow("weekly accelerated n=3") << D(2000, 3, 1) << 3 << 3 << D(2000, 3, 15);
    QTest::newRow("unknown frequency gives day 0") << D(2000, 3, 1) << 5 << 3 << 0.0;
    // A far payment must match QDate's own month arithmetic: 89999 months after January 2000 is
    // December 9499.
    QTest::newRow("monthly payment 90000")
        << D(2000, 1, 15) << 0 << 90000 << fromQDate(QDate(2000, 1, 15).addMonths(89999));
}

void tst_Functions::paymentDate()
{
    QFETCH(DateValue, first);
    QFETCH(int, frequency);
    QFETCH(int, n);
    QFETCH(DateValue, expected);
    QCOMPARE(Functions::paymentDate(first, PaymentFrequency(frequency), n), expected);
}

void tst_Functions::periodsAndAmortization_data()
{
    QTest::addColumn<double>("amortization");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<double>("periods");
    QTest::newRow("25 years monthly") << 25.0 << 0 << 0 << 300.0;
    QTest::newRow("18 months monthly") << 18.0 << 1 << 0 << 18.0;
    // Weekly and two-weekly counts rest on a 365-day year and stay fractional: 365/14 is about
    // 26.07, not 26.
    QTest::newRow("1 year two-weekly") << 1.0 << 0 << 2 << 365.0 / 14;
    QTest::newRow("12 months weekly") << 12.0 << 1 << 4 << 365.0 / 7;
    QTest::newRow("unknown frequency") << 5.0 << 0 << 7 << 0.0;
}

void tst_Functions::periodsAndAmortization()
{
    QFETCH(double, amortization);
    QFETCH(int, unit);
    QFETCH(int, frequency);
    QFETCH(double, periods);
    // Frequencies 0 to 4 are known. Code 7 gives 0 periods, and the way back then gives 0 and not
    // the 5 years put in, which the condition below allows for.
    QCOMPARE(amortizationToPeriods(amortization, AmortUnit(unit), PaymentFrequency(frequency)), periods);
    // Without a start date the inverse is exact.
    QVERIFY(std::fabs(periodsToAmortization(periods, AmortUnit(unit), PaymentFrequency(frequency), 0)
                      - (frequency > 4 ? 0 : amortization))
            < 1e-9);
    // With a start date two-weekly periods count real calendar years: 26 periods from 1 Jan 2001
    // end on 31 Dec 2001, 364 days into a 365-day year.
    QCOMPARE(periodsToAmortization(26, AmortUnit::Years, PaymentFrequency::TwoWeeks, D(2001, 1, 1)), 364.0 / 365);
    // One month from 31 January ends on 28 February; the day left over counts as 1/31 of a month,
    // not 1/28.
    QCOMPARE(fractionalDateDiff(DateUnit::Months, D(2001, 1, 31), D(2001, 3, 1)), 1 + 1.0 / 31);
}

void tst_Functions::elapsedText_data()
{
    using F = ElapsedForm;
    QTest::addColumn<ElapsedForm>("form");
    QTest::addColumn<DateValue>("from");
    QTest::addColumn<DateValue>("to");
    QTest::addColumn<QString>("expected");
    QTest::newRow("same day") << F::YearsMonthsDays << D(1999, 1, 15) << D(1999, 1, 15) << "";
    QTest::newRow("backwards") << F::YearsMonthsDays << D(1999, 2, 15) << D(1999, 1, 15) << "";
    // Years and months each bring a trailing space and days do not; a part that is zero is left
    // out. Texts that end before the days therefore keep the space.
    QTest::newRow("1 year 2 months, trailing space")
        << F::YearsMonthsDays << D(1999, 1, 15) << D(2000, 3, 15) << "1 Year 2 Months ";
    QTest::newRow("31 Jan to 1 Mar") << F::YearsMonthsDays << D(2001, 1, 31) << D(2001, 3, 1) << "1 Month 1 Day";
    QTest::newRow("exactly one year") << F::YearsMonthsDays << D(2001, 5, 1) << D(2002, 5, 1) << "1 Year ";
    QTest::newRow("2 years 3 months 5 days")
        << F::YearsMonthsDays << D(2000, 1, 10) << D(2002, 4, 15) << "2 Years 3 Months 5 Days";
    // The 16 days are 5 - 20 + 31: the borrowed month counts 31 days.
    QTest::newRow("md borrows the month") << F::MonthsDays << D(2001, 1, 20) << D(2001, 3, 5) << "1 Month 16 Days";
}

void tst_Functions::elapsedText()
{
    QFETCH(ElapsedForm, form);
    QFETCH(DateValue, from);
    QFETCH(DateValue, to);
    QFETCH(QString, expected);
    QCOMPARE(Functions::elapsedText(form, from, to), expected);
}

void tst_Functions::filterNumericKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("expected");
    // An accepted key comes back unchanged and a refused one as 0. Modes 1 and 2 differ here in
    // the minus sign, which mode 1 accepts.
    QTest::newRow("5 in mode 2") << int('5') << 2 << int('5');
    QTest::newRow("minus in mode 2") << int('-') << 2 << 0;
    QTest::newRow("minus in mode 1") << int('-') << 1 << int('-');
    QTest::newRow("backspace mode 3") << 8 << 3 << 8;
    QTest::newRow("letter") << int('a') << 1 << 0;
    QTest::newRow("digit in other mode") << int('5') << 0 << 0;
}

void tst_Functions::filterNumericKey()
{
    QFETCH(int, key);
    QFETCH(int, mode);
    QFETCH(int, expected);
    QCOMPARE(Functions::filterNumericKey(key, mode), expected);
}

void tst_Functions::labels()
{
    using C = PeriodsPerYearChoice;
    QCOMPARE(loanTypeName(LoanType::Mortgage), QStringLiteral("Mortgage Loan"));
    // An unknown code gives an empty name, not that of a neighbouring type.
    QCOMPARE(loanTypeName(LoanType(2)), QString());
    QCOMPARE(compoundingName(Compounding::SemiAnnual, LoanType::Personal), QStringLiteral("Monthly"));
    QCOMPARE(compoundingName(Compounding::SemiAnnual, LoanType::Mortgage), QStringLiteral("Semi-Annually"));
    QCOMPARE(compoundingName(Compounding::Quarterly, LoanType::Mortgage), QStringLiteral("Quarterly"));
    QCOMPARE(frequencyName(PaymentFrequency::TwoWeeksAccelerated), QStringLiteral("2 Weeks (accelerated)"));
    QCOMPARE(periodsPerYearName(PaymentFrequency::Monthly, C::AverageYear), QStringLiteral("12"));
    // The name shows its own sum: 365/14 = 26.07 for a calendar year, and below 365.25/7 = 52.18
    // for an average one.
    QCOMPARE(periodsPerYearName(PaymentFrequency::TwoWeeks, C::CalendarYear), QStringLiteral("26.07 Weeks (365/14)"));
    QCOMPARE(periodsPerYearName(PaymentFrequency::Weekly, C::AverageYear), QStringLiteral("52.18 Weeks (365.25/7)"));
    QCOMPARE(periodsPerYearOf(PaymentFrequency::WeeklyAccelerated, C::WholeWeeks), 52.0);
    QCOMPARE(periodsPerYearOf(PaymentFrequency::TwoWeeksAccelerated, C(3)), 0.0);
    // Monthly stays 12 even under a choice made for weeks, while an unknown choice gives 0 for a
    // two-weekly loan.
    QCOMPARE(periodsPerYearOf(PaymentFrequency::Monthly, C::WholeWeeks), 12.0);
}

QTEST_GUILESS_MAIN(tst_Functions)
#include "tst_functions.moc"
