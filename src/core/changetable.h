#pragma once
// A change table of a loan document (rate changes, payment changes, lump sums): text cells in
// three columns, row 0 a header that holds no data, rows 1..n the records in ascending date order.
//   column 0  date as shown (formatDate when written)
//   column 1  value as plain decimal text in the user's locale (rate in percent, or an amount)
//   column 2  date as a day number
// The schedule row where a computation applied a record is its result, kept beside the tables
// (LoanDocument::appliedRows).
#include "core/types.h"

#include <QLocale>
#include <QString>

#include <array>
#include <vector>

class ChangeTable
{
public:
    static constexpr int kColumns = 3;
    using Row = std::array<QString, kColumns>;

    ChangeTable() : m_rows(1), m_dates(1, noDate()) {}

    int rowCount() const { return int(m_rows.size()); } // records + 1
    int recordCount() const { return rowCount() - 1; }
    // Keeps the header; new rows are blank.
    void setRowCount(int rows);
    void clear();

    const QString &cell(int row, int column) const { return m_rows[size_t(row)][size_t(column)]; }
    void setCell(int row, int column, const QString &text);

    // Column 2 as a date value (read once, when the cell is written); column 1 read in the given
    // locale (C locale text also accepted).
    DateValue date(int row) const { return m_dates[size_t(row)]; }
    double value(int row, const QLocale &locale) const;

    // Appends a record and returns its row.
    int addRecord(const QString &shownDate, const QString &value, DateValue date);
    // Puts a record after the last one dated on or before `date` and returns its row: in a table
    // in date order, where an appended record and a sort would put it.
    int insertRecord(const QString &shownDate, const QString &value, DateValue date);
    void removeRecord(int row);
    // Stable sort of the records by column 2 (nothing to do for a table in date order).
    void sortByDate();
    // The last record dated `date`, 0 when none is.
    int findRecord(DateValue date) const;
    // Every record has a date and they are in ascending order.
    bool inDateOrder() const { return m_inOrder; }

private:
    static DateValue noDate();
    static DateValue dateOf(const QString &text);
    // Column 2's text of a date into `text`, and the date it holds.
    static DateValue writtenDate(DateValue date, QString &text);
    // Whether the records are in date order, kept as each edit goes: a record written checks
    // its neighbours only, so that a plan of thousands of records finds each one's place by a
    // binary search; the whole table is checked again only where an edit costs as much anyway.
    void updateOrderAt(int row);
    void checkOrder();

    std::vector<Row> m_rows;
    std::vector<DateValue> m_dates; // column 2 of each row, as a value
    bool m_inOrder = true;
};
