#include "core/loanlimits.h"

#include "core/codepage.h"
#include "core/displayformat.h"

#include <QCoreApplication>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace LoanLimits {

double asWritten(double value)
{
    if (!std::isfinite(value))
        return value;
    const QByteArray text = plainDecimal(value, 15).toLatin1();
    double v = 0;
    const auto [end, ec] = std::from_chars(text.constData(), text.constData() + text.size(), v);
    return ec == std::errc() && end == text.constData() + text.size() ? v : std::nan("");
}

bool inRange(double value, double lo, double hi)
{
    if (!std::isfinite(value) || value < lo || value > hi)
        return false;
    const double written = asWritten(value);
    return written >= lo && written <= hi;
}

StorableText storableText(QStringView text, qsizetype maxLength)
{
    const CodePage &page = CodePage::instance();
    StorableText out;
    out.maxLength = maxLength;
    out.leftOut = page.unstorable(text);
    out.text = out.leftOut.isEmpty() ? text.toString() : page.storable(text);
    qsizetype length = 0;
    for (qsizetype i = 0; i < out.text.size(); ++i) {
        const QChar c = out.text[i];
        // CR LF counts two as a pair, a lone break as the pair it is written as.
        const bool pairedCr = c == QLatin1Char('\r') && i + 1 < out.text.size() && out.text[i + 1] == QLatin1Char('\n');
        const qsizetype n = pairedCr ? 2 : (c == QLatin1Char('\n') || c == QLatin1Char('\r')) ? 2 : 1;
        if (length + n > maxLength) {
            out.text.truncate(i);
            out.shortened = true;
            break;
        }
        length += n;
        if (pairedCr)
            ++i;
    }
    return out;
}

qsizetype writtenLength(QStringView text)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        length += c == QLatin1Char('\r') || c == QLatin1Char('\n') ? 2 : 1;
    }
    return length;
}

QString StorableText::note() const
{
    QStringList parts;
    if (!leftOut.isEmpty()) {
        QStringList chars;
        for (qsizetype i = 0; i < leftOut.size(); ++i) {
            const qsizetype n = leftOut[i].isHighSurrogate() && i + 1 < leftOut.size() ? 2 : 1;
            chars << leftOut.mid(i, n);
            i += n - 1;
        }
        parts << QCoreApplication::translate("LoanLimits", "The file cannot store these characters, left out: %1")
                     .arg(chars.join(QLatin1Char(' ')));
    }
    if (shortened)
        parts << (maxLength < kMaxTextLength
                      ? QCoreApplication::translate("LoanLimits",
                                                    "The text is cut at %1 characters, the most this box holds")
                      : QCoreApplication::translate("LoanLimits",
                                                    "The text is cut at %1 characters, the most a document keeps"))
                     .arg(maxLength);
    return parts.isEmpty() ? QString() : parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

} // namespace LoanLimits
