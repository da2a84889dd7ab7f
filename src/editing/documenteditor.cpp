#include "editing/documenteditor.h"

#include "core/documentslots.h"
#include "core/loandocument.h"
#include "editing/documentcommands.h"

#include <algorithm>

DocumentEditor::DocumentEditor(LoanDocument &doc, DocumentSlots &registry, QObject *parent)
    : QObject(parent), m_doc(doc), m_slots(registry)
{
    // A document never saved (a new one) has no saved state to come back to.
    if (m_slots.state(m_doc.slot).untitled)
        m_stack.resetClean();
}

DocumentEditor::~DocumentEditor()
{
    // The stack empties itself as it goes and signals it: by then the document's slot may be
    // given back and the document window that listens half destroyed. (A group it belongs to
    // is told directly, not by a signal.)
    m_stack.blockSignals(true);
}

ColumnProperties &DocumentEditor::columns() { return m_slots.columns(m_doc.slot); }

CellEditRules::Outcome DocumentEditor::editCell(int scheduleRow, CellEditRules::EditColumn column,
                                                std::optional<double> value)
{
    using namespace CellEditRules;
    if (editableColumn(m_doc.schedule, scheduleRow, scheduleColumnOf(column)) == EditColumn::None)
        return Outcome::NoChange;
    const ChangeTables before = tables();
    ChangeTables after = before;
    ChangeTable &table = column == EditColumn::AnnualRate ? after.rateChanges
        : column == EditColumn::Payment                   ? after.paymentChanges
                                                          : after.lumpSums;
    const DateValue date = m_doc.schedule.row(scheduleRow).date;
    const Outcome outcome = applyValue(table, date, value, m_doc.format());
    if (outcome != Outcome::NoChange)
        m_stack.push(new ChangeTablesCommand(*this, before, after, changeName(column), {date, column}));
    return outcome;
}

namespace {
// The date of the first record in which two lump-sum tables differ (both in date order).
DateValue firstDifference(const ChangeTable &a, const ChangeTable &b, const QLocale &locale)
{
    const int n = std::min(a.recordCount(), b.recordCount());
    for (int r = 1; r <= n; ++r)
        if (a.date(r) != b.date(r) || a.value(r, locale) != b.value(r, locale))
            return std::min(a.date(r), b.date(r));
    return a.recordCount() > n ? a.date(n + 1) : b.recordCount() > n ? b.date(n + 1) : 0;
}
} // namespace

bool DocumentEditor::setLumpSums(const ChangeTable &table)
{
    ChangeTables before = tables();
    ChangeTables after = before;
    after.lumpSums = table;
    const ChangedCell changed{firstDifference(before.lumpSums, table, m_doc.format().locale()),
                              CellEditRules::EditColumn::LumpSum};
    m_stack.push(new ChangeTablesCommand(*this, std::move(before), std::move(after), tr("Lump Sums"), changed));
    return true;
}

bool DocumentEditor::setTables(const ChangeTables &after, const QString &name)
{
    ChangeTables before = tables();
    const QLocale &locale = m_doc.format().locale();
    using CellEditRules::EditColumn;
    // The cell shown on undo and redo: the earliest record that changed (0: none in that table).
    const ChangedCell candidates[] = {
        {firstDifference(before.lumpSums, after.lumpSums, locale), EditColumn::LumpSum},
        {firstDifference(before.paymentChanges, after.paymentChanges, locale), EditColumn::Payment},
        {firstDifference(before.rateChanges, after.rateChanges, locale), EditColumn::AnnualRate}};
    const ChangedCell *changed = nullptr;
    for (const ChangedCell &c : candidates)
        if (c.date != 0 && (!changed || c.date < changed->date))
            changed = &c;
    if (!changed)
        return false;
    m_stack.push(new ChangeTablesCommand(*this, std::move(before), after, name, *changed));
    return true;
}

bool DocumentEditor::setColumns(const ColumnProperties &before, const ColumnProperties &after, const QString &name)
{
    m_stack.push(new ColumnLayoutCommand(*this, before, after, name));
    return true;
}

bool DocumentEditor::setColumnWidth(ScheduleColumn column, int twips)
{
    const int before = columns().widths[size_t(column)];
    if (twips == before)
        return false;
    m_stack.push(new ColumnWidthCommand(*this, column, before, twips, tr("Column Width")));
    return true;
}

void DocumentEditor::parametersEdited(const LoanDocument &before, bool recompute, const QString &name)
{
    LoanDocument saved = before;
    saved.schedule.reset(1);
    m_stack.push(new ParametersCommand(*this, std::move(saved), parametersOf(), recompute, name));
}

void DocumentEditor::setPrintOptions(const PrintOptions &before, const PrintOptions &after)
{
    m_stack.push(new PrintOptionsCommand(*this, before, after, tr("Page Setup")));
}

DocumentEditor::ChangeTables DocumentEditor::tables() const
{
    return {m_doc.rateChanges, m_doc.paymentChanges, m_doc.lumpSums};
}

void DocumentEditor::writeTables(const ChangeTables &tables, const ChangedCell &changed)
{
    if (m_beforeChange)
        m_beforeChange();
    m_doc.rateChanges = tables.rateChanges;
    m_doc.paymentChanges = tables.paymentChanges;
    m_doc.lumpSums = tables.lumpSums;
    recompute();
    if (m_showChange && changed.column != CellEditRules::EditColumn::None)
        m_showChange(changed);
}

void DocumentEditor::writeColumns(const ColumnProperties &layout)
{
    if (m_beforeChange)
        m_beforeChange();
    columns() = layout;
    if (m_showLayout)
        m_showLayout();
}

void DocumentEditor::writeColumnWidth(ScheduleColumn column, int twips)
{
    // An open cell entry stays open: a width changes no cell.
    columns().widths[size_t(column)] = qint16(twips);
    emit columnWidthWritten(column, twips);
}

void DocumentEditor::writeParameters(const LoanDocument &parameters)
{
    if (m_beforeChange)
        m_beforeChange();
    // The file the document belongs to is not part of the change.
    const QString path = m_doc.pathName, file = m_doc.fileName;
    const int slot = m_doc.slot;
    const FileStamp stamp = m_doc.diskStamp, declined = m_doc.reloadDeclined;
    m_doc = parameters;
    m_doc.pathName = path;
    m_doc.fileName = file;
    m_doc.slot = slot;
    m_doc.diskStamp = stamp;
    m_doc.reloadDeclined = declined;
    recompute();
}

void DocumentEditor::writePrintOptions(const PrintOptions &options)
{
    PrintOptions &record = m_slots.printOptions(m_doc.slot);
    const bool defaultsApplied = record.defaultsApplied, changedInDialog = record.changedInDialog;
    record = options;
    record.defaultsApplied = defaultsApplied;
    record.changedInDialog = changedInDialog;
}

LoanDocument DocumentEditor::parametersOf() const
{
    LoanDocument copy = m_doc;
    copy.schedule.reset(1);
    return copy;
}

void DocumentEditor::recompute()
{
    if (m_recompute)
        m_recompute();
    else
        m_doc.calculate();
}
