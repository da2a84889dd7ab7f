#include "editing/celleditrules.h"

#include "core/displayformat.h"
#include "core/loandocument.h"
#include "core/loanlimits.h"
#include "core/schedule.h"

#include <QCoreApplication>

#include <cmath>

namespace CellEditRules {

EditColumn editColumnOf(ScheduleColumn column)
{
    switch (column) {
    case ScheduleColumn::AnnualRate:
        return EditColumn::AnnualRate;
    case ScheduleColumn::Payment:
        return EditColumn::Payment;
    case ScheduleColumn::LumpSum:
        return EditColumn::LumpSum;
    default:
        return EditColumn::None;
    }
}

std::optional<ScheduleColumn> scheduleColumnOf(EditColumn column)
{
    switch (column) {
    case EditColumn::AnnualRate:
        return ScheduleColumn::AnnualRate;
    case EditColumn::Payment:
        return ScheduleColumn::Payment;
    case EditColumn::LumpSum:
        return ScheduleColumn::LumpSum;
    case EditColumn::None:
        break;
    }
    return std::nullopt;
}

EditColumn editableColumn(const Schedule &schedule, int scheduleRow, std::optional<ScheduleColumn> scheduleColumn)
{
    if (!scheduleColumn || scheduleRow <= 1 || scheduleRow >= schedule.rowCount())
        return EditColumn::None;
    const ScheduleRow &row = schedule.row(scheduleRow);
    if (row.kind == RowKind::Empty || row.kind == RowKind::Start)
        return EditColumn::None;
    const EditColumn column = editColumnOf(*scheduleColumn);
    if (column == EditColumn::LumpSum)
        return column;
    if (column != EditColumn::None && Schedule::cellFilled(row, ScheduleColumn::OpeningBalance))
        return column;
    return EditColumn::None;
}

NumericFormat boxFormat(EditColumn column)
{
    using K = NumericFormat::Kind;
    switch (column) {
    case EditColumn::AnnualRate:
        return {K::Percent, 3, 0, LoanLimits::kMaxPercent};
    case EditColumn::Payment:
        return {K::Decimal, 2, 0, LoanLimits::kMaxAmount};
    case EditColumn::LumpSum:
        return {K::Decimal, 2, -LoanLimits::kMaxLumpSum, LoanLimits::kMaxLumpSum};
    case EditColumn::None:
        break;
    }
    return {};
}

Entry readEntry(const QString &boxText, const QString &cellText, const DisplayFormat &format)
{
    const QString t = boxText.trimmed();
    if (t == cellText)
        return {};
    if (t.isEmpty())
        return {Entry::Kind::Clear, 0};
    // cleanNumericText drops a trailing minus, so a lone "-" cleans to nothing: no number either.
    const auto cleaned = format.cleanNumericText(t);
    const auto value = cleaned && !cleaned->isEmpty() ? format.parseNumber(*cleaned) : std::nullopt;
    if (!value || !std::isfinite(*value))
        return {Entry::Kind::NotNumeric, 0};
    // The number the cell shows, typed again or left as the box opened, is no change.
    const auto shown = format.cleanNumericText(cellText);
    if (shown && !shown->isEmpty() && format.parseNumber(*shown) == value)
        return {};
    return {Entry::Kind::Value, *value};
}

Outcome applyValue(ChangeTable &table, DateValue date, std::optional<double> value, const DisplayFormat &format)
{
    // The record is found by its day number, so a record written under another display date
    // format is still the one of this row.
    const int found = table.findRecord(date);
    if (!value) {
        if (!found)
            return Outcome::NoChange;
        table.removeRecord(found);
        return Outcome::Deleted;
    }
    const QString text = format.plainNumber(*value);
    Outcome outcome = Outcome::Added;
    if (found) {
        if (table.value(found, format.locale()) == *value)
            return Outcome::NoChange;
        table.setCell(found, 0, format.formatDate(date));
        table.setCell(found, 1, text);
        outcome = Outcome::Replaced;
    } else {
        table.insertRecord(format.formatDate(date), text, date);
    }
    table.sortByDate(); // nothing to do unless the table was out of order
    return outcome;
}

ChangeTable &tableOf(LoanDocument &doc, EditColumn column)
{
    switch (column) {
    case EditColumn::AnnualRate:
        return doc.rateChanges;
    case EditColumn::Payment:
        return doc.paymentChanges;
    case EditColumn::LumpSum:
    case EditColumn::None:
        break;
    }
    return doc.lumpSums;
}

QString changeName(EditColumn column)
{
    switch (column) {
    case EditColumn::AnnualRate:
        return QCoreApplication::translate("CellEditRules", "Rate Change");
    case EditColumn::Payment:
        return QCoreApplication::translate("CellEditRules", "Payment Change");
    case EditColumn::LumpSum:
        return QCoreApplication::translate("CellEditRules", "Lump Sum Change");
    case EditColumn::None:
        break;
    }
    return {};
}

} // namespace CellEditRules
