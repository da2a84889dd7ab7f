#pragma once
// The computed amortization schedule (gridMain0): one row struct per schedule row, numbers not
// text. Row 0 is empty, row 1 the start row (period 0), then each payment row followed by the
// lump-sum rows that fall before the next due date. Cell texts are made on demand.
//
// Columns: 0 "No.", 1 "Date", 2 "Opening Balance", 3 "Annual Rate", 4 "Interest", 5 "Principal",
// 6 "Ending Balance", 7 "Percent Paid", 8 "Payment", 9 "Lump Sums", 10 "Cumulative Payments",
// 11 "Cumulative Interest", 12 "Cumulative Principal", 13 the date as a day number.
// A start row fills 0, 1, 13; a lump-sum row 1, 4, 9, 10, 13; a payment row all but 9, which it
// fills only when a lump sum falls on its due date.
#include "types.h"

#include <QString>

#include <algorithm>
#include <vector>

class DisplayFormat;

enum class RowKind : quint8
{
    Empty,
    Start,
    Payment,
    LumpSum
};

struct ScheduleRow
{
    RowKind kind = RowKind::Empty;
    bool hasLumpSum = false; // column 9 filled
    qint32 period = 0; // column 0
    DateValue date = 0; // columns 1 and 13
    double opening = 0; // 2
    double annualRate = 0; // 3 (fraction)
    double interest = 0; // 4 (negative credit on a lump-sum row)
    double principal = 0; // 5
    double closing = 0; // 6
    double percentPaid = 0; // 7 (fraction)
    double payment = 0; // 8, as shown (the lowered last payment rounded up to the cent)
    double lumpSum = 0; // 9
    double cumPayments = 0; // 10
    double cumInterest = 0; // 11
    double cumPrincipal = 0; // 12
};

class Schedule
{
public:
    static constexpr int kColumns = 14;
    static constexpr int kDateKeyColumn = 13;

    int rowCount() const { return int(m_rows.size()); }
    const ScheduleRow &row(int r) const { return m_rows[size_t(r)]; }
    ScheduleRow &row(int r) { return m_rows[size_t(r)]; }
    void reset(int rows) { m_rows.assign(size_t(rows), ScheduleRow{}); }
    void resize(int rows) { m_rows.resize(size_t(rows)); }
    // Room for `rows` rows, so that appending them moves none; grown by half at least, so that
    // a schedule computed again and again with a few rows more each time is not copied each time.
    void reserve(int rows)
    {
        if (size_t(rows) > m_rows.capacity())
            m_rows.reserve(std::max(size_t(rows), m_rows.capacity() + m_rows.capacity() / 2));
    }
    // A new empty row at the end.
    ScheduleRow &append() { return m_rows.emplace_back(); }

    static bool cellFilled(const ScheduleRow &row, int column);
    // The cell's text as the detailed grid shows it; empty for an unfilled cell.
    static QString cellText(const ScheduleRow &row, int column, const DisplayFormat &format);
    QString cellText(int r, int column, const DisplayFormat &format) const { return cellText(row(r), column, format); }
    // The same text written at `o` (at most DisplayFormat::kMaxText characters); returns the end.
    static QChar *putCellText(QChar *o, const ScheduleRow &row, int column, const DisplayFormat &format);

private:
    std::vector<ScheduleRow> m_rows{1};
};
