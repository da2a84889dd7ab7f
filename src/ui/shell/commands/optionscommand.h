#pragma once
// The Options command: opens the options dialog on the current document and, on OK, applies
// what was chosen. apply() is the whole of OK as a function of the state before (the
// application state and the documents as they are) and the choice after, so tests can run it
// without the dialog:
//   1. the column layout goes to the current document, which is computed again (always); a new
//      order is one change on its undo stack, so the changed mark follows Undo and Redo;
//   2. a changed date format is stored ("DateFormatString") and re-formats every open document
//      (the display settings are the user's: they change no document);
//   3. a changed row interval or colour is stored (both "RowInterval" and "RowIntervalColor")
//      and re-shades every open document;
//   4. a changed scroll tracking is stored ("ScrollTrack") and set on every open document.
// Unchanged settings are not written.
#include "core/columnproperties.h"
#include "options/optionseditor.h"

#include <QList>

#include <array>

struct AppState;
class MessageSink;
class ProgressSink;
class QWidget;
class ShellSettings;
class DocumentWindow;

namespace OptionsCommand {

struct Choice
{
    std::array<std::optional<int>, ColumnProperties::kColumns> positions{};
    DisplayOptions settings;
};

// The display settings as the application holds them now.
DisplayOptions currentSettings(const AppState &state);

// OK. `documents` are the open document windows, `current` among them. A choice the editor
// would refuse (a row interval above 32767) applies nothing and returns false.
bool apply(AppState &state, ShellSettings &settings, DocumentWindow &current, const QList<DocumentWindow *> &documents,
           const Choice &choice, ProgressSink &progress);

// Opens the dialog (modal, owned by `parent`) on `current`. Cancel changes nothing. Returns true
// when OK applied the choice.
bool run(AppState &state, ShellSettings &settings, DocumentWindow &current, const QList<DocumentWindow *> &documents,
         ProgressSink &progress, MessageSink &messages, QWidget *parent);

} // namespace OptionsCommand
