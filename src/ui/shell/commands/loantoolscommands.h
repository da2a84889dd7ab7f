#pragma once
// Tools > "Prepayment &Penalty..." and "&Refinance...": the penalty and refinance dialogs over the
// document in front, on today's date within its term (else its first or last payment date). They
// change nothing. Offered whenever a document is in front.
#include <QObject>

class DocumentHost;
class QAction;
struct PrivilegeLimits;

class LoanToolsCommands final : public QObject
{
    Q_OBJECT
public:
    LoanToolsCommands(DocumentHost &host, const PrivilegeLimits &limits, QObject *parent = nullptr);

    QAction *penaltyAction() const { return m_penalty; }
    QAction *refinanceAction() const { return m_refinance; }
    void setEnabled(bool documentInFront);
    void showPenalty();
    void showRefinance();

private:
    DocumentHost &m_host;
    const PrivilegeLimits &m_limits;
    QAction *m_penalty, *m_refinance;
};
