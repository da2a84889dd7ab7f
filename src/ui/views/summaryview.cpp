/*
 * Fills a summary table, sizes it to its texts and places it beside a chart on one frame inside a
 * scroll area. refresh() runs the steps in order, since each needs the one before: rows go into
 * the model, the grid is measured from the model's texts, and the layout uses that measured size.
 * Resize and show events repeat just layoutContainer(), from the stored extent. A show first draws
 * a chart that refresh() postponed.
 */
#include "ui/views/summaryview.h"

#include "owningcosts/owningsummary.h"

#include "core/displayformat.h"
#include "core/loandocument.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/summarychart.h"
#include "ui/views/summarymodel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

SummaryView::SummaryView(QWidget *parent)
    : QWidget(parent), m_scroll(new QScrollArea(this)), m_container(new QWidget), m_model(new SummaryModel(this))
{
    setObjectName(QStringLiteral("summaryView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    m_scroll->setObjectName(QStringLiteral("summaryScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    // Tab goes to the grid and the chart, which the area scrolls into sight; the area itself
    // takes no focus and says nothing.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_container->setObjectName(QStringLiteral("summaryContainer"));
    m_container->setAutoFillBackground(true);
    m_container->setBackgroundRole(QPalette::Base);
    m_scroll->setWidget(m_container);

    m_grid = new QTableView(m_container);
    m_grid->setObjectName(QStringLiteral("summaryGrid"));
    m_grid->setAccessibleName(tr("Summary"));
    m_grid->setTabKeyNavigation(false); // Tab goes on to the chart; the arrow keys move in the grid
    m_grid->setFont(ScheduleGrid::gridFont());
    m_grid->setModel(m_model);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(ScheduleGrid::gridFont(), m_grid).height() + 4);
    // With a larger least size the header could widen a narrow column past what autoSizeGrid()
    // sets, and columnWidthTwips() would no longer find the stored width in use.
    m_grid->horizontalHeader()->setMinimumSectionSize(0);
    // The grid is made as large as its contents, so scrolling is left to the area around it.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->setTextElideMode(Qt::ElideNone);

    m_chart = new SummaryChart(m_container);

    // The right button anywhere on the view: the grid, the frame, or the chart, which lets the
    // mouse through to the frame.
    for (QWidget *surface : {static_cast<QWidget *>(m_container), static_cast<QWidget *>(m_grid)}) {
        surface->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(surface, &QWidget::customContextMenuRequested, this, [this, surface](const QPoint &pos) {
            // The table reports the position in its viewport's coordinates, so the viewport has to
            // map it; the frame maps its own.
            QWidget *origin = surface == m_grid ? m_grid->viewport() : surface;
            emit contextMenuRequested(origin->mapToGlobal(pos));
        });
    }
}

int SummaryView::toPixelsX(int twips) const
{
    // A twip is 1/1440 inch: at 96 dpi, 5500 twips come to 366.67 and give 367 pixels.
    return int(std::lround(double(twips) * std::max(1, m_grid->logicalDpiX()) / 1440.0));
}

int SummaryView::toPixelsY(int twips) const
{
    return int(std::lround(double(twips) * std::max(1, m_grid->logicalDpiY()) / 1440.0));
}

void SummaryView::refresh(const LoanDocument &doc, const DisplayFormat &format, Chart chart)
{
    populateFigures(doc, format);
    autoSizeGrid();
    // The points are taken at once, so chartTable() is current while the drawing waits. Just the
    // format's address is kept: the caller's object must live until the view is shown or the chart
    // is populated again.
    if (chart == Chart::WhenShown && !isVisible()) {
        m_points = Summary::chartPoints(doc, format);
        m_chartPending = &format;
    } else {
        populateChartPoints(doc, format);
    }
    layOutControls();
}

void SummaryView::populateFigures(const LoanDocument &doc, const DisplayFormat &format)
{
    std::vector<std::pair<QString, QString>> rows = Summary::rows(doc, format);
    for (auto &row : OwningSummary::rows(doc, format))
        rows.push_back(std::move(row));
    m_model->populate(std::move(rows));
}

void SummaryView::autoSizeGrid()
{
    const QFontMetrics metrics(m_grid->font(), m_grid);
    const double dpiX = std::max(1, m_grid->logicalDpiX());
    const double dpiY = std::max(1, m_grid->logicalDpiY());
    m_columnTwips.assign(SummaryModel::kColumns, 0);
    int widthTwips = kGridMarginTwips;
    for (int c = 0; c < SummaryModel::kColumns; ++c) {
        int widest = 0;
        for (int r = 0; r < m_model->rowCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(m_model->text(r, c)));
        // At 96 dpi a widest text of 60 pixels is 900 twips; with the margin of 100 the column
        // gets 1000 twips, set as 67 pixels.
        const int twips = int(std::lround(widest * 1440.0 / dpiX)) + kCellMarginTwips;
        m_columnTwips[size_t(c)] = twips;
        m_grid->setColumnWidth(c, toPixelsX(twips));
        widthTwips += twips;
    }
    // The rows share one fixed height, so it is enough to multiply it by their count.
    const int rowTwips = int(std::lround(m_grid->verticalHeader()->defaultSectionSize() * 1440.0 / dpiY));
    const int heightTwips = rowTwips * m_model->rowCount() + kGridHeightMarginTwips;
    m_gridSize = QSize(toPixelsX(widthTwips), toPixelsY(heightTwips));
}

void SummaryView::populateChartPoints(const LoanDocument &doc, const DisplayFormat &format)
{
    m_points = Summary::chartPoints(doc, format);
    populateChart(format);
}

void SummaryView::populateChart(const DisplayFormat &format)
{
    // Cleared on a direct draw too, so that the next show does not draw the chart again.
    m_chartPending = nullptr;
    m_chart->populateChart(m_points, format);
}

void SummaryView::layOutControls()
{
    const QSize grid(m_gridSize.width(), m_gridSize.height() + toPixelsY(kLayoutHeightExtraTwips));
    m_grid->setGeometry(QRect(QPoint(toPixelsX(kGridLeftTwips), toPixelsY(kGridTopTwips)), grid));
    // The least extent: the grid and the chart at its least size beside it, with the grid's
    // margin below as above, so that the grid's last line can be scrolled into sight.
    m_extent = QSize(m_grid->x() + grid.width() + toPixelsX(kChartWidthTwips),
                     m_grid->y() + grid.height() + toPixelsY(kGridTopTwips));
    layoutContainer();
}

void SummaryView::layoutContainer()
{
    // A window shrunk to nothing keeps its last layout.
    QSize window = m_scroll->maximumViewportSize();
    // The extent is empty until layOutControls() has first run, so earlier resize and show events
    // stop here.
    if (window.isEmpty() || m_extent.isEmpty())
        return;
    // The room left once the scroll bars the extent needs have taken theirs.
    const int barHeight = m_scroll->horizontalScrollBar()->sizeHint().height();
    const int barWidth = m_scroll->verticalScrollBar()->sizeHint().width();
    // One bar can make the other necessary. With an extent of 500 by 300, a window of 510 by 290
    // and bars of 16, the height calls for the vertical bar; the 494 left across is too narrow for
    // 500, so the horizontal bar takes 16 as well, leaving 494 by 274.
    bool across = m_extent.width() > window.width(), down = m_extent.height() > window.height();
    if (across)
        window.rheight() -= barHeight;
    if (!down && m_extent.height() > window.height())
        down = true;
    if (down)
        window.rwidth() -= barWidth;
    if (!across && m_extent.width() > window.width())
        window.rheight() -= barHeight;
    m_scroll->horizontalScrollBar()->setValue(0);
    m_scroll->verticalScrollBar()->setValue(0);
    const QSize frame = window.expandedTo(m_extent);
    m_container->resize(frame);
    // Sized to the view: the chart takes the frame's room right of the grid and down to the
    // grid's bottom margin, never less than its least size.
    const int left = m_grid->geometry().right() + 1;
    // When the frame is just the extent, it ends 367 pixels right of the grid at 96 dpi. Taking
    // off the margin of 3 would leave 364, so the least width wins and the chart reaches the
    // frame's edge.
    const int width = std::max(toPixelsX(kChartWidthTwips), frame.width() - left - toPixelsX(kGridLeftTwips));
    const int height = std::max(m_grid->height(), frame.height() - m_grid->y() - toPixelsY(kGridTopTwips));
    m_chart->setGeometry(left, m_grid->y(), width, height);
}

void SummaryView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContainer();
}

void SummaryView::showEvent(QShowEvent *event)
{
    if (m_chartPending)
        populateChart(*m_chartPending);
    QWidget::showEvent(event);
    layoutContainer();
}

QTableView *SummaryView::view() const { return m_grid; }

void SummaryView::setColumnAlignment(int displayColumn, Qt::Alignment alignment)
{
    m_model->setColumnAlignment(displayColumn, alignment);
}

int SummaryView::columnWidthTwips(int displayColumn) const
{
    if (displayColumn < 0 || displayColumn >= SummaryModel::kColumns)
        return 0;
    // The stored width is returned while the column still shows it, because pixels lose the exact
    // value: 1000 twips at 96 dpi are 67 pixels, which convert back to 1005.
    if (size_t(displayColumn) < m_columnTwips.size()
        && toPixelsX(m_columnTwips[size_t(displayColumn)]) == m_grid->columnWidth(displayColumn))
        return m_columnTwips[size_t(displayColumn)];
    return int(std::lround(m_grid->columnWidth(displayColumn) * 1440.0 / std::max(1, m_grid->logicalDpiX())));
}
