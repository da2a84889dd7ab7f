#include "schedule.h"

#include "displayformat.h"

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
    if (!cellFilled(row, column))
        return {};
    switch (column) {
    case 0: return QString::number(row.period);
    case 1: return f.FormatDate(row.date);
    case 2: return f.currency(row.opening);
    case 3: return f.rate3(row.annualRate);
    case 4: return f.currency(row.interest);
    case 5: return f.currency(row.principal);
    case 6: return f.currency(row.closing);
    case 7: return f.percent(row.percentPaid);
    case 8: return f.currency(row.payment);
    case 9: return f.currency(row.lumpSum);
    case 10: return f.currency(row.cumPayments);
    case 11: return f.currency(row.cumInterest);
    case 12: return f.currency(row.cumPrincipal);
    case kDateKeyColumn: return plainDecimal(row.date);
    }
    return {};
}
