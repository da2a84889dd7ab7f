#pragma once
// Edit > "Re&new at End of Term...": the renewal dialog over the document in front, and its OK as
// one undoable "Renewal". Offered in the detailed view of a document whose schedule leaves a
// balance at the end of its term.
#include <QObject>

class DocumentHost;
class QAction;

class RenewCommand final : public QObject
{
    Q_OBJECT
public:
    RenewCommand(DocumentHost &host, QObject *parent = nullptr);

    QAction *action() const { return m_action; }
    // The enabling rule: `documentInFront` (no comparison in front), the detailed view, a
    // balance left at the end of the term.
    void updateEnabled(bool documentInFront);
    void renew();

private:
    DocumentHost &m_host;
    QAction *m_action;
    bool m_documentInFront = false;
};
