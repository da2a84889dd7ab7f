#pragma once
// Print tables made from a document without any window, for the command-line tool and the
// tests: the detailed schedule in the slot's column layout and widths, and the summary figures.
#include "core/columnproperties.h"
#include "core/loancomparison.h"
#include "printing/printtable.h"

#include <QStringList>

#include <utility>
#include <vector>

class DisplayFormat;
class LoanDocument;
struct ColumnProperties;

// The detailed grid as the document window shows it: the visible columns in their display
// order, the column titles as the heading row, schedule rows 1 to R-1 as the body.
class ScheduleTable final : public PrintTable
{
public:
    ScheduleTable(const LoanDocument &doc, const ColumnProperties &columns, const DisplayFormat &format);
    int rowCount() const override;
    int columnCount() const override { return int(m_column.size()); }
    QString text(int row, int column) const override;
    Qt::Alignment alignment(int column) const override { return m_alignment[size_t(column)]; }
    int columnWidth(int column) const override { return m_width[size_t(column)]; }
    QFont font() const override;
    // From the few texts that can be widest, as auto-size finds them on the screen.
    int widestBodyText(int column, const PageSurface &surface) const override;

private:
    const LoanDocument &m_doc;
    const DisplayFormat &m_format;
    std::vector<int> m_column; // schedule column per display column
    std::vector<QString> m_title;
    std::vector<Qt::Alignment> m_alignment;
    std::vector<int> m_width;
};

// The summary of key figures: no heading row of its own, so its first figure prints as the
// heading row; labels right-aligned, values left-aligned, each column as wide as its longest
// text.
class SummaryTable final : public PrintTable
{
public:
    SummaryTable(const LoanDocument &doc, const DisplayFormat &format);
    explicit SummaryTable(std::vector<std::pair<QString, QString>> rows);
    int rowCount() const override { return int(m_rows.size()); }
    int columnCount() const override { return 2; }
    QString text(int row, int column) const override;
    Qt::Alignment alignment(int column) const override { return column == 0 ? Qt::AlignRight : Qt::AlignLeft; }
    int columnWidth(int column) const override { return m_width[size_t(column)]; }
    QFont font() const override;

private:
    void measure();
    std::vector<std::pair<QString, QString>> m_rows;
    int m_width[2] = {0, 0};
};

// The comparison of loans: a heading row of the loans' captions over their columns, then one row
// per figure, its label left-aligned and the loans' values right-aligned, each column as wide as
// its longest text.
class ComparisonTable final : public PrintTable
{
public:
    ComparisonTable(const QStringList &captions, const std::vector<LoanComparison::Row> &rows);
    int rowCount() const override { return int(m_rows.size()) + 1; }
    int columnCount() const override { return int(m_captions.size()) + 1; }
    QString text(int row, int column) const override;
    Qt::Alignment alignment(int column) const override { return column == 0 ? Qt::AlignLeft : Qt::AlignRight; }
    int columnWidth(int column) const override { return m_width[size_t(column)]; }
    QFont font() const override;

private:
    QStringList m_captions;
    std::vector<LoanComparison::Row> m_rows;
    std::vector<int> m_width;
};
