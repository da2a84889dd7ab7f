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
    return !v || (*v <= maximum && *v >= std::min(minimum, 0.0));
}
