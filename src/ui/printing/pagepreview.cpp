#include "ui/printing/pagepreview.h"

#include "printing/pagesurface.h"

#include <QPainter>
#include <QScrollBar>

class PagePreview::Paper : public QWidget
{
public:
    Paper(PagePreview &preview, PageSurface &surface) : QWidget(&preview), m_preview(preview), m_surface(surface) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_surface.backdropColor());
        if (m_surface.pageCount() == 0)
            return;
        const QSize paper = m_preview.paperPixels();
        const QRect page(QPoint((width() - paper.width()) / 2, kGap), paper);
        painter.fillRect(page.translated(4, 4), QColor(0, 0, 0, 90)); // shadow
        painter.fillRect(page, Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(page.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), paper));
        const double zoom = m_surface.zoom() / 100.0;
        m_surface.paintPage(painter, m_surface.currentPage(), logicalDpiX() * zoom, logicalDpiY() * zoom);
    }

public:
    static constexpr int kGap = 16;

private:
    PagePreview &m_preview;
    PageSurface &m_surface;
};

PagePreview::PagePreview(PageSurface &surface, QWidget *parent) : QScrollArea(parent), m_surface(surface)
{
    setObjectName(QStringLiteral("pagePreview"));
    m_paper = new Paper(*this, surface);
    setWidget(m_paper);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette p = palette();
    p.setColor(QPalette::Window, surface.backdropColor());
    setPalette(p);
    setBackgroundRole(QPalette::Window);
    m_surface.setShowHandler([this] { showPage(); });
    showPage();
}

PagePreview::~PagePreview() { m_surface.setShowHandler({}); }

QSize PagePreview::paperPixels() const
{
    if (m_surface.pageCount() == 0)
        return {};
    const auto &record = m_surface.page(m_surface.currentPage());
    const double zoom = m_surface.zoom() / 100.0;
    return {int(record.paperWidth * logicalDpiX() * zoom / 1440.0),
            int(record.paperHeight * logicalDpiY() * zoom / 1440.0)};
}

void PagePreview::relayout()
{
    const QSize paper = paperPixels();
    const int gap = Paper::kGap;
    m_paper->resize(qMax(paper.width() + 2 * gap, viewport()->width()),
                    qMax(paper.height() + 2 * gap, viewport()->height()));
}

void PagePreview::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    relayout();
}

void PagePreview::showPage()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, m_surface.backdropColor());
    setPalette(p);
    relayout();
    verticalScrollBar()->setValue(0);
    m_paper->update();
}
