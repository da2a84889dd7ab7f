#pragma once
// The limits of a loan's values, in one place: the wizard's fields hold no value outside them,
// the reader refuses a file with one, and the writer never writes one. Within them every value
// computes to finite results and is written in a form that reads back to the same value.
#include "core/types.h"

#include <QString>

namespace LoanLimits {

// Money: purchase price, down payment in dollars, amount borrowed.
constexpr double kMaxPrice = 9999999999.0;
// Money with cents: loan amount, basic payment, the amounts of payment changes and lump sums.
constexpr double kMaxAmount = 9999999999.99;
// Percent: annual rate (as the wizard shows it), down payment in percent, the premium (CMHC).
constexpr double kMaxPercent = 1000;
// A lump sum, either way.
constexpr double kMaxLumpSum = 9000000000;
// Amortization, in its unit (years or months).
constexpr double kMaxAmortization = 9999;
// The term, in payment periods.
constexpr int kMinPeriods = 1;
constexpr int kMaxPeriods = 90000; // the longest term the program computes

// Title and comments, in characters as the document holds them (a CR LF line break counts two).
constexpr int kMaxTextLength = 1024 * 1024;
// The one-line Title box of the wizard holds no more: a one-line box lays its whole line out at
// every key, which at this length still takes a few milliseconds (at the document's cap, tenths
// of a second or more). A longer title read from a file is kept whole unless it is edited there.
constexpr int kMaxTitleBoxLength = 32767;

// A title or comments as the document file can keep them: the characters windows-1252 cannot
// store left out, and no more than `maxLength` characters as the document holds them (a line
// break `\n` counts two, as the file stores it as CR LF). `leftOut` names what was dropped.
struct StorableText
{
    QString text;
    QString leftOut; // the distinct characters left out, in order of appearance
    bool shortened = false; // cut at the length cap
    qsizetype maxLength = kMaxTextLength;
    bool changed() const { return shortened || !leftOut.isEmpty(); }
    // A short note for the user: "The file cannot store these characters, left out: 房 🏠", "The
    // text is cut at 32767 characters, the most this box holds".
    QString note() const;
};
StorableText storableText(QStringView text, qsizetype maxLength = kMaxTextLength);

// The length of `text` as the file stores it: every line break (CR LF, or a lone CR or LF)
// counts two.
qsizetype writtenLength(QStringView text);

// Whether `value` lies in [lo, hi] as the document file holds it: numbers are written with 15
// significant digits, so a value just below a limit may be written as the limit's neighbour
// above it. Checking the written form keeps what was accepted readable after a save.
bool inRange(double value, double lo, double hi);

// The value as the file writes it: rounded to 15 significant digits.
double asWritten(double value);

} // namespace LoanLimits
