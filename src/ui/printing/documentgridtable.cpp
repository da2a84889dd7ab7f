#include "ui/printing/documentgridtable.h"

#include "core/columnproperties.h"
#include "printing/pagesurface.h"
#include "ui/views/documentgrid.h"

#include <QAbstractItemModel>
#include <QTableView>

DocumentGridTable::DocumentGridTable(const DocumentGrid &grid)
    : m_grid(grid), m_model(grid.view() ? grid.view()->model() : nullptr), m_offset(grid.hasHeadingRow() ? 1 : 0)
{
    for (int c = 0; c < columnCount(); ++c) {
        Qt::Alignment horizontal = Qt::AlignLeft;
        if (m_model->rowCount() > 0) {
            const auto align = Qt::Alignment(m_model->data(m_model->index(0, c), Qt::TextAlignmentRole).toInt());
            horizontal = (align & Qt::AlignRight) ? Qt::AlignRight : (align & Qt::AlignHCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
        }
        m_alignment.push_back(horizontal);
        m_width.push_back(m_grid.columnWidthTwips(c));
    }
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

Qt::Alignment DocumentGridTable::alignment(int column) const { return m_alignment[size_t(column)]; }

int DocumentGridTable::columnWidth(int column) const { return m_width[size_t(column)]; }

QFont DocumentGridTable::font() const { return m_grid.view() ? m_grid.view()->font() : QFont(); }

int DocumentGridTable::widestBodyText(int column, const PageSurface &surface) const
{
    const int widest = m_grid.widestPrintedText(column, surface);
    return widest >= 0 ? widest : PrintTable::widestBodyText(column, surface);
}
