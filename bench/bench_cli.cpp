// prentiva-cli as a script runs it: the whole process printing the schedule of a 90000-period
// document, as text and as CSV, into a file. Goal: each under 120 ms.
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "documents/documentfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "longdocument.h"

#include <benchmark/benchmark.h>

namespace {

QString g_document;

// The long document with a few lump sums.
QString writeLongDocument(const QString &dir)
{
    AppState state;
    LoanDocument doc(&state.format);
    fillLongWeeklyLoan(doc);
    for (int k = 1; k <= 5; ++k) {
        const DateValue due = Functions::paymentDate(doc.firstPaymentDue, doc.frequency, k * 50);
        doc.lumpSums.addRecord(state.format.formatDate(due + 3), QStringLiteral("100"), due + 3);
    }
    ColumnProperties columns;
    columns.setTitles();
    columns.setNewDocumentLayout();
    PrintOptions print;
    print.applyDefaults();
    const QString path = dir + QStringLiteral("/long.pva");
    QString error;
    if (!DocumentFile::write(path, doc, columns, print, &error))
        qFatal("cannot write the benchmark document: %s", qPrintable(error));
    return path;
}

void runCli(benchmark::State &state, const QStringList &args)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out"));
    for (auto _ : state) {
        QProcess cli;
        cli.setProgram(QStringLiteral(PRENTIVA_CLI));
        cli.setArguments(args);
        cli.setStandardOutputFile(output);
        cli.start();
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0) {
            state.SkipWithError("prentiva-cli failed");
            break;
        }
    }
    state.counters["bytes"] = double(QFileInfo(output).size());
}

void BM_CliScheduleText(benchmark::State &state) { runCli(state, {QStringLiteral("schedule"), g_document}); }
void BM_CliScheduleCsv(benchmark::State &state)
{
    runCli(state, {QStringLiteral("schedule"), QStringLiteral("--csv"), g_document});
}
BENCHMARK(BM_CliScheduleText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_CliScheduleCsv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // --write-document DIR leaves the document in DIR for profiling the command by hand.
    if (argc == 3 && qstrcmp(argv[1], "--write-document") == 0) {
        writeLongDocument(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    QTemporaryDir dir;
    g_document = writeLongDocument(dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
