#pragma once
// A recurring prepayment, without widgets: a lump sum of an amount on a first date and every so
// many months after it, and a raise of the payment by a percentage on the payment row due on or
// after a first date and every so many months after it, each up to a last date. The plan's
// result is ordinary change records, written by the rules of the lump sums dialog and of the
// grid's cells (a record on a date that has one replaces it), so the user can edit or delete
// each afterwards. The plan dialog and `prentiva-cli edit` use it.
#include "core/types.h"
#include "editing/documenteditor.h"

#include <optional>
#include <vector>

class BatchEdit;
class DisplayFormat;
class LoanDocument;

namespace PrepaymentPlan {

constexpr int kMaxMonths = 1200;
constexpr double kMaxIncreasePercent = 100;

// One recurring record: on `first` and every `months` months after it up to `last` (0: the end
// of the schedule, the last payment date of the term). `value` is the lump sum's amount or the
// payment increase in percent.
struct Series
{
    DateValue first = 0;
    int months = 12;
    double value = 0;
    DateValue last = 0;
};

// The dates of a series: first plus k x months, each counted from `first` (a 31st stays the last
// day of a shorter month), up to `last` or, without one, `endOfSchedule`.
std::vector<DateValue> dates(const Series &series, DateValue endOfSchedule);

// The payment in force, as the schedule pays it (to the cent), raised by `percent`, rounded to
// the cent half away from zero: $717.93 raised by 5 % is $753.83.
double raisedPayment(double payment, double percent);

// The first payment date of the term on or after `date`; 0 when the term has none.
DateValue dueDateOnOrAfter(const LoanDocument &doc, DateValue date);

struct Added
{
    int added = 0; // records written (a record on a date that had one replaced)
    int leftOut = 0; // lump sums outside the allowed dates, increases with no payment row
    std::vector<DateValue> dates; // of the records written, in order
    // The lump sum that repays the loan, when the plan's amount was more than the loan owed then:
    // its date (0: none lowered) and the amount written instead, 0 when the payment of that date
    // alone repays the loan and the lump sum is left out.
    DateValue loweredDate = 0;
    double loweredTo = 0;
};

// The lump sums of a series onto a batch of changes, as the lump sums dialog's Add writes each.
Added addLumpSums(BatchEdit &edit, const Series &series);
// Once every change is made: when the schedule ends below zero because one of the lump sums
// written (`added`, of `amount`) was more than the loan owed where it repays it, that one is
// lowered to the amount that repays the loan (what the lump sums dialog offers for a lump sum
// typed in), or left out when the payment of its date alone repays it; those after it stay.
// True when one was lowered (told in `added`).
bool lowerRepayingLumpSum(BatchEdit &edit, Added &added, double amount);
// The payment increases of a series, each on the payment row due on or after its date in the
// schedule the increases before it leave, raising the payment in force there.
Added addPaymentIncreases(BatchEdit &edit, const Series &series);

// What the dialog asks for: either series or both (the lump sums first).
struct Plan
{
    std::optional<Series> lumpSums, increases;
};

// A plan on a computed document, and what it saves against the document as it is.
struct Result
{
    DocumentEditor::ChangeTables tables; // the document's tables with the plan's records
    Added lumpSums, increases;
    int lumpSumsAfterPayoff = 0; // lump sums dated after the last payment the plan leaves
    double interestBefore = 0, interestAfter = 0;
    DateValue lastPaymentBefore = 0, lastPaymentAfter = 0;
    int records() const { return lumpSums.added + increases.added; }
    int leftOut() const { return lumpSums.leftOut + increases.leftOut; }
    double interestSaved() const { return interestBefore - interestAfter; }
};
Result apply(const LoanDocument &doc, const Plan &plan, const DisplayFormat &format);

// The plan dialog's summary of a result: the records it adds, those after the payoff, those
// left out, and the interest and time it saves; six lines, and a seventh for a lowered lump sum.
QString summaryText(const Result &result, const DisplayFormat &format);

// The name of the change in the Edit menu.
QString changeName();

} // namespace PrepaymentPlan
