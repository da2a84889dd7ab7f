#include "renewal/renewal.h"

#include "core/acceleratedpayment.h"
#include "core/centrounding.h"
#include "core/functions.h"
#include "core/loancomparison.h"
#include "core/loanlimits.h"
#include "editing/celleditrules.h"
#include "editing/documenteditor.h"
#include "ratechange/ratechange.h"
#include "ratechange/triggerrate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace Functions;

namespace Renewal {

namespace {

// A balance that shows as $0.00 is no balance to renew.
bool leavesBalance(double balance) { return roundAmount(balance, 2) > 0; }

} // namespace

QString changeName()
{
    //: The name of the change in Edit > Undo and Redo ("Undo Renewal").
    return QCoreApplication::translate("Renewal", "Renewal");
}

Start startOf(const LoanDocument &doc)
{
    Start s;
    const Schedule &grid = doc.schedule;
    int lastPayment = 0;
    for (int r = grid.rowCount() - 1; r >= 1 && !lastPayment; --r)
        if (grid.row(r).kind == RowKind::Payment)
            lastPayment = r;
    s.payments = int(doc.termPayments);
    s.balance = LoanComparison::balanceAtEndOfTerm(doc);
    // Repaid before the end of its term, the schedule is shorter than the term: nothing to renew.
    s.renewable = lastPayment > 0 && leavesBalance(s.balance) && doc.actualPeriods == doc.termPayments;
    s.endOfTerm = grid.rowCount() > 1 ? grid.row(grid.rowCount() - 1).date : doc.firstPaymentDue;
    s.renewalDate = paymentDate(doc.firstPaymentDue, doc.frequency, qint32(s.payments + 1));
    s.annualRate = lastPayment ? grid.row(lastPayment).annualRate : doc.annualRate;
    s.payment = lastPayment ? grid.row(lastPayment).payment : doc.basicPayment;
    s.maxTerm = std::max(0, LoanLimits::kMaxPeriods - s.payments);

    // The current term began at the last rate change the schedule applied (a renewal writes one).
    int termStart = 1;
    for (const int row : doc.appliedRows.annualRate)
        if (row > 0 && row < grid.rowCount() && grid.row(row).kind == RowKind::Payment)
            termStart = std::max(termStart, int(grid.row(row).period));
    s.defaultTerm = std::min(s.maxTerm, std::max(1, s.payments - termStart + 1));

    s.remainingAmortization = amortizationToPeriods(doc.amortization, doc.amortUnit, doc.frequency) - s.payments;
    return s;
}

double amortizationPayment(const LoanDocument &doc, const Start &start, double annualRatePercent, int term)
{
    const double periods = start.remainingAmortization > 0 ? start.remainingAmortization : double(term);
    if (AcceleratedPayment::isAccelerated(doc.frequency)) {
        // The same time in months: the loan's periods a year against 12.
        const double months = periods * 12 / amortizationToPeriods(1, AmortUnit::Years, doc.frequency);
        return AcceleratedPayment::payment(
            doc.frequency, start.balance,
            AcceleratedPayment::monthlyRate(annualRatePercent / 100, doc.loanType, doc.compounding), months);
    }
    const double periodicRate =
        periodicRateOf(annualRatePercent / 100, periodsPerYearOf(doc.frequency, doc.periodsPerYearChoice), doc.loanType,
                       doc.compounding);
    return roundAmount(levelPayment(periodicRate, periods, -start.balance), 2);
}

Outcome plan(const LoanDocument &doc, const Request &request)
{
    Outcome out;
    const Start start = startOf(doc);
    const DisplayFormat &f = doc.format();
    if (!start.renewable) {
        out.refusal = QCoreApplication::translate(
            "Renewal", "The loan is repaid within its term: nothing is owed at the end of the term to renew.");
        return out;
    }
    using CellEditRules::EditColumn;
    const NumericFormat rateBox = CellEditRules::boxFormat(EditColumn::AnnualRate);
    if (!std::isfinite(request.annualRatePercent) || !rateBox.inRange(request.annualRatePercent)) {
        out.refusal = QCoreApplication::translate("Renewal", "The annual rate must be from %1 to %2.")
                          .arg(rateBox.text(rateBox.minimum, f), rateBox.text(rateBox.maximum, f));
        return out;
    }
    if (request.term < 1 || request.term > start.maxTerm) {
        out.refusal = start.maxTerm < 1
            ? QCoreApplication::translate(
                  "Renewal", "The schedule already has %1 payments, the most a loan can have: it cannot be renewed.")
                  .arg(LoanLimits::kMaxPeriods)
            : QCoreApplication::translate("Renewal",
                                          "The new term must be from 1 to %1 payments (a loan has at most %2).")
                  .arg(start.maxTerm)
                  .arg(LoanLimits::kMaxPeriods);
        return out;
    }
    const DateValue newEnd = paymentDate(doc.firstPaymentDue, doc.frequency, qint32(start.payments + request.term));
    if (!isHandledDate(newEnd)) {
        out.refusal = QCoreApplication::translate("Renewal",
                                                  "The new term would end after %1, the last date the program handles.")
                          .arg(f.formatDate(maxDate()));
        return out;
    }

    switch (request.rule) {
    case PaymentRule::KeepAmortization:
        out.payment = amortizationPayment(doc, start, request.annualRatePercent, request.term);
        break;
    case PaymentRule::KeepPayment:
        out.payment = start.payment;
        break;
    case PaymentRule::Given:
        out.payment = request.payment;
        break;
    }
    const NumericFormat paymentBox = CellEditRules::boxFormat(EditColumn::Payment);
    if (!std::isfinite(out.payment) || !paymentBox.inRange(out.payment)) {
        out.refusal = request.rule == PaymentRule::Given
            ? QCoreApplication::translate("Renewal", "The payment must be from %1 to %2.")
                  .arg(f.currency(paymentBox.minimum), f.currency(paymentBox.maximum))
            : QCoreApplication::translate(
                  "Renewal",
                  "The payment that keeps the amortization would be more than %1: choose another rate or term.")
                  .arg(f.currency(paymentBox.maximum));
        return out;
    }

    LoanDocument &renewed = out.renewed;
    renewed = doc;
    renewed.termPayments = doc.termPayments + request.term;
    CellEditRules::applyValue(renewed.rateChanges, start.renewalDate, request.annualRatePercent, f);
    if (request.rule != PaymentRule::KeepPayment)
        CellEditRules::applyValue(renewed.paymentChanges, start.renewalDate, out.payment, f);
    renewed.renewalDates.push_back(start.renewalDate);
    if (const QString invalid = renewed.invalidField(); !invalid.isEmpty()) {
        out.refusal = invalid;
        return out;
    }
    renewed.calculate();
    out.balanceAtEndOfTerm = LoanComparison::balanceAtEndOfTerm(renewed);
    out.interest = renewed.totalInterest - doc.totalInterest;
    out.lastPaymentDate = renewed.actualLastPaymentDate;
    // The first period's interest of the new term, as the schedule charges it.
    const double firstInterest = CentRounding::cents(
        start.balance
        * periodicRateOf(request.annualRatePercent / 100, periodsPerYearOf(doc.frequency, doc.periodsPerYearChoice),
                         doc.loanType, doc.compounding));
    if (CentRounding::cents(out.payment) < firstInterest)
        out.warning = QCoreApplication::translate(
                          "Renewal",
                          "The payment of %1 does not cover the interest of %2: the balance grows to %3 by the end "
                          "of the term.")
                          .arg(f.currency(out.payment), f.currency(firstInterest), f.currency(out.balanceAtEndOfTerm));
    if (request.rule == PaymentRule::KeepPayment) {
        const RateBasis basis{doc.loanType, doc.compounding, doc.frequency, doc.periodsPerYearChoice};
        if (const Expected<double> trigger = TriggerRate::annualRate({out.payment, start.balance, basis}))
            out.triggerText = RateChange::triggerSentence(out.payment, start.balance, *trigger, doc.frequency, f);
    }
    return out;
}

bool apply(DocumentEditor &editor, const Request &request, QString *refusal)
{
    Outcome out = plan(editor.document(), request);
    if (!out.ok()) {
        if (refusal)
            *refusal = out.refusal;
        return false;
    }
    // As Properties does: the document takes the new term and records, and one command holds the
    // parameters before and after; its first run computes the renewed schedule.
    const LoanDocument before = editor.parametersOf();
    LoanDocument &doc = editor.document();
    doc.termPayments = out.renewed.termPayments;
    doc.rateChanges = std::move(out.renewed.rateChanges);
    doc.paymentChanges = std::move(out.renewed.paymentChanges);
    doc.renewalDates = std::move(out.renewed.renewalDates);
    editor.parametersEdited(before, true, changeName());
    return true;
}

} // namespace Renewal
