#include "core/functions.h"
#include "core/loandocument.h"
#include "core/summary.h"
#include "core/timeleft.h"

#include <QTest>

#include <cmath>

using namespace Functions;

namespace {
const DisplayFormat &usFormat()
{
    static const DisplayFormat f(QLocale(QLocale::English, QLocale::UnitedStates));
    return f;
}
DateValue D(int y, int m, int d) { return fromQDate(QDate(y, m, d)); }

void setLoan(LoanDocument &doc, double periods, double payment)
{
    doc.loanType = LoanType::Mortgage;
    doc.loanAmount = 100000;
    doc.annualRate = 0.07;
    doc.amortization = 25;
    doc.basicPayment = payment;
    doc.firstPaymentDue = D(1998, 11, 1);
    doc.termPayments = periods;
}
} // namespace

class tst_Summary : public QObject
{
    Q_OBJECT
private slots:
    void summaryRows();
    void balanceAtEndOfTermOfFiveYearTerm();
    void chartPoints_data();
    void chartPoints();
    void chartPointsOfLoanPaidOffEarly();
    void summaryRowsOfPersonalLoan();
    void rateAndPaymentAtEndOfTermAfterChanges();
    void negativeAmortizationFrom_data();
    void negativeAmortizationFrom();
    void timeLeft_data();
    void timeLeft();
    void timeLeftTooLow();
    void timeLeftFromTheRowThatRepaysTheLoan();
};

void tst_Summary::summaryRows()
{
    LoanDocument doc(&usFormat());
    setLoan(doc, 300, 700.42);
    doc.calculate();
    const auto rows = Summary::rows(doc, usFormat());
    QCOMPARE(rows.size(), size_t(18));
    const QStringList labels = {"Loan Type",
                                "Interest Compounded",
                                "Loan Amount",
                                "Annual Rate",
                                "Amortization",
                                "Frequency of Installment",
                                "Basic Payments",
                                "Periodic Rate",
                                "Periods per Year",
                                "First Payment Date",
                                "Last Payment Date",
                                "Number of Periods",
                                "Total Payments",
                                "Interest Paid",
                                "Balance at End of Term",
                                "Annual Rate at End of Term",
                                "Payment at End of Term",
                                "Negative Amortization From"};
    // The payment in force at the end is the loan's, not the last one lowered to what is owed.
    const QStringList values = {"Mortgage Loan", "Semi-Annually", "$100,000.00", "7.000%",    "25 Years",  "Monthly",
                                "$700.42",       ".5750039%",     "12",          "11/1/1998", "10/1/2023", "300",
                                "$210,122.61",   "$110,122.61",   "$0.00",       "7.000%",    "$700.42",   "\u2014"};
    for (int i = 0; i < 18; ++i) {
        QCOMPARE(rows[size_t(i)].first, labels[i]);
        QCOMPARE(rows[size_t(i)].second, values[i]);
    }
    doc.loanType = LoanType::Personal;
    QCOMPARE(Summary::rows(doc, usFormat())[1].second, QStringLiteral("Monthly"));
    // The amortization with its unit, which it lacked.
    doc.amortization = 20.3992136307975;
    QCOMPARE(Summary::rows(doc, usFormat())[4].second, QStringLiteral("20.3992136307975 Years"));
    doc.amortization = 1;
    QCOMPARE(Summary::rows(doc, usFormat())[4].second, QStringLiteral("1 Year"));
    doc.amortization = 60;
    doc.amortUnit = AmortUnit::Months;
    QCOMPARE(Summary::rows(doc, usFormat())[4].second, QStringLiteral("60 Months"));
}

void tst_Summary::balanceAtEndOfTermOfFiveYearTerm()
{
    // The same mortgage contracted for five years: 100,000 grown 60 periods at .5750039 % less
    // 60 payments of 700.42 (a spreadsheet's FV(0.005750039, 60, 700.42, -100000) gives 91,044.29).
    LoanDocument doc(&usFormat());
    setLoan(doc, 60, 700.42);
    doc.calculate();
    const auto rows = Summary::rows(doc, usFormat());
    QCOMPARE(rows[14].first, QStringLiteral("Balance at End of Term"));
    QCOMPARE(rows[14].second, QStringLiteral("$91,044.29"));
    QCOMPARE(rows[10].second, QStringLiteral("10/1/2003")); // Last Payment Date: the term's, not the loan's
}

// Regression: after a renewal the summary showed only the first payment (Basic Payments): the
// payment and rate in force at the end are those of the last changes, the payment as the
// schedule pays it (a change of 1,234.567 is paid as $1,234.57).
void tst_Summary::rateAndPaymentAtEndOfTermAfterChanges()
{
    LoanDocument doc(&usFormat());
    setLoan(doc, 120, 700.42);
    doc.roundToCents = true;
    doc.rateChanges.addRecord("", "5.29", D(2003, 11, 1));
    doc.paymentChanges.addRecord("", "1234.567", D(2003, 11, 1));
    doc.calculate();
    const auto rows = Summary::rows(doc, usFormat());
    QCOMPARE(rows[6].second, QStringLiteral("$700.42")); // Basic Payments stays the loan's own
    QCOMPARE(rows[15].second, QStringLiteral("5.290%"));
    QCOMPARE(rows[16].second, QStringLiteral("$1,234.57"));
}

// The step between drawn periods is the period count divided by 50, rounded up, and the last
// period is added when the steps miss it. 300 periods give step 6: 50 points from 1 to 295, plus
// 300, make 51. 51 periods give step 2: 26 points from 1 to 51, with nothing to add.
void tst_Summary::chartPoints_data()
{
    QTest::addColumn<int>("periods");
    QTest::addColumn<int>("points");
    QTest::addColumn<QList<int>>("someDrawnPeriods");
    QTest::newRow("300 periods") << 300 << 51 << QList<int>{1, 7, 13, 295, 300};
    QTest::newRow("120 periods") << 120 << 41 << QList<int>{1, 4, 118, 120};
    QTest::newRow("51 periods") << 51 << 26 << QList<int>{1, 3, 49, 51};
    QTest::newRow("1 period") << 1 << 1 << QList<int>{1};
}

void tst_Summary::chartPoints()
{
    QFETCH(int, periods);
    QFETCH(int, points);
    QFETCH(QList<int>, someDrawnPeriods);
    LoanDocument doc(&usFormat());
    setLoan(doc, periods, periods == 1 ? 200000 : 5000); // the 1-period loan repays at once
    if (periods > 1)
        doc.basicPayment =
            levelPayment(periodicRateOf(0.07, 12, LoanType::Mortgage, Compounding::SemiAnnual), periods, -100000)
            + 0.01;
    if (periods > 1)
        doc.lumpSums.addRecord("", "10", D(1998, 11, 10)); // a lump-sum row the search passes over
    doc.calculate();
    QCOMPARE(doc.actualPeriods, double(periods));
    const auto chart = Summary::chartPoints(doc, usFormat());
    QCOMPARE(int(chart.size()), points);
    QStringList drawn;
    for (const auto &p : chart)
        drawn << p.period;
    for (int period : someDrawnPeriods)
        QVERIFY2(drawn.contains(QString::number(period)), qPrintable(drawn.join(',')));
    QCOMPARE(chart.back().period, QString::number(periods));
    QCOMPARE(chart.back().balanceValue, 0.0);
    QVERIFY(chart.back().cumInterestValue > 0);
}

void tst_Summary::chartPointsOfLoanPaidOffEarly()
{
    // A 300-period mortgage that a lump sum of 60,000 after payment 60 ends years early: the chart
    // covers only the periods computed, and its last point is the last schedule row.
    LoanDocument doc(&usFormat());
    setLoan(doc, 300, 700.42);
    doc.lumpSums.addRecord("", "60000", D(2003, 11, 15));
    doc.calculate();
    const double N = doc.actualPeriods;
    QVERIFY2(N > 60 && N < 200, qPrintable(QString::number(N)));
    const auto chart = Summary::chartPoints(doc, usFormat());
    const int step = int(std::ceil(N / 50));
    QCOMPARE(int(chart.size()), int(std::ceil(N / step)) + ((int(std::ceil(N / step)) - 1) * step + 1 != N ? 1 : 0));
    const Schedule &s = doc.schedule;
    const int last = s.rowCount() - 1;
    QCOMPARE(chart.back().date, s.cellText(last, ScheduleColumn::Date, usFormat()));
    QCOMPARE(chart.back().period, QString::number(N));
    QCOMPARE(chart.back().balance, QStringLiteral("$0.00"));
    QCOMPARE(chart.back().cumInterest, s.cellText(last, ScheduleColumn::CumulativeInterest, usFormat()));
    // Each regular point is the first payment row at or after its target period, in date order.
    for (size_t k = 0; k + 1 < chart.size(); ++k) {
        QCOMPARE(chart[k].period, QString::number(int(k) * step + 1));
        QCOMPARE(chart[k].dayNumber, QString::number(qint64(usFormat().dateFromText(chart[k].date).value_or(-1))));
        QVERIFY2(chart[k].balanceValue > chart[k + 1].balanceValue, qPrintable(chart[k].period));
        QVERIFY2(chart[k].cumInterestValue < chart[k + 1].cumInterestValue, qPrintable(chart[k].period));
    }
    // The values are the currency texts read back: 100,000 less (700.42 - 575.00 interest at
    // .5750039 % a month).
    QCOMPARE(chart.front().balance, QStringLiteral("$99,874.58"));
    QCOMPARE(chart.front().balanceValue, 99874.58);
}

void tst_Summary::summaryRowsOfPersonalLoan()
{
    // 15,000 at 8.9 % over 5 years, paid monthly: a car loan as a dealer quotes it (a spreadsheet's
    // PMT(0.089/12, 60, -15000) gives 310.65).
    LoanDocument doc(&usFormat());
    doc.loanType = LoanType::Personal;
    doc.compounding = Compounding::SemiAnnual; // a personal loan compounds monthly whatever the code
    doc.loanAmount = 15000;
    doc.annualRate = 0.089;
    doc.amortization = 5;
    doc.frequency = PaymentFrequency::Monthly;
    doc.basicPayment = 310.65;
    doc.firstPaymentDue = D(2024, 8, 15);
    doc.termPayments = 60;
    doc.calculate();
    const auto rows = Summary::rows(doc, usFormat());
    const QStringList values = {"Personal Loan", "Monthly",   "$15,000.00", "8.900%",    "5 Years",   "Monthly",
                                "$310.65",       ".7416667%", "12",         "8/15/2024", "7/15/2029", "60"};
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(rows[size_t(i)].second, values[i]);
    QCOMPARE(rows[12].second, usFormat().currency(doc.totalPayments));
    QCOMPARE(rows[13].second, usFormat().currency(doc.totalPayments - 15000));
    QCOMPARE(rows[14].second, QStringLiteral("$0.00")); // repaid within its term
}

void tst_Summary::negativeAmortizationFrom_data()
{
    QTest::addColumn<double>("rate"); // percent, from payment 4 (0: no change)
    QTest::addColumn<double>("payment"); // from payment 6 (0: no change)
    QTest::addColumn<QString>("from");
    // 120,000 at 6 % compounded monthly, $600.00 a month: exactly the interest, the balance stays.
    QTest::newRow("payment is the interest") << 0.0 << 0.0 << QStringLiteral("\u2014");
    // At 7.2 % the interest is 720.00: the balance grows from payment 4 (1 April 2025) on.
    QTest::newRow("rate above the trigger rate") << 7.2 << 0.0 << QStringLiteral("4/1/2025");
    // A rate below 6 % lets the balance fall; 599.99 from payment 6 leaves a cent unpaid.
    QTest::newRow("payment a cent below the interest") << 0.0 << 599.99 << QStringLiteral("6/1/2025");
    QTest::newRow("lower rate, the payment covers it") << 5.0 << 0.0 << QStringLiteral("\u2014");
}

void tst_Summary::negativeAmortizationFrom()
{
    QFETCH(double, rate);
    QFETCH(double, payment);
    QFETCH(QString, from);
    LoanDocument doc(&usFormat());
    setLoan(doc, 24, 600);
    doc.loanAmount = 120000;
    doc.annualRate = 0.06;
    doc.compounding = Compounding::Monthly;
    doc.firstPaymentDue = D(2025, 1, 1);
    if (rate > 0)
        doc.rateChanges.addRecord(QStringLiteral("4/1/2025"), usFormat().plainNumber(rate), D(2025, 4, 1));
    if (payment > 0)
        doc.paymentChanges.addRecord(QStringLiteral("6/1/2025"), usFormat().plainNumber(payment), D(2025, 6, 1));
    doc.calculate();
    const auto rows = Summary::rows(doc, usFormat());
    QCOMPARE(rows.back().first, QStringLiteral("Negative Amortization From"));
    QCOMPARE(rows.back().second, from);
    const int r = Summary::negativeAmortizationRow(doc);
    QCOMPARE(r == 0, from == QStringLiteral("\u2014"));
    // Every row after it grows too, none before.
    for (int i = 1; i < doc.schedule.rowCount(); ++i)
        QCOMPARE(Summary::balanceGrows(doc.schedule.row(i)),
                 r != 0 && i >= r && doc.schedule.row(i).kind == RowKind::Payment);
}

// A payment's row is its period plus one, so period 1 stands in row 2 and period 24 in row 25. Row
// 1 holds no payment and moves on to row 2, which leaves 24 - 1 = 23 payments, or 1 year 11
// months. The years text ends in a space, and is empty when nothing is left.
void tst_Summary::timeLeft_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("usedRow");
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("last");
    // 24 monthly payments from 15 Jan 1998; after row 12 (15 Dec 1998, period 11) 13 are left.
    QTest::newRow("start row uses the first payment") << 1 << 2 << "23"
                                                      << "1 Year 11 Months "
                                                      << "12/15/1999";
    QTest::newRow("payment row") << 12 << 12 << "13"
                                 << "1 Year 1 Month "
                                 << "12/15/1999";
    QTest::newRow("last payment row") << 25 << 25 << "0"
                                      << ""
                                      << "12/15/1999";
}

void tst_Summary::timeLeft()
{
    QFETCH(int, row);
    QFETCH(int, usedRow);
    QFETCH(QString, payments);
    QFETCH(QString, years);
    QFETCH(QString, last);
    LoanDocument doc(&usFormat());
    setLoan(doc, 24, 0);
    doc.loanType = LoanType::Personal;
    doc.annualRate = 0.06;
    doc.firstPaymentDue = D(1998, 1, 15);
    doc.basicPayment = roundUp(levelPayment(0.005, 24, -100000), 2);
    doc.calculate();
    const TimeLeft::Result r = TimeLeft::compute(doc, row, usFormat());
    QCOMPARE(r.status, TimeLeft::Result::Status::Ok);
    QCOMPARE(r.row, usedRow);
    QCOMPARE(r.payments, payments);
    QCOMPARE(r.years, years);
    QCOMPARE(r.lastPayment, last);
}

void tst_Summary::timeLeftTooLow()
{
    LoanDocument doc(&usFormat());
    setLoan(doc, 24, 500); // below the first month's interest
    doc.calculate();
    QCOMPARE(TimeLeft::compute(doc, 3, usFormat()).status, TimeLeft::Result::Status::PaymentTooLow);
    // Only lump-sum rows after the chosen row: nothing to compute.
    LoanDocument paid(&usFormat());
    setLoan(paid, 2, 60000);
    paid.lumpSums.addRecord("", "5", D(1998, 12, 10));
    paid.calculate();
    const int lastRow = paid.schedule.rowCount() - 1;
    QCOMPARE(paid.schedule.row(lastRow).kind, RowKind::LumpSum);
    QCOMPARE(TimeLeft::compute(paid, lastRow, usFormat()).status, TimeLeft::Result::Status::NoPaymentRow);
    QCOMPARE(TimeLeft::tooLowMessage(),
             QStringLiteral("Basic Payment is too low. This amount will never be amortized."));
}

// Regression: after a lump sum larger than what was owed (kept when the cell offered less), the
// row that repays the loan ends below zero, and Time Left from it said the payment was too low.
void tst_Summary::timeLeftFromTheRowThatRepaysTheLoan()
{
    LoanDocument doc(&usFormat());
    setLoan(doc, 300, 700.42);
    doc.lumpSums.addRecord("", "150000", D(1999, 2, 1));
    doc.calculate();
    const int last = doc.schedule.rowCount() - 1;
    QVERIFY(doc.schedule.row(last).closing < 0);
    const TimeLeft::Result r = TimeLeft::compute(doc, last, usFormat());
    QCOMPARE(r.status, TimeLeft::Result::Status::Ok);
    QCOMPARE(r.payments, QStringLiteral("0"));
    QCOMPARE(r.years, QString());
    QCOMPARE(r.lastPayment, QStringLiteral("2/1/1999"));
}

QTEST_GUILESS_MAIN(tst_Summary)
#include "tst_summary.moc"
