/*
 * Lets the user describe a loan that would replace the current one and recomputes the comparison
 * after every edit, without a separate calculate step. The constructor builds the controls,
 * prefills the rate and the penalty from a penalty quote and then calls showPlan(). That method is
 * the one path from the boxes to the figures: it rewrites m_request, asks Refinance::plan for
 * m_plan and fills or blanks the read-only fields. askPenalty() feeds a penalty from a second
 * dialog into the same path. After the dialog ends with kCompare, the caller reads the result from
 * plan().
 */
#include "ui/refinance/refinancedialog.h"

#include "core/functions.h"
#include "core/loanlimits.h"
#include "core/termdates.h"
#include "editing/celleditrules.h"
#include "ui/penalty/penaltydialog.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/windowplacement.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Functions;

// The document is held by reference and read again at each recalculation, so it must outlive the
// dialog; the limits are a copy. m_plan starts as a refusal and stays one until showPlan() runs at
// the end of the constructor.
RefinanceDialog::RefinanceDialog(const LoanDocument &doc, const PrivilegeLimits &limits, DateValue date,
                                 QWidget *parent)
    : QDialog(parent), m_doc(doc), m_limits(limits), m_plan(Refusal{})
{
    setObjectName(QStringLiteral("refinanceDialog"));
    setWindowTitle(tr("Refinance"));
    const DisplayFormat &f = doc.format();
    NumericFormat money = CellEditRules::boxFormat(CellEditRules::EditColumn::Payment);
    money.kind = NumericFormat::Kind::Money;

    auto *loan = new QGroupBox(tr("New Loan"), this);
    auto *form = new QFormLayout(loan);
    m_date = new DateEdit(loan);
    m_date->setObjectName(QStringLiteral("dateEdit"));
    m_date->setLocale(f.locale());
    m_date->setDisplayFormat(f.dateFormat());
    const TermDates term = doc.termDates();
    m_date->setDateRange(toQDate(term.start()), toQDate(term.lastDue));
    m_date->setDate(toQDate(date));
    form->addRow(tr("Refinancing &Date:"), m_date);
    m_rate = new NumericEdit(CellEditRules::boxFormat(CellEditRules::EditColumn::AnnualRate), f, loan);
    m_rate->setObjectName(QStringLiteral("annualRateEdit"));
    form->addRow(tr("New Annual &Rate:"), m_rate);
    // This box and the term box may stay empty: showPlan() then leaves the optional in the request
    // unset instead of passing 0.
    m_amortization = new NumericEdit({NumericFormat::Kind::Decimal, 3, 0, LoanLimits::kMaxAmortization, true}, f, loan);
    m_amortization->setObjectName(QStringLiteral("amortizationEdit"));
    m_amortization->setPlaceholderText(tr("What is left"));
    form->addRow(tr("&Amortization (years):"), m_amortization);
    m_term = new NumericEdit({NumericFormat::Kind::Whole, 0, 0, double(LoanLimits::kMaxPeriods)}, f, loan);
    m_term->setObjectName(QStringLiteral("termEdit"));
    m_term->setPlaceholderText(tr("The payments left in the term"));
    form->addRow(tr("&Term (payments):"), m_term);
    m_penalty = new NumericEdit(money, f, loan);
    m_penalty->setObjectName(QStringLiteral("penaltyEdit"));
    m_penaltyButton = new QPushButton(tr("Prepayment P&enalty..."), loan);
    m_penaltyButton->setObjectName(QStringLiteral("penaltyButton"));
    // Push buttons in a dialog are auto-default, so without this Enter in a box could open the
    // penalty dialog.
    m_penaltyButton->setAutoDefault(false);
    auto *penaltyRow = new QHBoxLayout;
    penaltyRow->addWidget(m_penalty, 1);
    penaltyRow->addWidget(m_penaltyButton);
    form->addRow(tr("&Penalty:"), penaltyRow);
    // The field of this row is a layout, for which QFormLayout sets no buddy, so the label's
    // mnemonic is tied to the box by hand.
    if (auto *label = qobject_cast<QLabel *>(form->labelForField(penaltyRow)))
        label->setBuddy(m_penalty);
    m_fees = new NumericEdit(money, f, loan);
    m_fees->setObjectName(QStringLiteral("feesEdit"));
    m_fees->setValue(0.0);
    form->addRow(tr("&Fees:"), m_fees);

    auto *result = new QGroupBox(tr("Over the New Term"), this);
    auto *grid = new QGridLayout(result);
    grid->addWidget(new QLabel(tr("Old Loan"), result), 0, 1);
    grid->addWidget(new QLabel(tr("New Loan"), result), 0, 2);
    const QString rows[3] = {tr("Pa&yment:"), tr("&Interest over the New Term:"), tr("&Balance at End of Term:")};
    const QString names[3] = {tr("Payment"), tr("Interest over the New Term"), tr("Balance at End of Term")};
    //: The accessible name of a figure: "Payment of the Old Loan".
    const QString forms[2] = {tr("%1 of the Old Loan"), tr("%1 of the New Loan")};
    const char *objectNames[3] = {"payment", "interest", "balance"};
    const char *columnNames[2] = {"Old", "New"};
    // Grid row 0 holds the column headings and column 0 the row labels, hence the + 1 on both. For
    // r = 1 and c = 0 the field is named interestOldEdit and sits at row 2, column 1.
    for (int r = 0; r < 3; ++r) {
        auto *label = new QLabel(rows[r], result);
        grid->addWidget(label, r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            auto *field = new QLineEdit(result);
            field->setObjectName(QLatin1String(objectNames[r]) + QLatin1String(columnNames[c]) + QLatin1String("Edit"));
            field->setReadOnly(true);
            field->setAccessibleName(forms[c].arg(names[r]));
            grid->addWidget(field, r + 1, c + 1);
            m_sides[r][c] = field;
        }
        // A label has a single buddy, so the mnemonic goes to the new loan's field.
        label->setBuddy(m_sides[r][1]);
    }
    auto *totals = new QFormLayout;
    const QString labels[3] = {tr("New Loan Amount:"), tr("Interest Saved over the Term:"), tr("Break-Even Date:")};
    const char *figureNames[3] = {"amountEdit", "savedEdit", "breakEvenEdit"};
    for (int i = 0; i < 3; ++i) {
        m_figures[i] = new QLineEdit(result);
        m_figures[i]->setObjectName(QLatin1String(figureNames[i]));
        m_figures[i]->setReadOnly(true);
        totals->addRow(labels[i], m_figures[i]);
    }
    grid->addLayout(totals, 4, 0, 1, 3);
    m_refusal = new QLabel(result);
    m_refusal->setObjectName(QStringLiteral("refusalLabel"));
    m_refusal->setWordWrap(true);
    // Two lines are reserved even while the text is empty, so a refusal that fits them can come
    // and go without shifting the layout.
    m_refusal->setMinimumHeight(2 * m_refusal->fontMetrics().lineSpacing());
    m_refusal->setMinimumWidth(m_refusal->fontMetrics().averageCharWidth() * 60);
    grid->addWidget(m_refusal, 5, 0, 1, 3);

    auto *box = new QDialogButtonBox(this);
    QPushButton *close = box->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    // A button with ActionRole makes the box emit neither accepted nor rejected, so it needs its
    // own handler. Ending with 2 keeps the result apart from QDialog's Rejected (0) and Accepted
    // (1); a caller must test for kCompare.
    m_compare = box->addButton(tr("Co&mpare"), QDialogButtonBox::ActionRole);
    m_compare->setObjectName(QStringLiteral("compareButton"));
    m_compare->setAutoDefault(false);
    connect(m_compare, &QPushButton::clicked, this, [this] {
        if (m_plan)
            done(kCompare);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(loan);
    layout->addWidget(result);
    layout->addWidget(box);

    QWidget *order[] = {m_date, m_rate, m_amortization, m_term, m_penalty, m_penaltyButton, m_fees};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    QWidget *previous = m_fees;
    // Tab goes row by row: old payment, new payment, old interest and so on, then down the three
    // totals.
    for (auto &sideRow : m_sides)
        for (QLineEdit *field : sideRow) {
            setTabOrder(previous, field);
            previous = field;
        }
    for (QLineEdit *field : m_figures) {
        setTabOrder(previous, field);
        previous = field;
    }

    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_penaltyButton, &QPushButton::clicked, this, &RefinanceDialog::askPenalty);
    // Connected once all the controls exist, because showPlan() reaches into both groups and the
    // button box through plain pointers.
    connect(m_date, &DateEdit::dateChanged, this, [this] { showPlan(); });
    for (NumericEdit *edit : {m_rate, m_amortization, m_term, m_penalty, m_fees})
        connect(edit, &NumericEdit::valueEdited, this, [this] { showPlan(); });

    // The rate in force and three months' interest on the date to start from.
    PenaltyQuote::Request first;
    first.date = date;
    first.rateType = PrepaymentPenalty::RateType::Variable;
    first.deductPrivilege = limits.deductFromPenalty;
    // The quote's rate is a fraction while the box takes a percentage: 0.0525 becomes 5.25. If no
    // quote can be made, both boxes stay empty and showPlan() passes -1 for them.
    if (const auto q = PenaltyQuote::quote(doc, limits, first)) {
        m_rate->setValue(roundAmount(q->contractRate * 100, 3));
        m_penalty->setValue(q->breakdown.penalty);
    }
    showPlan();
    WindowPlacement::prepareFixedDialog(this);
    // The zero timer fires once the event loop runs, when exec() has already shown the dialog, so
    // the focus set here comes after the initial one.
    QTimer::singleShot(0, this, [this] {
        m_rate->setFocus();
        m_rate->selectAll();
    });
}

void RefinanceDialog::askPenalty()
{
    // m_request is current here because showPlan() rewrites it after every edit; a date of 0 means
    // that the box holds no valid date.
    if (m_request.date == 0)
        return;
    PenaltyDialog dialog(m_doc, m_limits, m_request.date, PenaltyDialog::Use::Offer, this);
    // Cancelling, or ending without a quote, leaves the penalty in the box as it was.
    if (dialog.exec() != QDialog::Accepted || !dialog.quote())
        return;
    m_penalty->setValue(dialog.quote()->breakdown.penalty);
    showPlan();
}

void RefinanceDialog::showPlan()
{
    const QDate date = m_date->date();
    m_request.date = date.isValid() ? fromQDate(date) : 0;
    // An empty box gives -1 and not 0, because 0 is an amount in its own right: the fees start at
    // it. The penalty and the fees below follow the same rule.
    m_request.annualRatePercent = m_rate->value().value_or(-1);
    // The request outlives the call, so the optionals are cleared first; otherwise emptying a box
    // would leave its previous number in force.
    m_request.amortizationYears.reset();
    if (const OptionalDouble years = m_amortization->value())
        m_request.amortizationYears = *years;
    m_request.termPayments.reset();
    if (const OptionalDouble payments = m_term->value())
        m_request.termPayments = int(*payments);
    m_request.penalty = m_penalty->value().value_or(-1);
    m_request.fees = m_fees->value().value_or(-1);
    m_penaltyButton->setEnabled(m_request.date != 0);

    // Without a date there is nothing to plan from, so a refusal of the same type is made here and
    // the code below treats both alike. The date box's own explanation, when it has one, goes
    // before the general one.
    m_plan = m_request.date != 0
        ? Refinance::plan(m_doc, m_limits, m_request)
        : Expected<Refinance::Plan>(
            Refusal{m_date->refusalOfText().isEmpty() ? tr("Type a date within the term.") : m_date->refusalOfText()});
    const DisplayFormat &f = m_doc.format();
    const bool ok = m_plan.ok();
    // After a refusal p and both sides are null, so every use below has to stay behind a test of
    // ok.
    const Refinance::Plan *p = ok ? &m_plan.value() : nullptr;
    const Refinance::Side *sides[2] = {ok ? &p->oldLoan : nullptr, ok ? &p->newLoan : nullptr};
    for (int c = 0; c < 2; ++c) {
        m_sides[0][c]->setText(ok ? f.currency(sides[c]->payment) : QString());
        m_sides[1][c]->setText(ok ? f.currency(sides[c]->interestOverTerm) : QString());
        m_sides[2][c]->setText(ok ? f.currency(sides[c]->balanceAtEndOfTerm) : QString());
    }
    m_figures[0]->setText(ok ? f.currency(p->newDocument.loanAmount) : QString());
    m_figures[1]->setText(ok ? f.currency(p->breakEven.interestSaved) : QString());
    // Three cases: a refusal blanks the field, a date is formatted, and 0 in a valid plan means
    // that the break-even is not reached within the term.
    m_figures[2]->setText(!ok                         ? QString()
                              : p->breakEvenDate != 0 ? f.formatDate(p->breakEvenDate)
                                                      : tr("Never within the term"));
    m_refusal->setText(ok ? QString() : m_plan.message());
    m_compare->setEnabled(ok);
}
