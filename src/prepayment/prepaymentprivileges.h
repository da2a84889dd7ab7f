#pragma once
// The prepayment privileges of a closed mortgage (PrivilegeLimits, the user's setting): in each
// loan year, counted from the first payment date and its anniversaries, the lump sums may add
// up to a percentage of the loan's amount, and a payment may exceed the loan's basic payment (as
// the schedule pays it, to the cent) by a percentage of it. A renewal is a new contract: from
// the first payment of its term the loan years count from that date, the lump sums from the
// balance owed then and the increase from the renewal's payment. What goes beyond is told, never
// refused: the lump sums dialog, the in-cell box, the plan dialog and prentiva-cli edit and renew
// show these warnings.
#include "core/changetable.h"
#include "core/privilegelimits.h"
#include "core/types.h"

#include <QString>

#include <limits>
#include <vector>

class DisplayFormat;
class LoanDocument;

namespace PrepaymentPrivileges {

struct Excess
{
    enum class Kind
    {
        LumpSums, // the year's lump sums together
        Payment // the highest payment change of the year
    };
    Kind kind = Kind::LumpSums;
    int loanYear = 1; // 1: from the first payment date (or a renewal's) to the day before its anniversary
    DateValue from = 0, to = 0; // the loan year's first and last day
    double over = 0; // the amount beyond the privilege
    double payment = 0; // Kind::Payment: the payment that exceeds it
};

// A contract: the loan from its first payment, or a renewal from the first payment of its term,
// with what its privileges are a share of.
struct Contract
{
    DateValue start = 0;
    double amount = 0; // the loan amount, or the balance owed when the renewal's term begins
    double payment = 0; // the payment then, to the cent
};
// The loan's contracts in date order; a renewal's balance is read from the computed schedule.
std::vector<Contract> contracts(const LoanDocument &doc);

// The loan year of `date` in its contract (a date before the first payment counts in year 1),
// and that year's first and last days (the last no later than the day before a renewal).
int loanYearOf(const LoanDocument &doc, DateValue date);
std::pair<DateValue, DateValue> loanYearDates(const LoanDocument &doc, DateValue date);

// The loan years in which the records of `lumpSums` and `payments` go beyond the privileges of
// the loan `doc` (its contracts), in date order; a percentage of 0 checks nothing.
// Records dated after `lastPayment` (the loan repaid) never take effect and count for nothing.
std::vector<Excess> check(const LoanDocument &doc, const ChangeTable &lumpSums, const ChangeTable &payments,
                          const PrivilegeLimits &limits,
                          DateValue lastPayment = std::numeric_limits<DateValue>::infinity());
// Only the loan year of `date`.
std::vector<Excess> checkYearOf(const LoanDocument &doc, const ChangeTable &lumpSums, const ChangeTable &payments,
                                const PrivilegeLimits &limits, DateValue date,
                                DateValue lastPayment = std::numeric_limits<DateValue>::infinity());

// "Loan year 3 (2027-08-01 to 2028-07-31): lump sums exceed the 15 % privilege by $1,234.00",
// in the display formats.
QString text(const Excess &excess, const PrivilegeLimits &limits, const DisplayFormat &format);
// The warnings one a line; empty when there is none. With `shown`, at most that many, then
// "...and 3 more loan years beyond a privilege." (a dialog's note of a fixed size).
QString notes(const std::vector<Excess> &excesses, const PrivilegeLimits &limits, const DisplayFormat &format,
              int shown = -1);
// What a note says when nothing goes beyond: "Within the prepayment privileges." (nothing when
// neither is checked).
QString withinText(const PrivilegeLimits &limits);

} // namespace PrepaymentPrivileges
