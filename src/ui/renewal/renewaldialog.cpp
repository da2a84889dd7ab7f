/*
 * Collects a rate, a number of payments and a payment rule for the next term and previews the
 * renewal as they change. The state at the end of the current term is computed once, into m_start,
 * and supplies both the fixed figures at the top and the starting values of the boxes. Changes run
 * showOutcome(), which reads the controls into m_request, shows the length of the term and hands
 * the request to Renewal::plan. accept() goes through the same method once more and closes the
 * dialog only if the outcome is ok. The document itself is only read.
 */
#include "ui/renewal/renewaldialog.h"

#include "core/functions.h"
#include "core/loanlimits.h"
#include "core/messagesink.h"
#include "editing/celleditrules.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/radiotabstop.h"
#include "ui/widgets/resultfield.h"
#include "ui/widgets/windowplacement.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Functions;

namespace {

// A figure of the renewal: read-only text that Tab reaches, named by its row's label.
ResultField *valueLabel(const QString &name, QWidget *parent)
{
    auto *field = new ResultField(parent);
    field->setObjectName(name);
    return field;
}

} // namespace

// The document and the message sink are kept by reference and must outlive the dialog. The
// document must also stay unchanged while the dialog is open, since m_start is not computed again.
RenewalDialog::RenewalDialog(const LoanDocument &doc, MessageSink &messages, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_messages(messages), m_start(Renewal::startOf(doc))
{
    setObjectName(QStringLiteral("renewalDialog"));
    setWindowTitle(tr("Renew at End of Term"));
    const DisplayFormat &f = doc.format();

    // Where the term ends.
    auto *now = new QGroupBox(tr("End of the Term"), this);
    auto *nowForm = new QFormLayout(now);
    auto *balance = valueLabel(QStringLiteral("balanceLabel"), now);
    balance->setResult(f.currency(m_start.balance));
    nowForm->addRow(tr("Balance at End of Term:"), balance);
    auto *endOfTerm = valueLabel(QStringLiteral("endOfTermLabel"), now);
    endOfTerm->setResult(f.formatDate(m_start.endOfTerm));
    nowForm->addRow(tr("End of Term:"), endOfTerm);
    auto *renewalDate = valueLabel(QStringLiteral("renewalDateLabel"), now);
    renewalDate->setResult(f.formatDate(m_start.renewalDate));
    nowForm->addRow(tr("First Payment of the New Term:"), renewalDate);

    // The new term.
    auto *term = new QGroupBox(tr("New Term"), this);
    auto *termForm = new QFormLayout(term);
    m_rate = new NumericEdit(CellEditRules::boxFormat(CellEditRules::EditColumn::AnnualRate), f, term);
    m_rate->setObjectName(QStringLiteral("annualRateEdit"));
    // m_start holds the rate as a fraction and the box takes a percentage: 0.0525 is shown as
    // 5.25.
    m_rate->setValue(roundAmount(m_start.annualRate * 100, 3));
    termForm->addRow(tr("New Annual &Rate:"), m_rate);
    // The box is set up with kMaxPeriods whatever the loan; m_start.maxTerm, the bound for this
    // loan, is tested in showTermLength().
    m_term = new NumericEdit({NumericFormat::Kind::Whole, 0, 0, double(LoanLimits::kMaxPeriods)}, f, term);
    m_term->setObjectName(QStringLiteral("termEdit"));
    m_term->setValue(double(m_start.defaultTerm));
    termForm->addRow(tr("Number of &Payments:"), m_term);
    m_years = valueLabel(QStringLiteral("termYearsLabel"), term);
    m_months = valueLabel(QStringLiteral("termMonthsLabel"), term);
    // One label for the term length in years and in months, side by side.
    auto *length = new QHBoxLayout;
    length->addWidget(m_years);
    length->addWidget(m_months);
    termForm->addRow(tr("Term Length:"), length);
    // The term length twice, in years and in months: each reads which, then its text ("5 Years").
    m_years->setAccessibleName(tr("Term Length in Years"));
    m_months->setAccessibleName(tr("Term Length in Months"));

    // How the payment is set.
    auto *payment = new QGroupBox(tr("Payment"), this);
    auto *paymentGrid = new QGridLayout(payment);
    m_keepAmortization = new QRadioButton(tr("Recompute it to &keep the amortization"), payment);
    m_keepAmortization->setObjectName(QStringLiteral("keepAmortizationRadio"));
    m_keepPayment = new QRadioButton(tr("Keep it as it &is (%1)").arg(f.currency(m_start.payment)), payment);
    m_keepPayment->setObjectName(QStringLiteral("keepPaymentRadio"));
    m_givenPayment = new QRadioButton(tr("&Give it:"), payment);
    m_givenPayment->setObjectName(QStringLiteral("givenPaymentRadio"));
    NumericFormat paymentBox = CellEditRules::boxFormat(CellEditRules::EditColumn::Payment);
    paymentBox.kind = NumericFormat::Kind::Money;
    m_payment = new NumericEdit(paymentBox, f, payment);
    m_payment->setObjectName(QStringLiteral("paymentEdit"));
    m_payment->setAccessibleName(tr("Given Payment"));
    // Starting from the current payment, choosing to give one changes no amount until the user
    // edits it.
    m_payment->setValue(m_start.payment);
    // Checked before the toggled signals are connected: showOutcome() writes to result fields that
    // are created further down.
    m_keepAmortization->setChecked(true);
    paymentGrid->addWidget(m_keepAmortization, 0, 0, 1, 2);
    paymentGrid->addWidget(m_keepPayment, 1, 0, 1, 2);
    paymentGrid->addWidget(m_givenPayment, 2, 0);
    paymentGrid->addWidget(m_payment, 2, 1);
    paymentGrid->setColumnStretch(1, 1);

    // What it gives.
    auto *result = new QGroupBox(tr("After the Renewal"), this);
    auto *resultForm = new QFormLayout(result);
    m_newPayment = valueLabel(QStringLiteral("newPaymentLabel"), result);
    m_newBalance = valueLabel(QStringLiteral("newBalanceLabel"), result);
    m_newInterest = valueLabel(QStringLiteral("newInterestLabel"), result);
    m_lastPayment = valueLabel(QStringLiteral("lastPaymentLabel"), result);
    resultForm->addRow(tr("Payment:"), m_newPayment);
    resultForm->addRow(tr("Balance at End of New Term:"), m_newBalance);
    resultForm->addRow(tr("Interest over the New Term:"), m_newInterest);
    resultForm->addRow(tr("Last Payment Date:"), m_lastPayment);
    m_refusal = new QLabel(result);
    m_refusal->setObjectName(QStringLiteral("refusalLabel"));
    m_refusal->setWordWrap(true);
    // Room for a refusal, or a warning and the trigger rate of a kept payment, of five lines, so
    // that the dialog keeps its size as they come and go.
    m_refusal->setMinimumHeight(5 * m_refusal->fontMetrics().lineSpacing());
    m_refusal->setMinimumWidth(m_refusal->fontMetrics().averageCharWidth() * 50);
    resultForm->addRow(m_refusal);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = box->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("OK"));
    m_ok->setDefault(true);
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // Cancel would otherwise be auto-default and take over Enter from OK whenever it has the
    // focus.
    box->button(QDialogButtonBox::Cancel)->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(now);
    layout->addWidget(term);
    layout->addWidget(payment);
    layout->addWidget(result);
    layout->addWidget(box);

    setTabOrder(m_rate, m_term);
    setTabOrder(m_term, m_keepAmortization);
    setTabOrder(m_keepAmortization, m_keepPayment);
    setTabOrder(m_keepPayment, m_givenPayment);
    setTabOrder(m_givenPayment, m_payment);

    // This goes to the override below, so OK checks the request again before the dialog can close.
    connect(box, &QDialogButtonBox::accepted, this, &RenewalDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // For the payment box this connection is made first and so runs first, with the rule still as
    // it was. The later connection then checks the "Give it" option, whose toggle computes again
    // with the right rule. If that option is already checked, nothing toggles and this run alone
    // gives the result.
    for (NumericEdit *edit : {m_rate, m_term, m_payment})
        connect(edit, &NumericEdit::valueEdited, this, [this] { showOutcome(); });
    // A switch toggles two buttons, one off and one on; reacting to the one that goes on computes
    // the outcome once per switch.
    for (QRadioButton *option : {m_keepAmortization, m_keepPayment, m_givenPayment})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showOutcome();
        });
    // Typing a payment chooses to give it.
    connect(m_payment, &NumericEdit::valueEdited, this, [this] { m_givenPayment->setChecked(true); });

    // The first run fills the result fields from the starting values, before the dialog's size is
    // prepared.
    showOutcome();
    RadioTabStop::onChecked({m_keepAmortization, m_keepPayment, m_givenPayment});
    WindowPlacement::prepareFixedDialog(this);
    // Deferred until the event loop runs, when exec() has shown the dialog, so that the rate is
    // selected and typing replaces it.
    QTimer::singleShot(0, this, [this] {
        m_rate->setFocus();
        m_rate->selectAll();
    });
}

// Copies the controls into m_request without judging them; the checks are left to showTermLength()
// and Renewal::plan.
void RenewalDialog::readRequest()
{
    // An empty rate becomes -1, which keeps it apart from a rate of 0. An empty term becomes 0,
    // which showTermLength() treats as unknown.
    m_request.annualRatePercent = m_rate->value().value_or(-1);
    m_request.term = int(m_term->value().value_or(0));
    // Keeping the amortization is the fallback when neither of the other two options is checked.
    m_request.rule = m_keepPayment->isChecked() ? Renewal::PaymentRule::KeepPayment
        : m_givenPayment->isChecked()           ? Renewal::PaymentRule::Given
                                                : Renewal::PaymentRule::KeepAmortization;
    // Passed whatever the rule is, so the payment counts as the user's choice only together with
    // PaymentRule::Given.
    m_request.payment = m_payment->value().value_or(0);
}

// Works from m_request, so readRequest() must have run before it.
void RenewalDialog::showTermLength()
{
    // The new term is measured between two dates of the loan's own payment schedule. With
    // m_start.payments at 60 and a term of 36, it runs from number 60 to number 96, which is three
    // years for monthly payments.
    const DateValue from = paymentDate(m_doc.firstPaymentDue, m_doc.frequency, qint32(m_start.payments));
    // The range is tested before the end date is computed. A term of 0 or one above maxTerm blanks
    // both fields instead of showing a length that cannot be had.
    const bool known = m_request.term >= 1 && m_request.term <= m_start.maxTerm;
    const DateValue to =
        known ? paymentDate(m_doc.firstPaymentDue, m_doc.frequency, qint32(m_start.payments + m_request.term)) : 0;
    m_years->setResult(known ? elapsedText(ElapsedForm::YearsMonthsDays, from, to) : QString());
    m_months->setResult(known ? elapsedText(ElapsedForm::MonthsDays, from, to) : QString());
}

// The order matters: the request is read first because both the term length and the plan are
// derived from it. All the result fields are rewritten on each run, so a refusal leaves no figures
// of an earlier outcome behind.
void RenewalDialog::showOutcome()
{
    readRequest();
    showTermLength();
    m_outcome = Renewal::plan(m_doc, m_request);
    const DisplayFormat &f = m_doc.format();
    const bool ok = m_outcome.ok();
    m_newPayment->setResult(ok ? f.currency(m_outcome.payment) : QString());
    m_newBalance->setResult(ok ? f.currency(m_outcome.balanceAtEndOfTerm) : QString());
    m_newInterest->setResult(ok ? f.currency(m_outcome.interest) : QString());
    m_lastPayment->setResult(ok ? f.formatDate(m_outcome.lastPaymentDate) : QString());
    // A refusal, or what the user must know of a renewal that can be made.
    QStringList notes{m_outcome.warning, m_outcome.triggerText};
    // Either note may be empty; dropping the empty ones avoids a blank line. A warning alone gives
    // one entry, and both together are joined by a line break.
    notes.removeAll(QString());
    m_refusal->setText(ok ? notes.join(QLatin1Char('\n')) : m_outcome.refusal);
}

// Computes once more so that request() and outcome() match the controls at the moment of closing.
// On a refusal QDialog::accept() is not reached, so the dialog stays open with the entries intact,
// and the reason is given as a message besides the text in the dialog.
void RenewalDialog::accept()
{
    showOutcome();
    if (!m_outcome.ok()) {
        m_messages.message(m_outcome.refusal, windowTitle(), MessageSink::Icon::Warning);
        return;
    }
    QDialog::accept();
}
