#pragma once
// The user guide's browser: a QTextBrowser whose pictures fit the width of the window and stay
// sharp at any screen scale. A picture's size on the page is its <img> width and height (its
// file holds twice as many pixels, for 200 %); it is made smaller, in proportion, where the
// window is narrower, and drawn from its file smoothly scaled to the pixels it takes on screen.
// It shows only the guide: the pages, pictures and style sheets in the folder of the first page
// it is given (and the folders below it). Nothing remote is fetched, and a page or picture
// elsewhere on the disk (a link to file:///etc/passwd, a picture "../../x.png", a link out of
// the folder) is neither shown nor read.
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QTextBrowser>

class HelpBrowser final : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget *parent = nullptr);

    // The size a picture of page size `natural` takes in a line `room` wide: the same, or
    // smaller in proportion when it is wider than the line.
    static QSizeF fittedSize(QSizeF natural, double room);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;
    bool viewportEvent(QEvent *event) override;

private:
    void fitPictures();
    // `name` as the browser reads it: resolved against the page shown.
    QUrl resolved(const QUrl &name) const;
    bool withinGuide(const QUrl &url) const;

    struct Picture
    {
        QImage file; // as read from its file
        QSizeF natural; // its size on the page, from the <img> attributes (else its file's pixels)
    };
    QHash<QUrl, Picture> m_pictures; // by resolved URL
    int m_fittedWidth = -1;
    qreal m_fittedRatio = 0;
    bool m_fitPending = false;
    QString m_guideFolder; // ":/docs" or a canonical folder; empty until the first page
};
