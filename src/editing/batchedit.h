#pragma once
// Many changes of one document in a row without an undo history, as `prentiva-cli edit` applies
// its options. Each change follows the rules of the grid's cells (CellEditRules) or of the lump
// sums dialog (LumpSumList), exactly as in the window, and is written straight into the
// document's change tables; nothing is kept to undo it. The schedule is computed only as far as
// the next change needs it, starting again at the last period before the earliest change since
// (LoanDocument::calculateThrough), so thousands of changes cost time and memory in proportion
// to their number: the undo stack would keep a copy of the tables for each and recompute the
// whole schedule after each.
#include "core/loandocument.h"
#include "editing/celleditrules.h"

#include <limits>
#include <optional>

class DisplayFormat;

class BatchEdit
{
public:
    // The document as read and computed; its parameters stay as they are.
    BatchEdit(LoanDocument &doc, const DisplayFormat &format);

    // The schedule row of the payment due on `date` as the changes so far leave the schedule,
    // 0 when no payment is due then.
    int paymentRow(DateValue date);
    // The entry of a rate or payment cell (empty: the cell cleared) on the payment row due on
    // `date`, as typing it there does; false when no payment is due then.
    bool editPaymentCell(DateValue date, CellEditRules::EditColumn column, std::optional<double> value);
    // The lump sums dialog's Add of `amount` on `date` (a lump sum on that date replaced), or
    // with no amount its Remove; false when Add is refused for its date (before minLumpSumDate
    // or after maxLumpSumDate).
    bool setLumpSum(DateValue date, std::optional<double> amount);
    DateValue minLumpSumDate() const { return m_minLumpSum; }
    DateValue maxLumpSumDate() const { return m_maxLumpSum; }

    // The document being changed, and the schedule as far as the changes so far were computed
    // (paymentRow computes it through the date it is asked for).
    const LoanDocument &document() const { return m_doc; }

    // Computes the rest of the schedule and the results.
    void finish();

private:
    void changed(DateValue date);

    LoanDocument &m_doc;
    const DisplayFormat &m_format;
    LoanDocument::CalculationSteps m_steps;
    static constexpr DateValue kNever = std::numeric_limits<DateValue>::infinity();
    // The earliest date of a record changed since the last computation, and how far the
    // schedule holds every row (kNever: all of it).
    DateValue m_changedFrom = kNever, m_computedThrough = kNever;
    bool m_complete = true;
    DateValue m_minLumpSum = 0, m_maxLumpSum = 0;
};
