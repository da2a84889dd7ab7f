#include "ui/shell/commands/editcommands.h"

#include "core/columnproperties.h"
#include "core/loandocument.h"
#include "core/progress.h"
#include "editing/documenteditor.h"
#include "prepayment/prepaymentplan.h"
#include "ui/editing/lumpsumsdialog.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/views/celleditor.h"
#include "ui/views/documentgrid.h"
#include "ui/views/gridcommands.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTableView>

namespace EditCommands {

void copySelection(DocumentWindow *child)
{
    if (child && child->visibleGrid())
        GridCommands::copySelection(*child->visibleGrid());
}

void selectAll(DocumentWindow *child)
{
    if (child && child->visibleGrid())
        child->visibleGrid()->view()->selectAll();
}

void pasteNumber(DocumentWindow *child)
{
    if (canPaste(child))
        child->cellEditor()->pasteNumber(QGuiApplication::clipboard()->text());
}

bool canPaste(const DocumentWindow *child)
{
    return child && child->currentView() == DocumentWindow::View::Detailed && !QGuiApplication::clipboard()->text().isEmpty();
}

void setColumnAlignment(DocumentWindow *child, Qt::Alignment alignment)
{
    DocumentGrid *grid = child ? child->visibleGrid() : nullptr;
    if (!grid)
        return;
    ScheduleGrid *detailed = child->grid();
    if (grid != detailed) {
        GridCommands::setAlignment(*grid, alignment); // the summary's alignment is not kept
        return;
    }
    detailed->storeColumnLayout();
    const ColumnProperties before = child->editor()->columns();
    ColumnProperties after = before;
    for (int c : GridCommands::selectedColumns(*grid)) {
        if (const auto column = detailed->model()->scheduleColumnAt(c))
            after.alignments[size_t(*column)] = alignment;
    }
    if (after == before)
        return;
    const QString name = alignment == Qt::AlignLeft ? QCoreApplication::translate("EditCommands", "Align Left")
        : alignment == Qt::AlignRight             ? QCoreApplication::translate("EditCommands", "Align Right")
                                                  : QCoreApplication::translate("EditCommands", "Center");
    child->editor()->setColumns(before, after, name);
}

void showLumpSums(DocumentWindow *child, MessageSink &messages, const PrivilegeLimits &limits, QWidget *owner)
{
    if (!child)
        return;
    CellEditor *cells = child->cellEditor();
    cells->followScroll();
    LumpSumsDialog dialog(child->doc(), child->doc().format(), child->grid()->currentRow(), messages, owner);
    dialog.setPrivileges(limits);
    if (dialog.exec() == QDialog::Accepted && dialog.changed()) {
        DocumentEditor *editor = child->editor();
        if (dialog.planAdded())
            editor->setTables({child->doc().rateChanges, dialog.payments(), dialog.table()},
                              PrepaymentPlan::changeName());
        else
            editor->setLumpSums(dialog.table());
    }
    cells->placeOverCell();
}

void autoFitColumns(DocumentWindow *child, ProgressSink &progress)
{
    if (!child)
        return;
    ScheduleGrid *grid = child->grid();
    DocumentEditor *editor = child->editor();
    const int topRow = grid->topRow();
    grid->storeColumnLayout();
    const ColumnProperties before = editor->columns();
    progress.showProgressBar(true);
    progress.setProgressUpperBound(100);
    grid->autoSize(&progress);
    progress.showProgressBar(false);
    // Always a change, even when every width stays: AutoFit marks the document changed.
    editor->setColumns(before, editor->columns(), QCoreApplication::translate("EditCommands", "AutoFit Columns"));
    if (topRow > 0)
        grid->setTopRow(topRow);
}

} // namespace EditCommands
