// prentiva-cli renew as scripts run it: the renewed loan reopens with its new term and records,
// the four lines say what the renewal gives, and every refusal exits 1 without writing.
#include "core/columnproperties.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/printoptions.h"
#include "documents/documentfile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Run
{
    int code = -1;
    QString out, err;
};

// Puts "renew" in front of the arguments, so callers pass only what follows the command. Another
// command, such as the summary in renewed(), needs a process of its own.
Run cli(const QStringList &args)
{
    QProcess p; // in the locale the suite runs in
    p.start(QStringLiteral(PRENTIVA_CLI), QStringList{QStringLiteral("renew")} + args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// 400,000 at 4.79 % compounded semi-annually, 25 years, a term of 60 monthly payments from
// 1 August 2024: $352,850.81 owed when the term ends on 1 July 2029.
const QString kFiveYears = QStringLiteral(PRENTIVA_TEST_DATA "/five-year-mortgage.pva");
// Repaid within its term.
const QString kRepaid = QStringLiteral(PRENTIVA_TEST_DATA "/../../examples/mortgage.pva");

DateValue day(int y, int m, int d) { return Functions::fromQDate(QDate(y, m, d)); }
} // namespace

class tst_CliRenew : public QObject
{
    Q_OBJECT
private slots:
    void renewed_data();
    void renewed();
    void refusals_data();
    void refusals();
    void reportThatCannotBeWrittenMakesNoFile();
    void paymentBelowTheInterestIsTold();
    void renewalIsTheNewBaseOfThePrivileges();

public:
    tst_CliRenew()
    {
        // The privileges the tool warns of are the user's: the defaults, 15 % and 15 %.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

private:
    QTemporaryDir m_config;
};

// The periods are the 60 payments of the old term plus those of the new one: 60 + 60 = 120 by
// default, 60 + 12 = 72 and 60 + 36 = 96 with --term. The last column tells whether the renewal
// adds a payment record.
void tst_CliRenew::renewed_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("periods");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<bool>("paymentRecord");
    // The default: as many payments as the term has, the payment that keeps the amortization.
    QTest::newRow("keep the amortization") << QStringList{} << 120.0 << "$2,374.24" << true;
    // Keeping the payment changes nothing about it, so no payment record is expected.
    QTest::newRow("keep the payment, one year")
        << QStringList{"--keep-payment", "--term", "12"} << 72.0 << "$2,278.83" << false;
    QTest::newRow("a given payment, three years")
        << QStringList{"--payment", "2500", "--term", "36"} << 96.0 << "$2,500.00" << true;
}

void tst_CliRenew::renewed()
{
    QFETCH(QStringList, options);
    QFETCH(double, periods);
    QFETCH(QString, payment);
    QFETCH(bool, paymentRecord);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("renewed.pva"));
    const Run r = cli(QStringList{kFiveYears, "-o", out, "--rate", "5.29", "--locale", "en_US"} + options);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Renewal Date\t8/1/2029"));
    QCOMPARE(lines[1], QStringLiteral("Annual Rate\t5.290%"));
    QCOMPARE(lines[2], QStringLiteral("Payment\t") + payment);
    QVERIFY2(lines[3].startsWith(QStringLiteral("Balance at End of Term\t$")), qPrintable(lines[3]));

    LoanDocument doc;
    ColumnProperties columns;
    PrintOptions print;
    QVERIFY(DocumentFile::read(out, doc, columns, print).ok());
    QCOMPARE(doc.termPayments, periods);
    QCOMPARE(doc.rateChanges.recordCount(), 1);
    QCOMPARE(doc.rateChangeDate(1), day(2029, 8, 1));
    QCOMPARE(doc.rateChangeRate(1), 0.0529);
    QCOMPARE(doc.paymentChanges.recordCount(), paymentRecord ? 1 : 0);
    // The balance printed is the one the reopened document's summary shows.
    doc.calculate();
    const Run summary = [&] {
        QProcess p;
        p.start(QStringLiteral(PRENTIVA_CLI), {QStringLiteral("summary"), out, "--locale", "en_US"});
        p.waitForFinished(30000);
        return Run{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString()};
    }();
    QVERIFY2(summary.out.contains(lines[3]), qPrintable(summary.out));
}

void tst_CliRenew::refusals_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("repaid within its term")
        << kRepaid << QStringList{"--rate", "5"} << 1 << "nothing is owed at the end of the term";
    QTest::newRow("rate above 1000 %") << kFiveYears << QStringList{"--rate", "1000.5"} << 1 << "annual rate must be";
    QTest::newRow("rate not a number") << kFiveYears << QStringList{"--rate", "5,29"} << 1
                                       << "Option --rate 5,29: '5,29' is not a number.";
    QTest::newRow("rate with four decimals")
        << kFiveYears << QStringList{"--rate", "5.2925"} << 1 << "has more than 3 decimals";
    QTest::newRow("negative rate") << kFiveYears << QStringList{"--rate", "-1"} << 1 << "annual rate must be";
    QTest::newRow("term not whole") << kFiveYears << QStringList{"--rate", "5", "--term", "1.5"} << 1
                                    << "Option --term 1.5: '1.5' is not a whole number.";
    QTest::newRow("term of no payment") << kFiveYears << QStringList{"--rate", "5", "--term", "0"} << 1
                                        << "new term must be from 1 to 89940 payments";
    QTest::newRow("term past the limit of periods")
        << kFiveYears << QStringList{"--rate", "5", "--term", "89941"} << 1 << "new term must be from 1 to 89940";
    QTest::newRow("term beyond an int") << kFiveYears << QStringList{"--rate", "5", "--term", "99999999999999999999"}
                                        << 1 << "new term";
    QTest::newRow("negative payment") << kFiveYears
                                      << QStringList{"--rate", "5", "--payment", "-1", "--locale", "en_US"} << 1
                                      << "The payment must be from $0.00 to $9,999,999,999.99.";
    QTest::newRow("payment above the largest amount")
        << kFiveYears << QStringList{"--rate", "5", "--payment", "10000000000"} << 1 << "payment must be";
    QTest::newRow("no rate") << kFiveYears << QStringList{} << 2 << "usage: prentiva-cli renew";
    QTest::newRow("a payment and keep the payment")
        << kFiveYears << QStringList{"--rate", "5", "--payment", "2500", "--keep-payment"} << 2
        << "usage: prentiva-cli renew";
}

void tst_CliRenew::refusals()
{
    QFETCH(QString, input);
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("renewed.pva"));
    const Run r = cli(QStringList{input, "-o", out} + options);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // A script that reads standard output gets nothing from a refusal, not even the first of the
    // four lines.
    QCOMPARE(r.out, QString());
    QVERIFY2(!QFile::exists(out), "a refused renewal wrote its output");
}

// With a full standard output, the tool said "cannot write the output" after it had written the
// renewed file.
void tst_CliRenew::reportThatCannotBeWrittenMakesNoFile()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("renewed.pva"));
    QProcess p;
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(PRENTIVA_CLI), {QStringLiteral("renew"), kFiveYears, "-o", out, "--rate", "5.29"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("cannot write the output: ")), qPrintable(err));
    QVERIFY2(!QFile::exists(out), "the renewed file was written all the same");
}

// Regression: renewed at 12 % with the payment kept, the loan's balance grew to 112 % of the loan
// and the tool said nothing. It says so on standard error, and renews all the same.
void tst_CliRenew::paymentBelowTheInterestIsTold()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("renewed.pva"));
    const Run r = cli({kFiveYears, "-o", out, "--rate", "12", "--keep-payment", "--locale", "en_US"});
    QCOMPARE(r.code, 0);
    QVERIFY(QFile::exists(out));
    const QString balance = r.out.section(QLatin1Char('\n'), 3, 3).section(QLatin1Char('\t'), 1);
    // A month's interest on $352,850.81 at 12 % compounded semi-annually: x ((1.06)^(1/6) - 1).
    QCOMPARE(r.err, QStringLiteral("The payment of $2,278.83 does not cover the interest of $3,443.40: the balance "
                                   "grows to %1 by the end of the term.\n")
                        .arg(balance));
    QVERIFY2(balance > QStringLiteral("$352,850.81"), qPrintable(balance));
}

// Regression: the renewal's payment of $3,137.51 was warned of as more than 15 % above the first
// term's, and the privileges after the renewal still counted from the first payment and the loan
// amount. The renewal is a new contract; edit warns, as the desktop does, from it.
void tst_CliRenew::renewalIsTheNewBaseOfThePrivileges()
{
    QTemporaryDir dir;
    const QString renewed = dir.filePath(QStringLiteral("renewed.pva")), edited = dir.filePath("edited.pva");
    const Run r = cli({kFiveYears, "-o", renewed, "--rate", "9", "--locale", "en_US"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    QVERIFY(r.out.contains(QLatin1String("Payment\t$3,137.51\n")));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C")); // the warnings in en_US's forms
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PRENTIVA_CLI), {"edit", renewed, "-o", edited, "--payment", "2029-11-01=4000",
                                           "--lump-sum", "2030-03-01=100000"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(QFile::exists(edited));
    // Loan year 1 of the renewal; 15 % of the $352,850.81 owed then is $52,927.62, and 15 % above
    // $3,137.51 is $3,608.14.
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("Loan year 1 (8/1/2029 to 7/31/2030): lump sums exceed the 15 % privilege by $47,072.38\n"
                            "Loan year 1 (8/1/2029 to 7/31/2030): the payment of $4,000.00 exceeds the 15 % "
                            "increase privilege by $391.86\n"));
}

// Runs without a display; the moc include that follows is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(tst_CliRenew)
#include "tst_clirenew.moc"
