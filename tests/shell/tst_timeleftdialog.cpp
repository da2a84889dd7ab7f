// The time-left dialog's wiring: one date per schedule row, the grid's row preselected, the
// fields showing what TimeLeft::compute gives, and a lump-sum row computed from the next payment.
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/timeleft.h"
#include "documents/documentfile.h"
#include "fakes.h"
#include "ui/shell/dialogs/timeleftdialog.h"
#include "ui/widgets/dateedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <memory>

class tst_TimeLeftDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ColumnProperties columns;
        PrintOptions print;
        const auto result =
            DocumentFile::read(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"), m_doc, columns, print);
        QVERIFY2(result.ok(), qPrintable(result.message));
        m_doc.calculate();
    }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void showsTheChosenRow_data()
    {
        QTest::addColumn<int>("gridRow");
        QTest::newRow("start row, computed from the first payment") << 1;
        QTest::newRow("a payment row in the middle") << 40;
        QTest::newRow("no current cell selects the first date") << 0;
    }
    void showsTheChosenRow()
    {
        QFETCH(int, gridRow);
        FakeMessages messages;
        TimeLeftDialog dialog(m_doc, m_state.format, gridRow, messages);
        QCOMPARE(dialog.dateCombo()->count(), m_doc.schedule.rowCount() - 1);
        const int row = std::max(gridRow, 1);
        QCOMPARE(dialog.dateCombo()->currentIndex(), row - 1);
        const TimeLeft::Result expected = TimeLeft::compute(m_doc, row, m_state.format);
        QCOMPARE(expected.status, TimeLeft::Result::Status::Ok);
        QCOMPARE(dialog.paymentsEdit()->text(), expected.payments);
        QCOMPARE(dialog.yearsEdit()->text(), expected.years);
        QCOMPARE(dialog.lastPaymentEdit()->text(), expected.lastPayment);
        // And what the schedule gives from that date, with its changes.
        QCOMPARE(dialog.schedulePaymentsEdit()->text(), expected.schedulePayments);
        QCOMPARE(dialog.scheduleLastPaymentEdit()->text(), m_state.format.formatDate(m_doc.actualLastPaymentDate));
        QCOMPARE(dialog.balanceEdit()->text(), expected.balance);
        // The start row is no payment date, and says so.
        QCOMPARE(dialog.noteLabel()->text().isEmpty(), row != 1);
        QVERIFY(dialog.paymentsEdit()->isReadOnly());
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Number of Years/Payments Left"));
    }

    void typedDateChoosesItsRow_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("selected"); // the box's text selected before typing
        QTest::addColumn<int>("days"); // typed: the date of row 40, this many days later
        QTest::addColumn<int>("row"); // the row chosen; 0: none, the fields stay empty
        for (const bool selected : {true, false}) {
            const char *how = selected ? "selected" : "not selected";
            QTest::addRow("M/d/yyyy, %s", how) << "M/d/yyyy" << selected << 0 << 40;
            QTest::addRow("dd/MM/yyyy, %s", how) << "dd/MM/yyyy" << selected << 0 << 40;
            QTest::addRow("yyyy-MM-dd, %s", how) << "yyyy-MM-dd" << selected << 0 << 40;
        }
        // Typed into the list, a date no row falls on used to stop on another date (1/1/1999 for
        // 1/4/2002) and compute from it.
        QTest::newRow("a date between two rows") << "M/d/yyyy" << true << 3 << 0;
    }
    void typedDateChoosesItsRow()
    {
        QFETCH(QString, format);
        QFETCH(bool, selected);
        QFETCH(int, days);
        QFETCH(int, row);
        DisplayFormat display(m_state.format.locale(), format);
        FakeMessages messages;
        TimeLeftDialog dialog(m_doc, display, 1, messages);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QComboBox *list = dialog.dateCombo();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        if (selected)
            list->lineEdit()->selectAll();
        else
            list->lineEdit()->end(false);
        const DateValue typed = m_doc.schedule.row(40).date + days;
        QTest::keyClicks(list, display.formatDate(typed));
        // A date no row falls on is said to be one at once, not only when the box is left.
        if (row == 0)
            QCOMPARE(dialog.noteLabel()->text(),
                     QStringLiteral("No row of the schedule falls on %1: choose one of the dates in the list.")
                         .arg(display.formatDate(typed)));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY2(dialog.isVisible(), "Enter closed the dialog");
        QCOMPARE(dialog.typedDate()->text(), display.formatDate(typed));
        if (row == 0) {
            QCOMPARE(list->currentIndex(), 0); // the row the dialog opened on
            QVERIFY(dialog.paymentsEdit()->text().isEmpty());
            QVERIFY(dialog.lastPaymentEdit()->text().isEmpty());
            QVERIFY2(dialog.lastNote().contains(display.formatDate(typed)), qPrintable(dialog.lastNote()));
        } else {
            QCOMPARE(list->currentIndex(), row - 1);
            const TimeLeft::Result expected = TimeLeft::compute(m_doc, row, display);
            QCOMPARE(dialog.paymentsEdit()->text(), expected.payments);
            QCOMPARE(dialog.lastPaymentEdit()->text(), expected.lastPayment);
        }
        QVERIFY(messages.boxes.isEmpty());
        dialog.reject();
    }

    // Regression: typed as yyyy-mm-dd, the date of the lump sum of 15 March 2002 went blank: on the
    // way, 2002-03-1 is the payment of 1 March, which the list took and wrote into the box
    // (3/1/2002), and the last digit made it 3/1/20025.
    void typedDateIsNotRewrittenOnTheWay()
    {
        FakeMessages messages;
        TimeLeftDialog dialog(m_doc, m_state.format, 1, messages);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QComboBox *list = dialog.dateCombo();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, QStringLiteral("2002-03-15"));
        QCOMPARE(dialog.typedDate()->text(), QStringLiteral("2002-03-15"));
        const int lumpRow = TimeLeft::rowOfDate(m_doc, Functions::fromQDate(QDate(2002, 3, 15)));
        QVERIFY(lumpRow > 0);
        QCOMPARE(dialog.paymentsEdit()->text(), TimeLeft::compute(m_doc, lumpRow, m_state.format).payments);
        QVERIFY(!dialog.balanceEdit()->text().isEmpty());
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(list->currentIndex(), lumpRow - 1);
        QCOMPARE(dialog.typedDate()->text(), m_state.format.formatDate(Functions::fromQDate(QDate(2002, 3, 15))));
        dialog.reject();
    }

    // Regression: chosen, the date of a lump sum (no payment date) said nothing of it; at the end of
    // the schedule, with no payment after it, the fields went blank without a word.
    void lumpSumDateSaysSo()
    {
        LoanDocument doc = m_doc;
        doc.lumpSums.addRecord(QString(), QStringLiteral("100"), doc.actualLastPaymentDate + 10);
        doc.calculate();
        int lumpRow = 0, lastRow = doc.schedule.rowCount() - 1;
        for (int r = 1; r < lastRow && !lumpRow; ++r)
            lumpRow = doc.schedule.row(r).kind == RowKind::LumpSum ? r : 0;
        QVERIFY(lumpRow > 0 && doc.schedule.row(lastRow).kind == RowKind::LumpSum);
        FakeMessages messages;
        TimeLeftDialog dialog(doc, m_state.format, lumpRow, messages);
        const TimeLeft::Result middle = TimeLeft::compute(doc, lumpRow, m_state.format);
        QCOMPARE(dialog.paymentsEdit()->text(), middle.payments);
        QCOMPARE(dialog.noteLabel()->text(),
                 QStringLiteral("%1 is not a payment date: the time left is counted from the payment of %2.")
                     .arg(m_state.format.formatDate(doc.schedule.row(lumpRow).date),
                          m_state.format.formatDate(doc.schedule.row(lumpRow + 1).date)));
        // Owed on the lump sum's date: the balance after the payment before it, less the lump sum.
        QCOMPARE(dialog.balanceEdit()->text(),
                 m_state.format.currency(doc.schedule.row(lumpRow - 1).closing - doc.schedule.row(lumpRow).lumpSum));
        dialog.dateCombo()->setCurrentIndex(lastRow - 1);
        QCOMPARE(dialog.paymentsEdit()->text(), QString());
        QCOMPARE(dialog.schedulePaymentsEdit()->text(), QStringLiteral("0"));
        QCOMPARE(dialog.noteLabel()->text(),
                 QStringLiteral("%1 is not a payment date, and no payment follows it in the schedule.")
                     .arg(m_state.format.formatDate(doc.schedule.row(lastRow).date)));
        QVERIFY(messages.boxes.isEmpty());
    }

    // Closed with a date no row falls on still typed in the box, the dialog used to take that
    // date once its own members were gone (a use after free, reported by the sanitizer run).
    void closedWhileADateIsTyped()
    {
        FakeMessages messages;
        auto dialog = std::make_unique<TimeLeftDialog>(m_doc, m_state.format, 1, messages);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QComboBox *list = dialog->dateCombo();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, m_state.format.formatDate(m_doc.schedule.row(40).date + 3));
        dialog.reset();
        QVERIFY(messages.boxes.isEmpty());
    }

    void listOpensFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }
    void listOpensFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FakeMessages messages;
        TimeLeftDialog dialog(m_doc, m_state.format, 1, messages);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.dateCombo()->setFocus();
        QTest::keyClick(dialog.dateCombo(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(dialog.dateCombo()->view()->isVisible());
        dialog.dateCombo()->hidePopup();
        dialog.reject();
    }

    // A fixed dialog centred on the screen, whole, without minimize or maximize buttons, even
    // when its owner is small and at the screen's corner.
    void fixedAndCentredOnTheScreen()
    {
        QWidget owner;
        owner.setGeometry(0, 0, 200, 150);
        owner.show();
        FakeMessages messages;
        TimeLeftDialog dialog(m_doc, m_state.format, 1, messages, &owner);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect available = dialog.screen()->availableGeometry();
        QVERIFY(available.contains(dialog.frameGeometry()));
        QVERIFY2((dialog.frameGeometry().center() - available.center()).manhattanLength() <= 40,
                 "centred on the screen");
        QVERIFY2(dialog.lastPaymentEdit()->width() >= dialog.lastPaymentEdit()->sizeHint().width() / 2, "laid out whole");
    }

private:
    AppState m_state;
    LoanDocument m_doc{&m_state.format};
};

QTEST_MAIN(tst_TimeLeftDialog)
#include "tst_timeleftdialog.moc"
