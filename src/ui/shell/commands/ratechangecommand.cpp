#include "ui/shell/commands/ratechangecommand.h"

#include "core/loandocument.h"
#include "core/messagesink.h"
#include "editing/documenteditor.h"
#include "ratechange/ratechange.h"
#include "ui/ratechange/ratechangedialog.h"
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/views/schedulegrid.h"

#include <QAction>
#include <QMainWindow>

namespace {

// The payment date of schedule row `row`, or of the first payment after it; the first payment
// date when there is none.
DateValue paymentDateFrom(const LoanDocument &doc, int row)
{
    const Schedule &grid = doc.schedule;
    for (int r = std::max(row, 1); r < grid.rowCount(); ++r)
        if (grid.row(r).kind == RowKind::Payment)
            return grid.row(r).date;
    return doc.firstPaymentDue;
}

} // namespace

RateChangeCommand::RateChangeCommand(DocumentHost &host, QObject *parent)
    : QObject(parent), m_host(host), m_action(new QAction(tr("C&hange Rate..."), this))
{
    m_action->setObjectName(QStringLiteral("changeRateAction"));
    m_action->setStatusTip(tr("Changes the annual rate on a payment date, the payment kept, recomputed or given"));
    connect(m_action, &QAction::triggered, this, &RateChangeCommand::changeRate);
}

void RateChangeCommand::updateEnabled(bool documentInFront)
{
    m_documentInFront = documentInFront;
    const DocumentWindow *child = m_host.activeDocument();
    m_action->setEnabled(documentInFront && child && child->currentView() == DocumentWindow::View::Detailed);
}

void RateChangeCommand::changeRate()
{
    updateEnabled(m_documentInFront);
    DocumentWindow *child = m_host.activeDocument();
    if (!child || !m_action->isEnabled())
        return;
    child->commitOpenEntry();
    const LoanDocument &doc = child->doc();
    RateChangeDialog dialog(doc, paymentDateFrom(doc, child->grid()->currentRow()), m_host.messages(),
                            m_host.mainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString refusal;
    if (!RateChange::apply(*child->editor(), dialog.request(), &refusal))
        m_host.messages().message(refusal, dialog.windowTitle(), MessageSink::Icon::Information);
}
