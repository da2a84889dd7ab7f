#include "ui/shell/commands/optionscommand.h"

#include "editing/documenteditor.h"

#include "core/appstate.h"
#include "core/loandocument.h"
#include "core/progress.h"
#include "ui/options/optionsdialog.h"
#include "ui/shell/platform/shellsettings.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"
#include "ui/views/summaryview.h"

#include <QCoreApplication>

namespace OptionsCommand {

DisplayOptions currentSettings(const AppState &state)
{
    return {state.format.dateFormat(), state.rowInterval, state.rowIntervalColor,
            state.scrollTrack,     state.privileges,  state.roundToCents};
}

namespace {
void setGridsRedraw(const QList<DocumentWindow *> &documents, bool on)
{
    for (DocumentWindow *child : documents)
        child->grid()->setRedraw(on);
}
} // namespace

bool apply(AppState &state, ShellSettings &settings, DocumentWindow &current, const QList<DocumentWindow *> &documents,
           const Choice &choice, ProgressSink &progress)
{
    if (OptionsEditor::refusalOf(choice.settings))
        return false;

    progress.showProgressBar(false);
    progress.setProgressUpperBound(100);
    setGridsRedraw(documents, false);

    // ApplyColumnOptions: a new column order is a change that Undo takes back; OK recomputes the
    // current document even without one.
    const ColumnProperties before = state.documentSlots.columns(current.slot());
    if (before.positions != choice.positions) {
        ColumnProperties after = before;
        after.positions = choice.positions;
        current.editor()->setColumns(before, after, QCoreApplication::translate("OptionsCommand", "Column Options"));
    }
    current.recompute(progress);

    // ApplyDateFormatOption. A display preference of the user: the date columns are widened for
    // the new format on the screen only, so no document is changed by it.
    const DisplayOptions &after = choice.settings;
    if (after.dateFormat != state.format.dateFormat()) {
        state.format.setDateFormat(after.dateFormat);
        settings.writeDateFormat(after.dateFormat);
        for (DocumentWindow *child : documents) {
            child->grid()->refreshDateColumn();
            // The summary's dates and the chart table are texts in the date format too.
            child->refreshDerivedViews();
        }
    }

    // ApplyRowIntervalOptions.
    if (after.rowIntervalColor != state.rowIntervalColor || after.rowInterval != state.rowInterval) {
        state.rowInterval = qint16(after.rowInterval);
        state.rowIntervalColor = after.rowIntervalColor;
        settings.writeRowInterval(state.rowInterval, state.rowIntervalColor);
        for (DocumentWindow *child : documents)
            child->grid()->paintShading(child->grid()->model()->rowCount(), &progress);
    }

    // ApplyScrollTrackOption.
    if (after.scrollTrack != state.scrollTrack) {
        state.scrollTrack = after.scrollTrack;
        settings.writeScrollTrack(after.scrollTrack);
        for (DocumentWindow *child : documents)
            child->grid()->applyScrollTrack();
    }

    // The prepayment privileges: read by the editing each time it warns.
    if (after.privileges != state.privileges) {
        state.privileges = after.privileges;
        settings.writePrivileges(state.privileges);
    }

    // What a new document starts with: read by the wizard when it opens on one.
    if (after.roundToCents != state.roundToCents) {
        state.roundToCents = after.roundToCents;
        settings.writeRoundToCents(state.roundToCents);
    }

    // The language takes effect at the next start: only the setting changes.
    if (after.language != settings.readLanguage())
        settings.writeLanguage(after.language);

    setGridsRedraw(documents, true);
    return true;
}

bool run(AppState &state, ShellSettings &settings, DocumentWindow &current, const QList<DocumentWindow *> &documents,
         ProgressSink &progress, MessageSink &messages, QWidget *parent)
{
    // Widths and alignments changed in the grid reach the record before the dialog edits it.
    current.grid()->storeColumnLayout();
    DisplayOptions shown = currentSettings(state);
    shown.language = settings.readLanguage();
    OptionsEditor editor(state.documentSlots.columns(current.slot()), shown);
    OptionsDialog dialog(editor, state.format, state.optionsTab, messages, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return apply(state, settings, current, documents, {editor.positions(), editor.settings()}, progress);
}

} // namespace OptionsCommand
