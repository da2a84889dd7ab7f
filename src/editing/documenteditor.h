#pragma once
// The one path of every change of a document. A change (a cell entry, the lump sums dialog's OK,
// Properties, AutoFit, an alignment, a column's width dragged, Page Setup's OK) becomes a command
// on the document's undo stack holding the before and after of what it changes; redo and undo
// write that state into the document and recompute it, and the views refresh. Whether the
// document has unsaved changes is the stack's clean state and nothing else: undoing back to the
// state last saved clears it. The document window owns one editor; `prentiva-cli edit`, which
// keeps no history, goes through BatchEdit instead.
#include "core/changetable.h"
#include "core/columnproperties.h"
#include "core/printoptions.h"
#include "core/schedule.h"
#include "editing/celleditrules.h"

#include <QObject>
#include <QUndoStack>

#include <functional>
#include <optional>

class DocumentSlots;
class LoanDocument;

class DocumentEditor : public QObject
{
    Q_OBJECT
public:
    struct ChangeTables
    {
        ChangeTable rateChanges, paymentChanges, lumpSums;
    };
    // Where a change of the tables shows in the schedule: the date of its (first) record and
    // its column. Undo and redo make that cell current.
    struct ChangedCell
    {
        DateValue date = 0;
        CellEditRules::EditColumn column = CellEditRules::EditColumn::None;
    };

    DocumentEditor(LoanDocument &doc, DocumentSlots &registry, QObject *parent = nullptr);
    ~DocumentEditor() override;

    QUndoStack *undoStack() { return &m_stack; }
    LoanDocument &document() { return m_doc; }
    ColumnProperties &columns();
    // The document has changes not saved: the stack is not at the state last saved. A document
    // never saved (a new one) has no such state, whatever is undone.
    bool isChanged() const { return !m_stack.isClean(); }

    // The views' part of the path. `recompute` runs the engine and refreshes the views (without
    // one: the engine alone); `showLayout` shows a new column layout; `beforeChange` runs before
    // any state is written (the grid drops an open cell entry there).
    void setRecompute(std::function<void()> recompute) { m_recompute = std::move(recompute); }
    void setShowLayout(std::function<void()> showLayout) { m_showLayout = std::move(showLayout); }
    void setBeforeChange(std::function<void()> beforeChange) { m_beforeChange = std::move(beforeChange); }
    // `showChange` runs after the tables were written and the schedule recomputed.
    void setShowChange(std::function<void(const ChangedCell &)> showChange) { m_showChange = std::move(showChange); }

    // An entry for the cell of a schedule row (empty: the cell was cleared), by the rules of
    // CellEditRules; NoChange when the cell is not editable or the entry changes nothing.
    CellEditRules::Outcome editCell(int scheduleRow, CellEditRules::EditColumn column, std::optional<double> value);
    // The lump sums dialog's OK: the new lump-sum table, when it differs.
    bool setLumpSums(const ChangeTable &table);
    // Several tables at once under one name (a prepayment plan): the new tables, when they differ.
    bool setTables(const ChangeTables &after, const QString &name);
    // A new column layout (alignment, AutoFit). `before` is the layout the change started from.
    bool setColumns(const ColumnProperties &before, const ColumnProperties &after, const QString &name);
    // The user sized a column of the detailed grid to `twips`: a "Column Width" change, merged
    // with the one before it when that sized the same column. False when the width stays.
    bool setColumnWidth(ScheduleColumn column, int twips);
    // Properties: the document already holds the new parameters; `before` is a copy taken
    // before the wizard ran (parametersOf). `recompute`: the new parameters need a computation.
    void parametersEdited(const LoanDocument &before, bool recompute, const QString &name);
    // Page Setup's OK: the slot's page setup as it was and as the dialog leaves it.
    void setPrintOptions(const PrintOptions &before, const PrintOptions &after);

    // The document was saved: this state is the clean one.
    void documentSaved() { m_stack.setClean(); }

    // Written by the commands.
    ChangeTables tables() const;
    void writeTables(const ChangeTables &tables, const ChangedCell &changed);
    void writeColumns(const ColumnProperties &columns);
    void writeColumnWidth(ScheduleColumn column, int twips);
    void writeParameters(const LoanDocument &parameters);
    // The page setup, without the two flags of the dialog's session (defaultsApplied,
    // changedInDialog), which stay as the record holds them.
    void writePrintOptions(const PrintOptions &options);
    void recomputeDocument() { recompute(); }
    // A copy of the document's parameters and change tables, without its schedule.
    LoanDocument parametersOf() const;

signals:
    // A column's width was written into the layout; the grid shows it unless it already does
    // (the drag that made the change).
    void columnWidthWritten(ScheduleColumn column, int twips);

private:
    void recompute();

    LoanDocument &m_doc;
    DocumentSlots &m_slots;
    QUndoStack m_stack;
    std::function<void()> m_recompute, m_showLayout, m_beforeChange;
    std::function<void(const ChangedCell &)> m_showChange;
};
