/*
 * Compares captions exactly, case included, to number windows that share one and to add the number
 * to their names.
 */
#include "ui/shell/windows/windownames.h"

#include <QSet>

#include <algorithm>

namespace WindowNames {

int freeNumber(const QList<Window> &windows, const QString &caption)
{
    QSet<int> taken;
    for (const Window &w : windows)
        if (w.caption == caption)
            taken.insert(w.number);
    int number = 1;
    // With 1 and 3 taken the result is 2.
    while (taken.contains(number))
        ++number;
    return number;
}

QStringList shownNames(const QList<Window> &windows)
{
    QStringList names;
    names.reserve(windows.size());
    for (const Window &w : windows) {
        // The count includes the window itself, so 1 means its caption is unique.
        const auto sameName = std::count_if(windows.cbegin(), windows.cend(),
                                            [&w](const Window &other) { return other.caption == w.caption; });
        names.append(sameName > 1 ? QStringLiteral("%1:%2").arg(w.caption, QString::number(w.number)) : w.caption);
    }
    return names;
}

} // namespace WindowNames
