#pragma once
// A change table of a loan document (rate changes, payment changes, lump sums): text cells in
// four columns, row 0 a header that holds no data, rows 1..n the records in ascending date order.
//   column 0  date as shown (FormatDate when written)
//   column 1  value as plain decimal text in the user's locale (rate in percent, or an amount)
//   column 2  date as a day number
//   column 3  schedule row where the engine applied the record (written by every computation)
#include "types.h"

#include <QLocale>
#include <QString>

#include <array>
#include <vector>

class ChangeTable
{
public:
    static constexpr int kColumns = 4;
    using Row = std::array<QString, kColumns>;

    ChangeTable() : m_rows(1) {}

    int rowCount() const { return int(m_rows.size()); } // records + 1
    int recordCount() const { return rowCount() - 1; }
    // Keeps the header; new rows are blank.
    void setRowCount(int rows);
    void clear() { m_rows.resize(1); m_rows[0] = Row{}; }

    const QString &cell(int row, int column) const { return m_rows[size_t(row)][size_t(column)]; }
    void setCell(int row, int column, const QString &text) { m_rows[size_t(row)][size_t(column)] = text; }

    // Column 2 as a date value; column 1 read in the given locale (C locale text also accepted).
    DateValue date(int row) const;
    double value(int row, const QLocale &locale) const;

    // Appends a record and returns its row.
    int addRecord(const QString &shownDate, const QString &value, DateValue date);
    void removeRecord(int row);
    // Stable sort of the records by column 2.
    void sortByDate();

private:
    std::vector<Row> m_rows;
};
