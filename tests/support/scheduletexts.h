#pragma once
// Every cell text of a computed schedule, a row a string, for comparing two computations (an undo
// gives the identical schedule).
#include "core/loandocument.h"
#include "core/schedule.h"

#include <QStringList>

inline QStringList scheduleTexts(const LoanDocument &doc)
{
    QStringList texts;
    const Schedule &s = doc.schedule;
    for (int r = 1; r < s.rowCount(); ++r) {
        QStringList row;
        for (const ScheduleColumn c : Schedule::columns())
            row << s.cellText(r, c, doc.format());
        texts << row.join(QLatin1Char('|'));
    }
    return texts;
}
