#pragma once
// A lump sum larger than what is owed. The engine takes any lump sum as it is, and one larger
// than the balance where it takes effect ends the schedule with a negative balance (a percent
// paid above 100 %). The cell and the lump sums dialog say so as the amount is entered: the
// message gives the amount that repays the loan on that date, and the user enters it instead or
// keeps their own.
#include "core/changetable.h"
#include "core/types.h"

#include <optional>

class LoanDocument;
class MessageSink;

namespace LumpSumBalance {

// The largest lump sum on `date` that leaves no negative balance, in whole cents (rounded
// down), when `amount` is more than it; empty when it is not, or when the loan is repaid before
// the lump sum would take effect. `lumpSums` is the lump-sum table the entry goes into (the
// document's, or the dialog's list); a lump sum it holds on `date` is the one replaced.
//
// A lump sum takes effect with the first payment on or after its date: on a due date it comes
// off that period's ending balance; between two due dates it earns its interest credit until
// the next one, so E(L) = E(0) - L x (1 + credit). The ending balance is linear in L, so two
// computations (without the lump sum, and with the amount) give the L for which it is 0:
// L = E(0) x amount / (E(0) - E(amount)).
std::optional<double> repayingAmount(const LoanDocument &doc, const ChangeTable &lumpSums, DateValue date,
                                     double amount);

// The amount to enter: `amount`, or, when it is more than what is owed and the user chooses
// so, the amount that repays the loan (0 when the regular payment already does). Asks through
// `messages`.
double confirmAmount(const LoanDocument &doc, const ChangeTable &lumpSums, DateValue date, double amount,
                     MessageSink &messages);

} // namespace LumpSumBalance
