// The words a screen reader says of the charts: where the lines start and end, the interest paid
// at the end, and the years the chart spans, from the points that feed the chart.
#include "core/displayformat.h"
#include "core/functions.h"
#include "ui/views/chartdescription.h"

#include <QTest>

// Checks the sentences made for two kinds of chart, one from a schedule's points and one from
// several loan lines. Each data function pairs a vector of input with the whole expected text, and
// its test function fetches the pair, calls the matching ChartDescription function and compares
// word for word. The two helpers build the input with a fixed US format, so the texts don't depend
// on the machine. The declarations here let the vectors travel through QTest's data columns.
Q_DECLARE_METATYPE(std::vector<Summary::ChartPoint>)
Q_DECLARE_METATYPE(std::vector<ChartDescription::Line>)

namespace {
// Dollars and M/d/yyyy, whatever the user's locale.
const DisplayFormat &usFormat()
{
    // Built on the first call and shared afterwards, so the reference returned stays valid for the
    // whole run.
    static const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("M/d/yyyy"));
    return format;
}

Summary::ChartPoint point(QDate date, double balance, double interest)
{
    const DisplayFormat &format = usFormat();
    Summary::ChartPoint p;
    // The date is kept as a number and as text, both from the same value, so a point cannot
    // contradict itself.
    p.dateValue = Functions::fromQDate(date);
    p.date = format.formatDate(p.dateValue);
    p.balanceValue = balance;
    p.balance = format.currency(balance);
    p.cumInterestValue = interest;
    p.cumInterest = format.currency(interest);
    return p;
}

ChartDescription::Line line(const QString &caption, QDate first, double firstBalance, QDate last, double lastBalance)
{
    // Filled by position: swapping the two dates or the two balances would still compile.
    return {caption, Functions::fromQDate(first), firstBalance, Functions::fromQDate(last), lastBalance};
}
} // namespace

class tst_ChartDescription : public QObject
{
    Q_OBJECT
private slots:
    void summary_data();
    void summary();
    void comparison_data();
    void comparison();
};

void tst_ChartDescription::summary_data()
{
    QTest::addColumn<std::vector<Summary::ChartPoint>>("points");
    QTest::addColumn<QString>("expected");
    // November 1998 to November 2022 is 24 years, and October 2023 is 11 months on. The middle
    // point must leave no trace in the text.
    QTest::newRow("repaid over 25 years")
        << std::vector{point(QDate(1998, 11, 1), 99874.58, 569.80), point(QDate(2010, 6, 1), 52000, 51000),
                       point(QDate(2023, 10, 1), 0, 110122.61)}
        << QStringLiteral("Balance falls from $99,874.58 on 11/1/1998 to $0.00 on 10/1/2023. Interest paid reaches "
                          "$110,122.61. The chart spans 24 Years 11 Months, from 1998 to 2023.");
    // Twelve months exactly give "1 Year", singular and with no months part.
    QTest::newRow("payments below the interest")
        << std::vector{point(QDate(2000, 1, 1), 100000, 583), point(QDate(2001, 1, 1), 100550.25, 7550.25)}
        << QStringLiteral("Balance rises from $100,000.00 on 1/1/2000 to $100,550.25 on 1/1/2001. Interest paid "
                          "reaches $7,550.25. The chart spans 1 Year, from 2000 to 2001.");
    // Equal balances take a third wording, and a span inside one calendar year names that year
    // once.
    QTest::newRow("interest only, within a year")
        << std::vector{point(QDate(2000, 1, 1), 5000, 25), point(QDate(2000, 6, 1), 5000, 150)}
        << QStringLiteral("Balance stays at $5,000.00 from 1/1/2000 to 6/1/2000. Interest paid reaches $150.00. "
                          "The chart spans 5 Months, in 2000.");
    // First and last point coincide, so there is neither a direction nor a span to tell.
    QTest::newRow("a single payment")
        << std::vector{point(QDate(2000, 1, 1), 0, 12.5)}
        << QStringLiteral(
               "Balance is $0.00 on 1/1/2000. Interest paid reaches $12.50. The chart shows one date, 2000.");
    QTest::newRow("nothing computed") << std::vector<Summary::ChartPoint>{}
                                      << QStringLiteral("No payment has been computed.");
}

void tst_ChartDescription::summary()
{
    QFETCH(std::vector<Summary::ChartPoint>, points);
    QFETCH(QString, expected);
    QCOMPARE(ChartDescription::summary(points), expected);
}

void tst_ChartDescription::comparison_data()
{
    QTest::addColumn<std::vector<ChartDescription::Line>>("lines");
    QTest::addColumn<QString>("expected");
    // The span runs from the earliest start, in b.pva, to the latest end, in a.pva: January 2020
    // to June 2049.
    QTest::newRow("one repaid, one still owed, the span of both")
        << std::vector{line(QStringLiteral("a.pva"), QDate(2024, 7, 1), 417555, QDate(2049, 6, 1), 0),
                       line(QStringLiteral("b.pva"), QDate(2020, 1, 1), 20000, QDate(2025, 1, 1), 1234.5)}
        << QStringLiteral("a.pva: from $417,555.00 on 7/1/2024, repaid on 6/1/2049. b.pva: from $20,000.00 on "
                          "1/1/2020 to $1,234.50 on 1/1/2025. The chart spans 29 Years 5 Months, from 2020 to 2049.");
    // 0.004 would print as $0.00, so the line must read as repaid.
    QTest::newRow("half a cent left counts as repaid")
        << std::vector{line(QStringLiteral("car.pva"), QDate(2020, 1, 1), 9000, QDate(2023, 1, 1), 0.004)}
        << QStringLiteral(
               "car.pva: from $9,000.00 on 1/1/2020, repaid on 1/1/2023. The chart spans 3 Years, from 2020 to 2023.");
    QTest::newRow("no loan") << std::vector<ChartDescription::Line>{} << QStringLiteral("No loan to show.");
}

void tst_ChartDescription::comparison()
{
    QFETCH(std::vector<ChartDescription::Line>, lines);
    QFETCH(QString, expected);
    // A Line holds bare numbers, so the format is passed in; the points of a summary bring their
    // own texts.
    QCOMPARE(ChartDescription::comparison(lines, usFormat()), expected);
}

QTEST_GUILESS_MAIN(tst_ChartDescription)
#include "tst_chartdescription.moc"
