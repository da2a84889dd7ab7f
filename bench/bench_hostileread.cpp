// Reading files as large as the reader takes (64 MiB) of what a damaged or hostile file may
// hold after a real document: any of them is read or refused in well under a second. Goal:
// every case below 1000 ms.
#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/loandocument.h"
#include "core/printoptions.h"
#include "documents/documentfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const DisplayFormat &format()
{
    static const DisplayFormat f(QLocale(QLocale::English, QLocale::UnitedStates));
    return f;
}

struct Pattern
{
    const char *name;
    QByteArray unit; // repeated after the document up to the size cap
};

const Pattern kPatterns[] = {
    {"unknown one-letter keys", "X,"},
    {"blank lines", "\r\n"},
    {"repeated loan item", "\"LoanType\",1\r\n"},
    {"repeated title", "\"Title\",3\r\nabc\r\n"},
    {"repeated change tables", "\"[LumpSums]\",2,2\r\nD,36465,A,1,D,36500,A,2,"},
    {"long lines", QByteArray(1000000, 'x') + "\r\n"},
    {"spaces", " "},
    {"quoted empty items", "\"\","},
};

void BM_ReadSizeCapFile(benchmark::State &state)
{
    const Pattern &pattern = kPatterns[state.range(0)];
    state.SetLabel(pattern.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.pva"));
    {
        QFile document(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
        QFile f(path);
        if (!document.open(QIODevice::ReadOnly) || !f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot build the file");
            return;
        }
        QByteArray bytes = document.readAll();
        bytes.reserve(DocumentFile::kMaxFileBytes);
        while (bytes.size() + pattern.unit.size() <= DocumentFile::kMaxFileBytes)
            bytes += pattern.unit;
        f.write(bytes);
    }
    for (auto _ : state) {
        LoanDocument doc(&format());
        ColumnProperties columns;
        PrintOptions print;
        const auto result = DocumentFile::read(path, doc, columns, print);
        benchmark::DoNotOptimize(result.status);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * DocumentFile::kMaxFileBytes);
}
BENCHMARK(BM_ReadSizeCapFile)->DenseRange(0, int(std::size(kPatterns)) - 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
