#pragma once
// The "Time Left to Amortize" dialog: from a date of the active document's schedule, how many
// payments and how much time are left if the payment and rate in effect there stay as they are,
// and what the schedule itself gives from that date (its payments left and last payment, the
// balance owed). The arithmetic is TimeLeft::compute; this dialog only shows it. A date may also
// be typed into the list's box: a date of the schedule chooses its row, any other shows no
// figures and says so, so the figures shown are always those of the date in the box.
#include <QDialog>

class DateEdit;
class DisplayFormat;
class LoanDocument;
class MessageSink;
class QComboBox;
class QLabel;
class QLineEdit;

class TimeLeftDialog final : public QDialog
{
    Q_OBJECT
public:
    // `currentRow` is the detailed grid's current schedule row (0 none); its date is preselected.
    TimeLeftDialog(const LoanDocument &doc, const DisplayFormat &format, int currentRow, MessageSink &messages,
                QWidget *parent = nullptr);
    ~TimeLeftDialog() override;

    QComboBox *dateCombo() const { return m_dateCombo; }
    QLineEdit *paymentsEdit() const { return m_paymentsEdit; }
    QLineEdit *yearsEdit() const { return m_yearsEdit; }
    QLineEdit *lastPaymentEdit() const { return m_lastPaymentEdit; }
    QLineEdit *schedulePaymentsEdit() const { return m_schedulePaymentsEdit; }
    QLineEdit *scheduleLastPaymentEdit() const { return m_scheduleLastPaymentEdit; }
    QLineEdit *balanceEdit() const { return m_balanceEdit; }
    // What the dialog says of the date chosen: not a payment date, no payment after it, no row on it.
    QLabel *noteLabel() const { return m_note; }
    DateEdit *typedDate() const { return m_typedDate; }
    // The note shown for a typed date no row falls on.
    QString lastNote() const { return m_lastNote; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseDate(int index);
    void dateTyped(QDate date);
    int itemOfDate(QDate date) const;
    void commitTypedDate();
    void clearFigures();
    void showRow(int row); // the figures of schedule row `row`

    const LoanDocument &m_doc;
    const DisplayFormat &m_format;
    MessageSink &m_messages;
    QComboBox *m_dateCombo;
    DateEdit *m_typedDate;
    QString m_lastNote;
    QLineEdit *m_paymentsEdit, *m_yearsEdit, *m_lastPaymentEdit;
    QLineEdit *m_schedulePaymentsEdit, *m_scheduleLastPaymentEdit, *m_balanceEdit;
    QLabel *m_note;
};
