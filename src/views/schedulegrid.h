#pragma once
// The detailed grid of a document window (gridMain1): a QTableView over a model of the
// document's schedule and its slot's ColumnProperties, with "No." as a fixed first column.
#include <QWidget>

struct AppState;
class LoanDocument;
class ProgressSink;
class QTableView;

class ScheduleGrid : public QWidget
{
    Q_OBJECT
public:
    ScheduleGrid(LoanDocument &doc, AppState &state, QWidget *parent = nullptr);
    ~ScheduleGrid() override;

    // "Init", "StoreToArray" or "ReadFromArray"; any other text does nothing.
    void SetGridMain1(const QString &Action);
    qint16 GetNumberOfVisibleColumns() const;
    void SetGridMain1DateColumn();
    void PaintCells(ProgressSink *progress);
    void PaintGridInterval(int intRowCount, ProgressSink *progress);
    void AutoSizeMainGrid(ProgressSink *progress);
    void AutoSizeMainGrid2(int Column, int RowsToTest, int MinWidth);
    // The view steps after a computation: ReadFromArray, PaintCells, PaintGridInterval(R - 1),
    // and the grid becomes visible.
    void refreshAfterCalculate(ProgressSink *progress);
    void setRedraw(bool on);
    void applyScrollTrack();

    QTableView *view() const;
    int currentRow() const; // schedule row of the current cell, 0 when none

private:
    struct Private;
    Private *d;
};
