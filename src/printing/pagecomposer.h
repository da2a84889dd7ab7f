#pragma once
// The page composer: lays out a table (the grid a document shows) on the pages of a page
// surface by the document's page setup: the title-and-comments block (over as many pages as it
// takes), the heading row (on every page when asked), the body rows with gridlines and shading
// bands, the columns that fit across the page, centring, and the header and footer of each page.
// All geometry is twips.
#include "core/printoptions.h"

#include <QString>
#include <QStringList>

#include <functional>

class DisplayFormat;
class PageSurface;
class PrintTable;
class ProgressSink;

// What a composition needs besides the table.
struct CompositionInput
{
    PrintOptions options;
    QString gstrTitle;
    QString gstrComments;
    QString caption; // the document window's caption, "File Name" of the headers
    QString dateText; // today's date as the program shows dates, "Date" of the headers
    qint16 gintRowInterval = 4; // rows per shading band, 0 none
    quint32 rowIntervalColor = 15724527; // gvarRowIntervalColor, 0x00BBGGRR
};

class PageComposer
{
public:
    PageComposer(const PrintTable &table, const CompositionInput &input, PageSurface &surface);

    // Lays out every page; false when the page cannot hold what must go on it (a body row, or the
    // heading with a row when it repeats, or the first column), with the reason in errorMessage().
    // The progress bar, when given, runs over the rows.
    bool ComposePages(ProgressSink *progress = nullptr);
    QString errorMessage() const { return m_error; }

    // The measurements of the layout (public for the print command and the tests).
    void CalMaxHeadingHeight();
    void CalMaxRowHeight();
    int CalTitleCommentsHeight();
    void SetPageHeader();
    void SetPageFooter();
    void SetCellAlignment(int column);

    int headingHeight() const { return m_headingHeight; }
    int rowHeight() const { return m_rowHeight; }
    int tableWidth() const { return m_tableWidth; }
    int xOrigin() const { return m_xOrigin; }
    int printedColumns() const { return m_printedColumns; }

    // Header / footer text of a choice on page n, bars between its left, centre and right parts:
    // "|Page n|", "|F|", "|D|", "|F|Page n|", "|Page n|F", "|Page n|D", "|D|Page n"; empty for
    // None (no header).
    static QString headerFooterText(HeaderFooterChoice choice, int page, const QString &caption, const QString &date);
    // "Date" of the headers and footers: today in the display date format, as the grid shows dates.
    static QString dateOfToday(const DisplayFormat &format);
    // The message of a page too small for the rows or for the first column.
    static QString rowsDoNotFitMessage();
    static QString columnDoesNotFitMessage();

private:
    void setupSurface();
    void printHeading();
    void setCellColours(int row);
    static bool present(const QString &text);
    void takeLines(const QString &text);
    // Lays out the title-and-comments block from `y` down, each line LineAdvance below the one
    // before it; a line that would reach below `bottom` starts a page (`startPage` gives its
    // top). `place` is told each line and its y. Returns the y below the block, its gap included.
    int layTitleComments(int y, int bottom, const std::function<int()> &startPage,
                         const std::function<void(const QString &, int)> &place);
    // Whether the heading and a first row fit between y and the page's foot.
    bool headingFits(int y, int bottom) const;

    const PrintTable &m_table;
    const CompositionInput &m_in;
    PageSurface &m_surface;
    QString m_error;

    int m_page = 1;
    int m_headingHeight = 0, m_rowHeight = 0, m_tableWidth = 0;
    int m_xOrigin = 0, m_rowTop = 0, m_x = 0;
    int m_printedColumns = 0;
    QStringList m_lines;
};
