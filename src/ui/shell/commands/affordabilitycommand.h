#pragma once
// File > "A&ffordability...": how much can I borrow, in a dialog of its own over no document.
#include <QObject>

class DisplayFormat;
class DocumentHost;
class QAction;

class AffordabilityCommand final : public QObject
{
    Q_OBJECT
public:
    AffordabilityCommand(DocumentHost &host, const DisplayFormat &format, QObject *parent = nullptr);

    QAction *action() const { return m_action; }
    void showDialog();

private:
    DocumentHost &m_host;
    const DisplayFormat &m_format;
    QAction *m_action;
};
