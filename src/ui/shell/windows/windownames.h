#pragma once
// Tells apart the windows whose documents have the same name, as multiple-document programs do:
// while two windows show "mortgage.pva" they read "mortgage.pva:1" and "mortgage.pva:2". A
// window keeps its number while it is open, a new one takes the lowest number free for its
// name, and a window left alone with its name reads the name alone again.
#include <QList>
#include <QString>
#include <QStringList>

namespace WindowNames {

struct Window
{
    QString caption; // the document's own name ("mortgage.pva", "Untitled2")
    int number = 0; // from 1, unique among the windows of the same caption
};

// The lowest number from 1 that no window of `windows` with `caption` holds.
int freeNumber(const QList<Window> &windows, const QString &caption);

// The names the windows show, in their order: the caption, with ":number" while another
// window has the same caption.
QStringList shownNames(const QList<Window> &windows);

} // namespace WindowNames
