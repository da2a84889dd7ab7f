#include "ui/widgets/refusalnote.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

void RefusalNote::show(QWidget *box, const QString &note, bool beep) { showUnder(box, box->rect(), note, beep); }

void RefusalNote::showUnder(QWidget *widget, const QRect &area, const QString &note, bool beep)
{
    if (beep)
        QApplication::beep();
    if (widget->isVisible() && !note.isEmpty())
        QToolTip::showText(widget->mapToGlobal(QPoint(area.left(), area.bottom() + 1)), note, widget);
}
