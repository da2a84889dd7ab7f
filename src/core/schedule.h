#pragma once
// The computed amortization schedule (schedule): one row struct per schedule row, numbers not
// text. Row 0 is empty, row 1 the start row (period 0), then each payment row followed by the
// lump-sum rows that fall before the next due date. Cell texts are made on demand.
//
// A start row fills the period, the date and the day number; a lump-sum row the date, the
// interest, the lump sum, the cumulative payments and the day number; a payment row every
// column but the lump sum, which it fills only when a lump sum falls on its due date.
#include "core/types.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

class DisplayFormat;

// The schedule's columns. Their numbers are the ones the document file's column layout, the
// grid's ColumnProperties and the exported text use; this is the one place they are written.
enum class ScheduleColumn : int
{
    Period = 0, // "No."
    Date = 1,
    OpeningBalance = 2,
    AnnualRate = 3,
    Interest = 4,
    Principal = 5,
    EndingBalance = 6,
    PercentPaid = 7,
    Payment = 8,
    LumpSum = 9, // "Lump Sums"
    CumulativePayments = 10,
    CumulativeInterest = 11,
    CumulativePrincipal = 12,
    DayNumber = 13, // the date as a day number, never shown in the grid
};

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
    bool hasLumpSum = false; // the lump sum is filled
    qint32 period = 0;
    DateValue date = 0; // the date and the day number
    double opening = 0;
    double annualRate = 0; // fraction
    double interest = 0; // negative credit on a lump-sum row
    double principal = 0;
    double closing = 0;
    double percentPaid = 0; // fraction
    double payment = 0; // as shown (the lowered last payment rounded up to the cent)
    double lumpSum = 0;
    double cumPayments = 0;
    double cumInterest = 0;
    double cumPrincipal = 0;
};

// What a column shows of its row, and in which form; the cell texts, the CSV, the grid's text
// measurer and the grid all read a column through it.
struct ScheduleField
{
    enum class Form : quint8
    {
        Period, // whole number
        Date, // the display date format; yyyy-mm-dd in the CSV
        Currency, // the locale's money; 2 decimals in the CSV
        Rate, // a fraction in percent with 3 decimals ("#.000%")
        Percent, // a fraction in percent with 2 decimals
        DayNumber, // whole number
    };
    ScheduleColumn column;
    Form form;
    double ScheduleRow::*number; // the number shown; none for the period and the two dates
};

inline constexpr std::array<ScheduleField, 14> kScheduleFields = {{
    {ScheduleColumn::Period, ScheduleField::Form::Period, nullptr},
    {ScheduleColumn::Date, ScheduleField::Form::Date, nullptr},
    {ScheduleColumn::OpeningBalance, ScheduleField::Form::Currency, &ScheduleRow::opening},
    {ScheduleColumn::AnnualRate, ScheduleField::Form::Rate, &ScheduleRow::annualRate},
    {ScheduleColumn::Interest, ScheduleField::Form::Currency, &ScheduleRow::interest},
    {ScheduleColumn::Principal, ScheduleField::Form::Currency, &ScheduleRow::principal},
    {ScheduleColumn::EndingBalance, ScheduleField::Form::Currency, &ScheduleRow::closing},
    {ScheduleColumn::PercentPaid, ScheduleField::Form::Percent, &ScheduleRow::percentPaid},
    {ScheduleColumn::Payment, ScheduleField::Form::Currency, &ScheduleRow::payment},
    {ScheduleColumn::LumpSum, ScheduleField::Form::Currency, &ScheduleRow::lumpSum},
    {ScheduleColumn::CumulativePayments, ScheduleField::Form::Currency, &ScheduleRow::cumPayments},
    {ScheduleColumn::CumulativeInterest, ScheduleField::Form::Currency, &ScheduleRow::cumInterest},
    {ScheduleColumn::CumulativePrincipal, ScheduleField::Form::Currency, &ScheduleRow::cumPrincipal},
    {ScheduleColumn::DayNumber, ScheduleField::Form::DayNumber, nullptr},
}};

static_assert(
    [] {
        for (size_t i = 0; i < kScheduleFields.size(); ++i)
            if (size_t(kScheduleFields[i].column) != i)
                return false;
        return true;
    }(),
    "kScheduleFields is indexed by the column's number");

inline constexpr std::array<ScheduleColumn, kScheduleFields.size()> kScheduleColumns = [] {
    std::array<ScheduleColumn, kScheduleFields.size()> all{};
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = kScheduleFields[i].column;
    return all;
}();

class Schedule
{
public:
    static constexpr int kColumns = int(kScheduleFields.size());
    static constexpr bool isColumn(ScheduleColumn c) { return int(c) >= 0 && int(c) < kColumns; }
    // The field of a column (isColumn(column) true).
    static constexpr const ScheduleField &field(ScheduleColumn column) { return kScheduleFields[size_t(column)]; }
    // Every column, in order.
    static constexpr const std::array<ScheduleColumn, kColumns> &columns() { return kScheduleColumns; }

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

    // Whether the row fills the column; never for a number that is no column.
    static bool cellFilled(const ScheduleRow &row, ScheduleColumn column);
    // The number a filled cell shows (the period as a number); 0 for the two dates.
    static double cellNumber(const ScheduleRow &row, ScheduleColumn column);
    // The cell's text as the detailed grid shows it; empty for an unfilled cell.
    static QString cellText(const ScheduleRow &row, ScheduleColumn column, const DisplayFormat &format);
    QString cellText(int r, ScheduleColumn column, const DisplayFormat &format) const
    {
        return cellText(row(r), column, format);
    }
    // The same text written at `o` (at most DisplayFormat::kMaxText characters); returns the end.
    static QChar *putCellText(QChar *o, const ScheduleRow &row, ScheduleColumn column, const DisplayFormat &format);

private:
    std::vector<ScheduleRow> m_rows{1};
};
