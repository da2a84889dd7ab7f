#pragma once
// What the page composer prints: a table whose row 0 is the heading row and rows 1 to R-1 the
// body, each column with its width in twips and its horizontal alignment (left, centre or right),
// in one font. The desktop's visible grid, the schedule of a document and its summary figures
// are each one of these.
#include <QFont>
#include <QString>

class PageSurface;

class PrintTable
{
public:
    virtual ~PrintTable() = default;
    virtual int rowCount() const = 0; // R, the heading row included
    virtual int columnCount() const = 0;
    virtual QString text(int row, int column) const = 0;
    virtual Qt::Alignment alignment(int column) const = 0;
    virtual int columnWidth(int column) const = 0; // twips
    virtual QFont font() const = 0;
    // The width of the widest body text (rows 1 to R-1) of a column as `surface` measures it in
    // its present font, twips. Every text is measured; a schedule finds it from a few
    // (ScheduleTextMeasurer).
    virtual int widestBodyText(int column, const PageSurface &surface) const;
};
