// How a date box reads a typed date: whole dates in the display format are taken exactly,
// anything else is refused with a message naming the allowed dates.
#include "core/dateentry.h"
#include "core/displayformat.h"

#include <QTest>

// Lets a Status travel through QVariant, which addColumn() and QFETCH need for a column of this
// type. It has to stand at global scope, before the first use as a column.
Q_DECLARE_METATYPE(DateEntry::Status)

class tst_DateEntry : public QObject
{
    Q_OBJECT
private slots:
    void readsWhatItShows();
    void read_data();
    void read();
    void refusalNamesTheRange();
    void typingKeepsToDateCharacters();
};

namespace {
// The range given to every DateEntry here. Both ends belong to it, as the rows for its first and
// last day show.
const QDate kFrom(2024, 1, 1), kTo(2049, 12, 31);
}

// A round trip: whatever text() shows for a date, read() must turn back into the same date.
void tst_DateEntry::readsWhatItShows()
{
    // Every offered format, in three locales, on dates whose day and month can be told apart
    // and on the edges of a month.
    const QList<QDate> dates = {QDate(2027, 3, 1), QDate(2027, 12, 31), QDate(2024, 2, 29), QDate(2031, 9, 5)};
    for (const char *name : {"en_US", "fr_CA", "de_DE"}) {
        // Takes the formats from the list the program offers, so a format added there is tested
        // here without a change.
        for (const QString &format : DisplayFormat::dateFormats()) {
            const DateEntry entry(format, QLocale(QString::fromLatin1(name)), kFrom, kTo);
            for (const QDate &date : dates) {
                const QString shown = entry.text(date);
                const DateEntry::Result read = entry.read(shown);
                // Comparing the date and not only the status catches a swap of day and month: 1
                // March read as 3 January is a valid date within the range too. The message names
                // the locale, the format and the text, since a loop has no row name to show.
                QVERIFY2(
                    read.status == DateEntry::Status::Date && read.date == date,
                    qPrintable(QStringLiteral("%1 %2: \"%3\" read as %4")
                                   .arg(QString::fromLatin1(name), format, shown, read.date.toString(Qt::ISODate))));
            }
        }
    }
}

// Each row gives the display format, the locale, the typed text and the expected status and date.
// The date is null for NotADate and Empty, but OutOfRange still carries the date that was read.
void tst_DateEntry::read_data()
{
    using S = DateEntry::Status;
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<DateEntry::Status>("status");
    QTest::addColumn<QDate>("date");
    // Whole dates, padded or not, with the separators people type.
    QTest::newRow("M/d/yyyy: 3/1/2027") << "M/d/yyyy"
                                        << "en_US"
                                        << "3/1/2027" << S::Date << QDate(2027, 3, 1);
    QTest::newRow("M/d/yyyy: padded 03/01/2027") << "M/d/yyyy"
                                                 << "en_US"
                                                 << "03/01/2027" << S::Date << QDate(2027, 3, 1);
    // The format decides the order: 1 June here, while month first would give 6 January. Both lie
    // in the range, so only the date column tells them apart.
    QTest::newRow("dd/MM/yyyy: 01/06/2027") << "dd/MM/yyyy"
                                            << "en_GB"
                                            << "01/06/2027" << S::Date << QDate(2027, 6, 1);
    QTest::newRow("dd/MM/yyyy: unpadded 1/6/2027") << "dd/MM/yyyy"
                                                   << "en_GB"
                                                   << "1/6/2027" << S::Date << QDate(2027, 6, 1);
    // The separator typed does not have to be the one of the format: dots are taken where slashes
    // are shown.
    QTest::newRow("dd/MM/yyyy: dots 01.06.2027") << "dd/MM/yyyy"
                                                 << "de_DE"
                                                 << "01.06.2027" << S::Date << QDate(2027, 6, 1);
    QTest::newRow("dd/MM/yyyy: spaces around") << "dd/MM/yyyy"
                                               << "en_GB"
                                               << " 01/06/2027 " << S::Date << QDate(2027, 6, 1);
    QTest::newRow("yyyy-MM-dd: 2027-03-01") << "yyyy-MM-dd"
                                            << "fr_CA"
                                            << "2027-03-01" << S::Date << QDate(2027, 3, 1);
    // A date typed year first is read as year, month, day even though the format puts the month
    // first.
    QTest::newRow("M/d/yyyy: an ISO date") << "M/d/yyyy"
                                           << "en_US"
                                           << "2027-03-01" << S::Date << QDate(2027, 3, 1);
    // The same text under a format with the day first; the year in front again fixes the order, so
    // this is 1 March and not 3 January.
    QTest::newRow("dd/MM/yyyy: an ISO date") << "dd/MM/yyyy"
                                             << "en_GB"
                                             << "2027-03-01" << S::Date << QDate(2027, 3, 1);
    // Month names: short or long, any case, with or without the locale's dot; or the number.
    QTest::newRow("dd-MMM-yyyy: 01-Mar-2027") << "dd-MMM-yyyy"
                                              << "en_US"
                                              << "01-Mar-2027" << S::Date << QDate(2027, 3, 1);
    // Three liberties at once: spaces for the dashes, a day of one digit, and the long month name
    // in lower case.
    QTest::newRow("dd-MMM-yyyy: 1 march 2027") << "dd-MMM-yyyy"
                                               << "en_US"
                                               << "1 march 2027" << S::Date << QDate(2027, 3, 1);
    // A number is taken where the format shows a month name, in the place the format gives the
    // month: 03 is March.
    QTest::newRow("dd-MMM-yyyy: 01-03-2027") << "dd-MMM-yyyy"
                                             << "en_US"
                                             << "01-03-2027" << S::Date << QDate(2027, 3, 1);
    // The dot belongs to the French short name "janv." and is not a separator of its own;
    // otherwise the text would have a part too many.
    QTest::newRow("dd-MMM-yyyy fr_CA: 15-janv.-2027") << "dd-MMM-yyyy"
                                                      << "fr_CA"
                                                      << "15-janv.-2027" << S::Date << QDate(2027, 1, 15);
    QTest::newRow("dd-MMM-yyyy fr_CA: 15 janv 2027") << "dd-MMM-yyyy"
                                                     << "fr_CA"
                                                     << "15 janv 2027" << S::Date << QDate(2027, 1, 15);
    QTest::newRow("dd-MMM-yyyy fr_CA: 15 février 2027")
        << "dd-MMM-yyyy"
        << "fr_CA" << QString::fromUtf8("15 février 2027") << S::Date << QDate(2027, 2, 15);
    QTest::newRow("yyyy-MMM-dd de_DE: 2027-März-01")
        << "yyyy-MMM-dd"
        << "de_DE" << QString::fromUtf8("2027-März-01") << S::Date << QDate(2027, 3, 1);
    // Never another date: what is not whole, or not in the calendar, is no date.
    QTest::newRow("dd/MM/yyyy: 31/02/2027 does not exist") << "dd/MM/yyyy"
                                                           << "en_GB"
                                                           << "31/02/2027" << S::NotADate << QDate();
    // 2027 is not a leap year; the next row has the same day in 2024, which is one.
    QTest::newRow("M/d/yyyy: 2/29/2027 does not exist") << "M/d/yyyy"
                                                        << "en_US"
                                                        << "2/29/2027" << S::NotADate << QDate();
    QTest::newRow("M/d/yyyy: 2/29/2024 leap day") << "M/d/yyyy"
                                                  << "en_US"
                                                  << "2/29/2024" << S::Date << QDate(2024, 2, 29);
    // Day and month are not exchanged to rescue the text, although 13 January 2027 would be a
    // valid date.
    QTest::newRow("M/d/yyyy: month 13") << "M/d/yyyy"
                                        << "en_US"
                                        << "13/1/2027" << S::NotADate << QDate();
    QTest::newRow("M/d/yyyy: day 0") << "M/d/yyyy"
                                     << "en_US"
                                     << "3/0/2027" << S::NotADate << QDate();
    // The century is not guessed: 27 does not become 2027.
    QTest::newRow("M/d/yyyy: two-digit year") << "M/d/yyyy"
                                              << "en_US"
                                              << "3/1/27" << S::NotADate << QDate();
    // The wizard read a typed 3/1/2027 as 3/25/1202: a year of three digits is no year.
    QTest::newRow("M/d/yyyy: three-digit year") << "M/d/yyyy"
                                                << "en_US"
                                                << "3/1/202" << S::NotADate << QDate();
    // Together with the two rows above it, this requires a year of exactly four digits.
    QTest::newRow("M/d/yyyy: five-digit year") << "M/d/yyyy"
                                               << "en_US"
                                               << "3/1/20271" << S::NotADate << QDate();
    QTest::newRow("M/d/yyyy: a part missing") << "M/d/yyyy"
                                              << "en_US"
                                              << "3/2027" << S::NotADate << QDate();
    QTest::newRow("M/d/yyyy: a part too many") << "M/d/yyyy"
                                               << "en_US"
                                               << "3/1/2027/4" << S::NotADate << QDate();
    // 001 has the value 1, but a day is at most two digits long, so the length counts and not only
    // the value.
    QTest::newRow("M/d/yyyy: three digits of day") << "M/d/yyyy"
                                                   << "en_US"
                                                   << "3/001/2027" << S::NotADate << QDate();
    QTest::newRow("M/d/yyyy: a name where numbers are shown") << "M/d/yyyy"
                                                              << "en_US"
                                                              << "Mar/1/2027" << S::NotADate << QDate();
    // "Mrz" is no English month name, and the names come from the locale of the entry.
    QTest::newRow("dd-MMM-yyyy: an unknown month") << "dd-MMM-yyyy"
                                                   << "en_US"
                                                   << "01-Mrz-2027" << S::NotADate << QDate();
    QTest::newRow("M/d/yyyy: another character") << "M/d/yyyy"
                                                 << "en_US"
                                                 << "3/1/2027!" << S::NotADate << QDate();
    // dd-MMM-yyyy takes this same text as 1 March. Under a format with the year first, a text that
    // starts with the day is refused and not reordered.
    QTest::newRow("yyyy-MM-dd: the day first") << "yyyy-MM-dd"
                                               << "fr_CA"
                                               << "01-03-2027" << S::NotADate << QDate();
    // Blanks alone count as nothing typed, which has a status of its own, apart from a text that
    // fails to be a date.
    QTest::newRow("empty") << "M/d/yyyy"
                           << "en_US"
                           << "  " << S::Empty << QDate();
    // One day before the range. The date is returned with the status, so that the refusal can name
    // it.
    QTest::newRow("before the range") << "M/d/yyyy"
                                      << "en_US"
                                      << "12/31/2023" << S::OutOfRange << QDate(2023, 12, 31);
    QTest::newRow("after the range") << "M/d/yyyy"
                                     << "en_US"
                                     << "1/1/2050" << S::OutOfRange << QDate(2050, 1, 1);
    QTest::newRow("first day of the range") << "M/d/yyyy"
                                            << "en_US"
                                            << "1/1/2024" << S::Date << kFrom;
    QTest::newRow("last day of the range") << "M/d/yyyy"
                                           << "en_US"
                                           << "12/31/2049" << S::Date << kTo;
}

void tst_DateEntry::read()
{
    QFETCH(QString, format);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(DateEntry::Status, status);
    QFETCH(QDate, date);
    const DateEntry entry(format, QLocale(locale), kFrom, kTo);
    const DateEntry::Result read = entry.read(text);
    // The status comes first because it says more when a row fails. The date is compared for
    // refused rows too, so a text that is no date must not leave a half-read one in the result.
    QCOMPARE(read.status, status);
    QCOMPARE(read.date, date);
}

void tst_DateEntry::refusalNamesTheRange()
{
    const DateEntry entry(QStringLiteral("dd/MM/yyyy"), QLocale(QStringLiteral("en_GB")), kFrom, kTo);
    // One text for each status that is not a date taken: no such day, outside the range, and
    // empty. Each message must name both ends of the range in the display format.
    for (const QString &text : {QStringLiteral("31/02/2027"), QStringLiteral("01/01/2050"), QString()}) {
        const QString message = entry.refusal(entry.read(text), text);
        QVERIFY2(message.contains(QLatin1String("01/01/2024")) && message.contains(QLatin1String("31/12/2049")),
                 qPrintable(message));
    }
    // A text that is no date is quoted exactly as typed, since there is no date to format, and the
    // message adds the format to use.
    QCOMPARE(
        entry.refusal(entry.read(QStringLiteral("31/02/2027")), QStringLiteral("31/02/2027")),
        QString::fromUtf8("“31/02/2027” is not a date. Type a date from 01/01/2024 to 31/12/2049, as dd/MM/yyyy."));
    // Here the message shows the date that was read and not the typed text: 1/1/2050 comes back
    // padded as 01/01/2050.
    QCOMPARE(entry.refusal(entry.read(QStringLiteral("1/1/2050")), QStringLiteral("1/1/2050")),
             QStringLiteral("01/01/2050 is outside the dates allowed here, 01/01/2024 to 31/12/2049."));
}

void tst_DateEntry::typingKeepsToDateCharacters()
{
    const DateEntry numbers(QStringLiteral("M/d/yyyy"), QLocale(QStringLiteral("en_US")), kFrom, kTo);
    const DateEntry names(QStringLiteral("dd-MMM-yyyy"), QLocale(QStringLiteral("fr_CA")), kFrom, kTo);
    // The check while typing must let unfinished text through. read() would refuse this one for
    // its year of one digit, but it is on the way to a whole date.
    QVERIFY(numbers.acceptsWhileTyping(QStringLiteral("3/1/2")));
    // Dashes must pass in a format with slashes, because read() takes ISO dates there as well.
    QVERIFY(numbers.acceptsWhileTyping(QStringLiteral("2027-03-01")));
    // Letters are refused when the format shows only numbers; the next check has them accepted for
    // a format with month names.
    QVERIFY(!numbers.acceptsWhileTyping(QStringLiteral("3/1/2x")));
    // Needs the accented letter and the dot of the French short name to be allowed.
    QVERIFY(names.acceptsWhileTyping(QString::fromUtf8("15-févr.-2027")));
    QVERIFY(!names.acceptsWhileTyping(QStringLiteral("15+janv")));
    // Each of these 41 characters is a digit and allowed by itself, so only the length can be the
    // reason for the refusal.
    QVERIFY(!numbers.acceptsWhileTyping(QString(41, QLatin1Char('1'))));
}

// No window is involved: DateEntry works on strings and dates alone, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(tst_DateEntry)
#include "tst_dateentry.moc"
