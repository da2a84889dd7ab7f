#pragma once
// The display forms of numbers and dates: the named formats "Currency", "Percent", "#.000%",
// "#.0000000%", "#.00000000%", the display date format (formatDate / dateFromText) and the
// readers of displayed numbers (cleanNumericText, numberOrZero). One instance per application
// state; every view, the file reader and the command-line tool format through it.
#include "core/types.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class DisplayFormat
{
public:
    static constexpr const char *kDefaultDateFormat = "M/d/yyyy";

    explicit DisplayFormat(const QLocale &locale = userLocale(),
                           const QString &dateFormat = QString::fromLatin1(kDefaultDateFormat));

    // The user's locale, except that the C/POSIX locale becomes en_US so amounts carry a sign.
    static QLocale userLocale();
    // A locale by name ("en_US", "de_DE", "C"), with the same C fallback.
    static QLocale localeNamed(const QString &name);
    // The 16 display date formats offered to the user, in their list order (the last, dd.MM.yyyy,
    // the German form).
    static const QStringList &dateFormats();
    // The display date format of a user of `locale` who has chosen none: the one of the 16 that
    // matches the locale's short date form, in this order of weight: the order of day, month and
    // year; the month as a name or a number; the leading zeros of the month, then of the day;
    // "-", "." or "/" between them (any other separator counts as "/", and "." without a dotted
    // form of the same fields takes "/"). M/d/yyyy for en_US (and
    // C), dd/MM/yyyy for en_GB and fr_FR, dd.MM.yyyy for de_DE (dd.MM.yy), yyyy-MM-dd for fr_CA.
    static QString localeDateFormat(const QLocale &locale);
    // A date format as its reader names it: in the letters of the interface's language, d the
    // day, M the month and y the year in English ("M/d/yyyy"), j, m and a in French ("m/j/aaaa",
    // "aaaa-mm-jj"). The format itself (the settings' text) stays the same.
    static QString dateFormatName(const QString &format);

    const QLocale &locale() const { return m_locale; }
    void setLocale(const QLocale &locale);
    const QString &dateFormat() const { return m_dateFormat; } // gstrDateFormat
    void setDateFormat(const QString &format);

    // "Currency": the locale's currency form with two decimals. An amount that rounds to zero
    // at two decimals shows as zero, never in the negative form.
    QString currency(double value) const;
    // "Percent": value x 100, two decimals, "%".
    QString percent(double value) const;
    // "#.000%", "#.0000000%", "#.00000000%": value x 100 with 3, 7 or 8 decimals and no digit
    // before the decimal point below 1 % (.500%). A French reader writes the leading zero and
    // a no-break space before the sign, in these and in "Percent" ("0,500 %", "4,790 %").
    QString rate3(double value) const { return fractionPercent(value, 3); }
    QString rate7(double value) const { return fractionPercent(value, 7); }
    QString rate8(double value) const { return fractionPercent(value, 8); }
    QString fractionPercent(double value, int decimals) const;
    // The same texts written at `o`, returning the end, for callers that write many of them into
    // one buffer; each writes at most kMaxText characters.
    static constexpr int kMaxText = 1024;
    QChar *putCurrency(QChar *o, double value) const;
    QChar *putPercent(QChar *o, double value) const;
    QChar *putFractionPercent(QChar *o, double value, int decimals) const;
    // Plain decimal text in the locale: shortest form up to 15 significant digits, no grouping,
    // no trailing zeros (25, 20.3992136307975, 7.25).
    QString plainNumber(double value) const;
    // What follows a percentage: "%", or in French a no-break space and "%".
    const QString &percentSign() const { return m_percentSign; }

    // formatDate: the date in the display date format.
    QString formatDate(DateValue date) const;
    QChar *putDate(QChar *o, DateValue date) const;
    // dateFromText: a day number, or a date text in the display format or another form the
    // locale reads. Empty when the text is no date.
    std::optional<DateValue> dateFromText(const QString &text) const;
    // A date given as yyyy-mm-dd or in the display format, leading zeros of the day and the month
    // optional (1/8/2024 for dd/MM/yyyy); never read in another order. Empty when the text is
    // neither or names no date of the calendar.
    std::optional<DateValue> readDate(const QString &text) const;

    // Reads a displayed number: plain, grouped, with a currency sign, a percent sign or in
    // parentheses for negatives. Empty when it is no number.
    std::optional<double> parseNumber(const QString &text) const;
    // cleanNumericText: drops leading "%"/"/" and trailing "%"/"/"/"-", reads the rest as a
    // number and returns it as plain decimal text. Empty optional: the rest is not a number
    // (a conversion error for the caller); an empty text for an empty rest.
    std::optional<QString> cleanNumericText(const QString &text) const;
    // numberOrZero: the number a text holds, or 0.
    double numberOrZero(const QString &text) const;

private:
    // Fast paths for the schedule's hundreds of thousands of cells. They are checked against
    // QLocale's own output when the locale or date format is set and used only where they agree.
    void prepareFastNumbers();
    void prepareFastDates();
    QString slowCurrency(double value) const;
    QString fixedDecimals(double value, int decimals) const; // locale digits, no grouping
    // `dropLeadingZero`: ".500" rather than "0.500" when the integer part is zero.
    QChar *putFixedDecimals(QChar *o, double value, int decimals, bool dropLeadingZero) const;

    QLocale m_locale;
    QString m_dateFormat;
    QString m_currencySymbol;
    QString m_zeroDigit, m_negativeSign, m_decimalSign, m_zeroPoint, m_negativeZeroPoint;
    QString m_percentSign = QStringLiteral("%");
    bool m_percentLeadingZero = false;

    bool m_fastNumbers = false;
    qsizetype m_fastCurrencyRoom = 0; // the most digits the fast currency form fits in kMaxText
    QString m_positivePrefix, m_positiveSuffix, m_negativePrefix, m_negativeSuffix;
    QString m_group, m_decimal;
    enum class DateToken : quint8
    {
        Day,
        Day2,
        Month,
        Month2,
        MonthName,
        Year4,
        Literal
    };
    struct DatePart
    {
        DateToken token;
        QChar literal;
    };
    bool m_fastDates = false;
    std::vector<DatePart> m_dateParts;
    std::array<QString, 12> m_shortMonths;
};

// Locale-independent decimal text with a period: up to `digits` significant digits, shortest
// form, no trailing zeros, no decimal point for whole values. Used by the document files.
QString plainDecimal(double value, int digits = 15);

// Fixed-point ASCII digits of `value` with `decimals` places and a period, correctly rounded, into
// buf (at least 400 bytes for any double); `end` is set past the last character. False for an exact
// tie (such as 0.125 to two places), which callers hand to QLocale so that ties go away from zero.
bool fixedDigits(double value, int decimals, char *buf, size_t size, char *&end);
