#pragma once
// Windows-1252, the code page the document files have always been written in. Every byte maps
// to one character, so a text's length in characters is its length in bytes. The title and
// comment boxes and the command line take only characters it can store, so that what a window
// shows is what the file holds.
#include <QByteArray>
#include <QString>

#include <array>

class CodePage
{
public:
    static const CodePage &instance();

    QString decode(const QByteArray &bytes) const;
    // Characters outside the code page become '?', one per character (a surrogate pair is one).
    void encode(QStringView text, QByteArray &out) const;

    bool canStore(char16_t c) const { return c < m_fromUnicode.size() && m_fromUnicode[c] >= 0; }
    // The distinct characters of `text` the code page cannot store, in order of appearance
    // (a surrogate pair stays one character).
    QString unstorable(QStringView text) const;
    // `text` without those characters.
    QString storable(QStringView text) const;

private:
    CodePage();

    std::array<char16_t, 256> m_toUnicode{};
    std::array<qint16, 0x2200> m_fromUnicode{}; // the code page's highest character is U+2122
};
