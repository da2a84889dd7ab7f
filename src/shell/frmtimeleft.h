#pragma once
// The "Time Left to Amortize" dialog: from a date of the active document's schedule, how many
// payments and how much time are left if the payment and rate in effect there stay as they are.
// The arithmetic is TimeLeft::compute; this dialog only shows it.
#include <QDialog>

class DisplayFormat;
class LoanDocument;
class MessageSink;
class QComboBox;
class QLineEdit;

class frmTimeLeft final : public QDialog
{
    Q_OBJECT
public:
    // `currentRow` is the detailed grid's current schedule row (0 none); its date is preselected.
    frmTimeLeft(const LoanDocument &doc, const DisplayFormat &format, int currentRow, MessageSink &messages,
                QWidget *parent = nullptr);

    QComboBox *cboDate() const { return m_cboDate; }
    QLineEdit *txtPayments() const { return m_txtPayments; }
    QLineEdit *txtYears() const { return m_txtYears; }
    QLineEdit *txtLastPayment() const { return m_txtLastPayment; }

private:
    void cboDateClick(int index);

    const LoanDocument &m_doc;
    const DisplayFormat &m_format;
    MessageSink &m_messages;
    QComboBox *m_cboDate;
    QLineEdit *m_txtPayments, *m_txtYears, *m_txtLastPayment;
};
