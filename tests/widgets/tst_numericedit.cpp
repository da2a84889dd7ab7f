// The number box: what typing leaves in it, against the field's range and in the user's locale.
// Keys are typed into a focused box, so the validator is the one the user meets.
#include "ui/widgets/numericedit.h"
#include "ui/widgets/numericinput.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

// Types keys one at a time into a focused NumericEdit and checks the text that stays, the value
// read from it and what was refused. Each test has a _data slot whose rows it runs through,
// building a new window and box per row from a NumericFormat (kind, decimals, range) and a
// DisplayFormat (locale). It waits until the window is exposed and the box has the focus before
// any key is sent. The range test listens to valueEdited on the box; the two locale tests listen
// to the NumericInput found inside it, which signals each refusal and keeps the last note.
class tst_NumericEdit : public QObject
{
    Q_OBJECT

private slots:
    void typing_data()
    {
        // The kind is carried as an int and cast back to NumericFormat::Kind in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text"); // what stays in the box
        using K = NumericFormat::Kind;
        // "Number of Periods": whole numbers from 1. A typed 0 used to stay in the box.
        QTest::newRow("periods: 0 refused") << int(K::Whole) << 1.0 << 90000.0 << 0 << "0"
                                            << "";
        // The 0 is turned away, then 1 and 2 are taken as if it had not been typed.
        QTest::newRow("periods: leading 0 refused") << int(K::Whole) << 1.0 << 90000.0 << 0 << "012"
                                                    << "12";
        QTest::newRow("periods: 10 kept") << int(K::Whole) << 1.0 << 90000.0 << 0 << "10"
                                          << "10";
        // The first five digits make 90000, the maximum itself, which may stand; the last 1 would
        // make 900001 and is refused.
        QTest::newRow("periods: above the maximum refused") << int(K::Whole) << 1.0 << 90000.0 << 0 << "900001"
                                                            << "90000";
        // A prefix below the minimum that more digits bring into the range may stand.
        QTest::newRow("minimum 1000: 1 on the way to 1500") << int(K::Whole) << 1000.0 << 9999.0 << 0 << "1500"
                                                            << "1500";
        // Both 0 and 0. are below the minimum, yet further decimals can bring them to 0.5 or more,
        // so they stay.
        QTest::newRow("minimum 0.5: 0. on the way to 0.75") << int(K::Decimal) << 0.5 << 10.0 << 2 << "0.75"
                                                            << "0.75";
        // With two decimals, 0.4 can grow to 0.49 at most and so never reach 0.5. The 4 is
        // refused, and the 5 after it makes 0.5.
        QTest::newRow("minimum 0.5: 0.4 refused, 0.5 kept") << int(K::Decimal) << 0.5 << 10.0 << 2 << "0.45"
                                                            << "0.5";
        // The same key as in the first row, but here 0 lies in the range and is a value of its
        // own.
        QTest::newRow("minimum 0: 0 kept") << int(K::Money) << 0.0 << 1000.0 << 2 << "0"
                                           << "0";
    }
    // Checks three things that must agree: the text left, the value the box gives for it, and each
    // edit reported on the way there.
    void typing()
    {
        QFETCH(int, kind);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        const DisplayFormat display(QLocale(QLocale::English, QLocale::UnitedStates));
        QWidget window;
        // Declared after its parent window on purpose of order: locals are destroyed in reverse,
        // so the box leaves the window before the window deletes its children. Swapped, the window
        // would delete an object on the stack.
        NumericEdit box(NumericFormat{NumericFormat::Kind(kind), decimals, minimum, maximum}, display, &window);
        box.setObjectName(QStringLiteral("box"));
        QSignalSpy edits(&box, &NumericEdit::valueEdited);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box.setFocus();
        QTRY_VERIFY(box.hasFocus());
        QTest::keyClicks(&box, keys);
        QCOMPARE(box.text(), text);
        const double shown = text.toDouble();
        QCOMPARE(box.value().has_value(), !text.isEmpty() && shown >= minimum);
        // An edit may carry no value, as fits a prefix like 15 on the way to 1500 with a minimum
        // of 1000. Where it carries one, it must lie in the range.
        for (const QList<QVariant> &edit : edits) {
            const auto value = edit.first().value<OptionalDouble>();
            QVERIFY2(!value || (*value >= minimum && *value <= maximum), "an edit outside the range was reported");
        }
    }

    // Keys: "K" is the numeric keypad's decimal key sending ".", "k" the same key sending ","
    // (as some layouts do), "V" a paste of the clipboard text, "A" Alt+N; the rest is typed as it stands.
    void typingFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text"); // what stays in the box
        QTest::addColumn<QString>("note"); // empty: nothing refused; else a part of the note
        // The signs as the notes print them, in curly quotes; the rows join them into the piece of
        // the note they expect.
        const QString comma = QString::fromUtf8("“,”"), period = QString::fromUtf8("“.”");
        QTest::newRow("en_US: 5.25") << "en_US"
                                     << "5.25"
                                     << ""
                                     << "5.25"
                                     << "";
        // In en_US the comma separates thousands, so it is not taken for a decimal sign as the
        // period is in fr_CA.
        QTest::newRow("en_US: a comma groups digits, refused") << "en_US"
                                                               << "5,"
                                                               << ""
                                                               << "5" << comma + " groups digits";
        // Typed "5.25" used to become 525 in fr_CA: the period was dropped without a sign.
        QTest::newRow("fr_CA: a period is the decimal comma") << "fr_CA"
                                                              << "5.25"
                                                              << ""
                                                              << "5,25"
                                                              << "";
        QTest::newRow("fr_CA: 5,25") << "fr_CA"
                                     << "5,25"
                                     << ""
                                     << "5,25"
                                     << "";
        // The period stands for the comma here, which makes it a second decimal sign after 5,2.
        QTest::newRow("fr_CA: a second decimal sign refused") << "fr_CA"
                                                              << "5,2."
                                                              << ""
                                                              << "5,2"
                                                              << "already has its decimal sign";
        QTest::newRow("fr_CA: a third decimal refused") << "fr_CA"
                                                        << "5,255"
                                                        << ""
                                                        << "5,25"
                                                        << "At most 2 decimals";
        // Only the space is refused: the 5 after it is taken and joins the 1, giving 15.
        QTest::newRow("fr_CA: a space refused") << "fr_CA"
                                                << "1 5"
                                                << ""
                                                << "15"
                                                << "the decimal sign " + comma + " only";
        // In de_DE the period already has a meaning, grouping, so it cannot stand for the comma as
        // it does in fr_CA.
        QTest::newRow("de_DE: a period groups digits, refused")
            << "de_DE"
            << "5."
            << ""
            << "5"
            << "decimal sign here is " + comma + "; " + period + " groups digits";
        QTest::newRow("de_DE: 5,25") << "de_DE"
                                     << "5,25"
                                     << ""
                                     << "5,25"
                                     << "";
        QTest::newRow("en_US: keypad decimal key") << "en_US"
                                                   << "5K25"
                                                   << ""
                                                   << "5.25"
                                                   << "";
        // The key counts, not the character it sends: a comma from the main keys is refused in
        // en_US, while the keypad's becomes the period.
        QTest::newRow("en_US: keypad key sending a comma") << "en_US"
                                                           << "5k25"
                                                           << ""
                                                           << "5.25"
                                                           << "";
        QTest::newRow("fr_CA: keypad decimal key") << "fr_CA"
                                                   << "5K25"
                                                   << ""
                                                   << "5,25"
                                                   << "";
        // The counterpart in de_DE, where a period from the main keys is refused but the keypad's
        // becomes the comma.
        QTest::newRow("de_DE: keypad decimal key") << "de_DE"
                                                   << "5K25"
                                                   << ""
                                                   << "5,25"
                                                   << "";
        // Pasted text has its period turned into the decimal comma just as typed text does.
        QTest::newRow("fr_CA: pasted 7.5") << "fr_CA"
                                           << "V"
                                           << "7.5"
                                           << "7,5"
                                           << "";
        // A paste is taken or refused whole: the box stays empty, whereas typing 5. leaves the 5.
        QTest::newRow("de_DE: pasted 7.5 refused") << "de_DE"
                                                   << "V"
                                                   << "7.5"
                                                   << "" << period + " groups digits";
        QTest::newRow("en_US: pasted grouping refused") << "en_US"
                                                        << "V"
                                                        << "1,500"
                                                        << "" << comma + " groups digits";
        // Over the maximum of 1000 by one hundredth. The note writes the limit the way the locale
        // does, with grouping and two decimals.
        QTest::newRow("en_US: pasted over the maximum refused") << "en_US"
                                                                << "V"
                                                                << "1000.01"
                                                                << ""
                                                                << "largest value here is 1,000.00";
        // Alt+N on a wizard step whose Next is disabled reached the box and showed "Type digits…".
        QTest::newRow("en_US: an access key is no typing") << "en_US"
                                                           << "5A"
                                                           << ""
                                                           << "5"
                                                           << "";
    }
    // A de_DE rate typed "3.25" became 325 %, the period refused with a passing note and the
    // digits after it taken: where a group separator cannot mean grouping, what follows it is
    // refused too, until the decimal sign. Amounts keep their grouping.
    void mistakenDecimalSign_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<QString>("note"); // a part of the last note, empty for none
        // Percent and Decimal rows expect the digits after a wrong sign to be refused as well;
        // Money rows expect them to be taken.
        const int percent = int(NumericFormat::Kind::Percent), money = int(NumericFormat::Kind::Money),
                  decimal = int(NumericFormat::Kind::Decimal);
        const QString comma = QString::fromUtf8("“,”"), period = QString::fromUtf8("“.”");
        // Three refusals: the period, then the 2 and the 5 that follow it. Only the 3 stays.
        QTest::newRow("de_DE rate 3.25: 3") << "de_DE" << percent << "3.25"
                                            << "3" << 3 << "decimal sign here is " + comma + ", not " + period;
        // The first three refusals are as above; the comma is the true decimal sign, ends the
        // refusing, and ,25 is added to the 3.
        QTest::newRow("de_DE rate 3.25, then ,25") << "de_DE" << percent << "3.25,25"
                                                   << "3,25" << 3 << "not " + period;
        // The refused period is not in the text, so Backspace removes the 3. The comma then starts
        // an empty box, and ,25 stands without a leading 0.
        QTest::newRow("de_DE rate 3., Backspace, ,25") << "de_DE" << percent << "3.B,25"
                                                       << ",25" << 1 << "not " + period;
        // The period and the 5 are refused, two in all; with the sign merely dropped the box would
        // hold 05.
        QTest::newRow("de_DE margin 0.5: 0") << "de_DE" << decimal << "0.5"
                                             << "0" << 2 << "not " + period;
        // For an amount only the period itself is refused, once, and 500 is taken after the 1.
        QTest::newRow("de_DE amount 1.500: grouping, 1500") << "de_DE" << money << "1.500"
                                                            << "1500" << 1 << period + " groups digits";
        // The mirror of de_DE: here the comma is the wrong sign, and it, the 7 and the 9 make
        // three refusals.
        QTest::newRow("en_US rate 4,79: 4") << "en_US" << percent << "4,79"
                                            << "4" << 3 << "decimal sign here is " + period + ", not " + comma;
        QTest::newRow("en_US amount 1,500: grouping, 1500") << "en_US" << money << "1,500"
                                                            << "1500" << 1 << comma + " groups digits";
        // In fr_CA the period is no mistake to refuse: it becomes the comma, so the count is 0.
        QTest::newRow("fr_CA rate 3.25: the decimal comma") << "fr_CA" << percent << "3.25"
                                                            << "3,25" << 0 << "";
    }
    // Counts the refusals exactly, since the text alone does not tell whether each dropped key was
    // reported.
    void mistakenDecimalSign()
    {
        QFETCH(QString, locale);
        QFETCH(int, kind);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, refusals);
        QFETCH(QString, note);
        const DisplayFormat display{QLocale(locale)};
        QWidget window;
        // The wizard's rate box; a margin in inches; an amount.
        const double maximum = kind == int(NumericFormat::Kind::Money) ? 9999999999.99
            : kind == int(NumericFormat::Kind::Percent)                ? 1000
                                                                       : 100;
        NumericEdit box(NumericFormat{NumericFormat::Kind(kind), 3, 0, maximum}, display, &window);
        // The box does not signal refusals in these tests; its NumericInput, a child object found
        // by type, does.
        auto *input = box.findChild<NumericInput *>();
        QSignalSpy refused(input, &NumericInput::refused);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box.setFocus();
        QTRY_VERIFY(box.hasFocus());
        // One key at a time, as what a digit does depends on the sign typed before it. The letter
        // B in a row stands for Backspace.
        for (const QChar key : keys) {
            if (key == u'B')
                QTest::keyClick(&box, Qt::Key_Backspace);
            else
                QTest::keyClick(&box, key.toLatin1());
        }
        QCOMPARE(box.text(), text);
        // Cast because QCOMPARE wants the same type on both sides, and the list's size is not an
        // int in Qt 6.
        QCOMPARE(int(refused.size()), refusals);
        // The last note outlives later keys that are accepted, as in 3.25,25. An empty expected
        // note is contained in any text, so for that row the count of 0 is what decides.
        QVERIFY2(input->lastNote().contains(note), qPrintable(input->lastNote()));
    }

    // Replays the letter codes of the rows as real key events, so keypad, shortcut and paste reach
    // the box the way a user's would.
    void typingFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        QFETCH(QString, note);
        const DisplayFormat display{QLocale(locale)};
        QWidget window;
        // The same format for every row: up to two decimals, from 0 to 1000. The rows on a third
        // decimal and on 1000.01 depend on it.
        NumericEdit box(NumericFormat{NumericFormat::Kind::Decimal, 2, 0, 1000}, display, &window);
        auto *input = box.findChild<NumericInput *>();
        // Checked before use, since the spy and the last note both need the object.
        QVERIFY(input);
        QSignalSpy refusals(input, &NumericInput::refused);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box.setFocus();
        QTRY_VERIFY(box.hasFocus());
        for (const QChar key : keys) {
            if (key == u'K')
                QTest::keyClick(&box, Qt::Key_Period, Qt::KeypadModifier);
            else if (key == u'k')
                QTest::keyClick(&box, Qt::Key_Comma, Qt::KeypadModifier);
            else if (key == u'A')
                QTest::keyClick(&box, Qt::Key_N, Qt::AltModifier);
            else if (key == u'V') {
                // Set just before the paste, so the row's own text is what Ctrl+V finds.
                QApplication::clipboard()->setText(clipboard);
                QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            } else
                QTest::keyClick(&box, key.toLatin1());
        }
        QCOMPARE(box.text(), text);
        QString plain = text;
        plain.replace(u',', u'.');
        // An empty box must give no value at all, not 0.
        QCOMPARE(box.value(), text.isEmpty() ? OptionalDouble() : OptionalDouble(plain.toDouble()));
        // Ties the two together: a row with a note must have at least one refusal, and a row
        // without one must have none.
        QCOMPARE(!refusals.isEmpty(), !note.isEmpty());
        QVERIFY2(input->lastNote().contains(note), qPrintable(input->lastNote()));
    }
};

// The QApplication made here serves the clipboard as well as the widgets.
QTEST_MAIN(tst_NumericEdit)
#include "tst_numericedit.moc"
