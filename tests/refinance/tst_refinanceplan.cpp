// Refinancing a document on a date. The old loan pays only its interest, $600.00 a month on
// 120,000.00, and the new one is at 0 %, so the interest saved is $600.00 in every period and
// each figure is worked by hand in its row.
#include "core/columnproperties.h"
#include "core/functions.h"
#include "core/printoptions.h"
#include "documents/documentfile.h"
#include "refinance/refinanceplan.h"

#include <QTest>

namespace {

// 120,000 at 6 % compounded monthly, $600.00 a month, 60 payments from 1 January 2025.
const QString kInterestOnly = QStringLiteral(PRENTIVA_TEST_DATA "/interest-only.pva");

DateValue day(int y, int m, int d) { return Functions::fromQDate(QDate(y, m, d)); }

// From 1 December 2027 (payment 36 made): a new loan at 0 % over 10 years.
Refinance::Request atZero(int term, double penalty, double fees)
{
    Refinance::Request r;
    r.date = day(2027, 12, 1);
    r.annualRatePercent = 0;
    r.amortizationYears = 10;
    r.termPayments = term;
    r.penalty = penalty;
    r.fees = fees;
    return r;
}

} // namespace

Q_DECLARE_METATYPE(Refinance::Request)

class tst_RefinancePlan : public QObject
{
    Q_OBJECT
private slots:
    void plan_data();
    void plan();
    void refusals_data();
    void refusals();

private:
    static LoanDocument interestOnly()
    {
        LoanDocument doc;
        ColumnProperties columns;
        PrintOptions print;
        if (!DocumentFile::read(kInterestOnly, doc, columns, print).ok())
            qFatal("cannot read the fixture");
        doc.calculate();
        return doc;
    }
};

void tst_RefinancePlan::plan_data()
{
    QTest::addColumn<Refinance::Request>("request");
    QTest::addColumn<double>("penalty");
    QTest::addColumn<double>("newPayment");
    QTest::addColumn<double>("saved");
    QTest::addColumn<DateValue>("breakEven"); // 0: never
    QTest::addColumn<double>("newBalance");
    // 120,000 + 1,500 + 300 = 121,800 over 120 months: 1,015.00 a month. The saving reaches
    // 1,800 in month 3 (3 x 600, to the cent) and is 12 x 600 = 7,200 over the term; the new
    // loan owes 121,800 - 12 x 1,015 = 109,620 at its end.
    QTest::newRow("breaks even in month 3, exactly")
        << atZero(12, 1500, 300) << 1500.0 << 1015.0 << 7200.0 << day(2028, 3, 1) << 109620.0;
    // One cent more to pay back: month 4. 121,800.01 / 120 = 1,015.00 (to the cent).
    QTest::newRow("a cent more, month 4")
        << atZero(12, 1500, 300.01) << 1500.0 << 1015.0 << 7200.0 << day(2028, 4, 1) << 109620.01;
    // Two payments save 1,200 < 1,800: never within the term.
    QTest::newRow("never within a term of two payments")
        << atZero(2, 1500, 300) << 1500.0 << 1015.0 << 1200.0 << DateValue(0) << 119770.0;
    // The penalty computed: a variable rate's three months' interest, 120,000 x 6 % / 4 = 1,800
    // (no privilege deducted); 121,800 as above.
    Refinance::Request computed = atZero(12, 0, 0);
    computed.penalty.reset();
    computed.penaltyRequest.rateType = PrepaymentPenalty::RateType::Variable;
    computed.penaltyRequest.deductPrivilege = false;
    QTest::newRow("penalty computed") << computed << 1800.0 << 1015.0 << 7200.0 << day(2028, 3, 1) << 109620.0;
    // A new term of 36 payments, longer than the 24 left: the old loan runs on at $600.00
    // interest, 36 x 600 = 21,600 saved; 121,800 - 36 x 1,015 = 85,260 owed.
    QTest::newRow("new term beyond the old one")
        << atZero(36, 1500, 300) << 1500.0 << 1015.0 << 21600.0 << day(2028, 3, 1) << 85260.0;
}

void tst_RefinancePlan::plan()
{
    QFETCH(Refinance::Request, request);
    QFETCH(double, penalty);
    QFETCH(double, newPayment);
    QFETCH(double, saved);
    QFETCH(DateValue, breakEven);
    QFETCH(double, newBalance);
    const auto p = Refinance::plan(interestOnly(), PrivilegeLimits{}, request);
    QVERIFY2(p.ok(), qPrintable(p.message()));
    QCOMPARE(p->balance, 120000.0);
    QCOMPARE(p->penalty, penalty);
    QCOMPARE(p->oldLoan.payment, 600.0);
    QCOMPARE(p->newLoan.payment, newPayment);
    QCOMPARE(p->oldLoan.interestOverTerm, 600.0 * *request.termPayments);
    QCOMPARE(p->newLoan.interestOverTerm, 0.0);
    QCOMPARE(p->breakEven.interestSaved, saved);
    QCOMPARE(p->breakEvenDate, breakEven);
    QCOMPARE(p->oldLoan.balanceAtEndOfTerm, 120000.0);
    QCOMPARE(p->newLoan.balanceAtEndOfTerm, newBalance);
    QCOMPARE(p->newDocument.firstPaymentDue, day(2028, 1, 1));
}

void tst_RefinancePlan::refusals_data()
{
    QTest::addColumn<Refinance::Request>("request");
    QTest::addColumn<QString>("message");
    Refinance::Request r = atZero(12, 0, 0);
    r.date = day(2030, 1, 1);
    QTest::newRow("after the term") << r << "within the term";
    r = atZero(0, 0, 0);
    QTest::newRow("a term of no payment") << r << "new term must be from 1 to";
    r = atZero(12, 0, -1);
    QTest::newRow("negative fees") << r << "fees must be zero or more";
    r = atZero(12, 0, 0);
    r.annualRatePercent = 1001;
    QTest::newRow("rate above 1000 %") << r << "annual rate must be";
    r = atZero(12, 0, 0);
    r.amortizationYears = 0;
    QTest::newRow("no amortization") << r << "amortization must be";
}

void tst_RefinancePlan::refusals()
{
    QFETCH(Refinance::Request, request);
    QFETCH(QString, message);
    const auto p = Refinance::plan(interestOnly(), PrivilegeLimits{}, request);
    QVERIFY(!p.ok());
    QVERIFY2(p.message().contains(message), qPrintable(p.message()));
}

QTEST_GUILESS_MAIN(tst_RefinancePlan)
#include "tst_refinanceplan.moc"
