#pragma once
// Where the main window opens: the placement stored by an earlier run, brought onto the screens
// of this one with its title bar in reach (WindowPlacement::restoreOnScreens over every screen's
// available area), or on a first start most of the screen. Kept apart from the settings, whose record of the placement shares the name.
#include <QRect>

class QWidget;

namespace ScreenFit {

// `stored` and the result in the terms of QWidget::move and resize (frame top left, client size).
QRect restoredGeometry(const QWidget *window, const QRect &stored, const QPoint &defaultTopLeft,
                       const QSize &defaultSize);

// Where the main window opens on a first start: over most of the primary screen's available area
// (WindowPlacement::firstPlacement), in the same terms.
QRect firstStartGeometry(const QWidget *window);

} // namespace ScreenFit
