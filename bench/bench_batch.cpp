// prentiva-cli batch as an analyst runs it: 100,000 25-year monthly loans (amounts and rates
// varied, a five-year term) summarised from JSON Lines, on one thread and on every processor.
// Goal: under 1 s of wall time on the machine's cores. Counters: loans per second, and per
// second per thread.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <thread>

namespace {

constexpr int kLoans = 100000;
QString g_input;

QString writeLoans(const QString &dir)
{
    QFile f(dir + QStringLiteral("/loans.jsonl"));
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write the loans");
    QRandomGenerator random(1);
    for (int i = 0; i < kLoans; ++i)
        f.write(QStringLiteral("{\"amount\": %1, \"rate\": %2, \"amortization\": 25, \"first-due\": \"2027-02-01\", "
                               "\"periods\": 60}\n")
                    .arg(random.bounded(100, 900) * 1000)
                    .arg(2 + random.bounded(600) / 100.0)
                    .toUtf8());
    return f.fileName();
}

void BM_Batch(benchmark::State &state)
{
    const int jobs = state.range(0) == 0 ? int(std::thread::hardware_concurrency()) : int(state.range(0));
    for (auto _ : state) {
        QProcess cli;
        cli.setProgram(QStringLiteral(PRENTIVA_CLI));
        cli.setArguments({QStringLiteral("batch"), g_input, QStringLiteral("--jobs"), QString::number(jobs)});
        cli.setStandardOutputFile(QProcess::nullDevice());
        cli.start();
        if (!cli.waitForFinished(600000) || cli.exitCode() != 0) {
            state.SkipWithError("prentiva-cli batch failed");
            break;
        }
    }
    state.counters["loans/s"] = benchmark::Counter(double(kLoans), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["loans/s/thread"] =
        benchmark::Counter(double(kLoans) / jobs, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = jobs;
}
// 1: one thread; 0: one per processor.
BENCHMARK(BM_Batch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_input = writeLoans(dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
