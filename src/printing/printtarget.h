#pragma once
// The document a print command acts on: its slot (print record, column layout), its loan, the
// grid it shows (detailed or summary), its caption, its window and its detailed grid.
#include <QPointer>
#include <QString>

struct AppState;
class DocumentGrid;
class LoanDocument;
class QMdiSubWindow;
class ScheduleGrid;

struct PrintTarget
{
    AppState *state = nullptr;
    int slot = 0;
    const LoanDocument *doc = nullptr;
    DocumentGrid *visibleGrid = nullptr;
    QString caption;
    QPointer<QMdiSubWindow> window;
    ScheduleGrid *detailedGrid = nullptr;
};
