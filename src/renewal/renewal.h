#pragma once
// Renewing a loan at the end of its term, without widgets: the renewal dialog, the Edit menu's
// command and `prentiva-cli renew` share these rules. A renewal adds a new term to the schedule
// (the document's number of periods grows by it) and, on the due date of the first payment of the
// new term, a rate change record and, unless the payment is kept, a payment change record. The
// document file keeps nothing else: a renewed loan is an ordinary loan with those records.
//
// The payment that keeps the loan's amortization is the basic payment the loan wizard would compute
// for a loan of the balance at the end of the term, at the new rate, over what remains of the
// amortization, with the loan's compounding and frequency, rounded to the cent:
//
//     r = periodicRateOf(new annual rate, periods per year, loan type, compounding)
//     n = amortizationToPeriods(amortization) - payments already in the schedule
//     payment = roundAmount(PMT(r, n, -balance), 2)
//
// An accelerated payment is half or a quarter of the monthly payment of that loan over the same
// time in months, as AcceleratedPayment computes it. When no amortization remains (n <= 0) the
// payment repays the balance over the new term's payments instead.
//
// A renewal is a new contract: the document keeps its date (renewalDates), from which the
// prepayment privileges count, and the renewal's payment is their new base.
#include "core/loandocument.h"

#include <QString>

class DocumentEditor;

namespace Renewal {

enum class PaymentRule
{
    KeepAmortization, // recomputed so that the loan keeps its original amortization (the default)
    KeepPayment, // the payment in force at the end of the term goes on
    Given // a payment the user gives
};

// What a renewal starts from: the computed document as it stands.
struct Start
{
    bool renewable = false; // the schedule's last row leaves a balance
    double balance = 0; // the balance at the end of the term (LoanComparison::balanceAtEndOfTerm)
    DateValue endOfTerm = 0; // the date of the schedule's last row
    DateValue renewalDate = 0; // the due date of the first payment of the new term
    int payments = 0; // the payments in the schedule (the document's number of periods)
    double annualRate = 0; // fraction, in force on the last payment row
    double payment = 0; // in force on the last payment row
    // The default new term: as many payments as the current term has, counted from the last
    // rate change the schedule applied (where an earlier renewal began), else the whole schedule;
    // no more than maxTerm.
    int defaultTerm = 0;
    int maxTerm = 0; // the most payments a renewal can add (LoanLimits::kMaxPeriods in all)
    double remainingAmortization = 0; // in payment periods; 0 or less: none remains
};
// `doc` must be computed.
Start startOf(const LoanDocument &doc);

struct Request
{
    double annualRatePercent = 0; // 5.29 is 5.29 %
    int term = 0; // payments in the new term
    PaymentRule rule = PaymentRule::KeepAmortization;
    double payment = 0; // for PaymentRule::Given
};

// What a request gives, computed before anything is changed.
struct Outcome
{
    QString refusal; // why the request cannot be made, in the user's words; empty when it can
    double payment = 0; // the payment of the new term
    double balanceAtEndOfTerm = 0; // at the end of the new term
    double interest = 0; // paid over the new term
    DateValue lastPaymentDate = 0; // the renewed schedule's last payment
    // What the renewal may be made with but the user must know, in the user's words: a payment
    // that does not cover the interest, so that the balance grows. Empty when there is none.
    QString warning;
    // For a kept payment, the rate above which it no longer pays the interest, in the words of
    // the rate change dialog (RateChange::triggerSentence); empty otherwise.
    QString triggerText;
    LoanDocument renewed; // the renewed document, computed
    bool ok() const { return refusal.isEmpty(); }
};

// The payment that keeps the amortization (see above) for a new rate and term.
double amortizationPayment(const LoanDocument &doc, const Start &start, double annualRatePercent, int term);

// The renewal of the computed `doc` as `request` asks it, or the refusal: a loan with nothing
// owed at the end of its term, a rate outside what the rate column takes, a term of no payment
// or one that would take the schedule beyond LoanLimits::kMaxPeriods, a payment outside what the
// payment column takes.
Outcome plan(const LoanDocument &doc, const Request &request);

// The renewal as one undoable "Renewal" on the document's undo stack. False with the refusal
// (and nothing changed) when plan() refuses the request.
bool apply(DocumentEditor &editor, const Request &request, QString *refusal = nullptr);

// The name of the change in the Edit menu ("Undo Renewal").
QString changeName();

} // namespace Renewal
