// The summary's rows for the costs of owning and the APR, on a U.S. loan worked by hand: 300,000
// at 6 % compounded monthly over 30 years (PMT = 300000 * 0.005 / (1 - 1.005^-360) = 1,798.65),
// a 360,000 home, 3,600 of property tax and 1,200 of insurance a year, 250 of HOA fees a month,
// PMI at 0.5 % a year and 4,000 of finance charges.
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "owningcosts/owningsummary.h"

#include <QDate>
#include <QTest>

#include <cmath>

namespace {

void fill(LoanDocument &doc)
{
    doc.loanType = LoanType::Mortgage;
    doc.compounding = Compounding::Monthly;
    doc.loanAmount = 300000;
    doc.annualRate = 0.06;
    doc.amortization = 30;
    doc.frequency = PaymentFrequency::Monthly;
    doc.firstPaymentDue = Functions::fromQDate(QDate(2027, 2, 1));
    doc.termPayments = 360;
    doc.basicPayment = 1798.65;
    doc.roundToCents = true;
    doc.purchasePrice = 360000;
}

QString row(const std::vector<std::pair<QString, QString>> &rows, const QString &label)
{
    for (const auto &[l, v] : rows)
        if (l == label)
            return v;
    return QStringLiteral("(none)");
}

} // namespace

class tst_OwningSummary : public QObject
{
    Q_OBJECT
private slots:
    void nothingSetGivesNoRow();
    void workedCase();
    void aprWithoutChargesIsTheRate();
    void comparisonShowsTheRowsAnyLoanHas();
};

void tst_OwningSummary::nothingSetGivesNoRow()
{
    const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("yyyy-MM-dd"));
    LoanDocument doc(&format);
    fill(doc);
    doc.calculate();
    QVERIFY(OwningSummary::rows(doc, format).empty());
}

void tst_OwningSummary::workedCase()
{
    const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("yyyy-MM-dd"));
    LoanDocument doc(&format);
    fill(doc);
    doc.propertyTax = 3600;
    doc.homeInsurance = 1200;
    doc.hoaFees = 250;
    doc.pmiRate = 0.005;
    doc.financeCharges = 4000;
    doc.calculate();
    const auto rows = OwningSummary::rows(doc, format);
    // 1,798.65 + 300 + 100 + 250 + PMI 0.005 * 300,000 / 12 = 125.
    QCOMPARE(row(rows, "Monthly Housing Payment"), QStringLiteral("$2,573.65"));
    // The balance, each month's interest rounded to the cent, first at or below 78 % of 360,000
    // (280,800) after payment 56, 80 % (288,000) after payment 37.
    QCOMPARE(row(rows, "PMI Ends"), QStringLiteral("2031-09-01"));
    QCOMPARE(row(rows, "PMI Removal on Request"), QStringLiteral("2030-02-01"));
    // 296,000 financed, 360 payments of 1,798.65: bisection on
    // 296000 = sum P_k / (1 + i)^k gives i * 12 = 6.1256 %.
    QCOMPARE(row(rows, "APR"), QStringLiteral("6.126%"));
    // Total PMI: each month's premium round(0.005 * B / 12) on the balance the month opens
    // with, months 1 to 56, summed here from the schedule's own balances.
    double total = 0, balance = 300000;
    int month = 0;
    for (int r = 1; r < doc.schedule.rowCount() && month < 56; ++r)
        if (doc.schedule.row(r).kind == RowKind::Payment) {
            total += std::round(0.005 * balance / 12 * 100) / 100;
            balance = doc.schedule.row(r).closing;
            ++month;
        }
    QCOMPARE(row(rows, "Total PMI"), format.currency(total));
}

void tst_OwningSummary::aprWithoutChargesIsTheRate()
{
    // Compounded monthly and paid monthly, with no charges the APR is the loan's own rate.
    const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("yyyy-MM-dd"));
    LoanDocument doc(&format);
    fill(doc);
    doc.financeCharges = 0;
    doc.calculate();
    QCOMPARE(row(OwningSummary::rows(doc, format), "APR"), QStringLiteral("6.000%"));
}

// Side by side: a row for each figure any loan has, "—" for the loan without it, and no row when no
// loan has any.
void tst_OwningSummary::comparisonShowsTheRowsAnyLoanHas()
{
    const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("yyyy-MM-dd"));
    LoanDocument plain(&format), charged(&format);
    fill(plain);
    fill(charged);
    charged.financeCharges = 4000;
    plain.calculate();
    charged.calculate();
    QVERIFY(OwningSummary::comparisonRows({{"a", &plain}, {"b", &plain}}, format).empty());
    const auto rows = OwningSummary::comparisonRows({{"a", &plain}, {"b", &charged}}, format);
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(rows[0].label, QStringLiteral("APR"));
    QCOMPARE(rows[0].values, (QStringList{QStringLiteral("\u2014"), QStringLiteral("6.126%")}));
}

QTEST_GUILESS_MAIN(tst_OwningSummary)
#include "tst_owningsummary.moc"
