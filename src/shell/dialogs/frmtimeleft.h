#pragma once
// The "Time Left to Amortize" dialog: from a date of the active document's schedule, how many
// payments and how much time are left if the payment and rate in effect there stay as they are.
// The arithmetic is TimeLeft::compute; this dialog only shows it. A date may also be typed into
// the list's box: a date of the schedule chooses its row, any other shows no figures and is
// refused with a note, so the figures shown are always those of the date in the box.
#include <QDialog>

class DateEdit;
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
    ~frmTimeLeft() override;

    QComboBox *cboDate() const { return m_cboDate; }
    QLineEdit *txtPayments() const { return m_txtPayments; }
    QLineEdit *txtYears() const { return m_txtYears; }
    QLineEdit *txtLastPayment() const { return m_txtLastPayment; }
    DateEdit *typedDate() const { return m_typedDate; }
    // The note shown for a typed date no row falls on.
    QString lastNote() const { return m_lastNote; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cboDateClick(int index);
    void dateTyped(QDate date);
    int itemOfDate(QDate date) const;
    void commitTypedDate();

    const LoanDocument &m_doc;
    const DisplayFormat &m_format;
    MessageSink &m_messages;
    QComboBox *m_cboDate;
    DateEdit *m_typedDate;
    QString m_lastNote;
    QLineEdit *m_txtPayments, *m_txtYears, *m_txtLastPayment;
};
