#pragma once
// Time left to amortize from a date of the schedule, if the payment and rate in effect there
// stay as they are; and what the schedule itself gives from that date, with its later changes.
#include "core/types.h"

#include <QCoreApplication>
#include <QString>

class DisplayFormat;
class LoanDocument;

namespace TimeLeft {

inline QString tooLowMessage()
{
    return QCoreApplication::translate("TimeLeft", "Basic Payment is too low. This amount will never be amortized.");
}

struct Result
{
    enum class Status
    {
        Ok,
        NoPaymentRow,
        PaymentTooLow
    } status = Status::NoPaymentRow;
    int row = 0; // the payment row the computation used
    qint64 paymentsLeft = 0;
    DateValue lastDate = 0;
    QString payments; // "Payments Left:"
    QString years; // "Years Left:"
    QString lastPayment; // "Last Payment Due:"

    // From the schedule, whatever the status: the payments due after the date chosen, the
    // schedule's last payment date, and what is owed on the date (after its payment or lump sum;
    // the loan amount on the start row).
    qint64 scheduleLeft = 0;
    DateValue scheduleLastDate = 0;
    double balanceOnDate = 0;
    QString schedulePayments; // "Payments Left in the Schedule:"
    QString scheduleLastPayment; // "Last Payment in the Schedule:"
    QString balance; // "Balance on Date:"
};

// From schedule row `row` (1 = start row): moves down to the first row with a payment, reads
// its payment, ending balance, rate and date as shown, and computes NPER; the schedule's own
// figures are those of `row` itself.
Result compute(const LoanDocument &doc, int row, const DisplayFormat &format);
// The schedule row whose date is `date` (first match), or 0.
int rowOfDate(const LoanDocument &doc, DateValue date);

} // namespace TimeLeft
