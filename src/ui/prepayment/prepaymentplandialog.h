#pragma once
// The prepayment plan dialog ("Prepayment Plan"): a recurring lump sum and / or a recurring
// payment increase, with what the plan adds, what it saves against the loan as it is, and the
// prepayment privileges it goes beyond, all shown before OK. The rules are PrepaymentPlan's and
// PrepaymentPrivileges'; after OK, planResult() holds the new change tables for the caller to write
// through the document's undo stack.
#include "core/privilegelimits.h"
#include "prepayment/prepaymentplan.h"

#include <QDialog>

class DateEdit;
class DisplayFormat;
class LoanDocument;
class NumericEdit;
class QGroupBox;
class QLabel;
class ResultText;
class QPushButton;

class PrepaymentPlanDialog final : public QDialog
{
    Q_OBJECT
public:
    // `doc` is computed and holds the change tables the plan starts from; it must outlive the
    // dialog.
    PrepaymentPlanDialog(const LoanDocument &doc, const DisplayFormat &format, const PrivilegeLimits &limits,
                      QWidget *parent = nullptr);

    PrepaymentPlan::Plan plan() const;
    const PrepaymentPlan::Result &planResult() const { return m_result; }

    // The controls, for the tests.
    QGroupBox *lumpSumGroup() const { return m_lumpGroup; }
    QGroupBox *increaseGroup() const { return m_increaseGroup; }
    NumericEdit *amountEdit() const { return m_amount; }
    DateEdit *lumpSumFirstEdit() const { return m_lumpFirst; }
    NumericEdit *lumpSumMonthsEdit() const { return m_lumpMonths; }
    DateEdit *lumpSumLastEdit() const { return m_lumpLast; }
    NumericEdit *percentEdit() const { return m_percent; }
    DateEdit *increaseFirstEdit() const { return m_increaseFirst; }
    NumericEdit *increaseMonthsEdit() const { return m_increaseMonths; }
    DateEdit *increaseLastEdit() const { return m_increaseLast; }
    ResultText *summaryLabel() const { return m_summary; }
    QLabel *privilegeNote() const { return m_privileges; }
    // The plan goes beyond a prepayment privilege (a warning, OK still takes it).
    bool warned() const { return m_warned; }
    QPushButton *okButton() const { return m_ok; }

private:
    DateEdit *dateBox(DateValue value);
    // Why a date box the plan uses holds no date; empty when every one holds one.
    QString unreadDate() const;
    void update();

    const LoanDocument &m_doc;
    const DisplayFormat &m_format;
    PrivilegeLimits m_limits;
    PrepaymentPlan::Result m_result;
    bool m_warned = false;

    QGroupBox *m_lumpGroup, *m_increaseGroup;
    NumericEdit *m_amount, *m_lumpMonths, *m_percent, *m_increaseMonths;
    DateEdit *m_lumpFirst, *m_lumpLast, *m_increaseFirst, *m_increaseLast;
    ResultText *m_summary;
    QLabel *m_privileges;
    QPushButton *m_ok;
};
