#include "ui/shell/commands/exportcommand.h"

#include "core/loandocument.h"
#include "core/messagesink.h"
#include "core/safesave.h"
#include "documents/scheduleexport.h"
#include "ui/shell/dialogs/filechooser.h"
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentwindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

ExportCommand::ExportCommand(DocumentHost &host, QObject *parent)
    : QObject(parent), m_host(host), m_action(new QAction(tr("&Export Schedule as CSV..."), this))
{
    m_action->setObjectName(QStringLiteral("exportCsvAction"));
    m_action->setStatusTip(tr("Writes the schedule to a CSV file for a spreadsheet"));
    connect(m_action, &QAction::triggered, this, &ExportCommand::exportSchedule);
}

void ExportCommand::exportSchedule()
{
    DocumentWindow *child = m_host.activeDocument();
    if (!child)
        return;
    child->commitOpenEntry();
    // Beside the document, named after it: loan.pva gives loan.csv.
    const LoanDocument &doc = child->doc();
    const QFileInfo source(doc.fileName.isEmpty() ? child->caption() : doc.fileName);
    const QString base = source.completeBaseName() + QStringLiteral(".csv");
    const QString name = source.isAbsolute() ? QDir(source.absolutePath()).filePath(base) : base;
    // The form is the file type the dialog offers; a spreadsheet where the decimal sign is a
    // comma reads only the form made for it.
    const QLocale locale = doc.format().locale();
    const QStringList forms = {tr("For a spreadsheet in this language (*.csv)"),
                               tr("Plain CSV for programs: commas, periods, English titles (*.csv)")};
    int form = ScheduleExport::defaultCsvForm(locale) == ScheduleExport::CsvForm::Spreadsheet ? 0 : 1;
    const QString path = m_host.files().saveFileNameOfType(tr("Export Schedule as CSV"), name, forms, &form);
    if (path.isEmpty())
        return;
    if (SafeSave::sameFile(path, child->filePath())) {
        m_host.messages().message(
            tr("'%1' is the document itself: the schedule would replace it. Export it under another name.").arg(path),
            applicationTitle(), MessageSink::Icon::Critical);
        return;
    }
    QString error;
    if (!ScheduleExport::writeCsv(path, doc,
                                  form == 0 ? ScheduleExport::CsvForm::Spreadsheet : ScheduleExport::CsvForm::Plain,
                                  locale, &error))
        m_host.messages().message(tr("The schedule could not be written to '%1': %2.").arg(path, error),
                                  applicationTitle(), MessageSink::Icon::Critical);
    else
        m_host.files().saved(path);
}
