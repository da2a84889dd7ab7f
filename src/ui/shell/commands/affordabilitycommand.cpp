#include "ui/shell/commands/affordabilitycommand.h"

#include "ui/affordability/affordabilitydialog.h"
#include "ui/shell/windows/documenthost.h"

#include <QAction>
#include <QMainWindow>

AffordabilityCommand::AffordabilityCommand(DocumentHost &host, const DisplayFormat &format, QObject *parent)
    : QObject(parent), m_host(host), m_format(format), m_action(new QAction(tr("A&ffordability..."), this))
{
    m_action->setObjectName(QStringLiteral("affordabilityAction"));
    m_action->setStatusTip(tr("How much you can borrow and the dearest home your down payment buys"));
    connect(m_action, &QAction::triggered, this, &AffordabilityCommand::showDialog);
}

void AffordabilityCommand::showDialog()
{
    AffordabilityDialog dialog(m_format, m_host.mainWindow());
    dialog.exec();
}
