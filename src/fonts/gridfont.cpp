#include "fonts/gridfont.h"

#include <QStringList>

namespace GridFont {

QFont font()
{
    // The stored widths were made for the original 8-point sans serif; Liberation Sans shows at
    // those widths what they showed, where DejaVu Sans is about 15 % wider and cut every
    // "10/30/2026" in a 1000-twip "Date" column.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    // Liberation Sans 2 kerns pairs such as "11" (1.07 does not): figures would no longer line
    // up in a column, and the widths of numbers would depend on their digits.
    font.setKerning(false);
    return font;
}

} // namespace GridFont
