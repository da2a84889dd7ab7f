#pragma once
// The layout of the 13 schedule columns of one document's detailed grid: title, display position
// (-1 hidden, "No." always at 0), alignment code (1 left, 4 centre, 7 right) and width in twips.
// Saved in the document file; one record per document slot.
#include "core/schedule.h"

#include <QString>

#include <array>

// What the layout starts from for one column of the detailed grid.
struct ScheduleColumnInfo
{
    ScheduleColumn column;
    const char *title;
    qint16 defaultAlignment;
    qint16 minWidth; // twips, for auto-size
    qint16 rowsToTest; // 0 all rows, 1 first, 2 last, other: header only
    // A new document shows the columns in their own order.
    qint16 defaultPosition() const { return qint16(column); }
};

struct ColumnProperties
{
    static constexpr int kColumns = 13;
    static constexpr qint16 kAlignLeft = 1, kAlignCentre = 4, kAlignRight = 7;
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
    std::array<qint16, kColumns> positions{};
    std::array<qint16, kColumns> alignments{};
    std::array<qint16, kColumns> widths{};

    // Titles from the column table; positions 0..12 and centred alignment (a new document).
    // Widths are left alone: a new document is auto-sized after its first computation.
    void setTitles();
    void setNewDocumentLayout();
    // Number of visible columns (whose position is not -1).
    qint16 visibleColumnCount() const;
    // Visible positions are 0..n-1 without gaps or duplicates and "No." is at 0.
    bool positionsValid() const;
    // Schedule column shown at a display column, or -1.
    int columnAtPosition(int displayColumn) const;

    bool operator==(const ColumnProperties &) const = default;
};
