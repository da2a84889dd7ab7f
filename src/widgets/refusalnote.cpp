#include "widgets/refusalnote.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

void RefusalNote::show(QWidget *box, const QString &note, bool beep)
{
    if (beep)
        QApplication::beep();
    if (box->isVisible() && !note.isEmpty())
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), note, box);
}
