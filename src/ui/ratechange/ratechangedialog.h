#pragma once
// The rate change dialog (Edit > "Change Rate..."): on a payment date of the schedule, the new
// annual rate and how the payment follows it (kept, recomputed to end with the amortization, or
// given); before OK, today's figures beside the changed ones and the difference (the payment,
// the balance at the end of the term, the interest over the rest of the loan, the last payment
// date), and for a kept payment its trigger rate. The rules are RateChange's; after OK,
// request() is what the caller hands to RateChange::apply.
#include "ratechange/ratechange.h"

#include <QDialog>

class DateEdit;
class MessageSink;
class NumericEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class RateChangeDialog final : public QDialog
{
    Q_OBJECT
public:
    RateChangeDialog(const LoanDocument &doc, DateValue date, MessageSink &messages, QWidget *parent = nullptr);

    RateChange::Request request() const { return m_request; }
    const RateChange::Outcome &outcome() const { return m_outcome; }

    // The controls, for the tests.
    DateEdit *dateEdit() const { return m_date; }
    NumericEdit *annualRateEdit() const { return m_rate; }
    NumericEdit *paymentEdit() const { return m_payment; }
    QRadioButton *keepRadio() const { return m_keep; }
    QRadioButton *recomputeRadio() const { return m_recompute; }
    QRadioButton *givenRadio() const { return m_given; }
    // Row: 0 payment, 1 balance at the end of the term, 2 interest over the rest, 3 last payment
    // date; column: 0 today, 1 after the change, 2 the difference.
    QLineEdit *figure(int row, int column) const { return m_figures[row][column]; }
    QLabel *triggerLabel() const { return m_trigger; }
    QLabel *refusalLabel() const { return m_refusal; }

    void accept() override;

private:
    void readRequest();
    void showOutcome();

    const LoanDocument &m_doc;
    MessageSink &m_messages;
    RateChange::Request m_request;
    RateChange::Outcome m_outcome;

    DateEdit *m_date;
    NumericEdit *m_rate, *m_payment;
    QRadioButton *m_keep, *m_recompute, *m_given;
    QLineEdit *m_figures[4][3];
    QLabel *m_trigger, *m_refusal;
    QPushButton *m_ok;
};
