#pragma once
// Edit > "C&hange Rate...": the rate change dialog over the document in front, on the payment
// date of the current row (or the first payment after it), and its OK as one undoable
// "Rate Change". Offered in the detailed view of a document.
#include <QObject>

class DocumentHost;
class QAction;

class RateChangeCommand final : public QObject
{
    Q_OBJECT
public:
    RateChangeCommand(DocumentHost &host, QObject *parent = nullptr);

    QAction *action() const { return m_action; }
    // The enabling rule: `documentInFront` (no comparison in front) and the detailed view.
    void updateEnabled(bool documentInFront);
    void changeRate();

private:
    DocumentHost &m_host;
    QAction *m_action;
    bool m_documentInFront = false;
};
