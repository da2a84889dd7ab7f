#pragma once
// The lump sums dialog ("Lump Sums"): lists, adds, replaces and removes the lump sums of a
// document on a copy of its table. The rules are LumpSumList's; the dialog shows them. After OK,
// changed() tells whether the list differs from the document and table() gives the new table;
// the caller writes it through the document's undo stack.
#include "core/privilegelimits.h"
#include "editing/lumpsumlist.h"

#include <QDialog>

class DateEdit;
class DisplayFormat;
class LoanDocument;
class MessageSink;
class NumericEdit;
class QLabel;
class QPushButton;
class QTableWidget;

class LumpSumsDialog final : public QDialog
{
    Q_OBJECT
public:
    // `currentRow` is the schedule row current in the detailed grid (its date and lump sum are
    // proposed).
    LumpSumsDialog(const LoanDocument &doc, const DisplayFormat &format, int currentRow, MessageSink &messages,
                QWidget *parent = nullptr);

    bool changed() const;
    ChangeTable table() const { return m_list.toTable(); }
    // The payment changes, which only a prepayment plan added from the dialog changes.
    const ChangeTable &payments() const { return m_payments; }
    bool planAdded() const { return m_planAdded; }
    // The prepayment privileges the list is checked against (warned of under the list).
    void setPrivileges(const PrivilegeLimits &limits);
    const LumpSumList &list() const { return m_list; }

    // The controls, for the tests.
    DateEdit *dateEdit() const { return m_date; }
    NumericEdit *amountEdit() const { return m_amount; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *addPlanButton() const { return m_addPlan; }
    QLabel *privilegeNote() const { return m_privilegeNote; }
    // The list goes beyond a prepayment privilege (a warning under the list, nothing refused).
    bool warned() const { return m_warned; }
    QTableWidget *lumpSumTable() const { return m_grid; }

private:
    void showLumpSumDate();
    void showLumpSumAmount();
    void updateButtons();
    void fillList(int selected);
    void rowClicked(int row);
    void addClicked();
    void removeClicked();
    void addPlanClicked();
    void showPrivileges();

    const LoanDocument &m_doc;
    const DisplayFormat &m_format;
    MessageSink &m_messages;
    LumpSumList m_list;
    DateValue m_lumpSumDate = 0;
    double m_lumpSumAmount = 0;
    ChangeTable m_payments;
    bool m_planAdded = false, m_warned = false;
    PrivilegeLimits m_limits;

    DateEdit *m_date;
    NumericEdit *m_amount;
    QPushButton *m_add, *m_remove, *m_addPlan;
    QLabel *m_privilegeNote;
    QTableWidget *m_grid;
};
