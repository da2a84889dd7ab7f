#include "ui/shell/commands/renewcommand.h"

#include "core/loandocument.h"
#include "core/messagesink.h"
#include "editing/documenteditor.h"
#include "renewal/renewal.h"
#include "ui/renewal/renewaldialog.h"
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentwindow.h"

#include <QAction>
#include <QMainWindow>

RenewCommand::RenewCommand(DocumentHost &host, QObject *parent)
    : QObject(parent), m_host(host), m_action(new QAction(tr("Re&new at End of Term..."), this))
{
    m_action->setObjectName(QStringLiteral("renewAction"));
    m_action->setStatusTip(tr("Renews the loan for a new term at a new rate"));
    connect(m_action, &QAction::triggered, this, &RenewCommand::renew);
}

void RenewCommand::updateEnabled(bool documentInFront)
{
    m_documentInFront = documentInFront;
    const DocumentWindow *child = m_host.activeDocument();
    m_action->setEnabled(documentInFront && child && child->currentView() == DocumentWindow::View::Detailed
                         && Renewal::startOf(child->doc()).renewable);
}

void RenewCommand::renew()
{
    // The rule again: the schedule may have changed since the menu was last brought up to date.
    updateEnabled(m_documentInFront);
    DocumentWindow *child = m_host.activeDocument();
    if (!child || !m_action->isEnabled())
        return;
    child->commitOpenEntry();
    RenewalDialog dialog(child->doc(), m_host.messages(), m_host.mainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString refusal;
    if (!Renewal::apply(*child->editor(), dialog.request(), &refusal))
        m_host.messages().message(refusal, dialog.windowTitle(), MessageSink::Icon::Warning);
    updateEnabled(m_documentInFront);
}
