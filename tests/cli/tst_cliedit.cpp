// prentiva-cli edit as scripts run it: the records land where the grid would put them, the
// result reopens, and every refusal exits 1 without writing.
#include "core/columnproperties.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/printoptions.h"
#include "documents/documentfile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
// The exit code and the messages of one run. Standard output is not kept: what edit produces is
// the file named by -o, which the tests read back through DocumentFile or compare byte for byte.
struct Run
{
    int code = -1;
    QString err;
};

// Puts "edit" in front of the arguments and waits up to 30 seconds for the end.
Run cli(const QStringList &args)
{
    QProcess p; // in the locale the suite runs in
    p.start(QStringLiteral(PRENTIVA_CLI), QStringList{QStringLiteral("edit")} + args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// Monthly from 1 November 1998: a rate record on 1 November 2000, a payment record on 1 November
// 2001, lump sums on 1 November 1999 (5000) and 15 March 2002 (2500).
const QString kMortgage = QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva");

DateValue day(int y, int m, int d) { return Functions::fromQDate(QDate(y, m, d)); }

// Another command of the tool: its standard output.
QString tool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(PRENTIVA_CLI), args + QStringList{QStringLiteral("--locale"), QStringLiteral("en_US")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// An absent file and an empty one both give an empty array, which is why refusals() tests the
// absent output with QFile::exists() instead.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class tst_CliEdit : public QObject
{
    Q_OBJECT
public:
    tst_CliEdit()
    {
        // The privileges the tool warns of are the user's: the defaults, 15 % and 15 %.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

private:
    QTemporaryDir m_config;

private slots:
    void recordsWhereTheyBelong();
    void sameFileInAndOut();
    void plansInTheOrderGiven();
    void planLumpSumLargerThanOwedRepaysTheLoan();
    void planLumpSumOnThePaymentThatRepaysIsLeftOut_data();
    void planLumpSumOnThePaymentThatRepaysIsLeftOut();
    void rateResetEndsWithTheAmortization();
    void refusals_data();
    void refusals();
};

void tst_CliEdit::recordsWhereTheyBelong()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pva"));
    const Run r = cli({kMortgage, QStringLiteral("-o"), out, QStringLiteral("--rate"), QStringLiteral("1999-03-01=8"),
                       QStringLiteral("--payment"), QStringLiteral("1999-06-01=900.50"), QStringLiteral("--lump-sum"),
                       QStringLiteral("1999-02-15=1000"), QStringLiteral("--lump-sum"),
                       QStringLiteral("1999-11-01=6000"), QStringLiteral("--rate"), QStringLiteral("2000-11-01="),
                       QStringLiteral("--payment"), QStringLiteral("1999-06-01=950")});
    QCOMPARE(r.code, 0);
    // Told, and written all the same: 950 is more than 15 % above the payment of 700.42.
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(r.err.startsWith(QLatin1String("Loan year 1 (")) && r.err.contains(QLatin1String("exceeds the 15 % increase")),
             qPrintable(r.err));

    LoanDocument doc;
    ColumnProperties columns;
    PrintOptions print;
    QVERIFY(DocumentFile::read(out, doc, columns, print).ok());
    // The new rate replaced nothing and the one of November 2000 is gone.
    QCOMPARE(doc.rateChanges.recordCount(), 1);
    QCOMPARE(doc.rateChangeDate(1), day(1999, 3, 1));
    QCOMPARE(doc.rateChangeRate(1), 0.08);
    // The later --payment on the same date replaced the earlier one; the file's record stays.
    QCOMPARE(doc.paymentChanges.recordCount(), 2);
    QCOMPARE(doc.paymentChangeDate(1), day(1999, 6, 1));
    QCOMPARE(doc.paymentChangeAmount(1), 950.0);
    QCOMPARE(doc.paymentChangeDate(2), day(2001, 11, 1));
    // Lump sums in date order; the one of 1 November 1999 replaced.
    QCOMPARE(doc.lumpSums.recordCount(), 3);
    QCOMPARE(doc.lumpSumDate(1), day(1999, 2, 15));
    QCOMPARE(doc.lumpSumAmount(1), 1000.0);
    QCOMPARE(doc.lumpSumDate(2), day(1999, 11, 1));
    QCOMPARE(doc.lumpSumAmount(2), 6000.0);
    QCOMPARE(doc.lumpSumDate(3), day(2002, 3, 15));
    // The reopened schedule carries them: payment 5 (1 March 1999) at 8 %.
    doc.calculate();
    bool seen = false;
    for (int row = 1; row < doc.schedule.rowCount(); ++row)
        if (doc.schedule.row(row).kind == RowKind::Payment && doc.schedule.row(row).date == day(1999, 3, 1)) {
            QCOMPARE(doc.schedule.row(row).annualRate, 0.08);
            seen = true;
        }
    QVERIFY(seen);
}

void tst_CliEdit::sameFileInAndOut()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("loan.pva"));
    QVERIFY(QFile::copy(kMortgage, path));
    QCOMPARE(cli({path, QStringLiteral("-o"), path, QStringLiteral("--lump-sum"), QStringLiteral("2002-03-15=")}).code,
             0);
    LoanDocument doc;
    ColumnProperties columns;
    PrintOptions print;
    QVERIFY(DocumentFile::read(path, doc, columns, print).ok());
    QCOMPARE(doc.lumpSums.recordCount(), 1);
}

void tst_CliEdit::plansInTheOrderGiven()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pva"));
    LoanDocument before;
    ColumnProperties columns;
    PrintOptions print;
    QVERIFY(DocumentFile::read(kMortgage, before, columns, print).ok());
    // A yearly lump sum from 31 January, one of its dates replaced by the --lump-sum after it; a
    // monthly one from the loan's start, whose first date is one day too early; two increases.
    const Run r = cli({kMortgage, QStringLiteral("-o"), out, QStringLiteral("--lump-sum-plan"),
                       QStringLiteral("1999-01-31,12,1000,2001-12-31"), QStringLiteral("--lump-sum"),
                       QStringLiteral("2000-01-31=1500"), QStringLiteral("--lump-sum-plan"),
                       QStringLiteral("1998-10-01,1,100,1998-12-31"), QStringLiteral("--payment-increase-plan"),
                       QStringLiteral("1999-06-15,12,10,2000-12-31")});
    QCOMPARE(r.code, 0);
    // (Then the second increase's warning: 10 % twice is more than 15 % above the payment.)
    QCOMPARE(r.err.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Option --lump-sum-plan 1998-10-01,1,100,1998-12-31: 1 of 3 dates left "
                            "out (lump sums from 1998-10-02 to 2023-10-01 only)."));
    QVERIFY2(r.err.section(QLatin1Char('\n'), 1, 1).startsWith(QLatin1String("Loan year 2 (")), qPrintable(r.err));
    LoanDocument doc;
    QVERIFY(DocumentFile::read(out, doc, columns, print).ok());
    const QList<QPair<DateValue, double>> lumpSums{
        {day(1998, 11, 1), 100},  {day(1998, 12, 1), 100},  {day(1999, 1, 31), 1000}, {day(1999, 11, 1), 5000},
        {day(2000, 1, 31), 1500}, {day(2001, 1, 31), 1000}, {day(2002, 3, 15), 2500}};
    QCOMPARE(doc.lumpSums.recordCount(), int(lumpSums.size()));
    for (int i = 0; i < lumpSums.size(); ++i) {
        QCOMPARE(doc.lumpSumDate(i + 1), lumpSums[i].first);
        QCOMPARE(doc.lumpSumAmount(i + 1), lumpSums[i].second);
    }
    // On the payment rows due on or after 15 June: 1 July 1999 and 2000, each on the one before.
    const double first = std::round(before.basicPayment * 110) / 100;
    QCOMPARE(doc.paymentChanges.recordCount(), 3);
    QCOMPARE(doc.paymentChangeDate(1), day(1999, 7, 1));
    QCOMPARE(doc.paymentChangeAmount(1), first);
    QCOMPARE(doc.paymentChangeDate(2), day(2000, 7, 1));
    QCOMPARE(doc.paymentChangeAmount(2), std::round(first * 110) / 100);
}

void tst_CliEdit::planLumpSumLargerThanOwedRepaysTheLoan()
{
    // 60,000 a year from 15 January 1999 on a loan of 100,000: the one of 15 January 2000 repays
    // it, lowered to what the loan owes then; the schedule no longer ends below zero.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pva"));
    QCOMPARE(cli({kMortgage, QStringLiteral("-o"), out, QStringLiteral("--lump-sum-plan"),
                  QStringLiteral("1999-01-15,12,60000,2003-12-31")})
                 .code,
             0);
    LoanDocument doc;
    ColumnProperties columns;
    PrintOptions print;
    QVERIFY(DocumentFile::read(out, doc, columns, print).ok());
    doc.calculate();
    const ScheduleRow &last = doc.schedule.row(doc.schedule.rowCount() - 1);
    QVERIFY2(last.closing > -0.005, qPrintable(QString::number(last.closing)));
    int lowered = 0;
    for (int r = 1; r < doc.lumpSums.rowCount(); ++r)
        lowered += doc.lumpSumAmount(r) > 0 && doc.lumpSumAmount(r) < 60000 && doc.lumpSumDate(r) != day(1999, 11, 1)
            && doc.lumpSumDate(r) != day(2002, 3, 15);
    QCOMPARE(lowered, 1);
}

void tst_CliEdit::planLumpSumOnThePaymentThatRepaysIsLeftOut_data()
{
    QTest::addColumn<QStringList>("loan");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("lastPayment");
    const QStringList us = {"--compounding", "monthly", "--amount",    "336000",     "--rate",
                            "6.5",           "--amortization", "30", "--first-due", "2027-02-01", "--periods", "360"};
    const QStringList canadian = {"--amount", "100000", "--rate", "5", "--amortization", "25", "--first-due",
                                  "2025-01-01"};
    // Repaid on 1 July 2048, the row that ended at ($300.00).
    QTest::newRow("$300 a month on a U.S. mortgage, to the cent")
        << us + QStringList{"--rounding", "cents"} << "2027-02-01,1,300" << "7/1/2048";
    QTest::newRow("$300 a month on a U.S. mortgage, unrounded")
        << us + QStringList{"--rounding", "exact"} << "2027-02-01,1,300" << "7/1/2048";
    QTest::newRow("$10 a month on a 25-year loan") << canadian << "2025-01-01,1,10" << QString();
}

// Regression: on the row where the payment is lowered to what is owed the plan's lump sum was
// still paid: the schedule ended at ($300.00), 100.09 % paid, and Time Left from that row said
// the payment was too low.
void tst_CliEdit::planLumpSumOnThePaymentThatRepaysIsLeftOut()
{
    QFETCH(QStringList, loan);
    QFETCH(QString, plan);
    QFETCH(QString, lastPayment);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.pva")), out = dir.filePath(QStringLiteral("out.pva"));
    tool(QStringList{"new"} + loan + QStringList{"-o", in});
    QVERIFY(QFile::exists(in));
    const Run r = cli({in, QStringLiteral("-o"), out, QStringLiteral("--lump-sum-plan"), plan});
    QCOMPARE(r.code, 0);
    const QString summary = tool({"summary", out});
    QVERIFY2(summary.contains(QLatin1String("Balance at End of Term\t$0.00\n")), qPrintable(summary));
    const QStringList rows = tool({"schedule", out}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList last = rows.last().split(QLatin1Char('\t'));
    QVERIFY2(summary.contains("Last Payment Date\t" + last.value(1) + "\n"), qPrintable(summary));
    if (!lastPayment.isEmpty())
        QCOMPARE(last.value(1), lastPayment);
    QCOMPARE(last.value(6), QStringLiteral("$0.00"));
    QCOMPARE(last.value(7), QStringLiteral("100.00%"));
    QCOMPARE(last.value(9), QString()); // no lump sum on it
    QCOMPARE(tool({"time-left", out, "--date", last.value(1)}).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Payments Left:\t0"));
}

void tst_CliEdit::rateResetEndsWithTheAmortization()
{
    // 120,000 at 6 % compounded monthly, paying only the interest ($600.00) for 60 months from
    // 1 January 2025, amortized over 25 years. Reset to 7.2 % on payment 37, 1 January 2028:
    // i = 0.6 % a month, 300 - 36 = 264 payments left,
    // payment = 120,000 x 0.006 / (1 - 1.006^-264) = 906.95 to the cent.
    const double i = 0.006, left = 264;
    const double payment = std::round(120000 * i / (1 - std::pow(1 + i, -left)) * 100) / 100;
    QCOMPARE(payment, 906.95);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("reset.pva"));
    const Run r =
        cli({QStringLiteral(PRENTIVA_TEST_DATA "/interest-only.pva"), "-o", out, "--rate-reset", "2028-01-01=7.2"});
    QCOMPARE(r.code, 0);
    LoanDocument doc;
    ColumnProperties columns;
    PrintOptions print;
    QVERIFY(DocumentFile::read(out, doc, columns, print).ok());
    QCOMPARE(doc.rateChanges.recordCount(), 1);
    QCOMPARE(doc.rateChangeDate(1), day(2028, 1, 1));
    QCOMPARE(doc.rateChangeRate(1), 0.072);
    QCOMPARE(doc.paymentChanges.recordCount(), 1);
    QCOMPARE(doc.paymentChangeDate(1), day(2028, 1, 1));
    QCOMPARE(doc.paymentChangeAmount(1), payment);
    // Run to the end of the amortization, the loan ends with its payment 300, 1 December 2049.
    // Each payment is within half a cent of the exact level one, so the last one differs from it
    // by at most 0.005 x ((1.006^264 - 1) / 0.006) = $3.21.
    doc.termPayments = 300;
    doc.calculate();
    QCOMPARE(doc.actualPeriods, 300.0);
    QCOMPARE(doc.actualLastPaymentDate, day(2049, 12, 1));
    const ScheduleRow &last = doc.schedule.row(doc.schedule.rowCount() - 1);
    QCOMPARE(last.closing, 0.0);
    QVERIFY2(std::abs(last.payment - payment) <= 0.005 * (std::pow(1 + i, left) - 1) / i,
             qPrintable(QString::number(last.payment)));
}

void tst_CliEdit::refusals_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    QTest::newRow("no payment on that date")
        << QStringList{"--rate", "1999-03-02=8"} << "Option --rate 1999-03-02=8: no payment is due on 1999-03-02.";
    QTest::newRow("a word") << QStringList{"--payment", "1999-03-01=abc"}
                            << "Option --payment 1999-03-01=abc: 'abc' is not a number.";
    QTest::newRow("lone minus") << QStringList{"--payment", "1999-03-01=-"}
                                << "Option --payment 1999-03-01=-: '-' is not a number.";
    QTest::newRow("grouped amount") << QStringList{"--lump-sum", "1999-03-01=1,500"}
                                    << "Option --lump-sum 1999-03-01=1,500: '1,500' is not a number.";
    QTest::newRow("not a date") << QStringList{"--rate", "1999-3-1=5"}
                                << "Option --rate 1999-3-1=5: '1999-3-1' is not a date (yyyy-mm-dd).";
    QTest::newRow("no value part") << QStringList{"--rate", "1999-03-01"}
                                   << "Option --rate 1999-03-01: expected DATE=VALUE.";
    QTest::newRow("lump sum after the term")
        << QStringList{"--lump-sum", "2030-01-01=500"}
        << "Option --lump-sum 2030-01-01=500: Date is out of range (1998-10-02 to 2023-10-01).";
    QTest::newRow("negative rate") << QStringList{"--rate", "1999-03-01=-1"}
                                   << "Option --rate 1999-03-01=-1: '-1' is not between 0 and 1000.";
    QTest::newRow("negative payment") << QStringList{"--payment", "1999-03-01=-100"}
                                      << "Option --payment 1999-03-01=-100: '-100' is not between 0 and 9999999999.99.";
    QTest::newRow("too many decimals") << QStringList{"--payment", "1999-03-01=700.125"}
                                       << "Option --payment 1999-03-01=700.125: '700.125' has more than 2 decimals.";
    // Each option sees the schedule the ones before it left: the loan is repaid before June.
    QTest::newRow("a rate after the lump sum that repays the loan")
        << QStringList{"--rate", "1999-06-01=8", "--lump-sum", "1999-01-15=99000", "--rate", "1999-07-01=8"}
        << "Option --rate 1999-07-01=8: no payment is due on 1999-07-01.";
    QTest::newRow("plan without its amount")
        << QStringList{"--lump-sum-plan", "1999-01-31,12"}
        << "Option --lump-sum-plan 1999-01-31,12: expected FIRST,MONTHS,AMOUNT[,LAST].";
    QTest::newRow("plan from no date") << QStringList{"--lump-sum-plan", "1999-02-30,12,1000"}
                                       << "Option --lump-sum-plan 1999-02-30,12,1000: '1999-02-30' is not a date "
                                          "(yyyy-mm-dd).";
    QTest::newRow("plan every 0 months")
        << QStringList{"--lump-sum-plan", "1999-01-31,0,1000"}
        << "Option --lump-sum-plan 1999-01-31,0,1000: '0' is not a whole number of months from 1 to 1200.";
    QTest::newRow("plan every 1.5 months")
        << QStringList{"--payment-increase-plan", "1999-01-31,1.5,5"}
        << "Option --payment-increase-plan 1999-01-31,1.5,5: '1.5' is not a whole number of months from 1 to 1200.";
    QTest::newRow("plan of no lump sum") << QStringList{
        "--lump-sum-plan",
        "1999-01-31,12,0"} << "Option --lump-sum-plan 1999-01-31,12,0: '0' is not more than 0 and at most 9000000000.";
    QTest::newRow("plan with a grouped amount")
        << QStringList{"--lump-sum-plan", "1999-01-31,12,1,000"}
        << "Option --lump-sum-plan 1999-01-31,12,1,000: '000' is not a date (yyyy-mm-dd).";
    QTest::newRow("plan amount with three decimals")
        << QStringList{"--lump-sum-plan", "1999-01-31,12,100.555"}
        << "Option --lump-sum-plan 1999-01-31,12,100.555: '100.555' has more than 2 decimals.";
    QTest::newRow("increase over 100 %")
        << QStringList{"--payment-increase-plan", "1999-01-31,12,150"}
        << "Option --payment-increase-plan 1999-01-31,12,150: '150' is not more than 0 and at most 100.";
    QTest::newRow("a decrease") << QStringList{"--payment-increase-plan", "1999-01-31,12,-5"}
                                << "Option --payment-increase-plan 1999-01-31,12,-5: '-5' is not a number.";
    QTest::newRow("plan ending before it starts")
        << QStringList{"--lump-sum-plan", "2000-01-31,12,1000,1999-01-31"}
        << "Option --lump-sum-plan 2000-01-31,12,1000,1999-01-31: the last date is before the first.";
    QTest::newRow("a plan, then a bad option")
        << QStringList{"--lump-sum-plan", "1999-01-31,12,1000", "--rate", "1999-03-05=9"}
        << "Option --rate 1999-03-05=9: no payment is due on 1999-03-05.";
    QTest::newRow("rate reset without a rate")
        << QStringList{"--rate-reset", "1999-03-01="} << "Option --rate-reset 1999-03-01=: expected DATE=PCT.";
    QTest::newRow("rate reset on no payment date")
        << QStringList{"--rate-reset", "1999-03-02=8"}
        << "Option --rate-reset 1999-03-02=8: no payment is due on 1999-03-02.";
    // A refusal after a good change still writes nothing.
    QTest::newRow("good, then bad") << QStringList{"--rate", "1999-03-01=8", "--rate", "1999-03-05=9"}
                                    << "Option --rate 1999-03-05=9: no payment is due on 1999-03-05.";
}

// Tries each row twice, with an output that does not exist and with one that does: a refusal must
// neither create a file nor touch the old one.
void tst_CliEdit::refusals()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString absent = dir.filePath(QStringLiteral("absent.pva"));
    const QString existing = dir.filePath(QStringLiteral("existing.pva"));
    QVERIFY(QFile::copy(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva"), existing));
    // The bytes are taken before the first run. The fixture is a different loan from the input, so
    // even an unedited copy of the input written over it would show.
    const QByteArray before = contents(existing);
    for (const QString &out : {absent, existing}) {
        const Run r = cli(QStringList{kMortgage, QStringLiteral("-o"), out} + options);
        // Code 1 even for a malformed value such as "abc", where other commands answer a bad
        // command line with 2.
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err.trimmed(), message);
    }
    QVERIFY(!QFile::exists(absent));
    QCOMPARE(contents(existing), before);
}

// A main() without a GUI application; the .moc file is included because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(tst_CliEdit)
#include "tst_cliedit.moc"
