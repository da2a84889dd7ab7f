#include "ui/shell/commands/prepaymentcommand.h"

#include "core/loandocument.h"
#include "editing/documenteditor.h"
#include "ui/prepayment/prepaymentplandialog.h"
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/views/celleditor.h"
#include "ui/views/schedulegrid.h"

#include <QAction>
#include <QMainWindow>

PrepaymentCommand::PrepaymentCommand(DocumentHost &host, const PrivilegeLimits &limits, QObject *parent)
    : QObject(parent), m_host(host), m_limits(limits), m_action(new QAction(tr("Prepay&ment Plan..."), this))
{
    m_action->setObjectName(QStringLiteral("prepaymentPlanAction"));
    m_action->setStatusTip(tr("Adds a recurring lump sum or payment increase"));
    connect(m_action, &QAction::triggered, this, &PrepaymentCommand::showPlan);
}

void PrepaymentCommand::showPlan()
{
    DocumentWindow *child = m_host.activeDocument();
    if (!child)
        return;
    CellEditor *cells = child->cellEditor();
    cells->followScroll();
    PrepaymentPlanDialog dialog(child->doc(), child->doc().format(), m_limits, m_host.mainWindow());
    if (dialog.exec() == QDialog::Accepted && dialog.planResult().records() > 0)
        child->editor()->setTables(dialog.planResult().tables, PrepaymentPlan::changeName());
    cells->placeOverCell();
}
