#pragma once
// The layout of the 13 schedule columns of one document's detailed grid: title, display position
// (none for a hidden column, "No." always at 0), horizontal alignment (left, centre or right) and
// width in twips. Saved in the document file, which keeps a hidden column's position as -1 and
// an alignment as its code (documents/documentkeys.h); one record per document slot.
#include "core/schedule.h"

#include <QString>
#include <Qt>

#include <array>
#include <optional>

// What the layout starts from for one column of the detailed grid.
struct ScheduleColumnInfo
{
    ScheduleColumn column;
    const char *title;
    Qt::Alignment defaultAlignment;
    qint16 minWidth; // twips, for auto-size
    qint16 rowsToTest; // 0 all rows, 1 first, 2 last, other: header only
    // A new document shows the columns in their own order.
    int defaultPosition() const { return int(column); }
};

struct ColumnProperties
{
    static constexpr int kColumns = 13;
    // A visible column is never narrower than this on screen or on paper, so that it can still be
    // seen and grabbed: a border dragged to nothing used to store a width of 0 for a column still
    // listed as visible.
    static constexpr int kMinimumVisibleWidth = 240;
    // What AutoFit adds to a column's widest text, and what a column too narrow for its texts is
    // widened by, on the screen and on paper.
    static constexpr int kAutoFitMargin = 150;
    static const std::array<ScheduleColumnInfo, kColumns> &columnTable();
    static QString defaultTitle(int column);

    std::array<QString, kColumns> titles{};
    std::array<std::optional<int>, kColumns> positions{}; // display columns; none: hidden
    std::array<Qt::Alignment, kColumns> alignments{}; // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight
    std::array<qint16, kColumns> widths{};

    // Titles from the column table; positions 0..12 and centred alignment (a new document).
    // Widths are left alone: a new document is auto-sized after its first computation.
    void setTitles();
    void setNewDocumentLayout();
    // Number of visible columns (those with a position).
    qint16 visibleColumnCount() const;
    // Visible positions are 0..n-1 without gaps or duplicates and "No." is at 0.
    bool positionsValid() const;
    // Schedule column shown at a display column, or -1.
    int columnAtPosition(int displayColumn) const;

    bool operator==(const ColumnProperties &) const = default;
};
