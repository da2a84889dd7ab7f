#pragma once
// How a date box reads what the user typed, against the display date format and the box's range.
// A date is taken when it is whole in the display format: its day, month and year in the
// format's order, a day or a month number of one or two digits, the month's name (or its short
// form, with or without the locale's dot) where the format names the month, a year of four
// digits, and any of "/", "-", ".", "," or spaces between them. An ISO date (2027-03-01) is
// taken too, its four-digit year first leaving no doubt. Anything else, a date the calendar does
// not have (2/30/2027) or one outside the range is refused with a message that names the range:
// a typed date is never read as another date.
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

class DateEntry
{
    Q_DECLARE_TR_FUNCTIONS(DateEntry)

public:
    enum class Status
    {
        Date,
        Empty,
        NotADate,
        OutOfRange
    };
    struct Result
    {
        Status status = Status::Empty;
        QDate date; // the date read: set for Date and OutOfRange
    };

    DateEntry(const QString &displayFormat, const QLocale &locale, QDate minimum, QDate maximum);

    Result read(const QString &text) const;
    // The message for a refused result of `text`, naming the allowed dates and the format.
    QString refusal(const Result &result, const QString &text) const;
    // Whether `text` may stand in the box while it is typed: digits, the separators, letters
    // only where the format names the month, and no longer than any date could be.
    bool acceptsWhileTyping(const QString &text) const;
    // The date as the box shows it (the display format in the locale).
    QString text(QDate date) const;

    const QString &displayFormat() const { return m_format; }
    QDate minimum() const { return m_minimum; }
    QDate maximum() const { return m_maximum; }

private:
    enum class Part
    {
        Day,
        Month,
        MonthName,
        Year
    };
    std::optional<QDate> readParts(const QString &text) const;
    int monthOfName(const QString &word) const;

    QString m_format;
    QLocale m_locale;
    QDate m_minimum, m_maximum;
    std::vector<Part> m_parts; // the format's fields in order
};
