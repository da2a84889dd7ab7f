#pragma once
// Documents built in code for the view tests and benchmarks: an application state with one
// document in slot 1, laid out as a new document, computed on demand. Its texts are a U.S.
// user's in every locale the suites run in, so that a text made with the process's locale
// instead of the display format shows as a difference.
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"

#include <QDate>

#include <memory>

struct ScheduleFixture
{
    AppState state;
    std::unique_ptr<LoanDocument> doc;

    // Monthly payments by default; frequency 4 gives weekly ones.
    ScheduleFixture(double amount, double annualRate, int frequency, int periods, double payment,
                    QDate firstDue = QDate(2000, 1, 1))
        : doc(std::make_unique<LoanDocument>(&state.format))
    {
        state.format.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        LoanDocument &d = *doc;
        d.loanType = LoanType::Mortgage;
        d.compounding = Compounding::SemiAnnual;
        d.loanAmount = amount;
        d.annualRate = annualRate;
        d.frequency = PaymentFrequency(frequency);
        d.periodsPerYearChoice = PeriodsPerYearChoice::AverageYear;
        d.basicPayment = payment;
        d.termPayments = periods;
        d.firstPaymentDue = Functions::fromQDate(firstDue);
        d.slot = state.documentSlots.allocateSlot();
        state.documentSlots.state(d.slot).untitled = true;
        columns().setNewDocumentLayout();
        for (int i = 0; i < ColumnProperties::kColumns; ++i)
            columns().widths[size_t(i)] = 1000;
    }

    ColumnProperties &columns() { return state.documentSlots.columns(doc->slot); }
    DateValue due(int n) const { return Functions::paymentDate(doc->firstPaymentDue, doc->frequency, n); }
    void addRate(int n, double percent)
    {
        doc->rateChanges.addRecord(state.format.formatDate(due(n)), state.format.plainNumber(percent), due(n));
    }
    void addPayment(int n, double amount)
    {
        doc->paymentChanges.addRecord(state.format.formatDate(due(n)), state.format.plainNumber(amount), due(n));
    }
    void addLumpSum(DateValue date, double amount)
    {
        doc->lumpSums.addRecord(state.format.formatDate(date), state.format.plainNumber(amount), date);
    }
    void calculate() { doc->calculate(); }

    // Hides schedule column i and closes the gap behind it.
    void hideColumn(int i)
    {
        ColumnProperties &cp = columns();
        const std::optional<int> p = cp.positions[size_t(i)];
        if (!p)
            return;
        cp.positions[size_t(i)].reset();
        for (auto &q : cp.positions)
            if (q && *q > *p)
                --*q;
    }

    // 24 monthly payments of a 10000 loan with a rate change at payment 5, a payment change at
    // payment 8, a lump sum on the due date of payment 10 and one between payments 12 and 13.
    static std::unique_ptr<ScheduleFixture> withChanges()
    {
        auto f = std::make_unique<ScheduleFixture>(10000, 0.06, 0, 24, 450);
        f->addRate(5, 7.5);
        f->addPayment(8, 500);
        f->addLumpSum(f->due(10), 1000);
        f->addLumpSum(f->due(12) + 10, 500);
        f->calculate();
        return f;
    }

    // The long schedule of the benchmarks: 100000 at 7 %, weekly, 90000 payments of 100
    // that do not cover the interest, so the run goes to the end of the term.
    static std::unique_ptr<ScheduleFixture> longWeekly()
    {
        auto f = std::make_unique<ScheduleFixture>(100000, 0.07, 4, 90000, 100);
        f->calculate();
        return f;
    }
};
