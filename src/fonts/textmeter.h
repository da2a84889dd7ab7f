#pragma once
// What measures a text on a device of its own, in a font it draws with: the page surface, in
// twips. The schedule's text measurer takes one to apply the screen's widening rule on paper,
// without the grid's library knowing of pages.
#include <QFont>
#include <QString>

class TextMeter
{
public:
    virtual ~TextMeter() = default;
    // The font as the device measures and draws it.
    virtual QFont drawnFont() const = 0;
    // Width of a text in that font, in the device's units.
    virtual int textWidth(const QString &text) const = 0;

protected:
    TextMeter() = default;
    TextMeter(const TextMeter &) = default;
    TextMeter &operator=(const TextMeter &) = default;
};
