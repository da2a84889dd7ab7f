#include "ui/shell/commands/loantoolscommands.h"

#include "core/functions.h"
#include "core/loandocument.h"
#include "penalty/penaltyquote.h"
#include "ui/penalty/penaltydialog.h"
#include "ui/refinance/refinancedialog.h"
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentwindow.h"

#include <QAction>
#include <QDate>
#include <QMainWindow>

namespace {
DateValue startDate(const LoanDocument &doc)
{
    return PenaltyQuote::defaultDate(doc, Functions::fromQDate(QDate::currentDate()));
}
} // namespace

LoanToolsCommands::LoanToolsCommands(DocumentHost &host, const PrivilegeLimits &limits, QObject *parent)
    : QObject(parent), m_host(host), m_limits(limits), m_penalty(new QAction(tr("Prepayment &Penalty..."), this)),
      m_refinance(new QAction(tr("&Refinance..."), this))
{
    m_penalty->setObjectName(QStringLiteral("penaltyAction"));
    m_penalty->setStatusTip(tr("Shows what repaying the mortgage before the end of its term costs"));
    m_refinance->setObjectName(QStringLiteral("refinanceAction"));
    m_refinance->setStatusTip(tr("Shows whether a new loan of the balance, the penalty and the fees pays"));
    connect(m_penalty, &QAction::triggered, this, &LoanToolsCommands::showPenalty);
    connect(m_refinance, &QAction::triggered, this, &LoanToolsCommands::showRefinance);
}

void LoanToolsCommands::setEnabled(bool documentInFront)
{
    m_penalty->setEnabled(documentInFront);
    m_refinance->setEnabled(documentInFront);
}

void LoanToolsCommands::showPenalty()
{
    DocumentWindow *child = m_host.activeDocument();
    if (!child)
        return;
    child->commitOpenEntry();
    PenaltyDialog dialog(child->doc(), m_limits, startDate(child->doc()), PenaltyDialog::Use::Show,
                         m_host.mainWindow());
    dialog.exec();
}

void LoanToolsCommands::showRefinance()
{
    DocumentWindow *child = m_host.activeDocument();
    if (!child)
        return;
    child->commitOpenEntry();
    RefinanceDialog dialog(child->doc(), m_limits, startDate(child->doc()), m_host.mainWindow());
    if (dialog.exec() == RefinanceDialog::kCompare && dialog.plan() && m_compare)
        m_compare(child, dialog.plan()->newDocument);
}
