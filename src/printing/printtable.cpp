#include "printing/printtable.h"

#include "printing/pagesurface.h"

int PrintTable::widestBodyText(int column, const PageSurface &surface) const
{
    int widest = 0;
    for (int r = 1; r < rowCount(); ++r)
        widest = qMax(widest, surface.textWidth(text(r, column)));
    return widest;
}
