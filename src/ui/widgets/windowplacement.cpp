#include "ui/widgets/windowplacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace WindowPlacement {

QRect fitInto(const QRect &wanted, const QRect &available, const QSize &fallback)
{
    if (available.isEmpty())
        return wanted;
    QSize size = wanted.size();
    if (size.width() <= 0 || size.height() <= 0)
        size = fallback;
    size = size.boundedTo(available.size());
    const int x = std::clamp(wanted.x(), available.left(), available.right() - size.width() + 1);
    const int y = std::clamp(wanted.y(), available.top(), available.bottom() - size.height() + 1);
    return {QPoint(x, y), size};
}

QRect centredIn(const QSize &size, const QRect &available)
{
    const QSize fitted = size.boundedTo(available.size());
    QRect r(QPoint(0, 0), fitted);
    r.moveCenter(available.center());
    return fitInto(r, available);
}

QRect availableArea(const QWidget *widget)
{
    QScreen *screen = nullptr;
    for (const QWidget *w = widget; w && !screen; w = w->parentWidget())
        if (w->isVisible() || w->isWindow())
            screen = w->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect restoreOnScreens(const QRect &stored, const QList<QRect> &availableAreas, const QMargins &frame,
                       const QPoint &fallbackTopLeft, const QSize &fallbackSize)
{
    const QSize client = stored.width() > 0 && stored.height() > 0 ? stored.size() : fallbackSize;
    QRect outer(stored.topLeft(), client.grownBy(frame));
    // The screen that shows most of it; a sliver of a title bar at a screen's edge is not enough.
    const QRect *best = nullptr;
    qint64 bestArea = 0;
    for (const QRect &area : availableAreas) {
        const QRect common = area.intersected(outer);
        const qint64 shown = qint64(common.width()) * common.height();
        if (common.width() >= 40 && common.height() >= 20 && shown > bestArea) {
            best = &area;
            bestArea = shown;
        }
    }
    if (!best) {
        if (availableAreas.isEmpty())
            return QRect(stored.topLeft(), client);
        best = &availableAreas.first();
        outer.moveTopLeft(fallbackTopLeft);
    }
    const QRect fitted = fitInto(outer, *best, fallbackSize.grownBy(frame));
    return QRect(fitted.topLeft(), fitted.size().shrunkBy(frame));
}

QRect firstPlacement(const QRect &available, const QMargins &frame)
{
    const QRect outer = centredIn(QSize(available.width() * 9 / 10, available.height() * 9 / 10), available);
    return QRect(outer.topLeft(), outer.size().shrunkBy(frame));
}

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry(), client = window->geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
    if (!known.isNull() || window->isVisible())
        return known;
    const int border = 4;
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, title + border, border, border};
}

void fitToScreen(QWidget *window)
{
    const QRect available = availableArea(window);
    if (available.isEmpty())
        return;
    // The frame adds the title bar and borders around the client geometry.
    const QMargins extra = frameMargins(window);
    const QRect outer(window->pos(), window->size().grownBy(extra));
    const QRect fitted = fitInto(outer, available);
    window->resize(fitted.size().shrunkBy(extra));
    window->move(fitted.topLeft());
}

void centreOnScreen(QWidget *window)
{
    const QRect available = availableArea(window);
    if (available.isEmpty())
        return;
    const QMargins extra = frameMargins(window);
    const QRect fitted = centredIn(window->size().grownBy(extra), available);
    window->resize(fitted.size().shrunkBy(extra));
    window->move(fitted.topLeft());
}

void prepareFixedDialog(QDialog *dialog)
{
    Qt::WindowFlags flags = dialog->windowFlags();
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinMaxButtonsHint);
    flags |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
    const QRect available = availableArea(dialog->parentWidget() ? dialog->parentWidget() : dialog);
    const QMargins extra = frameMargins(dialog);
    QSize size = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
    if (!available.isEmpty())
        size = size.boundedTo(available.size().shrunkBy(extra));
    // A layout with a fixed-size constraint would grow the dialog back past the screen.
    if (QLayout *layout = dialog->layout(); layout && layout->sizeConstraint() == QLayout::SetFixedSize)
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    dialog->setFixedSize(size);
    if (!available.isEmpty())
        dialog->move(centredIn(size.grownBy(extra), available).topLeft());
}

} // namespace WindowPlacement
