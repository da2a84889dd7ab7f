// The detailed grid on the longest schedule the program computes (90000 weekly payments):
// filling and painting after a computation, auto-sizing the columns, and drawing one screen of
// rows at a deep scroll position.
#include "../tests/views/schedulefixture.h"
#include "fonts/scheduletextmeasurer.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

ScheduleFixture &longSchedule()
{
    static auto fixture = ScheduleFixture::longWeekly();
    return *fixture;
}

// Argument 1: the grid is on screen and its views lay out the new rows.
void BM_ReadFromArrayPaintCellsPaintGridInterval(benchmark::State &st)
{
    ScheduleFixture &f = longSchedule();
    QWidget window;
    window.resize(1200, 800);
    auto *grid = new ScheduleGrid(*f.doc, f.state, &window);
    grid->resize(1200, 800);
    grid->refreshAfterCalculate(nullptr);
    if (st.range(0) == 1)
        window.show();
    for (auto _ : st) {
        grid->refreshAfterCalculate(nullptr);
        if (st.range(0) == 1)
            grid->view()->doItemsLayout(); // the layout the views would run on the next event
    }
    st.counters["rows"] = grid->model()->rowCount();
}
BENCHMARK(BM_ReadFromArrayPaintCellsPaintGridInterval)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AutoSizeMainGrid(benchmark::State &st)
{
    ScheduleFixture &f = longSchedule();
    ScheduleGrid grid(*f.doc, f.state);
    grid.refreshAfterCalculate(nullptr);
    for (auto _ : st)
        grid.autoSize(nullptr);
}
BENCHMARK(BM_AutoSizeMainGrid)->Unit(benchmark::kMillisecond);

// For comparison: measuring every text of the ten columns sized over all rows.
void BM_AutoSizeEveryTextMeasured(benchmark::State &st)
{
    ScheduleFixture &f = longSchedule();
    QWidget screen;
    ScheduleTextMeasurer m(ScheduleGrid::gridFont(), f.state.format, &screen);
    const Schedule &s = f.doc->schedule;
    for (auto _ : st)
        for (int column = 0; column < 10; ++column)
            benchmark::DoNotOptimize(m.widestCellTextNaive(s, ScheduleColumn(column), 1, s.rowCount() - 1));
}
BENCHMARK(BM_AutoSizeEveryTextMeasured)->Unit(benchmark::kMillisecond)->Iterations(1);

// A 30-year weekly mortgage, whose amounts have ordinary lengths.
ScheduleFixture &ordinarySchedule()
{
    static auto fixture = [] {
        auto f = std::make_unique<ScheduleFixture>(100000, 0.07, 4, 1565, 153);
        f->calculate();
        return f;
    }();
    return *fixture;
}

// One frame while scrolling: the grid drawn at a new position deep in the schedule. Argument 0:
// the 90000-period schedule (amounts of some 50 digits, elided); 1: the 30-year mortgage.
void BM_ScrollAndPaintScreen(benchmark::State &st)
{
    ScheduleFixture &f = st.range(0) == 0 ? longSchedule() : ordinarySchedule();
    QWidget window;
    window.resize(1200, 800);
    auto *grid = new ScheduleGrid(*f.doc, f.state, &window);
    grid->resize(1200, 800);
    grid->refreshAfterCalculate(nullptr);
    grid->autoSize(nullptr);
    window.show();
    QScrollBar *bar = grid->view()->verticalScrollBar();
    int step = 0;
    for (auto _ : st) {
        bar->setValue((bar->maximum() / 97) * (step++ % 97));
        benchmark::DoNotOptimize(grid->view()->grab());
    }
}
BENCHMARK(BM_ScrollAndPaintScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
