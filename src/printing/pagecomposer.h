#pragma once
// The page composer: lays out a table (the grid a document shows) on the pages of a page
// surface by the document's page setup: the title block (over as many pages as it takes), the
// heading row (on every page when asked), the body rows with gridlines and shading bands,
// centring, and the header and footer of each page. All geometry is twips.
//
// Columns on paper follow the grid's rule on the screen: a column keeps the table's width unless
// its widest body text or its title's longest word needs more room in the page's font, and then
// it is as wide as AutoFit would make it (the text plus ColumnProperties::kAutoFitMargin) or as
// that word needs; the table keeps its widths. When the columns do not fit across the page, the
// text and the widths are reduced together in half points down to kSmallestPointSize; what still
// does not fit goes on in bands of columns, each page of rows followed by its other bands (the
// first column again at the left of each), so that a page and the pages beside it hold the same
// rows.
#include "core/printoptions.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class DisplayFormat;
class LoanDocument;
class PageSurface;
class PrintTable;
class ProgressSink;

// What a composition needs besides the table.
struct CompositionInput
{
    PrintOptions options;
    QString title;
    QString comments;
    // The loan's figures of the title block, between the title and the comments (loanFacts).
    QString loanFacts;
    QString caption; // the document window's caption, "File Name" of the headers
    QString dateText; // today's date as the program shows dates, "Date" of the headers
    qint16 rowInterval = 4; // rows per shading band, 0 none
    QColor rowIntervalColor{0xEF, 0xEF, 0xEF}; // gvarRowIntervalColor
    // A picture printed a quarter inch below the table (a comparison's chart), at most as wide
    // as the page and as tall as it, on the next page when the rest of the last one is too short.
    QImage picture;
    QSize pictureTwips;
};

class PageComposer
{
public:
    static constexpr double kSmallestPointSize = 7.0;

    PageComposer(const PrintTable &table, const CompositionInput &input, PageSurface &surface);

    // Lays out every page; false when the page cannot hold what must go on it (a body row, or the
    // heading with a row when it repeats, or the first column), with the reason in errorMessage().
    // The progress bar, when given, runs over the rows.
    bool composePages(ProgressSink *progress = nullptr);
    QString errorMessage() const { return m_error; }

    // The measurements of the layout (public for the print command and the tests), at the column
    // widths of the pages once composePages has fitted them.
    void measureHeadingHeight();
    void measureRowHeight();
    int titleCommentsHeight();
    void printPageHeader();
    void printPageFooter();
    void setCellAlignment(int column);

    int headingHeight() const { return m_headingHeight; }
    int rowHeight() const { return m_rowHeight; }
    int xOrigin() const { return m_xOrigin; }
    int printedColumns() const { return m_printedColumns; } // on the first page
    // The width each table column prints at, and the text's point size.
    const std::vector<int> &columnWidths() const { return m_width; }
    double pointSize() const { return m_pointSize; }

    // The bands of columns across the pages: one holding every column when the table fits.
    struct ColumnBand
    {
        std::vector<int> columns; // table columns, left to right
        int first = 0, last = 0; // the columns the band goes on with (the first column repeated aside)
    };
    const std::vector<ColumnBand> &bands() const { return m_bands; }
    // The band each page shows, -1 for a page of the title block alone; page 1 first.
    const std::vector<int> &bandOfPage() const { return m_bandOfPage; }
    // What the preview's status says of a page: "Page 2 of 6", and where the table is too wide
    // for the page, which of its columns the page holds.
    static QString pageStatus(int page, int pageCount, const std::vector<ColumnBand> &bands,
                              const std::vector<int> &bandOfPage, int columnCount);

    // Header / footer text of a choice on page n, bars between its left, centre and right parts:
    // "|Page n|", "|F|", "|D|", "|F|Page n|", "|Page n|F", "|Page n|D", "|D|Page n"; empty for
    // None (no header).
    static QString headerFooterText(HeaderFooterChoice choice, int page, const QString &caption, const QString &date);
    // "Date" of the headers and footers: today in the display date format, as the grid shows dates.
    static QString dateOfToday(const DisplayFormat &format);
    // The loan's figures the title block prints below the title, with the summary's words: "Loan
    // Amount: $336,000.00 · Annual Rate: 6.500% · Basic Payments: $2,123.75 · First Payment Date:
    // 8/1/2026 · Last Payment Date: 7/1/2056" (each figure kept on one line).
    static QString loanFacts(const LoanDocument &doc, const DisplayFormat &format);
    // The message of a page too small for the rows or for the first column.
    static QString rowsDoNotFitMessage();
    static QString columnDoesNotFitMessage();

private:
    void setupSurface();
    // The widths of the pages' columns, the text reduced until they fit across `usableWidth` or
    // it is as small as it goes; then the bands.
    void fitColumns(int usableWidth);
    void makeBands(int usableWidth);
    // The table's width of a column at the text's reduction.
    int keptWidth(int column) const;
    int fittedWidth(int kept, int widestText, int widestWord) const;
    int widestWord(const QString &title) const;
    void printHeading(const ColumnBand &band);
    void printRow(int row, const ColumnBand &band, qsizetype linesPerRow);
    // On to the next cell of the row (currentX past the box), and below the row just printed.
    void nextCell();
    void nextRow(int height);
    void setCellColours(int row);
    static bool present(const QString &text);
    void takeLines(const QString &text);
    // The texts of the title block with the space below each: a quarter inch before the next, half
    // an inch after the last.
    std::vector<std::pair<QString, int>> titleBlocks() const;
    // Lays out the title block from `y` down, each line lineAdvance below the one before it; a
    // line that would reach below `bottom` starts a page (`startPage` gives its top). `place` is
    // told each line and its y. Returns the y below the block, its gap included.
    int layTitleComments(int y, int bottom, const std::function<int()> &startPage,
                         const std::function<void(const QString &, int)> &place);
    // Whether the heading and a first row fit between y and the page's foot.
    bool headingFits(int y, int bottom) const;

    const PrintTable &m_table;
    const CompositionInput m_in; // a copy: callers may pass a temporary
    PageSurface &m_surface;
    QString m_error;

    int m_page = 1;
    int m_headingHeight = 0, m_rowHeight = 0;
    int m_xOrigin = 0, m_rowTop = 0, m_x = 0;
    int m_printedColumns = 0;
    double m_pointSize = 0;
    double m_scale = 1; // of the table's widths, with the text
    std::vector<int> m_width;
    std::vector<ColumnBand> m_bands;
    std::vector<int> m_bandOfPage;
    QStringList m_lines;
};
