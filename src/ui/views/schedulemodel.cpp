#include "ui/views/schedulemodel.h"

#include "core/appstate.h"
#include "core/columnproperties.h"
#include "core/loandocument.h"
#include "core/summary.h"

#include <QBrush>

ScheduleModel::ScheduleModel(const LoanDocument &doc, const AppState &state, QObject *parent)
    : QAbstractTableModel(parent), m_doc(doc), m_state(state), m_blue(QBrush(changeColor())),
      m_red(QBrush(lumpInterestColor())), m_growing(QBrush(growingBalanceColor()))
{}

const QColor &ScheduleModel::changeColor()
{
    static const QColor c(0, 0, 255);
    return c;
}

const QColor &ScheduleModel::lumpInterestColor()
{
    static const QColor c(255, 0, 0);
    return c;
}

const QColor &ScheduleModel::growingBalanceColor()
{
    static const QColor c(200, 80, 0);
    return c;
}

int ScheduleModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

int ScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_scheduleColumn.size());
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row(), col = index.column();
    if (row < 0 || row >= m_rows || col < 0 || col >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const int r = scheduleRow(row);
        const int column = m_scheduleColumn[size_t(col)];
        // The schedule may already hold a new computation that has not been read yet.
        if (column < 0 || r >= m_doc.schedule.rowCount())
            return {};
        return Schedule::cellText(m_doc.schedule.row(r), ScheduleColumn(column), m_state.format);
    }
    case Qt::TextAlignmentRole:
        return int(m_alignment[size_t(col)] | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        const quint8 marks = m_marks.empty() ? 0 : m_marks[size_t(row)];
        if (marks & m_blueBits[size_t(col)])
            return m_blue;
        if (marks & m_redBits[size_t(col)])
            return m_red;
        if (col == m_endingBalanceColumn && balanceGrowsOn(row))
            return m_growing;
        return {};
    }
    case Qt::ToolTipRole:
        if (col == m_endingBalanceColumn && balanceGrowsOn(row))
            return tr("The balance grows: the payment does not cover the interest.");
        return {};
    case Qt::BackgroundRole:
        if (col == 0 || m_bandInterval <= 0 || row >= m_bandRows)
            return {};
        // Schedule row r is in band (r - 1) / interval; the odd bands are shaded.
        return (row / m_bandInterval) % 2 == 1 ? m_bandBrush : QVariant();
    }
    return {};
}

bool ScheduleModel::balanceGrowsOn(int modelRow) const
{
    const int r = scheduleRow(modelRow);
    return r < m_doc.schedule.rowCount() && Summary::balanceGrows(m_doc.schedule.row(r));
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // Not shown ("No." and "Date" are columns), but read with each cell, so that moving down
        // a column tells which row a value is on.
        const int r = scheduleRow(section);
        if (role != Qt::DisplayRole || section < 0 || section >= m_rows || r >= m_doc.schedule.rowCount())
            return {};
        const ScheduleRow &row = m_doc.schedule.row(r);
        return tr("%1, %2", "a schedule row's header: its period number and date")
            .arg(Schedule::cellText(row, ScheduleColumn::Period, m_state.format),
                 Schedule::cellText(row, ScheduleColumn::Date, m_state.format));
    }
    if (section < 0 || section >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_titles[size_t(section)];
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter | Qt::TextWordWrap);
    }
    return {};
}

void ScheduleModel::readFromArray()
{
    beginResetModel();
    const ColumnProperties &cp = m_state.documentSlots.columns(m_doc.slot);
    const int n = cp.visibleColumnCount();
    m_scheduleColumn.assign(size_t(n), -1);
    m_titles.assign(size_t(n), QString());
    m_alignment.assign(size_t(n), Qt::AlignHCenter);
    // A damaged layout (a gap or a duplicate) shows an empty column rather than failing; the
    // first schedule column that claims a display column keeps it.
    for (int i = 0; i < ColumnProperties::kColumns; ++i) {
        const std::optional<int> position = cp.positions[size_t(i)];
        if (!position)
            continue;
        const int p = *position;
        if (p < 0 || p >= n || m_scheduleColumn[size_t(p)] != -1)
            continue;
        m_scheduleColumn[size_t(p)] = i;
        m_titles[size_t(p)] = cp.titles[size_t(i)];
        m_alignment[size_t(p)] = cp.alignments[size_t(i)];
    }
    m_blueBits.assign(size_t(n), 0);
    m_redBits.assign(size_t(n), 0);
    m_rows = std::max(0, m_doc.schedule.rowCount() - 1);
    m_marks.clear();
    m_bandRows = std::min(m_bandRows, m_rows);
    m_endingBalanceColumn = displayColumnOf(ScheduleColumn::EndingBalance);
    endResetModel();
}

void ScheduleModel::markRows(ScheduleColumn column, int tableIndex, Mark mark, int lastRow)
{
    const int p = displayColumnOf(column);
    if (p <= 0)
        return; // not shown ("No." itself is never coloured)
    m_blueBits[size_t(p)] |= bit(mark);
    const std::vector<int> &applied = tableIndex == 0 ? m_doc.appliedRows.annualRate
        : tableIndex == 1                             ? m_doc.appliedRows.basicPayment
                                                      : m_doc.appliedRows.lumpSum;
    const int interestColumn = displayColumnOf(ScheduleColumn::Interest);
    for (const int r : applied) {
        // Not applied by the last computation, or a row this schedule does not have.
        if (r < 1 || r > lastRow)
            continue;
        m_marks[size_t(r - 1)] |= bit(mark);
        if (mark == Mark::LumpSum && interestColumn > 0
            && !Schedule::cellFilled(m_doc.schedule.row(r), ScheduleColumn::Period))
            m_marks[size_t(r - 1)] |= bit(Mark::LumpInterest);
    }
}

void ScheduleModel::paintCells()
{
    std::fill(m_blueBits.begin(), m_blueBits.end(), 0);
    std::fill(m_redBits.begin(), m_redBits.end(), 0);
    m_marks.assign(size_t(m_rows), 0);
    const int lastRow = std::min(m_rows, m_doc.schedule.rowCount() - 1);
    markRows(ScheduleColumn::AnnualRate, 0, Mark::Rate, lastRow);
    markRows(ScheduleColumn::Payment, 1, Mark::Payment, lastRow);
    markRows(ScheduleColumn::LumpSum, 2, Mark::LumpSum, lastRow);
    const int interestColumn = displayColumnOf(ScheduleColumn::Interest);
    if (interestColumn > 0)
        m_redBits[size_t(interestColumn)] |= bit(Mark::LumpInterest);
    if (m_rows > 0 && columnCount() > 1)
        emit dataChanged(index(0, 1), index(m_rows - 1, columnCount() - 1), {Qt::ForegroundRole});
}

void ScheduleModel::paintShading(int rowCount)
{
    m_bandInterval = m_state.rowInterval;
    m_bandRows = std::clamp(rowCount, 0, m_rows);
    m_bandBrush = QBrush(m_state.rowIntervalColor);
    if (m_rows > 0 && columnCount() > 1)
        emit dataChanged(index(0, 1), index(m_rows - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void ScheduleModel::dateFormatChanged()
{
    const int p = displayColumnOf(ScheduleColumn::Date);
    if (p < 0 || m_rows == 0)
        return;
    emit dataChanged(index(0, p), index(m_rows - 1, p), {Qt::DisplayRole});
}

int ScheduleModel::displayColumnOf(ScheduleColumn column) const
{
    for (size_t p = 0; p < m_scheduleColumn.size(); ++p)
        if (m_scheduleColumn[p] == int(column))
            return int(p);
    return -1;
}

std::optional<ScheduleColumn> ScheduleModel::scheduleColumnAt(int displayColumn) const
{
    const int column =
        displayColumn >= 0 && displayColumn < columnCount() ? m_scheduleColumn[size_t(displayColumn)] : -1;
    return column < 0 ? std::nullopt : std::optional(ScheduleColumn(column));
}

QString ScheduleModel::title(int displayColumn) const
{
    return displayColumn >= 0 && displayColumn < columnCount() ? m_titles[size_t(displayColumn)] : QString();
}

Qt::Alignment ScheduleModel::columnAlignment(int displayColumn) const
{
    return displayColumn >= 0 && displayColumn < columnCount() ? m_alignment[size_t(displayColumn)] : Qt::AlignHCenter;
}

void ScheduleModel::setColumnAlignment(int displayColumn, Qt::Alignment alignment)
{
    if (displayColumn < 0 || displayColumn >= columnCount() || m_alignment[size_t(displayColumn)] == alignment)
        return;
    m_alignment[size_t(displayColumn)] = alignment;
    if (m_rows > 0)
        emit dataChanged(index(0, displayColumn), index(m_rows - 1, displayColumn), {Qt::TextAlignmentRole});
}
