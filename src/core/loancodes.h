#pragma once
// The codes that describe a loan. In memory each is an enum; its number is what the document
// file stores and what the engine's tables are keyed by. The numbers turn into enums and back
// only at the edges: the file reader and writer, and the command-line tool's options.
#include <QtGlobal>

#include <optional>

enum class LoanType : qint16
{
    Personal = 0, // always compounded monthly, whatever the compounding code holds
    Mortgage = 1,
};

// How often the interest of a mortgage compounds a year: 2, 12, 1 or 4 times.
enum class Compounding : qint16
{
    SemiAnnual = 0, // as Canadian mortgages
    Monthly = 1, // as in the United States
    Annual = 2,
    Quarterly = 3,
};

// The payment frequency. An accelerated plan differs from the plain one only in how the wizard
// derives its payment; its due dates and periods per year are those of the plain one.
enum class PaymentFrequency : qint16
{
    Monthly = 0, // the day of the first due date in every month
    TwoWeeksAccelerated = 1, // every 14 days
    TwoWeeks = 2,
    WeeklyAccelerated = 3, // every 7 days
    Weekly = 4,
};

// The year a two-weekly or weekly frequency counts its periods over: 365.25 / 14 (or / 7),
// 365 / 14, or a whole 26 (or 52). A monthly loan has 12 whatever the choice holds.
enum class PeriodsPerYearChoice : qint16
{
    AverageYear = 0,
    CalendarYear = 1,
    WholeWeeks = 2,
};

// The unit of the amortization's length.
enum class AmortUnit : qint16
{
    Years = 0,
    Months = 1,
};

// The number of a code, as the file and the command line write it.
template <typename Code>
constexpr qint16 codeNumber(Code code)
{
    return static_cast<qint16>(code);
}

// Whether a code is one the program knows. A document holds only such codes; one read from a
// file may hold any number until LoanDocument::invalidField refuses it.
constexpr bool isKnown(LoanType c) { return c == LoanType::Personal || c == LoanType::Mortgage; }
constexpr bool isKnown(Compounding c) { return codeNumber(c) >= 0 && codeNumber(c) <= 3; }
constexpr bool isKnown(PaymentFrequency c) { return codeNumber(c) >= 0 && codeNumber(c) <= 4; }
constexpr bool isKnown(PeriodsPerYearChoice c) { return codeNumber(c) >= 0 && codeNumber(c) <= 2; }
constexpr bool isKnown(AmortUnit c) { return c == AmortUnit::Years || c == AmortUnit::Months; }

// The code a number stands for (a stored setting, a list position in code order), empty when
// it stands for none.
template <typename Code>
constexpr std::optional<Code> knownCode(int number)
{
    if (number < -32768 || number > 32767 || !isKnown(static_cast<Code>(number)))
        return std::nullopt;
    return static_cast<Code>(number);
}
