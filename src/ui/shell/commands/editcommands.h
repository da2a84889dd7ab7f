#pragma once
// The Edit and Format commands of the main window, carried out on a document window: Copy,
// Paste, the alignment commands, the lump sums dialog and AutoFit. MainWindow only calls these;
// each change of the document goes through the window's DocumentEditor (undo stack).
#include <Qt>

class MessageSink;
class ProgressSink;
class QWidget;
class DocumentWindow;
struct PrivilegeLimits;

namespace EditCommands {

// The visible grid's selection onto the clipboard.
void copySelection(DocumentWindow *child);
// Select All: every cell of the visible grid (for Copy).
void selectAll(DocumentWindow *child);
// The clipboard's number into the in-cell box of the detailed grid's current cell.
void pasteNumber(DocumentWindow *child);
// Paste is offered while the clipboard holds text and the document shows its detailed grid (the
// summary has no cell that takes an entry).
bool canPaste(const DocumentWindow *child);
// An alignment (Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight) for the selected columns of the
// visible grid. On the detailed grid it is a change of the document's column layout, and can be
// undone.
void setColumnAlignment(DocumentWindow *child, Qt::Alignment alignment);
// The lump sums dialog, modal, owned by `owner`; OK with a changed list writes it back (with
// the payment changes of a plan added from it, as one "Prepayment Plan").
void showLumpSums(DocumentWindow *child, MessageSink &messages, const PrivilegeLimits &limits, QWidget *owner);
// AutoFit Columns on the detailed grid, framed by the progress bar, keeping the top row.
void autoFitColumns(DocumentWindow *child, ProgressSink &progress);

} // namespace EditCommands
