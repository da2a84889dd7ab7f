#include "ui/shell/platform/handovermessage.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

const QByteArray kHeader = QByteArrayLiteral("PRENTIVA-OPEN 1\n");

// A path another start may hand over: absolute, bounded, without control characters.
bool acceptable(const QString &path, qsizetype bytes)
{
    if (bytes > HandOverMessage::kMaxPathBytes || !path.startsWith(QLatin1Char('/')))
        return false;
    for (const QChar c : path)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace

QByteArray HandOverMessage::encode(const QStringList &paths)
{
    if (paths.size() > kMaxPaths)
        return {};
    QByteArray message = kHeader;
    for (const QString &path : paths) {
        const QByteArray bytes = path.toUtf8();
        if (bytes.isEmpty() || !acceptable(path, bytes.size()))
            return {};
        message += bytes;
        message += '\0';
    }
    message += '\0';
    return message;
}

HandOverMessage::State HandOverMessage::feed(const QByteArray &bytes)
{
    if (m_state == State::Complete && !bytes.isEmpty())
        m_state = State::Invalid; // nothing may follow the end
    if (m_state != State::Incomplete)
        return m_state;
    if (m_buffer.size() + bytes.size() > kMaxBytes)
        return m_state = State::Invalid;
    m_buffer += bytes;
    return m_state = parse();
}

// Reads on from where the last piece ended, so a message sent a byte at a time costs no more
// than one sent whole.
HandOverMessage::State HandOverMessage::parse()
{
    if (m_at == 0) {
        // A wrong header is refused as soon as its first bytes differ.
        const qsizetype seen = std::min(m_buffer.size(), kHeader.size());
        if (m_buffer.left(seen) != kHeader.left(seen))
            return State::Invalid;
        if (m_buffer.size() < kHeader.size())
            return State::Incomplete;
        m_at = m_scan = kHeader.size();
    }
    while (true) {
        const qsizetype end = m_buffer.indexOf('\0', m_scan);
        if (end < 0) {
            m_scan = m_buffer.size();
            return m_buffer.size() - m_at > kMaxPathBytes ? State::Invalid : State::Incomplete;
        }
        if (end == m_at) // the end of the message
            return end + 1 == m_buffer.size() ? State::Complete : State::Invalid;
        if (m_paths.size() == kMaxPaths)
            return State::Invalid;
        const QByteArrayView bytes(m_buffer.constData() + m_at, end - m_at);
        // A byte-order mark stays a character (and so the path is not absolute).
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString path = utf8.decode(bytes);
        if (utf8.hasError() || !acceptable(path, bytes.size()))
            return State::Invalid;
        m_paths.append(path);
        m_at = m_scan = end + 1;
    }
}
