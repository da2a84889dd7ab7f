/*
 * Turns a household's income, debts, home costs and loan terms into the largest loan and price
 * they qualify for, and can pass those figures on as a new loan. The constructor builds the form,
 * picks the rule set from the locale and runs followRules() and then compute() once. After that,
 * an edited value runs compute(), and a changed rule set runs followRules() first, because
 * compute() reads the enabled states and the amortization it sets. Each computation either fills
 * the result fields or shows the reason for a refusal. It also leaves its figures in m_chosen,
 * which the new loan button reads when clicked.
 */
#include "ui/affordability/affordabilitydialog.h"

#include "core/displayformat.h"
#include "core/loanlimits.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/resultfield.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

NumericEdit *moneyEdit(const QString &name, const DisplayFormat &format, QWidget *parent)
{
    auto *edit = new NumericEdit({NumericFormat::Kind::Money, 2, 0, LoanLimits::kMaxAmount}, format, parent);
    edit->setObjectName(name);
    return edit;
}

NumericEdit *percentEdit(const QString &name, const DisplayFormat &format, QWidget *parent)
{
    auto *edit = new NumericEdit({NumericFormat::Kind::Percent, 3, 0, LoanLimits::kMaxPercent}, format, parent);
    edit->setObjectName(name);
    return edit;
}

// A result: read-only text Tab reaches, whose changes a screen reader hears (ResultField).
ResultField *resultField(const QString &name, QWidget *parent)
{
    auto *field = new ResultField(parent);
    field->setObjectName(name);
    return field;
}

} // namespace

// Goes by the locale's territory, not its language: French in Canada gives the Canadian rules,
// French in France the U.S. conventional ones. FHA is never proposed; the user has to choose it.
Affordability::RuleSet AffordabilityDialog::localRules(const QLocale &locale)
{
    return locale.territory() == QLocale::Canada ? Affordability::RuleSet::Canada
                                                 : Affordability::RuleSet::UsConventional;
}

// The format is kept by reference and used at each computation, so it must outlive the dialog.
AffordabilityDialog::AffordabilityDialog(const DisplayFormat &format, QWidget *parent)
    : QDialog(parent), m_format(format)
{
    setObjectName(QStringLiteral("affordabilityDialog"));
    setWindowTitle(tr("Affordability"));

    auto *household = new QGroupBox(tr("Household"), this);
    auto *householdForm = new QFormLayout(household);
    m_income = moneyEdit(QStringLiteral("incomeEdit"), format, household);
    householdForm->addRow(tr("Gross Annual &Income:"), m_income);
    m_debts = moneyEdit(QStringLiteral("debtsEdit"), format, household);
    householdForm->addRow(tr("Other &Debts a Month:"), m_debts);

    auto *home = new QGroupBox(tr("Home"), this);
    auto *homeForm = new QFormLayout(home);
    m_propertyTax = moneyEdit(QStringLiteral("propertyTaxEdit"), format, home);
    homeForm->addRow(tr("Property &Tax a Year:"), m_propertyTax);
    m_heating = moneyEdit(QStringLiteral("heatingEdit"), format, home);
    homeForm->addRow(tr("&Heating a Month:"), m_heating);
    m_fees = moneyEdit(QStringLiteral("feesEdit"), format, home);
    homeForm->addRow(tr("Condo or HOA &Fees a Month:"), m_fees);
    m_insurance = moneyEdit(QStringLiteral("insuranceEdit"), format, home);
    homeForm->addRow(tr("Home Insurance a &Year:"), m_insurance);

    auto *loan = new QGroupBox(tr("Loan"), this);
    auto *loanForm = new QFormLayout(loan);
    m_down = moneyEdit(QStringLiteral("downPaymentEdit"), format, loan);
    loanForm->addRow(tr("Down &Payment:"), m_down);
    m_rate = percentEdit(QStringLiteral("rateEdit"), format, loan);
    loanForm->addRow(tr("Interest &Rate:"), m_rate);
    // The upper bound is the period limit taken as months; dividing by 12.0 keeps a part of a year
    // should the limit not be a multiple of 12.
    m_amortization = new NumericEdit({NumericFormat::Kind::Decimal, 2, 0, LoanLimits::kMaxPeriods / 12.0, true},
                                     format, loan);
    m_amortization->setObjectName(QStringLiteral("amortizationEdit"));
    loanForm->addRow(tr("&Amortization (Years):"), m_amortization);
    m_pmi = percentEdit(QStringLiteral("pmiEdit"), format, loan);
    loanForm->addRow(tr("P&MI Rate a Year:"), m_pmi);
    m_rules = new QComboBox(loan);
    m_rules->setObjectName(QStringLiteral("rulesCombo"));
    // Each item carries its rule set as data, which is what the rest of the dialog reads, so the
    // order and the translated captions can change freely.
    m_rules->addItem(tr("Canada: stress test, GDS 39 %, TDS 44 %"), int(Affordability::RuleSet::Canada));
    m_rules->addItem(tr("United States, conventional: 28 %, 36 %"), int(Affordability::RuleSet::UsConventional));
    m_rules->addItem(tr("United States, FHA: 31 %, 43 %"), int(Affordability::RuleSet::UsFha));
    loanForm->addRow(tr("R&ules:"), m_rules);
    // A combo box reads its current item as its name: it says what it is by its description.
    m_rules->setAccessibleDescription(tr("Rules"));

    auto *result = new QGroupBox(tr("What You Can Borrow"), this);
    auto *resultForm = new QFormLayout(result);
    m_qualifyingRate = resultField(QStringLiteral("qualifyingRateField"), result);
    resultForm->addRow(tr("Qualifying Rate:"), m_qualifyingRate);
    m_maximumLoan = resultField(QStringLiteral("maximumLoanField"), result);
    resultForm->addRow(tr("Maximum Loan:"), m_maximumLoan);
    m_maximumPrice = resultField(QStringLiteral("maximumPriceField"), result);
    resultForm->addRow(tr("Maximum Price:"), m_maximumPrice);
    m_housingRatio = resultField(QStringLiteral("housingRatioField"), result);
    resultForm->addRow(tr("Housing Ratio:"), m_housingRatio);
    m_totalDebtRatio = resultField(QStringLiteral("totalDebtRatioField"), result);
    resultForm->addRow(tr("Total Debt Ratio:"), m_totalDebtRatio);
    m_limit = resultField(QStringLiteral("limitField"), result);
    resultForm->addRow(tr("Limit:"), m_limit);
    m_refusal = new QLabel(result);
    m_refusal->setObjectName(QStringLiteral("refusalLabel"));
    m_refusal->setWordWrap(true);
    // Two lines are reserved even while the label is empty, so that a wrapped message has room
    // when it appears.
    m_refusal->setMinimumHeight(2 * m_refusal->fontMetrics().lineSpacing());
    // Added without a label, this row spans both columns and has no item in the label role, which
    // is why the loop below has to test for null.
    resultForm->addRow(m_refusal);
    // The labels name the fields for a screen reader (a form layout's labels are buddies).
    for (int r = 0; r < resultForm->rowCount(); ++r)
        if (auto *label = qobject_cast<QLabel *>(resultForm->itemAt(r, QFormLayout::LabelRole)
                                                     ? resultForm->itemAt(r, QFormLayout::LabelRole)->widget()
                                                     : nullptr))
            if (QWidget *field = resultForm->itemAt(r, QFormLayout::FieldRole)->widget())
                field->setAccessibleName(label->text().chopped(1));

    auto *box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    box->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // An action button neither accepts nor rejects the dialog by itself; the handler below closes
    // it.
    m_newLoan = box->addButton(tr("&New Loan from This..."), QDialogButtonBox::ActionRole);
    m_newLoan->setObjectName(QStringLiteral("newLoanButton"));
    connect(m_newLoan, &QPushButton::clicked, this, [this] {
        if (!m_chosen)
            return;
        // Copied first, so that the figures sent stay the same whatever happens to m_chosen while
        // accept() runs. The signal comes after accept(), so its receiver finds the dialog already
        // closed.
        const NewLoan loan = *m_chosen;
        accept();
        emit newLoanRequested(loan);
    });
    // The Close button has the reject role, so it arrives here.
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(household);
    layout->addWidget(home);
    layout->addWidget(loan);
    layout->addWidget(result);
    layout->addWidget(box);

    // Done before the combo box is connected, so this choice triggers nothing by itself; the
    // direct calls of followRules() and compute() below set up the first state.
    m_rules->setCurrentIndex(m_rules->findData(int(localRules(format.locale()))));
    followRules();
    for (NumericEdit *edit :
         {m_income, m_debts, m_propertyTax, m_heating, m_fees, m_insurance, m_down, m_rate, m_amortization, m_pmi})
        connect(edit, &NumericEdit::valueEdited, this, &AffordabilityDialog::compute);
    connect(m_rules, &QComboBox::currentIndexChanged, this, [this] {
        followRules();
        compute();
    });
    // Without this first run the result fields would stay blank and the new loan button enabled
    // until the first edit.
    compute();
}

// Fits the inputs to the chosen rule set. A disabled edit keeps its value, which counts again once
// a rule set that uses it is chosen.
void AffordabilityDialog::followRules()
{
    const bool canada = m_rules->currentData().toInt() == int(Affordability::RuleSet::Canada);
    // Heating counts in Canada, home insurance and PMI in the U.S.
    m_heating->setEnabled(canada);
    m_insurance->setEnabled(!canada);
    // Narrower than the insurance above: under FHA the home insurance stays enabled, but this edit
    // does not.
    m_pmi->setEnabled(m_rules->currentData().toInt() == int(Affordability::RuleSet::UsConventional));
    // The amortization a lender of that country starts from, until the user gives one.
    static constexpr double kCanadianYears = 25, kAmericanYears = 30;
    // An empty amortization, or one equal to either default, follows the country: 25 becomes 30 on
    // a switch from Canada to a U.S. rule set, while 20 stays. The test is by value, so a 25 or 30
    // typed by hand is replaced too. Both are whole numbers, which a double holds exactly, so
    // comparing with == works.
    const OptionalDouble years = m_amortization->value();
    if (!years || *years == kCanadianYears || *years == kAmericanYears)
        m_amortization->setValue(canada ? kCanadianYears : kAmericanYears);
}

// Reads all the inputs afresh, so it can run at any time and in any state of the form. The
// results, the refusal text, m_chosen and the button are updated together and must stay in step on
// both paths.
void AffordabilityDialog::compute()
{
    Affordability::Input in;
    in.rules = Affordability::RuleSet(m_rules->currentData().toInt());
    const bool canada = in.rules == Affordability::RuleSet::Canada;
    // A disabled edit counts as zero whatever it still shows, so a heating cost typed under the
    // Canadian rules does not weigh on a U.S. result.
    const auto value = [](const NumericEdit *edit) { return edit->isEnabled() ? valueOrZero(edit->value()) : 0.0; };
    in.annualIncome = value(m_income);
    in.monthlyDebts = value(m_debts);
    in.propertyTax = value(m_propertyTax);
    in.heating = value(m_heating);
    in.condoFees = value(m_fees);
    in.homeInsurance = value(m_insurance);
    in.downPayment = value(m_down);
    // Typed as a percentage, computed as a fraction: 5.25 becomes 0.0525. The figures for a new
    // loan turn it back into a percentage.
    in.contractRate = value(m_rate) / 100;
    in.amortizationYears = value(m_amortization);
    in.pmiRate = value(m_pmi) / 100;
    // Follows the rule set, not the locale, and goes along into the new loan so that it compounds
    // as this computation did.
    in.compounding = canada ? Compounding::SemiAnnual : Compounding::Monthly;
    const Expected<Affordability::Maximum> m = Affordability::maximum(in);
    const QList<ResultField *> fields = {m_qualifyingRate, m_maximumLoan,    m_maximumPrice,
                                         m_housingRatio,   m_totalDebtRatio, m_limit};
    // On a refusal the earlier results are blanked and m_chosen is dropped, so that no figures
    // from previous inputs can be read or made into a loan.
    if (!m) {
        for (ResultField *field : fields)
            field->setResult(QString());
        m_refusal->setText(m.message());
        m_chosen.reset();
        m_newLoan->setEnabled(false);
        return;
    }
    // A loan is made of a price above the down payment.
    m_chosen = m->loan > 0 ? std::optional<NewLoan>(NewLoan{m->price, in.downPayment, in.contractRate * 100,
                                                             in.amortizationYears, in.compounding})
                           : std::nullopt;
    // A loan of zero is still a result: the fields below are filled, but m_chosen is empty and the
    // button stays disabled.
    m_newLoan->setEnabled(m_chosen.has_value());
    m_refusal->clear();
    m_qualifyingRate->setResult(m_format.rate3(m->qualifyingRate));
    m_maximumLoan->setResult(m_format.currency(m->loan));
    m_maximumPrice->setResult(m_format.currency(m->price));
    // Both texts go into a single arg() call, which replaces the markers in one pass; with chained
    // calls, a percent sign in the first text could be taken for a marker.
    m_housingRatio->setResult(tr("%1 (at most %2)").arg(m_format.percent(m->housingRatio), m_format.percent(m->housingLimit)));
    m_totalDebtRatio->setResult(
        tr("%1 (at most %2)").arg(m_format.percent(m->totalDebtRatio), m_format.percent(m->totalDebtLimit)));
    // Names the constraint that set the maximum, with the Canadian terms for the two ratios under
    // the Canadian rules. There is no default case: a limit added to the enumeration needs its own
    // case here, or the field would keep the text of the computation before.
    switch (m->limit) {
    case Affordability::Limit::HousingRatio:
        m_limit->setResult(canada ? tr("The gross debt service ratio (GDS)") : tr("The housing ratio"));
        break;
    case Affordability::Limit::TotalDebtRatio:
        m_limit->setResult(canada ? tr("The total debt service ratio (TDS)") : tr("The total debt ratio"));
        break;
    case Affordability::Limit::MinimumDownPayment:
        m_limit->setResult(tr("The minimum down payment"));
        break;
    case Affordability::Limit::LargestLoan:
        m_limit->setResult(tr("The largest loan the program takes"));
        break;
    }
}
