#include "ui/shell/dialogs/helpbrowser.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>

#include <vector>

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    // A new page (or the same one again) comes with the sizes of its <img> attributes.
    connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        m_fittedWidth = -1;
        fitPictures();
        // The anchor was found in the layout before the fitting: find it again in the fitted one.
        if (url.hasFragment())
            QTimer::singleShot(0, this, [this, fragment = url.fragment()] { scrollToAnchor(fragment); });
    });
}

QSizeF HelpBrowser::fittedSize(QSizeF natural, double room)
{
    if (natural.width() <= 0 || natural.height() <= 0 || natural.width() <= room)
        return natural;
    const double width = qMax(1.0, room);
    return {width, natural.height() * width / natural.width()};
}

namespace {
// The file `url` names, as a path of the resources (":/docs/x.png") or a canonical path of the
// disk (a link followed); empty for anything else (a remote address, a file that is not there).
QString filePath(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QDir::cleanPath(QLatin1Char(':') + url.path());
    return url.isLocalFile() ? QFileInfo(url.toLocalFile()).canonicalFilePath() : QString();
}
} // namespace

QUrl HelpBrowser::resolved(const QUrl &name) const
{
    if (!name.isRelative())
        return name;
    const QUrl base = document()->baseUrl().isEmpty() ? source() : document()->baseUrl();
    return base.resolved(name);
}

bool HelpBrowser::withinGuide(const QUrl &url) const
{
    const QString path = filePath(url);
    return !m_guideFolder.isEmpty() && path.startsWith(m_guideFolder + QLatin1Char('/'));
}

void HelpBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    const QUrl url = resolved(name);
    if (m_guideFolder.isEmpty()) {
        const QString page = filePath(url);
        m_guideFolder = page.isEmpty() ? QString() : QFileInfo(page).path();
    }
    if (!withinGuide(url))
        return; // a link out of the guide is not followed
    QTextBrowser::doSetSource(name, type);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    // An empty value rather than none, which the document would take as leave to read the file
    // itself.
    if (!withinGuide(resolved(name)))
        return type == QTextDocument::ImageResource ? QVariant(QImage()) : QVariant(QString());
    QVariant data = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource)
        return data;
    QImage image;
    if (data.typeId() == QMetaType::QByteArray)
        image.loadFromData(data.toByteArray());
    else if (data.canConvert<QImage>())
        image = data.value<QImage>();
    if (!image.isNull() && !m_pictures.contains(name))
        m_pictures.insert(name, {image, QSizeF()});
    return image.isNull() ? data : QVariant(image);
}

bool HelpBrowser::viewportEvent(QEvent *event)
{
    // Fitting changes the layout, which may show or hide the scroll bar and so resize the viewport
    // again: fit once the resizing has settled.
    if (event->type() == QEvent::Resize && !m_fitPending) {
        m_fitPending = true;
        QTimer::singleShot(0, this, [this] {
            m_fitPending = false;
            fitPictures();
        });
    }
    return QTextBrowser::viewportEvent(event);
}

void HelpBrowser::fitPictures()
{
    const int width = viewport()->width();
    const qreal ratio = viewport()->devicePixelRatioF();
    if (width == m_fittedWidth && ratio == m_fittedRatio)
        return;
    m_fittedWidth = width;
    m_fittedRatio = ratio;
    QTextDocument *doc = document();
    doc->setUndoRedoEnabled(false); // a reader's document: no history of the fitting
    // The pictures and the room of their lines first: changing a format while walking the
    // fragments would split them under the walk.
    struct Found
    {
        QTextBlock block;
        int position, length;
        QTextImageFormat format;
        double room;
    };
    std::vector<Found> found;
    const double margin = 2 * doc->documentMargin();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat paragraph = block.blockFormat();
        const double room =
            width - margin - paragraph.leftMargin() - paragraph.rightMargin() - qMax(0.0, paragraph.textIndent());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                found.push_back(
                    {block, fragment.position(), fragment.length(), fragment.charFormat().toImageFormat(), room});
        }
    }
    for (Found &f : found) {
        const QUrl url = doc->baseUrl().resolved(QUrl(f.format.name()));
        doc->resource(QTextDocument::ImageResource, QUrl(f.format.name())); // reads the file once
        const auto known = m_pictures.find(url);
        if (known == m_pictures.end())
            continue;
        Picture &picture = *known;
        if (picture.natural.isEmpty()) {
            picture.natural =
                f.format.hasProperty(QTextFormat::ImageWidth) && f.format.hasProperty(QTextFormat::ImageHeight)
                ? QSizeF(f.format.width(), f.format.height())
                : QSizeF(picture.file.size()) / picture.file.devicePixelRatio();
        }
        const QSizeF size = fittedSize(picture.natural, f.room);
        // The pixels the picture takes on this screen, smoothly scaled from its file.
        QImage shown = picture.file.scaled((size * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
        doc->addResource(QTextDocument::ImageResource, url, shown);
        if (f.block.blockFormat().lineHeightType() != QTextBlockFormat::SingleHeight) {
            // The page's line spacing (1.45) would add almost half a picture's height below it.
            QTextBlockFormat single;
            single.setLineHeight(100, QTextBlockFormat::SingleHeight);
            QTextCursor(f.block).mergeBlockFormat(single);
        }
        if (f.format.width() != size.width() || f.format.height() != size.height()) {
            f.format.setWidth(size.width());
            f.format.setHeight(size.height());
            QTextCursor cursor(doc);
            cursor.setPosition(f.position);
            cursor.setPosition(f.position + f.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(f.format);
        }
    }
    viewport()->update();
}
