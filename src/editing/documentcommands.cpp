#include "editing/documentcommands.h"

ChangeTablesCommand::ChangeTablesCommand(DocumentEditor &editor, DocumentEditor::ChangeTables before,
                                         DocumentEditor::ChangeTables after, const QString &name,
                                         const DocumentEditor::ChangedCell &changed)
    : QUndoCommand(name), m_editor(editor), m_before(std::move(before)), m_after(std::move(after)), m_changed(changed)
{}

void ChangeTablesCommand::redo()
{
    m_editor.writeTables(m_after, m_pushed ? m_changed : DocumentEditor::ChangedCell{});
    m_pushed = true;
}

ColumnLayoutCommand::ColumnLayoutCommand(DocumentEditor &editor, const ColumnProperties &before,
                                         const ColumnProperties &after, const QString &name)
    : QUndoCommand(name), m_editor(editor), m_before(before), m_after(after)
{}

ColumnWidthCommand::ColumnWidthCommand(DocumentEditor &editor, ScheduleColumn column, int before, int after,
                                       const QString &name)
    : QUndoCommand(name), m_editor(editor), m_column(column), m_before(before), m_after(after)
{}

int ColumnWidthCommand::id() const
{
    return 1; // the only command that merges
}

bool ColumnWidthCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const ColumnWidthCommand *>(other);
    if (next->m_column != m_column)
        return false;
    m_after = next->m_after;
    // Dragged back to where it was: no change is left to undo.
    setObsolete(m_after == m_before);
    return true;
}

PrintOptionsCommand::PrintOptionsCommand(DocumentEditor &editor, const PrintOptions &before, const PrintOptions &after,
                                         const QString &name)
    : QUndoCommand(name), m_editor(editor), m_before(before), m_after(after)
{}

ParametersCommand::ParametersCommand(DocumentEditor &editor, LoanDocument before, LoanDocument after, bool recompute,
                                     const QString &name)
    : QUndoCommand(name), m_editor(editor), m_before(std::move(before)), m_after(std::move(after)),
      m_recompute(recompute)
{}

void ParametersCommand::redo()
{
    if (m_pushed) {
        m_editor.writeParameters(m_after);
        return;
    }
    m_pushed = true;
    if (m_recompute)
        m_editor.recomputeDocument();
}
