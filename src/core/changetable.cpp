#include "changetable.h"

#include "displayformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

void ChangeTable::setRowCount(int rows)
{
    m_rows.resize(size_t(std::max(rows, 1)));
}

DateValue ChangeTable::date(int row) const
{
    bool ok = false;
    const double d = QLocale::c().toDouble(cell(row, 2), &ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

double ChangeTable::value(int row, const QLocale &locale) const
{
    const QString &text = cell(row, 1);
    bool ok = false;
    double v = locale.toDouble(text, &ok);
    if (!ok) {
        // The signs plainNumber wrote, which not every locale reads back (the Arabic and Persian
        // minus signs), or a text in C's signs.
        QString c = text;
        c.replace(locale.negativeSign(), QLatin1String("-"));
        c.replace(locale.decimalPoint(), QLatin1String("."));
        v = QLocale::c().toDouble(c, &ok);
    }
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

int ChangeTable::addRecord(const QString &shownDate, const QString &value, DateValue date)
{
    m_rows.push_back(Row{shownDate, value, plainDecimal(date), QString()});
    return rowCount() - 1;
}

void ChangeTable::removeRecord(int row)
{
    if (row >= 1 && row < rowCount())
        m_rows.erase(m_rows.begin() + row);
}

void ChangeTable::sortByDate()
{
    std::vector<std::pair<double, Row>> keyed;
    keyed.reserve(m_rows.size() - 1);
    for (int r = 1; r < rowCount(); ++r)
        keyed.emplace_back(date(r), m_rows[size_t(r)]);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        m_rows[i + 1] = std::move(keyed[i].second);
}
