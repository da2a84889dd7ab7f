// The Edit and Format commands through the main window: Undo / Redo named after the change and
// following the active document, the saved state as the clean one, alignment, AutoFit,
// Properties and the lump sums dialog undone to the identical schedule, Copy and Paste.
#include "../support/scheduletexts.h"
#include "core/appstate.h"
#include "documents/documentfile.h"
#include "editing/documenteditor.h"
#include "shellfixture.h"
#include "ui/editing/lumpsumsdialog.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/views/celleditor.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"
#include "wizard/loanwizardmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <cmath>

namespace {
// Opened without QIODevice::Text, so the bytes come as they stand on disk, line ends included. A
// file that can't be opened gives the same empty array as an empty one.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots as test functions, in the order declared, with init() before and
// cleanup() after each one. A document opened by one test is therefore not there for the next. The
// helpers stand under plain private so that they are not run as tests.
class tst_EditCommands : public QObject, public ShellFixture<>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void undoRedoNamedAfterChange();
    void undoBackToSavedStateAsksNothing();
    void openEntryTakenBySaveAndClose();
    void undoFollowsActiveDocument();
    void undoAndRedoShowTheChangedCell();
    void alignRightUndone();
    void autoFitUndone();
    void draggedColumnWidthIsAnUndoableChange();
    void propertiesUndone();
    void propertiesKeepsOrAsksAndIsOneUndoStep();
    void lumpSumsDialogWritesBackOnlyChanges();
    void copyAndPasteThroughMenus();
    void pasteIsDisabledInTheSummaryView();
    void statusBarTellsCellKind();
    void editedFileIsTheSameInEveryLocale();

private:
    DocumentWindow *openCopy(const QString &name = QStringLiteral("personal-loan.pva"));
    // Asks the document's editor, not the window title or a menu. The tests use it for both
    // directions: true after an edit, false again after Save or after an undo back to the saved
    // state.
    bool changed(DocumentWindow *child) const { return child->editor()->isChanged(); }
    // scheduleRow counts from 1, scheduleColumn is a ScheduleColumn value given as a number:
    // below, 3 takes a rate, 8 a payment and 9 a lump sum.
    void typeInto(DocumentWindow *child, int scheduleRow, int scheduleColumn, const QString &text);
};

// Runs once, ahead of the first init(), so the settings are switched before a main window is
// started.
void tst_EditCommands::initTestCase() { useTemporarySettings(); }

void tst_EditCommands::init()
{
    startMain(Texts::UnitedStates); // the texts compared are a U.S. user's
    // Focus and the active window decide where keys and menu commands go, so the test waits until
    // the main window really is active. A QVERIFY failing here makes Qt Test skip the test
    // function that was to follow.
    QApplication::setActiveWindow(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

// Qt Test calls this after a failed test too, so a check that returns early still gets its main
// window stopped.
void tst_EditCommands::cleanup() { stopMain(); }

// Opens a writable copy of a test data file, so that saving never touches the original. Gives null
// when the copy can't be made, which is why callers check the pointer before using it.
DocumentWindow *tst_EditCommands::openCopy(const QString &name)
{
    const QString path = m_files.filePath(name);
    // QFile::copy() does not overwrite. Without the removal a second call with the same name in
    // one test would fail; with it, that call starts again from the original contents.
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(PRENTIVA_TEST_DATA "/") + name, path))
        return nullptr;
    // The copy takes over the permissions of its source. From a read-only source tree it could not
    // be written by Save.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    m_main->lifecycle().openPath(path);
    return m_main->activeDocument();
}

// Enters text the way a user does: one key on the grid opens the cell editor, the rest goes into
// its box, and Return ends the entry. For "300" the grid gets '3' and the box "00"; for "9" the
// box gets only Return. The text must not be empty, since its first character is read
// unconditionally.
void tst_EditCommands::typeInto(DocumentWindow *child, int scheduleRow, int scheduleColumn, const QString &text)
{
    QTableView *view = child->grid()->view();
    ScheduleModel *model = child->grid()->model();
    view->setFocus();
    // Schedule row 4 is model row 3. The column goes through displayColumnOf() because the model's
    // columns are numbered by display position, not by ScheduleColumn.
    view->setCurrentIndex(model->index(scheduleRow - 1, model->displayColumnOf(ScheduleColumn(scheduleColumn))));
    QTest::keyClick(view, text.at(0).toLatin1());
    QTest::keyClicks(child->cellEditor()->cellEdit(), text.mid(1));
    QTest::keyClick(child->cellEditor()->cellEdit(), Qt::Key_Return);
}

void tst_EditCommands::undoRedoNamedAfterChange()
{
    DocumentWindow *child = openCopy();
    QVERIFY(child);
    const MainActions &a = m_main->actions();
    QVERIFY(!a.undoAction->isEnabled());
    QCOMPARE(a.undoAction->text(), QStringLiteral("&Undo"));
    // The schedule is kept as texts before and after the change, so that undo and redo can each be
    // compared with the whole schedule and not just with the cell typed into.
    const QStringList before = scheduleTexts(child->doc());
    typeInto(child, 4, 3, QStringLiteral("9"));
    const QStringList after = scheduleTexts(child->doc());
    QVERIFY(after != before);
    QCOMPARE(changed(child), true);
    QVERIFY(a.undoAction->isEnabled());
    QCOMPARE(a.undoAction->text(), QStringLiteral("&Undo Rate Change"));
    // The pop-up menu has an Undo action of its own, which must carry the same name as the one in
    // the Edit menu.
    QCOMPARE(a.contextUndoAction->text(), QStringLiteral("&Undo Rate Change"));
    // Tested with contains(), so the action may have further shortcuts beside Ctrl+Y.
    QVERIFY(a.redoAction->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));

    a.undoAction->trigger();
    QCOMPARE(scheduleTexts(child->doc()), before);
    QCOMPARE(changed(child), false);
    QCOMPARE(a.redoAction->text(), QStringLiteral("&Redo Rate Change"));
    a.redoAction->trigger();
    QCOMPARE(scheduleTexts(child->doc()), after);
    QCOMPARE(changed(child), true);
}

void tst_EditCommands::undoBackToSavedStateAsksNothing()
{
    DocumentWindow *child = openCopy();
    QVERIFY(child);
    const MainActions &a = m_main->actions();
    // The first entry is saved and the second is not, so the clean state lies one step up the undo
    // stack and not at its bottom. A single undo must land exactly there, with the payment of 300
    // still in the document.
    typeInto(child, 4, 8, QStringLiteral("300"));
    a.saveAction->trigger();
    QCOMPARE(changed(child), false);
    typeInto(child, 5, 9, QStringLiteral("100"));
    QCOMPARE(changed(child), true);
    a.undoAction->trigger();
    QCOMPARE(changed(child), false);
    // Back as saved: closing asks nothing.
    child->subWindow()->close();
    // The test function runs no event loop of its own here, so deletions put off with
    // deleteLater() would stay pending. Delivering them now lets the checks below see the window
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_messages.boxes.size(), 0);
    QVERIFY(m_main->documents().isEmpty());
    // With no document open there is no stack to undo from.
    QVERIFY(!a.undoAction->isEnabled());

    // Undoing past the save is a change again.
    child = openCopy();
    // openCopy() has put the original file back, so this starts unsaved-to-saved once more: one
    // entry, Save, then undo. The document then differs from its file although its undo stack is
    // back at the bottom.
    typeInto(child, 4, 8, QStringLiteral("310"));
    a.saveAction->trigger();
    a.undoAction->trigger();
    QCOMPARE(changed(child), true);
    // The answer must be queued before close(), because the question is asked and answered inside
    // that call.
    m_messages.answers = {MessageSink::Answer::No};
    child->subWindow()->close();
    QCOMPARE(m_messages.boxes.size(), 1);
}

// Ctrl+S or a close does not take the focus from the box: the entry typed there still goes into
// the document before it is written or the close prompt asks.
void tst_EditCommands::openEntryTakenBySaveAndClose()
{
    DocumentWindow *child = openCopy();
    QVERIFY(child);
    QTableView *view = child->grid()->view();
    ScheduleModel *model = child->grid()->model();
    view->setFocus();
    view->setCurrentIndex(model->index(3, model->displayColumnOf(ScheduleColumn::AnnualRate)));
    // A single key without Return leaves the box open, which is the state this test needs;
    // typeInto() would have ended the entry.
    QTest::keyClick(view, '8');
    QVERIFY(child->cellEditor()->isEditing());
    m_main->actions().saveAction->trigger();
    QVERIFY(!child->cellEditor()->isEditing());
    QCOMPARE(changed(child), false);
    QCOMPARE(child->doc().rateChanges.recordCount(), 1);
    LoanDocument reread;
    ColumnProperties columns;
    PrintOptions print;
    // Read back from disk into separate objects: the count in the open document alone would not
    // show that the entry was taken before the file was written.
    QVERIFY(DocumentFile::read(child->doc().fileName, reread, columns, print).ok());
    QCOMPARE(reread.rateChanges.recordCount(), 1);

    view->setCurrentIndex(model->index(6, model->displayColumnOf(ScheduleColumn::AnnualRate)));
    QTest::keyClick(view, '9');
    // Cancel keeps the window open, so child can still be asked for its state after close()
    // returns.
    m_messages.answers = {MessageSink::Answer::Cancel};
    child->subWindow()->close();
    QCOMPARE(m_messages.boxes.size(), 1); // asked, since the entry made it changed
    QCOMPARE(changed(child), true);
}

void tst_EditCommands::undoFollowsActiveDocument()
{
    DocumentWindow *first = openCopy();
    QVERIFY(first);
    // Gives the first document a step to undo before the second is opened and becomes the active
    // one.
    typeInto(first, 4, 3, QStringLiteral("9"));
    DocumentWindow *second = openCopy(QStringLiteral("mortgage-changes.pva"));
    QVERIFY(second && second != first);
    const MainActions &a = m_main->actions();
    QVERIFY(!a.undoAction->isEnabled()); // the new window's stack is empty
    // Only the active window changes here, no document does; Undo must become enabled from that
    // alone.
    m_main->mdiArea()->setActiveSubWindow(first->subWindow());
    QVERIFY(a.undoAction->isEnabled());
    a.undoAction->trigger();
    QCOMPARE(changed(first), false);
    // The undo must have gone to the first document's stack and left the second one's untouched.
    QCOMPARE(second->editor()->undoStack()->count(), 0);
}

// Regression: after Ctrl+Z no cell was current or selected; the changed cell is, scrolled into
// view, for a cell entry and for the lump sums dialog's list.
void tst_EditCommands::undoAndRedoShowTheChangedCell()
{
    DocumentWindow *child = openCopy(QStringLiteral("mortgage-changes.pva"));
    QVERIFY(child);
    ScheduleModel *model = child->grid()->model();
    QTableView *view = child->grid()->view();
    const MainActions &a = m_main->actions();
    // Checks current cell, selection and visibility together, with the row counted from 1 as in
    // typeInto(). A failing QCOMPARE or QVERIFY2 returns only from the lambda: the failure is
    // recorded, but the test function goes on.
    auto expectCurrent = [&](int scheduleRow, int scheduleColumn) {
        const QModelIndex cell = model->index(scheduleRow - 1, model->displayColumnOf(ScheduleColumn(scheduleColumn)));
        QCOMPARE(view->currentIndex(), cell);
        QVERIFY2(view->selectionModel()->isSelected(cell), "the changed cell is not selected");
        QVERIFY2(view->viewport()->rect().intersects(view->visualRect(cell)), "the changed cell is out of view");
    };
    typeInto(child, 6, 8, QStringLiteral("900"));
    view->setCurrentIndex(model->index(200, model->displayColumnOf(ScheduleColumn::Interest))); // far away
    a.undoAction->trigger();
    expectCurrent(6, 8);
    // Moves away again before the redo; otherwise the cell left current by the undo would satisfy
    // the check.
    view->setCurrentIndex(model->index(0, 1));
    a.redoAction->trigger();
    expectCurrent(6, 8);

    // The lump sums dialog: the first lump sum the list changed. A new one between payments
    // has its own row after the redo; after the undo the payment row before it is current.
    const QDate date(2003, 5, 20);
    // The lump sums dialog blocks trigger() until it is closed, so the input has to be queued
    // first. The timer fires inside the dialog's own event loop, finds it as the active modal
    // widget and fills it in; accept() then lets trigger() return.
    QTimer::singleShot(0, this, [date] {
        auto *dialog = qobject_cast<LumpSumsDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->dateEdit()->setDate(date);
        dialog->amountEdit()->setFocus();
        QTest::keyClicks(dialog->amountEdit(), "4000");
        QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
        dialog->accept();
    });
    a.lumpSumsAction->trigger();
    const Schedule &schedule = child->doc().schedule;
    int lumpRow = 0, paymentRow = 0;
    // Finds the row with the new lump sum's date and the last row dated before it. Both are looked
    // up while the lump sum is in the schedule. The payment row comes earlier, so its number still
    // holds once the undo has taken the lump sum row out.
    for (int r = 1; r < schedule.rowCount(); ++r) {
        if (schedule.row(r).date == Functions::fromQDate(date))
            lumpRow = r;
        else if (schedule.row(r).date < Functions::fromQDate(date))
            paymentRow = r;
    }
    QVERIFY(lumpRow > 0);
    // Current cell moved to the top so that the undo has to bring it to the changed row.
    view->setCurrentIndex(model->index(0, 1));
    a.undoAction->trigger();
    expectCurrent(paymentRow, 9);
    a.redoAction->trigger();
    expectCurrent(lumpRow, 9);
}

void tst_EditCommands::alignRightUndone()
{
    DocumentWindow *child = openCopy();
    QVERIFY(child);
    ScheduleGrid *grid = child->grid();
    ScheduleModel *model = grid->model();
    QTableView *view = grid->view();
    // Brings the editor's column properties in line with what the grid shows before they are
    // copied. The comparison after the undo then measures the alignment command alone.
    grid->storeColumnLayout();
    const ColumnProperties before = child->editor()->columns();
    QList<Qt::Alignment> alignments;
    for (int p = 0; p < model->columnCount(); ++p)
        alignments << model->columnAlignment(p);
    // Display columns 2 to 4 selected.
    view->setCurrentIndex(model->index(3, 2));
    // Model rows 3 to 5 in display columns 2 to 4. The selection is made after the current index
    // is set, since setCurrentIndex() selects by itself and would replace the block.
    view->selectionModel()->select(QItemSelection(model->index(3, 2), model->index(5, 4)),
                                   QItemSelectionModel::ClearAndSelect);
    m_main->actions().alignRightAction->trigger();
    // Columns outside 2 to 4 must keep the alignment noted before, so a command that aligned the
    // whole grid fails here.
    for (int p = 0; p < model->columnCount(); ++p)
        QCOMPARE(model->columnAlignment(p), p >= 2 && p <= 4 ? Qt::Alignment(Qt::AlignRight) : alignments[p]);
    // Regression: the aligned columns were no longer selected.
    const auto aligned = [model] { return QItemSelection(model->index(3, 2), model->index(5, 4)); };
    // aligned() builds the selection anew at each call: a QItemSelection holds persistent indexes,
    // which a model reset would make invalid.
    QCOMPARE(view->selectionModel()->selection(), aligned());
    QCOMPARE(view->currentIndex(), model->index(3, 2));
    // The stored alignments are indexed by schedule column while p is a display position, so
    // scheduleColumnAt() translates between the two.
    for (int p = 2; p <= 4; ++p)
        QCOMPARE(child->editor()->columns().alignments[size_t(*model->scheduleColumnAt(p))], Qt::Alignment(Qt::AlignRight));
    QCOMPARE(m_main->actions().undoAction->text(), QStringLiteral("&Undo Align Right"));
    QCOMPARE(changed(child), true);
    m_main->actions().undoAction->trigger();
    for (int p = 0; p < model->columnCount(); ++p)
        QCOMPARE(model->columnAlignment(p), alignments[p]);
    QCOMPARE(view->selectionModel()->selection(), aligned());
    QCOMPARE(child->editor()->columns(), before);
    QCOMPARE(changed(child), false);
}

void tst_EditCommands::autoFitUndone()
{
    DocumentWindow *child = openCopy(QStringLiteral("mortgage-changes.pva"));
    QVERIFY(child);
    ScheduleGrid *grid = child->grid();
    grid->storeColumnLayout();
    const ColumnProperties before = child->editor()->columns();
    // Scrolled away from the top, so that an AutoFit that jumps back to the first row is noticed.
    grid->setTopRow(50);
    m_main->actions().autoFitAction->trigger();
    QCOMPARE(grid->topRow(), 50);
    QCOMPARE(changed(child), true);
    // Guards the test itself: had AutoFit found the widths already fitting, the undo below would
    // prove nothing.
    QVERIFY2(!(child->editor()->columns() == before), "AutoFit changed no width of this file");
    m_main->actions().undoAction->trigger();
    QCOMPARE(child->editor()->columns(), before);
    // Stores the grid's own layout once more. If the undo had restored only the editor's
    // properties and not the header, the widths would differ now.
    grid->storeColumnLayout();
    QCOMPARE(child->editor()->columns(), before);
    QCOMPARE(changed(child), false);
}

// Regression: a width dragged in the header marked nothing, had no undo and was lost on close
// without a question (it reached the document only at Save, Options, Align or AutoFit).
void tst_EditCommands::draggedColumnWidthIsAnUndoableChange()
{
    DocumentWindow *child = openCopy();
    QVERIFY(child);
    ScheduleGrid *grid = child->grid();
    ScheduleModel *model = grid->model();
    QHeaderView *header = grid->view()->horizontalHeader();
    QUndoStack *stack = child->editor()->undoStack();
    const MainActions &a = m_main->actions();
    const int balance = model->displayColumnOf(ScheduleColumn::EndingBalance);
    const int interest = model->displayColumnOf(ScheduleColumn::Interest);
    QVERIFY(balance > 0 && interest > 0);
    // Widths are checked in two places: this reads the stored value in twips from the editor,
    // while header->sectionSize() gives the pixels on screen.
    const auto width = [child](ScheduleColumn column) {
        return int(child->editor()->columns().widths[size_t(column)]);
    };
    const int balanceBefore = width(ScheduleColumn::EndingBalance), interestBefore = width(ScheduleColumn::Interest);
    const int balancePixels = header->sectionSize(balance), interestPixels = header->sectionSize(interest);
    // A twip is 1/1440 inch. At 96 dpi a column of 100 pixels is 100 * 1440 / 96 = 1500 twips.
    const auto twipsOf = [grid](int pixels) { return int(std::lround(pixels * 1440.0 / grid->view()->logicalDpiX())); };

    // One drag is many moves; a second drag of the same column right after is the same change.
    for (int step = 1; step <= 5; ++step)
        header->resizeSection(balance, balancePixels + 10 * step);
    QCOMPARE(changed(child), true);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(a.undoAction->text(), QStringLiteral("&Undo Column Width"));
    // From +50 to +80 pixels on the same column: the stack stays at one step, which now holds the
    // latest width.
    header->resizeSection(balance, balancePixels + 80);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(width(ScheduleColumn::EndingBalance), twipsOf(balancePixels + 80));
    // Another column is another change.
    header->resizeSection(interest, interestPixels + 30);
    // Only moves of the same column are merged, so the stack now holds balance and interest as
    // separate steps.
    QCOMPARE(stack->count(), 2);
    QCOMPARE(width(ScheduleColumn::Interest), twipsOf(interestPixels + 30));
    // A recomputation keeps the widths the user gave.
    typeInto(child, 4, 8, QStringLiteral("300"));
    QCOMPARE(header->sectionSize(balance), balancePixels + 80);

    a.undoAction->trigger(); // the entry
    // Takes back the interest width alone; the balance column must stay at +80.
    a.undoAction->trigger();
    QCOMPARE(width(ScheduleColumn::Interest), interestBefore);
    QCOMPARE(header->sectionSize(interest), interestPixels);
    QCOMPARE(header->sectionSize(balance), balancePixels + 80);
    a.undoAction->trigger();
    QCOMPARE(width(ScheduleColumn::EndingBalance), balanceBefore);
    // The merged step goes back to the width before the first move, not to the +50 at which the
    // first drag ended.
    QCOMPARE(header->sectionSize(balance), balancePixels);
    QCOMPARE(changed(child), false);
    a.redoAction->trigger();
    QCOMPARE(header->sectionSize(balance), balancePixels + 80);
    QCOMPARE(changed(child), true);

    // Closing asks; the file saved holds the width.
    m_messages.answers = {MessageSink::Answer::Cancel};
    // Answered with Cancel, so the window stays open for the save that follows.
    child->subWindow()->close();
    QCOMPARE(m_messages.boxes.size(), 1);
    a.saveAction->trigger();
    QCOMPARE(changed(child), false);
    LoanDocument reread;
    ColumnProperties columns;
    PrintOptions print;
    QVERIFY(DocumentFile::read(child->doc().fileName, reread, columns, print).ok());
    QCOMPARE(int(columns.widths[size_t(ScheduleColumn::EndingBalance)]), twipsOf(balancePixels + 80));
    // Only the balance step was redone, so the interest width in the file is the one from before
    // the drags.
    QCOMPARE(int(columns.widths[size_t(ScheduleColumn::Interest)]), interestBefore);

    // A drag after the save is a change of its own, not merged into the one saved.
    header->resizeSection(balance, balancePixels + 40);
    QCOMPARE(changed(child), true);
    a.undoAction->trigger();
    QCOMPARE(changed(child), false);
    QCOMPARE(header->sectionSize(balance), balancePixels + 80);
}

void tst_EditCommands::propertiesUndone()
{
    DocumentWindow *child = openCopy();
    QVERIFY(child);
    const QStringList before = scheduleTexts(child->doc());
    const QString title = child->doc().title;
    m_main->lifecycle().editProperties(*child); // the fake wizard enters the sample mortgage and finishes
    // Makes sure the wizard changed the schedule at all, so that the comparison after the undo
    // means something.
    QVERIFY(scheduleTexts(child->doc()) != before);
    QCOMPARE(m_main->actions().undoAction->text(), QStringLiteral("&Undo Properties"));
    m_main->actions().undoAction->trigger();
    QCOMPARE(scheduleTexts(child->doc()), before);
    QCOMPARE(child->doc().title, title);
    QCOMPARE(changed(child), false);
}

// Regression: File > Properties with a new Number of Periods silently dropped a lump sum dated
// between the loan's start and its first payment.
void tst_EditCommands::propertiesKeepsOrAsksAndIsOneUndoStep()
{
    DocumentWindow *child = openCopy(QStringLiteral("lump-sum-before-first-payment.pva"));
    QVERIFY(child);
    // Properties as a user finishes it with another Number of Periods, answering through the
    // main window's messages.
    double term = 0;
    // Replaces the fixture's wizard with a run through the real model. term is captured by
    // reference, so each editProperties() below uses the value assigned just before it. Without an
    // outcome from finish() the runner reports Unchanged.
    m_main->lifecycle().setWizardRunner([this, &term](LoanDocument &doc, bool, QWidget *) {
        LoanWizardModel w(doc.format());
        w.openProperties(doc);
        w.activate();
        for (int step = 1; step < 4; ++step)
            w.next();
        w.editTermNper(term);
        const auto outcome = w.finish(doc, &m_main->messages());
        return outcome ? outcome->change : WizardOutcome::Unchanged;
    });
    // A reference, not a copy: the checks below read the document as it stands after each command
    // and undo.
    const LoanDocument &doc = child->doc();
    const QStringList before = scheduleTexts(doc);
    QCOMPARE(doc.lumpSums.recordCount(), 3);

    // One period count that still has room for the recorded changes: no question may be asked, and
    // the lump sum before the first payment must keep its date.
    term = 299;
    m_main->lifecycle().editProperties(*child);
    QCOMPARE(m_messages.boxes.size(), 0);
    QCOMPARE(doc.termPayments, 299.0);
    QCOMPARE(doc.lumpSums.recordCount(), 3);
    QCOMPARE(doc.lumpSums.date(1), Functions::fromQDate(QDate(1998, 10, 15)));
    m_main->actions().undoAction->trigger();
    QCOMPARE(scheduleTexts(doc), before);

    // Twelve payments leave every change but the first lump sum out: asked, then removed in one step.
    term = 12;
    m_messages.answers = {MessageSink::Answer::Yes};
    // The index is compared and not count(), because the step undone above stays on the stack
    // until a new one replaces it. The count would be 1 both before and after, while the index
    // goes from 0 to 1.
    const int steps = child->editor()->undoStack()->index();
    m_main->lifecycle().editProperties(*child);
    QCOMPARE(m_messages.boxes.size(), 1);
    QVERIFY2(m_messages.boxes.first().text.contains(QStringLiteral("Lump sum on 3/15/2002: $2,500.00")),
             qPrintable(m_messages.boxes.first().text));
    // Removing entries must not be the answer a hasty Return gives, so No is expected as the
    // default button.
    QCOMPARE(m_messages.defaults, QList<MessageSink::Answer>{MessageSink::Answer::No});
    QCOMPARE(doc.lumpSums.recordCount(), 1);
    QCOMPARE(doc.rateChanges.recordCount(), 0);
    QCOMPARE(doc.paymentChanges.recordCount(), 0);
    QCOMPARE(child->editor()->undoStack()->index(), steps + 1);
    m_main->actions().undoAction->trigger();
    // One undo brings back the term together with the removed lump sums, rate changes and payment
    // changes.
    QCOMPARE(scheduleTexts(doc), before);
    QCOMPARE(doc.lumpSums.recordCount(), 3);
    QCOMPARE(changed(child), false);
}

void tst_EditCommands::lumpSumsDialogWritesBackOnlyChanges()
{
    DocumentWindow *child = openCopy(QStringLiteral("mortgage-changes.pva"));
    QVERIFY(child);
    const int lumps = child->doc().lumpSums.recordCount();
    // OK without a change: nothing recorded, nothing changed.
    QTimer::singleShot(0, this, [] {
        if (auto *dialog = qobject_cast<LumpSumsDialog *>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    m_main->actions().lumpSumsAction->trigger();
    // The stack's count shows that not even an empty step was recorded; the changed flag alone
    // could not tell this.
    QCOMPARE(child->editor()->undoStack()->count(), 0);
    QCOMPARE(changed(child), false);

    const QDate date(2003, 5, 20);
    QTimer::singleShot(0, this, [date] {
        auto *dialog = qobject_cast<LumpSumsDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->dateEdit()->setDate(date);
        dialog->amountEdit()->setFocus();
        QTest::keyClicks(dialog->amountEdit(), "4000");
        QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
        dialog->accept();
    });
    const QStringList before = scheduleTexts(child->doc());
    // Opened from the pop-up menu this time, so both actions leading to the dialog are used in
    // this test.
    m_main->actions().contextLumpSumsAction->trigger();
    QCOMPARE(child->doc().lumpSums.recordCount(), lumps + 1);
    QCOMPARE(m_main->actions().undoAction->text(), QStringLiteral("&Undo Lump Sums"));
    QCOMPARE(changed(child), true);
    QVERIFY(scheduleTexts(child->doc()) != before);
    m_main->actions().undoAction->trigger();
    QCOMPARE(scheduleTexts(child->doc()), before);
}

void tst_EditCommands::copyAndPasteThroughMenus()
{
    DocumentWindow *child = openCopy();
    QVERIFY(child);
    ScheduleModel *model = child->grid()->model();
    QTableView *view = child->grid()->view();
    const QModelIndex payment = model->index(3, model->displayColumnOf(ScheduleColumn::Payment));
    view->setFocus();
    view->setCurrentIndex(payment);
    m_main->actions().copyAction->trigger();
    // Copy gives the text as the cell displays it, with the currency sign, and not the bare
    // number.
    QCOMPARE(QGuiApplication::clipboard()->text(), payment.data().toString());
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QLatin1Char('$')));

    QGuiApplication::clipboard()->setText(QStringLiteral("1,234.50"));
    // Brings the menu state up to date with the new clipboard text before Paste is looked at.
    m_main->updateMenus();
    QVERIFY(m_main->actions().pasteAction->isEnabled());
    m_main->actions().pasteAction->trigger();
    QVERIFY(child->cellEditor()->isEditing());
    // Pasting opens the cell editor and does not yet change the document. "1,234.50" arrives as
    // the plain number, without the grouping comma and the last zero; Return below makes it an
    // entry, which the grid shows as $1,234.50.
    QCOMPARE(child->cellEditor()->cellEdit()->text(), QStringLiteral("1234.5"));
    QTest::keyClick(child->cellEditor()->cellEdit(), Qt::Key_Return);
    QCOMPARE(child->doc().paymentChanges.cell(child->doc().paymentChanges.recordCount(), 1).isEmpty(), false);
    QCOMPARE(model->data(payment).toString(), QStringLiteral("$1,234.50"));
}

// Regression: Paste did nothing in the summary view, which has no cell that takes an entry;
// there it is disabled, in the Edit menu and in the pop-up menu.
void tst_EditCommands::pasteIsDisabledInTheSummaryView()
{
    DocumentWindow *child = openCopy();
    QVERIFY(child);
    const MainActions &a = m_main->actions();
    QGuiApplication::clipboard()->setText(QStringLiteral("250"));
    // Checked enabled first, so that the disabled state below comes from the change of view and
    // not from the clipboard.
    QVERIFY(a.pasteAction->isEnabled());
    a.summaryAction->trigger();
    QCOMPARE(child->currentView(), DocumentWindow::View::Summary);
    QVERIFY2(!a.pasteAction->isEnabled(), "Paste is enabled in the summary view");
    QVERIFY(!a.contextPasteAction->isEnabled());
    // Going back to the detailed view must enable both actions again with the clipboard unchanged.
    a.contextDetailedViewAction->trigger();
    QVERIFY(a.pasteAction->isEnabled());
    QVERIFY(a.contextPasteAction->isEnabled());
}

void tst_EditCommands::statusBarTellsCellKind()
{
    DocumentWindow *child = openCopy();
    QVERIFY(child);
    ScheduleModel *model = child->grid()->model();
    QTableView *view = child->grid()->view();
    // Finds the status bar label by the end of its text. An empty result means that no label tells
    // a cell kind, and the comparison then fails.
    auto panelText = [this] {
        for (QLabel *label : m_main->statusBar()->findChildren<QLabel *>())
            if (label->text().endsWith(QLatin1String(" Cell")))
                return label->text();
        return QString();
    };
    // The same column in two rows: the rate in the first row is read only, the one in the third
    // can be changed. The kind thus depends on the row as well as the column.
    view->setCurrentIndex(model->index(0, model->displayColumnOf(ScheduleColumn::AnnualRate)));
    QCOMPARE(panelText(), QStringLiteral("Read Only Cell"));
    view->setCurrentIndex(model->index(2, model->displayColumnOf(ScheduleColumn::AnnualRate)));
    QCOMPARE(panelText(), QStringLiteral("Updatable Cell"));
}

// Typed into the grid and saved in the locale the suite runs in, in the user's own texts, a
// document is the file the command-line tool writes for the same changes under C. Under fr_CA
// no document could be saved at all.
void tst_EditCommands::editedFileIsTheSameInEveryLocale()
{
    // init() started with U.S. texts; this test needs the formats of the locale it runs in, set
    // before the document is opened.
    m_state->format.setLocale(DisplayFormat::userLocale());
    DocumentWindow *child = openCopy(QStringLiteral("mortgage-changes.pva"));
    QVERIFY(child);
    // The command-line tool names a change by date where typeInto() takes a row. This turns the
    // row into an option and its argument, the due date in ISO form followed by the value, as in
    // "--rate" and "2003-05-01=9".
    auto change = [child](const char *option, int row, const char *value) {
        const QDate due = Functions::toQDate(child->doc().schedule.row(row).date);
        return QStringList{QLatin1String(option), due.toString(Qt::ISODate) + QLatin1Char('=') + QLatin1String(value)};
    };
    // Built before anything is typed, so the dates come from the schedule as opened. Rows and
    // values must match the three typeInto() calls below.
    const QStringList changes =
        change("--rate", 4, "9") + change("--payment", 6, "900") + change("--lump-sum", 7, "1000");
    typeInto(child, 4, 3, QStringLiteral("9"));
    typeInto(child, 6, 8, QStringLiteral("900"));
    typeInto(child, 7, 9, QStringLiteral("1000"));
    m_main->actions().saveAction->trigger();
    QCOMPARE(changed(child), false);
    const QString saved = child->doc().fileName;
    const QStringList shown = scheduleTexts(child->doc());

    const QString expected = m_files.filePath(QStringLiteral("expected.pva"));
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, so the tool runs under C whatever the
    // suite's locale is. The rest of the environment is passed on.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(PRENTIVA_CLI),
              QStringList{QStringLiteral("edit"), QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"),
                          QStringLiteral("-o"), expected}
                  + changes);
    QVERIFY(cli.waitForFinished(30000));
    // On failure the tool's own error output becomes the test's message.
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    // Compared byte for byte, so a decimal comma or a localized date in the saved file would show
    // up.
    QCOMPARE(contents(saved), contents(expected));

    // Reopened, it shows the schedule it was saved with.
    child->subWindow()->close();
    // Carries out the pending deletion of the closed window before the same path is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_main->lifecycle().openPath(saved);
    QVERIFY(m_main->activeDocument());
    QCOMPARE(scheduleTexts(m_main->activeDocument()->doc()), shown);
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(tst_EditCommands)
#include "tst_editcommands.moc"
