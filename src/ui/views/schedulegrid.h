#pragma once
// The detailed grid of a document window (gridMain1): a QTableView over a model of the
// document's schedule and its slot's ColumnProperties, with "No." as a fixed first column.
#include "ui/views/documentgrid.h"

#include <QWidget>

struct AppState;
class LoanDocument;
class ProgressSink;
class QTableView;
class ScheduleModel;
enum class ScheduleColumn : int;

class ScheduleGrid : public QWidget, public DocumentGrid
{
    Q_OBJECT
public:
    ScheduleGrid(LoanDocument &doc, AppState &state, QWidget *parent = nullptr);
    ~ScheduleGrid() override;

    // Init: the slot's column titles, and for a new document the default order and alignment.
    void initColumns();
    // storeColumnLayout: the grid's titles, alignments and widths into the slot's ColumnProperties;
    // nothing until a computation has filled the grid (isFilled).
    void storeColumnLayout();
    // readColumnLayout: the slot's layout into the grid, keeping the current cell, the selection
    // and the scroll position.
    void readColumnLayout();
    qint16 visibleColumnCount() const;
    // The dates in the current date format, the "Date" column widened for display when the
    // format needs more room than the layout gives it (never marking the document changed).
    void refreshDateColumn();
    void paintCells(ProgressSink *progress);
    void paintShading(int rowCount, ProgressSink *progress);
    void autoSize(ProgressSink *progress);
    void autoSizeColumn(ScheduleColumn column, int rowsToTest, int minWidth);
    // The view steps after a computation: readColumnLayout, paintCells, paintShading(R - 1),
    // and the grid becomes visible.
    void refreshAfterCalculate(ProgressSink *progress);
    void setRedraw(bool on);
    void applyScrollTrack();

    QTableView *view() const override;
    bool hasHeadingRow() const override { return true; }
    int currentRow() const; // schedule row of the current cell, 0 when none

    ScheduleModel *model() const;
    // True once a computation has filled the grid and shown it; until then storeColumnLayout is ignored.
    bool isFilled() const;
    // The horizontal alignment of a display column, as the format commands set it; it reaches the
    // record with the next storeColumnLayout.
    void setColumnAlignment(int displayColumn, Qt::Alignment alignment) override;
    // Width of a display column in twips, as storeColumnLayout would store it (the layout's width of a
    // "Date" column shown wider for its date format).
    int columnWidthTwips(int displayColumn) const override;
    // By the measurer auto-size uses, in the surface's font: a long schedule is not measured text
    // by text.
    int widestPrintedText(int displayColumn, const TextMeter &surface) const override;
    // Schedule row shown at the top of the grid (1 when not scrolled, 0 when empty), and
    // scrolling so that a row comes to the top (the last row when there are fewer).
    int topRow() const;
    void setTopRow(int scheduleRow);

    // A column's width as the layout now holds it (an undone or redone "Column Width"), unless the
    // column already shows it, as it does during the drag that made the change.
    void showColumnWidth(ScheduleColumn column, int twips);

    // The grid's font: 8-point Liberation Sans, unkerned, the same as on its printed pages
    // (GridFont).
    static QFont gridFont();

signals:
    // The user sized a column (dragged its header's border): its new width in twips. Widths the
    // grid gives its columns itself are not reported.
    void columnResized(ScheduleColumn column, int twips);

private:
    void userResizedSection(int displayColumn, int pixels);
    // Shows `column` at `keptTwips`, the width the layout keeps, or wider when its widest text
    // (a date in a longer format, an amount in the locale's form) or its title's longest word
    // needs more; the layout keeps `keptTwips` until the user sizes the column.
    void fitColumnToTexts(ScheduleColumn column, int keptTwips);

    struct Private;
    Private *d;
};
