// prentiva-cli penalty and refinance as scripts run them: the Label<TAB>Value lines, and the
// refusals. The loan pays only its interest, so every figure is worked by hand in its row.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Run
{
    int code = -1;
    QString out, err;
};

Run cli(const QStringList &args)
{
    QProcess p; // in the locale the suite runs in
    p.start(QStringLiteral(PRENTIVA_CLI), args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// 120,000 at 6 % compounded monthly, $600.00 a month (the interest), 60 payments from
// 1 January 2025 to 1 December 2029; the privilege is 15 % of 120,000: 18,000.
const QString kInterestOnly = QStringLiteral(PRENTIVA_TEST_DATA "/interest-only.pva");
} // namespace

class tst_CliPenalty : public QObject
{
    Q_OBJECT
public:
    tst_CliPenalty()
    {
        // The privilege is the user's setting: the default, 15 %.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

private slots:
    void lines_data();
    void lines();
    void refusals_data();
    void refusals();

private:
    QTemporaryDir m_config;
};

void tst_CliPenalty::lines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    const QString file = kInterestOnly;
    // 24 months left; 3MI = 120,000 x 6 % x 3 / 12 = 1,800; IRD at 4 % = 120,000 x 2 % x 2 = 4,800.
    QTest::newRow("penalty, differential wins")
        << QStringList{"penalty", file, "--date", "2027-12-01", "--comparison-rate", "4", "--no-privilege"}
        << "Balance on Date\t$120,000.00\nMonths Left in Term\t24\nThree Months' Interest\t$1,800.00\n"
           "Interest Rate Differential\t$4,800.00\nPrivilege Deducted\t$0.00\nPenalty\t$4,800.00\n";
    // Posted 7 % then, 5.5 % now: 5.5 - (7 - 6) = 4.5 %; with the privilege the base is 102,000:
    // 3MI 1,530, IRD 102,000 x 1.5 % x 2 = 3,060.
    QTest::newRow("penalty, posted rates, privilege deducted")
        << QStringList{"penalty", file, "--date", "2027-12-01", "--posted-then", "7", "--posted-now", "5.5"}
        << "Balance on Date\t$120,000.00\nMonths Left in Term\t24\nThree Months' Interest\t$1,530.00\n"
           "Interest Rate Differential\t$3,060.00\nPrivilege Deducted\t$18,000.00\nPenalty\t$3,060.00\n";
    QTest::newRow("penalty, variable rate")
        << QStringList{"penalty", file, "--date", "2027-12-01", "--variable", "--no-privilege"}
        << "Balance on Date\t$120,000.00\nMonths Left in Term\t24\nThree Months' Interest\t$1,800.00\n"
           "Interest Rate Differential\t$0.00\nPrivilege Deducted\t$0.00\nPenalty\t$1,800.00\n";
    // 120,000 + 1,500 + 300 at 0 % over 10 years: $1,015.00 a month; $600.00 saved a month pays
    // back 1,800 with payment 3 (1 March 2028); 12 x 600 saved; 121,800 - 12 x 1,015 owed.
    QTest::newRow("refinance, breaks even")
        << QStringList{"refinance", file,     "--date", "2027-12-01", "--rate", "0",      "--amortization",
                       "10",        "--term", "12",     "--penalty",  "1500",   "--fees", "300"}
        << "Old Payment\t$600.00\nNew Payment\t$1,015.00\nPenalty\t$1,500.00\nFees\t$300.00\n"
           "Interest Saved over the Term\t$7,200.00\nBreak-Even Date\t3/1/2028\n"
           "Balance at End of Term (old)\t$120,000.00\nBalance at End of Term (new)\t$109,620.00\n";
    // The penalty computed (3MI 1,800, variable) and a term of two payments: 1,200 saved, never.
    QTest::newRow("refinance, never")
        << QStringList{"refinance",      file, "--date", "2027-12-01", "--rate",     "0",
                       "--amortization", "10", "--term", "2",          "--variable", "--no-privilege"}
        << "Old Payment\t$600.00\nNew Payment\t$1,015.00\nPenalty\t$1,800.00\nFees\t$0.00\n"
           "Interest Saved over the Term\t$1,200.00\nBreak-Even Date\tnever\n"
           "Balance at End of Term (old)\t$120,000.00\nBalance at End of Term (new)\t$119,770.00\n";
}

void tst_CliPenalty::lines()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const Run r = cli(args + QStringList{"--locale", "en_US"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, expected);
}

void tst_CliPenalty::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString file = kInterestOnly;
    QTest::newRow("penalty without a date")
        << QStringList{"penalty", file, "--variable"} << 2 << "usage: prentiva-cli penalty";
    QTest::newRow("fixed rate without a comparison")
        << QStringList{"penalty", file, "--date", "2027-12-01"} << 2 << "usage: prentiva-cli penalty";
    QTest::newRow("both comparison methods")
        << QStringList{"penalty",       file, "--date",       "2027-12-01", "--comparison-rate", "4",
                       "--posted-then", "7",  "--posted-now", "5"}
        << 2 << "usage: prentiva-cli penalty";
    QTest::newRow("one posted rate only") << QStringList{"penalty", file, "--date", "2027-12-01", "--posted-then", "7"}
                                          << 2 << "usage: prentiva-cli penalty";
    QTest::newRow("not a date") << QStringList{"penalty", file, "--date", "2027-13-01", "--variable"} << 1
                                << "Option --date 2027-13-01: '2027-13-01' is not a date (yyyy-mm-dd).";
    QTest::newRow("date after the term") << QStringList{"penalty", file, "--date", "2030-01-01", "--variable"} << 1
                                         << "within the term";
    QTest::newRow("comparison rate not a number")
        << QStringList{"penalty", file, "--date", "2027-12-01", "--comparison-rate", "4,5"} << 1
        << "Option --comparison-rate 4,5: '4,5' is not a number.";
    QTest::newRow("refinance without a rate")
        << QStringList{"refinance", file, "--date", "2027-12-01", "--penalty", "0"} << 2
        << "usage: prentiva-cli refinance";
    QTest::newRow("refinance without a penalty or its options")
        << QStringList{"refinance", file, "--date", "2027-12-01", "--rate", "4"} << 2
        << "usage: prentiva-cli refinance";
    QTest::newRow("refinance with a penalty and its options")
        << QStringList{"refinance", file, "--date", "2027-12-01", "--rate", "4", "--penalty", "0", "--variable"} << 2
        << "usage: prentiva-cli refinance";
    QTest::newRow("refinance with a term of no payment")
        << QStringList{"refinance", file, "--date", "2027-12-01", "--rate", "4", "--penalty", "0", "--term", "0"} << 1
        << "new term must be from 1 to";
}

void tst_CliPenalty::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const Run r = cli(args);
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(tst_CliPenalty)
#include "tst_clipenalty.moc"
