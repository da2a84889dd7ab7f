#include "core/codepage.h"

#include <QStringDecoder>

// We keep our own inverse table because the system encoder turns an unmappable character into
// the SUB control byte (0x1A); the writer puts '?' instead.

const CodePage &CodePage::instance()
{
    static const CodePage page;
    return page;
}

CodePage::CodePage()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    QStringDecoder decoder("windows-1252");
    QString chars;
    if (decoder.isValid())
        chars = decoder.decode(all);
    m_fromUnicode.fill(-1);
    for (int b = 0; b < 256; ++b) {
        // Latin-1 is the fallback should the system have no such code page.
        const char16_t c = chars.size() == 256 ? chars[b].unicode() : char16_t(b);
        m_toUnicode[size_t(b)] = c;
        if (c < m_fromUnicode.size() && c != 0xFFFD)
            m_fromUnicode[c] = qint16(b);
    }
}

QString CodePage::decode(const QByteArray &bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(m_toUnicode[uchar(bytes[i])]);
    return text;
}

void CodePage::encode(QStringView text, QByteArray &out) const
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i; // one character outside the code page
        const int byte = c < m_fromUnicode.size() ? m_fromUnicode[c] : -1;
        out += byte >= 0 ? char(byte) : '?';
    }
}

QString CodePage::unstorable(QStringView text) const
{
    QString found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (canStore(c))
            continue;
        const qsizetype n =
            QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()) ? 2 : 1;
        const QStringView one = text.mid(i, n);
        if (!found.contains(one))
            found += one;
        i += n - 1;
    }
    return found;
}

QString CodePage::storable(QStringView text) const
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (canStore(c.unicode()))
            kept += c;
    return kept;
}
