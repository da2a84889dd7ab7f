#pragma once
// A change of the annual rate on a payment date of the schedule, without widgets: Edit > Change
// Rate... and `prentiva-cli edit --rate-reset` share these rules. The change is a rate record on
// that date and, unless the payment is kept, a payment record on the same date; the file keeps
// nothing else.
//
// The payment after the change is one of
//   - kept: the payment in force goes on (a variable-rate mortgage with fixed payments); the
//     trigger rate tells the rate above which it no longer pays the interest (TriggerRate);
//   - recomputed: the loan wizard's basic payment for the balance owed just before that payment,
//     at the new rate, over the payments left to the end of the amortization, that payment
//     included (RateReset::payment; an accelerated payment is half or a quarter of the monthly
//     payment over the same time, AcceleratedPayment), so that the loan still ends when its
//     amortization ends. When the amortization ends before that date, the payments left in the
//     term take its place;
//   - given by the user.
#include "core/expected.h"
#include "core/loandocument.h"
#include "editing/documenteditor.h"

#include <QString>

#include <optional>

namespace RateChange {

enum class PaymentRule
{
    Keep,
    Recompute,
    Given,
};

struct Request
{
    DateValue date = 0; // a payment date of the schedule
    double annualRatePercent = 0; // 8 is 8 %
    PaymentRule rule = PaymentRule::Keep;
    double payment = 0; // for PaymentRule::Given
};

// What a schedule gives from the date of the change on.
struct Figures
{
    double payment = 0; // in force on the date
    double balanceAtEndOfTerm = 0;
    double interestRemaining = 0; // from the date's payment to the end of the schedule
    DateValue lastPaymentDate = 0;
};

struct Outcome
{
    QString refusal; // why the change cannot be made, in the user's words; empty when it can
    Figures today; // the schedule as it stands
    Figures after; // with the change
    double balanceBefore = 0; // owed just before the date's payment
    // For a kept payment: the annual rate (a fraction) at which it only pays the interest, and
    // the sentence that says so; empty when there is none (nothing owed, a payment of no interest).
    std::optional<double> triggerRate;
    QString triggerText;
    DocumentEditor::ChangeTables tables; // the change tables after the change
    LoanDocument changed; // computed
    bool ok() const { return refusal.isEmpty(); }
};

// The schedule row of the payment due on `date` in the computed `doc`, 0 when none is due then.
int paymentRowOn(const LoanDocument &doc, DateValue date);

// The loan wizard's basic payment of `balance` at `annualRatePercent` over `periods` of the loan's
// frequency, in its compounding (an accelerated one from the monthly payment), or why there is
// none (RateReset::payment's refusals). A refinanced loan's payment is computed the same way.
Expected<double> basicPayment(const LoanDocument &doc, double balance, double annualRatePercent, double periods);

// The recomputed payment (see above) for the payment of schedule row `row` of the computed `doc`.
Expected<double> resetPayment(const LoanDocument &doc, int row, double annualRatePercent);

// The change of the computed `doc` as `request` asks it, computed, or the refusal: no payment due
// on the date, a rate or a payment outside what their columns take, or no recomputed payment.
Outcome plan(const LoanDocument &doc, const Request &request);

// The change as one undoable "Rate Change" on the document's undo stack. False with the refusal
// (and nothing changed) when plan() refuses it or it changes nothing.
bool apply(DocumentEditor &editor, const Request &request, QString *refusal = nullptr);

// The name of the change in the Edit menu ("Undo Rate Change").
QString changeName();

// "At $2,500.00 a month on $500,000.00 the balance stops falling above 6.076 %."
QString triggerSentence(double payment, double balance, double annualRate, PaymentFrequency frequency,
                        const DisplayFormat &format);

} // namespace RateChange
