#pragma once
// How a box shows that it refused what was typed or pasted: it stays as it was, the computer
// beeps, and a short note under the box says what it takes. Number and date boxes share it, so
// a refused character is never lost without a sign.
#include <QString>

class QRect;
class QWidget;

namespace RefusalNote {

// `beep` off for a refusal the user did not just key in (a box left with no date in it).
void show(QWidget *box, const QString &note, bool beep = true);
// The same for a key refused before any box opened: the note under `area` of `widget` (a cell of
// a grid's viewport).
void showUnder(QWidget *widget, const QRect &area, const QString &note, bool beep = true);

} // namespace RefusalNote
