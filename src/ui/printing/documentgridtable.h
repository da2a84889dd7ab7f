#pragma once
// The print table of a grid a document window shows (DocumentGrid): its heading row (the column
// titles, or the first line of a grid without titles, as in the summary), its rows, the
// alignment and on-screen width of each column and the grid's font.
#include "printing/printtable.h"

#include <vector>

class DocumentGrid;
class QAbstractItemModel;

class DocumentGridTable final : public PrintTable
{
public:
    explicit DocumentGridTable(const DocumentGrid &grid);
    int rowCount() const override;
    int columnCount() const override;
    QString text(int row, int column) const override;
    Qt::Alignment alignment(int column) const override;
    int columnWidth(int column) const override;
    QFont font() const override;
    int widestBodyText(int column, const PageSurface &surface) const override;

private:
    const DocumentGrid &m_grid;
    const QAbstractItemModel *m_model;
    int m_offset; // the model row of table row r is r - m_offset
    std::vector<Qt::Alignment> m_alignment; // per column, read once
    std::vector<int> m_width;
};
