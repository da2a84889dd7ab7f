#pragma once
// Reading a .pva file's items and lines, and the values they hold. The tokenizer works on the
// file's bytes: every key is plain ASCII, and only the texts the document keeps are decoded.
// One pass, no allocation per item, so that a file up to the size cap is read in well under a
// second whatever it holds. It is defined here, in the header, so that the reader's loop over
// the items compiles to one piece with it (out of line, the loop runs measurably slower).
#include "core/codepage.h"
#include "core/functions.h"
#include "core/types.h"
#include "documents/documentfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace DocumentFile {

// Items and lines from a stream held to the bounds in documentfile.h: a file, or bytes in memory
// through a QBuffer. Read a chunk at a time, so that a file the reading stops early in is not
// read to its end.
class Tokenizer
{
public:
    explicit Tokenizer(QIODevice &stream) : m_stream(stream) {}

    enum class Result
    {
        Ok,
        End,
        TooLong
    };

    // One item: leading spaces skipped, a quoted item up to its closing quote (or the line end),
    // an unquoted one up to the next comma or line end; the comma or line end behind it is
    // consumed. A quoted item followed by anything else leaves that for the next item. The
    // item's bytes stay in text() until the next call. TooLong: the item is longer than the
    // cap, or the file holds more items than any document.
    Result item(bool &quoted)
    {
        if (++m_items > kMaxItems)
            return Result::TooLong;
        while (peek() == ' ' || peek() == '\t')
            advance();
        if (peek() < 0)
            return Result::End;
        quoted = peek() == '"';
        if (quoted) {
            advance();
            if (!takeUntil([](uchar c) { return c == '"' || c == '\r' || c == '\n'; }))
                return Result::TooLong;
            keepText();
            if (peek() == '"')
                advance();
        } else {
            if (!takeUntil([](uchar c) { return c == ',' || c == '\r' || c == '\n'; }))
                return Result::TooLong;
            while (m_text.endsWith(' ') || m_text.endsWith('\t'))
                m_text.chop(1);
            keepText();
        }
        if (peek() == ',')
            advance();
        else
            lineEnd();
        return Result::Ok;
    }

    // The rest of the current line into text(), its line end consumed.
    Result line()
    {
        if (peek() < 0)
            return Result::End;
        if (!takeUntil([](uchar c) { return c == '\r' || c == '\n'; }))
            return Result::TooLong;
        keepText();
        lineEnd();
        return Result::Ok;
    }

    QByteArrayView text() const { return m_text; }
    bool hitSizeLimit() const { return m_sizeLimitHit; }

private:
    int peek()
    {
        if (m_pos >= m_buffer.size() && !fill())
            return -1;
        return uchar(m_buffer[m_pos]);
    }
    void advance() { ++m_pos; }

    // The item's bytes up to the next stop byte (or the end of the file) become text(): a view
    // into the buffer when they lie within it, else a copy; false when the item would be longer
    // than the cap.
    template <typename Stop>
    bool takeUntil(Stop isStop)
    {
        m_text = {};
        bool copied = false;
        for (;;) {
            if (m_pos >= m_buffer.size() && !fill())
                return true;
            const char *begin = m_buffer.constData() + m_pos;
            const char *end = m_buffer.constData() + m_buffer.size();
            const char *p = begin;
            while (p < end && !isStop(uchar(*p)))
                ++p;
            const qsizetype n = p - begin;
            if ((copied ? m_scratch.size() : m_text.size()) + n > kMaxTextLength)
                return false;
            m_pos += n;
            if (!copied && p < end) {
                m_text = QByteArrayView(begin, n);
                return true;
            }
            // The item runs on into the next chunk: it is gathered in the scratch buffer.
            if (!copied) {
                m_scratch.resize(0);
                copied = true;
            }
            m_scratch.append(begin, n);
            m_text = m_scratch;
            if (p < end)
                return true;
        }
    }
    // The item's text is about to outlive the buffer (the bytes behind it, which the reading
    // of its separator looks at, may lie in the next chunk): it moves to the scratch buffer.
    void keepText()
    {
        if (m_text.data() == m_scratch.constData() || m_pos + 3 < m_buffer.size())
            return;
        m_scratch = m_text.toByteArray();
        m_text = m_scratch;
    }
    void lineEnd()
    {
        if (peek() == '\r') {
            advance();
            if (peek() == '\n')
                advance();
        } else if (peek() == '\n') {
            advance();
        }
    }
    // Bytes past the size cap are never looked at; that there are some is remembered. Called once
    // a chunk: marked cold, it stays out of the loops over the bytes, which it would slow.
    Q_DECL_COLD_FUNCTION bool fill()
    {
        if (m_end)
            return false;
        m_pos = 0;
        if (m_total >= kMaxFileBytes) {
            char extra;
            m_sizeLimitHit = m_stream.read(&extra, 1) == 1;
            m_end = true;
            m_buffer.resize(0);
            return false;
        }
        m_buffer.resize(qsizetype(std::min<qint64>(kChunk, kMaxFileBytes - m_total)));
        const qint64 n = m_stream.read(m_buffer.data(), m_buffer.size());
        if (n <= 0) {
            m_end = true;
            m_buffer.resize(0);
            return false;
        }
        m_buffer.resize(qsizetype(n));
        m_total += n;
        return true;
    }

    static constexpr qint64 kChunk = qint64(1024) * 1024;
    // More items than the fullest document holds (three full change tables of four items a
    // record, and a few hundred more) mean a damaged file: the reading ends there.
    static constexpr qint64 kMaxItems = qint64(kMaxTableRecords) * 3 * 4 + 100000;
    qint64 m_items = 0;
    QIODevice &m_stream;
    QByteArray m_buffer;
    QByteArray m_scratch;
    QByteArrayView m_text;
    qsizetype m_pos = 0;
    qint64 m_total = 0;
    bool m_end = false;
    bool m_sizeLimitHit = false;
};

// The white space the reader has always trimmed: ASCII spaces and controls and the code page's
// no-break space.
inline bool isSpace(uchar c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xA0; }

inline QByteArrayView trimmed(QByteArrayView t)
{
    while (!t.isEmpty() && isSpace(uchar(t.front())))
        t = t.sliced(1);
    while (!t.isEmpty() && isSpace(uchar(t.back())))
        t.chop(1);
    return t;
}

// A text the document keeps, from the file's code page.
inline QString decoded(QByteArrayView bytes) { return CodePage::instance().decode(bytes.toByteArray()); }

// Numbers are written with a period whatever the locale; the reader also takes the exponent
// form, a leading '+' or spaces inside quotes.
inline std::optional<double> toDouble(QByteArrayView text)
{
    QByteArrayView t = trimmed(text);
    if (t.startsWith('+'))
        t = t.sliced(1);
    if (t.isEmpty() || t.size() > 64)
        return std::nullopt;
    for (const char c : t)
        if (uchar(c) > 0x7F)
            return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return v;
}

// A whole number within lo to hi (a fraction rounds to even), or #TRUE# (-1, where lo allows it)
// or #FALSE# (0).
inline std::optional<qint64> toInteger(QByteArrayView text, qint64 lo, qint64 hi)
{
    if (text == QByteArrayView("#TRUE#"))
        return lo <= -1 ? std::optional<qint64>(-1) : std::nullopt;
    if (text == QByteArrayView("#FALSE#"))
        return 0;
    const auto v = toDouble(text);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    const double r = std::nearbyint(*v); // whole numbers are the norm; a fraction rounds to even
    if (r < double(lo) || r > double(hi))
        return std::nullopt;
    return qint64(r);
}

// #yyyy-mm-dd# or #yyyy-mm-dd hh:mm:ss#; a plain day number is taken too. A year past 9999 is
// read so that the check of the loan values can name it.
inline std::optional<DateValue> toDate(QByteArrayView text)
{
    QByteArrayView t = trimmed(text);
    if (!(t.size() >= 2 && t.startsWith('#') && t.endsWith('#')))
        return toDouble(t);
    t = trimmed(t.sliced(1, t.size() - 2));
    if (t.size() > 64)
        return std::nullopt;
    QByteArrayView datePart = t, timePart;
    if (const qsizetype space = t.indexOf(' '); space >= 0) {
        datePart = t.first(space);
        timePart = trimmed(t.sliced(space + 1));
    }
    auto field = [](QByteArrayView s, int maxDigits) -> int {
        if (s.isEmpty() || s.size() > maxDigits)
            return -1;
        int v = 0;
        for (const char c : s) {
            if (c < '0' || c > '9')
                return -1;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    // Exactly three fields separated by `sep`, or none.
    auto split3 = [](QByteArrayView s, char sep, std::array<QByteArrayView, 3> &out) {
        for (int i = 0; i < 2; ++i) {
            const qsizetype at = s.indexOf(sep);
            if (at < 0)
                return false;
            out[size_t(i)] = s.first(at);
            s = s.sliced(at + 1);
        }
        out[2] = s;
        return s.indexOf(sep) < 0;
    };
    std::array<QByteArrayView, 3> dateFields, timeFields;
    if (!split3(datePart, '-', dateFields))
        return std::nullopt;
    const int y = field(dateFields[0], 6), m = field(dateFields[1], 2), d = field(dateFields[2], 2);
    const QDate date(y, m, d);
    if (y < 0 || m < 0 || d < 0 || !date.isValid())
        return std::nullopt;
    double value = Functions::fromQDate(date);
    if (!timePart.isEmpty()) {
        if (!split3(timePart, ':', timeFields))
            return std::nullopt;
        const int h = field(timeFields[0], 2), mi = field(timeFields[1], 2), s = field(timeFields[2], 2);
        if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
            return std::nullopt;
        value += (h * 3600 + mi * 60 + s) / 86400.0;
    }
    return value;
}

} // namespace DocumentFile
