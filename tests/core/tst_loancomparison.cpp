// The comparison of loans: its rows, the savings of a loan's changes, and the texts it writes.
#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loancomparison.h"
#include "core/loandocument.h"
#include "core/printoptions.h"
#include "documents/documentfile.h"

#include <QTest>

namespace {

// One format for all tests, built on first use and kept until the program ends, so the pointer
// given to each LoanDocument stays valid. The fixed locale and date pattern keep the expected
// texts independent of the machine's settings.
const DisplayFormat &usFormat()
{
    static const DisplayFormat f(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("M/d/yyyy"));
    return f;
}

// The three objects that one document file is read into, kept together so they live equally long.
struct Loaded
{
    LoanDocument doc{&usFormat()};
    ColumnProperties columns;
    PrintOptions print;
};

// Reads a test document and calculates it, so the totals are ready to compare. The result is on
// the heap, which keeps &l->doc valid for the comparisons after the pointer is handed on.
std::unique_ptr<Loaded> load(const QString &name)
{
    auto l = std::make_unique<Loaded>();
    const DocumentFile::ReadResult r =
        DocumentFile::read(QStringLiteral(PRENTIVA_TEST_DATA "/") + name, l->doc, l->columns, l->print);
    // A message counts as a failure even when the read succeeded, since the figures might then
    // rest on a partly read file. qFatal ends the program because QVERIFY returns without a value
    // and does not fit a function that returns one.
    if (!r.ok() || !r.message.isEmpty())
        qFatal("cannot read %s", qPrintable(name));
    l->doc.calculate();
    return l;
}

// Finds a cell by the row's label, so the checks do not depend on the row order, which twoLoans
// tests separately.
QString value(const std::vector<LoanComparison::Row> &rows, const QString &label, int column)
{
    for (const auto &row : rows)
        if (row.label == label)
            return row.values.value(column);
    // A missing row gives a text that names it, so it cannot pass for the blank cell that some
    // checks expect.
    return QStringLiteral("<no row %1>").arg(label);
}

} // namespace

class tst_LoanComparison : public QObject
{
    Q_OBJECT
private slots:
    void twoLoans();
    void savingsOfTheChanges();
    void signedCurrency_data();
    void signedCurrency();
    void monthsText_data();
    void monthsText();
};

void tst_LoanComparison::twoLoans()
{
    const auto a = load(QStringLiteral("mortgage-changes.pva"));
    const auto b = load(QStringLiteral("personal-loan.pva"));
    const auto rows =
        LoanComparison::rows({{QStringLiteral("A"), &a->doc}, {QStringLiteral("B"), &b->doc}}, usFormat());
    const QStringList labels = [&] {
        QStringList l;
        for (const auto &r : rows)
            l << r.label;
        return l;
    }();
    // Ten figures come first, then five differences. Frequency, rates, number of periods and dates
    // have no difference row; the money amounts do.
    QCOMPARE(labels,
             QStringList({"Basic Payments", "Frequency of Installment", "First Annual Rate", "Number of Periods",
                          "Last Payment Date", "Total Payments", "Interest Paid", "Balance at End of Term",
                          "Annual Rate at End of Term", "Payment at End of Term", "Basic Payments Difference",
                          "Total Payments Difference", "Interest Paid Difference",
                          "Balance at End of Term Difference", "Payment at End of Term Difference"}));
    // Each row has one cell per loan, even where the cell is blank.
    for (const auto &r : rows)
        QCOMPARE(r.values.size(), 2);
    // The figures are the summary's own, and each difference is B's figure less A's.
    QCOMPARE(value(rows, "Interest Paid", 0), usFormat().currency(a->doc.totalInterest));
    QCOMPARE(value(rows, "Last Payment Date", 1), usFormat().formatDate(b->doc.actualLastPaymentDate));
    QCOMPARE(value(rows, "First Annual Rate", 0), QStringLiteral("7.000%"));
    QCOMPARE(value(rows, "Annual Rate at End of Term", 0), QStringLiteral("6.500%")); // after its rate change
    QCOMPARE(value(rows, "Payment at End of Term", 0), usFormat().currency(a->doc.paymentAtEndOfTerm));
    QCOMPARE(value(rows, "Payment at End of Term Difference", 1),
             LoanComparison::signedCurrency(b->doc.paymentAtEndOfTerm - a->doc.paymentAtEndOfTerm, usFormat()));
    // The first loan is the baseline, so its difference cell stays empty instead of showing $0.00.
    QCOMPARE(value(rows, "Interest Paid Difference", 0), QString());
    QCOMPARE(value(rows, "Interest Paid Difference", 1),
             LoanComparison::signedCurrency(b->doc.totalInterest - a->doc.totalInterest, usFormat()));
    // The sign is U+2212, the true minus and not the hyphen: B costs less interest than A.
    QVERIFY(value(rows, "Interest Paid Difference", 1).startsWith(QChar(0x2212)));
}

// Against itself without its changes: what the lump sums and the rate change save is exactly the
// difference of the two interest totals and of the two last payment dates.
void tst_LoanComparison::savingsOfTheChanges()
{
    const auto a = load(QStringLiteral("mortgage-changes.pva"));
    const int changes =
        a->doc.rateChanges.recordCount() + a->doc.paymentChanges.recordCount() + a->doc.lumpSums.recordCount();
    // Guards the test itself: with no changes in the document, every saving below would be zero
    // and prove nothing.
    QVERIFY(changes > 0);
    // The copy comes back already calculated; its totals are used below without a call to
    // calculate().
    const LoanDocument plain = LoanComparison::withoutChanges(a->doc);
    QCOMPARE(plain.rateChanges.recordCount() + plain.paymentChanges.recordCount() + plain.lumpSums.recordCount(), 0);
    QCOMPARE(a->doc.rateChanges.recordCount() + a->doc.paymentChanges.recordCount() + a->doc.lumpSums.recordCount(),
             changes); // the original is untouched
    QVERIFY(plain.totalInterest > a->doc.totalInterest);

    // The loan with changes goes first and the plain one second, so a saving is the second loan's
    // figure less the first's.
    const auto rows =
        LoanComparison::savingsRows({QStringLiteral("A"), &a->doc}, {QStringLiteral("plain"), &plain}, usFormat());
    QCOMPARE(value(rows, "Interest Saved", 0), usFormat().currency(plain.totalInterest - a->doc.totalInterest));
    // The line before checks how the saving is derived; this fixed amount also catches an error
    // that shifts both totals alike.
    QCOMPARE(value(rows, "Interest Saved", 0), QStringLiteral("$48,160.45"));
    // From 4/1/2015 to 10/1/2023, the two last payment dates checked below.
    QCOMPARE(value(rows, "Time Saved", 0), QStringLiteral("8 Years 6 Months"));
    QCOMPARE(value(rows, "Last Payment Date", 0), QStringLiteral("4/1/2015"));
    QCOMPARE(value(rows, "Last Payment Date", 1), QStringLiteral("10/1/2023"));
    // The same amount as Interest Saved, but as a difference it carries a sign: plus, since the
    // plain loan costs more.
    QCOMPARE(value(rows, "Interest Paid Difference", 1), QStringLiteral("+$48,160.45"));

    // The balance curve runs from the loan amount at the start to the last balance.
    const auto curve = LoanComparison::balanceCurve(a->doc);
    QCOMPARE(curve.front().second, a->doc.loanAmount);
    // Each point pairs a date with the balance on it.
    QCOMPARE(curve.back().first, a->doc.actualLastPaymentDate);
    QCOMPARE(curve.back().second, LoanComparison::balanceAtEndOfTerm(a->doc));
}

void tst_LoanComparison::signedCurrency_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("gain") << 12345.671 << QStringLiteral("+$12,345.67");
    // The minus stands before the currency symbol, not between it and the digits.
    QTest::newRow("loss") << -1000.0 << QString(QChar(0x2212)) + QStringLiteral("$1,000.00");
    QTest::newRow("zero") << 0.0 << QStringLiteral("$0.00");
    // The sign follows the rounded amount: -0.004 rounds to zero and must not show as a negative
    // $0.00.
    QTest::newRow("below a cent") << -0.004 << QStringLiteral("$0.00");
}

void tst_LoanComparison::signedCurrency()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(LoanComparison::signedCurrency(value, usFormat()), text);
}

void tst_LoanComparison::monthsText_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("text");
    QTest::newRow("same day") << QDate(2020, 1, 15) << QDate(2020, 1, 15) << QStringLiteral("0 Months");
    QTest::newRow("one month") << QDate(2020, 1, 15) << QDate(2020, 2, 15) << QStringLiteral("1 Month");
    // Only completed months count; 14 February is one day short of the first.
    QTest::newRow("day not reached") << QDate(2020, 1, 15) << QDate(2020, 2, 14) << QStringLiteral("0 Months");
    // February 2020 has no 31st, so its last day, the 29th, completes the month.
    QTest::newRow("month end") << QDate(2020, 1, 31) << QDate(2020, 2, 29) << QStringLiteral("1 Month");
    QTest::newRow("years") << QDate(2015, 4, 1) << QDate(2023, 10, 1) << QStringLiteral("8 Years 6 Months");
    // A zero part is dropped with its space, unlike the trailing space of Functions::elapsedText;
    // a span of zero still reads 0 Months.
    QTest::newRow("whole year") << QDate(2015, 4, 1) << QDate(2016, 4, 1) << QStringLiteral("1 Year");
    // When the second date is earlier, the span is measured the other way, 1 April 2015 to 1 June
    // 2016, and a minus is put in front.
    QTest::newRow("longer") << QDate(2016, 6, 1) << QDate(2015, 4, 1)
                            << QString(QChar(0x2212)) + QStringLiteral("1 Year 2 Months");
}

void tst_LoanComparison::monthsText()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, text);
    // The rows hold QDate values for readable failures and tables; monthsText takes day numbers,
    // hence the conversion.
    QCOMPARE(LoanComparison::monthsText(Functions::fromQDate(from), Functions::fromQDate(to)), text);
}

// Runs without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(tst_LoanComparison)
#include "tst_loancomparison.moc"
