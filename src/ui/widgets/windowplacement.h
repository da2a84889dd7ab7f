#pragma once
// Where top-level windows and dialogs open: always inside the available area of a screen, with
// the title bar reachable. Dialogs of fixed size open centred on the screen of their parent (not
// on the parent itself, which may be small or near an edge) and carry no minimize or maximize
// button. The arithmetic is a plain function so that it can be checked without a screen.
#include <QList>
#include <QMargins>
#include <QRect>

class QDialog;
class QWidget;

namespace WindowPlacement {

// The frame rectangle `wanted` moved (and shrunk where it is larger) so that it lies inside
// `available`. An empty or negative size takes `fallback` before it is fitted.
QRect fitInto(const QRect &wanted, const QRect &available, const QSize &fallback = QSize(640, 480));

// `size` centred in `available`, shrunk to fit.
QRect centredIn(const QSize &size, const QRect &available);

// The available area of the screen that holds `widget` (or its parent, or the primary screen).
QRect availableArea(const QWidget *widget);

// A placement stored by an earlier run, brought onto the screens of this one. `stored` is in the
// terms of QWidget::move and resize: the frame's top left and the client size. It stays on the
// screen it mostly lies on, or goes to `fallbackTopLeft` on the first screen when it lies on
// none; then it moves, and shrinks where it is larger, until the client and its `frame` (title
// bar and borders) lie inside that screen's available area. An empty or negative size takes
// `fallbackSize`. The result is in the same terms.
QRect restoreOnScreens(const QRect &stored, const QList<QRect> &availableAreas, const QMargins &frame,
                       const QPoint &fallbackTopLeft, const QSize &fallbackSize);

// Where a main window opens when no placement is stored: its frame over most (nine tenths in
// each direction) of `available`, centred. The result is in the terms of QWidget::move and
// resize, as restoreOnScreens gives it.
QRect firstPlacement(const QRect &available, const QMargins &frame);

// The frame a window has, or, before the window manager has framed it, the one it will get:
// a title bar of the style's height and thin borders.
QMargins frameMargins(const QWidget *window);

// Moves and resizes a top-level window so that its frame lies inside the available area.
void fitToScreen(QWidget *window);

// Resizes a top-level window to fit the available area with its frame, and centres it there.
void centreOnScreen(QWidget *window);

// Makes a dialog a fixed-size one: no minimize or maximize button, its size its size hint
// (shrunk to the screen), centred on the screen of its parent. Call before exec() or show().
// It keeps a close button, which does what Esc does: on X11 a window that offers no function
// at all gets every button from the window manager.
void prepareFixedDialog(QDialog *dialog);

} // namespace WindowPlacement
