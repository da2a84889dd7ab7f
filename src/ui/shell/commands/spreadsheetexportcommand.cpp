#include "ui/shell/commands/spreadsheetexportcommand.h"

#include "core/loandocument.h"
#include "core/messagesink.h"
#include "core/safesave.h"
#include "spreadsheet/spreadsheetexport.h"
#include "ui/shell/dialogs/filechooser.h"
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentwindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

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
    // Beside the document, named after it: loan.pva gives loan.xlsx.
    const LoanDocument &doc = child->doc();
    const QFileInfo source(doc.fileName.isEmpty() ? child->caption() : doc.fileName);
    const QString base = source.completeBaseName() + QStringLiteral(".xlsx");
    const QString name = source.isAbsolute() ? QDir(source.absolutePath()).filePath(base) : base;
    const QStringList forms = {tr("Workbook of the schedule's figures (*.xlsx)"),
                               tr("Workbook with live formulas: a change carries down the schedule (*.xlsx)")};
    int form = m_form;
    const QString path = m_host.files().saveFileNameOfType(tr("Export Schedule as Spreadsheet"), name, forms, &form);
    if (path.isEmpty())
        return;
    m_form = form;
    if (SafeSave::sameFile(path, child->filePath())) {
        m_host.messages().message(
            tr("'%1' is the document itself: the schedule would replace it. Export it under another name.").arg(path),
            applicationTitle(), MessageSink::Icon::Critical);
        return;
    }
    SpreadsheetExport::Options options;
    options.formulas = form == 1;
    options.translatedTitles = true;
    QString error;
    if (!SpreadsheetExport::write(path, doc, options, &error))
        m_host.messages().message(tr("The schedule could not be written to '%1': %2.").arg(path, error),
                                  applicationTitle(), MessageSink::Icon::Critical);
    else
        m_host.files().saved(path);
}
