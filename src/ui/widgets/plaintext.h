#pragma once
// Texts from outside the program (file names and paths, a document's title) shown as they are
// written in the places Qt reads markup in: a chart's legend takes a text that looks like HTML
// as HTML (bold, huge, with pictures loaded from the disk, and a deep nest of tables can take
// a minute to lay out), and a window title takes "[*]" as the place of the changed mark.
// Labels and message boxes take such texts with Qt::PlainText instead.
#include <QString>

namespace PlainText {

// `text` for a place that reads HTML: every character shown as written.
QString forRichText(const QString &text);
// `text` for QWidget::setWindowTitle, a "[*]" in it shown as written. A title that is to carry
// the changed mark appends its own "[*]" after it.
QString forWindowTitle(const QString &text);

} // namespace PlainText
