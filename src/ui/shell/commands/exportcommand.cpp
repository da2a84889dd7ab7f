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
    const LoanDocument &doc = child->doc();
    const QString name = proposedName(*child, QStringLiteral(".csv"));
    // The form is the file type the dialog offers; a spreadsheet where the decimal sign is a
    // comma reads only the form made for it.
    const QLocale locale = doc.format().locale();
    const QStringList forms = {tr("For a spreadsheet in this language (*.csv)"),
                               tr("Plain CSV for programs: commas, periods, English titles (*.csv)")};
    int form = ScheduleExport::defaultCsvForm(locale) == ScheduleExport::CsvForm::Spreadsheet ? 0 : 1;
    const QString path = m_host.files().saveFileNameOfType(tr("Export Schedule as CSV"), name, forms, &form);
    if (path.isEmpty() || refusesTheDocument(m_host, *child, path))
        return;
    QString error;
    const bool written = ScheduleExport::writeCsv(
        path, doc, form == 0 ? ScheduleExport::CsvForm::Spreadsheet : ScheduleExport::CsvForm::Plain, locale, &error);
    tellOutcome(m_host, path, written, error);
}

QString ExportCommand::proposedName(const DocumentWindow &child, const QString &suffix)
{
    const LoanDocument &doc = child.doc();
    const QFileInfo source(doc.fileName.isEmpty() ? child.caption() : doc.fileName);
    const QString base = source.completeBaseName() + suffix;
    return source.isAbsolute() ? QDir(source.absolutePath()).filePath(base) : base;
}

bool ExportCommand::refusesTheDocument(DocumentHost &host, const DocumentWindow &child, const QString &path)
{
    if (!SafeSave::sameFile(path, child.filePath()))
        return false;
    host.messages().message(
        tr("'%1' is the document itself: the schedule would replace it. Export it under another name.").arg(path),
        applicationTitle(), MessageSink::Icon::Critical);
    return true;
}

void ExportCommand::tellOutcome(DocumentHost &host, const QString &path, bool written, const QString &error)
{
    if (written)
        host.files().saved(path);
    else
        host.messages().message(tr("The schedule could not be written to '%1': %2.").arg(path, error),
                                applicationTitle(), MessageSink::Icon::Critical);
}
