#pragma once
// The preview area of a page surface: the page currentPage at the surface's zoom, white paper
// on the backdrop colour, scrolled when it is larger than the area. The page is drawn from its
// records each time it is painted; no image of it is kept.
#include <QScrollArea>

class PageSurface;

class PagePreview : public QScrollArea
{
    Q_OBJECT
public:
    explicit PagePreview(PageSurface &surface, QWidget *parent = nullptr);
    ~PagePreview() override;
    // showPage: sizes the paper for the zoom, scrolls to the top and redraws.
    void showPage();
    // Size of the paper on screen, pixels.
    QSize paperPixels() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();
    class Paper;
    PageSurface &m_surface;
    Paper *m_paper;
};
