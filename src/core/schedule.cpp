/*
 * Turns one cell of a schedule row into a number or a text. cellFilled decides from the row's kind
 * whether the cell holds anything; putCellText asks it first, then calls through a table of
 * functions, one per column, built at compile time from kScheduleFields. cellText wraps that in a
 * QString by way of a stack buffer. cellNumber makes no such check, so a caller that must tell an
 * unfilled cell from a zero has to ask cellFilled itself.
 */
#include "core/schedule.h"

#include "core/displayformat.h"

#include <charconv>
#include <cmath>
#include <utility>

bool Schedule::cellFilled(const ScheduleRow &row, ScheduleColumn column)
{
    using C = ScheduleColumn;
    switch (row.kind) {
    case RowKind::Empty:
        return false;
    case RowKind::Start:
        return column == C::Period || column == C::Date || column == C::DayNumber;
    case RowKind::LumpSum:
        return column == C::Date || column == C::Interest || column == C::LumpSum || column == C::CumulativePayments
            || column == C::DayNumber;
    case RowKind::Payment:
        // The isColumn test makes a number outside 0 to 13 count as unfilled; putCellText relies
        // on that before it indexes its table.
        return isColumn(column) && (column != C::LumpSum || row.hasLumpSum);
    }
    return false;
}

double Schedule::cellNumber(const ScheduleRow &row, ScheduleColumn column)
{
    // The lookup is unchecked, so the column must be a valid one.
    const ScheduleField &f = field(column);
    if (f.number)
        return row.*f.number;
    // The period is an integer and so has no pointer to a double member in the table; it is
    // converted here.
    return f.form == ScheduleField::Form::Period ? row.period : 0;
}

QString Schedule::cellText(const ScheduleRow &row, ScheduleColumn column, const DisplayFormat &f)
{
    char16_t buffer[DisplayFormat::kMaxText]; // char16_t: left uninitialised, unlike QChar
    QChar *const text = reinterpret_cast<QChar *>(buffer);
    // For an unfilled cell the returned end equals the start, so the length is 0 and nothing of
    // the uninitialised buffer is read.
    return QString(text, putCellText(text, row, column, f) - text);
}

namespace {
QChar *putWhole(QChar *o, qint64 v)
{
    // A qint64 takes at most 20 characters with its sign, so the conversion cannot run out of
    // room.
    char buf[24];
    const char *end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    for (const char *b = buf; b != end; ++b)
        *o++ = QLatin1Char(*b);
    return o;
}

// The text of column I, its form and field taken from the table when compiling, so that a cell
// costs what a hand-written switch over the columns would.
template <size_t I>
QChar *putField(QChar *o, const ScheduleRow &row, const DisplayFormat &f)
{
    using Form = ScheduleField::Form;
    constexpr ScheduleField field = kScheduleFields[I];
    if constexpr (field.form == Form::Period) {
        return putWhole(o, row.period);
    } else if constexpr (field.form == Form::Date) {
        return f.putDate(o, row.date);
    } else if constexpr (field.form == Form::Currency) {
        return f.putCurrency(o, row.*field.number);
    } else if constexpr (field.form == Form::Rate) {
        return f.putFractionPercent(o, row.*field.number, 3);
    } else if constexpr (field.form == Form::Percent) {
        return f.putPercent(o, row.*field.number);
    } else {
        // Day numbers of the schedule are whole; anything else takes the general form.
        if (row.date == std::floor(row.date) && std::fabs(row.date) < 1e15)
            return putWhole(o, qint64(row.date));
        // Reached by a fraction, a magnitude of 1e15 or more, or a NaN, so the cast to qint64
        // above only sees values that fit.
        const QString text = plainDecimal(row.date);
        return std::copy(text.begin(), text.end(), o);
    }
}

using PutField = QChar *(*)(QChar *, const ScheduleRow &, const DisplayFormat &);
template <size_t... I>
constexpr std::array<PutField, sizeof...(I)> putFields(std::index_sequence<I...>)
{
    return {&putField<I>...};
}
constexpr auto kPutField = putFields(std::make_index_sequence<kScheduleFields.size()>{});
} // namespace

QChar *Schedule::putCellText(QChar *o, const ScheduleRow &row, ScheduleColumn column, const DisplayFormat &f)
{
    if (!cellFilled(row, column))
        return o;
    return kPutField[size_t(column)](o, row, f);
}
