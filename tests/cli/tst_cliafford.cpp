// prentiva-cli afford as scripts run it: the six lines for each rule set, the rule set a locale
// chooses, and refusals that say why. The expected figures are the worked cases of the
// affordability rules (a payment per dollar r / (1 - (1 + r)^-months) at the qualifying rate's
// monthly rate), written out in each row.
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
struct Run
{
    int code = -1;
    QString out, err;
};

Run cli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(PRENTIVA_CLI), QStringList{QStringLiteral("afford")} + args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString lines(const QStringList &values)
{
    static const QStringList labels = {"Qualifying Rate", "Maximum Loan",     "Maximum Price",
                                       "Housing Ratio",   "Total Debt Ratio", "Limit"};
    QString text;
    for (qsizetype i = 0; i < labels.size(); ++i)
        text += labels[i] + QLatin1Char('\t') + values[i] + QLatin1Char('\n');
    return text;
}

// 120,000 a year, 4,800 of property tax and 100 of heating (Canada), or 3,600 of tax and 1,200 of
// insurance (U.S.): 10,000 a month, 400 of tax a month.
const QStringList kCanadian = {"--income", "120000", "--property-tax", "4800", "--heating", "100"};
const QStringList kAmerican = {"--income", "120000", "--property-tax", "3600", "--insurance", "1200"};
} // namespace

class tst_CliAfford : public QObject
{
    Q_OBJECT
private slots:
    void maximum_data();
    void maximum();
    void refusals_data();
    void refusals();
};

void tst_CliAfford::maximum_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("values");
    // GDS leaves 3,900 - 500 = 3,400 for P&I; at 3 % the 5.25 % floor qualifies: 0.0059591802 a
    // dollar, 570,548.27, 26 % down.
    QTest::newRow("Canada, the floor binds")
        << kCanadian + QStringList{"--down", "200000", "--rate", "3", "--rules", "ca", "--locale", "en_CA"}
        << QStringList{"5.250%", "$570,548.27", "$770,548.27", "39.00%", "39.00%", "Housing Ratio"};
    // 1,000 of debts: TDS leaves 4,400 - 500 - 1,000 = 2,900: 486,644.12.
    QTest::newRow("Canada, TDS binds")
        << kCanadian + QStringList{"--debts", "1000", "--down", "200000", "--rate", "3", "--locale", "en_CA"}
        << QStringList{"5.250%", "$486,644.12", "$686,644.12", "34.00%", "44.00%", "Total Debt Ratio"};
    // A French-Canadian user gets Canada's rules by default, in their number format (no-break spaces).
    QTest::newRow("Canada by the locale")
        << kCanadian + QStringList{"--down", "200000", "--rate", "3", "--locale", "fr_CA"}
        << QStringList{u"5,250\u00a0%"_s, u"570\u00a0548,27\u00a0$"_s, u"770\u00a0548,27\u00a0$"_s,
                       u"39,00\u00a0%"_s, u"39,00\u00a0%"_s, u"Housing Ratio"_s};
    // 28 % leaves 2,400 with PMI of 0.5 % / 12 a dollar: 2,400 / (0.0059955053 + 0.0004166667),
    // 30 years by default.
    QTest::newRow("U.S. conventional by the locale, with PMI")
        << kAmerican + QStringList{"--down", "60000", "--rate", "6", "--pmi", "0.5", "--locale", "en_US"}
        << QStringList{"6.000%", "$374,288.15", "$434,288.15", "28.00%", "28.00%", "Housing Ratio"};
    // FHA's 31 %: base 2,700 / (1.0175 * 0.0059955053 + 0.0055 / 12), the upfront 1.75 % added.
    QTest::newRow("FHA")
        << kAmerican + QStringList{"--down", "20000", "--rate", "6", "--rules", "us-fha", "--locale", "en_US"}
        << QStringList{"6.000%", "$418,867.29", "$431,663.18", "31.00%", "31.00%", "Housing Ratio"};
    // 20,000 down buys at most 400,000 in Canada (5 %); the insured 395,200 is well inside the ratios.
    QTest::newRow("Canada, the minimum down payment binds")
        << kCanadian + QStringList{"--down", "20000", "--rate", "3", "--rules", "ca", "--locale", "en_CA"}
        << QStringList{"5.250%", "$395,200.00", "$400,000.00", "28.55%", "28.55%", "Minimum Down Payment"};
}

void tst_CliAfford::maximum()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, values);
    const Run r = cli(args);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, lines(values));
}

void tst_CliAfford::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("no income") << QStringList{"--income", "0", "--down", "1", "--rate", "3"} << 1
                               << "Enter the gross annual income.";
    QTest::newRow("a word for a number") << QStringList{"--income", "lots", "--down", "1", "--rate", "3"} << 1
                                         << "Option --income lots: 'lots' is not a number of 0 or more.";
    QTest::newRow("a negative debt") << QStringList{"--income", "1", "--debts", "-5", "--down", "1", "--rate", "3"}
                                     << 1 << "Option --debts -5: '-5' is not a number of 0 or more.";
    QTest::newRow("a third of a cent")
        << QStringList{"--income", "1", "--down", "1.333", "--rate", "3"} << 1
        << "Option --down 1.333: '1.333' has more than 2 decimals.";
    QTest::newRow("an unknown rule set") << QStringList{"--income", "1", "--down", "1", "--rate", "3", "--rules", "uk"}
                                         << 2 << "Option --rules uk: choose ca, us or us-fha.";
    QTest::newRow("no down payment given") << QStringList{"--income", "1", "--rate", "3"} << 2 << "usage:";
    QTest::newRow("no amortization")
        << QStringList{"--income", "1", "--down", "1", "--rate", "3", "--amortization", "0"} << 1
        << "The amortization must be more than 0";
}

void tst_CliAfford::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const Run r = cli(args);
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(tst_CliAfford)
#include "tst_cliafford.moc"
