#pragma once
// The summary view of a document window: the summary grid (gridSummary, the 15 key figures) and,
// to its right, the chart (MSChart1) of the remaining principal and the cumulative interest, on
// a frame (fraContainer) inside a scroll area (ScrollCon1). Everything is rebuilt from the
// computed document by refresh(); the view keeps nothing of its own between computations.
//
// Layout, in twips: the grid at (50, 50), each column as wide as its widest text + 100, the grid
// as wide as its columns + 100 and as tall as its rows + 50 + 60; the chart directly right of the
// grid, at least 5500 wide and as tall as the grid. The scrollable extent is the grid and the
// least chart; a window larger than that makes the frame fill it, and the chart grows with it.
#include "core/summary.h"
#include "ui/views/documentgrid.h"

#include <QWidget>

#include <vector>

class DisplayFormat;
class LoanDocument;
class QScrollArea;
class QTableView;
class SummaryChart;
class SummaryModel;

class SummaryView final : public QWidget, public DocumentGrid
{
    Q_OBJECT
public:
    static constexpr int kGridLeftTwips = 50, kGridTopTwips = 50;
    static constexpr int kCellMarginTwips = 100, kGridMarginTwips = 100;
    static constexpr int kGridHeightMarginTwips = 50, kLayoutHeightExtraTwips = 60;
    static constexpr int kChartWidthTwips = 5500;

    explicit SummaryView(QWidget *parent = nullptr);

    // The steps after every computation: populateFigures, autoSizeGrid,
    // populateChartPoints (ending with populateChart), layOutControls. With ChartWhenShown the
    // chart itself (its lines of every point, its axes, its layout) is drawn up only when the
    // view is next shown: a document window showing its detailed grid refreshes its summary
    // after each edit, and the chart of a long schedule costs more than the rest.
    enum class Chart
    {
        Now,
        WhenShown,
    };
    void refresh(const LoanDocument &doc, const DisplayFormat &format, Chart chart = Chart::Now);

    void populateFigures(const LoanDocument &doc, const DisplayFormat &format);
    void autoSizeGrid();
    void populateChartPoints(const LoanDocument &doc, const DisplayFormat &format);
    void populateChart(const DisplayFormat &format);
    void layOutControls();

    // DocumentGrid: the summary grid, no heading row.
    QTableView *view() const override;
    bool hasHeadingRow() const override { return false; }
    void setColumnAlignment(int displayColumn, Qt::Alignment alignment) override;
    int columnWidthTwips(int displayColumn) const override;

    SummaryModel *model() const { return m_model; }
    SummaryChart *chart() const { return m_chart; }
    QScrollArea *scrollArea() const { return m_scroll; }
    QWidget *container() const { return m_container; }
    // gridChart: the chart points of the last computation.
    const std::vector<Summary::ChartPoint> &chartTable() const { return m_points; }
    // The scrollable extent in pixels: the grid and the least chart beside it.
    QSize scrollExtent() const { return m_extent; }

signals:
    // A right-click (or the menu key) on the grid or the frame the chart sits on.
    void contextMenuRequested(const QPoint &globalPos);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The resize step: scroll back to the top left, the frame as large as the window or the
    // extent, whichever is larger, and the chart filling the frame's room right of the grid.
    void layoutContainer();
    int toPixelsX(int twips) const;
    int toPixelsY(int twips) const;

    QScrollArea *m_scroll;
    QWidget *m_container;
    QTableView *m_grid;
    SummaryModel *m_model;
    SummaryChart *m_chart;
    std::vector<Summary::ChartPoint> m_points;
    const DisplayFormat *m_chartPending = nullptr; // the format of a chart left for showEvent
    std::vector<int> m_columnTwips;
    QSize m_gridSize; // pixels, as layOutControls places it
    QSize m_extent;
};
