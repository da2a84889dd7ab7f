// The prepayment privileges on the example mortgage (417,555.00 from a first payment on 1 August
// 2024, a basic payment of 2,378.85): the loan years start on the first payment's anniversaries,
// each warning names its year and the amount over, and 0 checks nothing.
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "documents/documentfile.h"
#include "prepayment/prepaymentprivileges.h"

#include <QTest>

#include <memory>

namespace {

// One dated amount as the data rows write it, a lump sum or a payment depending on the column it
// stands in. table() turns a list of these into the ChangeTable that the checks take.
struct Record
{
    QDate date;
    double amount;
};

} // namespace

// QTest::addColumn and QFETCH carry the list in a QVariant, which needs the type declared as a
// metatype. The macro has to stand at global scope, after Record is complete and before its first
// use.
Q_DECLARE_METATYPE(QList<Record>)

class tst_PrepaymentPrivileges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test pairs this with warnings() by the _data suffix and runs warnings() once for each
    // row.
    void warnings_data();
    void warnings();
    void onlyTheYearOfADate();
    void nothingCountsAfterTheLastPayment();
    void shortNoteCountsTheRest();
    void renewalIsANewContract();

private:
    ChangeTable table(const QList<Record> &records) const;
    AppState m_state;
    // Built with the address of m_state.format, so it is declared after m_state: members are
    // destroyed in reverse order, and the document goes first.
    std::unique_ptr<LoanDocument> m_doc;
};

void tst_PrepaymentPrivileges::initTestCase()
{
    // The expected texts depend on these two settings: the locale gives "$7,366.75", the date
    // format "2025-08-01".
    m_state.format.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_state.format.setDateFormat(QStringLiteral("yyyy-MM-dd"));
    m_doc = std::make_unique<LoanDocument>(&m_state.format);
    // The slot has to be allocated before the read, which fetches the columns and print options of
    // that slot.
    m_doc->slot = m_state.documentSlots.allocateSlot();
    const auto read =
        DocumentFile::read(QStringLiteral(PRENTIVA_TEST_DATA "/../../examples/mortgage.pva"), *m_doc,
                           m_state.documentSlots.columns(m_doc->slot), m_state.documentSlots.printOptions(m_doc->slot));
    // A failure here makes Qt Test skip the test functions, so none of them runs on a missing
    // document.
    QVERIFY2(read.ok(), qPrintable(read.message));
    // Pins the two figures that the expected amounts are worked out from. If the example file
    // changes, this fails first, rather than each warning text.
    QCOMPARE(m_doc->loanAmount, 417555.0);
    QCOMPARE(m_doc->basicPayment, 2378.85);
}

ChangeTable tst_PrepaymentPrivileges::table(const QList<Record> &records) const
{
    ChangeTable t;
    for (const Record &r : records) {
        // The text cell and the date value come from the same d, so a record cannot show one date
        // and be checked on another.
        const DateValue d = Functions::fromQDate(r.date);
        t.addRecord(m_state.format.formatDate(d), m_state.format.plainNumber(r.amount), d);
    }
    return t;
}

void tst_PrepaymentPrivileges::warnings_data()
{
    QTest::addColumn<QList<Record>>("lumpSums");
    QTest::addColumn<QList<Record>>("payments");
    QTest::addColumn<double>("lumpSumPercent");
    QTest::addColumn<double>("increasePercent");
    QTest::addColumn<QString>("expected");
    // 15 % of the amount is 62,633.25 a loan year; 15 % above the payment is 2,735.6775.
    QTest::newRow("the anniversary starts the next year")
        << QList<Record>{{{2025, 7, 31}, 40000}, {{2025, 8, 1}, 40000}} << QList<Record>{} << 15.0 << 15.0 << QString();
    // The first two lump sums fall on the first and last day of year 2: 70,000 - 62,633.25 =
    // 7,366.75. The 60,000 a day later belongs to year 3 and is within its allowance.
    QTest::newRow("one year over")
        << QList<Record>{{{2025, 8, 1}, 30000}, {{2026, 7, 31}, 40000}, {{2026, 8, 1}, 60000}} << QList<Record>{}
        << 15.0 << 15.0 << "Loan year 2 (2025-08-01 to 2026-07-31): lump sums exceed the 15 % privilege by $7,366.75";
    // The early lump sum uses up the whole allowance of year 1, so one more dollar on that year's
    // last day is the excess. The year named in the note still starts at the first payment.
    QTest::newRow("before the first payment counts in year 1")
        << QList<Record>{{{2024, 7, 15}, 62633.25}, {{2025, 7, 31}, 1}} << QList<Record>{} << 15.0 << 15.0
        << "Loan year 1 (2024-08-01 to 2025-07-31): lump sums exceed the 15 % privilege by $1.00";
    // The limit is inclusive: an excess of zero gives no warning.
    QTest::newRow("exactly the allowance")
        << QList<Record>{{{2025, 8, 1}, 62633.25}} << QList<Record>{} << 15.0 << 15.0 << QString();
    // 10 % of 417,555 is 41,755.50, which leaves 3,244.50 of the 45,000 over.
    QTest::newRow("10 %") << QList<Record>{{{2025, 8, 1}, 45000}} << QList<Record>{} << 10.0 << 10.0
                          << "Loan year 2 (2025-08-01 to 2026-07-31): lump sums exceed the 10 % privilege by $3,244.50";
    // A year gives one payment warning, for its highest payment: 2,800 - 2,735.6775 = 64.3225,
    // shown as $64.32. The 2,750 is over as well but gets no line of its own, and 2,700 is within
    // the limit.
    QTest::newRow("a payment over, and the highest of a year")
        << QList<Record>{} << QList<Record>{{{2029, 8, 1}, 2700}, {{2029, 9, 1}, 2800}, {{2029, 10, 1}, 2750}} << 15.0
        << 15.0
        << "Loan year 6 (2029-08-01 to 2030-07-31): the payment of $2,800.00 exceeds the 15 % increase privilege by "
           "$64.32";
    // The payment's year comes before the lump sum's here, so listing lump sums first would fail.
    QTest::newRow("both, in year order")
        << QList<Record>{{{2027, 8, 1}, 70000}} << QList<Record>{{{2025, 8, 1}, 3000}} << 15.0 << 15.0
        << "Loan year 2 (2025-08-01 to 2026-07-31): the payment of $3,000.00 exceeds the 15 % increase privilege by "
           "$264.32\n"
           "Loan year 4 (2027-08-01 to 2028-07-31): lump sums exceed the 15 % privilege by $7,366.75";
    // A limit of 0 switches the check off; it does not mean that nothing is allowed.
    QTest::newRow("0 checks nothing") << QList<Record>{{{2027, 8, 1}, 700000}} << QList<Record>{{{2025, 8, 1}, 30000}}
                                      << 0.0 << 0.0 << QString();
    QTest::newRow("0 for lump sums only")
        << QList<Record>{{{2027, 8, 1}, 700000}} << QList<Record>{{{2025, 8, 1}, 3000}} << 0.0 << 15.0
        << "Loan year 2 (2025-08-01 to 2026-07-31): the payment of $3,000.00 exceeds the 15 % increase privilege by "
           "$264.32";
}

void tst_PrepaymentPrivileges::warnings()
{
    QFETCH(QList<Record>, lumpSums);
    QFETCH(QList<Record>, payments);
    QFETCH(double, lumpSumPercent);
    QFETCH(double, increasePercent);
    QFETCH(QString, expected);
    const PrivilegeLimits limits{lumpSumPercent, increasePercent};
    // The tables passed in are checked in place of the document's own. Its 10,000 of 15 March 2026
    // is therefore not counted: 70,000 in year 2 is over by 7,366.75 here, not by 17,366.75.
    const auto excesses = PrepaymentPrivileges::check(*m_doc, table(lumpSums), table(payments), limits);
    QCOMPARE(PrepaymentPrivileges::notes(excesses, limits, m_state.format), expected);
}

void tst_PrepaymentPrivileges::onlyTheYearOfADate()
{
    // The in-cell box warns of the year of its entry only.
    const ChangeTable lumpSums = table({{{2025, 8, 1}, 70000}, {{2027, 8, 1}, 70000}});
    const PrivilegeLimits limits;
    // 31 July 2028 is the last day of year 4, whose lump sum was made on its first day. Year 2 is
    // over too but must not be reported.
    const auto year4 = PrepaymentPrivileges::checkYearOf(*m_doc, lumpSums, ChangeTable(), limits,
                                                         Functions::fromQDate(QDate(2028, 7, 31)));
    // QCOMPARE leaves the test on a mismatch, so front() is not reached on an empty result.
    QCOMPARE(year4.size(), size_t(1));
    QCOMPARE(year4.front().loanYear, 4);
    QVERIFY2(PrepaymentPrivileges::checkYearOf(*m_doc, lumpSums, ChangeTable(), limits,
                                               Functions::fromQDate(QDate(2028, 8, 1)))
                 .empty(),
             "year 5 has no lump sum");
}

void tst_PrepaymentPrivileges::nothingCountsAfterTheLastPayment()
{
    // A plan's lump sums after the loan is repaid never take effect: no warning for their years.
    const ChangeTable lumpSums = table({{{2025, 8, 1}, 70000}, {{2026, 8, 1}, 70000}});
    const ChangeTable payments = table({{{2026, 9, 1}, 5000}});
    // The last argument is the date of the last payment. It falls in year 2, so the lump sum of
    // August 2025 still counts. The 70,000 and the payment of 5,000 in year 3 would each be over,
    // but come after it.
    const auto excesses = PrepaymentPrivileges::check(*m_doc, lumpSums, payments, PrivilegeLimits(),
                                                      Functions::fromQDate(QDate(2026, 7, 1)));
    QCOMPARE(excesses.size(), size_t(1));
    QCOMPARE(excesses.front().loanYear, 2);
}

void tst_PrepaymentPrivileges::shortNoteCountsTheRest()
{
    const ChangeTable lumpSums = table({{{2025, 8, 1}, 70000}, {{2026, 8, 1}, 70000}, {{2027, 8, 1}, 70000}});
    const PrivilegeLimits limits;
    const auto excesses = PrepaymentPrivileges::check(*m_doc, lumpSums, ChangeTable(), limits);
    // The last argument limits the lines shown: of the years 2, 3 and 4 one is written out, and a
    // closing line counts the other two.
    const QStringList lines = PrepaymentPrivileges::notes(excesses, limits, m_state.format, 1).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Loan year 2 ")), qPrintable(lines[0]));
    QCOMPARE(lines[1], QStringLiteral("\u2026and 2 more loan years beyond a privilege."));
    // With room for all three there are three lines, so two line breaks, and no closing line.
    QCOMPARE(PrepaymentPrivileges::notes(excesses, limits, m_state.format, 3).count(QLatin1Char('\n')), 2);
}

// The example's rate and payment change of 1 August 2029 made as a renewal: from it the loan
// years count from that date, the lump sums from the balance then and the payment increase from
// the renewal's $2,500.00 (15 % above it is $2,875.00). Before it nothing changes.
void tst_PrepaymentPrivileges::renewalIsANewContract()
{
    // A copy, because m_doc is shared by the other tests and has to keep its single contract.
    LoanDocument renewed = *m_doc;
    renewed.renewalDates = {Functions::fromQDate(QDate(2029, 8, 1))};
    renewed.calculate();
    // Takes the opening balance of the renewal's row, which is what is owed before that day's
    // payment. It stays 0 if no row has the date, and the check after the loop then fails.
    double balance = 0;
    for (int r = 1; r < renewed.schedule.rowCount(); ++r)
        if (renewed.schedule.row(r).date == renewed.renewalDates.front())
            balance = renewed.schedule.row(r).opening;
    QVERIFY(balance > 0 && balance < renewed.loanAmount);
    const PrivilegeLimits limits;
    // A payment of 2800 was beyond the first contract's $2,735.68; the renewal's allows $2,875.00.
    QVERIFY(PrepaymentPrivileges::check(renewed, ChangeTable(), table({{{2029, 9, 1}, 2800}}), limits).empty());
    // 2,900 - 2,875 = 25. The note says loan year 1, as the count restarts at the renewal.
    const auto over = PrepaymentPrivileges::check(renewed, ChangeTable(), table({{{2029, 9, 1}, 2900}}), limits);
    QCOMPARE(PrepaymentPrivileges::notes(over, limits, m_state.format),
             QStringLiteral("Loan year 1 (2029-08-01 to 2030-07-31): the payment of $2,900.00 exceeds the 15 % "
                            "increase privilege by $25.00"));
    // 60,000 is within 15 % of the loan amount, beyond 15 % of what is owed at the renewal.
    const auto lumps =
        PrepaymentPrivileges::check(renewed, table({{{2029, 7, 15}, 60000}, {{2029, 10, 1}, 60000}}), ChangeTable(), limits);
    // The two lump sums are less than three months apart but on either side of the renewal. The
    // July one is measured against the first contract's 62,633.25 and passes, so the October one
    // alone is reported.
    QCOMPARE(lumps.size(), size_t(1));
    QCOMPARE(lumps.front().loanYear, 1);
    QCOMPARE(Functions::toQDate(lumps.front().from), QDate(2029, 8, 1));
    QCOMPARE(lumps.front().over, 60000 - balance * 0.15);
    // A renewal between anniversaries ends the first contract's year the day before it.
    renewed.renewalDates = {Functions::fromQDate(QDate(2029, 3, 1))};
    renewed.calculate();
    // Without the renewal this year would run to 31 July 2029. Both ends returned belong to the
    // year.
    const auto [from, to] = PrepaymentPrivileges::loanYearDates(renewed, Functions::fromQDate(QDate(2029, 2, 10)));
    QCOMPARE(Functions::toQDate(from), QDate(2028, 8, 1));
    QCOMPARE(Functions::toQDate(to), QDate(2029, 2, 28));
    // The renewal of 1 March 2029 sets its own anniversary: 28 February 2030 is still year 1, and
    // the next day starts year 2.
    QCOMPARE(PrepaymentPrivileges::loanYearOf(renewed, Functions::fromQDate(QDate(2030, 2, 28))), 1);
    QCOMPARE(PrepaymentPrivileges::loanYearOf(renewed, Functions::fromQDate(QDate(2030, 3, 1))), 2);
}

QTEST_GUILESS_MAIN(tst_PrepaymentPrivileges)
#include "tst_prepaymentprivileges.moc"
