#pragma once
// How a number the user typed, or one the program wrote for the user, is read back: in the
// locale's signs first, then in C's, so that "1.5" still reads under a decimal-comma locale
// where "1,5" is the form shown. The number boxes, the cells of the grid and the change tables
// all read their texts through this one function; what sets them apart is an option.
#include <QFlags>
#include <QLocale>
#include <QString>

#include <optional>

namespace LocaleNumber {

enum Option
{
    NoOption = 0,
    // The locale is read with its default number options, whatever options it carries: group
    // separators are taken ("1,234.50", "1 234,50"), as a displayed number holds them.
    AcceptGrouping = 0x1,
    // The C reading takes the locale's minus sign and decimal sign for C's: the text of
    // DisplayFormat::plainNumber, which QLocale does not read back in every locale (the Arabic
    // and Persian minus signs).
    LocaleSignsInC = 0x2,
};
Q_DECLARE_FLAGS(Options, Option)

// The value, as QLocale reads it (an infinity included); empty when neither reading takes the
// text. The text is read as it stands: callers trim it or take out signs first.
std::optional<double> read(const QString &text, const QLocale &locale, Options options = NoOption);

} // namespace LocaleNumber

Q_DECLARE_OPERATORS_FOR_FLAGS(LocaleNumber::Options)
