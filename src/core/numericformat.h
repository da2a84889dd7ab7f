#pragma once
// How a numeric field of a dialog shows and reads its value: money in the locale's currency form,
// a percent followed by "%", a plain decimal or a whole number, each with fixed decimals and a
// range. Widget-free, so the field rules and the command-line tool print a field exactly as the
// edit box (NumericEdit) shows it.
#include "core/displayformat.h"
#include "core/types.h"

#include <QCoreApplication>
#include <QString>

struct NumericFormat
{
    enum class Kind
    {
        Money,
        Percent,
        Decimal,
        Whole
    };

    Kind kind = Kind::Decimal;
    int decimals = 2;
    double minimum = 0;
    double maximum = 0;
    // A decimal shown without the zeros that end its decimals: an amortization of "25" years, not
    // "25.000" (it still takes `decimals` when typed).
    bool trimZeros = false;

    // The value as the field holds it: rounded half up to the field's decimals.
    double held(double value) const;
    bool inRange(double value) const;
    // The text of the field while it is not being edited ("$1,234.50", "7.250%", "25.000", "300";
    // "25" and "25.5" with trimZeros).
    QString text(double value, const DisplayFormat &format) const;
    // The plain text offered for editing: locale decimal point, no grouping, fixed decimals.
    QString editText(double value, const QLocale &locale) const;
    // Reads an edit text; empty for an empty or unreadable text. No range check.
    std::optional<double> parse(const QString &text, const QLocale &locale) const;
    // What typing leaves in a box, and why a text is refused.
    enum class Typing
    {
        Accepted,
        Character, // a character the box does not take (a letter, a space, a sign)
        GroupSeparator, // the locale's digit grouping sign, typed for a decimal sign perhaps
        SecondPoint, // a second decimal sign
        Decimals, // more decimals than the field keeps
        AboveMaximum,
        BelowMinimum, // below the minimum (a minus sign where no value is negative), and more digits cannot bring it up
    };
    // Whether `text` may stand in the box while typing: digits, one decimal point, at most
    // `decimals` decimals and not above the maximum; a leading minus sign when the minimum is
    // negative; below the minimum only while more digits can still bring it up to it.
    Typing checkTyping(const QString &text, const QLocale &locale) const;
    bool acceptsWhileTyping(const QString &text, const QLocale &locale) const
    {
        return checkTyping(text, locale) == Typing::Accepted;
    }
    // The short note a box shows when it refuses a keystroke or a paste for `why`.
    QString typingNote(Typing why, const QLocale &locale) const;
    // Whether the locale's group separator typed here can mean grouping: in an amount, or a box
    // whose values reach four digits. A rate or a margin in inches is never typed with its
    // digits grouped, so there the sign is a decimal sign typed as another locale writes it
    // (de_DE's "3.25" for 3,25 %): the box refuses it and the digits typed right after it, which
    // would otherwise give 325 (NumericInput).
    bool groupingMeant() const;

    // The decimal sign as typed. Besides the locale's own, the other of "." and "," is taken
    // where the locale does not group digits with it: in fr_CA (grouping with a space) "5.25"
    // is 5,25, in de_DE and en_US, where "." or "," groups digits, it is refused. The numeric
    // keypad's decimal key always types the locale's own sign.
    static bool isDecimalSign(QChar c, const QLocale &locale);
    // `text` with every decimal sign taken by isDecimalSign written as the locale's own, so a
    // box shows only that one. Other characters are left for checkTyping to judge.
    static QString withLocaleDecimalSign(const QString &text, const QLocale &locale);

    Q_DECLARE_TR_FUNCTIONS(NumericFormat)
};
