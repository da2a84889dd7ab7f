#include "ui/shell/windows/mainplacement.h"

#include "ui/shell/platform/shellsettings.h"
#include "ui/shell/windows/screenfit.h"

#include <QWidget>

#include <cmath>

namespace MainPlacement {

qint16 storedState(const QWidget *window)
{
    if (window->isMinimized())
        return qint16(StoredWindowState::Minimised);
    if (window->isMaximized())
        return qint16(StoredWindowState::Maximised);
    return qint16(StoredWindowState::Normal);
}

void restore(QWidget *window, const ShellSettings &settings)
{
    const WindowPlacement p = settings.readPlacement();
    const double dpiX = window->logicalDpiX(), dpiY = window->logicalDpiY();
    auto px = [](float twips, double dpi) { return int(std::lround(twips * dpi / 1440)); };
    // A placement from a screen that is gone, or larger than this one, opens inside the screen
    // with its title bar in reach: at the default position when it lies on no screen, shrunk
    // when it does not fit. With none stored (a first start) the window takes most of the screen.
    const WindowPlacement first;
    const QRect placed = !settings.hasStoredPlacement()
        ? ScreenFit::firstStartGeometry(window)
        : ScreenFit::restoredGeometry(
            window, QRect(px(p.left, dpiX), px(p.top, dpiY), px(p.width, dpiX), px(p.height, dpiY)),
            QPoint(px(first.left, dpiX), px(first.top, dpiY)), QSize(px(first.width, dpiX), px(first.height, dpiY)));
    window->move(placed.topLeft());
    window->resize(placed.size());
    if (p.state == qint16(StoredWindowState::Minimised))
        window->setWindowState(Qt::WindowMinimized);
    else if (p.state == qint16(StoredWindowState::Maximised))
        window->setWindowState(Qt::WindowMaximized);
}

void store(const QWidget *window, ShellSettings &settings)
{
    WindowPlacement p = settings.readPlacement();
    p.state = storedState(window);
    if (p.state == qint16(StoredWindowState::Normal)) {
        const double dpiX = window->logicalDpiX(), dpiY = window->logicalDpiY();
        auto px = [](float twips, double dpi) { return std::lround(twips * dpi / 1440); };
        if (px(p.left, dpiX) != window->x())
            p.left = float(window->x() * 1440 / dpiX);
        if (px(p.top, dpiY) != window->y())
            p.top = float(window->y() * 1440 / dpiY);
        if (px(p.width, dpiX) != window->width())
            p.width = float(window->width() * 1440 / dpiX);
        if (px(p.height, dpiY) != window->height())
            p.height = float(window->height() * 1440 / dpiY);
    }
    settings.writePlacement(p);
}

} // namespace MainPlacement
