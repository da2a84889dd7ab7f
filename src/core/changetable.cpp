/*
 * Edits the table through two vectors of equal length, the text cells and one day number a row, so
 * that placing and sorting records compares numbers instead of parsing text. When a record is
 * written, its number is read from column 2's text, and a row without a readable date carries NaN.
 * A change to one vector must be matched in the other, or date() would answer for the wrong row.
 */
#include "core/changetable.h"

#include "core/displayformat.h"
#include "core/localenumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

DateValue ChangeTable::noDate() { return std::numeric_limits<double>::quiet_NaN(); }

DateValue ChangeTable::dateOf(const QString &text)
{
    bool ok = false;
    const double d = QLocale::c().toDouble(text, &ok);
    return ok ? d : noDate();
}

void ChangeTable::setRowCount(int rows)
{
    // At least the header stays, even for a count of 0 or less.
    m_rows.resize(size_t(std::max(rows, 1)));
    m_dates.resize(m_rows.size(), noDate());
}

void ChangeTable::clear()
{
    m_rows.resize(1);
    m_rows[0] = Row{};
    m_dates.assign(1, noDate());
}

void ChangeTable::setCell(int row, int column, const QString &text)
{
    m_rows[size_t(row)][size_t(column)] = text;
    if (column == 2)
        m_dates[size_t(row)] = dateOf(text);
}

double ChangeTable::value(int row, const QLocale &locale) const
{
    // The cell holds what plainNumber wrote, or a text in C's signs.
    return LocaleNumber::read(cell(row, 1), locale, LocaleNumber::LocaleSignsInC)
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

int ChangeTable::addRecord(const QString &shownDate, const QString &value, DateValue date)
{
    // The number goes through its text and back, so that date() gives what the cell itself reads
    // as.
    const QString day = plainDecimal(date);
    m_rows.push_back(Row{shownDate, value, day});
    m_dates.push_back(dateOf(day));
    return rowCount() - 1;
}

int ChangeTable::insertRecord(const QString &shownDate, const QString &value, DateValue date)
{
    const QString day = plainDecimal(date);
    const DateValue d = dateOf(day);
    int at = rowCount();
    // Negated <= instead of >, so that a NaN row is passed over as well. With days 10, 20, 20, 30,
    // a new 20 passes only the 30 and becomes row 4.
    while (at > 1 && !(m_dates[size_t(at - 1)] <= d))
        --at;
    m_rows.insert(m_rows.begin() + at, Row{shownDate, value, day});
    m_dates.insert(m_dates.begin() + at, d);
    return at;
}

void ChangeTable::removeRecord(int row)
{
    if (row >= 1 && row < rowCount()) {
        m_rows.erase(m_rows.begin() + row);
        m_dates.erase(m_dates.begin() + row);
    }
}

void ChangeTable::sortByDate()
{
    // What is not a date (NaN) sorts as no other value does; such a table takes the long way.
    if (std::is_sorted(m_dates.begin() + 1, m_dates.end())
        && std::none_of(m_dates.begin() + 1, m_dates.end(), [](double d) { return std::isnan(d); }))
        return;
    std::vector<std::pair<double, Row>> keyed;
    keyed.reserve(m_rows.size() - 1);
    for (int r = 1; r < rowCount(); ++r)
        keyed.emplace_back(date(r), std::move(m_rows[size_t(r)]));
    // Stable, so that records of one day keep their order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        m_dates[i + 1] = keyed[i].first;
        m_rows[i + 1] = std::move(keyed[i].second);
    }
}
