#include "core/displayformat.h"
#include "core/functions.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <random>
#include <vector>

class tst_DisplayFormat : public QObject
{
    Q_OBJECT
private slots:
    void namedFormats_data();
    void namedFormats();
    void cLocaleFallsBackToUs();
    void fastTextMatchesQLocale_data();
    void fastTextMatchesQLocale();
    void fixedDigitsRoundAsQt();
    void dates_data();
    void dates();
    void dateFromText_data();
    void dateFromText();
    void localeDateFormat_data();
    void localeDateFormat();
    void readDate_data();
    void readDate();
    void cleanNumericText_data();
    void cleanNumericText();
    void plainDecimal_data();
    void plainDecimal();
    void plainDecimalAsGeneralForm();

private:
    const QLocale us{QLocale::English, QLocale::UnitedStates};
};

void tst_DisplayFormat::namedFormats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("currency grouped") << "en_US"
                                      << "Currency" << 100000.0 << "$100,000.00";
    QTest::newRow("currency negative") << "en_US"
                                       << "Currency" << -1234.5 << "($1,234.50)";
    QTest::newRow("currency tiny negative shows zero") << "en_US"
                                                       << "Currency" << -0.004 << "$0.00";
    QTest::newRow("currency negative zero shows zero") << "en_US"
                                                       << "Currency" << -0.0 << "$0.00";
    QTest::newRow("currency half cent rounds") << "en_US"
                                               << "Currency" << 0.125 << "$0.13";
    QTest::newRow("percent") << "en_US"
                             << "Percent" << 0.1234 << "12.34%";
    QTest::newRow("percent over 100") << "en_US"
                                      << "Percent" << 1.0523 << "105.23%";
    QTest::newRow("rate3 7.25%") << "en_US"
                                 << "#.000%" << 0.0725 << "7.250%";
    QTest::newRow("rate3 below 1% drops the zero") << "en_US"
                                                   << "#.000%" << 0.005 << ".500%";
    QTest::newRow("rate7 periodic") << "en_US"
                                    << "#.0000000%" << 0.0057500395 << ".5750040%";
    QTest::newRow("rate8 periodic") << "en_US"
                                    << "#.00000000%" << 0.0057500395 << ".57500395%";
    QTest::newRow("rate3 zero") << "en_US"
                                << "#.000%" << 0.0 << ".000%";
    QTest::newRow("German currency") << "de_DE"
                                     << "Currency" << 1234.5 << "1.234,50\u00a0€";
    QTest::newRow("German rate") << "de_DE"
                                 << "#.000%" << 0.005 << ",500%";
    // Read as "4,790%" and ",3952406%": a French reader writes the zero and a no-break space.
    QTest::newRow("French rate, no-break space") << "fr_CA"
                                                 << "#.000%" << 0.0479 << "4,790\u00a0%";
    QTest::newRow("French periodic rate, its leading zero") << "fr_CA"
                                                            << "#.0000000%" << 0.003952406455 << "0,3952406\u00a0%";
    QTest::newRow("French percent paid") << "fr_FR"
                                         << "Percent" << 0.1234 << "12,34\u00a0%";
    QTest::newRow("French zero rate") << "fr_CA"
                                      << "#.000%" << 0.0 << "0,000\u00a0%";
}

void tst_DisplayFormat::namedFormats()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    const DisplayFormat f{QLocale(locale)};
    QString got;
    if (format == "Currency")
        got = f.currency(value);
    else if (format == "Percent")
        got = f.percent(value);
    else if (format == "#.000%")
        got = f.rate3(value);
    else if (format == "#.0000000%")
        got = f.rate7(value);
    else
        got = f.rate8(value);
    if (locale == "de_DE")
        got.replace(QChar(0x202F), QChar(0x00A0)); // the space before the sign varies by CLDR version
    QCOMPARE(got, expected);
    // What the program writes it reads back, to the shown precision.
    const auto back = f.parseNumber(got);
    QVERIFY2(back.has_value(), qPrintable(got));
}

void tst_DisplayFormat::cLocaleFallsBackToUs()
{
    const DisplayFormat f(QLocale::c());
    QCOMPARE(f.currency(12.5), QStringLiteral("$12.50"));
    QCOMPARE(DisplayFormat::localeNamed("C").name(), QStringLiteral("en_US"));
}

void tst_DisplayFormat::fastTextMatchesQLocale_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : {"en_US", "en_CA", "fr_CA", "de_DE", "de_CH", "en_IN", "ja_JP", "ar_EG", "nl_NL", "pt_BR"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The schedule's texts are produced without QLocale for speed; they must read exactly as
// QLocale writes them, ties at the half cent included.
void tst_DisplayFormat::fastTextMatchesQLocale()
{
    QFETCH(QString, locale);
    const QLocale l(locale);
    QLocale plain = l;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const DisplayFormat f(l, QStringLiteral("dd/MMM/yyyy"));
    const double values[] = {0.01,    0.125, 0.375,        2.675,          5,           12.5,
                             999.995, 1000,  1234.565,     123456.785,     9999999.999, -0.01,
                             -0.125,  -7.5,  -1234567.891, 98765432109.99, 1e15 + 0.25};
    for (double v : values) {
        QCOMPARE(f.currency(v), l.toCurrencyString(v, l.currencySymbol(), 2));
        // A no-break space before the sign for a French reader.
        QCOMPARE(f.percent(v / 100),
                 plain.toString(v, 'f', 2)
                     + (l.language() == QLocale::French ? QStringLiteral("\u00A0%") : QStringLiteral("%")));
    }
    for (const QDate d : {QDate(1998, 11, 1), QDate(2000, 2, 29), QDate(2087, 12, 31)})
        QCOMPARE(f.formatDate(Functions::fromQDate(d)), l.toString(d, QStringLiteral("dd/MMM/yyyy")));
}

// The fast fixed-point digits behind every schedule amount and the CSV export: the same text as
// QByteArray::number for values next to each rounding boundary, and false only for exact ties
// and negatives that round to zero.
void tst_DisplayFormat::fixedDigitsRoundAsQt()
{
    std::mt19937_64 random(20261222);
    std::vector<double> values = {0,    -0.0, 0.005, 0.015, 1.005, 2.675, 1e-300, 0x1p50 / 100, 0x1p50 / 100 + 1,
                                  1e15, 1e300};
    for (int i = 0; i < 20000; ++i) {
        const double cents = double(random() % 10000000000ULL) + 0.5;
        const double near = cents / 100;
        values.push_back(near);
        values.push_back(std::nextafter(near, 0));
        values.push_back(-std::nextafter(near, 1e300));
        values.push_back(std::ldexp(double(random() % 1000000), -int(random() % 20)));
    }
    for (double v : values) {
        for (int decimals : {0, 2, 3, 7}) {
            char buf[400];
            char *end = nullptr;
            if (fixedDigits(v, decimals, buf, sizeof buf, end)) {
                QCOMPARE(QByteArray(buf, end - buf), QByteArray::number(v, 'f', decimals));
            } else {
                const double scaled = std::ldexp(v, decimals + 1);
                const bool tie = scaled == std::floor(scaled) && std::fmod(scaled, 2.0) != 0;
                QVERIFY2(tie || (std::signbit(v) && std::fabs(v) * std::pow(10.0, decimals) < 1),
                         QByteArray::number(v, 'g', 17));
            }
        }
    }
}

void tst_DisplayFormat::dates_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    const QStringList expected = {"11-5-1998",  "11/5/1998",  "11-05-1998",  "11/05/1998", "5-11-1998",   "5/11/1998",
                                  "05-11-1998", "05/11/1998", "5-Nov-1998",  "5/Nov/1998", "05-Nov-1998", "05/Nov/1998",
                                  "1998-11-05", "1998-11-05", "1998-Nov-05", "05.11.1998"};
    for (qsizetype i = 0; i < DisplayFormat::dateFormats().size(); ++i)
        QTest::newRow(qPrintable(DisplayFormat::dateFormats()[i])) << DisplayFormat::dateFormats()[i] << expected[i];
}

void tst_DisplayFormat::dates()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    const DisplayFormat f(us, format);
    const DateValue date = Functions::fromQDate(QDate(1998, 11, 5));
    QCOMPARE(f.formatDate(date), expected);
    QCOMPARE(f.dateFromText(expected), std::optional<DateValue>(date));
}

void tst_DisplayFormat::dateFromText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<DateValue>("expected");
    QTest::addColumn<bool>("valid");
    QTest::newRow("day number") << "d/MMM/yyyy"
                                << "36161" << 36161.0 << true;
    QTest::newRow("display format") << "d/MMM/yyyy"
                                    << "15/Jan/1999" << 36175.0 << true;
    QTest::newRow("other form the locale reads") << "d/MMM/yyyy"
                                                 << "1999-01-15" << 36175.0 << true;
    QTest::newRow("not a date") << "M/d/yyyy"
                                << "soon" << 0.0 << false;
    QTest::newRow("empty") << "M/d/yyyy"
                           << "" << 0.0 << false;
}

void tst_DisplayFormat::dateFromText()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(DateValue, expected);
    QFETCH(bool, valid);
    const DisplayFormat f(us, format);
    const auto got = f.dateFromText(text);
    QCOMPARE(got.has_value(), valid);
    if (valid)
        QCOMPARE(*got, expected);
}

void tst_DisplayFormat::cleanNumericText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("number");
    QTest::newRow("rate cell") << "7.250%"
                               << "7.25" << true;
    QTest::newRow("currency cell") << "$234.50"
                                   << "234.5" << true;
    QTest::newRow("grouped currency") << "$1,234,567.00"
                                      << "1234567" << true;
    QTest::newRow("decorated") << "%/12.5%-"
                               << "12.5" << true;
    QTest::newRow("lone percent") << "%"
                                  << "" << true;
    QTest::newRow("negative currency") << "($12.00)"
                                       << "-12" << true;
    QTest::newRow("words") << "abc"
                           << "" << false;
}

void tst_DisplayFormat::cleanNumericText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, number);
    const DisplayFormat f(us);
    const auto got = f.cleanNumericText(text);
    QCOMPARE(got.has_value(), number);
    if (number)
        QCOMPARE(*got, expected);
    if (number)
        QCOMPARE(f.numberOrZero(*got), expected.isEmpty() ? 0.0 : expected.toDouble());
    else
        QCOMPARE(f.numberOrZero(text), 0.0);
}

void tst_DisplayFormat::localeDateFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en_US M/d/yy") << "en_US"
                                  << "M/d/yyyy";
    QTest::newRow("C counts as en_US") << "C"
                                       << "M/d/yyyy";
    QTest::newRow("en_GB dd/MM/yyyy") << "en_GB"
                                      << "dd/MM/yyyy";
    QTest::newRow("fr_FR dd/MM/yyyy") << "fr_FR"
                                      << "dd/MM/yyyy";
    QTest::newRow("fr_CA yyyy-MM-dd") << "fr_CA"
                                      << "yyyy-MM-dd";
    // It was dd/MM/yyyy, a form no German reader writes.
    QTest::newRow("de_DE dd.MM.yy: its own dots") << "de_DE"
                                                  << "dd.MM.yyyy";
    QTest::newRow("ru_RU dd.MM.yyyy: the dots too") << "ru_RU"
                                                    << "dd.MM.yyyy";
    QTest::newRow("fi_FI d.M.yyyy: the day and month unpadded weigh more than the dots") << "fi_FI"
                                                                                         << "d/M/yyyy";
    QTest::newRow("nl_NL dd-MM-yyyy keeps its dash") << "nl_NL"
                                                     << "dd-MM-yyyy";
    QTest::newRow("es_ES d/M/yy keeps the day and month unpadded") << "es_ES"
                                                                   << "d/M/yyyy";
    QTest::newRow("zh_CN yyyy/M/d: the month unpadded weighs more than the day") << "zh_CN"
                                                                                 << "yyyy-M-dd";
}

void tst_DisplayFormat::localeDateFormat()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(DisplayFormat::localeDateFormat(QLocale(locale)), expected);
}

void tst_DisplayFormat::readDate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // invalid: refused
    QTest::newRow("dd/MM/yyyy without leading zeros is 1 August") << "en_GB"
                                                                  << "dd/MM/yyyy"
                                                                  << "1/8/2024" << QDate(2024, 8, 1);
    QTest::newRow("dd/MM/yyyy as shown") << "en_GB"
                                         << "dd/MM/yyyy"
                                         << "01/08/2024" << QDate(2024, 8, 1);
    QTest::newRow("M/d/yyyy is 8 January") << "en_US"
                                           << "M/d/yyyy"
                                           << "1/8/2024" << QDate(2024, 1, 8);
    QTest::newRow("M/d/yyyy with leading zeros") << "en_US"
                                                 << "M/d/yyyy"
                                                 << "01/08/2024" << QDate(2024, 1, 8);
    QTest::newRow("yyyy-mm-dd whatever the display format") << "en_GB"
                                                            << "dd/MM/yyyy"
                                                            << " 2024-08-01 " << QDate(2024, 8, 1);
    QTest::newRow("month name in the locale") << "fr_CA"
                                              << "d-MMM-yyyy"
                                              << "1-août-2024" << QDate(2024, 8, 1);
    QTest::newRow("yyyy-MM-dd without leading zeros") << "fr_CA"
                                                      << "yyyy-MM-dd"
                                                      << "2024-8-1" << QDate(2024, 8, 1);
    QTest::newRow("31 February is no date") << "en_GB"
                                            << "dd/MM/yyyy"
                                            << "31/02/2024" << QDate();
    QTest::newRow("day and month swapped past 12") << "en_GB"
                                                   << "dd/MM/yyyy"
                                                   << "8/13/2024" << QDate();
    QTest::newRow("two-digit year") << "en_GB"
                                    << "dd/MM/yyyy"
                                    << "1/8/24" << QDate();
    QTest::newRow("another separator") << "en_GB"
                                       << "dd/MM/yyyy"
                                       << "1-8-2024" << QDate();
    QTest::newRow("empty") << "en_GB"
                           << "dd/MM/yyyy"
                           << "" << QDate();
}

void tst_DisplayFormat::readDate()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const DisplayFormat f(QLocale(locale), format);
    const auto got = f.readDate(text);
    QCOMPARE(got.has_value(), expected.isValid());
    if (got)
        QCOMPARE(Functions::toQDate(*got), expected);
}

void tst_DisplayFormat::plainDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("rate fraction") << 0.0725 << 15 << "0.0725";
    QTest::newRow("whole day number") << 36161.0 << 15 << "36161";
    QTest::newRow("minus one") << -1.0 << 15 << "-1";
    QTest::newRow("third to 15 digits") << 1.0 / 3 << 15 << "0.333333333333333";
    QTest::newRow("amortization") << 20.3992136307975 << 15 << "20.3992136307975";
    QTest::newRow("single 0.1") << double(0.1f) << 7 << "0.1";
    QTest::newRow("single 0.25") << double(0.25f) << 7 << "0.25";
    QTest::newRow("large uses exponent") << 1e15 << 15 << "1E+15";
    QTest::newRow("tiny uses exponent") << 1.5e-7 << 15 << "1.5E-07";
    QTest::newRow("rounding carries") << 9.9999999999999999 << 15 << "10";
    QTest::newRow("whole single beyond 7 digits") << 12345678.0 << 7 << "1.234568E+07";
    QTest::newRow("rounding carries into exponent form") << 999999999999999.9 << 15 << "1E+15";
    QTest::newRow("negative fraction") << -0.125 << 15 << "-0.125";
}

void tst_DisplayFormat::plainDecimal()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(::plainDecimal(value, digits), expected);
    // The text reads back to a value that writes the same text again.
    QCOMPARE(::plainDecimal(expected.toDouble(), digits), expected);
}

// Between 1E-4 and 1E+15 the text is the C library's general form to 15 digits ("%.15g"):
// amounts in cents, rates in thousandths of a percent, and doubles of every length between.
void tst_DisplayFormat::plainDecimalAsGeneralForm()
{
    std::vector<double> values;
    for (int k = -300000; k <= 300000; k += 7)
        values.insert(values.end(), {k / 100.0, k / 100000.0, k * 1234.56789, k / 3.0});
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-4, 15)(random));
        values.push_back((i % 2 ? -1 : 1) * magnitude * std::uniform_real_distribution<double>(1, 10)(random) / 10);
    }
    for (const double v : values) {
        if (!(std::fabs(v) >= 1e-4 && std::fabs(v) < 1e15))
            continue;
        char general[64];
        const char *end = std::to_chars(general, general + sizeof general, v, std::chars_format::general, 15).ptr;
        const QString expected = QString::fromLatin1(general, end - general);
        if (expected.contains(QLatin1Char('e')))
            continue; // rounded up to 1e+15
        if (::plainDecimal(v) != expected)
            QFAIL(qPrintable(QStringLiteral("%1: %2").arg(expected, ::plainDecimal(v))));
    }
}

QTEST_GUILESS_MAIN(tst_DisplayFormat)
#include "tst_displayformat.moc"
