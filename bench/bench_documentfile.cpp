// Writing and reading a .pva document with a few dozen change records.
#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/printoptions.h"
#include "documents/documentfile.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Built once on first use and never destroyed before exit, so the address handed to each
// LoanDocument stays good. The fixed US locale keeps the record texts, and so the bytes measured,
// independent of the machine's own locale.
const DisplayFormat &format()
{
    static const DisplayFormat f(QLocale(QLocale::English, QLocale::UnitedStates));
    return f;
}

// A 25-year monthly mortgage with a rate change each year, a payment change every other year
// and a lump sum each spring: 12 + 12 + 24 = 48 records.
struct Sample
{
    LoanDocument doc{&format()};
    ColumnProperties columns;
    PrintOptions print;

    Sample()
    {
        // Only inputs are set: the constructor never calls calculate(), so building a Sample
        // leaves no computed schedule behind on its own account.
        doc.loanType = LoanType::Mortgage;
        doc.title = QStringLiteral("Maple Street house");
        doc.comments = QStringLiteral("Five-year fixed.\r\nRenewed every year since.\r\nSpring prepayments.");
        doc.purchasePrice = 450000;
        doc.downPayment = 10;
        doc.downPaymentInPercent = true;
        doc.insurancePremium = 3.1;
        // The figures agree with each other: 450000 less 10% down is 405000, the 3.1% premium on
        // that is 12555, and together they make 417555.
        doc.loanAmount = 417555;
        doc.annualRate = 0.0479;
        doc.amortization = 25;
        doc.basicPayment = 2378.85;
        doc.firstPaymentDue = Functions::fromQDate(QDate(2024, 8, 1));
        doc.termPayments = 300;
        // Rate changes run from 4.84 on 2025-08-01 to 5.39 on 2036-08-01, in percent, whereas
        // annualRate above is a fraction. Even years add six payment changes, from 2428.85 to
        // 2678.85.
        for (int y = 1; y <= 12; ++y) {
            const DateValue due = Functions::fromQDate(QDate(2024 + y, 8, 1));
            doc.rateChanges.addRecord(format().formatDate(due), format().plainNumber(4.79 + 0.05 * y), due);
            if (y % 2 == 0)
                doc.paymentChanges.addRecord(format().formatDate(due), format().plainNumber(2378.85 + 25 * y), due);
        }
        // The last lump sum, 1900 on 2048-03-15, still falls within the 300 monthly payments that
        // start in August 2024.
        for (int y = 1; y <= 24; ++y) {
            const DateValue spring = Functions::fromQDate(QDate(2024 + y, 3, 15));
            doc.lumpSums.addRecord(format().formatDate(spring), format().plainNumber(1000 + 37.5 * y), spring);
        }
        // Six more payment changes, February 2041 to February 2046, bring that table to twelve.
        for (int y = 1; y <= 6; ++y) {
            const DateValue due = Functions::fromQDate(QDate(2040 + y, 2, 1));
            doc.paymentChanges.addRecord(format().formatDate(due), format().plainNumber(2600), due);
        }
        doc.paymentChanges.sortByDate();
        columns.setNewDocumentLayout();
        // Each column gets a width of its own, 900, 950, 1000 and so on.
        for (int i = 0; i < ColumnProperties::kColumns; ++i)
            columns.widths[size_t(i)] = qint16(900 + 50 * i);
        print.applyDefaults();
    }
};

void BM_Serialize(benchmark::State &state)
{
    const Sample sample;
    size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray out = DocumentFile::serialize(sample.doc, sample.columns, sample.print);
        bytes = size_t(out.size());
        benchmark::DoNotOptimize(out.constData());
    }
    state.counters["bytes"] = double(bytes);
    // One pass's size times the passes gives the total, because the sample is const and each pass
    // serialises the same content.
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(bytes));
}
BENCHMARK(BM_Serialize);

void BM_Read(benchmark::State &state)
{
    const Sample sample;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pva"));
    QString error;
    if (!DocumentFile::write(path, sample.doc, sample.columns, sample.print, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    // The file is written once, outside the timed loop. Each pass reads into new objects, so
    // nothing left from the previous read carries over; constructing them is part of the time.
    for (auto _ : state) {
        LoanDocument doc(&format());
        ColumnProperties columns;
        PrintOptions print;
        const auto result = DocumentFile::read(path, doc, columns, print);
        if (!result.ok()) {
            state.SkipWithError(qPrintable(result.message));
            return;
        }
        benchmark::DoNotOptimize(doc.lumpSums.recordCount());
    }
}
BENCHMARK(BM_Read);

void BM_Write(benchmark::State &state)
{
    const Sample sample;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pva"));
    // Each pass writes to the same path, so from the second on the file already exists. The result
    // also depends on the file system that holds the temporary directory.
    for (auto _ : state) {
        QString error;
        if (!DocumentFile::write(path, sample.doc, sample.columns, sample.print, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
}
BENCHMARK(BM_Write);

} // namespace

BENCHMARK_MAIN();
