#include "ui/shell/commands/spreadsheetexportcommand.h"

#include "spreadsheet/spreadsheetexport.h"
#include "ui/shell/commands/exportcommand.h"
#include "ui/shell/dialogs/filechooser.h"
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentwindow.h"

#include <QAction>

SpreadsheetExportCommand::SpreadsheetExportCommand(DocumentHost &host, QObject *parent)
    : QObject(parent), m_host(host), m_action(new QAction(tr("Export Schedule as Spreads&heet..."), this))
{
    m_action->setObjectName(QStringLiteral("exportSpreadsheetAction"));
    m_action->setStatusTip(tr("Writes the schedule and the summary to a workbook for a spreadsheet"));
    connect(m_action, &QAction::triggered, this, &SpreadsheetExportCommand::exportWorkbook);
}

void SpreadsheetExportCommand::exportWorkbook()
{
    DocumentWindow *child = m_host.activeDocument();
    if (!child)
        return;
    child->commitOpenEntry();
    const QString name = ExportCommand::proposedName(*child, QStringLiteral(".xlsx"));
    const QStringList forms = {tr("Workbook of the schedule's figures (*.xlsx)"),
                               tr("Workbook with live formulas: a change carries down the schedule (*.xlsx)")};
    int form = m_form;
    const QString path = m_host.files().saveFileNameOfType(tr("Export Schedule as Spreadsheet"), name, forms, &form);
    if (path.isEmpty())
        return;
    m_form = form;
    if (ExportCommand::refusesTheDocument(m_host, *child, path))
        return;
    SpreadsheetExport::Options options;
    options.formulas = form == 1;
    options.translatedTitles = true;
    QString error;
    const bool written = SpreadsheetExport::write(path, child->doc(), options, &error);
    ExportCommand::tellOutcome(m_host, path, written, error);
}
