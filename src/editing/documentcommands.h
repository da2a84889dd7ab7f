#pragma once
// The commands of a document's undo stack, one per kind of state a change writes. Each holds
// the exact state before and after, so undo gives back the identical schedule.
#include "core/loandocument.h"
#include "core/schedule.h"
#include "editing/documenteditor.h"

#include <QUndoCommand>

// The three change tables: a cell entry, the lump sums dialog.
class ChangeTablesCommand : public QUndoCommand
{
public:
    ChangeTablesCommand(DocumentEditor &editor, DocumentEditor::ChangeTables before, DocumentEditor::ChangeTables after,
                        const QString &name, const DocumentEditor::ChangedCell &changed);
    // The change made (the push) leaves the cell where its maker puts it (Enter, Down, Tab);
    // undone or redone, it shows its cell.
    void redo() override;
    void undo() override { m_editor.writeTables(m_before, m_changed); }

private:
    DocumentEditor &m_editor;
    DocumentEditor::ChangeTables m_before, m_after;
    DocumentEditor::ChangedCell m_changed;
    bool m_pushed = false;
};

// The column layout of the detailed grid: alignment, AutoFit.
class ColumnLayoutCommand : public QUndoCommand
{
public:
    ColumnLayoutCommand(DocumentEditor &editor, const ColumnProperties &before, const ColumnProperties &after,
                        const QString &name);
    void redo() override { m_editor.writeColumns(m_after); }
    void undo() override { m_editor.writeColumns(m_before); }

private:
    DocumentEditor &m_editor;
    ColumnProperties m_before, m_after;
};

// The width of one column of the detailed grid, sized by the user (a drag of its header's border).
// The moves of one drag, and the drags of one column one after another, are one change.
class ColumnWidthCommand : public QUndoCommand
{
public:
    ColumnWidthCommand(DocumentEditor &editor, ScheduleColumn column, int before, int after, const QString &name);
    void redo() override { m_editor.writeColumnWidth(m_column, m_after); }
    void undo() override { m_editor.writeColumnWidth(m_column, m_before); }
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    DocumentEditor &m_editor;
    ScheduleColumn m_column;
    int m_before, m_after; // twips
};

// The page setup of the document: Page Setup's OK.
class PrintOptionsCommand : public QUndoCommand
{
public:
    PrintOptionsCommand(DocumentEditor &editor, const PrintOptions &before, const PrintOptions &after,
                        const QString &name);
    void redo() override { m_editor.writePrintOptions(m_after); }
    void undo() override { m_editor.writePrintOptions(m_before); }

private:
    DocumentEditor &m_editor;
    PrintOptions m_before, m_after;
};

// The loan's parameters with its change tables: Properties. The wizard has already written the
// new parameters when the command is pushed; its first redo only recomputes, and only when the
// wizard asked for it (a title or comments edit needs no computation).
class ParametersCommand : public QUndoCommand
{
public:
    ParametersCommand(DocumentEditor &editor, LoanDocument before, LoanDocument after, bool recompute,
                      const QString &name);
    void redo() override;
    void undo() override { m_editor.writeParameters(m_before); }

private:
    DocumentEditor &m_editor;
    LoanDocument m_before, m_after;
    bool m_pushed = false, m_recompute;
};
