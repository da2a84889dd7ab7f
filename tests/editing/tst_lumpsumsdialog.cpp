// The lump sums dialog's wiring: the proposal, Add and Remove, the message for a date out of
// range, and what OK hands back.
#include "core/messagesink.h"
#include "editing/lumpsumbalance.h"
#include "schedulefixture.h"
#include "ui/editing/lumpsumsdialog.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
class RecordingMessages final : public MessageSink
{
public:
    QStringList texts, questions;
    Answer answer = Answer::Cancel;
    void message(const QString &text, const QString &, Icon) override { texts << text; }
    Answer askYesNoCancel(const QString &text, const QString &, Icon) override
    {
        questions << text;
        return answer;
    }
};
} // namespace

class tst_LumpSumsDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void opensWithProposalAndDisabledButtons();
    void addThreeAndRemove();
    void outOfRangeDateIsPulledBack();
    void typedDateIsTheDateAdded_data();
    void typedDateIsTheDateAdded();
    void lumpSumAboveTheBalanceOffersTheRepayingAmount();
    void screenshot();
};

void tst_LumpSumsDialog::cleanup() { QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open"); }

void tst_LumpSumsDialog::opensWithProposalAndDisabledButtons()
{
    auto f = ScheduleFixture::withChanges();
    RecordingMessages messages;
    LumpSumsDialog dialog(*f->doc, f->state.format, 11, messages); // payment 10, with its 1000 lump sum
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lump Sums"));
    QVERIFY(!dialog.addButton()->isEnabled());
    QVERIFY(!dialog.removeButton()->isEnabled());
    QVERIFY(dialog.addButton()->isDefault());
    QCOMPARE(dialog.dateEdit()->date(), Functions::toQDate(f->due(10)));
    QCOMPARE(dialog.dateEdit()->displayFormat(), f->state.format.dateFormat());
    QCOMPARE(dialog.dateEdit()->minimumDate(), Functions::toQDate(dialog.list().minDate()));
    QCOMPARE(dialog.amountEdit()->value(), OptionalDouble(1000));
    QCOMPARE(dialog.lumpSumTable()->rowCount(), 2);
    QCOMPARE(dialog.lumpSumTable()->horizontalHeaderItem(0)->text(), QStringLiteral("Date"));
    QCOMPARE(dialog.lumpSumTable()->horizontalHeaderItem(1)->text(), QStringLiteral("Amount"));
    QCOMPARE(dialog.lumpSumTable()->columnCount(), 2); // no hidden day-number column for a screen reader to read
    QCOMPARE(dialog.lumpSumTable()->item(0, 1)->text(), QStringLiteral("$1,000.00"));
    QVERIFY(!dialog.changed());
}

void tst_LumpSumsDialog::addThreeAndRemove()
{
    ScheduleFixture f(10000, 0.06, 0, 24, 450);
    f.calculate();
    RecordingMessages messages;
    LumpSumsDialog dialog(*f.doc, f.state.format, 5, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QPair<QDate, QString>> entries = {
        {QDate(2001, 6, 15), "5000"}, {QDate(2000, 3, 10), "1500"}, {QDate(2000, 11, 1), "2500.5"}};
    for (const auto &[date, amount] : entries) {
        dialog.dateEdit()->setDate(date);
        dialog.amountEdit()->setFocus();
        dialog.amountEdit()->selectAll();
        QTest::keyClicks(dialog.amountEdit(), amount);
        QVERIFY2(dialog.addButton()->isEnabled(), qPrintable(amount));
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    }
    QTableWidget *list = dialog.lumpSumTable();
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("3/10/2000"));
    QCOMPARE(list->item(1, 1)->text(), QStringLiteral("$2,500.50"));
    QCOMPARE(list->item(2, 0)->text(), QStringLiteral("6/15/2001"));
    QCOMPARE(list->selectionModel()->selectedRows().first().row(), 1); // the last one added (1 November), sorted
    QVERIFY(dialog.removeButton()->isEnabled());
    QVERIFY(dialog.changed());
    QCOMPARE(dialog.table().recordCount(), 3);
    // Clicking a row takes its date and amount; Remove takes the selected row away.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1, 0)).center());
    QCOMPARE(dialog.dateEdit()->date(), QDate(2000, 11, 1));
    QCOMPARE(dialog.amountEdit()->value(), OptionalDouble(2500.5));
    QTest::mouseClick(dialog.removeButton(), Qt::LeftButton);
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->item(1, 0)->text(), QStringLiteral("6/15/2001"));
    dialog.reject();
}

void tst_LumpSumsDialog::outOfRangeDateIsPulledBack()
{
    ScheduleFixture f(10000, 0.06, 0, 24, 450);
    f.calculate();
    RecordingMessages messages;
    LumpSumsDialog dialog(*f.doc, f.state.format, 5, messages);
    // The picker keeps to the range; a date let through anyway is refused by Add.
    dialog.dateEdit()->setMinimumDate(QDate(1990, 1, 1));
    dialog.dateEdit()->setDate(QDate(1995, 1, 1));
    dialog.amountEdit()->setFocus();
    QTest::keyClicks(dialog.amountEdit(), "100");
    QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Date is out of range")});
    QCOMPARE(dialog.dateEdit()->date(), Functions::toQDate(dialog.list().minDate()));
    QCOMPARE(dialog.lumpSumTable()->rowCount(), 0);
}

void tst_LumpSumsDialog::typedDateIsTheDateAdded_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("selected"); // the date box's text selected before typing
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("added"); // invalid: nothing is added
    for (const bool selected : {true, false}) {
        const char *how = selected ? "selected" : "not selected";
        // Typed 01/06/2027 used to be added on 02/07/2027, and 3/1/2027 on 7/2/2027.
        QTest::addRow("dd/MM/yyyy, %s", how) << "dd/MM/yyyy" << selected << "01/06/2001" << QDate(2001, 6, 1);
        QTest::addRow("M/d/yyyy, %s", how) << "M/d/yyyy" << selected << "3/1/2001" << QDate(2001, 3, 1);
        QTest::addRow("yyyy-MM-dd, %s", how) << "yyyy-MM-dd" << selected << "2001-03-01" << QDate(2001, 3, 1);
    }
    QTest::newRow("no 30 February") << "M/d/yyyy" << true << "2/30/2001" << QDate();
    QTest::newRow("after the last payment") << "M/d/yyyy" << true << "1/1/2002" << QDate();
}

void tst_LumpSumsDialog::typedDateIsTheDateAdded()
{
    QFETCH(QString, format);
    QFETCH(bool, selected);
    QFETCH(QString, typed);
    QFETCH(QDate, added);
    ScheduleFixture f(10000, 0.06, 0, 24, 450); // payments from 1/1/2000 to 12/1/2001
    f.state.format.setDateFormat(format);
    f.calculate();
    RecordingMessages messages;
    LumpSumsDialog dialog(*f.doc, f.state.format, 5, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    DateEdit *date = dialog.dateEdit();
    QTRY_VERIFY(date->hasFocus());
    if (selected)
        date->selectAll();
    else
        date->end(false);
    QTest::keyClicks(date, typed);
    QTest::keyClick(date, Qt::Key_Tab);
    QTest::keyClicks(dialog.amountEdit(), "100");
    QCOMPARE(dialog.addButton()->isEnabled(), added.isValid());
    QTest::keyClick(dialog.amountEdit(), Qt::Key_Return); // Add is the default button
    if (!added.isValid()) {
        QCOMPARE(dialog.list().count(), 0);
        QVERIFY2(date->lastNote().contains(f.state.format.formatDate(dialog.list().maxDate())),
                 qPrintable(date->lastNote()));
        QCOMPARE(date->text(), typed); // kept for correcting
        QVERIFY(messages.texts.isEmpty());
        return;
    }
    QCOMPARE(dialog.list().count(), 1);
    QCOMPARE(Functions::toQDate(dialog.list().item(0).date), added);
    QCOMPARE(dialog.lumpSumTable()->item(0, 0)->text(), f.state.format.formatDate(Functions::fromQDate(added)));
    dialog.reject();
}

// Regression: a lump sum larger than the balance was taken without a word, and the schedule
// ended with a negative balance. Add asks; the balance counts the lump sums listed so far.
void tst_LumpSumsDialog::lumpSumAboveTheBalanceOffersTheRepayingAmount()
{
    ScheduleFixture f(10000, 0.06, 0, 24, 450);
    f.calculate();
    RecordingMessages messages;
    messages.answer = MessageSink::Answer::Yes;
    LumpSumsDialog dialog(*f.doc, f.state.format, 5, messages);
    auto add = [&](QDate date, const char *amount) {
        dialog.dateEdit()->setDate(date);
        dialog.amountEdit()->setFocus();
        dialog.amountEdit()->selectAll();
        QTest::keyClicks(dialog.amountEdit(), amount);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    };
    add(QDate(2000, 3, 10), "4000");
    QVERIFY(messages.questions.isEmpty());
    ChangeTable listed = dialog.table();
    const DateValue date = Functions::fromQDate(QDate(2001, 1, 1));
    const auto repaying = LumpSumBalance::repayingAmount(*f.doc, listed, date, 9000);
    QVERIFY(repaying && *repaying > 0 && *repaying < 9000);
    add(QDate(2001, 1, 1), "9000");
    QCOMPARE(messages.questions.size(), 1);
    QCOMPARE(dialog.list().count(), 2);
    QCOMPARE(dialog.list().item(1).amount, *repaying);
    // Keeping it: the amount typed goes in as it is.
    messages.answer = MessageSink::Answer::No;
    add(QDate(2001, 2, 1), "9000");
    QCOMPARE(messages.questions.size(), 1); // the loan is repaid by then: nothing to ask
    add(QDate(2000, 12, 1), "9000");
    QCOMPARE(messages.questions.size(), 2);
    QCOMPARE(dialog.list().item(1).date, Functions::fromQDate(QDate(2000, 12, 1)));
    QCOMPARE(dialog.list().item(1).amount, 9000.0);
}

void tst_LumpSumsDialog::screenshot()
{
    auto f = ScheduleFixture::withChanges();
    f->addLumpSum(f->due(18), 2500);
    f->calculate();
    RecordingMessages messages;
    LumpSumsDialog dialog(*f->doc, f->state.format, 11, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString out = qEnvironmentVariable("PRENTIVA_LUMPSUMS_SHOT");
    if (!out.isEmpty())
        QVERIFY(dialog.grab().save(out));
    dialog.reject();
}

QTEST_MAIN(tst_LumpSumsDialog)
#include "tst_lumpsumsdialog.moc"
