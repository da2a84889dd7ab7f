#include "core/displayformat.h"

#include "core/functions.h"
#include "core/localenumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// The locale setter, the two named constructors and localeDateFormat pass their locale through
// here, so m_locale is never the C locale once a DisplayFormat is built.
QLocale withCurrencyFallback(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Removes trailing zeros of a fixed-point text, and the decimal point when nothing follows it.
void stripZeros(std::string &s)
{
    // A text without a point is left alone, because the zeros of "100" carry value. "7.250"
    // becomes "7.25" and "7.000" becomes "7".
    const auto dot = s.find('.');
    if (dot == std::string::npos)
        return;
    size_t end = s.size();
    while (end > dot + 1 && s[end - 1] == '0')
        --end;
    if (end == dot + 1)
        --end;
    s.resize(end);
}

} // namespace

namespace {

constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

enum class Rounding
{
    Units, // rounded
    Tie, // an exact tie, left to QLocale so that ties go away from zero
    Beyond, // too many decimals or too large for the whole-number form
};

// `a`, not negative, in units of 10^-decimals, rounded as std::to_chars rounds it.
Rounding roundToUnits(double a, int decimals, unsigned long long &units)
{
    if (decimals < 0 || decimals > 9 || !(a * kScale[decimals] < 0x1p50))
        return Rounding::Beyond;
    // x = a * scale is off the exact product by at most x * 2^-53, so unless its fraction lies
    // that close to 0, 1/2 or 1, it decides the rounding; otherwise fma, which rounds once and so
    // gives the exact sign of a * scale - y, decides.
    const double scale = kScale[decimals];
    const double x = a * scale;
    double n = std::floor(x);
    const double f = x - n;
    const double margin = x * 0x1p-52;
    if (f > margin && f < 1 - margin && std::fabs(f - 0.5) > margin) {
        if (f > 0.5)
            n += 1;
    } else {
        if (std::fma(a, scale, -n) < 0)
            n -= 1;
        else if (std::fma(a, scale, -(n + 1)) >= 0)
            n += 1;
        const double half = std::fma(a, scale, -(n + 0.5));
        if (half == 0)
            return Rounding::Tie;
        if (half > 0)
            n += 1;
    }
    units = static_cast<unsigned long long>(n);
    return Rounding::Units;
}

// Two digits at a time, right to left.
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// The digits of `n`, right to left, ending before `stop`; returns the first.
char *putDigitsBefore(char *stop, unsigned long long n)
{
    char *d = stop;
    while (n >= 100) {
        const auto pair = size_t(n % 100) * 2;
        n /= 100;
        *--d = kDigitPairs[pair + 1];
        *--d = kDigitPairs[pair];
    }
    if (n >= 10) {
        *--d = kDigitPairs[n * 2 + 1];
        *--d = kDigitPairs[n * 2];
    } else {
        *--d = char('0' + n);
    }
    return d;
}

} // namespace

bool fixedDigits(double value, int decimals, char *buf, size_t size, char *&end)
{
    unsigned long long whole = 0;
    const Rounding rounding = size < 32 ? Rounding::Beyond : roundToUnits(std::fabs(value), decimals, whole);
    if (rounding == Rounding::Tie)
        return false;
    if (rounding == Rounding::Beyond) {
        // A tie at `decimals` places is odd / (2 * 10^decimals); being a binary fraction it is
        // then odd / 2^(decimals + 1), so exactly the values that ldexp turns into an odd integer.
        const double scaled = std::ldexp(value, decimals + 1);
        if (std::fabs(scaled) < 0x1p53 && scaled == std::floor(scaled) && std::fmod(scaled, 2.0) != 0)
            return false;
        const auto [e, ec] = std::to_chars(buf, buf + size, value, std::chars_format::fixed, decimals);
        if (ec != std::errc())
            return false;
        end = e;
        return true;
    }
    if (whole == 0 && std::signbit(value))
        return false; // QLocale decides whether a negative that rounds to zero keeps its sign
    // Written right to left into a scratch buffer, then moved in one fixed-size copy (no calls).
    constexpr int kLongest = 32; // sign, 16 integer digits, point, 9 decimals
    char scratch[2 * kLongest];
    char *const stop = scratch + kLongest;
    char *d = stop;
    for (int i = 0; i < decimals; ++i) {
        *--d = char('0' + whole % 10);
        whole /= 10;
    }
    if (decimals > 0)
        *--d = '.';
    d = putDigitsBefore(d, whole);
    if (std::signbit(value))
        *--d = '-';
    std::memcpy(buf, d, kLongest);
    end = buf + (stop - d);
    return true;
}

QString plainDecimal(double value, int digits)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return QStringLiteral("0");
    if (value == std::floor(value) && std::fabs(value) < std::pow(10.0, digits))
        return QString::number(qint64(value));
    // std::to_chars, unlike printf, never follows the process locale: a period in every locale.
    char buf[64];
    // The shortest text that reads back as the value is the value rounded to `digits` digits
    // when it has no more digits than that (the double's error, under 2^-53 of it, is less than
    // half the last digit's unit): an amount or a rate typed in, written in one pass.
    if (const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        ec == std::errc()) {
        const char *p = buf + (buf[0] == '-');
        const char *dot = std::find(p, static_cast<const char *>(end), '.');
        int exponent = 0, significant = 0;
        if (*p != '0') {
            exponent = int(dot - p) - 1;
            significant = int(end - p) - (dot != end);
        } else {
            const char *q = dot == end ? end : dot + 1;
            while (q != end && *q == '0')
                ++q;
            exponent = -int(q - dot);
            significant = int(end - q);
        }
        if (significant >= 1 && significant <= digits && exponent >= -5 && exponent < digits)
            return QString::fromLatin1(buf, end - buf);
    }
    // Round to the significant digits first, then decide between fixed and exponent form.
    char *end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1).ptr;
    const char *e = std::find(buf, end, 'e');
    const char *exponentStart = e + 1 < end && e[1] == '+' ? e + 2 : e + 1;
    int exponent = 0;
    std::from_chars(exponentStart, end, exponent);
    std::string s;
    if (exponent >= -5 && exponent < digits) {
        end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, std::max(0, digits - 1 - exponent))
                  .ptr;
        s.assign(buf, end);
        stripZeros(s);
    } else {
        std::string mantissa(static_cast<const char *>(buf), e);
        stripZeros(mantissa);
        s = mantissa + 'E' + std::string(e + 1, static_cast<const char *>(end));
    }
    return QString::fromLatin1(s.c_str());
}

DisplayFormat::DisplayFormat(const QLocale &locale, const QString &dateFormat) : m_dateFormat(dateFormat)
{
    // m_dateFormat is already set by the initialiser, which matters because setLocale prepares the
    // date parts from it.
    setLocale(locale);
}

QLocale DisplayFormat::userLocale() { return withCurrencyFallback(QLocale::system()); }

QLocale DisplayFormat::localeNamed(const QString &name) { return withCurrencyFallback(QLocale(name)); }

const QStringList &DisplayFormat::dateFormats()
{
    // The settings store keeps the text of the format chosen, so a format added at the end
    // changes the meaning of no stored setting.
    static const QStringList formats = {"M-d-yyyy",   "M/d/yyyy",   "MM-dd-yyyy",  "MM/dd/yyyy",
                                        "d-M-yyyy",   "d/M/yyyy",   "dd-MM-yyyy",  "dd/MM/yyyy",
                                        "d-MMM-yyyy", "d/MMM/yyyy", "dd-MMM-yyyy", "dd/MMM/yyyy",
                                        "yyyy-M-dd",  "yyyy-MM-dd", "yyyy-MMM-dd", "dd.MM.yyyy"};
    return formats;
}

QString DisplayFormat::localeDateFormat(const QLocale &locale)
{
    // The fields of the short form ("dd.MM.yy": d 2, M 2, y 2, separator '.') in their order.
    struct Shape
    {
        QString order;
        qsizetype day = 0, month = 0;
        QChar separator;
    };
    auto shapeOf = [](const QString &format) {
        Shape s;
        for (qsizetype i = 0; i < format.size();) {
            const QChar c = format[i];
            qsizetype run = 1;
            while (i + run < format.size() && format[i + run] == c)
                ++run;
            if ((c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) && !s.order.contains(c)) {
                s.order += c;
                if (c == QLatin1Char('d'))
                    s.day = run;
                else if (c == QLatin1Char('M'))
                    s.month = run;
            } else if (s.order.size() == 1 && s.separator.isNull() && !c.isLetter() && !c.isSpace()) {
                s.separator = c;
            }
            i += run;
        }
        if (s.separator != QLatin1Char('-') && s.separator != QLatin1Char('.'))
            s.separator = QLatin1Char('/');
        return s;
    };
    const Shape wanted = shapeOf(withCurrencyFallback(locale).dateFormat(QLocale::ShortFormat));
    QString best = QString::fromLatin1(kDefaultDateFormat);
    int bestScore = -1;
    for (const QString &f : dateFormats()) {
        const Shape s = shapeOf(f);
        if (s.order != wanted.order)
            continue;
        // A dotted form without its own in the list takes the slashes, as before there was one.
        const int separator = s.separator == wanted.separator                         ? 2
            : wanted.separator == QLatin1Char('.') && s.separator == QLatin1Char('/') ? 1
                                                                                      : 0;
        const int score = ((s.month >= 3) == (wanted.month >= 3)) * 16
            + (std::min<qsizetype>(s.month, 2) == std::min<qsizetype>(wanted.month, 2)) * 8
            + (std::min<qsizetype>(s.day, 2) == std::min<qsizetype>(wanted.day, 2)) * 4 + separator;
        if (score > bestScore) {
            best = f;
            bestScore = score;
        }
    }
    return best;
}

QString DisplayFormat::dateFormatName(const QString &format)
{
    const QString day =
        QCoreApplication::translate("DisplayFormat", "d", "the letter of the day in a date format, d/M/yyyy");
    const QString month =
        QCoreApplication::translate("DisplayFormat", "M", "the letter of the month in a date format, d/M/yyyy");
    const QString year =
        QCoreApplication::translate("DisplayFormat", "y", "the letter of the year in a date format, d/M/yyyy");
    QString name;
    for (const QChar c : format)
        name += c == QLatin1Char('d') ? day : c == QLatin1Char('M') ? month : c == QLatin1Char('y') ? year : QString(c);
    return name;
}

void DisplayFormat::setLocale(const QLocale &locale)
{
    m_locale = withCurrencyFallback(locale);
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    m_currencySymbol = m_locale.currencySymbol();
    m_zeroDigit = m_locale.zeroDigit();
    m_negativeSign = m_locale.negativeSign();
    m_decimalSign = m_locale.decimalPoint();
    m_zeroPoint = m_zeroDigit + m_decimalSign;
    m_negativeZeroPoint = m_negativeSign + m_zeroPoint;
    const bool french = m_locale.language() == QLocale::French;
    m_percentSign = french ? QStringLiteral("\u00A0%") : QStringLiteral("%");
    m_percentLeadingZero = french;
    prepareFastNumbers();
    prepareFastDates();
}

void DisplayFormat::setDateFormat(const QString &format)
{
    m_dateFormat = format;
    prepareFastDates();
}

// Learns the locale's currency form by formatting a sample amount and cutting the known digits out
// of it. What remains on either side is the prefix and suffix. Any early return leaves
// m_fastNumbers false, and formatting then goes through QLocale.
void DisplayFormat::prepareFastNumbers()
{
    m_fastNumbers = false;
    // The quick route writes ASCII digits and "-" directly, so a locale with other signs cannot
    // use it.
    if (m_locale.zeroDigit() != QLatin1String("0") || m_locale.negativeSign() != QLatin1String("-"))
        return;
    QLocale grouped = m_locale;
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    m_group = grouped.groupSeparator();
    m_decimal = m_locale.decimalPoint();
    // The sample as it looks with groups of three. A locale that writes 12,34,567.89 does not
    // contain this text, so the search below fails and the quick route stays off.
    const QString core = QLatin1String("1") + m_group + QLatin1String("234") + m_group + QLatin1String("567")
        + m_decimal + QLatin1String("89");
    const QString positive = grouped.toCurrencyString(1234567.89, m_currencySymbol, 2);
    const QString negative = grouped.toCurrencyString(-1234567.89, m_currencySymbol, 2);
    const qsizetype p = positive.indexOf(core), n = negative.indexOf(core);
    if (p < 0 || n < 0)
        return;
    // If the negative sample reads ($1,234,567.89), its prefix is "($" and its suffix ")". Sign
    // and symbol are thus never placed by rule.
    m_positivePrefix = positive.left(p);
    m_positiveSuffix = positive.mid(p + core.size());
    m_negativePrefix = negative.left(n);
    m_negativeSuffix = negative.mid(n + core.size());
    const qsizetype fixed = std::max(m_positivePrefix.size(), m_negativePrefix.size())
        + std::max(m_positiveSuffix.size(), m_negativeSuffix.size()) + m_decimal.size() + 2;
    // Three digits take up to 3 characters plus one separator. With a one-character separator and
    // 6 fixed characters, (1024 - 6) * 3 / 4 allows 763. putCurrency compares this with the length
    // including point and decimals, which errs on the short side.
    m_fastCurrencyRoom = std::max<qsizetype>(0, (kMaxText - fixed) * 3 / (3 + m_group.size()));
    // Switched on before the test, since currency and fixedDecimals would otherwise take the slow
    // route and the comparison would prove nothing.
    m_fastNumbers = true;
    // The samples include zero, single cents, a tie, values around the first group separator,
    // negatives and a long amount. One mismatch turns the quick route off for both currency and
    // fixed decimals.
    for (double v :
         {0.0, 0.01, 5.0, 12.5, 0.125, 999.995, 1000.0, 123456.785, -0.01, -7.5, -1234567.891, 98765432109.99}) {
        if (currency(v) != slowCurrency(v) || fixedDecimals(v, 3) != m_locale.toString(v, 'f', 3)) {
            m_fastNumbers = false;
            return;
        }
    }
}

void DisplayFormat::prepareFastDates()
{
    m_fastDates = false;
    m_dateParts.clear();
    for (int m = 1; m <= 12; ++m)
        m_shortMonths[size_t(m - 1)] = m_locale.monthName(m, QLocale::ShortFormat);
    const QString &f = m_dateFormat;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i];
        qsizetype run = 1;
        while (i + run < f.size() && f[i + run] == c)
            ++run;
        if (c == QLatin1Char('d') && run <= 2)
            m_dateParts.push_back({run == 1 ? DateToken::Day : DateToken::Day2, {}});
        else if (c == QLatin1Char('M') && run <= 3)
            m_dateParts.push_back({run == 1       ? DateToken::Month
                                       : run == 2 ? DateToken::Month2
                                                  : DateToken::MonthName,
                                   {}});
        else if (c == QLatin1Char('y') && run == 4)
            m_dateParts.push_back({DateToken::Year4, {}});
        else if (c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char(' ')) {
            for (qsizetype k = 0; k < run; ++k)
                m_dateParts.push_back({DateToken::Literal, c});
        } else
            return; // anything else is left to QLocale
        i += run;
    }
    // Each part takes at most 16 characters of the fast path's buffer.
    const bool shortNames =
        std::all_of(m_shortMonths.begin(), m_shortMonths.end(), [](const QString &n) { return n.size() <= 16; });
    if (m_locale.zeroDigit() != QLatin1String("0") || m_dateParts.size() > 12 || !shortNames)
        return;
    m_fastDates = true;
    for (const QDate d : {QDate(1998, 11, 1), QDate(2000, 2, 29), QDate(2023, 12, 31), QDate(1005, 5, 9)}) {
        if (formatDate(Functions::fromQDate(d)) != m_locale.toString(d, m_dateFormat)) {
            m_fastDates = false;
            return;
        }
    }
}

// The reference for the quick form as well as its fallback, so both must keep using the same
// symbol and two decimals.
QString DisplayFormat::slowCurrency(double value) const
{
    QLocale grouped = m_locale;
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouped.toCurrencyString(value, m_currencySymbol, 2);
}

namespace {

// Copies a text to a cursor, at most `room` characters.
QChar *putText(QChar *o, QStringView text, qsizetype room = DisplayFormat::kMaxText)
{
    // Mostly a sign or a separator of one character: a loop, not a call to memcpy.
    const QChar *t = text.data();
    // A longer text is cut at `room`, which keeps a caller's buffer of kMaxText characters from
    // overflowing.
    for (qsizetype i = 0, n = std::min(text.size(), room); i < n; ++i)
        *o++ = t[i];
    return o;
}

QString textOf(const QChar *begin, const QChar *end) { return QString(begin, end - begin); }

} // namespace

QChar *DisplayFormat::putFixedDecimals(QChar *o, double value, int decimals, bool dropLeadingZero) const
{
    char buf[400];
    char *end = nullptr;
    if (!m_fastNumbers || !fixedDigits(value, decimals, buf, sizeof buf, end)) {
        QString text = m_locale.toString(value, 'f', decimals);
        // No digit before the decimal point when the integer part is zero: .500%
        if (dropLeadingZero && text.startsWith(m_zeroPoint))
            text.remove(0, m_zeroDigit.size());
        else if (dropLeadingZero && text.startsWith(m_negativeZeroPoint))
            text.remove(m_negativeSign.size(), m_zeroDigit.size());
        // One character is held back for the "%" that putPercent and putFractionPercent add
        // afterwards.
        return putText(o, text, kMaxText - 1);
    }
    // The fast path has ASCII digits and "-" (checked when the locale is set).
    const char *b = buf;
    // The sign goes out first so that b then points at the first digit. With dropLeadingZero,
    // "-0.500" becomes "-.500".
    if (*b == '-')
        *o++ = QLatin1Char(*b++);
    // Requiring the point keeps a lone "0", as written with no decimals, from vanishing.
    if (dropLeadingZero && b[0] == '0' && b[1] == '.')
        ++b;
    for (; b != end; ++b) {
        if (*b == '.')
            o = putText(o, m_decimal);
        else
            *o++ = QLatin1Char(*b);
    }
    return o;
}

// Shares putFixedDecimals with the percent forms, so the comparison in prepareFastNumbers tests
// the code they run on.
QString DisplayFormat::fixedDecimals(double value, int decimals) const
{
    char16_t buffer[kMaxText]; // char16_t: left uninitialised, unlike QChar
    QChar *const text = reinterpret_cast<QChar *>(buffer);
    return textOf(text, putFixedDecimals(text, value, decimals, false));
}

QString DisplayFormat::currency(double value) const
{
    char16_t buffer[kMaxText]; // char16_t: left uninitialised, unlike QChar
    QChar *const text = reinterpret_cast<QChar *>(buffer);
    return textOf(text, putCurrency(text, value));
}

QChar *DisplayFormat::putCurrency(QChar *o, double value) const
{
    if (!std::isfinite(value))
        return putText(o, plainDecimal(value));
    if (std::fabs(value) < 0.005)
        value = 0; // no ($0.00) or -$0.00 for an amount that shows as zero
    unsigned long long cents = 0;
    const Rounding rounding = m_fastNumbers ? roundToUnits(std::fabs(value), 2, cents) : Rounding::Tie;
    // The digits with a period: the cents' for an ordinary amount, else the general form's.
    char buf[400];
    char *end = buf + sizeof buf;
    char *first = nullptr;
    if (rounding == Rounding::Units) {
        end = buf + 32;
        end[-1] = char('0' + cents % 10);
        end[-2] = char('0' + cents / 10 % 10);
        end[-3] = '.';
        first = putDigitsBefore(end - 3, cents / 100);
    } else if (rounding == Rounding::Beyond && fixedDigits(std::fabs(value), 2, buf, sizeof buf, end)) {
        first = buf;
    }
    if (!first || m_fastCurrencyRoom < end - first)
        return putText(o, slowCurrency(value));
    const bool negative = value < 0;
    const int integerDigits = int(end - first) - 3;
    o = putText(o, negative ? m_negativePrefix : m_positivePrefix);
    const char *b = first;
    for (int lead = integerDigits - (integerDigits - 1) / 3 * 3; lead > 0; --lead)
        *o++ = QLatin1Char(*b++);
    for (const char *point = first + integerDigits; b != point; b += 3) {
        o = putText(o, m_group);
        *o++ = QLatin1Char(b[0]);
        *o++ = QLatin1Char(b[1]);
        *o++ = QLatin1Char(b[2]);
    }
    o = putText(o, m_decimal);
    *o++ = QLatin1Char(first[integerDigits + 1]);
    *o++ = QLatin1Char(first[integerDigits + 2]);
    return putText(o, negative ? m_negativeSuffix : m_positiveSuffix);
}

QString DisplayFormat::percent(double value) const
{
    char16_t buffer[kMaxText]; // char16_t: left uninitialised, unlike QChar
    QChar *const text = reinterpret_cast<QChar *>(buffer);
    return textOf(text, putPercent(text, value));
}

QChar *DisplayFormat::putPercent(QChar *o, double value) const
{
    double v = value * 100;
    if (std::fabs(v) < 0.005)
        v = 0;
    o = putFixedDecimals(o, v, 2, false);
    return putText(o, m_percentSign);
}

QString DisplayFormat::fractionPercent(double value, int decimals) const
{
    char16_t buffer[kMaxText]; // char16_t: left uninitialised, unlike QChar
    QChar *const text = reinterpret_cast<QChar *>(buffer);
    return textOf(text, putFractionPercent(text, value, decimals));
}

QChar *DisplayFormat::putFractionPercent(QChar *o, double value, int decimals) const
{
    double v = value * 100;
    static constexpr double kHalfUnit[] = {0.5, 0.05, 0.005, 5e-4, 5e-5, 5e-6, 5e-7, 5e-8, 5e-9, 5e-10, 5e-11};
    const double halfUnit = decimals >= 0 && decimals <= 10 ? kHalfUnit[decimals] : 0.5 * std::pow(10.0, -decimals);
    if (std::fabs(v) < halfUnit)
        v = 0;
    o = putFixedDecimals(o, v, decimals, !m_percentLeadingZero);
    return putText(o, m_percentSign);
}

QString DisplayFormat::plainNumber(double value) const
{
    QString text = plainDecimal(value);
    if (m_decimalSign != QLatin1String("."))
        text.replace(QLatin1Char('.'), m_decimalSign);
    if (m_negativeSign != QLatin1String("-"))
        text.replace(QLatin1Char('-'), m_negativeSign);
    return text;
}

QString DisplayFormat::formatDate(DateValue date) const
{
    char16_t buffer[kMaxText]; // char16_t: left uninitialised, unlike QChar
    QChar *const text = reinterpret_cast<QChar *>(buffer);
    return textOf(text, putDate(text, date));
}

QChar *DisplayFormat::putDate(QChar *o, DateValue date) const
{
    int y = 0, m = 0, day = 0;
    if (!Functions::dateParts(date, y, m, day))
        return o;
    if (!m_fastDates || y < 1000 || y > 9999)
        return putText(o, m_locale.toString(Functions::toQDate(date), m_dateFormat));
    auto two = [&o](int v, bool pad) {
        if (pad || v >= 10)
            *o++ = QLatin1Char(char('0' + v / 10));
        *o++ = QLatin1Char(char('0' + v % 10));
    };
    for (const DatePart &part : m_dateParts) {
        switch (part.token) {
        case DateToken::Day:
            two(day, false);
            break;
        case DateToken::Day2:
            two(day, true);
            break;
        case DateToken::Month:
            two(m, false);
            break;
        case DateToken::Month2:
            two(m, true);
            break;
        case DateToken::MonthName:
            o = putText(o, m_shortMonths[size_t(m - 1)]);
            break;
        case DateToken::Year4:
            two(y / 100, true);
            two(y % 100, true);
            break;
        case DateToken::Literal:
            *o++ = part.literal;
            break;
        }
    }
    return o;
}

std::optional<DateValue> DisplayFormat::dateFromText(const QString &text) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double day = QLocale::c().toDouble(t, &ok);
    if (ok && std::isfinite(day))
        return std::floor(day);
    QDate d = m_locale.toDate(t, m_dateFormat);
    for (qsizetype i = 0; !d.isValid() && i < dateFormats().size(); ++i)
        d = m_locale.toDate(t, dateFormats()[i]);
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid())
        d = m_locale.toDate(t, QLocale::ShortFormat);
    if (!d.isValid())
        return std::nullopt;
    return Functions::fromQDate(d);
}

std::optional<DateValue> DisplayFormat::readDate(const QString &text) const
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) {
        // A single d or M reads one or two digits: the display format with its leading zeros made
        // optional (MMM, the month's name, stays).
        QString relaxed;
        for (qsizetype i = 0; i < m_dateFormat.size();) {
            const QChar c = m_dateFormat[i];
            qsizetype run = 1;
            while (i + run < m_dateFormat.size() && m_dateFormat[i + run] == c)
                ++run;
            relaxed +=
                (c == QLatin1Char('d') || c == QLatin1Char('M')) && run == 2 ? QString(c) : m_dateFormat.mid(i, run);
            i += run;
        }
        d = m_locale.toDate(t, relaxed);
    }
    if (!d.isValid())
        return std::nullopt;
    return Functions::fromQDate(d);
}

std::optional<double> DisplayFormat::parseNumber(const QString &text) const
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        // The sign is remembered and applied at the end, so (1,234.50) in en_US gives -1234.5.
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    if (!m_currencySymbol.isEmpty())
        t.remove(m_currencySymbol);
    t.remove(QLatin1Char('$'));
    // The percent sign is dropped without dividing: 7.25% reads as 7.25, so a caller wanting the
    // fraction has to divide by 100 itself.
    t.remove(QLatin1Char('%'));
    // The no-break space and its narrow form serve as group separators in some locales and stand
    // between amount and symbol in others, so they go together with ordinary spaces.
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F));
    t.remove(QLatin1Char(' '));
    // A text of nothing but signs and symbols, such as "$" or "()", is no number rather than zero.
    if (t.isEmpty())
        return std::nullopt;
    const auto v = LocaleNumber::read(t, m_locale, LocaleNumber::AcceptGrouping);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return negative ? -*v : *v;
}

std::optional<QString> DisplayFormat::cleanNumericText(const QString &text) const
{
    QString t = text;
    while (t.startsWith(QLatin1Char('%')) || t.startsWith(QLatin1Char('/')))
        t.remove(0, 1);
    while (t.endsWith(QLatin1Char('%')) || t.endsWith(QLatin1Char('/')) || t.endsWith(QLatin1Char('-')))
        t.chop(1);
    if (t.isEmpty())
        return QString();
    const auto v = parseNumber(t);
    if (!v)
        return std::nullopt;
    return plainNumber(*v);
}

double DisplayFormat::numberOrZero(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    return parseNumber(text).value_or(0);
}
