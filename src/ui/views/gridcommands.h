#pragma once
// The edit and format commands on the grid a document shows (DocumentGrid: the detailed grid or
// the summary): the text Copy puts on the clipboard and the columns the alignment commands set.
// They know nothing of which grid it is.
#include <QList>
#include <QString>

class DocumentGrid;

namespace GridCommands {

// The selected range as text: the cells of a row separated by a tab, rows by a line feed,
// nothing after the last row; the displayed texts. A single cell gives just its text; without a
// selection, the current cell's text.
QString selectionText(const DocumentGrid &grid);
// Clears the clipboard and puts selectionText on it as plain text.
void copySelection(const DocumentGrid &grid);

// The display columns the alignment commands set: those of the selection from its leftmost to
// its rightmost column (the current column alone without a selection).
QList<int> selectedColumns(const DocumentGrid &grid);
// Sets the horizontal alignment of the selected columns directly (a grid whose layout is not kept).
void setAlignment(DocumentGrid &grid, Qt::Alignment alignment);

} // namespace GridCommands
