/*
 * Gathers the available areas of the screens now connected, primary first, and leaves the placing
 * to WindowPlacement together with the window's frame margins; it returns a rectangle and moves
 * nothing.
 */
#include "ui/shell/windows/screenfit.h"

#include "ui/widgets/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenFit {

QRect restoredGeometry(const QWidget *window, const QRect &stored, const QPoint &defaultTopLeft,
                       const QSize &defaultSize)
{
    QList<QRect> areas;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry()); // first: where a lost window goes
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    return WindowPlacement::restoreOnScreens(stored, areas, WindowPlacement::frameMargins(window), defaultTopLeft,
                                             defaultSize);
}

QRect firstStartGeometry(const QWidget *window)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    // With no primary screen there is no area to fit into, so the window's present geometry comes
    // back unchanged.
    if (!primary)
        return window->geometry();
    return WindowPlacement::firstPlacement(primary->availableGeometry(), WindowPlacement::frameMargins(window));
}

} // namespace ScreenFit
