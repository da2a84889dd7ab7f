/*
 * Fills in the count and picks the plural, falling back on English when the translation equals the
 * source.
 */
#include "core/countedtext.h"

#include <QCoreApplication>

QString countedText(const char *context, const char *source, int n)
{
    QString translated = QCoreApplication::translate(context, source, nullptr, n);
    QString english = QString::fromUtf8(source);
    english.replace(QLatin1String("%n"), QString::number(n));
    if (translated != english)
        return translated;
    // 0 takes the "s" too: "0 Years".
    english.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
    return english;
}
