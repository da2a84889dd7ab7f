// The penalty on a document and a date: the balance, the months left, the contract rate and the
// privilege not yet used come from the schedule. The loan pays only its interest, so the balance
// stays 120,000.00 and every line is worked by hand in its row.
#include "core/columnproperties.h"
#include "core/functions.h"
#include "core/printoptions.h"
#include "documents/documentfile.h"
#include "penalty/penaltyquote.h"

#include <QTest>

using namespace PrepaymentPenalty;

namespace {

// 120,000 at 6 % compounded monthly, $600.00 a month (the interest), 60 payments from
// 1 January 2025 to 1 December 2029. The privilege is 15 % of 120,000: 18,000.
const QString kInterestOnly = QStringLiteral(PRENTIVA_TEST_DATA "/interest-only.pva");

DateValue day(int y, int m, int d) { return Functions::fromQDate(QDate(y, m, d)); }

struct Expected3
{
    double balance, privilege, threeMonths, differential, penalty;
    int months;
};

} // namespace

Q_DECLARE_METATYPE(PenaltyQuote::Request)
Q_DECLARE_METATYPE(Expected3)

class tst_PenaltyQuote : public QObject
{
    Q_OBJECT
private slots:
    void quote_data();
    void quote();
    void datesOutsideTheTermAreRefused_data();
    void datesOutsideTheTermAreRefused();

private:
    static PenaltyQuote::Request request(DateValue date, double comparison, bool deduct)
    {
        PenaltyQuote::Request r;
        r.date = date;
        r.comparisonRatePercent = comparison;
        r.deductPrivilege = deduct;
        return r;
    }
};

void tst_PenaltyQuote::quote_data()
{
    QTest::addColumn<PenaltyQuote::Request>("request");
    QTest::addColumn<double>("lumpSum"); // on 15 December 2027, 0 for none
    QTest::addColumn<Expected3>("expected");
    // 6 months left at 5.5 %: IRD = 120,000 x 0.5 % x 6 / 12 = 300; 3MI = 120,000 x 6 % / 4 = 1,800.
    QTest::newRow("three months' interest wins")
        << request(day(2029, 6, 1), 5.5, false) << 0.0 << Expected3{120000, 0, 1800, 300, 1800, 6};
    // 24 months left at 4 %: IRD = 120,000 x 2 % x 24 / 12 = 4,800.
    QTest::newRow("differential wins, rate given")
        << request(day(2027, 12, 1), 4, false) << 0.0 << Expected3{120000, 0, 1800, 4800, 4800, 24};
    // Posted 7 % at signing, 5 % now: a discount of 1 %, so 5 - 1 = 4 %, as above.
    PenaltyQuote::Request posted = request(day(2027, 12, 1), 0, false);
    posted.comparison = ComparisonMethod::PostedRate;
    posted.postedRateAtSigningPercent = 7;
    posted.postedRateNowPercent = 5;
    QTest::newRow("differential wins, posted rates") << posted << 0.0 << Expected3{120000, 0, 1800, 4800, 4800, 24};
    // Base 120,000 - 18,000 = 102,000: 3MI 1,530, IRD 102,000 x 2 % x 2 = 4,080.
    QTest::newRow("privilege deducted") << request(day(2027, 12, 1), 4, true) << 0.0
                                        << Expected3{120000, 18000, 1530, 4080, 4080, 24};
    // Between two payments, a lump sum of 5,000 paid in the same loan year (2027): 115,000 owed,
    // 13,000 of the privilege left, base 102,000 again; 2027-12-20 to 2029-12-01 is 23 months
    // and 12 days, 23 months.
    QTest::newRow("privilege partly used between payments")
        << request(day(2027, 12, 20), 4, true) << 5000.0 << Expected3{115000, 13000, 1530, 3910, 3910, 23};
    PenaltyQuote::Request variable = request(day(2027, 12, 1), 0, false);
    variable.rateType = RateType::Variable;
    QTest::newRow("variable rate") << variable << 0.0 << Expected3{120000, 0, 1800, 0, 1800, 24};
}

void tst_PenaltyQuote::quote()
{
    QFETCH(PenaltyQuote::Request, request);
    QFETCH(double, lumpSum);
    QFETCH(Expected3, expected);
    LoanDocument doc;
    ColumnProperties columns;
    PrintOptions print;
    QVERIFY(DocumentFile::read(kInterestOnly, doc, columns, print).ok());
    if (lumpSum > 0)
        doc.lumpSums.addRecord(QStringLiteral("12/15/2027"), QStringLiteral("5000"), day(2027, 12, 15));
    doc.calculate();
    const auto q = PenaltyQuote::quote(doc, PrivilegeLimits{}, request);
    QVERIFY2(q.ok(), qPrintable(q.message()));
    QCOMPARE(q->contractRate, 0.06);
    QCOMPARE(q->input.monthsLeft, expected.months);
    QCOMPARE(q->breakdown.balance, expected.balance);
    QCOMPARE(q->breakdown.privilegeDeducted, expected.privilege);
    QCOMPARE(q->breakdown.threeMonthsInterest, expected.threeMonths);
    QCOMPARE(q->breakdown.interestRateDifferential, expected.differential);
    QCOMPARE(q->breakdown.penalty, expected.penalty);
}

void tst_PenaltyQuote::datesOutsideTheTermAreRefused_data()
{
    QTest::addColumn<DateValue>("date");
    // Given one period before the first payment (1 December 2024), the term's last payment on
    // 1 December 2029.
    QTest::newRow("before the loan was given") << day(2024, 11, 30);
    QTest::newRow("after the term") << day(2029, 12, 2);
}

void tst_PenaltyQuote::datesOutsideTheTermAreRefused()
{
    QFETCH(DateValue, date);
    LoanDocument doc;
    ColumnProperties columns;
    PrintOptions print;
    QVERIFY(DocumentFile::read(kInterestOnly, doc, columns, print).ok());
    doc.calculate();
    const auto q = PenaltyQuote::quote(doc, PrivilegeLimits{}, request(date, 4, true));
    QVERIFY(!q.ok());
    QVERIFY2(q.message().contains(QStringLiteral("within the term")), qPrintable(q.message()));
}

QTEST_GUILESS_MAIN(tst_PenaltyQuote)
#include "tst_penaltyquote.moc"
