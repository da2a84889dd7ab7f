// prentiva-cli schedule, summary and time-left as scripts see them.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the built command-line tool as a child process and compares its exit code, standard output
// and standard error with literal text. Most tests go through cli(), which fixes the C locale, or
// cliIn(), which swaps in the locale variables of the case; tests that need raw bytes, a failing
// output or a signal start the program through /bin/sh or posix_spawn instead. A function ending
// in _data fills the table whose rows the function of the same name fetches. Exit code 0 stands
// for success, 1 for a file or an output that failed, 2 for a wrong command line. The tests share
// no changing state, and what they write goes into temporary folders.
extern char **environ;

namespace {
// What one finished run left behind. cli() and cliIn() fill it with a braced list, so the order of
// the fields (code, out, err) is part of their contract: swapping out and err would still compile
// and exchange the two streams.
struct Run
{
    int code = -1;
    QString out, err;
};

// Runs the tool with LC_ALL=C, which outranks LANG and the other LC_ variables, so the dollar
// signs, 1/15/1999 dates and English system messages expected below do not depend on the machine.
// The rest of the environment is inherited.
Run cli(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PRENTIVA_CLI), args);
    // Waits up to 30 seconds. QProcess collects both streams while it waits, so a long schedule
    // cannot fill a pipe and stall the tool; the text is read from its buffers afterwards.
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The tool run as a user of another locale runs it: `vars` ("LANG=fr_CA.UTF-8") take the place
// of every locale variable of the suite's own environment.
Run cliIn(const QStringList &vars, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing entries inside the loop does not disturb the
    // iteration. LC_ALL has to go as well: left in place, it would override the LANG a test
    // passes.
    for (const QString &key : env.keys())
        if (key == QLatin1String("LANG") || key == QLatin1String("LANGUAGE") || key.startsWith(QLatin1String("LC_")))
            env.remove(key);
    // Splits at the first '=': "LANG=fr_CA.UTF-8" gives the name LANG and the value fr_CA.UTF-8.
    // The second section() runs to the end of the string, so a value may itself contain '='.
    for (const QString &v : vars)
        env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PRENTIVA_CLI), args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// A file that is absent or cannot be opened gives the same empty array as an empty file.
// sameOutputInEveryLocale() builds on this: two refused resaves leave no file and so compare
// equal.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Tests read this fixture or copy it, but do not write to it. It is a loan of $1,200.00 at 6 % a
// year, compounded monthly, with a lump sum of $100.00 on 25 March 1999; the figures expected
// below follow from that.
const QString carLoan = QStringLiteral(CLI_DATA "/carloan.pva");
} // namespace

class tst_Cli : public QObject
{
    Q_OBJECT
private slots:
    void schedule();
    void scheduleCsv();
    void summary();
    void summaryChart();
    void timeLeft_data();
    void timeLeft();
    void timeLeftFromTheSchedule();
    void compare();
    void refusals_data();
    void refusals();
    void localeNames_data();
    void localeNames();
    void help_data();
    void help();
    void doubleDashEndsOptions();
    void fileNameNotValidUtf8();
    void noOutputIsNonFinite();
    void failedOutputIsAnError_data();
    void failedOutputIsAnError();
    void brokenPipeEndsBySigpipe();
    void sameOutputInEveryLocale_data();
    void sameOutputInEveryLocale();
};

void tst_Cli::schedule()
{
    const Run r = cli({QStringLiteral("schedule"), carLoan});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(),
             QStringLiteral(
                 "No.\tDate\tOpening Balance\tAnnual Rate\tInterest\tPrincipal\tEnding Balance\tPercent Paid\tPayment\t"
                 "Lump Sums\tCumulative Payments\tCumulative Interest\tCumulative Principal\tDay"));
    // The start row, 12 payments less those a lump sum saved, and the lump sum's own row.
    QCOMPARE(lines[1], QStringLiteral("0\t12/15/1998\t\t\t\t\t\t\t\t\t\t\t\t36144"));
    QCOMPARE(lines[2].split('\t').mid(0, 9).join('|'),
             QStringLiteral("1|1/15/1999|$1,200.00|6.000%|$6.00|$97.28|$1,102.72|8.11%|$103.28"));
    const QStringList lump = lines[5].split('\t');
    QCOMPARE(lump.size(), 14);
    QCOMPARE(lump[0], QString());
    QCOMPARE(lump[1], QStringLiteral("3/25/1999"));
    QVERIFY2(lump[4].startsWith('('), qPrintable(lump[4])); // the interest credit is negative
    QCOMPARE(lump[9], QStringLiteral("$100.00"));
    QVERIFY2(lines.last().split('\t')[6] == QStringLiteral("$0.00"), qPrintable(lines.last()));
    for (const QString &line : lines)
        QCOMPARE(line.count('\t'), 13);
    const Run german = cli({QStringLiteral("schedule"), carLoan, QStringLiteral("--locale"), QStringLiteral("de_DE"),
                            QStringLiteral("--date-format"), QStringLiteral("dd.MM.yyyy")});
    QCOMPARE(german.code, 0);
    QVERIFY(german.out.contains(QStringLiteral("\t15.01.1999\t")));
    const Run unknown =
        cli({QStringLiteral("schedule"), carLoan, QStringLiteral("--date-format"), QStringLiteral("yyyy.MM.dd")});
    QCOMPARE(unknown.code, 2); // not one of the display formats
    const Run iso =
        cli({QStringLiteral("schedule"), carLoan, QStringLiteral("--date-format"), QStringLiteral("yyyy-MM-dd")});
    QVERIFY(iso.out.contains(QStringLiteral("\t1999-01-15\t")));
}

void tst_Cli::scheduleCsv()
{
    const Run r = cli({QStringLiteral("schedule"), carLoan, QStringLiteral("--csv"), QStringLiteral("--locale"),
                       QStringLiteral("de_DE")});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(lines.first().startsWith(QStringLiteral("No.,Date,Opening Balance,")));
    // The day number's title, which read "Day" (a day of the month?).
    QVERIFY2(lines.first().endsWith(QStringLiteral(",Cumulative Principal,Day Number")), qPrintable(lines.first()));
    QCOMPARE(lines[2],
             QStringLiteral("1,1999-01-15,1200.00,6.000,6.00,97.28,1102.72,8.11,103.28,,103.28,6.00,97.28,36175"));
}

void tst_Cli::summary()
{
    const Run r = cli({QStringLiteral("summary"), carLoan});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines[0], QStringLiteral("Loan Type\tPersonal Loan"));
    QCOMPARE(lines[1], QStringLiteral("Interest Compounded\tMonthly"));
    QCOMPARE(lines[2], QStringLiteral("Loan Amount\t$1,200.00"));
    QCOMPARE(lines[7], QStringLiteral("Periodic Rate\t.5000000%"));
    QCOMPARE(lines[9], QStringLiteral("First Payment Date\t1/15/1999"));
    QCOMPARE(lines[14], QStringLiteral("Balance at End of Term\t$0.00"));
    QCOMPARE(lines[15], QStringLiteral("Annual Rate at End of Term\t6.000%"));
    QCOMPARE(lines[16], QStringLiteral("Payment at End of Term\t$103.28"));
    QCOMPARE(lines[17], QStringLiteral("Negative Amortization From\t\u2014"));
}

// The chart option replaces the labelled summary with bare points of five cells: number, date,
// balance, interest and day count.
void tst_Cli::summaryChart()
{
    const Run r = cli({QStringLiteral("summary"), carLoan, QStringLiteral("--chart")});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // One point per period (fewer than 50), the lump sum's own row passed over.
    QVERIFY2(lines.size() >= 10 && lines.size() <= 12, qPrintable(r.out));
    QCOMPARE(lines.first(), QStringLiteral("1\t1/15/1999\t$1,102.72\t$6.00\t36175"));
    // The numbers must run 1, 2, 3 without a gap, which shows that the passed-over lump sum row
    // does not use up a number.
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split('\t');
        QCOMPARE(cells.size(), 5);
        QCOMPARE(cells[0], QString::number(i + 1));
    }
    QCOMPARE(lines.last().split('\t')[2], QStringLiteral("$0.00"));
    // Unlike the CSV, the chart points follow --locale, while --date-format decides the dates
    // independently of it. The escapes stand for a no-break space and the euro sign; a plain space
    // would look the same in the source and fail the comparison.
    const Run iso = cli({QStringLiteral("summary"), carLoan, QStringLiteral("--chart"), QStringLiteral("--locale"),
                         QStringLiteral("de_DE"), QStringLiteral("--date-format"), QStringLiteral("yyyy-MM-dd")});
    QCOMPARE(iso.code, 0);
    QCOMPARE(iso.out.section('\n', 0, 0),
             QStringLiteral("1\t1999-01-15\t1.102,72\u00a0\u20ac\t6,00\u00a0\u20ac\t36175"));
}

void tst_Cli::timeLeft_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected");
    // After the first payment the balance is 1102.72 at 0.5 % a month with 103.28 a month.
    QTest::newRow("ISO date of a payment")
        << carLoan << "C"
        << "1999-01-15"
        << "Payments Left:\t11\nYears Left:\t11 Months \nLast Payment Due:\t12/15/1999\n";
    QTest::newRow("display format") << carLoan << "C"
                                    << "1/15/1999"
                                    << "Payments Left:\t11\nYears Left:\t11 Months \nLast Payment Due:\t12/15/1999\n";
    // The date format of the user's locale: in en_GB 1/8/2024 used to be 8 January, which no
    // row of the example mortgage falls on.
    QTest::newRow("en_GB, 1 August")
        << QStringLiteral(PRENTIVA_EXAMPLES "/mortgage.pva") << "en_GB.UTF-8"
        << "1/8/2024"
        << "Payments Left:\t299\nYears Left:\t24 Years 11 Months \nLast Payment Due:\t01/07/2049\n";
    // An ISO date is accepted whatever the locale's own format is; the answer still comes back in
    // the locale's format.
    QTest::newRow("en_GB, ISO date") << carLoan << "en_GB.UTF-8"
                                     << "1999-01-15"
                                     << "Payments Left:\t11\nYears Left:\t11 Months \nLast Payment Due:\t15/12/1999\n";
    QTest::newRow("fr_CA, its display format without leading zeros")
        << carLoan << "fr_CA.UTF-8"
        << "1999-1-15"
        << "Payments Left:\t11\nYears Left:\t11 Months \nLast Payment Due:\t1999-12-15\n";
}

void tst_Cli::timeLeft()
{
    QFETCH(QString, file);
    QFETCH(QString, lang);
    QFETCH(QString, date);
    QFETCH(QString, expected);
    const Run r =
        cliIn({QStringLiteral("LANG=") + lang}, {QStringLiteral("time-left"), file, QStringLiteral("--date"), date});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out.section(QLatin1Char('\n'), 0, 2) + QLatin1Char('\n'), expected);
}

// Besides the payment kept, what the schedule gives: the car loan's lump sum repays it a month
// before the kept payment would. The payments after the date and the last one are the
// schedule's rows; after the first payment 1200 x 1.005 - 103.28 = 1102.72 is owed.
void tst_Cli::timeLeftFromTheSchedule()
{
    const Run r = cli({QStringLiteral("time-left"), carLoan, QStringLiteral("--date"), QStringLiteral("1999-01-15")});
    QCOMPARE(r.code, 0);
    QStringList payments = cli({QStringLiteral("schedule"), carLoan}).out.split('\n', Qt::SkipEmptyParts).mid(3);
    QCOMPARE(r.out.section(QLatin1Char('\n'), 3),
             QStringLiteral("Payments Left in the Schedule:\t%1\nLast Payment in the Schedule:\t%2\nBalance on "
                            "Date:\t$1,102.72\n")
                 .arg(payments.filter(QRegularExpression(QStringLiteral("^[0-9]+\t"))).size())
                 .arg(payments.last().section(QLatin1Char('\t'), 1, 1)));
    QVERIFY2(r.out.startsWith(QLatin1String("Payments Left:\t11\n")), qPrintable(r.out));
}

void tst_Cli::compare()
{
    const QString mortgage = QStringLiteral(CLI_DATA "/../../../examples/mortgage.pva");
    const QString personal = QStringLiteral(CLI_DATA "/../../../examples/personal.pva");
    const Run r = cli({QStringLiteral("compare"), mortgage, personal});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("\tmortgage.pva\tpersonal.pva"));
    QCOMPARE(lines.size(), 16);
    QVERIFY(lines.contains(QStringLiteral("Interest Paid\t$294,283.05\t$2,909.44")));
    // The mortgage's payment after its change of 1 August 2029, $2,500.00.
    QVERIFY2(lines.filter(QStringLiteral("Payment at End of Term\t$2,500.00\t")).size() == 1, qPrintable(r.out));
    QVERIFY(lines.contains(QStringLiteral("Interest Paid Difference\t\t\u2212$291,373.61")));
    QVERIFY(lines.contains(QStringLiteral("Last Payment Date\t3/1/2048\t7/15/2028")));

    const Run plain = cli({QStringLiteral("compare"), QStringLiteral("--without-changes"), mortgage});
    QCOMPARE(plain.code, 0);
    QVERIFY(plain.out.startsWith(QStringLiteral("\tmortgage.pva\tmortgage.pva without changes\n")));
    QVERIFY(plain.out.contains(QStringLiteral("\nInterest Saved\t")));

    // One file without --without-changes, five files, or a file that cannot be read.
    QCOMPARE(cli({QStringLiteral("compare"), mortgage}).code, 2);
    QCOMPARE(cli({QStringLiteral("compare"), mortgage, mortgage, mortgage, mortgage, mortgage}).code, 2);
    QCOMPARE(cli({QStringLiteral("compare"), QStringLiteral("--without-changes"), mortgage, personal}).code, 2);
    const Run missing = cli({QStringLiteral("compare"), mortgage, QStringLiteral("/nonexistent/x.pva")});
    QCOMPARE(missing.code, 1);
    QVERIFY(missing.out.isEmpty());
}

// Each row gives arguments, the exit code and a piece of the message. Code 2 means the command
// line itself is wrong; code 1 means it was understood but the file or the date in it was refused.
void tst_Cli::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QStringList{"summary", "/nonexistent/x.pva"} << 1
                                  << "File '/nonexistent/x.pva' does not exist.";
    QTest::newRow("no file") << QStringList{"summary"} << 2 << "usage: prentiva-cli summary";
    QTest::newRow("unknown option") << QStringList{"schedule", "--bogus", "x.pva"} << 2 << "Unknown option --bogus.";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "Unknown command 'frobnicate'.";
    QTest::newRow("time-left without date") << QStringList{"time-left", CLI_DATA "/carloan.pva"} << 2 << "usage:";
    // The date is well formed, so this is code 1 and not 2. It is typed as 2030-01-01 and comes
    // back as 1/1/2030, the display format under the C locale.
    QTest::newRow("time-left date off the schedule")
        << QStringList{"time-left", CLI_DATA "/carloan.pva", "--date", "2030-01-01"} << 1
        << "No row of the schedule falls on 1/1/2030.";
    // These used to say "wrong format" or "does not exist", or to block on the FIFO.
    QTest::newRow("a folder") << QStringList{"summary", CLI_DATA} << 1
                              << "File '" CLI_DATA "' cannot be opened: it is a folder.";
    // A FIFO cannot be kept among the fixtures as a plain file, so "@fifo" is a marker which
    // refusals() replaces with the path of one it has just made.
    QTest::newRow("a FIFO") << QStringList{"summary", "@fifo"} << 1
                            << "cannot be opened: it is not a regular file (a FIFO, a device or a socket).";
    QTest::newRow("a device") << QStringList{"summary", "/dev/null"} << 1
                              << "File '/dev/null' cannot be opened: it is not a regular file";
    // A file the desktop program opens only with the notice: a script gets exit 1.
    QTest::newRow("cut inside the loan data")
        << QStringList{"summary", PRENTIVA_TEST_DATA "/hostile-cut-in-loan-data.pva"} << 1
        << "Corruption was detected while reading this file";
    QTest::newRow("scaling of 5 %") << QStringList{"schedule", PRENTIVA_TEST_DATA "/hostile-scaling-5.pva"} << 1
                                    << "Page setup values outside the page setup's limits";
    QTest::newRow("two lump sums on one payment date")
        << QStringList{"summary", PRENTIVA_TEST_DATA "/hostile-two-lump-sums-one-date.pva"} << 1
        << "The lump sum of 5000 dated 2025-05-01 falls on the payment date of the lump sum before it";
    QTest::newRow("absurd rate") << QStringList{"schedule", PRENTIVA_TEST_DATA "/hostile-rate-1e308.pva"} << 1
                                 << "AnnualRate: 1E+308 is outside 0 to 10.";
}

void tst_Cli::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    QTemporaryDir dir;
    if (args.last() == QLatin1String("@fifo")) {
        args.last() = dir.filePath(QStringLiteral("pipe.pva"));
        // Nobody opens the FIFO for writing, so a tool that opened it for reading in the usual way
        // would block until the time limit in cli(). The check has to come before the open.
        QCOMPARE(mkfifo(QFile::encodeName(args.last()).constData(), 0600), 0);
    }
    const Run r = cli(args);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // A refusal must leave standard output empty, so that a script reading it does not take part
    // of an answer for a whole one.
    QCOMPARE(r.out, QString());
}

void tst_Cli::localeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    // These used to print en_US (or fr_FR) figures without a word.
    QTest::newRow("unknown language") << "xx_YY" << false;
    QTest::newRow("unknown territory") << "fr_XX" << false;
    QTest::newRow("a word") << "english" << false;
    QTest::newRow("with a codeset") << "fr_CA.UTF-8" << true;
    QTest::newRow("with a modifier") << "sr_RS@latin" << true;
    QTest::newRow("language alone") << "de" << true;
    QTest::newRow("with a hyphen") << "en-GB" << true;
    QTest::newRow("C") << "C" << true;
}

// The three checks turn on the same flag: a known name gives output and code 0, an unknown one
// gives the message, code 2 and no output, so a silent fallback to another locale fails.
void tst_Cli::localeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    const Run r = cli({QStringLiteral("summary"), carLoan, QStringLiteral("--locale"), name});
    QCOMPARE(r.code, known ? 0 : 2);
    QCOMPARE(r.err.contains(QStringLiteral("Unknown locale '%1'.").arg(name)), !known);
    QCOMPARE(r.out.isEmpty(), !known);
}

void tst_Cli::help_data()
{
    QTest::addColumn<QString>("command");
    for (const char *c : {"schedule", "summary", "time-left", "resave", "solve", "new", "edit", "compare"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

// Help that was asked for goes to standard output with code 0, whereas the usage text for a wrong
// command line, as in the "no file" row above, goes to standard error with code 2.
void tst_Cli::help()
{
    QFETCH(QString, command);
    const Run r = cli({command, QStringLiteral("--help")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.startsWith(QStringLiteral("usage: prentiva-cli ") + command), qPrintable(r.out));
}

void tst_Cli::doubleDashEndsOptions()
{
    QTemporaryDir dir;
    const QString dashed = dir.filePath(QStringLiteral("--help"));
    QVERIFY(QFile::copy(carLoan, dashed));
    const QString before = QDir::currentPath();
    // The argument has to be exactly "--help"; a path in front of it would no longer look like an
    // option. The child inherits the working folder, so the bare name finds the copy.
    QDir::setCurrent(dir.path());
    // A failing QCOMPARE returns from the function at once, so the folder is restored by a guard.
    // Being declared after dir, the guard runs before dir is removed, and the later tests start
    // from the old folder.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(before); });
    const Run r = cli({QStringLiteral("summary"), QStringLiteral("--"), QStringLiteral("--help")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.startsWith(QStringLiteral("Loan Type\tPersonal Loan")), qPrintable(r.out));
    // Behind "--" even "-o" is an ordinary argument, here the name of the file to write.
    const Run copy =
        cli({QStringLiteral("resave"), QStringLiteral("--"), QStringLiteral("--help"), QStringLiteral("-o")});
    QCOMPARE(copy.code, 0);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("-o"))));
}

// A name that is not valid UTF-8 used to be "not found", and resave wrote another name.
void tst_Cli::fileNameNotValidUtf8()
{
    QTemporaryDir dir;
    // The shell passes the raw bytes: printf gives the Latin-1 name "caf\xe9.pva" byte for byte.
    const QString name = QStringLiteral("n=\"$(printf '%1/caf\\351.pva')\"; ").arg(dir.path());
    const QStringList scripts = {name + QStringLiteral("cp \"$1\" \"$n\" && exec \"$0\" summary \"$n\""),
                                 name + QStringLiteral("exec \"$0\" resave \"$1\" \"$n.out\"")};
    for (const QString &script : scripts) {
        QProcess p;
        // After -c and the script, the next argument becomes $0 and the one after it $1: the tool
        // and the car loan. The exec in the scripts makes the exit code read below that of the
        // tool itself.
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(PRENTIVA_CLI), carLoan});
        QVERIFY(p.waitForFinished(30000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 2);
        QVERIFY2(err.contains(QStringLiteral("is not valid in the system's encoding (UTF-8)")), qPrintable(err));
    }
    // Nothing was written, under that name or another (QDir does not list such names).
    QProcess ls;
    ls.start(QStringLiteral("/bin/ls"), {QStringLiteral("-A"), dir.path()});
    QVERIFY(ls.waitForFinished(30000));
    // The one file left is the copy cp made in the first script. An extra line would mean that
    // resave had written its output, under the name asked for or a mangled one.
    QCOMPARE(ls.readAllStandardOutput(), QByteArray("caf\xe9.pva\n"));
}

// No output of the command-line tool for any fixture, hostile or not, holds inf, nan or
// Infinity: schedules as text and CSV, summaries, time left, and the messages.
void tst_Cli::noOutputIsNonFinite()
{
    // The word boundaries keep words such as "information" or "finance" from matching, while a
    // bare inf, a -inf or a NaN does match.
    static const QRegularExpression nonFinite(QStringLiteral("\\b(inf|nan|infinity)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList files;
    for (const QString &folder : {QStringLiteral(PRENTIVA_TEST_DATA), QStringLiteral(CLI_DATA)})
        for (const QString &name : QDir(folder).entryList({QStringLiteral("*.pva")}, QDir::Files))
            files << folder + QLatin1Char('/') + name;
    // Without this a wrong folder would give an empty list, and the loop below would pass without
    // running the tool once.
    QVERIFY(files.size() > 20);
    for (const QString &file : files) {
        const QList<QStringList> runs = {{"schedule", file},
                                         {"schedule", file, "--csv"},
                                         {"summary", file},
                                         {"time-left", file, "--date", "1999-01-15"}};
        // Exit codes are left unchecked, since many fixtures are meant to be refused; a refusal's
        // message is searched just like a schedule.
        for (const QStringList &args : runs) {
            const Run r = cli(args);
            const QString shown = QString(r.out + r.err).remove(file); // the file's own name may say "nan"
            QVERIFY2(!shown.contains(nonFinite), qPrintable(args.join(' ') + ": " + shown.left(2000)));
        }
    }
}

void tst_Cli::failedOutputIsAnError_data()
{
    QTest::addColumn<QString>("script"); // runs the tool ("$0") with its arguments ("$@")
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("reason");
    // Writing to /dev/full fails with "No space left on device". Output this short may sit in a
    // buffer until the program ends, so the tool notices the failure only if it checks the final
    // flush too.
    const QString full = QStringLiteral("exec \"$0\" \"$@\" > /dev/full"),
                  noSpace = QStringLiteral("No space left on device");
    const QString mortgage = QStringLiteral(CLI_DATA "/../../../examples/mortgage.pva");
    QTest::newRow("schedule") << full << QStringList{"schedule", carLoan} << noSpace;
    QTest::newRow("schedule --csv") << full << QStringList{"schedule", carLoan, "--csv"} << noSpace;
    QTest::newRow("summary") << full << QStringList{"summary", carLoan} << noSpace;
    QTest::newRow("summary --chart") << full << QStringList{"summary", carLoan, "--chart"} << noSpace;
    QTest::newRow("time-left") << full << QStringList{"time-left", carLoan, "--date", "1999-01-15"} << noSpace;
    QTest::newRow("compare") << full << QStringList{"compare", "--without-changes", mortgage} << noSpace;
    QTest::newRow("solve") << full
                           << QStringList{"solve",  "--loan", "mortgage", "--compounding",  "semi-annual", "--amount",
                                          "100000", "--rate", "7",        "--amortization", "25"}
                           << noSpace;
    QTest::newRow("--version") << full << QStringList{"--version"} << noSpace;
    QTest::newRow("--help") << full << QStringList{"--help"} << noSpace;
    QTest::newRow("a command's --help") << full << QStringList{"schedule", "--help"} << noSpace;
    // The shell's >&- starts the tool with descriptor 1 closed, so its writes fail with "Bad file
    // descriptor".
    QTest::newRow("standard output closed")
        << QStringLiteral("exec \"$0\" \"$@\" >&-") << QStringList{"summary", carLoan} << "Bad file descriptor";
    // A limit of one block, far less than the schedule's CSV: the file stops mid-row.
    QTest::newRow("file size limit") << QStringLiteral("ulimit -f 1; exec \"$0\" \"$@\" > \"$OUT\"")
                                     << QStringList{"schedule", mortgage, "--csv"} << "File too large";
}

// Each of these used to exit with 0 and say nothing, the output lost or cut short.
void tst_Cli::failedOutputIsAnError()
{
    QFETCH(QString, script);
    QFETCH(QStringList, args);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    // Read only by the script of the file size limit; the other scripts do not mention it. It is
    // set in the environment so that the path needs no quoting inside the script.
    env.insert(QStringLiteral("OUT"), dir.filePath(QStringLiteral("out.csv")));
    p.setProcessEnvironment(env);
    // The tool becomes $0 and the rest "$@", so arguments reach it unsplit, spaces included.
    p.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), script, QStringLiteral(PRENTIVA_CLI)} + args);
    QVERIFY(p.waitForFinished(30000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    // The whole of standard error is compared, so a second message would fail as well. The reason
    // is the system's own text, which LC_ALL=C keeps in English.
    QCOMPARE(err, QStringLiteral("prentiva-cli: cannot write the output: ") + reason + QLatin1Char('\n'));
}

// A reader that went away ends the tool by SIGPIPE, as it ends the other tools of a pipeline.
void tst_Cli::brokenPipeEndsBySigpipe()
{
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    ::close(ends[0]); // nobody will ever read
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // An ignored signal stays ignored across exec. If the suite itself runs with SIGPIPE ignored,
    // the tool would inherit that and get a write error instead of the signal, so the default
    // action is restored for the child.
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // argv takes pointers to writable characters, so the strings live in byte arrays that last
    // until the spawn has returned. posix_spawn does not search PATH: the program has to be a
    // path.
    QByteArray program(PRENTIVA_CLI), command("summary"), file = carLoan.toLocal8Bit();
    char *argv[] = {program.data(), command.data(), file.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself, 0 on success, and does not report through
    // errno.
    QCOMPARE(posix_spawn(&pid, argv[0], &actions, &attributes, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(ends[1]);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    // An exit with a code, even a nonzero one, is not enough: the status must say that SIGPIPE
    // ended the process. That is how a shell tells a cut pipeline from a failed write.
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE, qPrintable(QString::number(status)));
}

// One row for each .pva file in the three folders, so a new fixture is covered without a change
// here. The folder's name in front tells apart files with the same name in different folders.
void tst_Cli::sameOutputInEveryLocale_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &folder :
         {QStringLiteral(PRENTIVA_TEST_DATA), QStringLiteral(CLI_DATA), QStringLiteral(PRENTIVA_EXAMPLES)})
        for (const QString &name : QDir(folder).entryList({QStringLiteral("*.pva")}, QDir::Files))
            QTest::newRow(qPrintable(QDir(folder).dirName() + QLatin1Char('/') + name))
                << folder + QLatin1Char('/') + name;
}

// Every fixture and example, refused or not, gives what it gives under C in the locales of
// users: the file written back, the CSV, and the summary and chart points in a named locale,
// with the same messages and exit codes. Under a decimal comma every file used to be refused.
void tst_Cli::sameOutputInEveryLocale()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    // The same path serves the C run and the others, so a message that names the output file reads
    // the same in both.
    const QString resaved = dir.filePath(QStringLiteral("resaved.pva"));
    // The summaries get an explicit --locale because their format would otherwise follow the
    // environment, and a difference would then be correct. The CSV needs none, having one fixed
    // form.
    const QList<QStringList> commands = {{"resave", file, resaved},
                                         {"schedule", file, "--csv"},
                                         {"summary", file, "--locale", "en_US"},
                                         {"summary", file, "--chart", "--locale", "en_US"}};
    const QList<QStringList> users = {{"LANG=fr_CA.UTF-8"},
                                      {"LANG=de_DE.UTF-8"},
                                      {"LANG=fr_FR.UTF-8"},
                                      {"LANG=en_GB.UTF-8"},
                                      {"LC_NUMERIC=de_DE.UTF-8"}};
    for (const QStringList &args : commands) {
        QFile::remove(resaved);
        const Run c = cliIn({QStringLiteral("LC_ALL=C")}, args);
        const QByteArray cFile = contents(resaved);
        for (const QStringList &user : users) {
            // Without the removal, a run that failed to write would be compared with the file of
            // the run before it and pass. The commands that write no file compare empty with
            // empty.
            QFile::remove(resaved);
            const Run r = cliIn(user, args);
            const QString where = user.join(' ') + QLatin1Char(' ') + args.first();
            QVERIFY2(r.code == c.code,
                     qPrintable(where + QStringLiteral(": exit %1, under C %2: ").arg(r.code).arg(c.code) + r.err));
            QVERIFY2(r.err == c.err, qPrintable(where + QStringLiteral(": says '%1', under C '%2'").arg(r.err, c.err)));
            QVERIFY2(
                r.out == c.out,
                qPrintable(where + QStringLiteral(": prints\n%1\nunder C\n%2").arg(r.out.left(600), c.out.left(600))));
            QVERIFY2(contents(resaved) == cFile, qPrintable(where + QStringLiteral(": a file other than under C")));
        }
    }
}

// Builds a main() with a QCoreApplication, so the suite runs without a display. The .moc file is
// included because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
