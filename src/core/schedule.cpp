#include "schedule.h"

#include "displayformat.h"

#include <charconv>
#include <cmath>

bool Schedule::cellFilled(const ScheduleRow &row, int column)
{
    switch (row.kind) {
    case RowKind::Empty:
        return false;
    case RowKind::Start:
        return column == 0 || column == 1 || column == kDateKeyColumn;
    case RowKind::LumpSum:
        return column == 1 || column == 4 || column == 9 || column == 10 || column == kDateKeyColumn;
    case RowKind::Payment:
        return column >= 0 && column < kColumns && (column != 9 || row.hasLumpSum);
    }
    return false;
}

QString Schedule::cellText(const ScheduleRow &row, int column, const DisplayFormat &f)
{
    char16_t buffer[DisplayFormat::kMaxText]; // char16_t: left uninitialised, unlike QChar
    QChar *const text = reinterpret_cast<QChar *>(buffer);
    return QString(text, putCellText(text, row, column, f) - text);
}

namespace {
QChar *putWhole(QChar *o, qint64 v)
{
    char buf[24];
    const char *end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    for (const char *b = buf; b != end; ++b)
        *o++ = QLatin1Char(*b);
    return o;
}
} // namespace

QChar *Schedule::putCellText(QChar *o, const ScheduleRow &row, int column, const DisplayFormat &f)
{
    if (!cellFilled(row, column))
        return o;
    switch (column) {
    case 0:
        return putWhole(o, row.period);
    case 1:
        return f.putDate(o, row.date);
    case 2:
        return f.putCurrency(o, row.opening);
    case 3:
        return f.putFractionPercent(o, row.annualRate, 3);
    case 4:
        return f.putCurrency(o, row.interest);
    case 5:
        return f.putCurrency(o, row.principal);
    case 6:
        return f.putCurrency(o, row.closing);
    case 7:
        return f.putPercent(o, row.percentPaid);
    case 8:
        return f.putCurrency(o, row.payment);
    case 9:
        return f.putCurrency(o, row.lumpSum);
    case 10:
        return f.putCurrency(o, row.cumPayments);
    case 11:
        return f.putCurrency(o, row.cumInterest);
    case 12:
        return f.putCurrency(o, row.cumPrincipal);
    case kDateKeyColumn: {
        // Day numbers of the schedule are whole; anything else takes the general form.
        if (row.date == std::floor(row.date) && std::fabs(row.date) < 1e15)
            return putWhole(o, qint64(row.date));
        const QString text = plainDecimal(row.date);
        return std::copy(text.begin(), text.end(), o);
    }
    }
    return o;
}
