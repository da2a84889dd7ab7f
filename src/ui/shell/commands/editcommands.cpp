#include "ui/shell/commands/editcommands.h"

#include "core/columnproperties.h"
#include "core/loandocument.h"
#include "core/progress.h"
#include "editing/documenteditor.h"
#include "prepayment/prepaymentplan.h"
#include "ui/editing/frmlumpsums.h"
#include "ui/shell/windows/frmchild.h"
#include "ui/views/celleditor.h"
#include "ui/views/documentgrid.h"
#include "ui/views/gridcommands.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTableView>

namespace EditCommands {

void copySelection(frmChild *child)
{
    if (child && child->VisibleGrid())
        GridCommands::copySelection(*child->VisibleGrid());
}

void selectAll(frmChild *child)
{
    if (child && child->VisibleGrid())
        child->VisibleGrid()->view()->selectAll();
}

void pasteNumber(frmChild *child)
{
    if (canPaste(child))
        child->cellEditor()->pasteNumber(QGuiApplication::clipboard()->text());
}

bool canPaste(const frmChild *child)
{
    return child && child->currentView() == frmChild::View::Detailed && !QGuiApplication::clipboard()->text().isEmpty();
}

void setColumnAlignment(frmChild *child, qint16 code)
{
    DocumentGrid *grid = child ? child->VisibleGrid() : nullptr;
    if (!grid)
        return;
    ScheduleGrid *detailed = child->grid();
    if (grid != detailed) {
        GridCommands::setAlignment(*grid, code); // the summary's alignment is not kept
        return;
    }
    detailed->StoreToArray();
    const ColumnProperties before = child->editor()->columns();
    ColumnProperties after = before;
    for (int c : GridCommands::selectedColumns(*grid)) {
        if (const auto column = detailed->model()->scheduleColumnAt(c))
            after.alignments[size_t(*column)] = code;
    }
    if (after == before)
        return;
    const QString name = code == ColumnProperties::kAlignLeft
        ? QCoreApplication::translate("EditCommands", "Align Left")
        : code == ColumnProperties::kAlignRight ? QCoreApplication::translate("EditCommands", "Align Right")
                                                : QCoreApplication::translate("EditCommands", "Center");
    child->editor()->setColumns(before, after, name);
}

void showLumpSums(frmChild *child, MessageSink &messages, const PrivilegeLimits &limits, QWidget *owner)
{
    if (!child)
        return;
    CellEditor *cells = child->cellEditor();
    cells->GridMain1_Scroll();
    frmLumpSums dialog(child->doc(), child->doc().format(), child->grid()->currentRow(), messages, owner);
    dialog.setPrivileges(limits);
    if (dialog.exec() == QDialog::Accepted && dialog.changed()) {
        DocumentEditor *editor = child->editor();
        if (dialog.planAdded())
            editor->setTables({child->doc().rateChanges, dialog.payments(), dialog.table()},
                              PrepaymentPlan::changeName());
        else
            editor->setLumpSums(dialog.table());
    }
    cells->UpdateCellCoordinates();
}

void autoFitColumns(frmChild *child, ProgressSink &progress)
{
    if (!child)
        return;
    ScheduleGrid *grid = child->grid();
    DocumentEditor *editor = child->editor();
    const int topRow = grid->topRow();
    grid->StoreToArray();
    const ColumnProperties before = editor->columns();
    progress.showProgressBar(true);
    progress.setProgressUpperBound(100);
    grid->AutoSizeMainGrid(&progress);
    progress.showProgressBar(false);
    // Always a change, even when every width stays: AutoFit marks the document changed.
    editor->setColumns(before, editor->columns(), QCoreApplication::translate("EditCommands", "AutoFit Columns"));
    if (topRow > 0)
        grid->setTopRow(topRow);
}

} // namespace EditCommands
