#pragma once
// The font of the grids and of their printed tables, on screen, on paper and in the PDF the
// command-line tool writes: one definition, so that every front end measures a cell the same
// way and lays out the same pages.
#include <QFont>

namespace GridFont {

// 8-point Liberation Sans (Arial's metrics, which the stored column widths were made for;
// another sans serif where it is missing), without kerning, so that every digit takes the same
// advance whatever stands beside it and the amounts of a column line up.
QFont font();

} // namespace GridFont
