// Edit > Prepayment Plan... through the main window: one "Prepayment Plan" change, undone to the
// identical schedule and the clean state, with the comparison against the loan without its
// changes still showing the saving; and the in-cell box's warning beyond the privileges.
#include "../support/scheduletexts.h"
#include "core/appstate.h"
#include "core/loancomparison.h"
#include "core/loandocument.h"
#include "editing/documenteditor.h"
#include "shellfixture.h"
#include "ui/editing/lumpsumsdialog.h"
#include "ui/prepayment/prepaymentplandialog.h"
#include "ui/shell/commands/comparisoncommands.h"
#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/views/celleditor.h"
#include "ui/views/comparisonview.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"
#include "ui/widgets/numericedit.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

// Drives the mortgage example through a real main window, from menu action or typed cell entry to
// the document, its undo stack and the messages shown. Each test starts on a newly started window
// and works on its own writable copy of the example. The modal dialogs block the call that opens
// them, so the code that fills them in is queued on a zero timer beforehand and runs inside the
// dialog's event loop. Schedules are compared as text taken before the change and after undo.
class tst_PrepaymentCommand : public QObject, public ShellFixture<>
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporarySettings(); }
    void init();
    void cleanup() { stopMain(); }
    void planIsOneChangeUndoneToTheCleanState();
    void planFromTheLumpSumsDialogIsOneChange();
    void cellEntryBeyondThePrivilegeWarnsAndStays();

private:
    DocumentWindow *openMortgage();
    QAction *planAction() const;
};

// Runs before each test. The United States texts fix the date and currency forms that the expected
// messages spell out, and the window must be active before widgets can take keyboard focus for the
// typed keys.
void tst_PrepaymentCommand::init()
{
    startMain(Texts::UnitedStates);
    QApplication::setActiveWindow(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

// Gives the active document after opening a fresh copy of the example, or null when the copy
// fails. The old copy goes first because QFile::copy does not overwrite.
DocumentWindow *tst_PrepaymentCommand::openMortgage()
{
    const QString path = m_files.filePath(QStringLiteral("mortgage.pva"));
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(PRENTIVA_TEST_DATA "/../../examples/mortgage.pva"), path))
        return nullptr;
    // QFile::copy carries the source's permissions over, so a read-only example would otherwise
    // give a read-only copy.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    m_main->lifecycle().openPath(path);
    return m_main->activeDocument();
}

QAction *tst_PrepaymentCommand::planAction() const
{
    return m_main->findChild<QAction *>(QStringLiteral("prepaymentPlanAction"));
}

void tst_PrepaymentCommand::planIsOneChangeUndoneToTheCleanState()
{
    DocumentWindow *child = openMortgage();
    QVERIFY(child);
    QAction *plan = planAction();
    QVERIFY(plan && plan->isEnabled());
    const QStringList before = scheduleTexts(child->doc());
    // Must be queued before the trigger below, which returns only once the dialog has closed.
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<PrepaymentPlanDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->amountEdit()->setFocus();
        QTest::keyClicks(dialog->amountEdit(), QStringLiteral("20000"));
        dialog->accept();
    });
    plan->trigger();
    QCOMPARE(child->editor()->undoStack()->count(), 1);
    QCOMPARE(m_main->actions().undoAction->text(), QStringLiteral("&Undo Prepayment Plan"));
    QVERIFY(child->editor()->isChanged());
    QCOMPARE(child->doc().lumpSums.recordCount(), 25); // 24 anniversaries and the document's own
    QVERIFY(scheduleTexts(child->doc()) != before);

    // What the plan saves, as the comparison shows it.
    auto *commands = m_main->findChild<ComparisonCommands *>();
    QVERIFY(commands);
    // The second comparison action sets the loan against itself without its changes. It is picked
    // by position, so reordering the actions breaks this step.
    commands->actions().at(1)->trigger();
    auto *comparison = m_main->findChild<ComparisonWindow *>();
    QVERIFY2(comparison, "no comparison without the changes");
    const LoanDocument plain = LoanComparison::withoutChanges(child->doc());
    QTableWidget *t = comparison->view()->table();
    QString saved;
    // The row is found by its heading, so the table's order does not matter; with no such row the
    // text stays empty and the comparison below fails.
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->verticalHeaderItem(r)->text() == QLatin1String("Interest Saved"))
            saved = t->item(r, 0)->text();
    QCOMPARE(saved, m_state->format.currency(plain.totalInterest - child->doc().totalInterest));

    // The comparison came to the front when it opened; the document has to be active again before
    // Undo is triggered.
    m_main->mdiArea()->setActiveSubWindow(child->subWindow());
    m_main->actions().undoAction->trigger();
    QCOMPARE(scheduleTexts(child->doc()), before);
    QVERIFY2(!child->editor()->isChanged(), "the undone plan left the document changed");
}

void tst_PrepaymentCommand::planFromTheLumpSumsDialogIsOneChange()
{
    DocumentWindow *child = openMortgage();
    QVERIFY(child);
    const QStringList before = scheduleTexts(child->doc());
    bool planned = false;
    // The timers nest as the dialogs do: the outer one runs in the lump sums dialog and queues the
    // inner one before the click that opens the plan dialog. The click returns once the plan is
    // accepted, and only then is the outer dialog accepted.
    QTimer::singleShot(0, this, [this, &planned] {
        auto *lumpSums = qobject_cast<LumpSumsDialog *>(QApplication::activeModalWidget());
        if (!lumpSums)
            return;
        QTimer::singleShot(0, this, [&planned] {
            auto *plan = qobject_cast<PrepaymentPlanDialog *>(QApplication::activeModalWidget());
            if (!plan)
                return;
            plan->lumpSumGroup()->setChecked(false);
            plan->increaseGroup()->setChecked(true);
            plan->percentEdit()->setFocus();
            QTest::keyClicks(plan->percentEdit(), QStringLiteral("3"));
            // Calling accept() directly does not go through the OK button, so its state is noted
            // first. The flag also stays false if either dialog never appeared.
            planned = plan->okButton()->isEnabled();
            plan->accept();
        });
        lumpSums->addPlanButton()->click();
        lumpSums->accept();
    });
    m_main->actions().lumpSumsAction->trigger();
    QVERIFY2(planned, "no plan was made in the lump sums dialog");
    // Yearly increases from 1 August 2025 until the loan is paid off (the one of 2029 replacing
    // the document's own), as one change.
    QCOMPARE(child->doc().paymentChanges.recordCount(), 18);
    QCOMPARE(child->doc().paymentChangeAmount(1), 2450.22);
    QCOMPARE(child->editor()->undoStack()->count(), 1);
    QCOMPARE(m_main->actions().undoAction->text(), QStringLiteral("&Undo Prepayment Plan"));
    m_main->actions().undoAction->trigger();
    QCOMPARE(scheduleTexts(child->doc()), before);
    QVERIFY(!child->editor()->isChanged());
}

void tst_PrepaymentCommand::cellEntryBeyondThePrivilegeWarnsAndStays()
{
    DocumentWindow *child = openMortgage();
    QVERIFY(child);
    // Payment 13, 1 August 2025: loan year 2, which holds the document's 10,000 of 15 March 2026.
    QTableView *view = child->grid()->view();
    ScheduleModel *model = child->grid()->model();
    view->setFocus();
    view->setCurrentIndex(model->index(13, model->displayColumnOf(ScheduleColumn::LumpSum)));
    // The first key goes to the grid and opens the in-cell box; the other digits go to the box
    // itself, making 70,000.
    QTest::keyClick(view, '7');
    QTest::keyClicks(child->cellEditor()->cellEdit(), QStringLiteral("0000"));
    QTest::keyClick(child->cellEditor()->cellEdit(), Qt::Key_Return);
    // The document's own lump sum and the new one: the warning does not reject the entry.
    QCOMPARE(child->doc().lumpSums.recordCount(), 2);
    QCOMPARE(m_messages.boxes.size(), 1);
    QCOMPARE(m_messages.boxes[0].icon, MessageSink::Icon::Warning);
    // Both lump sums of the loan year count: 70,000 + 10,000 = 80,000, which is 17,366.75 over the
    // 62,633.25 allowed, 15 % of 417,555.
    QCOMPARE(m_messages.boxes[0].text,
             QStringLiteral("Loan year 2 (8/1/2025 to 7/31/2026): lump sums exceed the 15 % privilege by $17,366.75"));
    // 0: no check.
    m_state->privileges.lumpSumPercent = 0;
    // Payment 14 falls in the same loan year, already over the limit, so even an entry of 5 would
    // warn if the check still ran.
    view->setCurrentIndex(model->index(14, model->displayColumnOf(ScheduleColumn::LumpSum)));
    QTest::keyClick(view, '5');
    QTest::keyClick(child->cellEditor()->cellEdit(), Qt::Key_Return);
    QCOMPARE(child->doc().lumpSums.recordCount(), 3);
    // Still the one box from the first entry.
    QCOMPARE(m_messages.boxes.size(), 1);
}

QTEST_MAIN(tst_PrepaymentCommand)
#include "tst_prepaymentcommand.moc"
