#pragma once
// The prepayment penalty dialog (Tools > "Prepayment Penalty..."): on a date, whether the rate is
// fixed or variable, the comparison rate (given, or by the posted-rate method) and whether the
// lump-sum privilege not yet used comes off the balance (at first as the user's Options say,
// PrivilegeLimits::deductFromPenalty, on by default); it shows the balance on the date, the months
// left in the term, three months' interest, the interest rate differential, the privilege
// deducted and the penalty, as read-only fields. It changes nothing. The rules are
// PenaltyQuote's. Opened from the refinance dialog it offers "Use This Penalty".
#include "core/privilegelimits.h"
#include "penalty/penaltyquote.h"

#include <QDialog>

class DateEdit;
class NumericEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PenaltyDialog final : public QDialog
{
    Q_OBJECT
public:
    enum class Use
    {
        Show, // Close only
        Offer, // "Use This Penalty" accepts the dialog with the penalty shown
    };
    PenaltyDialog(const LoanDocument &doc, const PrivilegeLimits &limits, DateValue date, Use use = Use::Show,
                  QWidget *parent = nullptr);

    const PenaltyQuote::Request &request() const { return m_request; }
    // The quote the dialog shows, or why there is none.
    const Expected<PenaltyQuote::Quote> &quote() const { return m_quote; }

    // The controls, for the tests.
    DateEdit *dateEdit() const { return m_date; }
    QRadioButton *fixedRadio() const { return m_fixed; }
    QRadioButton *variableRadio() const { return m_variable; }
    QRadioButton *givenRadio() const { return m_given; }
    QRadioButton *postedRadio() const { return m_posted; }
    NumericEdit *comparisonRateEdit() const { return m_comparison; }
    NumericEdit *postedThenEdit() const { return m_postedThen; }
    NumericEdit *postedNowEdit() const { return m_postedNow; }
    QCheckBox *privilegeCheck() const { return m_privilege; }
    // 0 balance on date, 1 months left, 2 contract rate, 3 three months' interest, 4 interest
    // rate differential, 5 privilege deducted, 6 penalty.
    QLineEdit *figure(int i) const { return m_figures[i]; }
    QLabel *refusalLabel() const { return m_refusal; }

private:
    void showQuote();

    const LoanDocument &m_doc;
    const PrivilegeLimits m_limits;
    PenaltyQuote::Request m_request;
    Expected<PenaltyQuote::Quote> m_quote;

    DateEdit *m_date;
    QRadioButton *m_fixed, *m_variable, *m_given, *m_posted;
    NumericEdit *m_comparison, *m_postedThen, *m_postedNow;
    QCheckBox *m_privilege;
    QLineEdit *m_figures[7];
    QLabel *m_refusal;
    QPushButton *m_use = nullptr;
};
