#pragma once
// The renewal dialog (Edit > "Renew at End of Term..."): shows the balance at the end of the term
// and its date, asks for the new rate, the new term and how the payment is set, and shows what the
// renewal gives (the payment, the balance at the end of the new term, the interest over it, and
// a warning when the payment does not cover the interest) before OK. The rules are Renewal's; after OK, request() is what the caller hands to Renewal::apply.
#include "renewal/renewal.h"

#include <QDialog>

class MessageSink;
class NumericEdit;
class QLabel;
class ResultField;
class QPushButton;
class QRadioButton;

class RenewalDialog final : public QDialog
{
    Q_OBJECT
public:
    RenewalDialog(const LoanDocument &doc, MessageSink &messages, QWidget *parent = nullptr);

    Renewal::Request request() const { return m_request; }
    const Renewal::Outcome &outcome() const { return m_outcome; }

    // The controls, for the tests.
    NumericEdit *annualRateEdit() const { return m_rate; }
    NumericEdit *termEdit() const { return m_term; }
    NumericEdit *paymentEdit() const { return m_payment; }
    QRadioButton *keepAmortizationRadio() const { return m_keepAmortization; }
    QRadioButton *keepPaymentRadio() const { return m_keepPayment; }
    QRadioButton *givenPaymentRadio() const { return m_givenPayment; }
    ResultField *newPaymentLabel() const { return m_newPayment; }
    ResultField *newBalanceLabel() const { return m_newBalance; }
    ResultField *newInterestLabel() const { return m_newInterest; }
    QLabel *refusalLabel() const { return m_refusal; }

    void accept() override;

private:
    void readRequest();
    void showOutcome();
    void showTermLength();

    const LoanDocument &m_doc;
    MessageSink &m_messages;
    Renewal::Start m_start;
    Renewal::Request m_request;
    Renewal::Outcome m_outcome;

    NumericEdit *m_rate, *m_term, *m_payment;
    QRadioButton *m_keepAmortization, *m_keepPayment, *m_givenPayment;
    ResultField *m_years, *m_months, *m_newPayment, *m_newBalance, *m_newInterest, *m_lastPayment;
    QLabel *m_refusal;
    QPushButton *m_ok;
};
