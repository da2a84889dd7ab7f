/*
 * Builds loan documents in memory, runs their calculation and checks the schedule, totals and
 * results that come back, with no window. Most tests start from one 25-year mortgage, alter a
 * field or add dated change records, call calculate() and read rows through the schedule. Two
 * helpers re-add a whole schedule row by row: one works in doubles with a tolerance, the other in
 * whole cents with none. Further tests compare a calculation resumed in steps with one made from
 * the start, and check which records and field values a document accepts. The input must be set
 * before calculate(), because rows, totals and applied records are its output.
 */
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/loanlimits.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Functions;

namespace {

// A function-local static, so the address handed to the documents stays good for the whole run.
const DisplayFormat &usFormat()
{
    static const DisplayFormat f(QLocale(QLocale::English, QLocale::UnitedStates));
    return f;
}

// Due dates, record dates and row dates are compared and added to as day numbers, so the tests
// turn calendar dates into them here.
DateValue D(int y, int m, int d) { return fromQDate(QDate(y, m, d)); }

// 100000 at 7 % compounded semi-annually, 25 years paid monthly: the payment is 700.42.
void setCanadianMortgage(LoanDocument &doc, double periods = 300)
{
    // The rate is a fraction here, 0.07, while a record in the rate table holds percent, 8.5 for
    // 0.085. `periods` limits how many payments may be scheduled; the 300 default is the full 25
    // years, so a smaller number ends the schedule with a balance still owed.
    doc.loanType = LoanType::Mortgage;
    doc.compounding = Compounding::SemiAnnual;
    doc.loanAmount = 100000;
    doc.annualRate = 0.07;
    doc.amortization = 25;
    doc.frequency = PaymentFrequency::Monthly;
    doc.basicPayment = 700.42;
    doc.firstPaymentDue = D(1998, 11, 1);
    doc.termPayments = periods;
}

// The value goes in as text in the US format and is parsed again by the calculation, so these
// tests cover the reading of records too. Records are appended in call order; a test that adds
// them out of date order must sort the table before calculating.
void addRecord(ChangeTable &table, DateValue date, double value)
{
    table.addRecord(usFormat().formatDate(date), usFormat().plainNumber(value), date);
}

// Searches instead of computing period + 1, because a lump sum between due dates takes a row of
// its own and pushes later payments down. With one such row before it, period 6 is in row 8. Row 0
// is no schedule entry, and -1 means the period was not reached.
int rowOfPeriod(const LoanDocument &doc, int period)
{
    for (int r = 1; r < doc.schedule.rowCount(); ++r)
        if (doc.schedule.row(r).kind == RowKind::Payment && doc.schedule.row(r).period == period)
            return r;
    return -1;
}

// Relative above 1 and absolute below it: with the default eps, a balance of 100000 may be off by
// 0.1, and a value near zero by 0.000001. The scale comes from `b`, so pass the expected value
// second. NaN fails the test.
bool near(double a, double b, double eps = 1e-6) { return std::fabs(a - b) <= eps * std::max(1.0, std::fabs(b)); }

// Rules every schedule keeps, checked over all its rows.
void checkInvariants(const LoanDocument &doc)
{
    // Re-adds the schedule in doubles and compares the running sums with its columns. A failed
    // check returns from this helper alone: the test counts as failed, but its caller goes on.
    const Schedule &s = doc.schedule;
    // A loan too small for a schedule leaves row 0 alone, so there is no start row to look at.
    if (s.rowCount() == 1)
        return;
    QCOMPARE(s.row(1).kind, RowKind::Start);
    // `pending` holds lump sums paid on rows of their own, with their credits, until the next
    // payment row takes them into its principal.
    double balance = doc.loanAmount, cumI = 0, cumP = 0, cumPay = 0, pending = 0;
    DateValue lastDate = -1e9;
    int lastPeriod = 0;
    for (int r = 1; r < s.rowCount(); ++r) {
        const ScheduleRow &row = s.row(r);
        const QString where = QStringLiteral("row %1").arg(r);
        // Equal dates are allowed, since two lump sums may fall on the same day between due dates.
        QVERIFY2(row.date >= lastDate, qPrintable(where + ": dates out of order"));
        lastDate = row.date;
        if (row.kind == RowKind::LumpSum) {
            cumPay += row.lumpSum;
            // The interest cell of a lump-sum row is a credit shown negative, so subtracting it
            // adds it. For 2000 with a credit of 7.93, the next payment row has 2007.93 more to
            // account for.
            pending += row.lumpSum - row.interest;
            QVERIFY2(near(row.cumPayments, cumPay), qPrintable(where + ": cumulative payments of a lump-sum row"));
            continue;
        }
        if (row.kind != RowKind::Payment)
            continue;
        // Numbering must be without gaps; lump-sum rows carry no number and do not advance it.
        QCOMPARE(row.period, lastPeriod + 1);
        lastPeriod = row.period;
        // Compared exactly: an opening balance must be the very number the previous payment row
        // ended with, not one worked out again.
        QVERIFY2(row.opening == balance, qPrintable(where + ": opening balance is not the previous ending balance"));
        const double lump = row.hasLumpSum ? row.lumpSum : 0;
        // principal + interest = payment + lump sums (and the credits of lump sums before it)
        const double paid = row.principal + row.interest - lump - pending;
        // Two forms are accepted because the payment cell may be rounded up from what was really
        // paid: the last payment shows 697.04 for a slightly smaller amount. A payment change is
        // kept as stored, so 900.555 fails the first form, which gives 900.56, and passes the
        // second.
        QVERIFY2(near(roundUp(paid, 2), row.payment, 1e-9) || near(paid, row.payment),
                 qPrintable(
                     QStringLiteral("%1: principal + interest %2, payment %3").arg(where).arg(paid).arg(row.payment)));
        QVERIFY2(near(row.closing, row.opening - row.principal), qPrintable(where + ": ending balance"));
        // Credits on lump-sum rows stay out of this sum. The check for schedules rounded to the
        // cent counts them in, so the two helpers cannot stand in for each other.
        cumI += row.interest;
        cumP += row.principal;
        // Adds the exact amount paid, not the payment cell, which may have been rounded up and
        // would make the sum drift from the column.
        cumPay += paid + lump;
        pending = 0;
        QVERIFY2(near(row.cumInterest, cumI), qPrintable(where + ": cumulative interest"));
        QVERIFY2(near(row.cumPrincipal, cumP), qPrintable(where + ": cumulative principal"));
        QVERIFY2(near(row.cumPayments, cumPay), qPrintable(where + ": cumulative payments"));
        // Worked from the balance, so it is negative when the loan grows and above 1 when a lump
        // sum overpays it.
        QVERIFY2(near(row.percentPaid, (doc.loanAmount - row.closing) / doc.loanAmount),
                 qPrintable(where + ": percent paid"));
        balance = row.closing;
    }
    QVERIFY(near(doc.totalInterest, cumI));
    QVERIFY(near(doc.totalPayments, cumPay));
    QCOMPARE(doc.actualPeriods, double(lastPeriod));
    // The last date must follow from the first due date and the number of periods, not merely
    // repeat the last row.
    QCOMPARE(doc.actualLastPaymentDate, paymentDate(doc.firstPaymentDue, doc.frequency, lastPeriod));
}

// One change of a table for a computation in steps: the record dated `days` after the due date of
// `period` set to `value` (NaN: deleted), then the schedule computed through the due date of
// `through` (-1: to the end).
struct StepChange
{
    char table; // 'r' rates, 'p' payments, 'l' lump sums
    // A nonzero offset is used for lump sums only: rate and payment changes take effect on due
    // dates alone. The period counts from 1, so 3 with 10 days is 11 January 1999.
    int period, days;
    // In the unit of its table: percent for rates, dollars for the other two.
    double value;
    int through;
};

// Rounds away the binary noise of a double, such as 581.60 times 100, so that sums can be kept in
// integers. It would also hide real fractions of a cent, which is why the statement check first
// proves the cells to be whole cents.
qint64 inCents(double v) { return std::llround(v * 100); }

// A schedule rounded to the cent reconciles as a lender's statement does, to the cent and with no
// tolerance: every amount is whole cents; each row's opening balance is the ending balance before
// it; opening - principal = ending; interest + principal = payment + the lump sums it takes (its
// own, and those before it with their credits); each cumulative column is the sum of its column
// (the interest column with the credits, shown negative); the totals are the last sums.
void checkStatement(const LoanDocument &doc)
{
    // Everything is summed as integers, so an error of one cent shows up in whichever row it
    // enters instead of vanishing in a tolerance.
    const Schedule &s = doc.schedule;
    qint64 balance = inCents(doc.loanAmount), cumI = 0, cumP = 0, cumPay = 0, pending = 0;
    for (int r = 1; r < s.rowCount(); ++r) {
        const ScheduleRow &row = s.row(r);
        const QString where = QStringLiteral("row %1").arg(r);
        for (const ScheduleColumn c : Schedule::columns()) {
            const double v = Schedule::cellNumber(row, c);
            // Blank cells and columns that are not money, such as rates and dates, are passed
            // over. The 1e-6 is a fraction of a cent and allows only for how a double stores
            // decimals.
            if (Schedule::cellFilled(row, c) && Schedule::field(c).form == ScheduleField::Form::Currency)
                QVERIFY2(std::fabs(v * 100 - std::round(v * 100)) < 1e-6,
                         qPrintable(where + QStringLiteral(": %1 is not whole cents").arg(v, 0, 'g', 17)));
        }
        if (row.kind == RowKind::LumpSum) {
            // Subtracting the negative interest adds the credit, as both will go to the principal
            // of the next payment row.
            pending += inCents(row.lumpSum) - inCents(row.interest); // the amount and its credit
            // The credit lowers the cumulative interest here. That is what makes total payments
            // less total interest come out as the loan amount once the loan is repaid.
            cumI += inCents(row.interest);
            cumPay += inCents(row.lumpSum);
            QCOMPARE(inCents(row.cumPayments), cumPay);
            continue;
        }
        if (row.kind != RowKind::Payment)
            continue;
        // The flag decides, not the amount, whether this payment row took a lump sum dated on its
        // own due date.
        const qint64 lump = row.hasLumpSum ? inCents(row.lumpSum) : 0;
        QVERIFY2(inCents(row.opening) == balance, qPrintable(where + ": opening is not the ending before it"));
        QVERIFY2(inCents(row.opening) - inCents(row.principal) == inCents(row.closing),
                 qPrintable(where + ": opening - principal is not the ending"));
        // Holds for the last payment as well: rounded amounts leave no fraction to round up, so
        // the payment cell is exactly what was paid.
        QVERIFY2(inCents(row.interest) + inCents(row.principal) == inCents(row.payment) + lump + pending,
                 qPrintable(where + ": interest + principal is not what was paid"));
        cumI += inCents(row.interest);
        cumP += inCents(row.principal);
        cumPay += inCents(row.payment) + lump;
        pending = 0;
        QVERIFY2(inCents(row.cumInterest) == cumI, qPrintable(where + ": cumulative interest"));
        QVERIFY2(inCents(row.cumPrincipal) == cumP, qPrintable(where + ": cumulative principal"));
        QVERIFY2(inCents(row.cumPayments) == cumPay, qPrintable(where + ": cumulative payments"));
        balance = inCents(row.closing);
    }
    QCOMPARE(inCents(doc.totalInterest), cumI);
    QCOMPARE(inCents(doc.totalPayments), cumPay);
}

// Compares with == and no tolerance, so a resumed calculation has to repeat the same arithmetic in
// the same order as a full one. A field added to ScheduleRow must be added here, or a difference
// in it goes unnoticed. A NaN in any number makes two rows differ.
bool sameRow(const ScheduleRow &a, const ScheduleRow &b)
{
    return a.kind == b.kind && a.hasLumpSum == b.hasLumpSum && a.period == b.period && a.date == b.date
        && a.opening == b.opening && a.annualRate == b.annualRate && a.interest == b.interest
        && a.principal == b.principal && a.closing == b.closing && a.percentPaid == b.percentPaid
        && a.payment == b.payment && a.lumpSum == b.lumpSum && a.cumPayments == b.cumPayments
        && a.cumInterest == b.cumInterest && a.cumPrincipal == b.cumPrincipal;
}

} // namespace

// Lets a list of steps be a test data column that QFETCH can read back. The macro has to stand at
// global scope, outside the unnamed namespace that holds StepChange.
Q_DECLARE_METATYPE(QList<StepChange>)

class tst_LoanDocument : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in this order. A slot whose name ends in _data is not a test
    // of its own: it fills the table of rows, and the slot with the same name without the ending
    // runs once for each of them.
    void newDocumentIsEmpty();
    void recordValueInLocale_data();
    void recordValueInLocale();
    void canadianMortgage();
    void paidOffEarly();
    void tinyLoanWritesNoRow();
    void paymentBelowInterestRunsToTheEnd();
    void balanceGrowingPastDoublesEndsTheRun();
    void lumpSumOnDueDate();
    void lumpSumBetweenDueDates_data();
    void lumpSumBetweenDueDates();
    void lumpSumLargerThanBalance();
    void rateAndPaymentChanges();
    void recordsOffDueDatesAreNeverApplied();
    void appliedRowsAreTheLastComputations();
    void stoppedRecords_data();
    void stoppedRecords();
    void publishedTableToTheCent_data();
    void publishedTableToTheCent();
    void roundedScheduleReconciles_data();
    void roundedScheduleReconciles();
    void rateAndPaymentAtEndOfTerm();
    void calculateThroughMatchesCalculate_data();
    void calculateThroughMatchesCalculate();
    void twoWeeklyDueDates();
    void longestTerm();
    void hostileTermNeverAllocatesWithoutBound_data();
    void hostileTermNeverAllocatesWithoutBound();
    void recordsTheTermKeeps_data();
    void recordsTheTermKeeps();
    void invalidField_data();
    void invalidField();
};

// A record's value is read in the locale's signs, then in C's: plain texts as plainNumber writes
// them, and a text whose signs the locale reads as a grouping.
void tst_LoanDocument::recordValueInLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected"); // NaN: no number
    const double none = std::nan("");
    QTest::newRow("point in en_US") << "en_US" << "753.83" << 753.83;
    QTest::newRow("comma groups in en_US") << "en_US" << "1,500" << 1500.0;
    QTest::newRow("negative fraction") << "en_US" << "-0.25" << -0.25;
    QTest::newRow("whole") << "en_US" << "250000" << 250000.0;
    QTest::newRow("leading zeros") << "en_US" << "007" << 7.0;
    QTest::newRow("exponent form") << "en_US" << "1E+15" << 1e15;
    // Seventeen digits are enough to name one double exactly, and this text names the same one as
    // 0.1.
    QTest::newRow("seventeen digits") << "en_US" << "0.10000000000000001" << 0.1;
    QTest::newRow("comma in fr_CA") << "fr_CA" << "753,83" << 753.83;
    // A point means nothing as a decimal sign in this locale, so the first reading fails and the
    // second, with C's signs, gives the value.
    QTest::newRow("C's point in fr_CA") << "fr_CA" << "753.83" << 753.83;
    // The order of the two readings matters: German signs come first and make this 1500. With C's
    // signs first it would be 1.5.
    QTest::newRow("point groups in de_DE") << "de_DE" << "1.500" << 1500.0;
    // Two digits and then one are no group of thousands, so the German reading fails and C's
    // reading gives 12.5.
    QTest::newRow("point that groups nothing in de_DE") << "de_DE" << "12.5" << 12.5;
    QTest::newRow("comma in de_DE") << "de_DE" << "12,5" << 12.5;
    // Neither reading makes a number of it, and the answer is NaN rather than the part that could
    // be read.
    QTest::newRow("two points") << "en_US" << "1.2.3" << none;
    QTest::newRow("sign alone") << "en_US" << "-" << none;
    QTest::newRow("point last") << "en_US" << "5." << 5.0;
    QTest::newRow("empty") << "en_US" << "" << none;
}

void tst_LoanDocument::recordValueInLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    ChangeTable table;
    // The date text is left empty: reading a value looks at the value cell alone. Records count
    // from 1, so the one added here is record 1.
    table.addRecord(QString(), text, D(2000, 1, 1));
    const double got = table.value(1, QLocale(locale));
    // NaN is not equal to itself under ==, so it gets a test of its own, which also prints the
    // number that came back instead.
    if (std::isnan(expected))
        QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
    else
        QCOMPARE(got, expected);
}

void tst_LoanDocument::newDocumentIsEmpty()
{
    LoanDocument doc(&usFormat());
    // A table without records still has one row, row 0, so rowCount() is always one more than the
    // records in it at this point.
    QCOMPARE(doc.rateChanges.rowCount(), 1);
    QCOMPARE(doc.paymentChanges.recordCount(), 0);
    QVERIFY(!doc.purchasePrice.has_value());
    addRecord(doc.rateChanges, D(2000, 1, 1), 7.25);
    // The table holds percent and the document hands out a fraction: 7.25 becomes 0.0725.
    QCOMPARE(doc.rateChangeRate(1), 0.0725);
    QCOMPARE(doc.rateChangeDate(1), D(2000, 1, 1));
}

void tst_LoanDocument::canadianMortgage()
{
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    doc.calculate();
    checkInvariants(doc);
    const Schedule &s = doc.schedule;
    QCOMPARE(s.rowCount(), 302); // row 0, the start row and 300 payments
    // The start row is dated one period before the first due date, 1 November 1998.
    QCOMPARE(s.cellText(1, ScheduleColumn::Date, usFormat()), QStringLiteral("10/1/1998"));
    // The start row carries a date but no balance, so the cell must be blank and not $0.00.
    QCOMPARE(s.cellText(1, ScheduleColumn::OpeningBalance, usFormat()), QString());
    QCOMPARE(s.cellText(2, ScheduleColumn::Interest, usFormat()), QStringLiteral("$575.00")); // 100000 x 0.0057500395
    QCOMPARE(s.cellText(2, ScheduleColumn::Payment, usFormat()), QStringLiteral("$700.42"));
    // The last payment is lowered to what is owed and shown rounded up to the cent.
    QCOMPARE(s.cellText(301, ScheduleColumn::Payment, usFormat()), QStringLiteral("$697.04"));
    QCOMPARE(s.cellText(301, ScheduleColumn::EndingBalance, usFormat()), QStringLiteral("$0.00"));
    QCOMPARE(s.cellText(301, ScheduleColumn::PercentPaid, usFormat()), QStringLiteral("100.00%"));
    QCOMPARE(s.cellText(301, ScheduleColumn::DayNumber, usFormat()), QString::number(D(2023, 10, 1)));
    // Half the yearly rate twice a year, spread over twelve months: 1.035 to the power 1/6, less
    // 1, is 0.00575004.
    QVERIFY(std::fabs(doc.periodicRate - 0.0057500395) < 1e-10);
    // calculate() fills this field in: 299 months after 1 November 1998.
    QCOMPARE(doc.lastPaymentDue, D(2023, 10, 1));
    QCOMPARE(doc.actualPeriods, 300.0);
}

void tst_LoanDocument::paidOffEarly()
{
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    // About 300 dollars more a month than needed, so the loan is repaid well before its 300
    // periods and the run has to end by itself.
    doc.basicPayment = 1000;
    doc.calculate();
    checkInvariants(doc);
    const int last = doc.schedule.rowCount() - 1;
    const ScheduleRow &row = doc.schedule.row(last);
    QVERIFY(doc.actualPeriods < 300);
    QCOMPARE(double(row.period), doc.actualPeriods);
    QCOMPARE(doc.schedule.cellText(last, ScheduleColumn::EndingBalance, usFormat()), QStringLiteral("$0.00"));
    QVERIFY(row.payment < 1000);
    // The payment that ends the loan is the balance plus the interest of its period, rounded up to
    // the cent, whatever the regular payment is.
    QCOMPARE(row.payment, roundUp(row.opening + row.interest, 2));
    QCOMPARE(doc.actualLastPaymentDate, row.date);
}

void tst_LoanDocument::tinyLoanWritesNoRow()
{
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    // Half a cent, less than can be paid. Not even the start row is written, and the totals are
    // zero rather than left from before.
    doc.loanAmount = 0.005;
    doc.calculate();
    QCOMPARE(doc.schedule.rowCount(), 1);
    QCOMPARE(doc.totalPayments, 0.0);
    QCOMPARE(doc.totalInterest, 0.0);
    QCOMPARE(doc.actualPeriods, 0.0);
}

void tst_LoanDocument::paymentBelowInterestRunsToTheEnd()
{
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc, 24);
    doc.basicPayment = 500; // below the first interest of $575.00
    doc.calculate();
    checkInvariants(doc);
    // Row 0, the start row and all 24 payments: a growing balance does not cut the term short. The
    // first payment of 500 against 575 of interest adds 75 to the debt.
    QCOMPARE(doc.schedule.rowCount(), 26);
    QVERIFY(doc.schedule.row(25).closing > doc.loanAmount);
    // More is owed than was borrowed, so the share paid off is below zero and the text has to show
    // its sign.
    QVERIFY(doc.schedule.cellText(25, ScheduleColumn::PercentPaid, usFormat()).startsWith('-'));
}

// At 1000 % a year with a payment of $1 the balance used to overflow to "Infinity", the
// percent paid to "-inf%", after about 2300 of the 9000 periods.
void tst_LoanDocument::balanceGrowingPastDoublesEndsTheRun()
{
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc, 9000);
    doc.annualRate = 10;
    doc.basicPayment = 1;
    doc.calculate();
    const Schedule &s = doc.schedule;
    // The balance grows by 6 to the power 1/6 a month, about 1.348 times, and from 100000 it would
    // leave the range of a double after some 2340 periods. The bounds are wide because the point
    // is that the run stops there and not at 9000.
    QVERIFY2(s.rowCount() > 2000 && s.rowCount() < 9000, qPrintable(QString::number(s.rowCount())));
    // Row 0 and the start row are no periods. There are no lump sums here, so the other rows are
    // payments.
    QCOMPARE(doc.actualPeriods, double(s.rowCount() - 2));
    for (int r = 1; r < s.rowCount(); ++r) {
        const ScheduleRow &row = s.row(r);
        for (double v : {row.opening, row.interest, row.principal, row.closing, row.percentPaid, row.cumInterest,
                         row.cumPrincipal})
            QVERIFY2(std::isfinite(v), qPrintable(QStringLiteral("row %1").arg(r)));
    }
    QVERIFY(std::isfinite(doc.totalInterest));
}

void tst_LoanDocument::lumpSumOnDueDate()
{
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    addRecord(doc.lumpSums, D(1999, 3, 1), 5000); // period 5
    doc.calculate();
    checkInvariants(doc);
    const int r = rowOfPeriod(doc, 5);
    // Period 5 stays in row 6, right behind the four payments before it, because a lump sum paid
    // on a due date joins the payment row.
    QCOMPARE(r, 6); // no row of its own
    const ScheduleRow &row = doc.schedule.row(r);
    QVERIFY(row.hasLumpSum);
    QCOMPARE(doc.schedule.cellText(r, ScheduleColumn::LumpSum, usFormat()), QStringLiteral("$5,000.00"));
    // The lump sum goes wholly to principal: interest for the period is taken out of the regular
    // payment.
    QVERIFY(near(row.principal, 700.42 + 5000 - row.interest));
    // appliedRows is indexed by record number, from 1, and gives the schedule row that took the
    // record; 0 means it was not applied.
    QCOMPARE(doc.appliedRows.lumpSum.at(1), r);
    QCOMPARE(doc.schedule.cellText(rowOfPeriod(doc, 4), ScheduleColumn::LumpSum, usFormat()), QString());
}

void tst_LoanDocument::lumpSumBetweenDueDates_data()
{
    QTest::addColumn<double>("rate");
    QTest::newRow("7 %") << 0.07;
    QTest::newRow("rate 0: no credit") << 0.0;
}

void tst_LoanDocument::lumpSumBetweenDueDates()
{
    QFETCH(double, rate);
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    doc.annualRate = rate;
    // Paid 21 days before the due date of period 6, so it earns a credit for those days instead of
    // waiting without effect.
    addRecord(doc.lumpSums, D(1999, 3, 11), 2000); // 20 days before the 1 April payment
    doc.calculate();
    checkInvariants(doc);
    const int pay5 = rowOfPeriod(doc, 5);
    // The lump-sum row stands between the payment of 1 March and that of 1 April.
    const int lumpRow = pay5 + 1;
    const ScheduleRow &lr = doc.schedule.row(lumpRow);
    QCOMPARE(lr.kind, RowKind::LumpSum);
    QCOMPARE(doc.appliedRows.lumpSum.at(1), lumpRow);
    for (int c = 0; c < Schedule::kColumns; ++c) {
        // Both directions are tested: these five columns must hold text and the others must be
        // blank. The numbers are column positions, so a column added or moved changes them.
        const bool filled = c == 1 || c == 4 || c == 9 || c == 10 || c == 13;
        QVERIFY2(doc.schedule.cellText(lumpRow, ScheduleColumn(c), usFormat()).isEmpty() != filled,
                 qPrintable(QStringLiteral("column %1").arg(c)));
    }
    // Credit: the amount grown at the semi-annual rate spread over 365 days, for 21 days.
    const double daily = std::pow(std::pow(1 + rate / 2, 2), 1.0 / 365) - 1;
    // At 7 % the daily rate is about 0.0001885, which over 21 days gives 2000 a credit of about
    // 7.93.
    const double credit = 2000 * (std::pow(1 + daily, 21) - 1);
    QVERIFY(near(-lr.interest, credit, 1e-12));
    // The credit is shown negative, and a credit of nothing must still read $0.00 without a minus
    // sign.
    if (rate == 0)
        QCOMPARE(doc.schedule.cellText(lumpRow, ScheduleColumn::Interest, usFormat()), QStringLiteral("$0.00"));
    const ScheduleRow &next = doc.schedule.row(lumpRow + 1);
    QCOMPARE(next.period, 6);
    // The next payment row takes in the amount and its credit, and what its interest leaves over
    // is principal.
    QVERIFY(near(next.principal, next.payment + 2000 + credit - next.interest));
}

void tst_LoanDocument::lumpSumLargerThanBalance()
{
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    // Dated on the due date of period 4, so that payment row takes it.
    addRecord(doc.lumpSums, D(1999, 2, 1), 150000);
    doc.calculate();
    checkInvariants(doc);
    QCOMPARE(doc.actualPeriods, 4.0);
    const ScheduleRow &row = doc.schedule.row(doc.schedule.rowCount() - 1);
    // A lump sum is taken in full even when it is more than the debt. The balance goes below zero,
    // the run ends there and the share paid exceeds 100 %.
    QVERIFY(row.closing < 0);
    QVERIFY(row.percentPaid > 1);
}

void tst_LoanDocument::rateAndPaymentChanges()
{
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    addRecord(doc.rateChanges, D(1999, 11, 1), 8.5); // period 13
    addRecord(doc.paymentChanges, D(2000, 11, 1), 900.555); // period 25, applied as stored
    doc.calculate();
    checkInvariants(doc);
    const int r13 = rowOfPeriod(doc, 13);
    const double periodic = periodicRateOf(0.085, 12, LoanType::Mortgage, Compounding::SemiAnnual);
    // The new rate already counts for the whole interest of the period paid on the date of the
    // change, not from the next period on.
    QCOMPARE(doc.schedule.row(r13).interest, doc.schedule.row(r13).opening * periodic);
    QCOMPARE(doc.schedule.cellText(r13, ScheduleColumn::AnnualRate, usFormat()), QStringLiteral("8.500%"));
    // The row before keeps the old rate, so the change reaches no period due earlier.
    QCOMPARE(doc.schedule.cellText(r13 - 1, ScheduleColumn::AnnualRate, usFormat()), QStringLiteral("7.000%"));
    QCOMPARE(doc.appliedRows.annualRate.at(1), r13);
    const int r25 = rowOfPeriod(doc, 25);
    // Not rounded to the cent, since the document does not ask for rounding here.
    QCOMPARE(doc.schedule.row(r25).payment, 900.555);
    QCOMPARE(doc.appliedRows.basicPayment.at(1), r25);
}

void tst_LoanDocument::recordsOffDueDatesAreNeverApplied()
{
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    addRecord(doc.rateChanges, D(1999, 1, 15), 9); // between due dates
    addRecord(doc.rateChanges, D(1999, 6, 1), 10); // a due date, but behind the first
    // Nothing is owed for a first period yet on this date, and the lump sum behind it is held up
    // as well, although 1 February is a due date.
    addRecord(doc.lumpSums, D(1998, 10, 1), 1000); // the start row's date
    addRecord(doc.lumpSums, D(1999, 2, 1), 1000);
    doc.calculate();
    checkInvariants(doc);
    QCOMPARE(doc.appliedRows.annualRate.at(1), 0);
    QCOMPARE(doc.appliedRows.annualRate.at(2), 0);
    QCOMPARE(doc.appliedRows.lumpSum.at(1), 0);
    QCOMPARE(doc.appliedRows.lumpSum.at(2), 0);
    // No record was applied, so there is neither an extra row nor an earlier end: the schedule has
    // the length of the plain mortgage.
    QCOMPARE(doc.schedule.rowCount(), 302);
}

// The engine wrote each record's row into the change tables, its own input, and a record the
// next computation no longer reached kept the row it had been given before.
void tst_LoanDocument::appliedRowsAreTheLastComputations()
{
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    addRecord(doc.rateChanges, D(1999, 11, 1), 8.5); // period 13
    doc.calculate();
    QCOMPARE(doc.appliedRows.annualRate.at(1), rowOfPeriod(doc, 13));
    addRecord(doc.lumpSums, D(1999, 2, 1), 150000); // repays the loan at period 4
    // Copies taken before the second run, to show below that calculating leaves the records as
    // they were.
    const ChangeTable rates = doc.rateChanges, lumps = doc.lumpSums;
    doc.calculate();
    // The loan ends at period 4, so period 13 is never reached and its record must go back to 0
    // instead of keeping the row from the first run.
    QCOMPARE(doc.appliedRows.annualRate.at(1), 0);
    QCOMPARE(doc.appliedRows.lumpSum.at(1), rowOfPeriod(doc, 4));
    for (int c = 0; c < ChangeTable::kColumns; ++c) {
        QCOMPARE(doc.rateChanges.cell(1, c), rates.cell(1, c));
        QCOMPARE(doc.lumpSums.cell(1, c), lumps.cell(1, c));
    }
}

void tst_LoanDocument::stoppedRecords_data()
{
    // The mortgage starts 10/1/1998, is due on the 1st from 11/1/1998 and, with a lump sum of
    // 99000 on 1/15/1999, is repaid on 2/1/1999.
    QTest::addColumn<QList<QDate>>("rates");
    QTest::addColumn<QList<QDate>>("lumps");
    QTest::addColumn<bool>("repaidEarly");
    // Number of the record at which the table stops, counted from 1; 0 means it does not stop.
    QTest::addColumn<int>("rateStop");
    QTest::addColumn<int>("lumpStop");
    // What the document foretells from its records alone, before any schedule exists.
    QTest::addColumn<bool>("mayStop");
    using L = QList<QDate>;
    // `between` falls on no due date, and `start` is one month before the first.
    const QDate due(1999, 5, 1), between(1999, 5, 15), start(1998, 10, 1);
    // Two lump sums on one day are fine between due dates, where each gets its own row.
    QTest::newRow("records the engine applies")
        << L{due, due.addMonths(1)} << L{due, between, between} << false << 0 << 0 << false;
    // Record 2 stops the table, so record 3 is not applied although it falls on a due date.
    QTest::newRow("a rate change between due dates")
        << L{due, between, due.addMonths(2)} << L{} << false << 2 << 0 << true;
    QTest::newRow("two rate changes on one due date") << L{due, due} << L{} << false << 2 << 0 << true;
    QTest::newRow("a rate change on the start date") << L{start} << L{} << false << 1 << 0 << true;
    // A payment row takes one lump sum. The second on the same date stops the table at record 2.
    QTest::newRow("two lump sums on one payment date") << L{} << L{due, due, between} << false << 0 << 2 << true;
    QTest::newRow("a lump sum on the start date") << L{} << L{start, due} << false << 0 << 1 << true;
    // After the last payment a record falls after the end: no table stops for it.
    QTest::newRow("a rate change between due dates after the end")
        << L{QDate(2001, 5, 15)} << L{} << true << 0 << 0 << true;
    // The forecast is still true where the run stops nothing, because it cannot know that the loan
    // will be repaid before these dates.
    QTest::newRow("two lump sums on a payment date after the end") << L{} << L{due, due} << true << 0 << 0 << true;
}

// Such records used to be left out, with every record after them, without a word.
void tst_LoanDocument::stoppedRecords()
{
    QFETCH(QList<QDate>, rates);
    QFETCH(QList<QDate>, lumps);
    QFETCH(bool, repaidEarly);
    QFETCH(int, rateStop);
    QFETCH(int, lumpStop);
    QFETCH(bool, mayStop);
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    for (const QDate &d : rates)
        addRecord(doc.rateChanges, fromQDate(d), 8);
    // This record makes the loan end on 1 February 1999, ahead of the other dates of the case.
    if (repaidEarly)
        addRecord(doc.lumpSums, D(1999, 1, 15), 99000);
    for (const QDate &d : lumps)
        addRecord(doc.lumpSums, fromQDate(d), 100);
    // A payment change on every due date of the first year, all applied.
    for (int n = 1; n <= 12; ++n)
        addRecord(doc.paymentChanges, paymentDate(doc.firstPaymentDue, PaymentFrequency::Monthly, n), 700.42 + n);
    // Records are taken in table order, so they have to be in date order before the run.
    doc.lumpSums.sortByDate();
    // Asked before calculate(), since it judges the input and not the result.
    QCOMPARE(doc.mayStopAChangeTable(), mayStop);
    doc.calculate();
    checkInvariants(doc);
    QCOMPARE(doc.stoppedRecords.annualRate, rateStop);
    // Tables stop independently: the twelve payment changes go on while the rate or lump-sum table
    // has stopped.
    QCOMPARE(doc.stoppedRecords.basicPayment, 0);
    QCOMPARE(doc.stoppedRecords.lumpSum, lumpStop);
    // The engine's rule stays: a stopped table applies nothing from that record on.
    for (int r = rateStop; rateStop && r <= doc.rateChanges.recordCount(); ++r)
        QCOMPARE(doc.appliedRows.annualRate.at(size_t(r)), 0);
    for (int r = lumpStop; lumpStop && r <= doc.lumpSums.recordCount(); ++r)
        QCOMPARE(doc.appliedRows.lumpSum.at(size_t(r)), 0);
}

void tst_LoanDocument::publishedTableToTheCent_data()
{
    QTest::addColumn<bool>("roundToCents");
    QTest::addColumn<QString>("interest");
    QTest::addColumn<QString>("balance");
    // A lender's table of $100,000 at 5 % compounded semi-annually, 25 years: $581.60 a month,
    // after 60 payments $23,403.86 of interest paid and $88,507.86 owed.
    QTest::newRow("each period to the cent: the published table") << true << "$23,403.86" << "$88,507.86";
    // One cent lower in both columns. Both rows add up: 60 payments of 581.60 are 34,896.00, and
    // less the interest this leaves 11,492.15 of principal here and 11,492.14 above.
    QTest::newRow("unrounded, as files without the setting") << false << "$23,403.85" << "$88,507.85";
}

void tst_LoanDocument::publishedTableToTheCent()
{
    QFETCH(bool, roundToCents);
    QFETCH(QString, interest);
    QFETCH(QString, balance);
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    doc.annualRate = 0.05;
    doc.basicPayment = 581.60;
    doc.roundToCents = roundToCents;
    doc.calculate();
    const int r60 = rowOfPeriod(doc, 60);
    QCOMPARE(doc.schedule.cellText(r60, ScheduleColumn::CumulativeInterest, usFormat()), interest);
    QCOMPARE(doc.schedule.cellText(r60, ScheduleColumn::EndingBalance, usFormat()), balance);
}

void tst_LoanDocument::roundedScheduleReconciles_data()
{
    // Enum values travel as int columns and are cast back in the test, so they need no metatype of
    // their own.
    QTest::addColumn<int>("loanType");
    QTest::addColumn<int>("compounding");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("years");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<int>("payments"); // -1: repaid early by the changes
    const int mortgage = int(LoanType::Mortgage), personal = int(LoanType::Personal);
    const int semi = int(Compounding::SemiAnnual), monthlyC = int(Compounding::Monthly);
    const int monthly = int(PaymentFrequency::Monthly);
    // The payments are the lenders' (PMT rounded to the cent; accelerated: half the monthly
    // $2,326.42). A full amortization takes exactly its payments, the last paying what the
    // cents leave (without the cents a 301st payment of cents followed).
    QTest::newRow("Canadian monthly, 25 years: 300 payments")
        << mortgage << semi << 100000.0 << 0.05 << monthly << 581.60 << 25.0 << false << 300;
    // NPER(1.025^(28/365) - 1, -1163.21, 400000) = 557.24
    QTest::newRow("accelerated two-weekly, 25 years: 558 payments")
        << mortgage << semi << 400000.0 << 0.05 << int(PaymentFrequency::TwoWeeksAccelerated) << 1163.21 << 25.0
        << false << 558;
    QTest::newRow("U.S. 30 years: 360 payments")
        << mortgage << monthlyC << 336000.0 << 0.065 << monthly << 2123.75 << 30.0 << false << 360;
    QTest::newRow("U.S. 15 years: 180 payments")
        << mortgage << monthlyC << 200000.0 << 0.06 << monthly << 1687.71 << 15.0 << false << 180;
    // 493.85 is the payment for 25000 at 0.069 / 12 a month over 60 months, so it was not worked
    // from the semi-annual compounding passed in this row.
    QTest::newRow("car loan, 5 years: 60 payments")
        << personal << semi << 25000.0 << 0.069 << monthly << 493.85 << 5.0 << false << 60;
    QTest::newRow("lump sums between due dates, a rate and a payment change")
        << mortgage << semi << 100000.0 << 0.05 << monthly << 581.60 << 25.0 << true << -1;
}

// The reconciliation every statement holds; a repaid loan ends at $0.00 and its payments less
// its interest are the loan amount.
void tst_LoanDocument::roundedScheduleReconciles()
{
    QFETCH(int, loanType);
    QFETCH(int, compounding);
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(int, frequency);
    QFETCH(double, payment);
    QFETCH(double, years);
    QFETCH(bool, changes);
    QFETCH(int, payments);
    LoanDocument doc(&usFormat());
    doc.loanType = LoanType(loanType);
    doc.compounding = Compounding(compounding);
    doc.loanAmount = amount;
    doc.annualRate = rate;
    doc.frequency = PaymentFrequency(frequency);
    // With two-weekly payments this choice counts 14 days of a 365-day year, which gives the
    // exponent 28/365 used above for the 558 payments.
    doc.periodsPerYearChoice = doc.frequency == PaymentFrequency::Monthly ? PeriodsPerYearChoice::AverageYear
                                                                          : PeriodsPerYearChoice::CalendarYear;
    doc.basicPayment = payment;
    doc.amortization = years;
    doc.firstPaymentDue = D(2025, 1, 31); // a 31st, so that shorter months clamp
    // One period more than the amortization. If cents were left over, a further payment would have
    // room to appear and the count would show it, instead of the term cutting it off.
    doc.termPayments = amortizationToPeriods(years, AmortUnit::Years, doc.frequency) + 1;
    doc.roundToCents = true;
    if (changes) {
        // The half cent has to be rounded on its way in, or the whole-cent check of the lump-sum
        // column fails.
        addRecord(doc.lumpSums, D(2025, 4, 10), 2000.005); // between due dates, more than cents
        addRecord(doc.lumpSums, D(2026, 1, 31), 5000); // on a due date
        addRecord(doc.lumpSums, D(2027, 7, 2), 3333.33);
        // A due date: 31 clamps to 30 in June, as it does to 29 February in the leap year 2028 for
        // the payment change below.
        addRecord(doc.rateChanges, D(2026, 6, 30), 6.125);
        addRecord(doc.paymentChanges, D(2028, 2, 29), 900.555);
    }
    doc.calculate();
    checkStatement(doc);
    // Refers to a row of the present schedule, so it is used only before the second calculate()
    // further down.
    const ScheduleRow &last = doc.schedule.row(doc.schedule.rowCount() - 1);
    QCOMPARE(doc.schedule.cellText(doc.schedule.rowCount() - 1, ScheduleColumn::EndingBalance, usFormat()),
             QStringLiteral("$0.00"));
    // Holds because the credits for lump sums count as negative interest. Without them in the
    // total, the difference would miss the loan amount by their sum.
    QCOMPARE(inCents(doc.totalPayments) - inCents(doc.totalInterest), inCents(amount));
    QCOMPARE(inCents(last.cumPrincipal), inCents(amount));
    if (payments > 0)
        QCOMPARE(doc.actualPeriods, double(payments));
    else
        QVERIFY(doc.actualPeriods < 280);
    if (!changes)
        return;
    // A lump sum dated after the payment that repays the loan is not paid, and stops nothing.
    addRecord(doc.lumpSums, doc.actualLastPaymentDate + 10, 100);
    doc.calculate();
    checkStatement(doc);
    // No lump-sum row may trail the final payment, which would add 100 to the payments of a loan
    // already repaid.
    QCOMPARE(doc.schedule.row(doc.schedule.rowCount() - 1).kind, RowKind::Payment);
    // The record added last is the last in the table, and 0 says no row took it.
    QCOMPARE(doc.appliedRows.lumpSum.back(), 0);
    QCOMPARE(doc.stoppedRecords.lumpSum, 0);
    QCOMPARE(inCents(doc.totalPayments) - inCents(doc.totalInterest), inCents(amount));
    QVERIFY(doc.stoppedRecords.lumpSum == 0 && doc.stoppedRecords.annualRate == 0);
}

// The summary's rate and payment in force at the end: the last change of each, not the payment
// lowered to what is owed.
void tst_LoanDocument::rateAndPaymentAtEndOfTerm()
{
    for (const bool roundToCents : {false, true}) {
        LoanDocument doc(&usFormat());
        setCanadianMortgage(doc);
        doc.roundToCents = roundToCents;
        addRecord(doc.rateChanges, D(1999, 11, 1), 8.5);
        addRecord(doc.paymentChanges, D(2000, 11, 1), 1200);
        doc.calculate();
        QVERIFY(doc.actualPeriods < 300);
        // Makes the case count: the last row shows a smaller payment than the one in force, so the
        // result below cannot simply be read from that row.
        QVERIFY(doc.schedule.row(doc.schedule.rowCount() - 1).payment < 1200);
        QCOMPARE(doc.annualRateAtEndOfTerm, 0.085);
        QCOMPARE(doc.paymentAtEndOfTerm, 1200.0);
    }
    LoanDocument plain(&usFormat());
    // Sixty periods do not repay this loan, so the final payment is a regular one.
    setCanadianMortgage(plain, 60);
    plain.basicPayment = 700.419; // paid as $700.42
    plain.calculate();
    QCOMPARE(plain.annualRateAtEndOfTerm, 0.07);
    QCOMPARE(plain.paymentAtEndOfTerm, 700.42);
}

void tst_LoanDocument::calculateThroughMatchesCalculate_data()
{
    QTest::addColumn<QList<StepChange>>("changes");
    const double del = std::nan("");
    QList<StepChange> ascending, descending, mixed;
    // The first step sets 7.25 % at period 5 and computes through period 10, the next changes
    // period 10, so each step changes a date the one before had just reached.
    for (int k = 1; k <= 40; ++k) {
        ascending.append({'r', 5 * k, 0, 7 + (k % 5) * 0.25, 5 * k + 5});
        // Here a step stops before its own record: the first changes period 200 and computes
        // through 195. Each later change lies before all earlier ones, and the last, at period 5,
        // stops at the start date.
        descending.append({'p', 205 - 5 * k, 0, 720.0 + k, 200 - 5 * k});
    }
    for (int k = 1; k <= 30; ++k)
        mixed.append({k % 3 == 0       ? 'r'
                          : k % 3 == 1 ? 'l'
                                       : 'p',
                      (k * 37) % 200 + 1, k % 3 == 1 ? (k % 2) * 10 : 0,
                      k % 3 == 0       ? 6.5
                          : k % 3 == 1 ? 500.0 * k
                                       : 750,
                      (k * 53) % 250 + 1});
    QTest::addColumn<bool>("roundToCents");
    // Each computed as files have it, and rounded to the cent.
    auto add = [](const char *name, const QList<StepChange> &changes) {
        QTest::newRow(name) << changes << false;
        QTest::addRow("%s, to the cent", name) << changes << true;
    };
    add("rate changes in date order, each computed through the next", ascending);
    add("payment changes in reverse order", descending);
    add("all three tables, dates and steps in no order", mixed);
    // The first step ends the loan at period 4. Removing that lump sum must bring back the rows
    // that the early end had cut off.
    add("a lump sum repays the loan, then is removed",
        QList<StepChange>{{'l', 3, 10, 99000, -1}, {'r', 2, 0, 8, 10},    {'l', 3, 10, del, 50},
                          {'l', 40, 0, 1000, -1},  {'l', 40, 0, del, 20}, {'p', 100, 0, 800, -1}});
    // Stops just before, on and after the changed date, where an error of one row in the restart
    // would show.
    add("records replaced and deleted on one date",
        QList<StepChange>{{'r', 60, 0, 9, 61},    {'r', 60, 0, 5, 61},   {'l', 60, 0, 2000, 70},
                          {'l', 60, 0, 3000, 60}, {'r', 60, 0, del, 59}, {'l', 60, 0, del, -1}});
}

// A computation in steps that starts again where the first change falls gives the rows and the
// results of a computation from the start, at every step.
void tst_LoanDocument::calculateThroughMatchesCalculate()
{
    QFETCH(QList<StepChange>, changes);
    QFETCH(bool, roundToCents);
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    doc.roundToCents = roundToCents;
    // A record in place before the first step, so that steps starting later must carry its effect
    // on from the saved state.
    addRecord(doc.lumpSums, D(1999, 6, 10), 1500);
    // Keeps what is needed to resume between calls, so the same object has to go into each call
    // for this document.
    LoanDocument::CalculationSteps steps;
    // The first argument is the earliest date changed since the last call, the second the date to
    // compute through. Infinity in both means no change and a run to the end.
    doc.calculateThrough(steps, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
    for (qsizetype k = 0; k < changes.size(); ++k) {
        const StepChange &c = changes[k];
        ChangeTable &table = c.table == 'r' ? doc.rateChanges : c.table == 'p' ? doc.paymentChanges : doc.lumpSums;
        const DateValue date = paymentDate(doc.firstPaymentDue, PaymentFrequency::Monthly, c.period) + c.days;
        int found = 0;
        for (int r = 1; r <= table.recordCount(); ++r)
            if (table.date(r) == date)
                found = r;
        // An older record on the date goes first. Two rate changes on one due date would stop the
        // table, and that is not what is tested here.
        if (found)
            table.removeRecord(found);
        // The table is not sorted afterwards, though steps also come in reverse date order, so the
        // record has to be inserted at its place by date. NaN leaves the date without a record.
        if (!std::isnan(c.value))
            table.insertRecord(usFormat().formatDate(date), usFormat().plainNumber(c.value), date);
        const DateValue through = c.through < 0
            ? std::numeric_limits<double>::infinity()
            : paymentDate(doc.firstPaymentDue, PaymentFrequency::Monthly, c.through);
        // The change must already be in the table. Its date is passed after a deletion too,
        // because rows from there on are no longer valid.
        const bool ended = doc.calculateThrough(steps, date, through);

        // A copy, so the full calculation works from the same records without touching the steps
        // under test.
        LoanDocument fresh = doc;
        fresh.calculate();
        const QString where = QStringLiteral("after change %1").arg(k + 1);
        // Declared outside the loop: afterwards it is the first row the stepped schedule does not
        // have, which the unfinished case needs.
        int r = 1;
        for (; r < doc.schedule.rowCount(); ++r)
            QVERIFY2(r < fresh.schedule.rowCount() && sameRow(doc.schedule.row(r), fresh.schedule.row(r)),
                     qPrintable(where + QStringLiteral(": row %1 differs").arg(r)));
        // Totals and the last payment date are compared only when the run reached the end; before
        // that, the stepped document holds a part of the schedule.
        if (ended) {
            QCOMPARE(doc.schedule.rowCount(), fresh.schedule.rowCount());
            QCOMPARE(doc.totalInterest, fresh.totalInterest);
            QCOMPARE(doc.totalPayments, fresh.totalPayments);
            QCOMPARE(doc.actualLastPaymentDate, fresh.actualLastPaymentDate);
        } else {
            // Every row dated up to `through` is there.
            QVERIFY2(r == fresh.schedule.rowCount() || fresh.schedule.row(r).date > through, qPrintable(where));
        }
    }
    // The last step may have stopped short, as the ascending case does at period 205. This call
    // finishes the schedule so that totals and applied records can be compared.
    doc.calculateThrough(steps, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
    LoanDocument fresh = doc;
    fresh.calculate();
    QCOMPARE(doc.schedule.rowCount(), fresh.schedule.rowCount());
    for (int r = 1; r < doc.schedule.rowCount(); ++r)
        QVERIFY2(sameRow(doc.schedule.row(r), fresh.schedule.row(r)),
                 qPrintable(QStringLiteral("row %1 differs at the end").arg(r)));
    QCOMPARE(doc.totalInterest, fresh.totalInterest);
    QCOMPARE(doc.paymentAtEndOfTerm, fresh.paymentAtEndOfTerm);
    QCOMPARE(doc.appliedRows.annualRate, fresh.appliedRows.annualRate);
    QCOMPARE(doc.appliedRows.basicPayment, fresh.appliedRows.basicPayment);
    QCOMPARE(doc.appliedRows.lumpSum, fresh.appliedRows.lumpSum);
}

void tst_LoanDocument::twoWeeklyDueDates()
{
    LoanDocument a(&usFormat()), b(&usFormat());
    for (LoanDocument *doc : {&a, &b}) {
        setCanadianMortgage(*doc, 60);
        doc->frequency = PaymentFrequency::TwoWeeks;
        doc->basicPayment = 330;
    }
    a.periodsPerYearChoice = PeriodsPerYearChoice::AverageYear;
    b.periodsPerYearChoice = PeriodsPerYearChoice::WholeWeeks;
    a.calculate();
    b.calculate();
    checkInvariants(a);
    // Starts at row 2, so the gap from the start row to the first payment is measured too.
    for (int r = 2; r < a.schedule.rowCount(); ++r)
        QCOMPARE(a.schedule.row(r).date - a.schedule.row(r - 1).date, 14.0);
    for (int r = 1; r < a.schedule.rowCount(); ++r)
        QCOMPARE(a.schedule.row(r).date, b.schedule.row(r).date);
    QVERIFY(a.periodicRate != b.periodicRate);
    // Whole weeks count 26 periods a year, so two half-yearly steps of 1.035 are spread over 26.
    // The choice changes this rate but no due date, as the loop above shows.
    QCOMPARE(b.periodicRate, std::pow(1.035, 2.0 / 26) - 1);
}

void tst_LoanDocument::longestTerm()
{
    LoanDocument doc(&usFormat());
    // The longest term a document accepts; 90001 is refused in the test of invalid fields.
    setCanadianMortgage(doc, 90000);
    doc.frequency = PaymentFrequency::Weekly;
    doc.annualRate = 0;
    // The 100 left over keeps the loan from being repaid early, so all 90000 periods must be
    // written.
    doc.basicPayment = 1.11; // repays 99900 of 100000 over the whole term
    doc.calculate();
    checkInvariants(doc);
    QCOMPARE(doc.schedule.rowCount(), 90002);
    QCOMPARE(doc.schedule.row(90001).period, 90000);
}

void tst_LoanDocument::hostileTermNeverAllocatesWithoutBound_data()
{
    QTest::addColumn<double>("nper");
    // Expected rowCount(), with 2 for row 0 and the start row; 0 asks for the upper bound only.
    QTest::addColumn<int>("rows");
    QTest::newRow("NaN runs no period") << std::nan("") << 2;
    QTest::newRow("negative runs no period") << -5.0 << 2;
    QTest::newRow("huge is capped") << 1e12 << 0;
    // 2.5 becomes 2 periods, so with the two leading rows the schedule has 4.
    QTest::newRow("half rounds to even") << 2.5 << 4;
}

void tst_LoanDocument::hostileTermNeverAllocatesWithoutBound()
{
    QFETCH(double, nper);
    QFETCH(int, rows);
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc, nper);
    doc.calculate();
    if (rows)
        QCOMPARE(doc.schedule.rowCount(), rows);
    else
        QVERIFY(doc.schedule.rowCount() <= LoanLimits::kMaxPeriods + 2);
}

void tst_LoanDocument::recordsTheTermKeeps_data()
{
    // Plain numbers cast to PaymentFrequency: 0 is used for monthly, 2 for two-weekly and 4 for
    // weekly rows, so reordering that enum changes what these rows test.
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QDate>("firstDue");
    QTest::addColumn<int>("kind"); // ChangeKind
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("kept");
    const int rate = int(ChangeKind::AnnualRate), lump = int(ChangeKind::LumpSum);
    // A monthly loan paid from 31 January for 12 periods: due 29 February 2024, last 31 December.
    const QDate jan31(2024, 1, 31);
    QTest::newRow("rate on the first due date") << 0 << jan31 << rate << jan31 << true;
    QTest::newRow("rate on a clamped due date") << 0 << jan31 << rate << QDate(2024, 2, 29) << true;
    QTest::newRow("rate on the last due date") << 0 << jan31 << rate << QDate(2024, 12, 31) << true;
    QTest::newRow("rate the day before the first due date") << 0 << jan31 << rate << QDate(2024, 1, 30) << false;
    // One day before the due date of 31 March; a near miss is left out for rates but kept for lump
    // sums.
    QTest::newRow("rate between due dates") << 0 << jan31 << rate << QDate(2024, 3, 30) << false;
    // This would be the 13th due date, on the rhythm but past the term.
    QTest::newRow("rate after the last due date") << 0 << jan31 << rate << QDate(2025, 1, 31) << false;
    QTest::newRow("payment between due dates")
        << 0 << jan31 << int(ChangeKind::BasicPayment) << QDate(2024, 6, 1) << false;
    // Lump sums: any day from the day after the start (31 December 2023) to the last payment.
    QTest::newRow("lump sum on the start") << 0 << jan31 << lump << QDate(2023, 12, 31) << false;
    QTest::newRow("lump sum the day after the start") << 0 << jan31 << lump << QDate(2024, 1, 1) << true;
    QTest::newRow("lump sum between due dates") << 0 << jan31 << lump << QDate(2024, 3, 30) << true;
    QTest::newRow("lump sum on the last due date") << 0 << jan31 << lump << QDate(2024, 12, 31) << true;
    QTest::newRow("lump sum after the last due date") << 0 << jan31 << lump << QDate(2025, 1, 1) << false;
    // Every two weeks from Monday 8 January 2024: 22 January is due, 29 January is not.
    const QDate jan8(2024, 1, 8);
    QTest::newRow("two-weekly rate on a due date") << 2 << jan8 << rate << QDate(2024, 1, 22) << true;
    QTest::newRow("two-weekly rate a week off") << 2 << jan8 << rate << QDate(2024, 1, 29) << false;
    // The start is 14 days before the first due date, 25 December 2023, so this is the first day a
    // lump sum can have.
    QTest::newRow("two-weekly lump sum the day after the start") << 2 << jan8 << lump << QDate(2023, 12, 26) << true;
    QTest::newRow("weekly rate on a due date") << 4 << jan8 << rate << QDate(2024, 1, 29) << true;
}

void tst_LoanDocument::recordsTheTermKeeps()
{
    QFETCH(int, frequency);
    QFETCH(QDate, firstDue);
    QFETCH(int, kind);
    QFETCH(QDate, date);
    QFETCH(bool, kept);
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc, 12);
    doc.frequency = PaymentFrequency(frequency);
    doc.firstPaymentDue = fromQDate(firstDue);
    // Set by hand because nothing is calculated here, and the dates of the term need it.
    doc.lastPaymentDue = paymentDate(doc.firstPaymentDue, doc.frequency, 12);
    QCOMPARE(doc.termDates().keeps(ChangeKind(kind), fromQDate(date)), kept);

    // Cropping removes exactly the records the term leaves out, and only from their own table.
    ChangeTable &table = kind == int(ChangeKind::LumpSum) ? doc.lumpSums
        : kind == int(ChangeKind::AnnualRate)             ? doc.rateChanges
                                                          : doc.paymentChanges;
    // A record on the first due date lies within the term for all three kinds. It must survive the
    // cropping, whatever happens to the second one.
    addRecord(table, doc.firstPaymentDue, 5);
    addRecord(table, fromQDate(date), 6);
    // The second record may be dated before the first due date, as with a lump sum on the start.
    table.sortByDate();
    const auto outside = doc.recordsOutside(doc.termDates());
    QCOMPARE(int(outside.size()), kept ? 0 : 1);
    if (!kept) {
        QCOMPARE(outside.front().date, fromQDate(date));
        // Reported as the table holds it, so 6 stays 6 for a rate as well.
        QCOMPARE(outside.front().value, 6.0);
        QCOMPARE(int(outside.front().kind), kind);
    }
    // recordsOutside() only lists the records; this call removes them.
    doc.cropChangeTables();
    QCOMPARE(table.recordCount(), kept ? 2 : 1);
    if (!kept)
        QCOMPARE(table.date(1), doc.firstPaymentDue);
}

void tst_LoanDocument::invalidField_data()
{
    // Picks the assignment made in the test. "MonthlyChoice" and "TermEnd" name a situation rather
    // than a field.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expectedStart");
    QTest::newRow("valid") << ""
                           << "";
    // No message is expected, as monthly payments do not use the choice of weeks.
    QTest::newRow("monthly with a two-weekly choice left over") << "MonthlyChoice"
                                                                << "";
    QTest::newRow("loan type") << "LoanType"
                               << "LoanType:";
    QTest::newRow("compounding") << "Compounding"
                                 << "Compounding:";
    QTest::newRow("frequency") << "FrequencyOfInstallment"
                               << "FrequencyOfInstallment:";
    QTest::newRow("periods-per-year choice") << "PeriodsPerYearIndex"
                                             << "PeriodsPerYearIndex:";
    QTest::newRow("unit") << "AmortizationUnit"
                          << "AmortizationUnit:";
    QTest::newRow("NaN amount") << "LoanAmount"
                                << "LoanAmount:";
    QTest::newRow("infinite price") << "PurchasePrice"
                                    << "PurchasePrice:";
    QTest::newRow("term too long") << "NumberOfPeriods"
                                   << "NumberOfPeriods:";
    // Both dates and counts are within range on their own here. The term they make together is
    // refused, and the message names the number of periods.
    QTest::newRow("term past 9999") << "TermEnd"
                                    << "NumberOfPeriods:";
    QTest::newRow("first date") << "FirstPaymentDue"
                                << "FirstPaymentDue:";
    QTest::newRow("lump-sum amount") << "LumpSums"
                                     << "LumpSums:";
}

void tst_LoanDocument::invalidField()
{
    QFETCH(QString, field);
    QFETCH(QString, expectedStart);
    LoanDocument doc(&usFormat());
    setCanadianMortgage(doc);
    if (field == "LoanType")
        doc.loanType = LoanType(2);
    if (field == "Compounding")
        doc.compounding = Compounding(4);
    if (field == "FrequencyOfInstallment")
        doc.frequency = PaymentFrequency(-1);
    if (field == "PeriodsPerYearIndex")
        doc.periodsPerYearChoice = PeriodsPerYearChoice(3);
    if (field == "MonthlyChoice")
        doc.periodsPerYearChoice = PeriodsPerYearChoice::WholeWeeks;
    if (field == "AmortizationUnit")
        doc.amortUnit = AmortUnit(3);
    if (field == "LoanAmount")
        doc.loanAmount = std::nan("");
    if (field == "PurchasePrice")
        doc.purchasePrice = INFINITY;
    if (field == "NumberOfPeriods")
        doc.termPayments = 90001;
    if (field == "TermEnd") {
        // A valid first date, but 300 monthly payments from 9990 run about 25 years, past the year
        // 9999.
        doc.firstPaymentDue = D(9990, 1, 1);
        doc.termPayments = 300;
    }
    if (field == "FirstPaymentDue")
        doc.firstPaymentDue = D(20000, 1, 1);
    // The date is fine and the text is no number, so the table's value is what has to be refused.
    if (field == "LumpSums")
        doc.lumpSums.addRecord("x", "abc", D(2000, 1, 1));
    // The message begins with the name of the field and a colon; an empty text means the document
    // is valid.
    const QString got = doc.invalidField();
    if (expectedStart.isEmpty())
        QCOMPARE(got, QString());
    else
        QVERIFY2(got.startsWith(expectedStart), qPrintable(got));
}

// Provides main() with an application object that needs no display. The moc file included next has
// to follow the class, since Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_LoanDocument)
#include "tst_loandocument.moc"
