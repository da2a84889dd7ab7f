#include "shell/commands/exportcommand.h"

#include "core/loandocument.h"
#include "core/messagesink.h"
#include "core/safesave.h"
#include "documents/scheduleexport.h"
#include "shell/dialogs/filechooser.h"
#include "shell/windows/documenthost.h"
#include "shell/windows/frmchild.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

ExportCommand::ExportCommand(DocumentHost &host, QObject *parent)
    : QObject(parent), m_host(host), m_action(new QAction(tr("&Export Schedule as CSV..."), this))
{
    m_action->setObjectName(QStringLiteral("mnuFileExportCsv"));
    m_action->setStatusTip(tr("Writes the schedule to a CSV file for a spreadsheet"));
    connect(m_action, &QAction::triggered, this, &ExportCommand::exportSchedule);
}

void ExportCommand::exportSchedule()
{
    frmChild *child = m_host.activeDocument();
    if (!child)
        return;
    child->commitOpenEntry();
    // Beside the document, named after it: loan.pva gives loan.csv.
    const LoanDocument &doc = child->doc();
    const QFileInfo source(doc.gstrFileName.isEmpty() ? child->caption() : doc.gstrFileName);
    const QString base = source.completeBaseName() + QStringLiteral(".csv");
    const QString name = source.isAbsolute() ? QDir(source.absolutePath()).filePath(base) : base;
    const QString path = m_host.files().saveFileName(tr("Export Schedule as CSV"), name, tr("CSV Files (*.csv)"));
    if (path.isEmpty())
        return;
    if (SafeSave::sameFile(path, child->filePath())) {
        m_host.messages().message(
            tr("'%1' is the document itself: the schedule would replace it. Export it under another name.").arg(path),
            applicationTitle(), MessageSink::Icon::Critical);
        return;
    }
    QString error;
    if (!ScheduleExport::writeCsv(path, doc, &error))
        m_host.messages().message(tr("The schedule could not be written to '%1': %2.").arg(path, error),
                                  applicationTitle(), MessageSink::Icon::Critical);
    else
        m_host.files().saved(path);
}
