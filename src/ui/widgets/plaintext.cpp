#include "ui/widgets/plaintext.h"

namespace PlainText {

QString forRichText(const QString &text) { return text.toHtmlEscaped(); }

// Qt shows "[*][*]" as "[*]" and takes a lone "[*]" for the mark (the last of an odd run).
QString forWindowTitle(const QString &text)
{
    QString title = text;
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return title;
}

} // namespace PlainText
