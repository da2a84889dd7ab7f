// Reading a number in the user's locale, then in C's: what each option adds to the plain reading.
#include "core/localenumber.h"

#include <QTest>

#include <optional>

class tst_LocaleNumber : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
};

void tst_LocaleNumber::read_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("rejectGroups"); // the locale as a number box holds it
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");

    const int none = LocaleNumber::NoOption;
    const int grouping = LocaleNumber::AcceptGrouping;
    const int signs = LocaleNumber::LocaleSignsInC;
    QTest::newRow("fr_CA, its own decimal comma") << "fr_CA" << false << "-1,5" << none << true << -1.5;
    QTest::newRow("fr_CA, C's decimal point") << "fr_CA" << false << "1.5" << none << true << 1.5;
    QTest::newRow("fr_CA, C's grouping") << "fr_CA" << false << "1,234.5" << none << true << 1234.5;
    // Taking the locale's signs for C's turns the grouping comma into a decimal point.
    QTest::newRow("fr_CA, C's grouping, locale signs in C") << "fr_CA" << false << "1,234.5" << signs << false << 0.0;
    QTest::newRow("de_DE grouped, groups refused") << "de_DE" << true << "1.234,5" << none << false << 0.0;
    QTest::newRow("de_DE grouped, grouping accepted") << "de_DE" << true << "1.234,5" << grouping << true << 1234.5;
    // The Arabic letter mark before the minus sign is not read back by QLocale.
    QTest::newRow("ar_EG minus, plain reading")
        << "ar_EG" << false << QStringLiteral(u"\u061C-1\u066B5") << none << false << 0.0;
    QTest::newRow("ar_EG minus, locale signs in C")
        << "ar_EG" << false << QStringLiteral(u"\u061C-1\u066B5") << signs << true << -1.5;
    QTest::newRow("fa_IR minus, locale signs in C")
        << "fa_IR" << false << QStringLiteral(u"\u200E\u22121\u066B5") << signs << true << -1.5;
    QTest::newRow("no number") << "en_US" << false << "12a" << (grouping | signs) << false << 0.0;
    QTest::newRow("empty") << "en_US" << false << "" << none << false << 0.0;
}

void tst_LocaleNumber::read()
{
    QFETCH(QString, locale);
    QFETCH(bool, rejectGroups);
    QFETCH(QString, text);
    QFETCH(int, options);
    QFETCH(bool, read);
    QFETCH(double, value);
    QLocale l(locale);
    if (rejectGroups)
        l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    const std::optional<double> got = LocaleNumber::read(text, l, LocaleNumber::Options(options));
    QCOMPARE(got.has_value(), read);
    if (read)
        QCOMPARE(*got, value);
}

QTEST_GUILESS_MAIN(tst_LocaleNumber)
#include "tst_localenumber.moc"
