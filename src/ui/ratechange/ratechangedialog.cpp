/*
 * Builds a dialog that tries out a rate change on a loan and shows its effect before it is
 * accepted. The constructor fills the boxes from the schedule row at the given date and wires
 * their signals to showOutcome(). That method reads the boxes into m_request through
 * readRequest(), has RateChange::plan work out m_outcome, and writes the figures, the trigger text
 * or the refusal from it. accept() runs the same pass again and closes the dialog only when the
 * outcome is ok. The document is held as a const reference, so the change itself is left to the
 * caller, who takes request() afterwards.
 */
#include "ui/ratechange/ratechangedialog.h"

#include "core/functions.h"
#include "core/loancomparison.h"
#include "core/messagesink.h"
#include "core/termdates.h"
#include "editing/celleditrules.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/radiotabstop.h"
#include "ui/widgets/windowplacement.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Functions;

// The document and the message sink are kept by reference, so both must outlive the dialog. The
// widgets are created first and connected afterwards, because showOutcome() writes to nearly all
// of them.
RateChangeDialog::RateChangeDialog(const LoanDocument &doc, DateValue date, MessageSink &messages, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_messages(messages)
{
    setObjectName(QStringLiteral("rateChangeDialog"));
    setWindowTitle(tr("Change Rate"));
    const DisplayFormat &f = doc.format();
    // Row 0 means that no payment falls on the date; the rate and payment boxes then start from
    // the document's own annual rate and basic payment.
    const int row = RateChange::paymentRowOn(doc, date);
    const ScheduleRow *current = row ? &doc.schedule.row(row) : nullptr;

    // When, and the new rate.
    auto *when = new QFormLayout;
    m_date = new DateEdit(this);
    m_date->setObjectName(QStringLiteral("dateEdit"));
    m_date->setLocale(f.locale());
    m_date->setDisplayFormat(f.dateFormat());
    const TermDates term = doc.termDates();
    m_date->setDateRange(toQDate(doc.firstPaymentDue), toQDate(term.lastDue));
    m_date->setDate(toQDate(date));
    when->addRow(tr("Payment &Date:"), m_date);
    m_rate = new NumericEdit(CellEditRules::boxFormat(CellEditRules::EditColumn::AnnualRate), f, this);
    m_rate->setObjectName(QStringLiteral("annualRateEdit"));
    // The rate is stored as a fraction and edited as a percentage: 0.0525 becomes 5.25. Rounding
    // to three decimals keeps floating-point residue out of the box.
    m_rate->setValue(roundAmount((current ? current->annualRate : doc.annualRate) * 100, 3));
    when->addRow(tr("New Annual &Rate:"), m_rate);

    // How the payment follows.
    auto *payment = new QGroupBox(tr("Payment"), this);
    auto *paymentGrid = new QGridLayout(payment);
    // Created without text, since its label quotes the payment in force at the chosen date;
    // showOutcome() writes it.
    m_keep = new QRadioButton(payment);
    m_keep->setObjectName(QStringLiteral("keepRadio"));
    m_recompute = new QRadioButton(tr("Re&compute it to end the loan with its amortization"), payment);
    m_recompute->setObjectName(QStringLiteral("recomputeRadio"));
    m_given = new QRadioButton(tr("&Give it:"), payment);
    m_given->setObjectName(QStringLiteral("givenRadio"));
    NumericFormat paymentBox = CellEditRules::boxFormat(CellEditRules::EditColumn::Payment);
    paymentBox.kind = NumericFormat::Kind::Money;
    m_payment = new NumericEdit(paymentBox, f, payment);
    m_payment->setObjectName(QStringLiteral("paymentEdit"));
    m_payment->setAccessibleName(tr("Given Payment"));
    m_payment->setValue(current ? current->payment : doc.basicPayment);
    // Checked before the toggled signals are connected, so showOutcome() does not run while the
    // figure fields are still unset.
    m_keep->setChecked(true);
    paymentGrid->addWidget(m_keep, 0, 0, 1, 2);
    paymentGrid->addWidget(m_recompute, 1, 0, 1, 2);
    paymentGrid->addWidget(m_given, 2, 0);
    paymentGrid->addWidget(m_payment, 2, 1);
    paymentGrid->setColumnStretch(1, 1);

    // Today beside the change.
    auto *result = new QGroupBox(tr("What Changes"), this);
    auto *grid = new QGridLayout(result);
    const QString columns[3] = {tr("Today"), tr("After the Change"), tr("Difference")};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(columns[c], result), 0, c + 1);
    const QString rows[4] = {tr("&Payment:"), tr("&Balance at End of Term:"),
                             tr("&Interest over the Rest of the Loan:"), tr("&Last Payment Date:")};
    const QString names[4] = {tr("Payment"), tr("Balance at End of Term"), tr("Interest over the Rest of the Loan"),
                              tr("Last Payment Date")};
    //: The accessible name of a figure: "Payment Today", "Payment after the Change", "Payment Difference".
    const QString forms[3] = {tr("%1 Today"), tr("%1 after the Change"), tr("%1 Difference")};
    const char *objectNames[4] = {"payment", "balance", "interest", "lastPayment"};
    const char *columnNames[3] = {"Today", "After", "Difference"};
    // Grid row 0 and column 0 hold the headings, so figure [r][c] sits at r + 1, c + 1. Its object
    // name is joined from the two tables: row 1, column 1 gives "balanceAfterEdit".
    for (int r = 0; r < 4; ++r) {
        auto *label = new QLabel(rows[r], result);
        grid->addWidget(label, r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            auto *field = new QLineEdit(result);
            field->setObjectName(QString::fromLatin1(objectNames[r]) + QLatin1String(columnNames[c])
                                 + QLatin1String("Edit"));
            field->setReadOnly(true);
            field->setAccessibleName(forms[c].arg(names[r]));
            grid->addWidget(field, r + 1, c + 1);
            m_figures[r][c] = field;
        }
        // The row's key goes to what the change gives.
        label->setBuddy(m_figures[r][1]);
    }
    m_trigger = new QLabel(result);
    m_trigger->setObjectName(QStringLiteral("triggerLabel"));
    m_trigger->setWordWrap(true);
    m_trigger->setAccessibleName(tr("Trigger Rate"));
    m_trigger->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow setTextInteractionFlags, which sets a focus policy of its own; with StrongFocus
    // the label can also be reached by Tab.
    m_trigger->setFocusPolicy(Qt::StrongFocus);
    m_trigger->setMinimumHeight(2 * m_trigger->fontMetrics().lineSpacing());
    grid->addWidget(m_trigger, 5, 0, 1, 4);
    m_refusal = new QLabel(result);
    m_refusal->setObjectName(QStringLiteral("refusalLabel"));
    m_refusal->setWordWrap(true);
    // Room for a refusal of two lines, so that the dialog keeps its size as one comes and goes.
    m_refusal->setMinimumHeight(2 * m_refusal->fontMetrics().lineSpacing());
    // With word wrap on, a label can shrink to a narrow column; about 60 average characters keep
    // the text wide enough for the height reserved above.
    m_refusal->setMinimumWidth(m_refusal->fontMetrics().averageCharWidth() * 60);
    grid->addWidget(m_refusal, 6, 0, 1, 4);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = box->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("OK"));
    m_ok->setDefault(true);
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // An autoDefault button becomes the default while it has focus. With this off, OK remains the
    // one that Enter presses.
    box->button(QDialogButtonBox::Cancel)->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(when);
    layout->addWidget(payment);
    layout->addWidget(result);
    layout->addWidget(box);

    QWidget *order[] = {m_date, m_rate, m_keep, m_recompute, m_given, m_payment};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The chain goes on from the payment box through the figures row by row, left to right, and
    // ends at the trigger label.
    QWidget *previous = m_payment;
    for (auto &figureRow : m_figures)
        for (QLineEdit *field : figureRow) {
            setTabOrder(previous, field);
            previous = field;
        }
    setTabOrder(previous, m_trigger);

    connect(box, &QDialogButtonBox::accepted, this, &RateChangeDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_date, &DateEdit::dateChanged, this, [this] { showOutcome(); });
    // This connection is made before the one that checks m_given, so typing a payment first
    // computes with the old rule, then again as the radio button toggles. Once m_given is checked
    // it toggles no more, and this connection alone refreshes the figures.
    for (NumericEdit *edit : {m_rate, m_payment})
        connect(edit, &NumericEdit::valueEdited, this, [this] { showOutcome(); });
    // Switching options toggles two buttons, one off and one on; reacting to the one turned on
    // computes the outcome once.
    for (QRadioButton *option : {m_keep, m_recompute, m_given})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showOutcome();
        });
    // Typing a payment chooses to give it.
    connect(m_payment, &NumericEdit::valueEdited, this, [this] { m_given->setChecked(true); });

    showOutcome();
    RadioTabStop::onChecked({m_keep, m_recompute, m_given});
    WindowPlacement::prepareFixedDialog(this);
    // Runs when the event loop is next reached, after the constructor has returned. With this as
    // context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_rate->setFocus();
        m_rate->selectAll();
    });
}

// Copies the boxes into m_request, with 0 for an invalid date and -1 for a rate or payment box
// without a value. Keep is the rule when neither of the other two buttons is checked.
void RateChangeDialog::readRequest()
{
    const QDate date = m_date->date();
    m_request.date = date.isValid() ? fromQDate(date) : 0;
    m_request.annualRatePercent = m_rate->value().value_or(-1);
    m_request.rule = m_recompute->isChecked() ? RateChange::PaymentRule::Recompute
        : m_given->isChecked()                ? RateChange::PaymentRule::Given
                                              : RateChange::PaymentRule::Keep;
    m_request.payment = m_payment->value().value_or(-1);
}

void RateChangeDialog::showOutcome()
{
    readRequest();
    const DisplayFormat &f = m_doc.format();
    m_outcome = RateChange::plan(m_doc, m_request);
    // A text in the date box that is no date: the box says why.
    if (m_request.date == 0)
        m_outcome.refusal = m_date->refusalOfText().isEmpty() ? tr("Type a payment date.") : m_date->refusalOfText();
    // Read after the date's refusal has been put in, so that the fields below are filled from the
    // final outcome.
    const bool ok = m_outcome.ok();
    // Looked up again on each pass, because another date can have another payment in force;
    // without a payment row the label shows no amount.
    const int row = RateChange::paymentRowOn(m_doc, m_request.date);
    const double inForce = row ? m_doc.schedule.row(row).payment : 0;
    m_keep->setText(row ? tr("&Keep it (%1)").arg(f.currency(inForce)) : tr("&Keep it"));

    // Today's figures stand whenever the date is a payment date, the rest only with a change.
    const RateChange::Figures &today = m_outcome.today, &after = m_outcome.after;
    const bool dated = row != 0;
    const double values[3][2] = {{today.payment, after.payment},
                                 {today.balanceAtEndOfTerm, after.balanceAtEndOfTerm},
                                 {today.interestRemaining, after.interestRemaining}};
    // The difference is after minus today: a payment going from 1,200 to 1,250 gives 50, and a
    // fall gives a negative amount. Fields without a valid figure are emptied, so none remain from
    // an earlier request.
    for (int r = 0; r < 3; ++r) {
        m_figures[r][0]->setText(dated ? f.currency(values[r][0]) : QString());
        m_figures[r][1]->setText(ok ? f.currency(values[r][1]) : QString());
        m_figures[r][2]->setText(ok ? LoanComparison::signedCurrency(values[r][1] - values[r][0], f) : QString());
    }
    // The last payment date is handled apart from the loop because it is a date, and its
    // difference is worded by monthsText instead of as currency.
    m_figures[3][0]->setText(dated ? f.formatDate(today.lastPaymentDate) : QString());
    m_figures[3][1]->setText(ok ? f.formatDate(after.lastPaymentDate) : QString());
    m_figures[3][2]->setText(ok ? LoanComparison::monthsText(today.lastPaymentDate, after.lastPaymentDate) : QString());
    m_trigger->setText(ok ? m_outcome.triggerText : QString());
    m_refusal->setText(ok ? QString() : m_outcome.refusal);
}

void RateChangeDialog::accept()
{
    // Planned afresh so that m_request and m_outcome match what the boxes hold at this moment,
    // even if no edit signal came before OK. On a refusal the dialog stays open with its entries
    // after the message.
    showOutcome();
    if (!m_outcome.ok()) {
        m_messages.message(m_outcome.refusal, windowTitle(), MessageSink::Icon::Warning);
        return;
    }
    QDialog::accept();
}
