#include "wizard/loanwizardmodel.h"

#include "core/acceleratedpayment.h"
#include "core/centrounding.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/loanlimits.h"
#include "core/messagesink.h"
#include "core/mortgageinsurance.h"

#include <QCoreApplication>

#include <cmath>

using namespace Functions;
using Field = LoanWizardModel::Field;
using Colour = LoanWizardModel::Colour;
using Calculated = LoanWizardModel::Calculated;

namespace {

// Mortgage compounding list position -> compounding code.
constexpr Compounding kMortgageCodeAt[4] = {Compounding::Annual, Compounding::SemiAnnual, Compounding::Quarterly,
                                            Compounding::Monthly};

// Payments per month of each frequency, for carrying a payment over to another frequency.
double paymentsPerMonth(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return 1;
    case PaymentFrequency::TwoWeeksAccelerated:
        return 24.0 / 12;
    case PaymentFrequency::TwoWeeks:
        return 26.0 / 12;
    case PaymentFrequency::WeeklyAccelerated:
        return 48.0 / 12;
    case PaymentFrequency::Weekly:
        return 52.0 / 12;
    }
    return 0;
}

bool isFinite(const OptionalDouble &v) { return v && std::isfinite(*v); }

QString tr(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("LoanWizardModel", text, disambiguation);
}

} // namespace

LoanWizardModel::LoanWizardModel(const DisplayFormat &format) : m_format(format) { reset(); }

NumericFormat LoanWizardModel::fieldFormat(Field field)
{
    using K = NumericFormat::Kind;
    switch (field) {
    case Field::PurchasePrice:
    case Field::DownDollars:
    case Field::AmountBorrowed:
        return {K::Money, 2, 0, LoanLimits::kMaxPrice};
    case Field::DownPercent:
    case Field::CMHC:
    case Field::AnnualRate:
        return {K::Percent, 3, 0, LoanLimits::kMaxPercent};
    case Field::LoanAmount:
    case Field::BasicPayment:
        return {K::Money, 2, 0, LoanLimits::kMaxAmount};
    case Field::Amortization:
        return {K::Decimal, 3, 0, LoanLimits::kMaxAmortization};
    case Field::TermNper:
        return {K::Whole, 0, double(LoanLimits::kMinPeriods), double(LoanLimits::kMaxPeriods)};
    default:
        return {};
    }
}

QStringList LoanWizardModel::freqOfInstItems()
{
    return {tr("Monthly", "payment frequency"), tr("2 Weeks (accelerated)"), tr("2 Weeks"), tr("Weekly (accelerated)"),
            tr("Weekly")};
}

QStringList LoanWizardModel::amortUnitItems() { return {tr("Years"), tr("Months")}; }

int LoanWizardModel::mortgageCompoundingPosition(Compounding code)
{
    for (int i = 0; i < 4; ++i)
        if (kMortgageCodeAt[i] == code)
            return i;
    return -1;
}

QString LoanWizardModel::fieldText(Field field) const
{
    const FieldState &s = m_fields[size_t(field)];
    if (!isNumeric(field))
        return s.text;
    return s.value ? fieldFormat(field).text(*s.value, m_format) : QString();
}

Compounding LoanWizardModel::localCompounding(const QLocale &locale)
{
    return locale.territory() == QLocale::Canada ? Compounding::SemiAnnual : Compounding::Monthly;
}

QString LoanWizardModel::caption() const { return tr("Loan Data Wizard - Step %1 of 4").arg(m_step); }

LoanWizardModel::Focus LoanWizardModel::stepFocus() const
{
    switch (m_step) {
    case 1:
        return Focus::Compounding;
    case 2:
        return Focus::Title;
    case 3:
        return fieldEnabled(Field::LoanAmount) ? Focus::LoanAmount : Focus::AnnualRate;
    default:
        return Focus::FirstPaymentDue;
    }
}

void LoanWizardModel::reset()
{
    m_values = Values{};
    m_flags = Flags{};
    m_fields = {};
    m_title.clear();
    m_comments.clear();
    m_docTitle.clear();
    m_docComments.clear();
    m_compoundingItems.clear();
    m_compoundingIndex = -1;
    m_amortUnitEnabled = true;
    m_periodsPerYearItems.clear();
    m_periodsPerYearIndex = -1;
    m_periodsPerYearEnabled = false;
    m_closed = false;
    m_premiumTyped = false;
    m_loanFromStep2 = false;
    m_following = false;
    m_backEnabled = false;
    m_nextEnabled = true;
    m_nextCaption = tr("&Next >");
    m_today = QDate::currentDate();
}

// ---- Opening ------------------------------------------------------------------------------

void LoanWizardModel::openNew(const QString &interestCompound, QDate today)
{
    reset();
    m_editProperties = false;
    m_today = today;
    setLoanType(std::nullopt);
    // An unreadable stored code would leave the loan without a compounding the engine knows;
    // the locale's default is taken instead.
    bool ok = false;
    const int code = interestCompound.trimmed().toInt(&ok);
    const std::optional<Compounding> stored = ok ? knownCode<Compounding>(code) : std::nullopt;
    setCompounding(stored.value_or(localCompounding(m_format.locale())));
    setPurchasePrice(std::nullopt);
    setDownPercent(std::nullopt);
    setDownDollars(std::nullopt);
    setInsurancePremium(std::nullopt);
    setAmountBorrowed(std::nullopt);
    setAmortUnit(std::nullopt);
    setFrequency(std::nullopt);
    m_values.weeklyPeriodsPerYearChoice = PeriodsPerYearChoice::CalendarYear;
    setPeriodsPerYear(std::nullopt);
    setFirstPaymentDue(std::nullopt);
    updateLastPaymentDue();
    updateTermLength();
    showStep(1);
}

void LoanWizardModel::openProperties(const LoanDocument &doc)
{
    reset();
    m_editProperties = true;
    m_docTitle = doc.title;
    m_docComments = doc.comments;
    setLoanType(doc.loanType);
    setCompounding(doc.compounding);
    m_title = doc.title;
    m_comments = doc.comments;
    setPurchasePrice(doc.purchasePrice);
    m_values.downPaymentInPercent = doc.downPaymentInPercent;
    if (m_values.downPaymentInPercent) {
        setDownPercent(doc.downPayment);
        deriveDownDollars();
    } else {
        setDownDollars(doc.downPayment);
        deriveDownPercent();
    }
    setInsurancePremium(doc.insurancePremium);
    setAmountBorrowed(doc.amountBorrowed);
    setLoanAmount(doc.loanAmount);
    setFrequency(doc.frequency);
    m_values.weeklyPeriodsPerYearChoice = doc.weeklyPeriodsPerYearChoice;
    setPeriodsPerYear(doc.periodsPerYearChoice);
    setAnnualRate(doc.annualRate);
    updatePeriodicRate();
    setAmortUnit(doc.amortUnit);
    setAmortization(doc.amortization);
    setBasicPayment(doc.basicPayment);
    setFirstPaymentDue(doc.firstPaymentDue);
    m_values.roundToCents = doc.roundToCents;
    setTermPayments(doc.termPayments);
    // A premium the rules would not give is the document's own: it stays until the price or the
    // down payment changes (for another loan than a Canadian mortgage, until the user types one).
    if (const OptionalDouble premium = m_values.insurancePremium) {
        setInsurancePremium(std::nullopt);
        m_premiumTyped = m_values.insurancePremium != premium;
        setInsurancePremium(premium);
    }
    m_loanFromStep2 = m_values.amountBorrowed && m_values.loanAmount
        && roundAmount(*m_values.amountBorrowed, 2) == roundAmount(*m_values.loanAmount, 2);
    m_flags.rateBasisChanged = m_flags.amountBorrowedChanged = m_flags.step3Changed =
        m_flags.loanChanged = false;
    showStep(1);
}

void LoanWizardModel::activate()
{
    m_flags.handlersEnabled = true;
    updateButtons();
}

void LoanWizardModel::showStep(int step) { m_step = step; }

// ---- Field writes -------------------------------------------------------------------------

OptionalDouble LoanWizardModel::show(Field field, OptionalDouble value)
{
    FieldState &s = m_fields[size_t(field)];
    const NumericFormat fmt = fieldFormat(field);
    if (!isFinite(value) || !fmt.inRange(fmt.held(*value))) {
        s.value.reset();
        return std::nullopt;
    }
    s.value = fmt.held(*value);
    return s.value;
}

// ---- Step 1 -------------------------------------------------------------------------------

void LoanWizardModel::setLoanType(std::optional<LoanType> type)
{
    m_values.loanType = type == LoanType::Personal ? LoanType::Personal : LoanType::Mortgage;
    if (m_values.loanType == LoanType::Personal)
        m_compoundingItems = {tr("Monthly", "compounding")};
    else
        m_compoundingItems = {tr("Annually"), tr("Semi-Annually (Canada)"), tr("Quarterly"),
                              tr("Monthly (United States)")};
    m_compoundingIndex = -1;
}

void LoanWizardModel::setCompounding(std::optional<Compounding> code)
{
    const Compounding c = code.value_or(Compounding::SemiAnnual);
    m_values.compounding = c;
    // A personal loan's one item stands for the code it is stored with, 0.
    if (m_values.loanType == LoanType::Personal)
        m_compoundingIndex = c == Compounding::SemiAnnual ? 0 : -1;
    else
        m_compoundingIndex = mortgageCompoundingPosition(c);
}

void LoanWizardModel::selectCompoundingPosition(int position)
{
    if (position < 0 || position >= m_compoundingItems.size())
        return;
    m_compoundingIndex = position;
    m_values.compounding =
        m_values.loanType == LoanType::Personal ? Compounding::SemiAnnual : kMortgageCodeAt[position];
}

int LoanWizardModel::compoundingPeriods() const
{
    if (m_values.loanType == LoanType::Personal)
        return 12;
    switch (m_values.compounding) {
    case Compounding::SemiAnnual:
        return 2;
    case Compounding::Monthly:
        return 12;
    case Compounding::Annual:
        return 1;
    case Compounding::Quarterly:
        return 4;
    default:
        return 0;
    }
}

void LoanWizardModel::choosePersonalLoan()
{
    if (!m_flags.handlersEnabled || m_values.loanType == LoanType::Personal)
        return;
    if (m_compoundingIndex >= 0)
        m_values.savedCompoundingIndex = m_compoundingIndex;
    else
        m_values.savedCompoundingIndex.reset();
    setLoanType(LoanType::Personal);
    setCompounding(Compounding::SemiAnnual);
    // A personal loan runs for months: its amortization starts in months.
    if (m_amortUnitEnabled && !fieldValue(Field::Amortization) && !m_values.amortization)
        setAmortUnit(AmortUnit::Months);
    afterRateBasisEdit();
}

void LoanWizardModel::chooseMortgageLoan()
{
    if (!m_flags.handlersEnabled || m_values.loanType == LoanType::Mortgage)
        return;
    setLoanType(LoanType::Mortgage);
    if (!m_values.savedCompoundingIndex)
        setCompounding(Compounding::Monthly);
    else
        selectCompoundingPosition(*m_values.savedCompoundingIndex);
    if (m_amortUnitEnabled && !fieldValue(Field::Amortization) && !m_values.amortization)
        setAmortUnit(AmortUnit::Years);
    afterRateBasisEdit();
}

void LoanWizardModel::chooseCompounding(int position)
{
    if (!m_flags.handlersEnabled || position < 0 || position >= m_compoundingItems.size())
        return;
    selectCompoundingPosition(position);
    afterRateBasisEdit();
}

// The periodic rate and the payment follow when step 3 is entered again. Whether the premium
// follows the insurance rules may have changed with the loan: a derived premium, and the amount
// borrowed with it, are derived again and reach step 3 as a step-2 change does.
void LoanWizardModel::afterRateBasisEdit()
{
    if (!m_premiumTyped) {
        const OptionalDouble before = m_values.insurancePremium;
        setInsurancePremium(std::nullopt);
        if (m_values.insurancePremium != before) {
            setAmountBorrowed(std::nullopt);
            m_flags.amountBorrowedChanged = true;
        }
    }
    m_flags.rateBasisChanged = m_flags.loanChanged = true;
    updateButtons();
}

// ---- Step 2 -------------------------------------------------------------------------------

void LoanWizardModel::editTitle(const QString &text)
{
    m_title = text;
    if (text != m_docTitle)
        m_flags.titleChanged = true;
}

void LoanWizardModel::editComments(const QString &text)
{
    m_comments = text;
    if (text != m_docComments)
        m_flags.titleChanged = true;
}

void LoanWizardModel::setPurchasePrice(OptionalDouble value)
{
    m_values.purchasePrice = show(Field::PurchasePrice, value);
}

void LoanWizardModel::setDownPercent(OptionalDouble value)
{
    m_values.downPercent = show(Field::DownPercent, value);
}

void LoanWizardModel::setDownDollars(OptionalDouble value)
{
    m_values.downDollars = show(Field::DownDollars, value);
}

// Percent from dollars: 100 x dollars / price, while the down payment does not exceed the price.
void LoanWizardModel::deriveDownPercent()
{
    const OptionalDouble &price = m_values.purchasePrice, &dollars = m_values.downDollars;
    if (!price || *price == 0 || !dollars || *dollars / *price > 1) {
        clearField(Field::DownPercent);
        m_values.downPercent.reset();
        return;
    }
    const double p = 100 * *dollars / *price;
    if (p < 0.001) {
        clearField(Field::DownPercent); // shown empty; the working value stays
        return;
    }
    m_values.downPercent = show(Field::DownPercent, p);
}

// Dollars from percent: price x percent / 100.
void LoanWizardModel::deriveDownDollars()
{
    if (!m_values.purchasePrice || !m_values.downPercent) {
        clearField(Field::DownDollars);
        m_values.downDollars.reset();
        return;
    }
    // Above the field's maximum the dollars are shown empty and dropped: a down payment kept
    // from before would give an amount borrowed for a down payment that is no longer there.
    m_values.downDollars = show(Field::DownDollars, *m_values.purchasePrice * *m_values.downPercent / 100);
}

bool LoanWizardModel::premiumByCanadianRules() const
{
    return m_values.loanType == LoanType::Mortgage && m_values.compounding == Compounding::SemiAnnual;
}

double LoanWizardModel::amortizationYears() const
{
    const double a = valueOrZero(m_values.amortization);
    return m_values.amortUnit == AmortUnit::Months ? a / 12 : a;
}

// Given empty, the premium rule: for a Canadian mortgage the insurance premium of the down
// payment percent and the amortization (MortgageInsurance), empty while there is no percent;
// for any other loan none.
void LoanWizardModel::setInsurancePremium(OptionalDouble value)
{
    if (!value && !premiumByCanadianRules()) {
        value = 0.0;
    } else if (!value) {
        const OptionalDouble p = fieldValue(Field::DownPercent);
        if (!p) {
            clearField(Field::CMHC);
            m_values.insurancePremium.reset();
            return;
        }
        value = MortgageInsurance::premiumPercent(*p, amortizationYears());
    }
    m_values.insurancePremium = show(Field::CMHC, value);
}

// A Canadian mortgage's premium follows the down payment again; another loan's premium stays
// what the user typed.
void LoanWizardModel::rederivePremium()
{
    if (premiumByCanadianRules())
        m_premiumTyped = false;
    if (!m_premiumTyped)
        setInsurancePremium(std::nullopt);
}

QString LoanWizardModel::downPaymentNote() const
{
    using namespace MortgageInsurance;
    const OptionalDouble &price = m_values.purchasePrice;
    const OptionalDouble dollars = fieldValue(Field::DownDollars);
    if (!premiumByCanadianRules() || !price || *price <= 0 || !dollars)
        return {};
    const double minimum = minimumDownPayment(*price);
    if (roundAmount(*dollars, 2) >= minimum)
        return {};
    // The rates the texts name.
    static_assert(kFirstTierRate == 0.05 && kSecondTierRate == 0.10 && kUninsuredDownPercent == 20);
    if (!insurable(*price))
        return tr("Below the minimum down payment, %1: a home of %2 or more cannot be insured, so 20 % of its "
                  "price is needed.")
            .arg(m_format.currency(minimum), m_format.currency(kInsurablePriceLimit));
    return tr("Below the minimum down payment, %1: 5 % of the first %2 of the price and 10 % of the rest.")
        .arg(m_format.currency(minimum), m_format.currency(kFirstTierPrice));
}

QString LoanWizardModel::amortizationNote() const
{
    const OptionalDouble years = fieldValue(Field::Amortization);
    if (m_values.loanType != LoanType::Personal || m_values.amortUnit != AmortUnit::Years
        || m_values.calculatedField == Calculated::Amortization || !years || *years <= kLongPersonalLoanYears)
        return {};
    return tr("%1 years \u2014 did you mean months?")
        .arg(m_format.locale().toString(*years, 'g', QLocale::FloatingPointShortest));
}

// (price - down payment) plus the premium on it.
void LoanWizardModel::setAmountBorrowed(OptionalDouble value)
{
    if (value) {
        m_values.amountBorrowed = show(Field::AmountBorrowed, value);
        return;
    }
    if (!m_values.purchasePrice || !m_values.downDollars || !m_values.insurancePremium) {
        clearField(Field::AmountBorrowed);
        m_values.amountBorrowed.reset();
        return;
    }
    // A down payment above the price leaves nothing to borrow: shown empty, and the amount of
    // an earlier down payment is not kept for the document either.
    const double base = *m_values.purchasePrice - *m_values.downDollars;
    const double a = base + base * *m_values.insurancePremium / 100;
    m_values.amountBorrowed = a < 0 ? std::nullopt : show(Field::AmountBorrowed, a);
    if (!m_values.amountBorrowed)
        clearField(Field::AmountBorrowed);
}

void LoanWizardModel::editPurchasePrice(OptionalDouble value)
{
    if (!m_flags.handlersEnabled)
        return;
    setPurchasePrice(value);
    if (m_values.downPaymentInPercent)
        downPercentChanged(fieldValue(Field::DownPercent));
    else
        downDollarsChanged(fieldValue(Field::DownDollars));
    m_flags.amountBorrowedChanged = m_flags.loanChanged = true;
}

void LoanWizardModel::downPercentChanged(OptionalDouble value)
{
    setDownPercent(value);
    deriveDownDollars();
    rederivePremium();
    setAmountBorrowed(std::nullopt);
    m_flags.amountBorrowedChanged = m_flags.loanChanged = true;
}

void LoanWizardModel::downDollarsChanged(OptionalDouble value)
{
    setDownDollars(value);
    deriveDownPercent();
    rederivePremium();
    setAmountBorrowed(std::nullopt);
    m_flags.amountBorrowedChanged = m_flags.loanChanged = true;
}

void LoanWizardModel::editDownPercent(OptionalDouble value)
{
    if (!m_flags.handlersEnabled)
        return;
    m_values.downPaymentInPercent = true;
    downPercentChanged(value);
}

void LoanWizardModel::editDownDollars(OptionalDouble value)
{
    if (!m_flags.handlersEnabled)
        return;
    m_values.downPaymentInPercent = false;
    downDollarsChanged(value);
}

void LoanWizardModel::editCMHC(OptionalDouble value)
{
    if (!m_flags.handlersEnabled)
        return;
    // An emptied box takes the rule's premium again.
    m_premiumTyped = value.has_value();
    setInsurancePremium(value);
    setAmountBorrowed(std::nullopt);
    m_flags.amountBorrowedChanged = m_flags.loanChanged = true;
}

void LoanWizardModel::editAmountBorrowed(OptionalDouble value)
{
    if (!m_flags.handlersEnabled)
        return;
    setAmountBorrowed(value);
    m_flags.amountBorrowedChanged = m_flags.loanChanged = true;
}

// ---- Step 3: the four quantities ----------------------------------------------------------

// Given empty: the present value of the payments, an empty rate or payment counting as 0.
void LoanWizardModel::setLoanAmount(OptionalDouble value)
{
    if (!value && AcceleratedPayment::isAccelerated(m_values.frequency))
        value = AcceleratedPayment::loanAmount(m_values.frequency, valueOrZero(m_values.basicPayment),
                                               acceleratedMonthlyRate(), acceleratedMonths());
    else if (!value)
        value = presentValueOf(valueOrZero(m_values.periodicRate), m_values.amortizationPeriods,
                               -valueOrZero(m_values.basicPayment));
    m_values.loanAmount = show(Field::LoanAmount, value) ? value : std::nullopt;
    updateButtons();
}

// Given a fraction: stored, shown in percent. Given empty: solved from loan, payment and
// periods; the periodic rate found is turned into the annual rate of the loan's compounding,
// ((1 + r)^p)^(1/m) - 1) x m with p periods a year, rounded to 5 decimals. An accelerated
// payment is solved as the monthly payment it is a half or a quarter of, over the
// amortization's months (p = 12).
void LoanWizardModel::setAnnualRate(OptionalDouble fraction)
{
    const int k = AcceleratedPayment::monthlyDivisor(m_values.frequency);
    const double periods = k ? acceleratedMonths() : m_values.amortizationPeriods;
    if (!fraction) {
        if (m_values.loanAmount && m_values.basicPayment && periods > 0) {
            const double payment = (k ? k : 1) * *m_values.basicPayment;
            const double r = solvePeriodicRate(periods, payment, *m_values.loanAmount);
            // The solver ends at 0 also for a payment below the interest-free one, which no
            // rate repays; only a payment that repays the loan without interest (to the cent)
            // is solved by a zero rate.
            const bool solved =
                r > 0 || roundAmount(levelPayment(0, periods, -*m_values.loanAmount), 2) <= roundAmount(payment, 2);
            const double perYear = k ? 12 : periodsPerYearOf(m_values.frequency, m_values.periodsPerYearChoice);
            const double m = compoundingPeriods();
            const double annual = roundAmount((std::pow(std::pow(1 + r, perYear), 1 / m) - 1) * m, 5);
            if (solved && std::isfinite(annual) && 100 * annual <= LoanLimits::kMaxPercent)
                fraction = annual;
        }
    }
    m_values.annualRate = isFinite(fraction) && show(Field::AnnualRate, *fraction * 100) ? fraction : std::nullopt;
    if (!m_values.annualRate)
        clearField(Field::AnnualRate);
    updateButtons();
}

// Given a length: stored, and the periods follow. Given empty: the periods that repay the loan
// with the payment, kept only when they make more than a tenth of a year.
void LoanWizardModel::setAmortization(OptionalDouble value)
{
    if (value) {
        if (!show(Field::Amortization, value)) {
            m_values.amortization.reset();
            m_values.amortizationPeriods = 0;
        } else {
            m_values.amortization = value;
            m_values.amortizationPeriods = amortizationToPeriods(*value, m_values.amortUnit, m_values.frequency);
        }
        updateButtons();
        return;
    }
    const OptionalDouble n =
        periodsToRepay(valueOrZero(m_values.periodicRate), -valueOrZero(m_values.basicPayment),
                       valueOrZero(m_values.loanAmount));
    const double perYear = std::floor(periodsPerYearOf(m_values.frequency, m_values.periodsPerYearChoice));
    OptionalDouble amortization;
    if (n && perYear > 0 && *n / perYear > 0.1)
        amortization = show(Field::Amortization, periodsToAmortization(*n, m_values.amortUnit, m_values.frequency, 0));
    if (amortization) {
        m_values.amortization = periodsToAmortization(*n, m_values.amortUnit, m_values.frequency, 0);
        m_values.amortizationPeriods = amortizationToPeriods(*m_values.amortization, m_values.amortUnit, m_values.frequency);
    } else {
        clearField(Field::Amortization);
        m_values.amortization.reset();
        m_values.amortizationPeriods = 0;
    }
    updateButtons();
}

void LoanWizardModel::setAmortUnit(std::optional<AmortUnit> unit)
{
    m_values.amortUnit = unit == AmortUnit::Months ? AmortUnit::Months : AmortUnit::Years;
}

void LoanWizardModel::setFrequency(std::optional<PaymentFrequency> frequency)
{
    m_values.frequency = frequency && isKnown(*frequency) ? *frequency : PaymentFrequency::Monthly;
}

double LoanWizardModel::acceleratedMonthlyRate() const
{
    return AcceleratedPayment::monthlyRate(valueOrZero(m_values.annualRate), m_values.loanType,
                                           m_values.compounding);
}

double LoanWizardModel::acceleratedMonths() const
{
    return AcceleratedPayment::months(valueOrZero(m_values.amortization), m_values.amortUnit);
}

// The level payment over the amortization; an accelerated one as lenders compute it, from the
// monthly payment of the same loan (AcceleratedPayment).
OptionalDouble LoanWizardModel::computeBasicPayment() const
{
    if (m_values.amortizationPeriods == 0 || !m_values.loanAmount)
        return std::nullopt;
    const bool accelerated = AcceleratedPayment::isAccelerated(m_values.frequency);
    if (accelerated && acceleratedMonths() <= 0)
        return std::nullopt;
    const double p = accelerated
        ? AcceleratedPayment::payment(m_values.frequency, *m_values.loanAmount, acceleratedMonthlyRate(),
                                      acceleratedMonths())
        : levelPayment(valueOrZero(m_values.periodicRate), m_values.amortizationPeriods, -*m_values.loanAmount);
    if (!std::isfinite(p))
        return std::nullopt;
    return p;
}

// Given empty: the level payment. Either way the colour tells how the payment shown compares
// with the one that amortizes the loan and with one period's interest plus a cent.
void LoanWizardModel::setBasicPayment(OptionalDouble value)
{
    m_values.basicPayment = value ? value : computeBasicPayment();
    if (!isFinite(m_values.basicPayment)
        || !show(Field::BasicPayment, roundAmount(*m_values.basicPayment, 2))) {
        clearField(Field::BasicPayment);
        m_values.basicPayment.reset();
        setColour(Field::BasicPayment, Colour::Window);
        m_values.minimumPayment = 0;
        updateButtons();
        return;
    }
    m_values.minimumPayment = minimumPayment(m_values.loanAmount, valueOrZero(m_values.periodicRate));
    const double shown = roundAmount(*m_values.basicPayment, 2);
    const OptionalDouble computed = computeBasicPayment();
    if (computed && roundAmount(*computed, 2) == shown)
        setColour(Field::BasicPayment, Colour::Window);
    else
        setColour(Field::BasicPayment, shown >= m_values.minimumPayment ? Colour::Info : Colour::LightRed);
    updateButtons();
}

// ---- Periodic rate and periods per year ---------------------------------------------------

void LoanWizardModel::updatePeriodicRate()
{
    bool shown = false;
    if (m_values.annualRate) {
        m_values.periodsPerYear = periodsPerYearOf(m_values.frequency, m_values.periodsPerYearChoice);
        const double r = periodicRateOf(m_values.annualRate, m_values.periodsPerYear, m_values.loanType,
                                        m_values.compounding);
        const bool overLimit = m_values.calculatedField == Calculated::AnnualRate
            && 100 * *m_values.annualRate > LoanLimits::kMaxPercent;
        if (std::isfinite(r) && !overLimit) {
            m_values.periodicRate = r;
            setText(Field::PeriodicRate, m_format.rate8(r));
            shown = true;
        }
    }
    if (!shown) {
        m_values.periodicRate.reset();
        setText(Field::PeriodicRate, QString());
    }
    updateButtons();
}

void LoanWizardModel::setPeriodsPerYear(std::optional<PeriodsPerYearChoice> choice)
{
    const PaymentFrequency fr = m_values.frequency;
    const bool monthly = fr == PaymentFrequency::Monthly;
    m_periodsPerYearItems.clear();
    for (int i = 0; i < (monthly ? 1 : 3); ++i)
        m_periodsPerYearItems << periodsPerYearName(fr, PeriodsPerYearChoice(i), m_format.locale());
    m_periodsPerYearEnabled = !monthly;
    int pos = codeNumber(choice        ? *choice
                             : monthly ? PeriodsPerYearChoice::AverageYear
                                       : m_values.weeklyPeriodsPerYearChoice);
    if (pos < 0 || pos >= m_periodsPerYearItems.size())
        pos = 0; // a position the list does not have would give no periods per year at all
    m_periodsPerYearIndex = pos;
    m_values.periodsPerYearChoice = PeriodsPerYearChoice(pos);
    m_values.periodsPerYear = periodsPerYearOf(fr, m_values.periodsPerYearChoice);
    if (!monthly)
        m_values.weeklyPeriodsPerYearChoice = m_values.periodsPerYearChoice;
}

// ---- Step 3 handlers ----------------------------------------------------------------------

// After an edit, the calculated field is solved again from the other three.
void LoanWizardModel::reSolve(Edited edited)
{
    const bool rateBasis = edited == Edited::AnnualRate || edited == Edited::PeriodsPerYear;
    switch (m_values.calculatedField) {
    case Calculated::LoanAmount:
        if (rateBasis)
            updatePeriodicRate();
        setLoanAmount(std::nullopt);
        break;
    case Calculated::AnnualRate:
        setAnnualRate(std::nullopt);
        updatePeriodicRate();
        break;
    case Calculated::Amortization:
        if (rateBasis)
            updatePeriodicRate();
        setAmortization(std::nullopt);
        break;
    case Calculated::BasicPayment:
        if (edited == Edited::BasicPayment) {
            setBasicPayment(m_values.basicPayment);
        } else {
            if (rateBasis)
                updatePeriodicRate();
            setBasicPayment(std::nullopt);
        }
        break;
    }
    m_flags.step3Changed = m_flags.loanChanged = true;
    followStep3();
}

void LoanWizardModel::followStep3()
{
    if (m_following)
        return;
    m_following = true;
    // The premium's surcharge follows an amortization that became longer or shorter than 25
    // years, and so does the amount borrowed; a loan amount that is step 2's amount borrowed
    // follows it (as if step 2 had given it), which solves the calculated field again.
    if (premiumByCanadianRules() && !m_premiumTyped && fieldValue(Field::DownPercent)) {
        const OptionalDouble before = m_values.insurancePremium;
        setInsurancePremium(std::nullopt);
        if (m_values.insurancePremium != before) {
            setAmountBorrowed(std::nullopt);
            const OptionalDouble borrowed = fieldValue(Field::AmountBorrowed);
            if (m_loanFromStep2 && borrowed && fieldEnabled(Field::LoanAmount) && *borrowed >= 0.01)
                loanAmountChanged(borrowed);
        }
    }
    // A loan amount of the user's own (typed, or solved) is what is borrowed: step 2 shows it,
    // once step 2 has given an amount borrowed at all.
    if (!m_loanFromStep2 && m_values.amountBorrowed && m_values.loanAmount)
        if (const OptionalDouble shown = show(Field::AmountBorrowed, *m_values.loanAmount))
            m_values.amountBorrowed = shown;
    m_following = false;
}

void LoanWizardModel::loanAmountChanged(OptionalDouble value)
{
    if (value) {
        setLoanAmount(value);
    } else {
        clearField(Field::LoanAmount);
        m_values.loanAmount.reset();
    }
    reSolve(Edited::LoanAmount);
    updateButtons();
}

void LoanWizardModel::editLoanAmount(OptionalDouble value)
{
    if (!m_flags.handlersEnabled)
        return;
    m_loanFromStep2 = false;
    loanAmountChanged(value);
}

void LoanWizardModel::editAnnualRate(OptionalDouble percent)
{
    if (!m_flags.handlersEnabled)
        return;
    if (isFinite(percent)) {
        setAnnualRate(*percent / 100);
    } else {
        clearField(Field::AnnualRate);
        m_values.annualRate.reset();
    }
    reSolve(Edited::AnnualRate);
    updateButtons();
}

void LoanWizardModel::amortizationSteps(OptionalDouble value)
{
    if (value) {
        setAmortization(value);
    } else {
        clearField(Field::Amortization);
        m_values.amortization.reset();
        m_values.amortizationPeriods = 0;
    }
    setTermPayments(roundUp(m_values.amortizationPeriods, 0));
    reSolve(Edited::Amortization);
    updateButtons();
}

void LoanWizardModel::editAmortization(OptionalDouble value)
{
    if (m_flags.handlersEnabled)
        amortizationSteps(value);
}

void LoanWizardModel::chooseAmortUnit(AmortUnit unit)
{
    if (!m_flags.handlersEnabled || !m_amortUnitEnabled || !isKnown(unit))
        return;
    setAmortUnit(unit);
    amortizationSteps(fieldValue(Field::Amortization));
}

void LoanWizardModel::editBasicPayment(OptionalDouble value)
{
    if (!m_flags.handlersEnabled)
        return;
    if (value) {
        setBasicPayment(value);
    } else {
        clearField(Field::BasicPayment);
        m_values.basicPayment.reset();
        setColour(Field::BasicPayment, Colour::Window);
        m_values.minimumPayment = 0;
    }
    reSolve(Edited::BasicPayment);
    updateButtons();
}

void LoanWizardModel::choosePeriodsPerYear(PeriodsPerYearChoice choice)
{
    const int position = codeNumber(choice);
    if (!m_flags.handlersEnabled || !m_periodsPerYearEnabled || position < 0
        || position >= m_periodsPerYearItems.size())
        return;
    setPeriodsPerYear(choice);
    reSolve(Edited::PeriodsPerYear);
    updateButtons();
}

// A new frequency keeps the amortization about the same length in time: the payment is carried
// over through its monthly equivalent (an accelerated plan pays half or a quarter of the monthly
// payment, which shortens the amortization).
void LoanWizardModel::chooseFreqOfInst(PaymentFrequency frequency)
{
    if (!m_flags.handlersEnabled || !isKnown(frequency) || frequency == m_values.frequency)
        return;
    const double monthly = valueOrZero(m_values.basicPayment) * paymentsPerMonth(m_values.frequency);
    m_values.frequency = frequency;
    m_values.periodsPerYearChoice = frequency == PaymentFrequency::Monthly ? PeriodsPerYearChoice::AverageYear
                                                                           : m_values.weeklyPeriodsPerYearChoice;
    const double payment = monthly / paymentsPerMonth(frequency);
    const double perYear = periodsPerYearOf(frequency, m_values.periodsPerYearChoice);
    const double r = periodicRateOf(m_values.annualRate, perYear, m_values.loanType, m_values.compounding);
    // An accelerated payment is a share of the monthly payment over the amortization, which
    // keeps its length (the payment repays the loan sooner, as the term's count shows); solved,
    // the amortization is the one the payment gives.
    if (AcceleratedPayment::isAccelerated(frequency) && m_values.calculatedField != Calculated::Amortization
        && valueOrZero(m_values.amortization) > 0)
        m_values.amortizationPeriods = amortizationToPeriods(*m_values.amortization, m_values.amortUnit, frequency);
    else
        m_values.amortizationPeriods = periodsToRepay(r, -payment, valueOrZero(m_values.loanAmount)).value_or(0);
    // With no payment to carry over yet (the loan or the payment still to be typed), the
    // amortization typed keeps its length instead of being emptied.
    if (m_values.amortizationPeriods == 0 && valueOrZero(m_values.amortization) > 0)
        m_values.amortizationPeriods = amortizationToPeriods(*m_values.amortization, m_values.amortUnit, frequency);
    m_values.termPayments = roundUp(m_values.amortizationPeriods, 0);
    const double amortization = periodsToAmortization(m_values.amortizationPeriods, m_values.amortUnit, frequency, 0);
    if (amortization == 0 || !show(Field::Amortization, amortization))
        clearField(Field::Amortization);
    reSolve(Edited::PeriodsPerYear);
    setPeriodsPerYear(std::nullopt);
    updateButtons();
}

void LoanWizardModel::chooseCalculatedField(Calculated field)
{
    if (!m_flags.handlersEnabled)
        return;
    const Values before = m_values;
    m_fields[size_t(Field::LoanAmount)].enabled = true;
    m_fields[size_t(Field::AnnualRate)].enabled = true;
    m_fields[size_t(Field::Amortization)].enabled = true;
    m_amortUnitEnabled = true;
    m_values.calculatedField = field;
    switch (field) {
    case Calculated::LoanAmount:
        m_loanFromStep2 = false; // solved from the payment from now on
        m_fields[size_t(Field::LoanAmount)].enabled = false;
        setLoanAmount(std::nullopt);
        break;
    case Calculated::AnnualRate:
        m_fields[size_t(Field::AnnualRate)].enabled = false;
        setAnnualRate(std::nullopt);
        updatePeriodicRate();
        break;
    case Calculated::Amortization:
        m_fields[size_t(Field::Amortization)].enabled = false;
        setAmortUnit(AmortUnit::Years);
        m_amortUnitEnabled = false;
        setAmortization(std::nullopt);
        break;
    case Calculated::BasicPayment:
        setBasicPayment(std::nullopt);
        break;
    }
    if (field != Calculated::BasicPayment)
        setColour(Field::BasicPayment, Colour::Window);
    // Solving may change a loan value (or the unit); such a change must reach the document.
    if (before.loanAmount != m_values.loanAmount || before.annualRate != m_values.annualRate
        || before.amortizationPeriods != m_values.amortizationPeriods || before.basicPayment != m_values.basicPayment
        || before.amortUnit != m_values.amortUnit)
        m_flags.step3Changed = m_flags.loanChanged = true;
    followStep3();
    updateButtons();
}

// ---- Step 4: the term ---------------------------------------------------------------------

void LoanWizardModel::setFirstPaymentDue(std::optional<DateValue> date)
{
    if (!date || !isHandledDate(*date))
        date = fromQDate(m_today);
    m_values.firstPaymentDue = std::floor(*date);
}

// The full count: the payments that repay the loan with the payment rounded to cents. Rounded
// each period to the cent, the schedule's own count, whose amortization's last period pays the
// residue: as many payments as the amortization has (300 for 25 years monthly).
OptionalDouble LoanWizardModel::computeTermPayments() const
{
    const double rate = valueOrZero(m_values.periodicRate), loan = valueOrZero(m_values.loanAmount);
    const double payment = roundAmount(valueOrZero(m_values.basicPayment), 2);
    if (m_values.roundToCents)
        return CentRounding::paymentsToRepay(loan, rate, payment, CentRounding::wholePeriods(m_values.amortizationPeriods));
    const OptionalDouble n = periodsToRepay(rate, -payment, loan);
    if (!n)
        return std::nullopt;
    return roundUp(*n, 0);
}

void LoanWizardModel::setRoundToCents(bool on) { m_values.roundToCents = on; }

void LoanWizardModel::chooseRoundToCents(bool on)
{
    if (!m_flags.handlersEnabled || on == m_values.roundToCents)
        return;
    // A term of the full count stays the full count, which the setting changes.
    const bool fullCount = m_values.termPayments && m_values.termPayments == computeTermPayments();
    m_values.roundToCents = on;
    setTermPayments(fullCount ? std::nullopt : m_values.termPayments);
    m_flags.loanChanged = true;
    updateButtons();
}

void LoanWizardModel::setTermPayments(OptionalDouble value)
{
    if (!value) {
        m_values.termPayments = show(Field::TermNper, computeTermPayments());
    } else {
        m_values.termPayments = show(Field::TermNper, value);
        if (!m_values.termPayments) {
            // Not a count the term can have (below 1, above the longest term).
            setColour(Field::TermNper, Colour::Window);
            updateLastPaymentDue();
            updateTermLength();
            return;
        }
    }
    setColour(Field::TermNper, m_values.termPayments == computeTermPayments() ? Colour::Window : Colour::Info);
    updateLastPaymentDue();
    updateTermLength();
}

// The term's dates, from the period before the first payment to the one after the last, lie
// within the calendar the program handles (years 100 to 9999); a document whose term does not
// is refused when its file is opened again.
bool LoanWizardModel::termWithinCalendar() const
{
    if (!m_values.firstPaymentDue || !m_values.termPayments)
        return false;
    const qint32 n = qint32(std::trunc(*m_values.termPayments));
    return isHandledDate(paymentDate(*m_values.firstPaymentDue, m_values.frequency, 0))
        && isHandledDate(paymentDate(*m_values.firstPaymentDue, m_values.frequency, n + 1));
}

void LoanWizardModel::updateLastPaymentDue()
{
    if (!termWithinCalendar()) {
        m_values.lastPaymentDue.reset();
        setText(Field::LastPaymentDue, QString());
        return;
    }
    m_values.lastPaymentDue =
        paymentDate(*m_values.firstPaymentDue, m_values.frequency, qint32(std::trunc(*m_values.termPayments)));
    setText(Field::LastPaymentDue, m_format.formatDate(*m_values.lastPaymentDue));
}

void LoanWizardModel::updateTermLength()
{
    if (!m_values.termPayments || !m_values.firstPaymentDue || !m_values.lastPaymentDue) {
        for (Field fl : {Field::NumberOfYears, Field::NumberOfMonths}) {
            setText(fl, QString());
            setColour(fl, Colour::InactiveGrey);
        }
        return;
    }
    const DateValue start = paymentDate(*m_values.firstPaymentDue, m_values.frequency, 0);
    setText(Field::NumberOfYears, elapsedText(ElapsedForm::YearsMonthsDays, start, *m_values.lastPaymentDue));
    setText(Field::NumberOfMonths, elapsedText(ElapsedForm::MonthsDays, start, *m_values.lastPaymentDue));
    setColour(Field::NumberOfYears, Colour::Window);
    setColour(Field::NumberOfMonths, Colour::Window);
}

void LoanWizardModel::editFirstPaymentDue(std::optional<DateValue> date)
{
    if (!m_flags.handlersEnabled)
        return;
    if (date)
        setFirstPaymentDue(date);
    else
        m_values.firstPaymentDue.reset();
    updateLastPaymentDue();
    updateTermLength();
    updateButtons();
    m_flags.loanChanged = true;
}

void LoanWizardModel::editTermNper(OptionalDouble value)
{
    if (!m_flags.handlersEnabled)
        return;
    setTermPayments(value);
    updateButtons();
    m_flags.loanChanged = true;
}

// ---- Navigation ---------------------------------------------------------------------------

void LoanWizardModel::updateButtons()
{
    if (!m_flags.handlersEnabled)
        return;
    m_backEnabled = m_step != 1;
    m_nextCaption = m_step == 4 ? tr("F&inish") : tr("&Next >");
    switch (m_step) {
    case 3:
        m_nextEnabled = fieldValue(Field::LoanAmount) && fieldValue(Field::AnnualRate)
            && fieldValue(Field::Amortization) && fieldValue(Field::BasicPayment)
            && valueOrZero(m_values.amortization) != 0;
        break;
    case 4:
        m_nextEnabled = m_values.firstPaymentDue && fieldValue(Field::TermNper) && termWithinCalendar();
        break;
    default:
        m_nextEnabled = true;
    }
}

void LoanWizardModel::next()
{
    if (m_closed || m_step >= 4 || !m_nextEnabled)
        return;
    if (m_step == 1) {
        showStep(2);
    } else if (m_step == 2) {
        showStep(3);
        if (m_flags.amountBorrowedChanged) {
            const OptionalDouble borrowed = fieldValue(Field::AmountBorrowed);
            if (borrowed && fieldEnabled(Field::LoanAmount)) {
                const bool usable = *borrowed >= 0.01 && *borrowed <= LoanLimits::kMaxAmount;
                m_loanFromStep2 = usable;
                loanAmountChanged(usable ? borrowed : std::nullopt); // as if typed
            }
            m_flags.amountBorrowedChanged = false;
        }
        if (m_flags.rateBasisChanged) {
            updatePeriodicRate();
            setBasicPayment(std::nullopt);
            m_flags.rateBasisChanged = false;
        }
    } else {
        showStep(4);
        if (m_flags.step3Changed) {
            setTermPayments(std::nullopt);
            m_flags.step3Changed = false;
        } else {
            updateLastPaymentDue();
            updateTermLength();
        }
    }
    updateButtons();
}

void LoanWizardModel::back()
{
    if (m_closed || m_step <= 1)
        return;
    showStep(m_step - 1);
    updateButtons();
}

std::vector<LoanDocument::OutsideRecord> LoanWizardModel::recordsLeftOut(const LoanDocument &doc) const
{
    if (!m_values.firstPaymentDue || !m_values.lastPaymentDue)
        return {};
    return doc.recordsOutside({*m_values.firstPaymentDue, *m_values.lastPaymentDue, m_values.frequency});
}

QString LoanWizardModel::leftOutMessage(const std::vector<LoanDocument::OutsideRecord> &records) const
{
    // A file may hold thousands; the first ones tell the user what is at stake.
    constexpr int kListed = 12;
    QStringList lines;
    for (const LoanDocument::OutsideRecord &r : records) {
        if (lines.size() == kListed)
            break;
        const QString date = m_format.formatDate(r.date);
        switch (r.kind) {
        case ChangeKind::AnnualRate:
            lines << tr("Rate change on %1: %2").arg(date, m_format.rate3(r.value / 100));
            break;
        case ChangeKind::BasicPayment:
            lines << tr("Payment change on %1: %2").arg(date, m_format.currency(r.value));
            break;
        case ChangeKind::LumpSum:
            lines << tr("Lump sum on %1: %2").arg(date, m_format.currency(r.value));
            break;
        }
    }
    if (int(records.size()) > kListed)
        lines << tr("and %1 more").arg(int(records.size()) - kListed);
    return tr("The changed loan leaves out these changes of its schedule (they fall before its start, after "
              "its last payment or off its payment dates):")
        + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
        + tr("Continue removes them; Go Back returns to the wizard and changes nothing.");
}

std::optional<LoanWizardModel::Outcome> LoanWizardModel::finish(LoanDocument &doc, MessageSink *messages)
{
    if (m_closed || m_step != 4 || !m_nextEnabled || !m_values.firstPaymentDue || !m_values.termPayments)
        return std::nullopt;
    // Before anything is written: going back leaves the document as it was.
    if (m_editProperties && m_flags.loanChanged) {
        const auto leftOut = recordsLeftOut(doc);
        if (!leftOut.empty()) {
            if (!messages
                || messages->askChoice(leftOutMessage(leftOut), applicationTitle(), MessageSink::Icon::Warning,
                                       tr("&Continue"), tr("Go &Back"), MessageSink::Answer::No)
                    != MessageSink::Answer::Yes)
                return std::nullopt;
        }
    }
    Outcome outcome;
    if (m_flags.titleChanged) {
        outcome.change = WizardOutcome::TextsEdited;
        doc.title = m_title;
        doc.comments = m_comments;
        m_flags.titleChanged = false;
    }
    if (!m_flags.loanChanged && m_editProperties) {
        m_closed = true;
        return outcome;
    }
    doc.loanType = m_values.loanType;
    doc.compounding = m_values.compounding;
    outcome.interestCompound = m_values.compounding;
    doc.title = m_title;
    doc.comments = m_comments;
    doc.purchasePrice = m_values.purchasePrice;
    doc.downPaymentInPercent = m_values.downPaymentInPercent;
    doc.downPayment = m_values.downPaymentInPercent ? m_values.downPercent : m_values.downDollars;
    doc.insurancePremium = m_values.insurancePremium;
    doc.amountBorrowed = m_values.amountBorrowed;
    doc.loanAmount = valueOrZero(m_values.loanAmount);
    doc.annualRate = valueOrZero(m_values.annualRate);
    doc.amortization = periodsToAmortization(m_values.amortizationPeriods, m_values.amortUnit, m_values.frequency, 0);
    doc.amortUnit = m_values.amortUnit;
    doc.frequency = m_values.frequency;
    doc.basicPayment = valueOrZero(m_values.basicPayment);
    doc.periodicRate = valueOrZero(m_values.periodicRate);
    doc.periodsPerYearChoice = m_values.periodsPerYearChoice;
    doc.weeklyPeriodsPerYearChoice = m_values.weeklyPeriodsPerYearChoice;
    doc.periodsPerYear = m_values.periodsPerYear;
    doc.firstPaymentDue = *m_values.firstPaymentDue;
    doc.termPayments = *m_values.termPayments;
    doc.lastPaymentDue = valueOrZero(m_values.lastPaymentDue);
    doc.roundToCents = m_values.roundToCents;
    // The records the new loan applies stay; the user has agreed to lose the others.
    doc.cropChangeTables();
    outcome.change = WizardOutcome::LoanEdited;
    m_flags.loanChanged = false;
    m_closed = true;
    return outcome;
}

LoanWizardModel::Outcome LoanWizardModel::cancel()
{
    m_closed = true;
    return {};
}
