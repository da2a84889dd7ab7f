#include "ui/penalty/penaltydialog.h"

#include "core/functions.h"
#include "core/termdates.h"
#include "editing/celleditrules.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/radiotabstop.h"
#include "ui/widgets/windowplacement.h"

#include <QCheckBox>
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
using namespace PrepaymentPenalty;

PenaltyDialog::PenaltyDialog(const LoanDocument &doc, const PrivilegeLimits &limits, DateValue date, Use use,
                             QWidget *parent)
    : QDialog(parent), m_doc(doc), m_limits(limits), m_quote(Refusal{})
{
    setObjectName(QStringLiteral("penaltyDialog"));
    setWindowTitle(tr("Prepayment Penalty"));
    const DisplayFormat &f = doc.format();
    const NumericFormat rateBox = CellEditRules::boxFormat(CellEditRules::EditColumn::AnnualRate);

    auto *when = new QFormLayout;
    m_date = new DateEdit(this);
    m_date->setObjectName(QStringLiteral("dateEdit"));
    m_date->setLocale(f.locale());
    m_date->setDisplayFormat(f.dateFormat());
    const TermDates term = doc.termDates();
    m_date->setDateRange(toQDate(term.start()), toQDate(term.lastDue));
    m_date->setDate(toQDate(date));
    when->addRow(tr("Repayment &Date:"), m_date);

    auto *rate = new QGroupBox(tr("Rate"), this);
    auto *rateGrid = new QGridLayout(rate);
    m_fixed = new QRadioButton(tr("&Fixed: the larger of three months' interest and the differential"), rate);
    m_fixed->setObjectName(QStringLiteral("fixedRadio"));
    m_variable = new QRadioButton(tr("&Variable: three months' interest"), rate);
    m_variable->setObjectName(QStringLiteral("variableRadio"));
    m_fixed->setChecked(true);
    rateGrid->addWidget(m_fixed, 0, 0, 1, 3);
    rateGrid->addWidget(m_variable, 1, 0, 1, 3);

    auto *comparison = new QGroupBox(tr("Comparison Rate"), this);
    auto *comparisonGrid = new QGridLayout(comparison);
    m_given = new QRadioButton(tr("The lender's rate &now for the rest of the term:"), comparison);
    m_given->setObjectName(QStringLiteral("givenRadio"));
    m_comparison = new NumericEdit(rateBox, f, comparison);
    m_comparison->setObjectName(QStringLiteral("comparisonRateEdit"));
    m_comparison->setAccessibleName(tr("Comparison Rate"));
    m_posted = new QRadioButton(tr("&Posted rates, less the discount received at signing:"), comparison);
    m_posted->setObjectName(QStringLiteral("postedRadio"));
    m_postedThen = new NumericEdit(rateBox, f, comparison);
    m_postedThen->setObjectName(QStringLiteral("postedThenEdit"));
    m_postedNow = new NumericEdit(rateBox, f, comparison);
    m_postedNow->setObjectName(QStringLiteral("postedNowEdit"));
    auto *thenLabel = new QLabel(tr("Posted at &signing:"), comparison);
    thenLabel->setBuddy(m_postedThen);
    auto *nowLabel = new QLabel(tr("Posted n&ow for the rest of the term:"), comparison);
    nowLabel->setBuddy(m_postedNow);
    m_given->setChecked(true);
    comparisonGrid->addWidget(m_given, 0, 0, 1, 2);
    comparisonGrid->addWidget(m_comparison, 0, 2);
    comparisonGrid->addWidget(m_posted, 1, 0, 1, 3);
    comparisonGrid->addWidget(thenLabel, 2, 1);
    comparisonGrid->addWidget(m_postedThen, 2, 2);
    comparisonGrid->addWidget(nowLabel, 3, 1);
    comparisonGrid->addWidget(m_postedNow, 3, 2);
    comparisonGrid->setColumnMinimumWidth(0, 2 * fontMetrics().averageCharWidth());

    m_privilege = new QCheckBox(tr("Deduct the lump-sum privilege not yet used this loan &year"), this);
    m_privilege->setObjectName(QStringLiteral("privilegeCheck"));
    m_privilege->setChecked(limits.deductFromPenalty);

    auto *result = new QGroupBox(tr("The Penalty"), this);
    auto *resultForm = new QFormLayout(result);
    const QString labels[7] = {tr("Balance on Date:"),
                               tr("Months Left in Term:"),
                               tr("Contract Rate:"),
                               tr("Three Months' Interest:"),
                               tr("Interest Rate Differential:"),
                               tr("Privilege Deducted:"),
                               tr("Penalty:")};
    const char *names[7] = {"balanceEdit",      "monthsLeftEdit", "contractRateEdit", "threeMonthsEdit",
                            "differentialEdit", "privilegeEdit",  "penaltyEdit"};
    for (int i = 0; i < 7; ++i) {
        m_figures[i] = new QLineEdit(result);
        m_figures[i]->setObjectName(QLatin1String(names[i]));
        m_figures[i]->setReadOnly(true);
        resultForm->addRow(labels[i], m_figures[i]);
    }
    QFont bold = m_figures[6]->font();
    bold.setBold(true);
    m_figures[6]->setFont(bold);
    m_refusal = new QLabel(result);
    m_refusal->setObjectName(QStringLiteral("refusalLabel"));
    m_refusal->setWordWrap(true);
    // Room for a refusal of two lines, so that the dialog keeps its size as one comes and goes.
    m_refusal->setMinimumHeight(2 * m_refusal->fontMetrics().lineSpacing());
    m_refusal->setMinimumWidth(m_refusal->fontMetrics().averageCharWidth() * 60);
    resultForm->addRow(m_refusal);

    auto *box = new QDialogButtonBox(this);
    QPushButton *close = box->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    if (use == Use::Offer) {
        m_use = box->addButton(tr("&Use This Penalty"), QDialogButtonBox::AcceptRole);
        m_use->setObjectName(QStringLiteral("useButton"));
        m_use->setDefault(true);
        close->setAutoDefault(false);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(when);
    layout->addWidget(rate);
    layout->addWidget(comparison);
    layout->addWidget(m_privilege);
    layout->addWidget(result);
    layout->addWidget(box);

    QWidget *order[] = {m_date,   m_fixed,      m_variable,  m_given,    m_comparison,
                        m_posted, m_postedThen, m_postedNow, m_privilege};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    QWidget *previous = m_privilege;
    for (QLineEdit *field : m_figures) {
        setTabOrder(previous, field);
        previous = field;
    }

    connect(box, &QDialogButtonBox::accepted, this, [this] {
        showQuote();
        if (m_quote)
            accept();
    });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_date, &DateEdit::dateChanged, this, [this] { showQuote(); });
    for (NumericEdit *edit : {m_comparison, m_postedThen, m_postedNow})
        connect(edit, &NumericEdit::valueEdited, this, [this] { showQuote(); });
    // Typing a rate chooses its method.
    connect(m_comparison, &NumericEdit::valueEdited, this, [this] { m_given->setChecked(true); });
    for (NumericEdit *edit : {m_postedThen, m_postedNow})
        connect(edit, &NumericEdit::valueEdited, this, [this] { m_posted->setChecked(true); });
    for (QRadioButton *option : {m_fixed, m_variable, m_given, m_posted})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showQuote();
        });
    connect(m_privilege, &QCheckBox::toggled, this, [this] { showQuote(); });

    // The comparison rate starts at the contract rate (no differential).
    PenaltyQuote::Request first;
    first.date = date;
    first.comparisonRatePercent = 0;
    if (const auto q = PenaltyQuote::quote(doc, limits, first))
        m_comparison->setValue(roundAmount(q->contractRate * 100, 3));
    showQuote();
    RadioTabStop::onChecked({m_fixed, m_variable});
    RadioTabStop::onChecked({m_given, m_posted});
    WindowPlacement::prepareFixedDialog(this);
    QTimer::singleShot(0, this, [this] {
        m_date->setFocus();
        m_date->selectAll();
    });
}

void PenaltyDialog::showQuote()
{
    const QDate date = m_date->date();
    m_request.date = date.isValid() ? fromQDate(date) : 0;
    m_request.rateType = m_variable->isChecked() ? RateType::Variable : RateType::Fixed;
    m_request.comparison = m_posted->isChecked() ? ComparisonMethod::PostedRate : ComparisonMethod::Given;
    m_request.comparisonRatePercent = m_comparison->value().value_or(-1);
    m_request.postedRateAtSigningPercent = m_postedThen->value().value_or(-1);
    m_request.postedRateNowPercent = m_postedNow->value().value_or(-1);
    m_request.deductPrivilege = m_privilege->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{m_given, m_posted, m_comparison, m_postedThen, m_postedNow})
        w->setEnabled(m_request.rateType == RateType::Fixed);

    m_quote = m_request.date != 0
        ? PenaltyQuote::quote(m_doc, m_limits, m_request)
        : Expected<PenaltyQuote::Quote>(
            Refusal{m_date->refusalOfText().isEmpty() ? tr("Type a date within the term.") : m_date->refusalOfText()});
    const DisplayFormat &f = m_doc.format();
    const bool ok = m_quote.ok();
    const Breakdown *b = ok ? &m_quote->breakdown : nullptr;
    m_figures[0]->setText(ok ? f.currency(b->balance) : QString());
    m_figures[1]->setText(ok ? f.locale().toString(m_quote->input.monthsLeft) : QString());
    m_figures[2]->setText(ok ? f.rate3(m_quote->contractRate) : QString());
    m_figures[3]->setText(ok ? f.currency(b->threeMonthsInterest) : QString());
    m_figures[4]->setText(ok && m_request.rateType == RateType::Fixed ? f.currency(b->interestRateDifferential)
                                                                      : QString());
    m_figures[5]->setText(ok ? f.currency(b->privilegeDeducted) : QString());
    m_figures[6]->setText(ok ? f.currency(b->penalty) : QString());
    // Told, as the line would otherwise look like a rule left out.
    m_refusal->setText(!ok ? m_quote.message()
                           : m_quote->input.fiveYearsOfLongerTermPassed && m_request.rateType == RateType::Fixed
                           ? tr("Five years after a mortgage of a longer term was given, the Interest Act limits the "
                                "penalty to three months' interest.")
                           : QString());
    if (m_use)
        m_use->setEnabled(ok);
}
