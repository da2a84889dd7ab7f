// The rules a dialog runs on every key typed: the most a buyer can borrow under each rule set,
// and the APR and PMI of the longest schedule the program computes (90,000 weekly payments).
// Goal: well under a millisecond for the affordability, a few milliseconds for a whole schedule
// (about 1 us and 2 ms on the development machine).
#include "affordability/affordability.h"
#include "apr/apr.h"
#include "owningcosts/owningcosts.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_AffordabilityMaximum(benchmark::State &state)
{
    Affordability::Input in;
    in.rules = Affordability::RuleSet(state.range(0));
    in.annualIncome = 120000;
    in.monthlyDebts = 450;
    in.propertyTax = 4800;
    in.heating = 100;
    in.homeInsurance = 1200;
    in.downPayment = 40000;
    in.contractRate = 0.0479;
    in.pmiRate = 0.005;
    for (auto _ : state) {
        in.annualIncome += 1; // a key typed in the income box
        benchmark::DoNotOptimize(Affordability::maximum(in));
    }
}
BENCHMARK(BM_AffordabilityMaximum)->Arg(0)->Arg(1)->Arg(2);

// 100,000 at 7 % compounded semi-annually, paid weekly for 90,000 weeks with 500 of fees.
std::vector<Apr::Payment> longWeeklySchedule()
{
    const double r = std::pow(1.035, 2 / 52.0) - 1;
    const double payment = 100000 * r / (1 - std::pow(1 + r, -90000.0));
    std::vector<Apr::Payment> payments;
    for (int k = 1; k <= 90000; ++k)
        payments.push_back({double(k), payment});
    return payments;
}

void BM_AprLongSchedule(benchmark::State &state)
{
    const Apr::Input in{99500, longWeeklySchedule(), 52};
    for (auto _ : state)
        benchmark::DoNotOptimize(Apr::annualRate(in));
}
BENCHMARK(BM_AprLongSchedule)->Unit(benchmark::kMillisecond);

void BM_PmiLongSchedule(benchmark::State &state)
{
    OwningCosts::PmiInput in{100000, 101000, 0.005, {}};
    double balance = 100000;
    for (int k = 1; k <= 90000; ++k) {
        balance -= 100000.0 / 90000;
        in.rows.push_back({36526.0 + 7 * k, balance}); // weekly from 1 January 2000
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(OwningCosts::pmi(in));
}
BENCHMARK(BM_PmiLongSchedule)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
