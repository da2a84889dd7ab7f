/*
 * Answers the table queries from values fixed at construction, with texts given to setText()
 * looked up before the generated ones, so a test can predict each cell.
 */
#pragma once
// A print table built in code: R rows (row 0 the heading) by C columns of given widths, each
// cell "r,c" unless set otherwise.
#include "printing/pagesurface.h"
#include "printing/printtable.h"

#include <QHash>

#include <vector>

class FakeTable final : public PrintTable
{
public:
    // The heading counts in rows: 11 gives ten body rows. The length of widths sets the column
    // count.
    FakeTable(int rows, std::vector<int> widths, Qt::Alignment align = Qt::AlignRight)
        : m_rows(rows), m_widths(std::move(widths)), m_align(align)
    {}
    int rowCount() const override { return m_rows; }
    int columnCount() const override { return int(m_widths.size()); }
    QString text(int row, int column) const override
    {
        // An entry wins even if its text is empty, and in row 0 too. Without one, column 2 reads
        // "H2" in row 0 and "3,2" in row 3.
        const auto it = m_texts.find(qMakePair(row, column));
        if (it != m_texts.end())
            return *it;
        return row == 0 ? QStringLiteral("H%1").arg(column) : QStringLiteral("%1,%2").arg(row).arg(column);
    }
    Qt::Alignment alignment(int) const override { return m_align; }
    // The index is unchecked, so column must lie between 0 and columnCount() - 1.
    int columnWidth(int column) const override { return m_widths[size_t(column)]; }
    QFont font() const override { return PageSurface::defaultFont(); }
    // A second call for the same cell replaces its text.
    void setText(int row, int column, const QString &text) { m_texts.insert(qMakePair(row, column), text); }

private:
    int m_rows;
    std::vector<int> m_widths;
    Qt::Alignment m_align;
    QHash<QPair<int, int>, QString> m_texts;
};
