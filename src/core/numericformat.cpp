#include "core/numericformat.h"

#include "core/functions.h"
#include "core/localenumber.h"

#include <algorithm>
#include <cmath>

namespace {

QString grouping(const QLocale &locale)
{
    QLocale grouped = locale;
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouped.groupSeparator();
}

// "25.500" as "25.5", "25.000" as "25".
QString withoutEndingZeros(QString text, const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    const qsizetype at = text.lastIndexOf(point);
    if (at < 0)
        return text;
    qsizetype end = text.size();
    while (end > at + point.size() && text.at(end - 1) == locale.zeroDigit().front())
        --end;
    if (end == at + point.size())
        end = at;
    text.truncate(end);
    return text;
}

} // namespace

double NumericFormat::held(double value) const { return Functions::roundAmount(value, decimals); }

bool NumericFormat::inRange(double value) const { return std::isfinite(value) && value >= minimum && value <= maximum; }

QString NumericFormat::text(double value, const DisplayFormat &format) const
{
    const double v = held(value);
    switch (kind) {
    case Kind::Money:
        return format.currency(v);
    case Kind::Percent:
        return format.locale().toString(v, 'f', decimals) + format.percentSign();
    case Kind::Decimal:
    case Kind::Whole:
        break;
    }
    const QString text = format.locale().toString(v, 'f', kind == Kind::Whole ? 0 : decimals);
    return trimZeros ? withoutEndingZeros(text, format.locale()) : text;
}

QString NumericFormat::editText(double value, const QLocale &locale) const
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString text = plain.toString(held(value), 'f', kind == Kind::Whole ? 0 : decimals);
    return trimZeros ? withoutEndingZeros(text, plain) : text;
}

std::optional<double> NumericFormat::parse(const QString &text, const QLocale &locale) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const auto v = LocaleNumber::read(t, locale);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

NumericFormat::Typing NumericFormat::checkTyping(const QString &text, const QLocale &locale) const
{
    const QString point = locale.decimalPoint();
    qsizetype digitsAfterPoint = -1;
    // A field that holds negative values takes a leading minus sign; elsewhere the note for one
    // names the smallest value.
    const bool minus = text.startsWith(locale.negativeSign()) || text.startsWith(QLatin1Char('-'));
    if (minus && minimum >= 0)
        return Typing::BelowMinimum;
    qsizetype start = 0;
    if (minus)
        start = text.startsWith(locale.negativeSign()) ? locale.negativeSign().size() : 1;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text.mid(i, point.size()) == point && kind != Kind::Whole && decimals > 0) {
            if (digitsAfterPoint >= 0)
                return Typing::SecondPoint;
            digitsAfterPoint = 0;
            i += point.size() - 1;
            continue;
        }
        if (!text[i].isDigit())
            return grouping(locale) == QString(text[i]) ? Typing::GroupSeparator : Typing::Character;
        if (digitsAfterPoint >= 0 && ++digitsAfterPoint > decimals)
            return Typing::Decimals;
    }
    const auto v = parse(text, locale);
    if (!v)
        return Typing::Accepted;
    if (*v > maximum)
        return Typing::AboveMaximum;
    if (*v >= minimum)
        return Typing::Accepted;
    if (*v < 0)
        return Typing::BelowMinimum; // more digits only take a negative text further below
    // Below the minimum, a text may stand only while more digits can still bring it into the
    // range: "1" on the way to "1500", "0" on the way to "0.5", but not "0" in a field of whole
    // numbers from 1 (typing after a leading zero never brings it in).
    if (digitsAfterPoint < 0 && *v > 0)
        return Typing::Accepted;
    const int room = kind == Kind::Whole ? 0 : decimals - std::max<int>(0, int(digitsAfterPoint));
    const double largest =
        *v + (1.0 - std::pow(10.0, -room)) * std::pow(10.0, -std::max<int>(0, int(digitsAfterPoint)));
    return largest >= minimum ? Typing::Accepted : Typing::BelowMinimum;
}

QString NumericFormat::typingNote(Typing why, const QLocale &locale) const
{
    QLocale grouped = locale;
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    const int shown = kind == Kind::Whole ? 0 : decimals;
    //: the decimal sign quoted in the notes below
    const QString point = tr("“%1”").arg(locale.decimalPoint());
    switch (why) {
    case Typing::Accepted:
        break;
    case Typing::Character:
        if (shown == 0)
            return minimum < 0 ? tr("Type a whole number: digits, with a leading minus sign if it is negative.")
                               : tr("Type a whole number: digits only.");
        return minimum < 0
            ? tr("Type digits and the decimal sign %1, with a leading minus sign if it is negative.").arg(point)
            : tr("Type digits and the decimal sign %1 only.").arg(point);
    case Typing::GroupSeparator:
        if (shown > 0 && !groupingMeant())
            return tr("The decimal sign here is %1, not \u201C%2\u201D.").arg(point, grouping(locale));
        if (shown > 0)
            return tr("The decimal sign here is %1; \u201C%2\u201D groups digits, and is not typed.")
                .arg(point, grouping(locale));
        return tr("Type a whole number without \u201C%1\u201D.").arg(grouping(locale));
    case Typing::SecondPoint:
        return tr("The number already has its decimal sign %1.").arg(point);
    case Typing::Decimals:
        return shown == 1 ? tr("At most one decimal here.") : tr("At most %1 decimals here.").arg(shown);
    case Typing::AboveMaximum:
        return tr("The largest value here is %1.").arg(grouped.toString(maximum, 'f', shown));
    case Typing::BelowMinimum:
        return tr("The smallest value here is %1.").arg(grouped.toString(minimum, 'f', shown));
    }
    return {};
}

bool NumericFormat::groupingMeant() const { return kind == Kind::Money || (kind != Kind::Percent && maximum >= 1000); }

bool NumericFormat::isDecimalSign(QChar c, const QLocale &locale)
{
    const QString own = locale.decimalPoint();
    if (own.size() == 1 && c == own.front())
        return true;
    if (c != QLatin1Char('.') && c != QLatin1Char(','))
        return false;
    return grouping(locale) != QString(c);
}

QString NumericFormat::withLocaleDecimalSign(const QString &text, const QLocale &locale)
{
    const QString own = locale.decimalPoint();
    if (own.size() != 1)
        return text; // a sign of more than one unit: typed as it stands
    QString out = text;
    for (QChar &c : out)
        if (c != own.front() && isDecimalSign(c, locale))
            c = own.front();
    return out;
}
