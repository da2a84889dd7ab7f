#include "documentgridtable.h"

#include "documentgrid.h"

#include <QAbstractItemModel>
#include <QTableView>

DocumentGridTable::DocumentGridTable(const DocumentGrid &grid)
    : m_grid(grid), m_model(grid.view() ? grid.view()->model() : nullptr), m_offset(grid.hasHeadingRow() ? 1 : 0)
{
}

int DocumentGridTable::rowCount() const { return m_model ? m_model->rowCount() + m_offset : 0; }

int DocumentGridTable::columnCount() const { return m_model ? m_model->columnCount() : 0; }

QString DocumentGridTable::text(int row, int column) const
{
    if (!m_model)
        return {};
    if (m_offset == 1 && row == 0)
        return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return m_model->data(m_model->index(row - m_offset, column), Qt::DisplayRole).toString();
}

qint16 DocumentGridTable::alignment(int column) const
{
    if (!m_model || m_model->rowCount() == 0)
        return 1;
    const auto align = Qt::Alignment(m_model->data(m_model->index(0, column), Qt::TextAlignmentRole).toInt());
    if (align & Qt::AlignRight)
        return 7;
    if (align & Qt::AlignHCenter)
        return 4;
    return 1;
}

int DocumentGridTable::columnWidth(int column) const { return m_grid.columnWidthTwips(column); }

QFont DocumentGridTable::font() const { return m_grid.view() ? m_grid.view()->font() : QFont(); }
