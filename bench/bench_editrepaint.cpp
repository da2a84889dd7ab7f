// An edit of the 90000-period document in the main window until the window is repainted: a rate
// entered in a cell of the detailed grid (the path Enter takes once the box is read), or a
// monthly lump sum plan over the whole loan done and undone (the path of the plan dialog's OK),
// then the events that follow, the repaint among them. Wall time and the process's CPU time,
// every thread counted. Goal: at most 30 ms.
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "documents/documentfile.h"
#include "editing/documenteditor.h"
#include "prepayment/prepaymentplan.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"

#include <QApplication>
#include <QTableView>
#include <QUndoStack>
#include <QTemporaryDir>

#include "longdocument.h"

#include <benchmark/benchmark.h>

namespace {

class QuietMessages final : public MessageSink
{
public:
    void message(const QString &, const QString &, Icon) override {}
    Answer askYesNoCancel(const QString &, const QString &, Icon) override { return Answer::No; }
};

// The main window with the long document open in it.
struct OpenDocument
{
    QTemporaryDir dir;
    AppState app;
    QuietMessages messages;
    MainWindow window{app, &messages};
    DocumentWindow *child = nullptr;

    OpenDocument()
    {
        window.resize(1200, 800);
        window.show();
        child = window.lifecycle().readIntoWindow(writeLongDocumentFile(dir.path()));
        QCoreApplication::processEvents();
    }
};

// Argument: the schedule row edited (10: on the first screen; 60000: far below it).
void BM_RateEnteredUntilRepainted(benchmark::State &state)
{
    OpenDocument open;
    DocumentWindow *child = open.child;
    if (!child) {
        state.SkipWithError("the document did not open");
        return;
    }
    const int row = int(state.range(0));
    int k = 0;
    for (auto _ : state) {
        const double rate = 0.3 + 0.01 * (k++ % 2);
        if (child->editor()->editCell(row, CellEditRules::EditColumn::AnnualRate, rate)
            == CellEditRules::Outcome::NoChange) {
            state.SkipWithError("the entry changed nothing");
            break;
        }
        QCoreApplication::processEvents(); // the posted updates and the repaint
    }
    state.counters["rows"] = child->grid()->model()->rowCount();
}
BENCHMARK(BM_RateEnteredUntilRepainted)
    ->Arg(10)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(1);

void BM_PlanOkUntilRepainted(benchmark::State &state)
{
    OpenDocument open;
    DocumentWindow *child = open.child;
    if (!child) {
        state.SkipWithError("the document did not open");
        return;
    }
    const LoanDocument &doc = child->doc();
    PrepaymentPlan::Plan plan;
    plan.lumpSums = PrepaymentPlan::Series{doc.firstPaymentDue + 1, 1, 1.0, 0};
    const PrepaymentPlan::Result result = PrepaymentPlan::apply(doc, plan, open.app.format);
    child->editor()->setTables(result.tables, PrepaymentPlan::changeName());
    QCoreApplication::processEvents();
    QUndoStack *stack = child->editor()->undoStack();
    for (auto _ : state) {
        if (stack->canUndo())
            stack->undo();
        else
            stack->redo();
        QCoreApplication::processEvents();
    }
    state.counters["records"] = result.records();
}
BENCHMARK(BM_PlanOkUntilRepainted)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window's settings go to a scratch folder, not the user's store.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
