#pragma once
// The summary's rows for what a document holds beyond the loan: with any cost of owning set
// (property tax, home insurance, HOA fees, the home's value, a PMI rate), "Monthly Housing
// Payment" (OwningCosts::monthlyHousing on the basic payment); with a PMI rate and a home value
// (the home's value, else the purchase price), "PMI Ends", "PMI Removal on Request" and "Total
// PMI" over the schedule's payment rows (OwningCosts::pmi); with finance charges, "APR", by the
// actuarial method (Apr::annualRate) over every payment and lump sum of the schedule, the amount
// financed being the loan less the charges, the unit period the payment interval (12, 26 or 52 a
// year). A document without them gives no row, so its summary stays as it was. The summary view,
// its printed page and `prentiva-cli summary` show these after Summary::rows.
#include "core/loancomparison.h"

#include <QString>

#include <utility>
#include <vector>

class DisplayFormat;
class LoanDocument;

namespace OwningSummary {

std::vector<std::pair<QString, QString>> rows(const LoanDocument &doc, const DisplayFormat &format);

// The same rows for loans side by side, after LoanComparison's: each row any of the loans has,
// with "\u2014" for a loan that has not. None when no loan has any.
std::vector<LoanComparison::Row> comparisonRows(const std::vector<LoanComparison::Loan> &loans,
                                                const DisplayFormat &format);

} // namespace OwningSummary
