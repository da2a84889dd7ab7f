#include "ratechange/ratechange.h"

#include "core/acceleratedpayment.h"
#include "core/functions.h"
#include "core/loancomparison.h"
#include "editing/celleditrules.h"
#include "ratechange/ratereset.h"
#include "ratechange/triggerrate.h"

#include <QCoreApplication>

#include <cmath>

using namespace Functions;

namespace RateChange {

namespace {

RateBasis basisOf(const LoanDocument &doc)
{
    return {doc.loanType, doc.compounding, doc.frequency, doc.periodsPerYearChoice};
}

// The figures of the computed `doc` from schedule row `row` on.
Figures figuresFrom(const LoanDocument &doc, int row)
{
    Figures f;
    const ScheduleRow &r = doc.schedule.row(row);
    f.payment = r.payment;
    f.balanceAtEndOfTerm = LoanComparison::balanceAtEndOfTerm(doc);
    f.interestRemaining = doc.totalInterest - doc.schedule.row(row - 1).cumInterest;
    f.lastPaymentDate = doc.actualLastPaymentDate;
    return f;
}

} // namespace

QString changeName() { return CellEditRules::changeName(CellEditRules::EditColumn::AnnualRate); }

int paymentRowOn(const LoanDocument &doc, DateValue date)
{
    const Schedule &grid = doc.schedule;
    for (int r = 1; r < grid.rowCount(); ++r) {
        const ScheduleRow &row = grid.row(r);
        if (row.kind == RowKind::Payment && row.date == date)
            return r;
        if (row.date > date)
            break;
    }
    return 0;
}

Expected<double> basicPayment(const LoanDocument &doc, double balance, double annualRatePercent, double periods)
{
    RateReset::Input in;
    in.balance = balance;
    in.annualRate = annualRatePercent / 100;
    in.paymentsLeft = periods;
    in.basis = basisOf(doc);
    Expected<double> level = RateReset::payment(in);
    if (!level || !AcceleratedPayment::isAccelerated(doc.frequency))
        return level;
    // Half or a quarter of the monthly payment over the same time in months.
    const double months = periods * 12 / amortizationToPeriods(1, AmortUnit::Years, doc.frequency);
    return AcceleratedPayment::payment(
        doc.frequency, balance, AcceleratedPayment::monthlyRate(in.annualRate, doc.loanType, doc.compounding), months);
}

Expected<double> resetPayment(const LoanDocument &doc, int row, double annualRatePercent)
{
    const ScheduleRow &r = doc.schedule.row(row);
    double left = amortizationToPeriods(doc.amortization, doc.amortUnit, doc.frequency) - (r.period - 1);
    if (left <= 0)
        left = doc.termPayments - (r.period - 1);
    return basicPayment(doc, r.opening, annualRatePercent, left);
}

QString triggerSentence(double payment, double balance, double annualRate, PaymentFrequency frequency,
                        const DisplayFormat &format)
{
    const QString amount = format.currency(payment), owed = format.currency(balance), rate = format.percent(annualRate);
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return QCoreApplication::translate("RateChange", "At %1 a month on %2 the balance stops falling above %3.")
            .arg(amount, owed, rate);
    case PaymentFrequency::TwoWeeks:
    case PaymentFrequency::TwoWeeksAccelerated:
        return QCoreApplication::translate("RateChange",
                                           "At %1 every two weeks on %2 the balance stops falling above %3.")
            .arg(amount, owed, rate);
    case PaymentFrequency::Weekly:
    case PaymentFrequency::WeeklyAccelerated:
        break;
    }
    return QCoreApplication::translate("RateChange", "At %1 a week on %2 the balance stops falling above %3.")
        .arg(amount, owed, rate);
}

Outcome plan(const LoanDocument &doc, const Request &request)
{
    Outcome out;
    const DisplayFormat &f = doc.format();
    const int row = paymentRowOn(doc, request.date);
    if (row == 0) {
        out.refusal =
            QCoreApplication::translate("RateChange", "No payment is due on %1.").arg(f.formatDate(request.date));
        return out;
    }
    using CellEditRules::EditColumn;
    const NumericFormat rateBox = CellEditRules::boxFormat(EditColumn::AnnualRate);
    if (!std::isfinite(request.annualRatePercent) || !rateBox.inRange(request.annualRatePercent)) {
        out.refusal = QCoreApplication::translate("RateChange", "The annual rate must be from %1 to %2.")
                          .arg(rateBox.text(rateBox.minimum, f), rateBox.text(rateBox.maximum, f));
        return out;
    }
    out.today = figuresFrom(doc, row);
    out.balanceBefore = doc.schedule.row(row).opening;

    std::optional<double> payment;
    switch (request.rule) {
    case PaymentRule::Keep:
        break;
    case PaymentRule::Recompute: {
        const Expected<double> reset = resetPayment(doc, row, request.annualRatePercent);
        if (!reset) {
            out.refusal = reset.message();
            return out;
        }
        payment = *reset;
        break;
    }
    case PaymentRule::Given:
        payment = request.payment;
        break;
    }
    const NumericFormat paymentBox = CellEditRules::boxFormat(EditColumn::Payment);
    if (payment && (!std::isfinite(*payment) || !paymentBox.inRange(*payment))) {
        out.refusal = QCoreApplication::translate("RateChange", "The payment must be from %1 to %2.")
                          .arg(f.currency(paymentBox.minimum), f.currency(paymentBox.maximum));
        return out;
    }

    out.tables = {doc.rateChanges, doc.paymentChanges, doc.lumpSums};
    CellEditRules::applyValue(out.tables.rateChanges, request.date, request.annualRatePercent, f);
    if (payment)
        CellEditRules::applyValue(out.tables.paymentChanges, request.date, *payment, f);
    LoanDocument &changed = out.changed;
    changed = doc;
    changed.rateChanges = out.tables.rateChanges;
    changed.paymentChanges = out.tables.paymentChanges;
    changed.calculate();
    out.after = figuresFrom(changed, row);

    if (request.rule == PaymentRule::Keep) {
        const Expected<double> trigger = TriggerRate::annualRate({out.today.payment, out.balanceBefore, basisOf(doc)});
        if (trigger) {
            out.triggerRate = *trigger;
            out.triggerText = triggerSentence(out.today.payment, out.balanceBefore, *trigger, doc.frequency, f);
        }
    }
    return out;
}

bool apply(DocumentEditor &editor, const Request &request, QString *refusal)
{
    const Outcome out = plan(editor.document(), request);
    if (!out.ok()) {
        if (refusal)
            *refusal = out.refusal;
        return false;
    }
    if (!editor.setTables(out.tables, changeName())) {
        if (refusal)
            *refusal = QCoreApplication::translate("RateChange", "The schedule already has that rate and payment.");
        return false;
    }
    return true;
}

} // namespace RateChange
