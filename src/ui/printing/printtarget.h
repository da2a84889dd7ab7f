#pragma once
// The document a print command acts on: its slot (print record, column layout), its loan, the
// grid it shows (detailed or summary), its caption, its window, its detailed grid, its file and
// its editor (whose undo stack takes Page Setup's OK and says whether the document is changed).
// A window that is not a document (a comparison of loans) gives what it prints itself, and has
// no page setup.
#include "printing/pagecomposer.h"
#include "printing/printtable.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

struct AppState;
class DocumentEditor;
class DocumentGrid;
class LoanDocument;
class QMdiSubWindow;
class ScheduleGrid;

// What a print command lays out: a table and what goes with it.
struct PrintContent
{
    std::unique_ptr<PrintTable> table;
    CompositionInput input;
};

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
    // Set for a window that is not a document: what it prints, made when the pages are laid out.
    std::function<PrintContent()> content;
};
