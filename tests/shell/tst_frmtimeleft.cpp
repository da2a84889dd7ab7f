// The time-left dialog's wiring: one date per schedule row, the grid's row preselected, the
// fields showing what TimeLeft::compute gives, and a lump-sum row computed from the next payment.
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/timeleft.h"
#include "documents/documentfile.h"
#include "fakes.h"
#include "shell/dialogs/frmtimeleft.h"
#include "widgets/dateedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <memory>

class tst_frmTimeLeft : public QObject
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
        m_doc.Calculate();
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
        frmTimeLeft dialog(m_doc, m_state.format, gridRow, messages);
        QCOMPARE(dialog.cboDate()->count(), m_doc.gridMain0.rowCount() - 1);
        const int row = std::max(gridRow, 1);
        QCOMPARE(dialog.cboDate()->currentIndex(), row - 1);
        const TimeLeft::Result expected = TimeLeft::compute(m_doc, row, m_state.format);
        QCOMPARE(expected.status, TimeLeft::Result::Status::Ok);
        QCOMPARE(dialog.txtPayments()->text(), expected.payments);
        QCOMPARE(dialog.txtYears()->text(), expected.years);
        QCOMPARE(dialog.txtLastPayment()->text(), expected.lastPayment);
        QVERIFY(dialog.txtPayments()->isReadOnly());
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
        frmTimeLeft dialog(m_doc, display, 1, messages);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QComboBox *list = dialog.cboDate();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        if (selected)
            list->lineEdit()->selectAll();
        else
            list->lineEdit()->end(false);
        const DateValue typed = m_doc.gridMain0.row(40).date + days;
        QTest::keyClicks(list, display.FormatDate(typed));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY2(dialog.isVisible(), "Enter closed the dialog");
        QCOMPARE(dialog.typedDate()->text(), display.FormatDate(typed));
        if (row == 0) {
            QCOMPARE(list->currentIndex(), 0); // the row the dialog opened on
            QVERIFY(dialog.txtPayments()->text().isEmpty());
            QVERIFY(dialog.txtLastPayment()->text().isEmpty());
            QVERIFY2(dialog.lastNote().contains(display.FormatDate(typed)), qPrintable(dialog.lastNote()));
        } else {
            QCOMPARE(list->currentIndex(), row - 1);
            const TimeLeft::Result expected = TimeLeft::compute(m_doc, row, display);
            QCOMPARE(dialog.txtPayments()->text(), expected.payments);
            QCOMPARE(dialog.txtLastPayment()->text(), expected.lastPayment);
        }
        QVERIFY(messages.boxes.isEmpty());
        dialog.reject();
    }

    // Regression: typing 2002-02-15 (payments fall on the 1st) gave "2002-02-015": at "2002-02-1"
    // the list chose the row of 1 February and wrote its date over the typing.
    void typingThroughARowsDateKeepsTheTyping()
    {
        DisplayFormat display(m_state.format.locale(), QStringLiteral("yyyy-MM-dd"));
        FakeMessages messages;
        frmTimeLeft dialog(m_doc, display, 1, messages);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QComboBox *list = dialog.cboDate();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        list->lineEdit()->selectAll();
        const QDate rowDate = Functions::ToQDate(m_doc.gridMain0.row(40).date);
        QCOMPARE(rowDate.day(), 1);
        const QString typed = rowDate.addDays(14).toString(Qt::ISODate);
        QTest::keyClicks(list, typed.chopped(1));
        QCOMPARE(list->currentIndex(), 39); // the row of the 1st, on the way
        QCOMPARE(dialog.typedDate()->text(), typed.chopped(1));
        QTest::keyClicks(list, typed.right(1));
        QCOMPARE(dialog.typedDate()->text(), typed);
        QCOMPARE(dialog.typedDate()->date(), rowDate.addDays(14));
        dialog.reject();
    }

    // Closed with a date no row falls on still typed in the box, the dialog used to take that
    // date once its own members were gone (a use after free, reported by the sanitizer run).
    void closedWhileADateIsTyped()
    {
        FakeMessages messages;
        auto dialog = std::make_unique<frmTimeLeft>(m_doc, m_state.format, 1, messages);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QComboBox *list = dialog->cboDate();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, m_state.format.FormatDate(m_doc.gridMain0.row(40).date + 3));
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
        frmTimeLeft dialog(m_doc, m_state.format, 1, messages);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.cboDate()->setFocus();
        QTest::keyClick(dialog.cboDate(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(dialog.cboDate()->view()->isVisible());
        dialog.cboDate()->hidePopup();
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
        frmTimeLeft dialog(m_doc, m_state.format, 1, messages, &owner);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect available = dialog.screen()->availableGeometry();
        QVERIFY(available.contains(dialog.frameGeometry()));
        QVERIFY2((dialog.frameGeometry().center() - available.center()).manhattanLength() <= 40,
                 "centred on the screen");
        QVERIFY2(dialog.txtLastPayment()->width() >= dialog.txtLastPayment()->sizeHint().width() / 2, "laid out whole");
    }

private:
    AppState m_state;
    LoanDocument m_doc{&m_state.format};
};

QTEST_MAIN(tst_frmTimeLeft)
#include "tst_frmtimeleft.moc"
