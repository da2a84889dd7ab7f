#pragma once
// File > "A&ffordability...": how much a buyer can borrow and the dearest home
// their down payment buys, under Canada's, the U.S. conventional or FHA's qualifying rules
// (Affordability::maximum), computed again at every key. Nothing typed here is kept.
#include "affordability/affordability.h"
#include "ui/widgets/resultfield.h"

#include <QDialog>

#include <optional>

class DisplayFormat;
class NumericEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;


class AffordabilityDialog final : public QDialog
{
    Q_OBJECT
public:
    AffordabilityDialog(const DisplayFormat &format, QWidget *parent = nullptr);

    // The rule set a user of `locale` starts with: Canada's in Canada, else the U.S. conventional.
    static Affordability::RuleSet localRules(const QLocale &locale);

    // The controls, for the tests.
    NumericEdit *incomeEdit() const { return m_income; }
    NumericEdit *debtsEdit() const { return m_debts; }
    NumericEdit *propertyTaxEdit() const { return m_propertyTax; }
    NumericEdit *heatingEdit() const { return m_heating; }
    NumericEdit *feesEdit() const { return m_fees; }
    NumericEdit *insuranceEdit() const { return m_insurance; }
    NumericEdit *downPaymentEdit() const { return m_down; }
    NumericEdit *rateEdit() const { return m_rate; }
    NumericEdit *amortizationEdit() const { return m_amortization; }
    NumericEdit *pmiEdit() const { return m_pmi; }
    QComboBox *rulesCombo() const { return m_rules; }
    QLineEdit *qualifyingRateField() const { return m_qualifyingRate; }
    QLineEdit *maximumLoanField() const { return m_maximumLoan; }
    QLineEdit *maximumPriceField() const { return m_maximumPrice; }
    QLineEdit *housingRatioField() const { return m_housingRatio; }
    QLineEdit *totalDebtRatioField() const { return m_totalDebtRatio; }
    QLineEdit *limitField() const { return m_limit; }
    QLabel *refusalLabel() const { return m_refusal; }
    QPushButton *newLoanButton() const { return m_newLoan; }

    // What "New Loan from This..." takes: the figures shown, when there are any.
    struct NewLoan
    {
        double price = 0, downPayment = 0, annualRatePercent = 0, amortizationYears = 0;
        Compounding compounding = Compounding::SemiAnnual;
    };
    std::optional<NewLoan> newLoan() const { return m_chosen; }

signals:
    // "New Loan from This...": the dialog closes, and the loan is made from these figures.
    void newLoanRequested(const AffordabilityDialog::NewLoan &loan);

private:
    void compute();
    void followRules();

    const DisplayFormat &m_format;
    NumericEdit *m_income, *m_debts, *m_propertyTax, *m_heating, *m_fees, *m_insurance, *m_down, *m_rate,
        *m_amortization, *m_pmi;
    QComboBox *m_rules;
    ResultField *m_qualifyingRate, *m_maximumLoan, *m_maximumPrice, *m_housingRatio, *m_totalDebtRatio, *m_limit;
    QLabel *m_refusal;
    QPushButton *m_newLoan;
    std::optional<NewLoan> m_chosen;
};
