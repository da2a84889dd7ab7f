#include "core/termdates.h"

#include "core/functions.h"
#include "core/loanlimits.h"

#include <cmath>

using namespace Functions;

DateValue TermDates::start() const { return paymentDate(firstDue, frequency, 0); }

bool TermDates::isDueDate(DateValue date) const
{
    if (!std::isfinite(date) || date < firstDue)
        return false;
    qint64 n = 0; // periods after the first payment
    switch (frequency) {
    case PaymentFrequency::Monthly: {
        const QDate first = toQDate(firstDue), d = toQDate(date);
        if (!first.isValid() || !d.isValid())
            return false;
        // The day of the month may be clamped (31 January, 28 February), never the month.
        n = (qint64(d.year()) - first.year()) * 12 + (d.month() - first.month());
        break;
    }
    case PaymentFrequency::TwoWeeksAccelerated:
    case PaymentFrequency::TwoWeeks:
        n = qint64(std::floor((date - firstDue) / 14));
        break;
    case PaymentFrequency::WeeklyAccelerated:
    case PaymentFrequency::Weekly:
        n = qint64(std::floor((date - firstDue) / 7));
        break;
    default:
        return false;
    }
    if (n < 0 || n > LoanLimits::kMaxPeriods)
        return false;
    return paymentDate(firstDue, frequency, qint32(n + 1)) == date;
}

bool TermDates::keeps(ChangeKind kind, DateValue date) const
{
    // Both ends are included, and no due date is required.
    if (kind == ChangeKind::LumpSum)
        return date >= firstLumpSumDate() && date <= lastDue;
    return date >= firstDue && date <= lastDue && isDueDate(date);
}
