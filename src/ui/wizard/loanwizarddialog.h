#pragma once
// The loan data wizard dialog: four step panels beside a picture, Back / Next (Finish) / Cancel.
// Every user edit goes to LoanWizardModel, which holds the rules; the dialog then shows the
// model's state again. Finish writes the loan into the document it was opened on.
#include "wizard/loanwizardmodel.h"

#include <QDialog>

#include <array>

class LoanDocument;
class DateEdit;
class MessageSink;
class NumericEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

class LoanWizardDialog : public QDialog
{
    Q_OBJECT

public:
    // `interestCompound` is the stored "Interest Compound" setting (used for a new document).
    LoanWizardDialog(LoanDocument &doc, bool editProperties, const QString &interestCompound, QWidget *parent = nullptr);
    ~LoanWizardDialog() override;

    // What the caller learns once the dialog has closed.
    const LoanWizardModel::Outcome &outcome() const { return m_outcome; }
    const LoanWizardModel &model() const { return m_model; }
    // A new document's "Round each period to the cent": the user's setting (Options).
    void setNewDocumentRounding(bool on);
    // The decorative picture beside the steps; left out where the screen is too small for it.
    void setPictureShown(bool shown);
    // Where Finish asks before Properties removes change records the new loan leaves out;
    // without it such a Finish does not go through.
    void setMessages(MessageSink *messages) { m_messages = messages; }

public slots:
    void reject() override; // Cancel and Esc

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createStep1();
    QWidget *createStep2();
    QWidget *createStep3();
    QWidget *createStep4();
    NumericEdit *createNumeric(LoanWizardModel::Field field, const char *name, const QString &toolTip = {});
    QLineEdit *createDisplay(const char *name);
    QToolButton *createArrow(LoanWizardModel::Calculated field, const char *name, const QString &toolTip);
    QLabel *createNote(const char *name, int lines);
    void connectHandlers();
    void setTabOrder();

    void goToNextStep();
    void goToPreviousStep();
    // Shows the model's state in the widgets; the program's own writes raise no handler.
    void showModel();
    void focusStep();
    QWidget *stepFocusWidget() const; // the field focusStep gives the focus
    QColor colourOf(LoanWizardModel::Colour colour) const;
    // A note of the rules under a field (empty: none), read with the boxes it is about.
    static void showNote(QLabel *note, const QString &text, const QList<QWidget *> &boxes);

    LoanDocument &m_doc;
    LoanWizardModel m_model;
    LoanWizardModel::Outcome m_outcome;
    MessageSink *m_messages = nullptr;
    bool m_loading = true;

    QStackedWidget *m_steps = nullptr;
    QLabel *m_picture = nullptr;
    QPushButton *m_backButton = nullptr, *m_nextButton = nullptr, *m_cancelButton = nullptr;
    QRadioButton *m_personalLoanRadio = nullptr, *m_mortgageLoanRadio = nullptr;
    QComboBox *m_compoundingCombo = nullptr;
    QLineEdit *m_titleEdit = nullptr;
    QPlainTextEdit *m_commentsEdit = nullptr;
    std::array<NumericEdit *, LoanWizardModel::kFieldCount> m_numeric{};
    std::array<QLineEdit *, LoanWizardModel::kFieldCount> m_display{};
    QComboBox *m_amortUnitCombo = nullptr, *m_frequencyCombo = nullptr, *m_periodsPerYearCombo = nullptr;
    std::array<QToolButton *, 4> m_arrows{};
    DateEdit *m_firstPaymentDueEdit = nullptr;
    QLabel *m_downPaymentNote = nullptr, *m_amortizationNote = nullptr;
    QCheckBox *m_roundToCentsCheck = nullptr;
};
