#pragma once
// Edit > "Prepay&ment Plan...": the prepayment plan dialog on the current document; its OK is
// one "Prepayment Plan" change on the document's undo stack.
#include <QObject>

class DocumentHost;
class QAction;
struct PrivilegeLimits;

class PrepaymentCommand final : public QObject
{
    Q_OBJECT
public:
    // `limits` is the user's setting, read each time the dialog opens.
    PrepaymentCommand(DocumentHost &host, const PrivilegeLimits &limits, QObject *parent = nullptr);

    QAction *action() const { return m_action; }
    void showPlan();

private:
    DocumentHost &m_host;
    const PrivilegeLimits &m_limits;
    QAction *m_action;
};
