#pragma once
// A document's schedule and summary as an Office Open XML workbook (.xlsx), for spreadsheets:
// the cells hold numbers and dates with number formats (so every spreadsheet shows them in its own
// locale: the money in its currency format, the dates in its short date format), not texts.
//
// Sheet "Schedule": a title row (frozen) and one row per schedule row, its 13 columns as the
// detailed grid has them, a cell left empty where the grid shows nothing; amounts to the cent as
// the schedule holds them, rates and the percent paid as fractions in a percent format. Sheet
// "Summary": the summary's figures, each a number, a date or a text.
//
// With live formulas, a payment row's opening balance, interest, principal, ending balance and
// cumulative columns are formulas over the rows above and the row's own rate and payment cells,
// so that a payment or a rate changed in the spreadsheet carries down the schedule:
//   opening        = the ending balance of the payment row before
//   interest       = opening * ((1 + rate / m)^(m / n) - 1)        (ROUNDed to the cent when the
//                    document rounds each period to the cent); m the compounding a year (12 for a
//                    personal loan), n the payments a year
//   principal      = payment (+ the row's lump sum) - interest
//   ending balance = opening - principal
//   cumulatives    = the cumulative of the row before + this row's amount
// Each formula's cached value is the schedule's own figure, and a cell keeps its plain number
// where the formula would not give that figure to the cent (the first period's odd days, a
// payment lowered to what is owed, the last period's residue, lump sums between due dates):
// a spreadsheet that recalculates shows the schedule unchanged until the user changes a cell.
#include "core/expected.h"

#include <QByteArray>

class LoanDocument;

namespace SpreadsheetExport {

struct Options
{
    bool formulas = false; // live formulas (above), else numbers only
    bool translatedTitles = false; // the titles in the program's language, else English
};

// The workbook's bytes for a computed document, or why it could not be made.
Expected<QByteArray> workbook(const LoanDocument &doc, const Options &options);

// workbook() written to `path` as every file is (complete or not at all); false with the reason.
bool write(const QString &path, const LoanDocument &doc, const Options &options, QString *error);

} // namespace SpreadsheetExport
