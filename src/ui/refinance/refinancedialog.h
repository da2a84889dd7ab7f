#pragma once
// The refinance dialog (Tools > "Refinance..."): from a date, a new loan of the balance, the
// penalty and the fees at a new rate, over an amortization (empty: what is left) and a term
// (empty: the payments left in the term). It shows the old and the new loan side by side (the
// payment, the interest over the new term, the balance at its end), the new loan's amount, the
// interest saved and the break-even date, as read-only fields. It changes nothing. The penalty
// starts at three months' interest on the date; "Prepayment Penalty..." computes another.
// "Compare" ends the dialog so that the caller opens both loans in the comparison window. The
// rules are Refinance::plan's.
#include "core/privilegelimits.h"
#include "refinance/refinanceplan.h"

#include <QDialog>

class DateEdit;
class NumericEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class RefinanceDialog final : public QDialog
{
    Q_OBJECT
public:
    RefinanceDialog(const LoanDocument &doc, const PrivilegeLimits &limits, DateValue date, QWidget *parent = nullptr);

    // What exec() returns for "Compare": the caller opens the new loan (plan()->newDocument)
    // beside the document in the comparison window.
    static constexpr int kCompare = 2;

    const Refinance::Request &request() const { return m_request; }
    const Expected<Refinance::Plan> &plan() const { return m_plan; }

    // The controls, for the tests.
    DateEdit *dateEdit() const { return m_date; }
    NumericEdit *annualRateEdit() const { return m_rate; }
    NumericEdit *amortizationEdit() const { return m_amortization; }
    NumericEdit *termEdit() const { return m_term; }
    NumericEdit *penaltyEdit() const { return m_penalty; }
    NumericEdit *feesEdit() const { return m_fees; }
    QPushButton *penaltyButton() const { return m_penaltyButton; }
    QPushButton *compareButton() const { return m_compare; }
    // Row: 0 payment, 1 interest over the new term, 2 balance at its end; column: 0 old, 1 new.
    QLineEdit *side(int row, int column) const { return m_sides[row][column]; }
    // 0 the new loan's amount, 1 the interest saved over the term, 2 the break-even date.
    QLineEdit *figure(int i) const { return m_figures[i]; }
    QLabel *refusalLabel() const { return m_refusal; }

private:
    void showPlan();
    void askPenalty();

    const LoanDocument &m_doc;
    const PrivilegeLimits m_limits;
    Refinance::Request m_request;
    Expected<Refinance::Plan> m_plan;

    DateEdit *m_date;
    NumericEdit *m_rate, *m_amortization, *m_term, *m_penalty, *m_fees;
    QPushButton *m_penaltyButton, *m_compare;
    QLineEdit *m_sides[3][2];
    QLineEdit *m_figures[3];
    QLabel *m_refusal;
};
