// Calculate on the common and the longest terms, producing every cell text of the longest, the
// longest computed with each period rounded to the cent against without, and the check of a lump
// sum larger than the balance as it is entered (two computations).
#include "core/functions.h"
#include "core/loandocument.h"
#include "editing/lumpsumbalance.h"
#include "longdocument.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

const DisplayFormat &usFormat()
{
    static const DisplayFormat f(QLocale(QLocale::English, QLocale::UnitedStates));
    return f;
}

void setLoan(LoanDocument &doc, int periods)
{
    doc.loanType = LoanType::Mortgage;
    doc.loanAmount = 250000;
    doc.annualRate = 0.0525;
    doc.firstPaymentDue = Functions::fromQDate(QDate(2025, 1, 1));
    doc.termPayments = periods;
    doc.frequency = periods > 1000 ? PaymentFrequency::Weekly : PaymentFrequency::Monthly;
    doc.basicPayment = periods > 1000 ? 240 : 1380;
    // A few changes, as a real document has.
    for (int k = 1; k <= 5; ++k) {
        const DateValue due = Functions::paymentDate(doc.firstPaymentDue, doc.frequency, k * 50);
        doc.rateChanges.addRecord(QString(), QString::number(5 + k * 0.25), due);
        doc.lumpSums.addRecord(QString(), QStringLiteral("1000"), due + 3);
    }
}

void BM_Calculate(benchmark::State &state)
{
    LoanDocument doc(&usFormat());
    setLoan(doc, int(state.range(0)));
    for (auto _ : state) {
        doc.calculate();
        benchmark::DoNotOptimize(doc.totalInterest);
    }
    state.counters["rows"] = doc.schedule.rowCount();
}
BENCHMARK(BM_Calculate)->Arg(360)->Arg(90000)->Unit(benchmark::kMillisecond);

// The 90000-period document computed as files without the setting are, then rounded to the
// cent, in turn; "ratio" is the time rounded over the time without (the goal: at most 1.5).
void BM_CalculateLongToTheCent(benchmark::State &state)
{
    LoanDocument exact(&usFormat());
    fillLongWeeklyLoan(exact);
    LoanDocument cents = exact;
    cents.roundToCents = true;
    using Clock = std::chrono::steady_clock;
    Clock::duration exactTime{}, centsTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        exact.calculate();
        const auto t1 = Clock::now();
        cents.calculate();
        const auto t2 = Clock::now();
        exactTime += t1 - t0;
        centsTime += t2 - t1;
        benchmark::DoNotOptimize(exact.totalInterest);
        benchmark::DoNotOptimize(cents.totalInterest);
    }
    const double n = double(state.iterations());
    state.counters["exact_ms"] = std::chrono::duration<double, std::milli>(exactTime).count() / n;
    state.counters["cents_ms"] = std::chrono::duration<double, std::milli>(centsTime).count() / n;
    state.counters["ratio"] = double(centsTime.count()) / double(exactTime.count());
    state.counters["rows"] = cents.schedule.rowCount();
}
BENCHMARK(BM_CalculateLongToTheCent)->Unit(benchmark::kMillisecond);

void BM_ScheduleText(benchmark::State &state)
{
    LoanDocument doc(&usFormat());
    setLoan(doc, 90000);
    doc.calculate();
    const Schedule &s = doc.schedule;
    for (auto _ : state) {
        qsizetype chars = 0;
        for (int r = 1; r < s.rowCount(); ++r)
            for (const ScheduleColumn c : Schedule::columns())
                chars += s.cellText(r, c, usFormat()).size();
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_ScheduleText)->Unit(benchmark::kMillisecond);

// A lump sum of 1,000,000 typed near the end of the 90000-period document.
void BM_LumpSumAboveBalance(benchmark::State &state)
{
    LoanDocument doc(&usFormat());
    fillLongWeeklyLoan(doc);
    const DateValue date = doc.schedule.row(doc.schedule.rowCount() - 100).date;
    for (auto _ : state) {
        const auto repaying = LumpSumBalance::repayingAmount(doc, doc.lumpSums, date, 1e6);
        benchmark::DoNotOptimize(repaying);
    }
}
BENCHMARK(BM_LumpSumAboveBalance)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
