#include "schedulegrid.h"

#include <QTableView>
#include <QVBoxLayout>

// Placeholder until the grid lands: an empty table.
struct ScheduleGrid::Private { QTableView *view = nullptr; };

ScheduleGrid::ScheduleGrid(LoanDocument &, AppState &, QWidget *parent) : QWidget(parent), d(new Private)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->view = new QTableView(this);
    layout->addWidget(d->view);
}
ScheduleGrid::~ScheduleGrid() { delete d; }
void ScheduleGrid::SetGridMain1(const QString &) {}
qint16 ScheduleGrid::GetNumberOfVisibleColumns() const { return 0; }
void ScheduleGrid::SetGridMain1DateColumn() {}
void ScheduleGrid::PaintCells(ProgressSink *) {}
void ScheduleGrid::PaintGridInterval(int, ProgressSink *) {}
void ScheduleGrid::AutoSizeMainGrid(ProgressSink *) {}
void ScheduleGrid::AutoSizeMainGrid2(int, int, int) {}
void ScheduleGrid::refreshAfterCalculate(ProgressSink *) {}
void ScheduleGrid::setRedraw(bool) {}
void ScheduleGrid::applyScrollTrack() {}
QTableView *ScheduleGrid::view() const { return d->view; }
int ScheduleGrid::currentRow() const { return 0; }
