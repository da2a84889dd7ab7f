#pragma once
// What a second start of the program sends to the one already running: the documents to open,
// nothing else. On the wire: the line "PRENTIVA-OPEN 1", then each path in UTF-8 followed by a
// NUL byte, then one more NUL byte that ends the message (so no path means "come to the front").
// The receiver reads it as hostile input: at most kMaxPaths absolute paths of at most
// kMaxPathBytes bytes each, valid UTF-8 without control characters, and nothing after the end.
#include <QByteArray>
#include <QStringList>

class HandOverMessage
{
public:
    static constexpr int kMaxPaths = 16;
    static constexpr int kMaxPathBytes = 4096; // PATH_MAX
    static constexpr qsizetype kMaxBytes = 16 + kMaxPaths * (kMaxPathBytes + 1) + 1;

    // The message for `paths`, which the caller has made absolute. Empty when a path could
    // never be read back (relative, too long, a control character) or there are too many.
    static QByteArray encode(const QStringList &paths);

    enum class State
    {
        Incomplete,
        Complete,
        Invalid
    };

    // Reading a message as its bytes arrive, in pieces of any size.
    State feed(const QByteArray &bytes);
    State state() const { return m_state; }
    // The paths of a complete message (of an incomplete one, those read so far).
    QStringList paths() const { return m_paths; }

private:
    State parse();

    QByteArray m_buffer;
    qsizetype m_at = 0; // where the next path starts; what lies before is read
    qsizetype m_scan = 0; // where the search for the end of that path goes on
    QStringList m_paths;
    State m_state = State::Incomplete;
};
