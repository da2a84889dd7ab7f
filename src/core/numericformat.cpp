#include "numericformat.h"

#include "functions.h"

#include <algorithm>
#include <cmath>

double NumericFormat::held(double value) const { return Functions::RoundAmount(value, decimals); }

bool NumericFormat::inRange(double value) const { return std::isfinite(value) && value >= minimum && value <= maximum; }

QString NumericFormat::text(double value, const DisplayFormat &format) const
{
    const double v = held(value);
    switch (kind) {
    case Kind::Money:
        return format.currency(v);
    case Kind::Percent:
        return format.locale().toString(v, 'f', decimals) + QLatin1Char('%');
    case Kind::Decimal:
    case Kind::Whole:
        break;
    }
    return format.locale().toString(v, 'f', kind == Kind::Whole ? 0 : decimals);
}

QString NumericFormat::editText(double value, const QLocale &locale) const
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(held(value), 'f', kind == Kind::Whole ? 0 : decimals);
}

std::optional<double> NumericFormat::parse(const QString &text, const QLocale &locale) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    double v = locale.toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool NumericFormat::acceptsWhileTyping(const QString &text, const QLocale &locale) const
{
    const QString point = locale.decimalPoint();
    qsizetype digitsAfterPoint = -1;
    // A field that holds negative values takes a leading minus sign.
    qsizetype start = 0;
    if (minimum < 0 && (text.startsWith(locale.negativeSign()) || text.startsWith(QLatin1Char('-'))))
        start = text.startsWith(locale.negativeSign()) ? locale.negativeSign().size() : 1;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text.mid(i, point.size()) == point && kind != Kind::Whole && decimals > 0) {
            if (digitsAfterPoint >= 0)
                return false;
            digitsAfterPoint = 0;
            i += point.size() - 1;
            continue;
        }
        if (!text[i].isDigit())
            return false;
        if (digitsAfterPoint >= 0 && ++digitsAfterPoint > decimals)
            return false;
    }
    const auto v = parse(text, locale);
    if (!v)
        return true;
    if (*v > maximum)
        return false;
    if (*v >= minimum)
        return true;
    if (*v < 0)
        return false; // more digits only take a negative text further below
    // Below the minimum, a text may stand only while more digits can still bring it into the
    // range: "1" on the way to "1500", "0" on the way to "0.5", but not "0" in a field of whole
    // numbers from 1 (typing after a leading zero never brings it in).
    if (digitsAfterPoint < 0 && *v > 0)
        return true;
    const int room = kind == Kind::Whole ? 0 : decimals - std::max<int>(0, int(digitsAfterPoint));
    const double largest = *v + (1.0 - std::pow(10.0, -room)) * std::pow(10.0, -std::max<int>(0, int(digitsAfterPoint)));
    return largest >= minimum;
}
