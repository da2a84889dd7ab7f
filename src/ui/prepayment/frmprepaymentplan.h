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
class QPushButton;

class frmPrepaymentPlan final : public QDialog
{
    Q_OBJECT
public:
    // `doc` is computed and holds the change tables the plan starts from; it must outlive the
    // dialog.
    frmPrepaymentPlan(const LoanDocument &doc, const DisplayFormat &format, const PrivilegeLimits &limits,
                      QWidget *parent = nullptr);

    PrepaymentPlan::Plan plan() const;
    const PrepaymentPlan::Result &planResult() const { return m_result; }

    // The controls, for the tests.
    QGroupBox *fraLumpSums() const { return m_lumpGroup; }
    QGroupBox *fraIncreases() const { return m_increaseGroup; }
    NumericEdit *txtAmount() const { return m_amount; }
    DateEdit *txtLumpSumFirst() const { return m_lumpFirst; }
    NumericEdit *txtLumpSumMonths() const { return m_lumpMonths; }
    DateEdit *txtLumpSumLast() const { return m_lumpLast; }
    NumericEdit *txtPercent() const { return m_percent; }
    DateEdit *txtIncreaseFirst() const { return m_increaseFirst; }
    NumericEdit *txtIncreaseMonths() const { return m_increaseMonths; }
    DateEdit *txtIncreaseLast() const { return m_increaseLast; }
    QLabel *lblSummary() const { return m_summary; }
    QLabel *lblPrivileges() const { return m_privileges; }
    // The plan goes beyond a prepayment privilege (a warning, OK still takes it).
    bool warned() const { return m_warned; }
    QPushButton *cmdOk() const { return m_ok; }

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
    QLabel *m_summary, *m_privileges;
    QPushButton *m_ok;
};
