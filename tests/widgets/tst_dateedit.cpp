// The date box, typed into as a user types: a whole date gives exactly that date however the box
// got the focus, anything else is refused with a note, and the calendar opens from the keyboard.
#include "ui/widgets/dateedit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

// Types, clicks and moves the focus on a DateEdit in a shown window, then checks its date, its
// text, the signals it sent and the note it gave. A slot ending in _data names columns and fills
// rows; Qt Test then runs the slot of the same name once per row, which fetches the columns by
// name. A test that sends keys builds a Box, waits for its window to become active and for the box
// to have the focus, since both arrive through the event loop. Signal spies are set up after the
// Box, so its own setup is not counted. Each Box lives on the stack of its test, so no state
// passes between rows.
class tst_DateEdit : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void typingAWholeDate_data();
    void typingAWholeDate();
    void refusedDates_data();
    void refusedDates();
    void refusedWhenLeft_data();
    void refusedWhenLeft();
    void editsInPlaceOnceTheCursorMoved();
    void refusesOtherCharacters();
    void calendarFromTheKeyboard_data();
    void calendarFromTheKeyboard();
    void programWritesKeepToTheRange();
};

namespace {

// A box in a window, holding 25 December 2026 in `format`, allowed 2024 to 2049, after another
// box in the focus chain.
struct Box
{
    // Owns both boxes below as their parent, so they go with it when a test returns, early or not.
    QWidget window;
    QLineEdit *other;
    DateEdit *box;
    explicit Box(const QString &format, const QString &locale = QStringLiteral("en_US"))
    {
        // Created before the date box because Qt's Tab order follows creation: Tab from here
        // reaches the date box, and Tab from the date box wraps round to here.
        other = new QLineEdit(&window);
        other->setGeometry(10, 40, 160, 24);
        box = new DateEdit(&window);
        // Fixes the month names, such as Mar and Jan, whatever the locale of the machine running
        // the tests.
        box->setLocale(QLocale(locale));
        box->setDisplayFormat(format);
        box->setDateRange(QDate(2024, 1, 1), QDate(2049, 12, 31));
        // Inside the range set above, so it is kept as it stands. refusedDates and the calendar
        // test count on this very date.
        box->setDate(QDate(2026, 12, 25));
        box->setGeometry(10, 10, 160, 24);
        window.resize(200, 80);
        window.show();
        // A widget has the keyboard focus only in the active window, so without this the waits for
        // hasFocus() could time out.
        QApplication::setActiveWindow(&window);
    }
    // Runs the event loop until the window is active and gives false on a timeout, so callers wrap
    // it in QVERIFY.
    bool ready() { return QTest::qWaitForWindowActive(&window); }
};

} // namespace

// Runs after every row as well as every plain test. The Box is already destroyed by then, so a
// window still listed was left by something else.
void tst_DateEdit::cleanup() { QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open"); }

void tst_DateEdit::typingAWholeDate_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("focus"); // how the box got the focus before the typing
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown"); // the text once the box is left
    // Four ways in, with three formats each, make twelve rows; the two rows after the loop have
    // formats or padding of their own.
    const QStringList focuses = {"selected", "not selected", "clicked", "tab"};
    for (const QString &focus : focuses) {
        // The lump sums dialog turned a typed 3/1/2027 into 7/2/2027, the wizard into 3/25/1202.
        QTest::addRow("M/d/yyyy, %s", qPrintable(focus))
            << "M/d/yyyy" << focus << "3/1/2027" << QDate(2027, 3, 1) << "3/1/2027";
        // With dd/MM/yyyy, a typed 01/06/2027 used to give 02/07/2027.
        QTest::addRow("dd/MM/yyyy, %s", qPrintable(focus))
            << "dd/MM/yyyy" << focus << "01/06/2027" << QDate(2027, 6, 1) << "01/06/2027";
        QTest::addRow("yyyy-MM-dd, %s", qPrintable(focus))
            << "yyyy-MM-dd" << focus << "2027-03-01" << QDate(2027, 3, 1) << "2027-03-01";
    }
    // Typed with zeros the format does not ask for: the date is read all the same, and Enter
    // rewrites the text as 3/1/2027.
    QTest::newRow("M/d/yyyy, padded, shown as the format") << "M/d/yyyy"
                                                           << "selected"
                                                           << "03/01/2027" << QDate(2027, 3, 1) << "3/1/2027";
    // A one-digit day and a month in small letters are read too; Enter turns them into 01 and Mar.
    QTest::newRow("dd-MMM-yyyy, a month name") << "dd-MMM-yyyy"
                                               << "not selected"
                                               << "1 mar 2027" << QDate(2027, 3, 1) << "01-Mar-2027";
}

// Compares the date twice, before Enter and after it, so a date that is right only once the box
// tidies its text would fail.
void tst_DateEdit::typingAWholeDate()
{
    QFETCH(QString, format);
    QFETCH(QString, focus);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    Box b(format);
    QVERIFY(b.ready());
    QSignalSpy changes(b.box, &DateEdit::dateChanged);
    // For a click or a Tab the other box takes the focus first, so that the date box gains it by
    // that very act.
    if (focus == QLatin1String("clicked")) {
        b.other->setFocus();
        QTest::mouseClick(b.box, Qt::LeftButton, {}, QPoint(20, 12));
    } else if (focus == QLatin1String("tab")) {
        b.other->setFocus();
        QTest::keyClick(b.other, Qt::Key_Tab);
    } else {
        // Focus given by the program, then either the whole text selected or the cursor at its end
        // with nothing selected. Typing must replace the old date in both cases.
        b.box->setFocus();
        if (focus == QLatin1String("selected"))
            b.box->selectAll();
        else
            b.box->end(false);
    }
    QTRY_VERIFY(b.box->hasFocus());
    QTest::keyClicks(b.box, typed);
    QCOMPARE(b.box->date(), date);
    // Only the last signal is compared; what was reported while the text was still incomplete is
    // not checked here.
    QCOMPARE(changes.last().first().toDate(), date);
    QTest::keyClick(b.box, Qt::Key_Return);
    QCOMPARE(b.box->text(), shown);
    QCOMPARE(b.box->date(), date);
    // Taken by Enter, the date is replaced by the next one typed.
    const QDate next(2028, 1, 2);
    // Nothing is selected or cleared first. In the four formats this types 1/2/2028, 02/01/2028,
    // 2028-01-02 or 02-Jan-2028.
    QTest::keyClicks(b.box, QLocale(QStringLiteral("en_US")).toString(next, format));
    QCOMPARE(b.box->date(), next);
}

void tst_DateEdit::refusedDates_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note");
    // The note quotes the text as typed and writes the limits in the box's own format, so each row
    // spells them differently.
    QTest::newRow("no 30 February")
        << "M/d/yyyy"
        << "2/30/2027"
        << QString::fromUtf8("“2/30/2027” is not a date. Type a date from 1/1/2024 to 12/31/2049, as M/d/yyyy.");
    QTest::newRow("no 31 June")
        << "dd/MM/yyyy"
        << "31/06/2027"
        << QString::fromUtf8("“31/06/2027” is not a date. Type a date from 01/01/2024 to 31/12/2049, as dd/MM/yyyy.");
    QTest::newRow("a year cut short")
        << "M/d/yyyy"
        << "3/1/202"
        << QString::fromUtf8("“3/1/202” is not a date. Type a date from 1/1/2024 to 12/31/2049, as M/d/yyyy.");
    // A real date, one day past the last one allowed, so the note names the range instead of
    // saying it is not a date.
    QTest::newRow("after the range") << "yyyy-MM-dd"
                                     << "2050-01-01"
                                     << "2050-01-01 is outside the dates allowed here, 2024-01-01 to 2049-12-31.";
}

void tst_DateEdit::refusedDates()
{
    QFETCH(QString, format);
    QFETCH(QString, typed);
    QFETCH(QString, note);
    Box b(format);
    QVERIFY(b.ready());
    QSignalSpy changes(b.box, &DateEdit::dateChanged);
    QSignalSpy refusals(b.box, &DateEdit::refused);
    QSignalSpy returns(b.box, &QLineEdit::returnPressed);
    b.box->setFocus();
    QTRY_VERIFY(b.box->hasFocus());
    QTest::keyClicks(b.box, typed);
    // Text that cannot be taken makes date() invalid; the earlier date is not handed out in its
    // place.
    QVERIFY2(!b.box->date().isValid(), qPrintable(b.box->date().toString(Qt::ISODate)));
    // On the way an invalid date or the starting one may be reported. Any other valid date would
    // mean that a half-typed text, such as 3/1/202, had been read as a date.
    for (const QList<QVariant> &change : changes)
        QVERIFY2(!change.first().toDate().isValid() || change.first().toDate() == QDate(2026, 12, 25),
                 "another date was taken for the typed one");
    // Enter says why and is not taken on to the dialog; the text stays for correcting.
    QTest::keyClick(b.box, Qt::Key_Return);
    QCOMPARE(refusals.count(), 1);
    QCOMPARE(refusals.first().first().toString(), note);
    // Zero means that Enter was held back by the box, so whatever listens to returnPressed does
    // not act on a refused date.
    QCOMPARE(returns.count(), 0);
    QCOMPARE(b.box->text(), typed);
    // Leaving the box says it again.
    b.box->clearFocus();
    QCOMPARE(refusals.count(), 2);
    QCOMPARE(b.box->text(), typed);
    QVERIFY(!b.box->date().isValid());
}

void tst_DateEdit::refusedWhenLeft_data()
{
    QTest::addColumn<bool>("byTab");
    QTest::newRow("Tab") << true;
    QTest::newRow("a click on another box") << false;
}

// Regression: a date left unread by Tab or a click said so only in a note that the next box's
// focus hid at once; nothing else showed that the box had not taken it.
void tst_DateEdit::refusedWhenLeft()
{
    QFETCH(bool, byTab);
    Box b(QStringLiteral("yyyy-MM-dd"));
    QVERIFY(b.ready());
    // Taken from the box itself, since the colour depends on the style and palette in use; it is
    // compared again after the refusal and after the correction.
    const QColor base = b.box->palette().color(QPalette::Base);
    b.box->setFocus();
    QTRY_VERIFY(b.box->hasFocus());
    QTest::keyClicks(b.box, QStringLiteral("2027-02-30"));
    // Complete but impossible, the text is not yet marked: with the focus still in the box, only
    // Enter or leaving it brings the refusal.
    QVERIFY(!b.box->holdsRefusedText());
    if (byTab)
        QTest::keyClick(b.box, Qt::Key_Tab);
    else
        QTest::mouseClick(b.other, Qt::LeftButton);
    QTRY_VERIFY(b.other->hasFocus());
    const QString note = QString::fromUtf8("\u201C2027-02-30\u201D is not a date. Type a date from 2024-01-01 to "
                                           "2049-12-31, as yyyy-MM-dd.");
    QVERIFY(b.box->holdsRefusedText());
    QCOMPARE(b.box->text(), QStringLiteral("2027-02-30"));
    QVERIFY(!b.box->date().isValid());
    QVERIFY2(b.box->palette().color(QPalette::Base) != base, "shown refused");
    // Unlike the passing pop-up, these two stay with the box, so the reason can still be read, or
    // heard through a screen reader, later on.
    QCOMPARE(b.box->toolTip(), note);
    QCOMPARE(b.box->accessibleDescription(), note);
    if (byTab)
        QTRY_COMPARE(QToolTip::text(), note); // shown once the focus has moved
    // Edited, the box is as before.
    b.box->setFocus();
    QTRY_VERIFY(b.box->hasFocus());
    // Replaces the whole refused text without selecting it, and must lift the mark, the colour and
    // the tool tip with no Enter pressed.
    QTest::keyClicks(b.box, QStringLiteral("2027-03-01"));
    QVERIFY(!b.box->holdsRefusedText());
    QCOMPARE(b.box->palette().color(QPalette::Base), base);
    QCOMPARE(b.box->toolTip(), QString());
    QCOMPARE(b.box->date(), QDate(2027, 3, 1));
}

void tst_DateEdit::editsInPlaceOnceTheCursorMoved()
{
    Box b(QStringLiteral("M/d/yyyy"));
    QVERIFY(b.ready());
    b.box->setFocus();
    QTRY_VERIFY(b.box->hasFocus());
    // A cursor key ends the "typing replaces" state: the box edits like any line edit.
    QTest::keyClick(b.box, Qt::Key_End);
    // From 12/25/2026, Backspace leaves 12/25/202 and the 7 makes 12/25/2027. Had End not been
    // pressed, typing would have replaced the text.
    QTest::keyClick(b.box, Qt::Key_Backspace);
    QTest::keyClick(b.box, '7');
    QCOMPARE(b.box->text(), QStringLiteral("12/25/2027"));
    QCOMPARE(b.box->date(), QDate(2027, 12, 25));
    QTest::keyClick(b.box, Qt::Key_Home);
    // Two Deletes take away the 12, leaving /25/2027, and the 6 makes 6/25/2027.
    QTest::keyClick(b.box, Qt::Key_Delete);
    QTest::keyClick(b.box, Qt::Key_Delete);
    QTest::keyClick(b.box, '6');
    QCOMPARE(b.box->text(), QStringLiteral("6/25/2027"));
    QCOMPARE(b.box->date(), QDate(2027, 6, 25));
}

void tst_DateEdit::refusesOtherCharacters()
{
    Box b(QStringLiteral("dd/MM/yyyy"));
    QVERIFY(b.ready());
    QSignalSpy refusals(b.box, &DateEdit::refused);
    b.box->setFocus();
    QTRY_VERIFY(b.box->hasFocus());
    // Only the x is dropped, with one refusal; the keys after it go on as if it had not been
    // typed, giving 1 June.
    QTest::keyClicks(b.box, "01/0x6/2027");
    QCOMPARE(b.box->text(), QStringLiteral("01/06/2027"));
    QCOMPARE(refusals.count(), 1);
    QCOMPARE(b.box->date(), QDate(2027, 6, 1));
}

void tst_DateEdit::calendarFromTheKeyboard_data()
{
    // Key and modifiers travel as plain ints and are cast back to the Qt types where the key is
    // sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
}

void tst_DateEdit::calendarFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Box b(QStringLiteral("M/d/yyyy"));
    QVERIFY(b.ready());
    b.box->setFocus();
    QTRY_VERIFY(b.box->hasFocus());
    QSignalSpy changes(b.box, &DateEdit::dateChanged);
    QTest::keyClick(b.box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The same pointer is used for both openings, so the calendar must outlive being closed.
    QCalendarWidget *calendar = b.box->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    // The calendar opens on the date in the box, which is why one step to the right later lands on
    // the 26th.
    QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 25));
    // Escape closes it and changes nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(changes.count(), 0);
    // Reopened, a day to the right and Enter choose 26 December.
    QTRY_VERIFY(b.box->hasFocus());
    QTest::keyClick(b.box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(calendar->isVisible());
    // Sent to whatever holds the focus, since with the calendar open the keys belong to it and not
    // to the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(b.box->date(), QDate(2026, 12, 26));
    QCOMPARE(b.box->text(), QStringLiteral("12/26/2026"));
    // Counts from before the first opening: the two openings, the Escape and the arrow key add
    // nothing, only the choice itself does.
    QCOMPARE(changes.count(), 1);
    QTRY_VERIFY(b.box->hasFocus());
}

// Sends no keys, so it does not wait for the window to be active.
void tst_DateEdit::programWritesKeepToTheRange()
{
    Box b(QStringLiteral("M/d/yyyy"));
    // Before the range, so the box takes the nearest date allowed, 1 January 2024.
    b.box->setDate(QDate(1999, 1, 1));
    QCOMPARE(b.box->date(), QDate(2024, 1, 1));
    // An invalid date does not empty the box: it still holds 1 January 2024.
    b.box->setDate(QDate());
    QCOMPARE(b.box->date(), QDate(2024, 1, 1));
    // A new format rewrites the text at once from the date held, with the month name from the
    // box's en_US locale.
    b.box->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    QCOMPARE(b.box->text(), QStringLiteral("01-Jan-2024"));
}

// Supplies a main() with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_DateEdit)
#include "tst_dateedit.moc"
