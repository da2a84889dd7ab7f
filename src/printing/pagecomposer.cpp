#include "printing/pagecomposer.h"

#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/progress.h"
#include "printing/pagesurface.h"
#include "printing/printtable.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Inches to twips, to the nearest whole twip (halves to even).
int twips(float inches) { return int(std::nearbyint(double(inches) * 1440.0)); }

// Steps of the text's reduction when the columns do not fit across the page.
constexpr double kPointStep = 0.5;

} // namespace

PageComposer::PageComposer(const PrintTable &table, const CompositionInput &input, PageSurface &surface)
    : m_table(table), m_in(input), m_surface(surface)
{}

QString PageComposer::rowsDoNotFitMessage()
{
    return QCoreApplication::translate(
        "PageComposer",
        "The rows do not fit on the page. Make the margins or the header and footer space "
        "smaller, or print at a smaller scale.");
}

QString PageComposer::columnDoesNotFitMessage()
{
    return QCoreApplication::translate(
        "PageComposer",
        "The first column is wider than the page. Make the left and right margins smaller, "
        "or print at a smaller scale.");
}

bool PageComposer::present(const QString &text) { return !text.isEmpty() && text != QLatin1String(" "); }

void PageComposer::takeLines(const QString &text)
{
    m_lines.clear();
    m_surface.wrapText(text);
}

QString PageComposer::headerFooterText(HeaderFooterChoice choice, int page, const QString &caption, const QString &date)
{
    const QString n = QCoreApplication::translate("PageComposer", "Page %1").arg(page);
    const QChar bar = QLatin1Char('|');
    switch (choice) {
    case HeaderFooterChoice::None:
        break;
    case HeaderFooterChoice::Page:
        return bar + n + bar;
    case HeaderFooterChoice::FileName:
        return bar + caption + bar;
    case HeaderFooterChoice::Date:
        return bar + date + bar;
    case HeaderFooterChoice::FileNameAndPage:
        return bar + caption + bar + n + bar;
    case HeaderFooterChoice::PageAndFileName:
        return bar + n + bar + caption;
    case HeaderFooterChoice::PageAndDate:
        return bar + n + bar + date;
    case HeaderFooterChoice::DateAndPage:
        return bar + date + bar + n;
    }
    return {};
}

QString PageComposer::dateOfToday(const DisplayFormat &format)
{
    return format.formatDate(Functions::fromQDate(QDate::currentDate()));
}

void PageComposer::printPageHeader()
{
    const QString text = headerFooterText(m_in.options.headerChoice, m_page, m_in.caption, m_in.dateText);
    if (!text.isEmpty())
        m_surface.setHeaderText(text);
}

void PageComposer::printPageFooter()
{
    const QString text = headerFooterText(m_in.options.footerChoice, m_page, m_in.caption, m_in.dateText);
    if (!text.isEmpty())
        m_surface.setFooterText(text);
}

void PageComposer::setCellAlignment(int column)
{
    m_surface.setTextAlign(m_table.alignment(column));
}

void PageComposer::measureHeadingHeight()
{
    m_headingHeight = 0;
    for (int c = 0; c < m_table.columnCount(); ++c) {
        m_surface.setBoxWidth(size_t(c) < m_width.size() ? m_width[size_t(c)] : m_table.columnWidth(c));
        takeLines(m_table.text(0, c));
        m_headingHeight = qMax(m_headingHeight, m_surface.measuredHeight());
    }
    m_lines.clear();
}

void PageComposer::measureRowHeight()
{
    m_rowHeight = 0;
    if (m_table.rowCount() < 2)
        return;
    for (int c = 0; c < m_table.columnCount(); ++c) {
        m_surface.setBoxWidth(size_t(c) < m_width.size() ? m_width[size_t(c)] : m_table.columnWidth(c));
        const QString text = m_table.text(1, c);
        takeLines(text.isEmpty() ? QStringLiteral(" ") : text);
        m_rowHeight = qMax(m_rowHeight, m_surface.measuredHeight());
    }
    m_lines.clear();
}

int PageComposer::widestWord(const QString &title) const
{
    int widest = 0;
    for (const QString &word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, m_surface.textWidth(word));
    return widest;
}

int PageComposer::keptWidth(int column) const
{
    return qMax(1, int(std::lround(qMax(0, m_table.columnWidth(column)) * m_scale)));
}

int PageComposer::fittedWidth(int kept, int widestText, int widestWord) const
{
    // The room a box leaves its text: the padding on both sides.
    const int padding = 2 * m_surface.textPadding();
    if (widestText <= kept - padding && widestWord <= kept - padding)
        return kept;
    return std::max({kept, widestText + ColumnProperties::kAutoFitMargin, widestWord + padding});
}

void PageComposer::fitColumns(int usableWidth)
{
    const int columns = m_table.columnCount();
    const double base = m_surface.fontSize();
    double size = base;
    for (;;) {
        m_scale = size / base;
        m_width.assign(size_t(columns), 0);
        qint64 total = 0;
        for (int c = 0; c < columns; ++c) {
            const int width =
                fittedWidth(keptWidth(c), m_table.widestBodyText(c, m_surface), widestWord(m_table.text(0, c)));
            m_width[size_t(c)] = qMin(width, 32767);
            total += m_width[size_t(c)];
        }
        if (total <= usableWidth || size <= kSmallestPointSize)
            break;
        size = qMax(kSmallestPointSize, size - kPointStep);
        m_surface.setFontSize(size);
    }
    m_pointSize = m_surface.fontSize();
    // A column wider than the page alone prints at the page's width, its texts cut short.
    for (int &width : m_width)
        width = qMin(width, qMax(1, usableWidth));
}

void PageComposer::makeBands(int usableWidth)
{
    m_bands.clear();
    const int columns = m_table.columnCount();
    ColumnBand band;
    int x = 0;
    for (int c = 0; c < columns; ++c) {
        const int width = m_width[size_t(c)];
        if (!band.columns.empty() && x + width > usableWidth) {
            band.last = c - 1;
            m_bands.push_back(std::move(band));
            band = ColumnBand{};
            band.first = c;
            x = 0;
            // The first column ("No.", the summary's labels) again, so that each band reads alone.
            if (m_width[0] + width <= usableWidth) {
                band.columns.push_back(0);
                x = m_width[0];
            }
        }
        band.columns.push_back(c);
        x += width;
    }
    band.last = columns - 1;
    m_bands.push_back(std::move(band));
}

QString PageComposer::pageStatus(int page, int pageCount, const std::vector<ColumnBand> &bands,
                                 const std::vector<int> &bandOfPage, int columnCount)
{
    QString status = QCoreApplication::translate("PageComposer", "Page %1 of %2").arg(page).arg(pageCount);
    const int b = page >= 1 && size_t(page) <= bandOfPage.size() ? bandOfPage[size_t(page - 1)] : -1;
    if (bands.size() < 2 || b < 0 || size_t(b) >= bands.size())
        return status;
    const ColumnBand &band = bands[size_t(b)];
    if (size_t(b) + 1 < bands.size())
        return QCoreApplication::translate("PageComposer",
                                           "%1 (columns %2 to %3 of %4; the rest continue on the next page)")
            .arg(status)
            .arg(band.first + 1)
            .arg(band.last + 1)
            .arg(columnCount);
    return QCoreApplication::translate("PageComposer", "%1 (columns %2 to %3 of %4, continued from the page before)")
        .arg(status)
        .arg(band.first + 1)
        .arg(band.last + 1)
        .arg(columnCount);
}

QString PageComposer::loanFacts(const LoanDocument &doc, const DisplayFormat &format)
{
    // A no-break space inside a figure, so that the block's lines break between figures only.
    auto fact = [](const char *label, const QString &value) {
        return (QCoreApplication::translate("PageComposer", "%1: %2")
                    .arg(QCoreApplication::translate("Summary", label), value))
            .replace(QLatin1Char(' '), QChar(0x00A0));
    };
    const QStringList facts = {
        fact(QT_TRANSLATE_NOOP("Summary", "Loan Amount"), format.currency(doc.loanAmount)),
        fact(QT_TRANSLATE_NOOP("Summary", "Annual Rate"), format.rate3(doc.annualRate)),
        fact(QT_TRANSLATE_NOOP("Summary", "Basic Payments"), format.currency(doc.basicPayment)),
        fact(QT_TRANSLATE_NOOP("Summary", "First Payment Date"), format.formatDate(doc.firstPaymentDue)),
        fact(QT_TRANSLATE_NOOP("Summary", "Last Payment Date"), format.formatDate(doc.actualLastPaymentDate)),
    };
    return facts.join(QStringLiteral(" \u00B7 "));
}

std::vector<std::pair<QString, int>> PageComposer::titleBlocks() const
{
    std::vector<std::pair<QString, int>> blocks;
    for (const QString *text : {&m_in.title, &m_in.loanFacts, &m_in.comments})
        if (present(*text))
            blocks.emplace_back(*text, 360);
    if (!blocks.empty())
        blocks.back().second = 720;
    return blocks;
}

int PageComposer::layTitleComments(int y, int bottom, const std::function<int()> &startPage,
                                   const std::function<void(const QString &, int)> &place)
{
    m_surface.setBoxWidth(8640);
    const int lineBox = m_surface.lineHeight() + m_surface.lineSpacing();
    int pageTop = y;
    for (const auto &[text, gap] : titleBlocks()) {
        takeLines(text);
        const QStringList lines = std::exchange(m_lines, {});
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                y += m_surface.lineAdvance();
            // A line that would reach below the page goes to the top of the next one (a page
            // holds one line at least).
            if (bottom < y + lineBox && y > pageTop)
                y = pageTop = startPage();
            if (place)
                place(lines[i], y);
        }
        y += gap;
    }
    return y;
}

bool PageComposer::headingFits(int y, int bottom) const
{
    return bottom >= y + m_headingHeight + (m_table.rowCount() > 1 ? m_rowHeight : 0);
}

int PageComposer::titleCommentsHeight()
{
    m_surface.setBoxWidth(8640);
    int h = 0;
    for (const auto &[text, gap] : titleBlocks()) {
        takeLines(text);
        for (qsizetype i = 0; i + 1 < m_lines.size(); ++i)
            h += m_surface.lineAdvance();
        m_lines.clear();
        h += gap;
    }
    return h;
}

void PageComposer::setupSurface()
{
    const PrintOptions &o = m_in.options;
    m_surface.startDocument();
    const QFont font = m_table.font();
    m_surface.setFontSize(font.pointSizeF());
    m_surface.setFont(font);
    m_surface.setLineSpacing(o.lineSpacing.twips);
    m_surface.setTextPadding(30);
    m_surface.setMarginTop(twips(o.marginTop));
    m_surface.setMarginBottom(twips(o.marginBottom));
    m_surface.setMarginLeft(twips(o.marginLeft));
    m_surface.setMarginRight(twips(o.marginRight));
    m_surface.setHeaderGap(150);
    m_surface.setScalingX(o.scaling);
    m_surface.setScalingY(o.scaling);
    m_surface.setPaper(o.paper);
    m_surface.setOrientation(o.orientation);
    m_surface.setLineColor(Qt::black);
    m_surface.setFillColor(Qt::white);
    m_surface.setBoxFrame(0);
    m_surface.setBoxFill(0);
}

void PageComposer::printHeading(const ColumnBand &band)
{
    const int height = m_headingHeight;
    m_surface.setBoxFill(0);
    m_surface.setBoxFrame(0);
    for (const int c : band.columns) {
        m_surface.setBoxWidth(m_width[size_t(c)]);
        takeLines(m_table.text(0, c));
        for (const QString &line : std::as_const(m_lines)) {
            setCellAlignment(c);
            m_surface.printText(line);
            m_surface.setCurrentY(m_surface.currentY() + m_surface.lineAdvance());
        }
        m_lines.clear();
        if (m_in.options.gridLines)
            m_surface.drawRectangle(m_surface.currentX(), m_rowTop, m_surface.boxWidth() + 1, height + 9);
        nextCell();
    }
    nextRow(height);
}

void PageComposer::nextCell()
{
    m_x += m_surface.boxWidth();
    m_surface.setCurrentX(m_xOrigin + m_x);
    m_surface.setCurrentY(m_rowTop);
}

void PageComposer::nextRow(int height)
{
    m_rowTop = m_surface.currentY() + height;
    m_surface.setCurrentX(m_xOrigin);
    m_surface.setCurrentY(m_rowTop);
    m_x = 0;
}

void PageComposer::printRow(int r, const ColumnBand &band, qsizetype linesPerRow)
{
    const int lineStep = m_surface.lineAdvance();
    for (const int c : band.columns) {
        QString text = m_table.text(r, c);
        if (text.isEmpty())
            text = QStringLiteral(" ");
        m_surface.setBoxWidth(m_width[size_t(c)]);
        takeLines(text);
        const qsizetype shown = qMin(m_lines.size(), linesPerRow);
        for (qsizetype i = 0; i < shown; ++i) {
            m_surface.setBoxFrame(1);
            setCellColours(r);
            setCellAlignment(c);
            const bool more = i + 1 == shown && shown < m_lines.size();
            m_surface.printText(more ? m_surface.elidedLine(m_lines[i], true) : m_lines[i]);
            m_surface.setCurrentY(m_surface.currentY() + lineStep);
        }
        m_lines.clear();
        nextCell();
    }
    nextRow(m_rowHeight);
}

void PageComposer::setCellColours(int row)
{
    const PrintOptions &o = m_in.options;
    m_surface.setLineColor(o.gridLines ? QColor(0, 0, 0) : QColor(255, 255, 255));
    if (o.blackAndWhite)
        return;
    m_surface.setBoxFill(1);
    const int interval = m_in.rowInterval;
    const bool shaded = interval > 0 && ((row - 1) / interval) % 2 == 1;
    if (shaded) {
        const QColor &band = m_in.rowIntervalColor;
        m_surface.setFillColor(band);
        if (!o.gridLines)
            m_surface.setLineColor(band);
    } else {
        m_surface.setFillColor(QColor(255, 255, 255));
    }
}

bool PageComposer::composePages(ProgressSink *progress)
{
    const PrintOptions &o = m_in.options;
    m_error.clear();
    m_lines.clear();
    m_bandOfPage.clear();
    m_surface.setLineHandler([this](const QString &line) { m_lines.append(line); });
    setupSurface();

    const int headerEdge = twips(o.headerEdge), footerEdge = twips(o.footerEdge);
    const int rows = m_table.rowCount();
    const int columns = m_table.columnCount();
    const int usableWidth = m_surface.pageWidth() - m_surface.marginLeft() - m_surface.marginRight();
    const int usableHeight =
        m_surface.pageHeight() - (m_surface.marginTop() + m_surface.marginBottom() + headerEdge + footerEdge);

    fitColumns(usableWidth);
    m_xOrigin = 0;
    m_x = 0;
    m_rowTop = headerEdge;
    m_surface.setCurrentX(0);
    m_surface.setCurrentY(m_rowTop);
    m_page = 1;
    m_bandOfPage.push_back(-1);
    printPageHeader();
    printPageFooter();

    measureHeadingHeight();
    measureRowHeight();

    // A body row, or the heading and a row when the heading repeats, must fit on an empty page,
    // or every page would break again; and a first column wider than the page prints nothing.
    auto refuse = [this](const QString &message) {
        m_error = message;
        m_surface.endDocument();
        m_surface.setLineHandler({});
        return false;
    };
    if (rows > 1) {
        const int needed = m_rowHeight + (o.repeatHeading ? m_headingHeight : 0);
        if (needed > usableHeight)
            return refuse(rowsDoNotFitMessage());
        // The table's own width: a column only widened for its texts is cut to the page.
        if (columns > 0 && keptWidth(0) > usableWidth)
            return refuse(columnDoesNotFitMessage());
    }
    makeBands(usableWidth);
    auto bandOrigin = [&](const ColumnBand &band) {
        if (!o.centerHorizontally)
            return 0;
        int width = 0;
        for (const int c : band.columns)
            width += m_width[size_t(c)];
        return width < usableWidth ? (usableWidth - width) / 2 : 0;
    };
    m_printedColumns = int(m_bands.front().columns.size());
    m_xOrigin = bandOrigin(m_bands.front());
    m_surface.setCurrentX(m_xOrigin);

    // The pages of the first band: those of the title block and one for each page of rows.
    int countedPages = 1, lastPageOffset = 0;
    if (o.centerVertically) {
        // The title block as it is laid out below, from the top of the first page.
        int used = 0;
        if (o.titleComments) {
            used = layTitleComments(0, usableHeight, [&] { return ++countedPages, 0; }, {});
            if (!headingFits(used, usableHeight)) {
                ++countedPages;
                used = 0;
            }
        }
        used += m_headingHeight;
        for (int r = 1; r < rows; ++r) {
            used += m_rowHeight;
            if (used > usableHeight) {
                ++countedPages;
                used = (o.repeatHeading ? m_headingHeight : 0) + m_rowHeight;
            }
        }
        lastPageOffset = (m_surface.pageHeight() - m_surface.marginTop() - m_surface.marginBottom() - used) / 2;
        if (countedPages == 1) {
            m_rowTop = lastPageOffset;
            m_surface.setCurrentY(m_rowTop);
        }
    }

    if (progress) {
        progress->showProgressBar(true);
        progress->setProgressUpperBound(100);
        progress->setProgress(0, rows);
    }

    const int pageBottom = m_surface.pageHeight() - m_surface.marginBottom() - m_surface.marginTop() - footerEdge;
    auto startPage = [&](int top) {
        m_surface.setCurrentY(top);
        m_rowTop = top;
        m_surface.newPage();
        ++m_page;
        m_bandOfPage.push_back(-1);
        printPageHeader();
        printPageFooter();
    };
    int sequencePage = 1;
    auto nextSequencePage = [&] {
        ++sequencePage;
        startPage(o.centerVertically && sequencePage == countedPages ? lastPageOffset : headerEdge);
    };

    if (o.titleComments) {
        m_surface.setBoxFrame(0);
        m_surface.setBoxFill(0);
        m_surface.setTextAlign(Qt::AlignLeft);
        m_surface.setBoxWidth(8640);
        m_rowTop = layTitleComments(
            m_rowTop, pageBottom, [&] { return nextSequencePage(), m_rowTop; },
            [&](const QString &line, int y) {
                m_surface.setCurrentY(y);
                m_surface.printText(line);
            });
        m_surface.setCurrentX(m_xOrigin);
        m_surface.setCurrentY(m_rowTop);
        // The heading does not run past the page's foot below a long block.
        if (!headingFits(m_rowTop, pageBottom))
            nextSequencePage();
    }

    // Every body row takes the height measured on row 1, so a cell keeps the lines that fit in
    // it and the last of them ends in "…" when some are left over, as the grid elides a text too
    // wide for its cell: nothing is drawn over the row below.
    const qsizetype linesPerRow =
        1 + qMax(0, m_rowHeight - m_surface.lineHeight() - m_surface.lineSpacing()) / qMax(1, m_surface.lineAdvance());
    int r = 1;
    bool firstRows = true;
    do {
        // The rows of this page, the same for every band.
        const int top = m_rowTop;
        const bool heading = firstRows || o.repeatHeading;
        const int rowsTop = top + (heading ? m_headingHeight : 0);
        int end = r;
        while (end < rows && rowsTop + qint64(end - r + 1) * m_rowHeight <= pageBottom)
            ++end;
        if (end == r && r < rows && !firstRows)
            ++end; // cannot happen: a row fits on an empty page
        for (size_t b = 0; b < m_bands.size(); ++b) {
            const ColumnBand &band = m_bands[b];
            if (b > 0)
                startPage(top);
            m_bandOfPage.back() = int(b);
            m_xOrigin = bandOrigin(band);
            m_x = 0;
            m_rowTop = top;
            m_surface.setCurrentX(m_xOrigin);
            m_surface.setCurrentY(top);
            if (heading)
                printHeading(band);
            for (int row = r; row < end; ++row) {
                if (progress && b == 0 && (row % 512 == 0 || row + 1 == rows))
                    progress->setProgress(row + 1, rows);
                printRow(row, band, linesPerRow);
            }
        }
        r = end;
        firstRows = false;
        if (r < rows)
            nextSequencePage();
    } while (r < rows);

    if (!m_in.picture.isNull() && m_in.pictureTwips.width() > 0 && m_in.pictureTwips.height() > 0) {
        const QSize &size = m_in.pictureTwips;
        const int width = qMin(size.width(), usableWidth);
        const int height = qMin(int(qint64(size.height()) * width / size.width()), usableHeight);
        int y = m_rowTop + 360;
        if (y + height > pageBottom) {
            nextSequencePage();
            y = m_rowTop;
        }
        m_surface.drawImage(o.centerHorizontally ? (usableWidth - width) / 2 : 0, y, width, height, m_in.picture);
    }

    m_xOrigin = bandOrigin(m_bands.front());
    m_surface.endDocument();
    m_surface.setCurrentPage(1);
    m_surface.setLineHandler({});
    if (progress)
        progress->showProgressBar(false);
    return true;
}
