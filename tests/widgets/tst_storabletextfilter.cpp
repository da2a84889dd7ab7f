// The title and comment boxes take only what the document file can store: characters outside
// windows-1252 are left out as they are typed or pasted, with a note, and the text stops at the
// document's length cap. It used to be kept in the window and turned into '?' in the file.
#include "core/loanlimits.h"
#include "ui/widgets/storableplaintextedit.h"
#include "ui/widgets/storabletextfilter.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

class tst_StorableTextFilter : public QObject
{
    Q_OBJECT
private slots:
    void storableText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("leftOut");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("code page text stays") << QString::fromUtf8("Café € “quoted” – ok") << 100
                                              << QString::fromUtf8("Café € “quoted” – ok") << "" << false;
        QTest::newRow("Chinese and an emoji left out")
            << QString::fromUtf8("房贷 🏠 Café") << 100 << QString::fromUtf8("  Café") << QString::fromUtf8("房贷🏠")
            << false;
        QTest::newRow("repeated character named once")
            << QString::fromUtf8("a房b房") << 100 << "ab" << QString::fromUtf8("房") << false;
        QTest::newRow("cut at the cap") << "abcdef" << 4 << "abcd"
                                        << "" << true;
        QTest::newRow("a line break counts two, as in the file") << "ab\ncd" << 5 << "ab\nc"
                                                                 << "" << true;
        QTest::newRow("CR LF counts two") << "ab\r\ncd" << 6 << "ab\r\ncd"
                                          << "" << false;
        QTest::newRow("no half break at the cap") << "ab\ncd" << 3 << "ab"
                                                  << "" << true;
    }
    void storableText()
    {
        QFETCH(QString, input);
        QFETCH(int, maxLength);
        QFETCH(QString, kept);
        QFETCH(QString, leftOut);
        QFETCH(bool, shortened);
        const LoanLimits::StorableText t = LoanLimits::storableText(input, maxLength);
        QCOMPARE(t.text, kept);
        QCOMPARE(t.leftOut, leftOut);
        QCOMPARE(t.shortened, shortened);
        QCOMPARE(t.note().isEmpty(), !t.changed());
    }

    void noteNamesTheCharacters()
    {
        const auto t = LoanLimits::storableText(QString::fromUtf8("房贷 🏠"));
        QCOMPARE(t.note(), QString::fromUtf8("The file cannot store these characters, left out: 房 贷 🏠."));
    }

    void titleBoxLeavesOutTypedAndPasted()
    {
        QLineEdit box;
        StorableTextFilter *filter = StorableTextFilter::attach(&box);
        QSignalSpy notes(filter, &StorableTextFilter::noted);
        QSignalSpy edits(&box, &QLineEdit::textEdited);
        QTest::keyClicks(&box, QStringLiteral("Caf"));
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("é"));
        QApplication::sendEvent(&box, &accented);
        QCOMPARE(notes.count(), 0);
        QKeyEvent chinese(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("房"));
        QApplication::sendEvent(&box, &chinese); // typed: nothing enters the box
        QCOMPARE(box.text(), QString::fromUtf8("Café"));
        QCOMPARE(notes.count(), 1);
        box.insert(QString::fromUtf8(" 房贷 🏠!")); // as a paste inserts
        QCOMPARE(box.text(), QString::fromUtf8("Café  !"));
        QCOMPARE(box.cursorPosition(), int(box.text().size()));
        QCOMPARE(notes.count(), 2);
        QVERIFY(edits.count() >= 2);
        QVERIFY2(filter->lastNote().contains(QString::fromUtf8("房 贷 🏠")), qPrintable(filter->lastNote()));
    }

    void commentsBoxLeavesOutPastedText()
    {
        QPlainTextEdit box;
        StorableTextFilter *filter = StorableTextFilter::attach(&box);
        QStringList seen; // what a handler connected after the filter is given
        connect(&box, &QPlainTextEdit::textChanged, this, [&] { seen << box.toPlainText(); });
        QTest::keyClicks(&box, QStringLiteral("line"));
        box.insertPlainText(QString::fromUtf8("\n房 two"));
        QCOMPARE(box.toPlainText(), QStringLiteral("line\n two"));
        QCOMPARE(box.textCursor().position(), int(box.toPlainText().size()));
        for (const QString &text : seen)
            QVERIFY2(!text.contains(QString::fromUtf8("房")), qPrintable(text));
        QVERIFY(filter->lastNote().contains(QString::fromUtf8("房")));
        box.document()->undo();
        QVERIFY2(!box.toPlainText().contains(QString::fromUtf8("房")), qPrintable(box.toPlainText()));
    }

    void hugePasteIsCutAtOnce_data()
    {
        QTest::addColumn<bool>("title");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("note");
        // The title used to take 1 Mi characters without a note (each key then cost seconds); the
        // comments laid out all 10 Mi, one word, before being cut (minutes).
        QTest::newRow("title box") << true << LoanLimits::kMaxTitleBoxLength
                                   << "The text is cut at 32767 characters, the most this box holds.";
        QTest::newRow("comments box") << false << LoanLimits::kMaxTextLength
                                      << "The text is cut at 1048576 characters, the most a document keeps.";
    }
    void hugePasteIsCutAtOnce()
    {
        QFETCH(bool, title);
        QFETCH(int, limit);
        QFETCH(QString, note);
        QApplication::clipboard()->setText(QString(10 * 1024 * 1024, QLatin1Char('x')));
        QLineEdit line;
        StorablePlainTextEdit comments;
        StorableTextFilter *filter = title ? StorableTextFilter::attach(&line) : StorableTextFilter::attach(&comments);
        QSignalSpy notes(filter, &StorableTextFilter::noted);
        if (title) {
            QTest::keyClicks(&line, QStringLiteral("ab"));
            line.paste();
        } else {
            QTest::keyClicks(&comments, QStringLiteral("ab"));
            comments.paste();
        }
        const QString kept = title ? line.text() : comments.toPlainText();
        QCOMPARE(kept.size(), limit);
        QVERIFY(kept.startsWith(QStringLiteral("abxxx")));
        QCOMPARE(notes.count(), 1);
        QCOMPARE(filter->lastNote(), note);
        // A long word wraps anywhere (Qt breaks it at word boundaries in time that grows with the
        // square of its length); ordinary text at its words again.
        if (!title) {
            QCOMPARE(comments.wordWrapMode(), QTextOption::WrapAnywhere);
            comments.setPlainText(QStringLiteral("a few words"));
            QCOMPARE(comments.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        }
    }

    // A title from a file longer than the box is cut in the box and noted at the first edit.
    void longerTitleIsNotedAtTheFirstEdit()
    {
        QLineEdit box;
        StorableTextFilter *filter = StorableTextFilter::attach(&box);
        box.setText(QString(40000, QLatin1Char('t')));
        QCOMPARE(box.text().size(), LoanLimits::kMaxTitleBoxLength);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy notes(filter, &StorableTextFilter::noted);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(notes.count(), 1);
        QCOMPARE(notes.first().first().toString(),
                 QStringLiteral("The text is cut at 32767 characters, the most this box holds."));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(notes.count(), 1); // once
    }

    void commentsBoxStopsAtTheCap()
    {
        QPlainTextEdit box;
        StorableTextFilter *filter = StorableTextFilter::attach(&box);
        box.insertPlainText(QString(LoanLimits::kMaxTextLength - 2, QLatin1Char('x')));
        box.insertPlainText(QStringLiteral("\nabc")); // the break takes the last two
        QCOMPARE(box.toPlainText().size(), LoanLimits::kMaxTextLength - 1);
        QVERIFY(box.toPlainText().endsWith(QLatin1Char('\n')));
        QVERIFY(filter->lastNote().contains(QString::number(LoanLimits::kMaxTextLength)));
    }
};

QTEST_MAIN(tst_StorableTextFilter)
#include "tst_storabletextfilter.moc"
