#pragma once
// What an entry typed into the detailed grid does, without the grid: which cells are editable,
// how the in-cell box is set up for each, how the box's text is read, and how a value becomes a
// record of a change table (written, replaced or deleted, the table sorted). The grid, the paste
// command and `prentiva-cli edit` all come through here.
#include "core/changetable.h"
#include "core/numericformat.h"
#include "core/types.h"

#include <QString>

#include <optional>

class DisplayFormat;
class LoanDocument;
class Schedule;
enum class ScheduleColumn : int;

namespace CellEditRules {

// The schedule columns an entry can change: "Annual Rate", "Payment", "Lump Sums".
enum class EditColumn
{
    None,
    AnnualRate,
    Payment,
    LumpSum
};

EditColumn editColumnOf(ScheduleColumn column);
std::optional<ScheduleColumn> scheduleColumnOf(EditColumn column); // empty for None

// The editable cells: never the start row (schedule row 1) nor a row outside the schedule; the
// lump sum on any other row; the rate and the payment on payment rows only (rows whose opening
// balance is filled). No column (a hidden or absent one) matches nothing.
EditColumn editableColumn(const Schedule &schedule, int scheduleRow, std::optional<ScheduleColumn> column);

// The box for a column: a percent with three decimals for the rate, an amount with two decimals
// otherwise. Neither a rate nor a payment is negative; a lump sum may be (within +/-9000000000).
NumericFormat boxFormat(EditColumn column);

// Reading the box when it is left. `cellText` is the cell's text as the grid showed it.
struct Entry
{
    enum class Kind
    {
        Unchanged,
        Clear,
        Value,
        NotNumeric
    };
    Kind kind = Kind::Unchanged;
    double value = 0; // for Kind::Value
};
// An entry that reads as the number the cell shows (7.25 over 7.250%) or as the cell's own text
// is Unchanged; an empty box Clear; a lone minus sign or other text that is no number NotNumeric.
Entry readEntry(const QString &boxText, const QString &cellText, const DisplayFormat &format);

// What applying a value did to the table.
enum class Outcome
{
    NoChange,
    Added,
    Replaced,
    Deleted
};

// The record dated `date` (the row's date; when several carry it the last one counts) is written
// with `value`, replaced when its value differs, or deleted when `value` is empty. A new record
// holds the date as shown, the value as plain decimal text and the day number; the table is
// sorted by date afterwards.
Outcome applyValue(ChangeTable &table, DateValue date, std::optional<double> value, const DisplayFormat &format);

// The change table of a column in a document.
ChangeTable &tableOf(LoanDocument &doc, EditColumn column);

// The name of the change in the Edit menu ("Undo Rate Change").
QString changeName(EditColumn column);

} // namespace CellEditRules
