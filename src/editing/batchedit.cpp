#include "editing/batchedit.h"

#include "core/displayformat.h"
#include "editing/lumpsumlist.h"

#include <algorithm>

BatchEdit::BatchEdit(LoanDocument &doc, const DisplayFormat &format) : m_doc(doc), m_format(format)
{
    // The dialog's range depends on the loan's parameters alone.
    const LumpSumList list(doc, format);
    m_minLumpSum = list.minDate();
    m_maxLumpSum = list.maxDate();
}

int BatchEdit::paymentRow(DateValue date)
{
    // The rows up to a date depend only on the records dated before it, and on the rate change
    // of that date when the balance leaves the numbers there: computed again when a change
    // reached that far or when the schedule was not computed that far yet.
    if (date >= m_changedFrom || (!m_complete && date > m_computedThrough)) {
        m_complete = m_doc.calculateThrough(m_steps, m_changedFrom, date);
        m_changedFrom = kNever;
        // clang-tidy 14 takes the infinite constant for a double that no double can hold.
        m_computedThrough = m_complete ? kNever : date; // NOLINT(bugprone-narrowing-conversions)
    }
    const Schedule &schedule = m_doc.schedule;
    // The rows are in date order: the first one dated `date`, then the payment row among those.
    int lo = 1, hi = schedule.rowCount();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (schedule.row(mid).date < date)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (int r = lo; r < schedule.rowCount() && schedule.row(r).date == date; ++r)
        if (schedule.row(r).kind == RowKind::Payment)
            return r;
    return 0;
}

bool BatchEdit::editPaymentCell(DateValue date, CellEditRules::EditColumn column, std::optional<double> value)
{
    using namespace CellEditRules;
    const int row = paymentRow(date);
    if (!row || editableColumn(m_doc.schedule, row, scheduleColumnOf(column)) == EditColumn::None)
        return false;
    if (applyValue(tableOf(m_doc, column), date, value, m_format) != Outcome::NoChange)
        changed(date);
    return true;
}

bool BatchEdit::setLumpSum(DateValue date, std::optional<double> amount)
{
    using namespace CellEditRules;
    if (amount && (date < m_minLumpSum || date > m_maxLumpSum))
        return false; // Remove takes any date
    // As the dialog's Add and OK write it: the amount within the dialog's range, the record
    // dated `date` replaced (the last one when several carry it), the table in date order.
    if (amount)
        amount = std::clamp(*amount, LumpSumList::kMinAmount, LumpSumList::kMaxAmount);
    if (applyValue(m_doc.lumpSums, date, amount, m_format) != Outcome::NoChange)
        changed(date);
    return true;
}

void BatchEdit::finish()
{
    if (m_changedFrom != kNever || !m_complete)
        m_complete = m_doc.calculateThrough(m_steps, m_changedFrom, kNever);
    m_changedFrom = m_computedThrough = kNever;
}

void BatchEdit::changed(DateValue date) { m_changedFrom = std::min(m_changedFrom, date); }
