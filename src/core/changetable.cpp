#include "core/changetable.h"

#include "core/displayformat.h"
#include "core/localenumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

DateValue ChangeTable::noDate() { return std::numeric_limits<double>::quiet_NaN(); }

DateValue ChangeTable::writtenDate(DateValue date, QString &text)
{
    text = plainDecimal(date);
    // A whole day number is written as its digits, which read back as the same number.
    if (date == std::floor(date) && std::fabs(date) < 1e15)
        return date == 0 ? 0.0 : date;
    return dateOf(text);
}

DateValue ChangeTable::dateOf(const QString &text)
{
    bool ok = false;
    const double d = QLocale::c().toDouble(text, &ok);
    return ok ? d : noDate();
}

void ChangeTable::setRowCount(int rows)
{
    const size_t before = m_rows.size();
    m_rows.resize(size_t(std::max(rows, 1)));
    m_dates.resize(m_rows.size(), noDate());
    // Blank rows have no date; fewer rows keep the order of the rest.
    if (m_rows.size() > before || !m_inOrder)
        checkOrder();
}

void ChangeTable::clear()
{
    m_rows.resize(1);
    m_rows[0] = Row{};
    m_dates.assign(1, noDate());
    m_inOrder = true;
}

void ChangeTable::setCell(int row, int column, const QString &text)
{
    m_rows[size_t(row)][size_t(column)] = text;
    if (column == 2) {
        m_dates[size_t(row)] = dateOf(text);
        updateOrderAt(row);
    }
}

void ChangeTable::updateOrderAt(int row)
{
    // A table in order stays so when the record's date is between its neighbours'.
    if (!m_inOrder)
        return;
    const DateValue d = m_dates[size_t(row)];
    const bool fits = !std::isnan(d) && (row == 1 || m_dates[size_t(row - 1)] <= d)
                      && (row + 1 >= rowCount() || d <= m_dates[size_t(row) + 1]);
    if (!fits)
        m_inOrder = false;
}

void ChangeTable::checkOrder()
{
    // What is not a date (NaN) sorts as no other value does: such a table is out of order.
    m_inOrder = std::is_sorted(m_dates.begin() + 1, m_dates.end())
                && std::none_of(m_dates.begin() + 1, m_dates.end(), [](double d) { return std::isnan(d); });
}

int ChangeTable::findRecord(DateValue date) const
{
    if (inDateOrder()) {
        const auto after = std::upper_bound(m_dates.begin() + 1, m_dates.end(), date);
        return after != m_dates.begin() + 1 && *(after - 1) == date ? int(after - m_dates.begin()) - 1 : 0;
    }
    int found = 0;
    for (int r = 1; r < rowCount(); ++r)
        if (m_dates[size_t(r)] == date)
            found = r;
    return found;
}

namespace {
// The value of a text of digits with at most one decimal sign between digits and perhaps a
// leading "-", as plainNumber writes most values: what LocaleNumber::read gives, without
// QLocale, since the engine reads every record on every computation. Empty for any other text,
// and for one whose sign the locale could read otherwise (a "." where it groups digits by ".").
std::optional<double> plainValue(const QString &text, const QLocale &locale)
{
    constexpr qsizetype kLongest = 40;
    const qsizetype n = text.size();
    if (n == 0 || n > kLongest)
        return std::nullopt;
    char digits[kLongest];
    qsizetype i = 0, sign = -1;
    if (text[0] == QLatin1Char('-')) {
        digits[0] = '-';
        i = 1;
    }
    const qsizetype start = i;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digits[i] = char(c);
        } else if ((c == u'.' || c == u',') && sign < 0 && i > start && i + 1 < n) {
            sign = i;
            digits[i] = '.';
        } else {
            return std::nullopt;
        }
    }
    if (i == start || (text[start] == QLatin1Char('0') && start + 1 < n && start + 1 != sign))
        return std::nullopt; // no digit, or a leading zero
    if (sign >= 0) {
        // Read as the locale's decimal sign, or as C's when the locale takes it for no sign.
        const QChar c = text[sign];
        const QString decimal = locale.decimalPoint();
        if (!(decimal.size() == 1 && decimal[0] == c)
            && !(c == QLatin1Char('.') && locale.groupSeparator() != QLatin1String(".")))
            return std::nullopt;
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(digits, digits + n, v);
    if (ec != std::errc() || end != digits + n)
        return std::nullopt;
    return v;
}
} // namespace

double ChangeTable::value(int row, const QLocale &locale) const
{
    // The cell holds what plainNumber wrote, or a text in C's signs.
    const QString &text = cell(row, 1);
    if (const std::optional<double> v = plainValue(text, locale))
        return *v;
    return LocaleNumber::read(text, locale, LocaleNumber::LocaleSignsInC)
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

int ChangeTable::addRecord(const QString &shownDate, const QString &value, DateValue date)
{
    QString day;
    const DateValue d = writtenDate(date, day);
    m_rows.push_back(Row{shownDate, value, day});
    m_dates.push_back(d);
    updateOrderAt(rowCount() - 1);
    return rowCount() - 1;
}

int ChangeTable::insertRecord(const QString &shownDate, const QString &value, DateValue date)
{
    QString day;
    const DateValue d = writtenDate(date, day);
    int at = rowCount();
    if (!std::isnan(d) && inDateOrder()) {
        at = int(std::upper_bound(m_dates.begin() + 1, m_dates.end(), d) - m_dates.begin());
    } else {
        while (at > 1 && !(m_dates[size_t(at - 1)] <= d))
            --at;
    }
    m_rows.insert(m_rows.begin() + at, Row{shownDate, value, day});
    m_dates.insert(m_dates.begin() + at, d);
    updateOrderAt(at);
    return at;
}

void ChangeTable::removeRecord(int row)
{
    if (row >= 1 && row < rowCount()) {
        m_rows.erase(m_rows.begin() + row);
        m_dates.erase(m_dates.begin() + row);
        if (!m_inOrder)
            checkOrder();
    }
}

void ChangeTable::sortByDate()
{
    if (inDateOrder())
        return;
    std::vector<std::pair<double, Row>> keyed;
    keyed.reserve(m_rows.size() - 1);
    for (int r = 1; r < rowCount(); ++r)
        keyed.emplace_back(date(r), std::move(m_rows[size_t(r)]));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        m_dates[i + 1] = keyed[i].first;
        m_rows[i + 1] = std::move(keyed[i].second);
    }
    checkOrder(); // still out of order where a record has no date
}
