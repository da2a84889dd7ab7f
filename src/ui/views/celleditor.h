#pragma once
// In-cell editing of the detailed grid: the edit box cellEdit laid exactly over the current cell
// when a key is typed or the cell double-clicked, its keys (Enter, Escape, Up, Down, Tab and
// Shift+Tab), and the commit when it loses the focus. What an entry means (which cells take one, how the box reads,
// which record it writes) is CellEditRules'; the change itself goes through the document's
// DocumentEditor, so it is recomputed and can be undone.
#include "editing/celleditrules.h"
#include "editing/documenteditor.h"

#include <QObject>
#include <QString>

class DisplayFormat;
struct PrivilegeLimits;
class MessageSink;
class QLineEdit;
class QTableView;
class ScheduleGrid;

class CellEditor : public QObject
{
    Q_OBJECT
public:
    CellEditor(ScheduleGrid *grid, DocumentEditor *editor, MessageSink *messages, const DisplayFormat &format,
               QObject *parent = nullptr);
    ~CellEditor() override;

    // The box (hidden except while an entry is edited).
    QLineEdit *cellEdit() const;
    bool isEditing() const;

    // Opens the box on the grid's current cell with the cell's number wholly selected
    // (Backspace, Enter, Space, a double click, Paste). False when the cell is read-only.
    bool startEditing();
    // Opens the box on the grid's current cell seeded by a typed character (a digit, the minus
    // sign, the decimal sign). Returns true when the key was taken (the box opened, or the
    // character is not allowed in the column); false when the cell is read-only and the key
    // belongs to the grid.
    bool startEditing(QChar typed);
    // True when the grid's current cell takes no entry.
    bool isReadOnlyCell() const;
    // "Read Only Cell" or "Updatable Cell" for the current cell.
    QString cellStatusText() const;
    // Paste: the clipboard's text, cleaned to a plain number, into the box of the current cell.
    // Nothing happens for text that is no number or a cell that takes no entry.
    bool pasteNumber(const QString &clipboardText);

    // Makes the remembered cell current again and restores the first visible row.
    void placeOverCell();
    // Remembers the current cell and first visible row and drops an open entry.
    void followScroll();
    // Drops an open entry without remembering anything (a change is about to be written).
    void cancelEdit();
    // Takes an open entry as if the box were left: before the document is saved, exported or
    // closed, so what the user typed is in it.
    void commitEdit();
    // The prepayment privileges a lump sum or payment entry is checked against (a warning after
    // the entry, never a refusal); none checks nothing. `limits` outlives the editor.
    void setPrivileges(const PrivilegeLimits *limits);
    // Makes the cell of an undone or redone change current and selected, scrolled into view: the
    // row of its date (the row before it once a lump sum's own row is gone), in its column.
    void showChangedCell(const DocumentEditor::ChangedCell &changed);

signals:
    // The status bar text for the current cell.
    void cellStatusChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *view() const;
    CellEditRules::EditColumn currentEditColumn() const;
    QString currentCellText() const;
    int visibleRowCount() const;
    void openBox(CellEditRules::EditColumn column, const QString &text, bool selectAll);
    bool boxKey(int key, bool shift);
    // The next shown column right or left of a display column, or the column itself at the edge.
    int columnBeside(int column, bool right) const;
    // Closes the box without its entry; the grid keeps its current cell and gets the focus.
    void dropEntry();
    void commit();

    struct Private;
    Private *d;
};
