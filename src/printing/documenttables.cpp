#include "printing/documenttables.h"

#include "owningcosts/owningsummary.h"

#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/loandocument.h"
#include "core/summary.h"
#include "fonts/scheduletextmeasurer.h"
#include "printing/pagesurface.h"

ScheduleTable::ScheduleTable(const LoanDocument &doc, const ColumnProperties &columns, const DisplayFormat &format)
    : m_doc(doc), m_format(format)
{
    const int n = columns.visibleColumnCount();
    m_column.assign(size_t(n), -1);
    m_title.assign(size_t(n), QString());
    m_alignment.assign(size_t(n), Qt::AlignHCenter);
    m_width.assign(size_t(n), 0);
    // As the grid reads a damaged layout: the first column that claims a position keeps it.
    for (int i = 0; i < ColumnProperties::kColumns; ++i) {
        const std::optional<int> position = columns.positions[size_t(i)];
        if (!position)
            continue;
        const int p = *position;
        if (p < 0 || p >= n || m_column[size_t(p)] != -1)
            continue;
        m_column[size_t(p)] = i;
        m_title[size_t(p)] =
            columns.titles[size_t(i)].isEmpty() ? ColumnProperties::defaultTitle(i) : columns.titles[size_t(i)];
        m_alignment[size_t(p)] = columns.alignments[size_t(i)];
        // As the grid shows it: a stored width of 0 would print every column at one place.
        m_width[size_t(p)] = qMax<int>(ColumnProperties::kMinimumVisibleWidth, columns.widths[size_t(i)]);
    }
}

int ScheduleTable::rowCount() const { return qMax(1, m_doc.schedule.rowCount()); }

QString ScheduleTable::text(int row, int column) const
{
    if (row == 0)
        return m_title[size_t(column)];
    const int c = m_column[size_t(column)];
    if (c < 0 || row >= m_doc.schedule.rowCount())
        return {};
    return Schedule::cellText(m_doc.schedule.row(row), ScheduleColumn(c), m_format);
}

QFont ScheduleTable::font() const { return PageSurface::defaultFont(); }

int ScheduleTable::widestBodyText(int column, const PageSurface &surface) const
{
    const int c = m_column[size_t(column)];
    if (c < 0)
        return 0;
    const Schedule &schedule = m_doc.schedule;
    return ScheduleTextMeasurer(surface, m_format)
        .widestCellText(schedule, ScheduleColumn(c), 1, schedule.rowCount() - 1);
}

SummaryTable::SummaryTable(const LoanDocument &doc, const DisplayFormat &format) : m_rows(Summary::rows(doc, format))
{
    for (auto &row : OwningSummary::rows(doc, format))
        m_rows.push_back(std::move(row));
    measure();
}

SummaryTable::SummaryTable(std::vector<std::pair<QString, QString>> rows) : m_rows(std::move(rows)) { measure(); }

void SummaryTable::measure()
{
    PageSurface surface;
    surface.setFont(font());
    for (const auto &[label, value] : m_rows) {
        m_width[0] = qMax(m_width[0], surface.textWidth(label));
        m_width[1] = qMax(m_width[1], surface.textWidth(value));
    }
    // Room for the cell padding on both sides, as on screen.
    for (int &w : m_width)
        w += 240;
}

QString SummaryTable::text(int row, int column) const
{
    const auto &r = m_rows[size_t(row)];
    return column == 0 ? r.first : r.second;
}

QFont SummaryTable::font() const { return PageSurface::defaultFont(); }

ComparisonTable::ComparisonTable(const QStringList &captions, const std::vector<LoanComparison::Row> &rows)
    : m_captions(captions), m_rows(rows), m_width(size_t(captions.size()) + 1, 0)
{
    PageSurface surface;
    surface.setFont(font());
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            m_width[size_t(c)] = qMax(m_width[size_t(c)], surface.textWidth(text(r, c)));
    for (int &w : m_width)
        w += 240; // the padding on both sides, as the summary's
}

QString ComparisonTable::text(int row, int column) const
{
    if (row == 0)
        return column == 0 ? QString() : m_captions.value(column - 1);
    const LoanComparison::Row &r = m_rows[size_t(row - 1)];
    return column == 0 ? r.label : r.values.value(column - 1);
}

QFont ComparisonTable::font() const { return PageSurface::defaultFont(); }
