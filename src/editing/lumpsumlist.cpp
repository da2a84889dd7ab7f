/*
 * Keeps a working copy of a loan's lump sums in date order; nothing here writes to the document.
 * The constructor fixes the allowed dates once from the loan's terms and fills the list, and
 * adding, replacing or removing then changes only that list. The caller compares it with a table,
 * or takes it back as one. The document and the display format are held by reference, so both must
 * outlive the object.
 */
#include "editing/lumpsumlist.h"

#include "core/displayformat.h"
#include "core/loandocument.h"

#include <algorithm>

LumpSumList::LumpSumList(const LoanDocument &doc, const DisplayFormat &format) : m_doc(doc), m_format(format)
{
    // The dates on which the loan applies a lump sum, as Properties keeps them.
    const TermDates term = doc.termDates();
    m_min = term.firstLumpSumDate();
    m_max = term.lastDue;
    setItems(doc.lumpSums);
}

void LumpSumList::setItems(const ChangeTable &table)
{
    m_items.clear();
    for (int r = 1; r < table.rowCount(); ++r)
        m_items.push_back({table.date(r), table.value(r, m_format.locale())});
    // Stable, so records that share a date keep their table order; indexOf searches from the end
    // and so finds the last of them.
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item &a, const Item &b) { return a.date < b.date; });
}

LumpSumList::Item LumpSumList::proposal(int scheduleRow) const
{
    // Row 0, a row outside the schedule or an empty row leaves this default.
    Item item{m_min, 0};
    const Schedule &schedule = m_doc.schedule;
    if (scheduleRow >= 1 && scheduleRow < schedule.rowCount()) {
        const ScheduleRow &row = schedule.row(scheduleRow);
        if (row.kind != RowKind::Empty) {
            item.date = std::max(row.date, m_min);
            if (Schedule::cellFilled(row, ScheduleColumn::LumpSum))
                item.amount = row.lumpSum;
        }
    }
    return item;
}

QString LumpSumList::dateText(int i) const { return m_format.formatDate(item(i).date); }
QString LumpSumList::amountText(int i) const { return m_format.currency(item(i).amount); }
QString LumpSumList::dayText(int i) const { return plainDecimal(item(i).date); }

LumpSumList::AddResult LumpSumList::add(DateValue date, double amount)
{
    AddResult result;
    if (date < m_min || date > m_max) {
        if (date < m_doc.firstPaymentDue)
            result.correctedDate = m_min;
        else
            result.correctedDate = m_doc.lastPaymentDue - 1;
        return result;
    }
    // An amount beyond the limits is pulled in, not refused as a date is.
    amount = std::clamp(amount, kMinAmount, kMaxAmount);
    const int existing = indexOf(date);
    if (existing >= 0)
        m_items[size_t(existing)].amount = amount;
    else
        m_items.push_back({date, amount});
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item &a, const Item &b) { return a.date < b.date; });
    result.added = true;
    // Sorting may have moved a new item from the end, so its place is looked up again.
    result.index = indexOf(date);
    return result;
}

void LumpSumList::remove(int i)
{
    if (i >= 0 && i < count())
        m_items.erase(m_items.begin() + i);
}

int LumpSumList::indexOf(DateValue date) const
{
    for (int i = count() - 1; i >= 0; --i)
        if (m_items[size_t(i)].date == date)
            return i;
    return -1;
}

bool LumpSumList::differsFrom(const ChangeTable &table) const
{
    // Equal counts keep r - 1 a valid index below: table records start at row 1, items at 0.
    if (table.recordCount() != count())
        return true;
    for (int r = 1; r < table.rowCount(); ++r) {
        const Item &it = m_items[size_t(r - 1)];
        if (table.date(r) != it.date || table.value(r, m_format.locale()) != it.amount)
            return true;
    }
    return false;
}

ChangeTable LumpSumList::toTable() const
{
    ChangeTable table;
    for (const Item &it : m_items)
        table.addRecord(m_format.formatDate(it.date), m_format.plainNumber(it.amount), it.date);
    return table;
}
