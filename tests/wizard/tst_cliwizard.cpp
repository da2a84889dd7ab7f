// prentiva-cli solve and new, run as a script runs them.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int status;
    QString out, err;
};

Run cli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(PRENTIVA_CLI), args);
    if (!p.waitForFinished(20000))
        return {-1, {}, QStringLiteral("timed out")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// The tool run as a user of a locale runs it: `vars` ("LANG=fr_CA.UTF-8") take the place of
// every locale variable of the suite's own environment.
Run cliIn(const QStringList &vars, const QStringList &args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &key : env.keys())
        if (key == QLatin1String("LANG") || key == QLatin1String("LANGUAGE") || key.startsWith(QLatin1String("LC_")))
            env.remove(key);
    for (const QString &v : vars)
        env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PRENTIVA_CLI), args);
    if (!p.waitForFinished(20000))
        return {-1, {}, QStringLiteral("timed out")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QStringList kUs = {QStringLiteral("--locale"), QStringLiteral("en_US")};

} // namespace

class TestCliWizard : public QObject
{
    Q_OBJECT

private slots:
    void solve_data();
    void solve();
    void solveFailureSaysWhy_data();
    void solveFailureSaysWhy();
    void badInput_data();
    void badInput();
    void newWritesAComputableDocument();
    void newWriteFailureExits1();
    void newRoundsEachPeriodToTheCent_data();
    void newRoundsEachPeriodToTheCent();
    void newInEveryLocale_data();
    void newInEveryLocale();
};

void TestCliWizard::solve_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Canadian example: 100000 at 7 % semi-annual, 25 years monthly")
        << QStringList{"--amount", "100000", "--rate", "7", "--amortization", "25"}
        << "Loan Amount:\t$100,000.00\nInterest Rate:\t7.000%\nAmortization:\t25.000\nBasic Payments:\t$700.42\n"
           "Periodic Rate:\t.57500395%\nPeriods per Year:\t12\n";
    QTest::newRow("rate solved back from the payment")
        << QStringList{"--amount", "100000", "--amortization", "25", "--payment", "700.42", "--calculate", "rate"}
        << "Loan Amount:\t$100,000.00\nInterest Rate:\t7.000%\nAmortization:\t25.000\nBasic Payments:\t$700.42\n"
           "Periodic Rate:\t.57500395%\nPeriods per Year:\t12\n";
    // $400,000 at 5 % compounded semi-annually over 25 years: a lender's $2,326.42 a month; half
    // of it every two weeks, a quarter (581.605, a half cent up) every week. It used to print the
    // plain two-weekly $1,069.60.
    const QString accelerated = QStringLiteral("Loan Amount:\t$400,000.00\nInterest Rate:\t5.000%\nAmortization:\t25.000\n"
                                               "Basic Payments:\t%1\nPeriodic Rate:\t%2\nPeriods per Year:\t%3\n");
    QTest::newRow("accelerated two-weekly: half the monthly payment")
        << QStringList{"--amount", "400000", "--rate", "5", "--amortization", "25", "--frequency", "2-weeks-accelerated"}
        << accelerated.arg("$1,163.21", ".18960230%", "26.07 Weeks (365/14)");
    QTest::newRow("accelerated weekly: a quarter of it")
        << QStringList{"--amount", "400000", "--rate", "5", "--amortization", "25", "--frequency", "weekly-accelerated"}
        << accelerated.arg("$581.61", ".09475626%", "52.14 Weeks (365/7)");
    // The monthly payment is twice the accelerated one: PV((1.025)^(1/6) - 1, 300, -2326.42).
    QTest::newRow("the amount solved back from an accelerated payment")
        << QStringList{"--rate",      "5",       "--amortization", "25",    "--frequency",
                       "2-weeks-accelerated", "--payment", "1163.21", "--calculate", "amount"}
        << QStringLiteral("Loan Amount:\t$400,000.01\nInterest Rate:\t5.000%\nAmortization:\t25.000\n"
                          "Basic Payments:\t$1,163.21\nPeriodic Rate:\t.18960230%\nPeriods per Year:\t26.07 Weeks "
                          "(365/14)\n");
    QTest::newRow("the rate solved back from an accelerated payment")
        << QStringList{"--amount",    "400000", "--amortization", "25",    "--frequency",
                       "2-weeks-accelerated", "--payment", "1163.21", "--calculate", "rate"}
        << accelerated.arg("$1,163.21", ".18960230%", "26.07 Weeks (365/14)");
    // Monthly compounding at 12 %: (1.01)^(12/52) - 1 a week; one year is 365/7 weeks.
    QTest::newRow("personal loan, weekly, whole 52 a year")
        << QStringList{"--loan",   "personal", "--frequency", "weekly", "--periods-per-year", "2",
                       "--amount", "10000",    "--rate",      "12",     "--amortization",     "1"}
        << "Loan Amount:\t$10,000.00\nInterest Rate:\t12.000%\nAmortization:\t1.000\nBasic Payments:\t$203.72\n"
           "Periodic Rate:\t.22988686%\nPeriods per Year:\t52\n";
}

void TestCliWizard::solve()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const Run r = cli(QStringList{"solve"} + args + kUs);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, expected);
}

// solve used to print an empty calculated field and exit 0 without a word why.
void TestCliWizard::solveFailureSaysWhy_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");
    QTest::newRow("missing amortization") << QStringList{"--amount", "100000", "--rate", "7"}
                                          << "Basic Payments cannot be calculated: --amortization not given.\n";
    QTest::newRow("payment not above the interest")
        << QStringList{"--amount", "100000", "--rate", "12", "--payment", "500", "--calculate", "amortization"}
        << "Amortization cannot be calculated: the payment (500) is not above one period's interest (975.88): the loan "
           "is never repaid.\n";
    QTest::newRow("payments below the amount: no rate")
        << QStringList{"--amount", "100000", "--amortization", "1", "--payment", "5", "--calculate", "rate"}
        << "Interest Rate cannot be calculated: the payments add up to less than the loan amount: no interest rate "
           "repays it.\n";
    QTest::newRow("no rate up to 1000 %")
        << QStringList{"--amount", "1000", "--amortization", "1", "--payment", "900", "--calculate", "rate"}
        << "Interest Rate cannot be calculated: no interest rate up to 1000 % gives this payment.\n";
    QTest::newRow("amount over the limit")
        << QStringList{"--rate", "5", "--amortization", "25", "--payment", "9999999999", "--calculate", "amount"}
        << "Loan Amount cannot be calculated: the loan amount these payments repay is above 9999999999.99.\n";
}

void TestCliWizard::solveFailureSaysWhy()
{
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    const Run r = cli(QStringList{"solve"} + args + kUs);
    QCOMPARE(r.err, err);
    QCOMPARE(r.status, 1);
}

void TestCliWizard::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"solve", "--bogus"} << "usage: prentiva-cli solve";
    // The desktop program's compounding follows the locale; the tool's default, which scripts rely
    // on, is named where they read it.
    QTest::newRow("usage names the defaults")
        << QStringList{"solve", "--bogus"}
        << "[--compounding semi-annual|monthly|annual|quarterly (default semi-annual)]";
    QTest::newRow("not a number") << QStringList{"solve", "--amount", "lots"}
                                  << "Value 'lots' of --amount is not a number.";
    QTest::newRow("rate above 1000 %") << QStringList{"solve", "--rate", "1000.5"}
                                       << "outside the wizard's limits (0 to 1000)";
    QTest::newRow("four decimals in a rate") << QStringList{"solve", "--rate", "7.1234"} << "more than 3 decimals";
    QTest::newRow("unknown frequency") << QStringList{"solve", "--frequency", "daily"} << "is not one of: monthly,";
    QTest::newRow("calculated field given") << QStringList{"solve", "--payment", "700"} << "--payment cannot be given";
    QTest::newRow("new without -o") << QStringList{"new", "--amount", "1000"} << "usage: prentiva-cli new";
    QTest::newRow("both down payments") << QStringList{"new", "--down-percent", "5", "--down-dollars", "10",
                                                       "-o",  "x.pva"}
                                        << "usage: prentiva-cli new";
    QTest::newRow("term above 90000") << QStringList{"new", "--periods", "90001", "-o", "x.pva"} << "(1 to 90000)";
    QTest::newRow("incomplete loan") << QStringList{"new", "--rate", "7", "-o", "x.pva"} << "step 3 cannot be left";
    // These used to be accepted with the title stored as "?? ? Café", and refused without a reason.
    QTest::newRow("title the file cannot store")
        << QStringList{"new",    "--amount", "1000",
                       "--rate", "5",        "--amortization",
                       "1",      "--title",  QString::fromUtf8("房贷 🏠 Café"),
                       "-o",     "x.pva"}
        << QString::fromUtf8("Value of --title holds characters a document file cannot store (windows-1252): 房 "
                             "(U+623F), 贷 (U+8D37), 🏠 (U+1F3E0).");
    QTest::newRow("comments the file cannot store")
        << QStringList{"new",    "--amount",   "1000",
                       "--rate", "5",          "--amortization",
                       "1",      "--comments", QString::fromUtf8("ok ✓"),
                       "-o",     "x.pva"}
        << QString::fromUtf8(
               "Value of --comments holds characters a document file cannot store (windows-1252): ✓ (U+2713).");
    QTest::newRow("down payment above the price")
        << QStringList{"new",  "--price", "1000", "--down-dollars", "2000", "--premium",
                       "0",    "--rate",  "5",    "--amortization", "1",    "-o",
                       "x.pva"}
        << "empty or not computable: the down payment (2000) is above the purchase price (1000).";
    QTest::newRow("term past the year 9999")
        << QStringList{"new", "--amount",    "1000",       "--rate", "7",    "--amortization",
                       "25",  "--first-due", "9990-01-01", "-o",     "x.pva"}
        << "its term runs outside the years 100 to 9999";
}

void TestCliWizard::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run r = cli(args);
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
}

void TestCliWizard::newWritesAComputableDocument()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maple.pva"));
    const Run r =
        cli(QStringList{"new", "--price", "250000", "--down-percent", "15", "--rate", "5.5", "--amortization", "25",
                        "--first-due", "2024-03-01", "--periods", "60", "--title", "Maple Street", "-o", path}
            + kUs);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    // The file reads back as the GUI opens it, with the loan the wizard solved.
    const Run s = cli(QStringList{"summary", path} + kUs);
    QCOMPARE(s.status, 0);
    // 212,500 borrowed and its 2.80 % premium; the payment as 1.0275^(1/6) - 1 a month gives it.
    for (const char *line : {"Loan Amount\t$218,450.00", "Annual Rate\t5.500%", "Basic Payments\t$1,333.40",
                             "First Payment Date\t3/1/2024", "Last Payment Date\t2/1/2029", "Number of Periods\t60"})
        QVERIFY2(s.out.contains(QLatin1String(line)), qPrintable(s.out));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY2(bytes.contains("Maple Street"), "the title is written");
    QVERIFY2(bytes.contains("\"CMHC\",2.8"), "the premium of 15 % down is 2.80 %");
}

void TestCliWizard::newWriteFailureExits1()
{
    QTemporaryDir dir;
    const Run r = cli(QStringList{"new", "--amount", "1000", "--rate", "7", "--amortization", "1", "-o",
                                  dir.filePath(QStringLiteral("missing/x.pva"))});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QLatin1String("cannot be saved")), qPrintable(r.err));
}

void TestCliWizard::newRoundsEachPeriodToTheCent_data()
{
    QTest::addColumn<QStringList>("rounding");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("periods");
    // $100,000 at 5 % over 25 years, $581.60: rounded to the cent the 300th payment pays the
    // residue; unrounded a 301st of cents follows.
    QTest::newRow("by default, to the cent") << QStringList() << true << "300";
    QTest::newRow("--rounding cents") << QStringList{"--rounding", "cents"} << true << "300";
    QTest::newRow("--rounding exact") << QStringList{"--rounding", "exact"} << false << "301";
}

void TestCliWizard::newRoundsEachPeriodToTheCent()
{
    QFETCH(QStringList, rounding);
    QFETCH(bool, key);
    QFETCH(QString, periods);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.pva"));
    const Run r = cli(QStringList{"new", "--amount", "100000", "--rate", "5", "--amortization", "25", "--first-due",
                                  "2025-01-01", "-o", path}
                      + rounding + kUs);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    const QByteArray bytes = contents(path);
    QCOMPARE(bytes.contains("\"RoundToCents\",-1\r\n"), key);
    QVERIFY(bytes.contains("\"NumberOfPeriods\"," + periods.toLatin1() + "\r\n"));
    const Run s = cli(QStringList{"summary", path} + kUs);
    QVERIFY2(s.out.contains("Number of Periods\t" + periods + "\n"), qPrintable(s.out));
    QVERIFY2(s.out.contains(QLatin1String("Balance at End of Term\t$0.00\n")), qPrintable(s.out));
    QVERIFY2(s.out.contains(key ? QLatin1String("Last Payment Date\t12/1/2049\n")
                                : QLatin1String("Last Payment Date\t1/1/2050\n")),
             qPrintable(s.out));
}

void TestCliWizard::newInEveryLocale_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("mortgage with price, down payment in percent and premium")
        << QStringList{"--price", "250000",      "--down-percent", "20",        "--rate", "5.5",     "--amortization",
                       "25",      "--first-due", "2024-03-01",     "--periods", "60",     "--title", "Maple Street"};
    QTest::newRow("monthly compounding, amortization in months, down payment in dollars")
        << QStringList{"--compounding", "monthly", "--price",     "312500.50", "--down-dollars", "62500.25",
                       "--premium",     "1.75",    "--rate",      "4.125",     "--amortization", "300",
                       "--unit",        "months",  "--first-due", "2025-01-15"};
    QTest::newRow("personal loan, weekly, the rate solved")
        << QStringList{"--loan",      "personal", "--frequency",    "weekly",    "--periods-per-year", "2",
                       "--amount",    "10000",    "--amortization", "1",         "--payment",          "203.72",
                       "--calculate", "rate",     "--first-due",    "2024-01-08"};
}

// new in the locale of a user writes a document that reads back under C with the figures it
// has under C; the file is C's byte for byte but for the paper of the user's country. Under a
// decimal comma it used to write nothing ("CMHC: 2,50000000000000 is outside 0 to 1000").
void TestCliWizard::newInEveryLocale()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    const QStringList c = {QStringLiteral("LC_ALL=C")};
    const QString cPath = dir.filePath(QStringLiteral("c.pva"));
    const Run made = cliIn(c, QStringList{"new"} + args + QStringList{"-o", cPath});
    QCOMPARE(made.err, QString());
    const QByteArray cFile = contents(cPath);
    QVERIFY2(cFile.contains("\"PageSize\",1\r\n"), "Letter, as ever under C");
    const Run cSummary = cliIn(c, {"summary", cPath, "--locale", "en_US"});
    QCOMPARE(cSummary.status, 0);

    const struct
    {
        QStringList vars;
        QByteArray paper;
    } users[] = {{{"LANG=fr_CA.UTF-8"}, "1"}, {{"LANG=en_US.UTF-8"}, "1"}, {{"LANG=de_DE.UTF-8"}, "9"},
                 {{"LANG=en_GB.UTF-8"}, "9"}, {{"LANG=fr_FR.UTF-8"}, "9"}, {{"LC_NUMERIC=de_DE.UTF-8"}, "1"}};
    for (const auto &user : users) {
        const QString path = dir.filePath(user.vars.join(' ') + QStringLiteral(".pva"));
        const Run r = cliIn(user.vars, QStringList{"new"} + args + QStringList{"-o", path});
        const QString where = user.vars.join(' ');
        QVERIFY2(r.status == 0, qPrintable(where + QStringLiteral(": ") + r.err));
        QByteArray file = contents(path);
        const QByteArray paper = "\"PageSize\"," + user.paper + "\r\n";
        QVERIFY2(file.contains(paper),
                 qPrintable(where + QStringLiteral(": not paper ") + QString::fromLatin1(user.paper)));
        QVERIFY2(file.replace(paper, "\"PageSize\",1\r\n") == cFile,
                 qPrintable(where + QStringLiteral(": another file than under C")));
        const Run back = cliIn(c, {"summary", path, "--locale", "en_US"});
        QVERIFY2(back.out == cSummary.out,
                 qPrintable(where + QStringLiteral(": reads back as\n") + back.out + back.err));
    }
}

QTEST_GUILESS_MAIN(TestCliWizard)
#include "tst_cliwizard.moc"
