#include "windowplacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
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

void fitToScreen(QWidget *window)
{
    const QRect available = availableArea(window);
    if (available.isEmpty())
        return;
    // The frame adds the title bar and borders around the client geometry.
    const QRect frame = window->frameGeometry();
    const QMargins extra(window->geometry().left() - frame.left(), window->geometry().top() - frame.top(),
                         frame.right() - window->geometry().right(), frame.bottom() - window->geometry().bottom());
    const QRect fitted = fitInto(frame, available);
    const QRect client = fitted.marginsRemoved(extra);
    window->resize(client.size());
    window->move(fitted.topLeft());
}

void prepareFixedDialog(QDialog *dialog)
{
    Qt::WindowFlags flags = dialog->windowFlags();
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinMaxButtonsHint);
    flags |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
    const QRect available = availableArea(dialog->parentWidget() ? dialog->parentWidget() : dialog);
    QSize size = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
    if (!available.isEmpty())
        size = size.boundedTo(available.size());
    dialog->setFixedSize(size);
    if (!available.isEmpty())
        dialog->move(centredIn(size, available).topLeft());
}

} // namespace WindowPlacement
