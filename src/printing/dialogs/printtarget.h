#pragma once
// The document a print command acts on: its slot (print record, column layout), its loan, the
// grid it shows (detailed or summary), its caption, its window, its detailed grid, its file and
// its editor (whose undo stack takes Page Setup's OK and says whether the document is changed).
#include <QPointer>
#include <QString>

struct AppState;
class DocumentEditor;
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
    QString documentFile; // the file the document was opened from or saved to; empty while untitled
    DocumentEditor *editor = nullptr; // none: Page Setup writes the record directly, and no mark shows
};
