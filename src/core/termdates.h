#pragma once
// The dates of a loan's term on which its change records take effect. The engine applies a rate
// or a payment change on a due date only, and a lump sum on any day from the day after the
// loan's start (one period before the first payment) to the last payment; a record dated
// anywhere else is never applied, and holds back the records after it in its table. The lump
// sums dialog offers these dates, and Properties keeps the records that still fall on them.
#include "core/types.h"

#include <QtGlobal>

// The change table a record belongs to.
enum class ChangeKind
{
    AnnualRate,
    BasicPayment,
    LumpSum
};

struct TermDates
{
    DateValue firstDue = 0;
    DateValue lastDue = 0;
    PaymentFrequency frequency = PaymentFrequency::Monthly;

    // The loan's start, paymentDate(firstDue, frequency, 0).
    DateValue start() const;
    // The earliest date of a lump sum: the day after the start.
    DateValue firstLumpSumDate() const { return start() + 1; }
    // A payment falls due on `date`: paymentDate(firstDue, frequency, n) for some n >= 1.
    bool isDueDate(DateValue date) const;
    // A record of that kind dated `date` takes effect in this term.
    bool keeps(ChangeKind kind, DateValue date) const;
};
