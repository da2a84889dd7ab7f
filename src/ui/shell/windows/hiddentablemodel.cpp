#include "ui/shell/windows/hiddentablemodel.h"

#include "core/changetable.h"
#include "core/displayformat.h"
#include "core/schedule.h"

#include <cmath>

HiddenTableModel::HiddenTableModel(const ChangeTable *table, const std::vector<int> *appliedRows,
                                   const DisplayFormat *format, QObject *parent)
    : QAbstractTableModel(parent), m_table(table), m_appliedRows(appliedRows), m_format(format)
{}

HiddenTableModel::HiddenTableModel(const Schedule *schedule, const DisplayFormat *format, QObject *parent)
    : QAbstractTableModel(parent), m_schedule(schedule), m_format(format)
{}

int HiddenTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_table ? m_table->rowCount() : m_schedule->rowCount();
}

int HiddenTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_table ? ChangeTable::kColumns + 1 : Schedule::kColumns;
}

QVariant HiddenTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    if (m_table) {
        // A record keeps the date it was typed in the format of that moment; it is shown in the
        // format in force, as the schedule shows it.
        if (index.column() == 0 && index.row() > 0 && std::isfinite(m_table->date(index.row())))
            return m_format->formatDate(m_table->date(index.row()));
        if (index.column() < ChangeTable::kColumns)
            return m_table->cell(index.row(), index.column());
        const size_t record = size_t(index.row());
        const int row = record < m_appliedRows->size() ? (*m_appliedRows)[record] : 0;
        return row > 0 ? QString::number(row) : QString();
    }
    const ScheduleRow &row = m_schedule->row(index.row());
    const auto column = ScheduleColumn(index.column());
    if (column == ScheduleColumn::DayNumber)
        return row.kind == RowKind::Empty ? QString() : QString::number(qint64(row.date));
    return Schedule::cellText(row, column, *m_format);
}

QVariant HiddenTableModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return QString::number(section); // cell coordinates, as the tables are addressed
}

void HiddenTableModel::refresh()
{
    beginResetModel();
    endResetModel();
}
