#pragma once
// A grid a document window shows: the detailed schedule (gridMain1) or the summary
// (gridSummary). Copy, the alignment commands and printing act on it through this interface,
// without knowing which of the two it is. Texts, alignments, colours and shading are the roles of
// its view's model (Qt::DisplayRole, TextAlignmentRole, ForegroundRole, BackgroundRole).
#include <Qt>

class TextMeter;
class QTableView;

class DocumentGrid
{
public:
    virtual ~DocumentGrid() = default;

    // The table widget: its model, current cell and selection.
    virtual QTableView *view() const = 0;
    // True when the grid has a heading row of column titles (the model's horizontal header) above
    // the model's rows; false when its first model row is its first line (the summary).
    virtual bool hasHeadingRow() const = 0;
    // The horizontal alignment (left, centre or right) of a display column, as the format commands
    // set it.
    virtual void setColumnAlignment(int displayColumn, Qt::Alignment alignment) = 0;
    // Width of a display column in twips, as it is on screen.
    virtual int columnWidthTwips(int displayColumn) const = 0;
    // The widest text of a display column's rows as `surface` (a page surface: twips) measures it,
    // for a grid that finds it without measuring every text (the schedule); -1 for the others.
    virtual int widestPrintedText(int displayColumn, const TextMeter &surface) const
    {
        Q_UNUSED(displayColumn);
        Q_UNUSED(surface);
        return -1;
    }
};
