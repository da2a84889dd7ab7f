#include "ui/shell/commands/affordabilitycommand.h"

#include "core/appstate.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "ui/affordability/affordabilitydialog.h"
#include "wizard/loanwizardmodel.h"
#include "ui/shell/windows/documenthost.h"

#include <QAction>
#include <QDate>
#include <QMainWindow>

AffordabilityCommand::AffordabilityCommand(DocumentHost &host, const AppState &state,
                                           std::function<void(const LoanDocument &)> newLoan, QObject *parent)
    : QObject(parent), m_host(host), m_state(state), m_newLoan(std::move(newLoan)),
      m_action(new QAction(tr("A&ffordability..."), this))
{
    m_action->setObjectName(QStringLiteral("affordabilityAction"));
    m_action->setStatusTip(tr("How much you can borrow and the dearest home your down payment buys"));
    connect(m_action, &QAction::triggered, this, &AffordabilityCommand::showDialog);
}

void AffordabilityCommand::showDialog()
{
    AffordabilityDialog dialog(m_state.format, m_host.mainWindow());
    if (dialog.exec() != QDialog::Accepted || !dialog.newLoan() || !m_newLoan)
        return;
    // The loan the wizard makes of those figures, as New would: the price and down payment on
    // step 2 (and so Canada's insurance premium), the rate and amortization on step 3, the
    // payment computed; the new document then opens with the wizard on it to check and change.
    const AffordabilityDialog::NewLoan loan = *dialog.newLoan();
    LoanWizardModel w(m_state.format);
    w.openNew(QString::number(codeNumber(loan.compounding)), QDate::currentDate());
    w.activate();
    w.chooseCompounding(LoanWizardModel::mortgageCompoundingPosition(loan.compounding));
    w.next();
    w.editPurchasePrice(loan.price);
    w.editDownDollars(loan.downPayment);
    w.next();
    w.chooseCalculatedField(LoanWizardModel::Calculated::BasicPayment);
    w.editAnnualRate(loan.annualRatePercent);
    w.editAmortization(loan.amortizationYears);
    LoanDocument doc(&m_state.format);
    if (w.nextEnabled()) {
        w.next();
        // Before the term: the full count follows the setting, as New's does.
        w.chooseRoundToCents(m_state.roundToCents);
        if (w.finish(doc)) {
            m_newLoan(doc);
            return;
        }
    }
    // Figures the rules of affordability take but a loan does not (a rate beyond the wizard's):
    // said, rather than the dialog closing on nothing.
    m_host.messages().message(tr("No loan can be made of these figures: the loan wizard does not take them. "
                                 "Use File > New... to describe the loan."),
                              applicationTitle(), MessageSink::Icon::Warning);
}
