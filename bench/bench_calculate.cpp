// Calculate on the common and the longest terms, and producing every cell text of the longest.
#include "functions.h"
#include "loandocument.h"

#include <benchmark/benchmark.h>

namespace {

const DisplayFormat &usFormat()
{
    static const DisplayFormat f(QLocale(QLocale::English, QLocale::UnitedStates));
    return f;
}

void setLoan(LoanDocument &doc, int periods)
{
    doc.gintLoanType = 1;
    doc.gdblLoanAmount = 250000;
    doc.gdblAnnualRate = 0.0525;
    doc.gdtmFirstPaymentDue = Functions::FromQDate(QDate(2025, 1, 1));
    doc.mdblNperTerm = periods;
    doc.gintFreqOfInst = periods > 1000 ? 4 : 0;
    doc.gdblBasicPayment = periods > 1000 ? 240 : 1380;
    // A few changes, as a real document has.
    for (int k = 1; k <= 5; ++k) {
        const DateValue due = Functions::GetPaymentDate(doc.gdtmFirstPaymentDue, doc.gintFreqOfInst, k * 50);
        doc.gridAnnualRate.addRecord(QString(), QString::number(5 + k * 0.25), due);
        doc.gridLumpSum.addRecord(QString(), QStringLiteral("1000"), due + 3);
    }
}

void BM_Calculate(benchmark::State &state)
{
    LoanDocument doc(&usFormat());
    setLoan(doc, int(state.range(0)));
    for (auto _ : state) {
        doc.Calculate();
        benchmark::DoNotOptimize(doc.gdblTotalInterest);
    }
    state.counters["rows"] = doc.gridMain0.rowCount();
}
BENCHMARK(BM_Calculate)->Arg(360)->Arg(90000)->Unit(benchmark::kMillisecond);

void BM_ScheduleText(benchmark::State &state)
{
    LoanDocument doc(&usFormat());
    setLoan(doc, 90000);
    doc.Calculate();
    const Schedule &s = doc.gridMain0;
    for (auto _ : state) {
        qsizetype chars = 0;
        for (int r = 1; r < s.rowCount(); ++r)
            for (int c = 0; c < Schedule::kColumns; ++c)
                chars += s.cellText(r, c, usFormat()).size();
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_ScheduleText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
