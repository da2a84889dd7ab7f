#pragma once
// How a numeric field of a dialog shows and reads its value: money in the locale's currency form,
// a percent followed by "%", a plain decimal or a whole number, each with fixed decimals and a
// range. Widget-free, so the field rules and the command-line tool print a field exactly as the
// edit box (NumericEdit) shows it.
#include "displayformat.h"
#include "types.h"

#include <QString>

struct NumericFormat
{
    enum class Kind { Money, Percent, Decimal, Whole };

    Kind kind = Kind::Decimal;
    int decimals = 2;
    double minimum = 0;
    double maximum = 0;

    // The value as the field holds it: rounded half up to the field's decimals.
    double held(double value) const;
    bool inRange(double value) const;
    // The text of the field while it is not being edited ("$1,234.50", "7.250%", "25.000", "300").
    QString text(double value, const DisplayFormat &format) const;
    // The plain text offered for editing: locale decimal point, no grouping, fixed decimals.
    QString editText(double value, const QLocale &locale) const;
    // Reads an edit text; empty for an empty or unreadable text. No range check.
    std::optional<double> parse(const QString &text, const QLocale &locale) const;
    // Whether `text` may stand in the box while typing: digits, one decimal point, at most
    // `decimals` decimals and not above the maximum; a leading minus sign when the minimum is
    // negative, and then not below the minimum.
    bool acceptsWhileTyping(const QString &text, const QLocale &locale) const;
};
