#pragma once
// Two to four computed loans side by side: the figures the comparison window and
// `prentiva-cli compare` show, one column per loan, and the differences from the first loan.
// Also the same loan without its rate, payment and lump-sum changes, to show what they save.
#include "core/types.h"

#include <QString>
#include <QStringList>

#include <vector>

class DisplayFormat;
class LoanDocument;

namespace LoanComparison {

constexpr int kMinLoans = 2, kMaxLoans = 4;

struct Loan
{
    QString caption;
    const LoanDocument *doc = nullptr; // computed
};

struct Row
{
    QString label;
    QStringList values; // one per loan
};

// The rows "Basic Payments", "Frequency of Installment", "First Annual Rate", "Number of
// Periods", "Last Payment Date", "Total Payments", "Interest Paid", "Balance at End of Term",
// "Annual Rate at End of Term", "Payment at End of Term" (the summary's), then for each money row
// its difference from the first loan ("+$12,345.67", "\u2212$1,000.00"; empty in the first
// loan's column).
std::vector<Row> rows(const std::vector<Loan> &loans, const DisplayFormat &format);

// The rows above for `doc` (first) against `withoutChanges` (second), followed by "Interest
// Saved" and "Time Saved" in the first column: what the changes save against the plain loan.
std::vector<Row> savingsRows(const Loan &doc, const Loan &withoutChanges, const DisplayFormat &format);

// A copy of `doc` with its three change tables emptied, computed.
LoanDocument withoutChanges(const LoanDocument &doc);

// The balance at the end of the term: the ending balance of the schedule's last row.
double balanceAtEndOfTerm(const LoanDocument &doc);

// An amount with its sign always written: "+$12.50", "\u2212$3.00", "$0.00".
QString signedCurrency(double value, const DisplayFormat &format);
// Whole months from `from` to `to` as "3 Years 4 Months", "1 Month", "0 Months"; a negative span
// has a leading "\u2212".
QString monthsText(DateValue from, DateValue to);

// The remaining balance over time, for the comparison chart: (day number, ending balance) at the
// start row and at every payment row.
std::vector<std::pair<DateValue, double>> balanceCurve(const LoanDocument &doc);

} // namespace LoanComparison
