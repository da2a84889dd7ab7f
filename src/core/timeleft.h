#pragma once
// Time left to amortize from a date of the schedule, if the payment and rate in effect there
// stay as they are.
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
};

// From schedule row `row` (1 = start row): moves down to the first row with a payment, reads
// its payment, ending balance, rate and date as shown, and computes NPER.
Result compute(const LoanDocument &doc, int row, const DisplayFormat &format);
// The schedule row whose date is `date` (first match), or 0.
int rowOfDate(const LoanDocument &doc, DateValue date);

} // namespace TimeLeft
