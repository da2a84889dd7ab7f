// Printing a 90000-period schedule (1637 Letter pages): laying out every page on the page
// surface, from the document and from the detailed grid the window shows, and writing the PDF.
// The columns have the widths prentiva-cli new gives them, narrower than their amounts, so that
// the pages widen them as they print. Goals: all pages composed in under 3 s, the PDF in under
// 10 s. The pages are drawing records only; the "record_MB" counter is what they hold.
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "documents/documentfile.h"
#include "printing/documenttables.h"
#include "printing/pagecomposer.h"
#include "printing/pagesurface.h"
#include "printing/pdfexport.h"
#include "ui/printing/documentgridtable.h"
#include "ui/views/schedulegrid.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include "longdocument.h"

#include <benchmark/benchmark.h>

namespace {

// The long document with its slot, a column layout and the default page setup.
struct LongDocument
{
    AppState state;
    LoanDocument doc{&state.format};
    LongDocument()
    {
        fillLongWeeklyLoan(doc);
        doc.slot = state.documentSlots.allocateSlot();
        ColumnProperties &columns = state.documentSlots.columns(doc.slot);
        columns.setTitles();
        columns.setNewDocumentLayout();
        for (const ScheduleColumnInfo &c : ColumnProperties::columnTable())
            columns.widths[size_t(c.column)] = c.minWidth;
        state.documentSlots.printOptions(doc.slot).applyDefaults();
    }
    CompositionInput input() const
    {
        CompositionInput in;
        in.options = state.documentSlots.printOptions(doc.slot);
        in.caption = QStringLiteral("long.pva");
        in.dateText = QStringLiteral("12/22/2026");
        return in;
    }
};

LongDocument &longDocument()
{
    static LongDocument d;
    return d;
}

double recordMegabytes(const PageSurface &s)
{
    double bytes = 0;
    for (int p = 1; p <= s.pageCount(); ++p)
        bytes += double(s.page(p).ops.capacity() * sizeof(PageSurface::Op) + size_t(s.page(p).texts.capacity()) * 2);
    return bytes / (1024.0 * 1024.0);
}

void counters(benchmark::State &state, const PageSurface &s, int rows)
{
    state.counters["pages"] = double(s.pageCount());
    state.counters["rows"] = double(rows);
    state.counters["record_MB"] = recordMegabytes(s);
}

// Lays out all pages of the table once per iteration, then reports what they hold.
void composeEachIteration(benchmark::State &state, const PrintTable &table, const CompositionInput &in)
{
    PageSurface surface;
    for (auto _ : state) {
        PageComposer composer(table, in, surface);
        if (!composer.composePages())
            state.SkipWithError("the pages were refused");
    }
    counters(state, surface, table.rowCount());
}

void BM_ComposeLongSchedule(benchmark::State &state)
{
    LongDocument &d = longDocument();
    const ScheduleTable table(d.doc, d.state.documentSlots.columns(d.doc.slot), d.state.format);
    const CompositionInput in = d.input();
    composeEachIteration(state, table, in);
}
BENCHMARK(BM_ComposeLongSchedule)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ComposeLongScheduleFromTheGrid(benchmark::State &state)
{
    LongDocument &d = longDocument();
    ScheduleGrid grid(d.doc, d.state);
    grid.refreshAfterCalculate(nullptr);
    const DocumentGridTable table(grid);
    const CompositionInput in = d.input();
    composeEachIteration(state, table, in);
}
BENCHMARK(BM_ComposeLongScheduleFromTheGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WriteLongSchedulePdf(benchmark::State &state)
{
    LongDocument &d = longDocument();
    const ScheduleTable table(d.doc, d.state.documentSlots.columns(d.doc.slot), d.state.format);
    const CompositionInput in = d.input();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    PageSurface surface;
    for (auto _ : state) {
        PageComposer composer(table, in, surface);
        if (!composer.composePages() || !PdfExport::write(surface, path))
            state.SkipWithError("the PDF was not written");
    }
    counters(state, surface, table.rowCount());
    state.counters["pdf_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WriteLongSchedulePdf)->Unit(benchmark::kMillisecond)->Iterations(2);

// The example mortgage printed with its title and comments, the comments one word of N
// characters without a space (what a paste of a long line gives). Goal: 1 Mi characters
// composed and written as a PDF in under 1 s, the time growing linearly with N.
void BM_PrintLongWordComment(benchmark::State &state)
{
    AppState app;
    LoanDocument doc(&app.format);
    ColumnProperties columns;
    PrintOptions print;
    if (!DocumentFile::read(QStringLiteral(PRENTIVA_TEST_DATA "/../../examples/mortgage.pva"), doc, columns, print)
             .ok()) {
        state.SkipWithError("the example cannot be read");
        return;
    }
    doc.calculate();
    const ScheduleTable table(doc, columns, app.format);
    CompositionInput in;
    in.options = print;
    in.options.titleComments = true;
    in.title = doc.title;
    in.comments = QString(qsizetype(state.range(0)), QLatin1Char('x'));
    in.caption = QStringLiteral("mortgage.pva");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("comment.pdf"));
    PageSurface surface;
    for (auto _ : state) {
        PageComposer composer(table, in, surface);
        if (!composer.composePages() || !PdfExport::write(surface, path))
            state.SkipWithError("the PDF was not written");
    }
    counters(state, surface, table.rowCount());
    state.counters["characters"] = double(state.range(0));
}
BENCHMARK(BM_PrintLongWordComment)
    ->Arg(256 * 1024)
    ->Arg(512 * 1024)
    ->Arg(1024 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The preview's first page: drawn from its records on a screen-sized image.
void BM_PaintFirstPage(benchmark::State &state)
{
    LongDocument &d = longDocument();
    const ScheduleTable table(d.doc, d.state.documentSlots.columns(d.doc.slot), d.state.format);
    const CompositionInput in = d.input();
    PageSurface surface;
    PageComposer(table, in, surface).composePages();
    QImage image(850, 1100, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        surface.paintPage(painter, 1, 100, 100);
    }
}
BENCHMARK(BM_PaintFirstPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
