#include "displayformat.h"

#include "functions.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QLocale withCurrencyFallback(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Removes trailing zeros of a fixed-point text, and the decimal point when nothing follows it.
void stripZeros(std::string &s)
{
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

QString plainDecimal(double value, int digits)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    // Round to the significant digits first, then decide between fixed and exponent form.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    std::string s;
    if (exponent >= -5 && exponent < digits) {
        std::snprintf(buf, sizeof buf, "%.*f", std::max(0, digits - 1 - exponent), value);
        s = buf;
        stripZeros(s);
    } else {
        std::snprintf(buf, sizeof buf, "%.*E", digits - 1, value);
        s = buf;
        const auto e = s.find('E');
        std::string mantissa = s.substr(0, e);
        stripZeros(mantissa);
        s = mantissa + s.substr(e);
    }
    return QString::fromLatin1(s.c_str());
}

DisplayFormat::DisplayFormat(const QLocale &locale, const QString &dateFormat)
    : m_dateFormat(dateFormat)
{
    setLocale(locale);
}

QLocale DisplayFormat::userLocale() { return withCurrencyFallback(QLocale::system()); }

QLocale DisplayFormat::localeNamed(const QString &name) { return withCurrencyFallback(QLocale(name)); }

const QStringList &DisplayFormat::dateFormats()
{
    static const QStringList formats = {
        "M-d-yyyy", "M/d/yyyy", "MM-dd-yyyy", "MM/dd/yyyy", "d-M-yyyy", "d/M/yyyy", "dd-MM-yyyy", "dd/MM/yyyy",
        "d-MMM-yyyy", "d/MMM/yyyy", "dd-MMM-yyyy", "dd/MMM/yyyy", "yyyy-M-dd", "yyyy-MM-dd", "yyyy-MMM-dd"};
    return formats;
}

void DisplayFormat::setLocale(const QLocale &locale)
{
    m_locale = withCurrencyFallback(locale);
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    m_currencySymbol = m_locale.currencySymbol();
}

QString DisplayFormat::currency(double value) const
{
    if (!std::isfinite(value))
        return plainDecimal(value);
    if (std::fabs(value) < 0.005)
        value = 0; // no ($0.00) or -$0.00 for an amount that shows as zero
    QLocale grouped = m_locale;
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouped.toCurrencyString(value, m_currencySymbol, 2);
}

QString DisplayFormat::percent(double value) const
{
    double v = value * 100;
    if (std::fabs(v) < 0.005)
        v = 0;
    return m_locale.toString(v, 'f', 2) + QLatin1Char('%');
}

QString DisplayFormat::fractionPercent(double value, int decimals) const
{
    double v = value * 100;
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals))
        v = 0;
    QString text = m_locale.toString(v, 'f', decimals);
    // No digit before the decimal point when the integer part is zero: .500%
    const QString zeroPoint = m_locale.zeroDigit() + m_locale.decimalPoint();
    if (text.startsWith(zeroPoint))
        text.remove(0, m_locale.zeroDigit().size());
    else if (text.startsWith(m_locale.negativeSign() + zeroPoint))
        text.remove(m_locale.negativeSign().size(), m_locale.zeroDigit().size());
    return text + QLatin1Char('%');
}

QString DisplayFormat::plainNumber(double value) const
{
    QString text = plainDecimal(value);
    if (m_locale.decimalPoint() != QLatin1String("."))
        text.replace(QLatin1Char('.'), m_locale.decimalPoint());
    if (m_locale.negativeSign() != QLatin1String("-"))
        text.replace(QLatin1Char('-'), m_locale.negativeSign());
    return text;
}

QString DisplayFormat::FormatDate(DateValue date) const
{
    const QDate d = Functions::ToQDate(date);
    return d.isValid() ? m_locale.toString(d, m_dateFormat) : QString();
}

std::optional<DateValue> DisplayFormat::DateFromText(const QString &text) const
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
    return Functions::FromQDate(d);
}

std::optional<double> DisplayFormat::parseNumber(const QString &text) const
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    if (!m_currencySymbol.isEmpty())
        t.remove(m_currencySymbol);
    t.remove(QLatin1Char('$'));
    t.remove(QLatin1Char('%'));
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F));
    t.remove(QLatin1Char(' '));
    if (t.isEmpty())
        return std::nullopt;
    QLocale grouped = m_locale;
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    bool ok = false;
    double v = grouped.toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

std::optional<QString> DisplayFormat::CleanNumericText(const QString &text) const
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

double DisplayFormat::NumberOrZero(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    return parseNumber(text).value_or(0);
}
