// The message a second start sends to the program running: read as hostile input, bounded and
// checked, in pieces of any size.
#include "ui/shell/platform/handovermessage.h"

#include <QTest>

// Feeds byte strings to HandOverMessage and checks the state it answers with, and checks which
// path lists encode() turns into bytes. The form the rows show is a header line, then paths that
// each end in a NUL, then one more NUL that ends the message. Complete, Invalid and Incomplete
// each have a test driven by a table of rows. A HandOverMessage keeps what it was fed before, so a
// row starts with a fresh one.
class tst_HandOverMessage : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void incomplete_data();
    void incomplete();
    void unsendablePaths_data();
    void unsendablePaths();
};

namespace {
const QByteArray kHeader = QByteArrayLiteral("PRENTIVA-OPEN 1\n");
QByteArray message(const QByteArray &body) { return kHeader + body; }
} // namespace

void tst_HandOverMessage::roundTrip_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("one document") << QStringList{"/home/ann/mortgage.pva"};
    QTest::newRow("none: the window comes to the front") << QStringList{};
    QTest::newRow("spaces and accents") << QStringList{QStringLiteral("/home/zoé/Mes prêts/maison 2.pva")};
    QStringList many;
    for (int i = 0; i < HandOverMessage::kMaxPaths; ++i)
        many << QStringLiteral("/tmp/loan%1.pva").arg(i);
    QTest::newRow("the most paths a message holds") << many;
    // One slash and kMaxPathBytes - 1 letters make exactly kMaxPathBytes, as each of these
    // characters takes one byte in UTF-8. The row "a path one byte too long" has one letter more.
    QTest::newRow("the longest path") << QStringList{QLatin1Char('/')
                                                     + QString(HandOverMessage::kMaxPathBytes - 1, u'a')};
}

void tst_HandOverMessage::roundTrip()
{
    QFETCH(QStringList, paths);
    const QByteArray bytes = HandOverMessage::encode(paths);
    QVERIFY(!bytes.isEmpty());
    HandOverMessage whole;
    QCOMPARE(whole.feed(bytes), HandOverMessage::State::Complete);
    QCOMPARE(whole.paths(), paths);
    // A byte at a time reads the same.
    HandOverMessage pieces;
    // Stops before the last byte: the message must not count as complete while its closing NUL is
    // still to come.
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        QCOMPARE(pieces.feed(bytes.mid(i, 1)), HandOverMessage::State::Incomplete);
    QCOMPARE(pieces.feed(bytes.right(1)), HandOverMessage::State::Complete);
    QCOMPARE(pieces.paths(), paths);
}

void tst_HandOverMessage::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("another program's bytes") << QByteArray("GET / HTTP/1.1\r\n\r\n");
    // The length is given because a QByteArray built from a plain literal stops at the first NUL.
    QTest::newRow("a later version") << QByteArray("PRENTIVA-OPEN 2\n/a.pva\0\0", 25);
    QTest::newRow("a relative path") << message(QByteArray("loan.pva\0\0", 10));
    QTest::newRow("bytes after the end") << message(QByteArray("/a.pva\0\0/b.pva\0\0", 16));
    QTest::newRow("a path one byte too long")
        << message('/' + QByteArray(HandOverMessage::kMaxPathBytes, 'a') + QByteArray("\0\0", 2));
    QByteArray many;
    for (int i = 0; i <= HandOverMessage::kMaxPaths; ++i)
        many += QByteArray("/a.pva\0", 7);
    QTest::newRow("one path too many") << message(many + '\0');
    QTest::newRow("not UTF-8") << message(QByteArray("/pr\xeats.pva\0\0", 12));
    // The literal is split so that the e of "etc" is not read as one more hex digit of \xaf. The
    // two bytes are an overlong form of '/', which valid UTF-8 does not allow.
    QTest::newRow("an overlong '/'") << message(QByteArray("\xc0\xaf"
                                                           "etc/passwd\0\0",
                                                           14));
    QTest::newRow("a line feed in the path") << message(QByteArray("/a\n.pva\0\0", 9));
    QTest::newRow("an escape sequence in the path") << message(QByteArray("/\x1b[2Ja.pva\0\0", 12));
    QTest::newRow("a byte-order mark before the path") << message(QByteArray("\xef\xbb\xbf/a.pva\0\0", 11));
    QTest::newRow("no end, past the size of any message") << message(QByteArray(HandOverMessage::kMaxBytes, '/'));
}

void tst_HandOverMessage::refused()
{
    QFETCH(QByteArray, bytes);
    HandOverMessage m;
    QCOMPARE(m.feed(bytes), HandOverMessage::State::Invalid);
    // A NUL is the byte that could end a message, so it must not bring a refused one back.
    QCOMPARE(m.feed(QByteArray("\0", 1)), HandOverMessage::State::Invalid); // and stays refused
}

void tst_HandOverMessage::incomplete_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("part of the header") << QByteArray("PRENTIVA-OP");
    QTest::newRow("the header alone") << kHeader;
    QTest::newRow("a path without its end") << message("/home/ann/mortgage");
    QTest::newRow("a path, no end of the message") << message(QByteArray("/a.pva\0", 7));
}

void tst_HandOverMessage::incomplete()
{
    QFETCH(QByteArray, bytes);
    HandOverMessage m;
    QCOMPARE(m.feed(bytes), HandOverMessage::State::Incomplete);
}

void tst_HandOverMessage::unsendablePaths_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("relative") << QStringList{"loan.pva"};
    QTest::newRow("empty") << QStringList{QString()};
    QTest::newRow("a line feed") << QStringList{"/a\nb.pva"};
    QStringList many;
    for (int i = 0; i <= HandOverMessage::kMaxPaths; ++i)
        many << QStringLiteral("/a%1.pva").arg(i);
    QTest::newRow("too many") << many;
}

void tst_HandOverMessage::unsendablePaths()
{
    QFETCH(QStringList, paths);
    // roundTrip() shows that even an empty list encodes to some bytes, so an empty result can only
    // mean a refusal.
    QCOMPARE(HandOverMessage::encode(paths), QByteArray());
}

QTEST_GUILESS_MAIN(tst_HandOverMessage)
#include "tst_handovermessage.moc"
