// prentiva-cli edit with many options, as a script that replays a year of changes runs it: the
// whole process, its time and its peak memory ("maxrss_MB"). Goal: 10000 options on the example
// mortgage in under 2 s and 100 MB, and time and memory that grow linearly with the options; the
// monthly lump sum plan over the whole 90000-period document (BM_EditLongLumpSumPlan/1) within
// 20 ms of the same edit with no change (BM_EditLongNoChange).
#include "core/appstate.h"
#include "core/columnproperties.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/printoptions.h"
#include "documents/documentfile.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include "longdocument.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <random>

extern char **environ;

namespace {

const QString kMortgage = QStringLiteral(PRENTIVA_TEST_DATA "/../../examples/mortgage.pva");
QString g_long;

// Runs prentiva-cli with `args`; false when it did not exit with 0. `maxrssKb` is its peak.
bool run(const QStringList &args, long &maxrssKb)
{
    std::vector<QByteArray> bytes{QByteArrayLiteral(PRENTIVA_CLI)};
    for (const QString &a : args)
        bytes.push_back(a.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    maxrssKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void runEdit(benchmark::State &state, const QString &document, const QStringList &options)
{
    QTemporaryDir dir;
    const QStringList args =
        QStringList{QStringLiteral("edit"), document, QStringLiteral("-o"), dir.filePath(QStringLiteral("out.pva"))}
        + options;
    long peak = 0;
    for (auto _ : state) {
        long rss = 0;
        if (!run(args, rss)) {
            state.SkipWithError("prentiva-cli edit failed");
            break;
        }
        peak = std::max(peak, rss);
    }
    state.counters["options"] = double(options.size() / 2);
    state.counters["maxrss_MB"] = double(peak) / 1024;
}

QString iso(QDate d) { return d.toString(Qt::ISODate); }

// Lump sums on consecutive days from the day after the start (2024-07-01), within the 25
// years the dialog allows.
QStringList lumpSums(int n)
{
    QStringList options;
    const QDate first(2024, 7, 2);
    for (int i = 0; i < n; ++i)
        options << QStringLiteral("--lump-sum") << iso(first.addDays(i % 9000)) + QStringLiteral("=10");
    return options;
}

// Rate and payment changes on the example's first 200 due dates (the 1st of each month from
// 2024-08-01; the loan is paid off after 2041 whatever they set), in date order, round and round.
QStringList rateAndPaymentChanges(int n)
{
    QStringList options;
    const QDate first(2024, 8, 1);
    for (int i = 0; i < n; ++i) {
        const QDate due = first.addMonths(i % 200);
        if (i % 2 == 0)
            options << QStringLiteral("--rate")
                    << iso(due) + QStringLiteral("=") + QString::number(4 + (i % 7) * 0.125, 'f', 3);
        else
            options << QStringLiteral("--payment") << iso(due) + QStringLiteral("=") + QString::number(2400 + i % 50);
    }
    return options;
}

// All three kinds mixed, in date order, over the first 150 due dates: what a script replaying a
// loan's history gives.
QStringList mixed(int n)
{
    QStringList options;
    const QDate first(2024, 8, 1);
    for (int i = 0; i < n; ++i) {
        const QDate due = first.addMonths((i / 4) % 150);
        switch (i % 4) {
        case 0:
            options << QStringLiteral("--rate") << iso(due) + QStringLiteral("=4.5");
            break;
        case 1:
            options << QStringLiteral("--payment") << iso(due) + QStringLiteral("=2450");
            break;
        default:
            options << QStringLiteral("--lump-sum") << iso(due.addDays(i % 4 * 5)) + QStringLiteral("=250");
            break;
        }
    }
    return options;
}

void BM_EditLumpSums(benchmark::State &state) { runEdit(state, kMortgage, lumpSums(int(state.range(0)))); }
void BM_EditRatesAndPayments(benchmark::State &state)
{
    runEdit(state, kMortgage, rateAndPaymentChanges(int(state.range(0))));
}
void BM_EditMixed(benchmark::State &state) { runEdit(state, kMortgage, mixed(int(state.range(0)))); }

// Rate changes on the 90000-period document, in date order and in random order.
QStringList longRates(int n, bool shuffled)
{
    AppState app;
    LoanDocument doc(&app.format);
    ColumnProperties columns;
    PrintOptions print;
    DocumentFile::read(g_long, doc, columns, print);
    std::vector<int> periods;
    for (int i = 0; i < n; ++i)
        periods.push_back(1 + int((qint64(i) * 89000) / n));
    if (shuffled)
        std::shuffle(periods.begin(), periods.end(), std::mt19937(20));
    QStringList options;
    for (int p : periods)
        options << QStringLiteral("--rate")
                << iso(Functions::toQDate(Functions::paymentDate(doc.firstPaymentDue, doc.frequency, p)))
                + QStringLiteral("=0.3");
    return options;
}

void BM_EditLongRatesInOrder(benchmark::State &state) { runEdit(state, g_long, longRates(int(state.range(0)), false)); }
void BM_EditLongRatesShuffled(benchmark::State &state) { runEdit(state, g_long, longRates(int(state.range(0)), true)); }

// Prepayment plans on the 90000-period document: a lump sum every `months` months over its
// 1731 years (20772 records for a monthly one), and a payment increase every `months` months.
QStringList longPlan(const char *option, int months, const char *value)
{
    return {QString::fromLatin1(option), QStringLiteral("2025-01-02,%1,%2").arg(months).arg(QLatin1String(value))};
}
// The same document read, computed and written with no change: what a plan costs beyond it.
void BM_EditLongNoChange(benchmark::State &state) { runEdit(state, g_long, {}); }
void BM_EditLongLumpSumPlan(benchmark::State &state)
{
    runEdit(state, g_long, longPlan("--lump-sum-plan", int(state.range(0)), "1"));
}
void BM_EditLongIncreasePlan(benchmark::State &state)
{
    runEdit(state, g_long, longPlan("--payment-increase-plan", int(state.range(0)), "0.01"));
}

BENCHMARK(BM_EditLumpSums)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_EditRatesAndPayments)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EditMixed)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EditLongRatesInOrder)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EditLongRatesShuffled)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EditLongNoChange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// Months between the records: 12 (1731 records), 3 (6924), 1 (20772).
BENCHMARK(BM_EditLongLumpSumPlan)->Arg(12)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EditLongIncreasePlan)->Arg(12)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_long = writeLongDocumentFile(dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
