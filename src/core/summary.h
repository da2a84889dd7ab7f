#pragma once
// What the summary view and the command-line tool show of a computed document: the 18 summary
// rows and the chart points (gridChart) of the remaining principal and the cumulative interest.
#include "core/types.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class DisplayFormat;
class LoanDocument;
struct ScheduleRow;

namespace Summary {

// The 18 rows "Loan Type" ... "Interest Paid", "Balance at End of Term", "Annual Rate at End of
// Term", "Payment at End of Term", "Negative Amortization From" as (label, value) texts. The
// balance is what the comparison shows (LoanComparison::balanceAtEndOfTerm): $0.00 for a loan
// repaid within its term. The rate and the payment are those in force on the schedule's last row
// (after a renewal, the renewal's), the payment as the schedule pays it before it is lowered to
// what is owed. The last is the date of the first payment row whose balance grows, or "\u2014".
std::vector<std::pair<QString, QString>> rows(const LoanDocument &doc, const DisplayFormat &format);

// A payment row whose ending balance, to the cent, is above its opening balance: the payment does
// not cover the interest (negative amortization).
bool balanceGrows(const ScheduleRow &row);
// The schedule row of the first such row, 0 when the balance never grows.
int negativeAmortizationRow(const LoanDocument &doc);

// One point of gridChart: the texts of the schedule's period, date, ending balance, cumulative
// interest and day number, and the two values the chart plots. The chart table's columns 0 to 4
// are these five texts.
struct ChartPoint
{
    QString period; // column 0
    QString date; // column 1
    QString balance; // column 2: ending balance text
    QString cumInterest; // column 3: cumulative interest text
    QString dayNumber; // column 4
    double balanceValue = 0;
    double cumInterestValue = 0;
    DateValue dateValue = 0; // the date, for the chart's time axis

    // The five cells in column order, as the chart table holds them.
    QStringList cells() const { return {period, date, balance, cumInterest, dayNumber}; }
};
// Step s = roundUp(N / 50, 0) periods per point; the last point is always the last schedule row.
// No points when no period was computed.
std::vector<ChartPoint> chartPoints(const LoanDocument &doc, const DisplayFormat &format);

} // namespace Summary
