// The time-left dialog's wiring: one date per schedule row, the grid's row preselected, the
// fields showing what TimeLeft::compute gives, and a lump-sum row computed from the next payment.
#include "appstate.h"
#include "documentfile.h"
#include "fakes.h"
#include "frmtimeleft.h"
#include "loandocument.h"
#include "timeleft.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

class tst_frmTimeLeft : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ColumnProperties columns;
        PrintOptions print;
        const auto result = DocumentFile::read(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"), m_doc,
                                               columns, print);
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
        QVERIFY2((dialog.frameGeometry().center() - available.center()).manhattanLength() <= 40, "centred on the screen");
        QVERIFY2(dialog.txtLastPayment()->width() >= dialog.txtLastPayment()->sizeHint().width() / 2, "laid out whole");
    }

private:
    AppState m_state;
    LoanDocument m_doc{&m_state.format};
};

QTEST_MAIN(tst_frmTimeLeft)
#include "tst_frmtimeleft.moc"
