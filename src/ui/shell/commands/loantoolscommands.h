#pragma once
// Tools > "Prepayment &Penalty..." and "&Refinance...": the penalty and refinance dialogs over the
// document in front, on today's date within its term (else its first or last payment date). They
// change nothing; the refinance dialog's "Compare" opens the new loan as an untitled document
// beside the old one in the comparison window. Offered whenever a document is in front.
#include <QObject>

#include <functional>

class DocumentHost;
class DocumentWindow;
class LoanDocument;
class QAction;
struct PrivilegeLimits;

class LoanToolsCommands final : public QObject
{
    Q_OBJECT
public:
    LoanToolsCommands(DocumentHost &host, const PrivilegeLimits &limits, QObject *parent = nullptr);

    // What the refinance dialog's "Compare" does: `loan` (the new one) beside the window `from`.
    using Compare = std::function<void(DocumentWindow *from, const LoanDocument &loan)>;
    void setCompare(Compare compare) { m_compare = std::move(compare); }

    QAction *penaltyAction() const { return m_penalty; }
    QAction *refinanceAction() const { return m_refinance; }
    void setEnabled(bool documentInFront);
    void showPenalty();
    void showRefinance();

private:
    DocumentHost &m_host;
    const PrivilegeLimits &m_limits;
    QAction *m_penalty, *m_refinance;
    Compare m_compare;
};
