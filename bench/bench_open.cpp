// Opening a 90000-period document in the main window until its grid is filled and painted:
// read, compute, fill the detailed grid, paint the visible part. Goal: under 300 ms.
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "documents/documentfile.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/views/schedulegrid.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTemporaryDir>

#include "longdocument.h"

#include <benchmark/benchmark.h>

namespace {

// Stands in for the user: notices are dropped and questions get No at once, so no dialog can stop
// an unattended run.
class QuietMessages final : public MessageSink
{
public:
    void message(const QString &, const QString &, Icon) override {}
    Answer askYesNoCancel(const QString &, const QString &, Icon) override { return Answer::No; }
};

// The long document with a few rate changes and lump sums.
QString writeLongDocument(const QString &dir, AppState &state)
{
    LoanDocument doc(&state.format);
    fillLongWeeklyLoan(doc);
    // The changes sit at periods 50, 100, 150, 200 and 250, with rates from 0.27 to 0.31. Each
    // lump sum is dated due + 3, between two weekly due dates.
    for (int k = 1; k <= 5; ++k) {
        const DateValue due = Functions::paymentDate(doc.firstPaymentDue, doc.frequency, k * 50);
        doc.rateChanges.addRecord(state.format.formatDate(due), QString::number(0.26 + k * 0.01), due);
        doc.lumpSums.addRecord(state.format.formatDate(due + 3), QStringLiteral("1000"), due + 3);
    }
    ColumnProperties columns;
    columns.setTitles();
    columns.setNewDocumentLayout();
    // Set after the layout call, so 1400 stands for every column whatever that call chose.
    for (auto &w : columns.widths)
        w = 1400;
    PrintOptions print;
    print.applyDefaults();
    const QString path = dir + QStringLiteral("/long.pva");
    QString error;
    if (!DocumentFile::write(path, doc, columns, print, &error))
        qFatal("cannot write the benchmark document: %s", qPrintable(error));
    return path;
}

void BM_OpenLongDocument(benchmark::State &state)
{
    QTemporaryDir dir;
    // The window uses both app and messages, so they are declared before it and destroyed after
    // it.
    AppState app;
    QuietMessages messages;
    const QString path = writeLongDocument(dir.path(), app);
    MainWindow window(app, &messages);
    window.resize(1200, 800);
    window.show();
    // Handles the empty window's own show and first paint here, so the first pass is not charged
    // for them.
    QCoreApplication::processEvents();
    qint64 rows = 0;
    for (auto _ : state) {
        DocumentWindow *child = window.lifecycle().readIntoWindow(path);
        if (!child) {
            state.SkipWithError("the document did not open");
            break;
        }
        QTableView *view = child->grid()->view();
        QCoreApplication::processEvents(); // layout and the first paint
        // repaint() paints before it returns, unlike update(), which only posts a request; the
        // paint therefore falls inside the timed part.
        view->viewport()->repaint();
        rows = view->model() ? view->model()->rowCount() : 0;
        // Closing is not part of opening, so the clock stops here. The row count was taken above,
        // while the view still existed.
        state.PauseTiming();
        child->subWindow()->close();
        // Deferred deletions wait for an event loop, and none is running here, so they are
        // delivered by hand. Otherwise windows queued for deletion could pile up over the ten
        // passes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_OpenLongDocument)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set is kept, so the run can be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window's settings go to a scratch folder, not the user's store.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // QApplication removes the Qt options it knows from argv before the benchmark library parses
    // the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
