/*
 * Turns what is selected in a grid into one rectangle of model rows and columns, from which both
 * the copied text and the columns to align are taken. Each command asks the grid for its view
 * afresh and keeps no state between calls; a grid without a view, model or current cell gives an
 * empty result.
 */
#include "ui/views/gridcommands.h"

#include "ui/views/documentgrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTableView>

#include <algorithm>

namespace {

// The bounding range of the selection (or the current cell), in model coordinates.
bool selectedRange(const QTableView &view, int &top, int &left, int &bottom, int &right)
{
    const QItemSelectionModel *selection = view.selectionModel();
    const QModelIndex current = view.currentIndex();
    const QItemSelection ranges = selection ? selection->selection() : QItemSelection();
    if (ranges.isEmpty()) {
        if (!current.isValid())
            return false;
        top = bottom = current.row();
        left = right = current.column();
        return true;
    }
    // Separate ranges merge into one rectangle, gaps included: rows 2-3 of column 1 with row 6 of
    // column 4 give rows 2-6, columns 1-4.
    top = left = std::numeric_limits<int>::max();
    bottom = right = -1;
    for (const QItemSelectionRange &r : ranges) {
        top = std::min(top, r.top());
        left = std::min(left, r.left());
        bottom = std::max(bottom, r.bottom());
        right = std::max(right, r.right());
    }
    return bottom >= 0;
}

} // namespace

namespace GridCommands {

QString selectionText(const DocumentGrid &grid)
{
    const QTableView *view = grid.view();
    int top, left, bottom, right;
    // The four bounds are set only when selectedRange returns true, so they must not be read
    // before this test.
    if (!view || !view->model() || !selectedRange(*view, top, left, bottom, right))
        return {};
    const QAbstractItemModel &model = *view->model();
    QString text;
    for (int r = top; r <= bottom; ++r) {
        if (r > top)
            text += QLatin1Char('\n'); // a line feed, as spreadsheets and editors here read rows
        for (int c = left; c <= right; ++c) {
            if (c > left)
                text += QLatin1Char('\t');
            text += model.index(r, c).data(Qt::DisplayRole).toString();
        }
    }
    return text;
}

void copySelection(const DocumentGrid &grid)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(selectionText(grid));
}

QList<int> selectedColumns(const DocumentGrid &grid)
{
    const QTableView *view = grid.view();
    int top, left, bottom, right;
    QList<int> columns;
    if (!view || !view->model() || !selectedRange(*view, top, left, bottom, right))
        return columns;
    // Columns between two selected ones count too: 1 and 4 give 1, 2, 3, 4.
    for (int c = left; c <= right; ++c)
        columns << c;
    return columns;
}

void setAlignment(DocumentGrid &grid, Qt::Alignment alignment)
{
    // The list is complete before the first column is set, so changes to the grid cannot disturb
    // the loop.
    for (int c : selectedColumns(grid))
        grid.setColumnAlignment(c, alignment);
}

} // namespace GridCommands
