// What the prepayment plan dialog computes on every key typed: a monthly lump sum over the whole
// loan (or a monthly payment increase) written into a copy of the document and computed, with
// the privileges checked, on the long weekly document cut to 10000, 30000 and 90000 periods.
// Goal: at most 10 ms a key at 90000 periods, and a time that grows linearly with the periods.
#include "core/appstate.h"
#include "core/loandocument.h"
#include "prepayment/prepaymentplan.h"
#include "prepayment/prepaymentprivileges.h"

#include "longdocument.h"

#include <benchmark/benchmark.h>

namespace {

void runPlan(benchmark::State &state, bool increases)
{
    AppState app;
    LoanDocument doc(&app.format);
    fillLongWeeklyLoan(doc);
    doc.termPayments = int(state.range(0));
    doc.calculate();
    PrepaymentPlan::Series series{doc.firstPaymentDue + 1, 1, increases ? 0.01 : 1.0, 0};
    PrepaymentPlan::Plan plan;
    (increases ? plan.increases : plan.lumpSums) = series;
    const PrivilegeLimits limits;
    int records = 0;
    for (auto _ : state) {
        const PrepaymentPlan::Result result = PrepaymentPlan::apply(doc, plan, app.format);
        benchmark::DoNotOptimize(PrepaymentPrivileges::check(doc, result.tables.lumpSums, result.tables.paymentChanges,
                                                             limits, result.lastPaymentAfter));
        records = result.records();
    }
    state.counters["records"] = records;
}

void BM_PlanDialogMonthlyLumpSum(benchmark::State &state) { runPlan(state, false); }
void BM_PlanDialogMonthlyIncrease(benchmark::State &state) { runPlan(state, true); }

BENCHMARK(BM_PlanDialogMonthlyLumpSum)->Arg(10000)->Arg(30000)->Arg(90000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanDialogMonthlyIncrease)->Arg(10000)->Arg(30000)->Arg(90000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
