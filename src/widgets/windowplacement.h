#pragma once
// Where top-level windows and dialogs open: always inside the available area of a screen, with
// the title bar reachable. Dialogs of fixed size open centred on the screen of their parent (not
// on the parent itself, which may be small or near an edge) and carry no minimize or maximize
// button. The arithmetic is a plain function so that it can be checked without a screen.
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

// Moves and resizes a top-level window so that its frame lies inside the available area.
void fitToScreen(QWidget *window);

// Makes a dialog a fixed-size one: no minimize or maximize button, its size its size hint
// (shrunk to the screen), centred on the screen of its parent. Call before exec() or show().
void prepareFixedDialog(QDialog *dialog);

} // namespace WindowPlacement
