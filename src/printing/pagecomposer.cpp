#include "printing/pagecomposer.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "core/progress.h"
#include "printing/pagesurface.h"
#include "printing/printtable.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>
#include <utility>

namespace {

// Inches to twips, to the nearest whole twip (halves to even).
int twips(float inches) { return int(std::nearbyint(double(inches) * 1440.0)); }

QColor colourFromBgr(quint32 bgr) { return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)); }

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
    m_surface.WrapText(text);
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
    return format.FormatDate(Functions::FromQDate(QDate::currentDate()));
}

void PageComposer::SetPageHeader()
{
    const QString text = headerFooterText(m_in.options.headerChoice, m_page, m_in.caption, m_in.dateText);
    if (!text.isEmpty())
        m_surface.setHeaderText(text);
}

void PageComposer::SetPageFooter()
{
    const QString text = headerFooterText(m_in.options.footerChoice, m_page, m_in.caption, m_in.dateText);
    if (!text.isEmpty())
        m_surface.setFooterText(text);
}

void PageComposer::SetCellAlignment(int column)
{
    // The grid control's codes: 0-2 left, 3-5 centre, 6-8 right (the grids use ColumnProperties'
    // kAlignLeft 1, kAlignCentre 4 and kAlignRight 7).
    const int code = m_table.alignment(column);
    m_surface.setTextAlign(code >= 3 && code <= 5       ? PageSurface::kAlignCentre
                               : code >= 6 && code <= 8 ? PageSurface::kAlignRight
                                                        : PageSurface::kAlignLeft);
}

void PageComposer::CalMaxHeadingHeight()
{
    m_headingHeight = 0;
    m_tableWidth = 0;
    for (int c = 0; c < m_table.columnCount(); ++c) {
        m_surface.setBoxWidth(m_table.columnWidth(c));
        m_tableWidth += m_surface.BoxWidth();
        takeLines(m_table.text(0, c));
        m_headingHeight = qMax(m_headingHeight, m_surface.MeasuredHeight());
    }
    m_lines.clear();
}

void PageComposer::CalMaxRowHeight()
{
    m_rowHeight = 0;
    if (m_table.rowCount() < 2)
        return;
    for (int c = 0; c < m_table.columnCount(); ++c) {
        m_surface.setBoxWidth(m_table.columnWidth(c));
        const QString text = m_table.text(1, c);
        takeLines(text.isEmpty() ? QStringLiteral(" ") : text);
        m_rowHeight = qMax(m_rowHeight, m_surface.MeasuredHeight());
    }
    m_lines.clear();
}

int PageComposer::layTitleComments(int y, int bottom, const std::function<int()> &startPage,
                                   const std::function<void(const QString &, int)> &place)
{
    m_surface.setBoxWidth(8640);
    const int lineBox = m_surface.LineHeight() + m_surface.LineSpacing();
    int pageTop = y;
    auto block = [&](const QString &text, int gap) {
        takeLines(text);
        const QStringList lines = std::exchange(m_lines, {});
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                y += m_surface.LineAdvance();
            // A line that would reach below the page goes to the top of the next one (a page
            // holds one line at least).
            if (bottom < y + lineBox && y > pageTop)
                y = pageTop = startPage();
            if (place)
                place(lines[i], y);
        }
        y += gap;
    };
    const bool comments = present(m_in.gstrComments);
    if (present(m_in.gstrTitle))
        block(m_in.gstrTitle, comments ? 360 : 720);
    if (comments)
        block(m_in.gstrComments, 720);
    return y;
}

bool PageComposer::headingFits(int y, int bottom) const
{
    return bottom >= y + m_headingHeight + (m_table.rowCount() > 1 ? m_rowHeight : 0);
}

int PageComposer::CalTitleCommentsHeight()
{
    m_surface.setBoxWidth(8640);
    int h = 0;
    const bool title = present(m_in.gstrTitle), comments = present(m_in.gstrComments);
    if (title) {
        takeLines(m_in.gstrTitle);
        for (qsizetype i = 0; i + 1 < m_lines.size(); ++i)
            h += m_surface.LineAdvance();
        m_lines.clear();
        h += comments ? 360 : 720;
    }
    if (comments) {
        takeLines(m_in.gstrComments);
        for (qsizetype i = 0; i + 1 < m_lines.size(); ++i)
            h += m_surface.LineAdvance();
        m_lines.clear();
        h += 720;
    }
    return h;
}

void PageComposer::setupSurface()
{
    const PrintOptions &o = m_in.options;
    m_surface.StartDoc();
    const QFont font = m_table.font();
    m_surface.setFontSize(font.pointSizeF());
    m_surface.setFont(font);
    m_surface.setLineSpacing(o.RowsPerPage);
    m_surface.setTextPadding(30);
    m_surface.setMarginTop(twips(o.MarginTop));
    m_surface.setMarginBottom(twips(o.MarginBottom));
    m_surface.setMarginLeft(twips(o.MarginLeft));
    m_surface.setMarginRight(twips(o.MarginRight));
    m_surface.setHeaderGap(150);
    m_surface.setScalingX(o.Scaling);
    m_surface.setScalingY(o.Scaling);
    m_surface.setPaperSize(o.PageSize);
    m_surface.setOrientation(o.Orientation);
    m_surface.setLineColor(Qt::black);
    m_surface.setFillColor(Qt::white);
    m_surface.setBoxFrame(0);
    m_surface.setBoxFill(0);
}

void PageComposer::printHeading()
{
    const int height = m_headingHeight;
    m_surface.setBoxFill(0);
    m_surface.setBoxFrame(0);
    const int room = m_surface.PageWidth() - m_surface.MarginLeft() - m_surface.MarginRight();
    int printed = 0;
    for (int c = 0; c < m_table.columnCount(); ++c) {
        m_surface.setBoxWidth(m_table.columnWidth(c));
        if (room < m_x + m_surface.BoxWidth())
            break;
        takeLines(m_table.text(0, c));
        for (const QString &line : std::as_const(m_lines)) {
            SetCellAlignment(c);
            m_surface.PrintText(line);
            m_surface.setCurrentY(m_surface.CurrentY() + m_surface.LineAdvance());
        }
        m_lines.clear();
        if (m_in.options.GridLines)
            m_surface.DrawRectangle(m_surface.CurrentX(), m_rowTop, m_surface.BoxWidth() + 1, height + 9);
        m_x += m_surface.BoxWidth();
        m_surface.setCurrentX(m_xOrigin + m_x);
        m_surface.setCurrentY(m_rowTop);
        ++printed;
    }
    m_printedColumns = printed;
    m_rowTop = m_surface.CurrentY() + height;
    m_surface.setCurrentX(m_xOrigin);
    m_surface.setCurrentY(m_rowTop);
    m_x = 0;
}

void PageComposer::setCellColours(int row)
{
    const PrintOptions &o = m_in.options;
    m_surface.setLineColor(o.GridLines ? QColor(0, 0, 0) : QColor(255, 255, 255));
    if (o.BlackAndWhite)
        return;
    m_surface.setBoxFill(1);
    const int interval = m_in.gintRowInterval;
    const bool shaded = interval > 0 && ((row - 1) / interval) % 2 == 1;
    if (shaded) {
        const QColor band = colourFromBgr(m_in.rowIntervalColor);
        m_surface.setFillColor(band);
        if (!o.GridLines)
            m_surface.setLineColor(band);
    } else {
        m_surface.setFillColor(QColor(255, 255, 255));
    }
}

bool PageComposer::ComposePages(ProgressSink *progress)
{
    const PrintOptions &o = m_in.options;
    m_error.clear();
    m_lines.clear();
    m_surface.setLineHandler([this](const QString &line) { m_lines.append(line); });
    setupSurface();

    m_xOrigin = 0;
    m_x = 0;
    const int headerEdge = twips(o.HeaderEdge), footerEdge = twips(o.FooterEdge);
    m_rowTop = headerEdge;
    m_surface.setCurrentX(0);
    m_surface.setCurrentY(m_rowTop);
    m_page = 1;
    SetPageHeader();
    SetPageFooter();

    CalMaxHeadingHeight();
    CalMaxRowHeight();
    const int rows = m_table.rowCount();
    const int columns = m_table.columnCount();
    const int usableWidth = m_surface.PageWidth() - m_surface.MarginLeft() - m_surface.MarginRight();
    const int usableHeight =
        m_surface.PageHeight() - (m_surface.MarginTop() + m_surface.MarginBottom() + headerEdge + footerEdge);

    // A body row, or the heading and a row when the heading repeats, must fit on an empty page,
    // or every page would break again; and a first column wider than the page prints nothing.
    if (rows > 1) {
        const int needed = m_rowHeight + (o.RepeatHeading ? m_headingHeight : 0);
        if (needed > usableHeight) {
            m_error = rowsDoNotFitMessage();
            m_surface.EndDoc();
            m_surface.setLineHandler({});
            return false;
        }
        if (columns > 0 && m_table.columnWidth(0) > usableWidth) {
            m_error = columnDoesNotFitMessage();
            m_surface.EndDoc();
            m_surface.setLineHandler({});
            return false;
        }
    }

    if (o.CenterHorizontally) {
        if (m_tableWidth < usableWidth) {
            m_xOrigin = (usableWidth - m_tableWidth) / 2;
        } else {
            int remaining = m_tableWidth;
            for (int c = columns - 1; c >= 0 && remaining >= usableWidth; --c)
                remaining -= qMax(0, m_table.columnWidth(c));
            m_xOrigin = (usableWidth - remaining) / 2;
        }
        m_surface.setCurrentX(m_xOrigin);
    }

    int countedPages = 1, lastPageOffset = 0;
    if (o.CenterVertically) {
        // The title block as it is laid out below, from the top of the first page.
        int used = 0;
        if (o.TitleComments) {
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
                used = (o.RepeatHeading ? m_headingHeight : 0) + m_rowHeight;
            }
        }
        lastPageOffset = (m_surface.PageHeight() - m_surface.MarginTop() - m_surface.MarginBottom() - used) / 2;
        if (countedPages == 1) {
            m_rowTop = lastPageOffset;
            m_surface.setCurrentY(m_rowTop);
        }
    }

    if (progress) {
        progress->ShowProgressBar(true);
        progress->SetProgressBarUbound(100);
        progress->SetProgressBar(0, rows);
    }

    const int pageBottom = m_surface.PageHeight() - m_surface.MarginBottom() - m_surface.MarginTop() - footerEdge;
    auto newPage = [&] {
        const int top = o.CenterVertically && m_page + 1 == countedPages ? lastPageOffset : headerEdge;
        m_surface.setCurrentY(top);
        m_rowTop = top;
        m_surface.NewPage();
        ++m_page;
        SetPageHeader();
        SetPageFooter();
    };

    if (o.TitleComments) {
        m_surface.setBoxFrame(0);
        m_surface.setBoxFill(0);
        m_surface.setTextAlign(PageSurface::kAlignLeft);
        m_surface.setBoxWidth(8640);
        m_rowTop = layTitleComments(
            m_rowTop, pageBottom, [&] { return newPage(), m_rowTop; },
            [&](const QString &line, int y) {
                m_surface.setCurrentY(y);
                m_surface.PrintText(line);
            });
        m_surface.setCurrentY(m_rowTop);
        // The heading does not run past the page's foot below a long block.
        if (!headingFits(m_rowTop, pageBottom))
            newPage();
    }

    printHeading();

    const int lineStep = m_surface.LineAdvance();
    // Every body row takes the height measured on row 1, so a cell keeps the lines that fit in
    // it and the last of them ends in "…" when some are left over, as the grid elides a text too
    // wide for its cell: nothing is drawn over the row below.
    const qsizetype linesPerRow =
        1 + qMax(0, m_rowHeight - m_surface.LineHeight() - m_surface.LineSpacing()) / qMax(1, lineStep);
    for (int r = 1; r < rows; ++r) {
        if (progress && (r % 512 == 0 || r + 1 == rows))
            progress->SetProgressBar(r + 1, rows);
        if (pageBottom < m_rowTop + m_rowHeight) {
            newPage();
            if (o.RepeatHeading)
                printHeading();
        }
        for (int c = 0; c < columns; ++c) {
            QString text = m_table.text(r, c);
            if (text.isEmpty())
                text = QStringLiteral(" ");
            m_surface.setBoxWidth(m_table.columnWidth(c));
            if (usableWidth < m_x + m_surface.BoxWidth())
                break;
            takeLines(text);
            const qsizetype shown = qMin(m_lines.size(), linesPerRow);
            for (qsizetype i = 0; i < shown; ++i) {
                m_surface.setBoxFrame(1);
                setCellColours(r);
                SetCellAlignment(c);
                const bool more = i + 1 == shown && shown < m_lines.size();
                m_surface.PrintText(more ? m_surface.elidedLine(m_lines[i], true) : m_lines[i]);
                m_surface.setCurrentY(m_surface.CurrentY() + lineStep);
            }
            m_lines.clear();
            m_x += m_surface.BoxWidth();
            m_surface.setCurrentX(m_xOrigin + m_x);
            m_surface.setCurrentY(m_rowTop);
        }
        m_rowTop = m_surface.CurrentY() + m_rowHeight;
        m_surface.setCurrentX(m_xOrigin);
        m_surface.setCurrentY(m_rowTop);
        m_x = 0;
    }

    m_surface.EndDoc();
    m_surface.setCurrentPage(1);
    m_surface.setLineHandler({});
    if (progress)
        progress->ShowProgressBar(false);
    return true;
}
