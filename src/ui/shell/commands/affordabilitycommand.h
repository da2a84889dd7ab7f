#pragma once
// File > "A&ffordability...": how much can I borrow, in a dialog of its own over no document.
#include <QObject>

#include <functional>

struct AppState;
class LoanDocument;
class DocumentHost;
class QAction;

class AffordabilityCommand final : public QObject
{
    Q_OBJECT
public:
    // `newLoan` opens a new document on a loan ("New Loan from This..."): the main window's
    // lifecycle, with the wizard on it.
    AffordabilityCommand(DocumentHost &host, const AppState &state,
                         std::function<void(const LoanDocument &)> newLoan, QObject *parent = nullptr);

    QAction *action() const { return m_action; }
    void showDialog();

private:
    DocumentHost &m_host;
    const AppState &m_state;
    std::function<void(const LoanDocument &)> m_newLoan;
    QAction *m_action;
};
