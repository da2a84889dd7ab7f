#include "affordability/affordability.h"

#include "core/functions.h"
#include "core/loanlimits.h"
#include "core/mortgageinsurance.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Affordability {

namespace {

double cents(double amount) { return Functions::roundAmount(amount, 2); }

// Whether `amount` is at least `least`, but for the floating-point noise of a product.
bool atLeast(double amount, double least) { return amount >= least - 1e-9; }

// Canada's minimum down payment as MortgageInsurance states it, not rounded to the cent: the
// rounded one would let 20,000 down buy a home of 400,000.09, whose 5 % is 20,000.0045.
double canadianMinimumDown(double price)
{
    using namespace MortgageInsurance;
    if (!insurable(price))
        return price * kUninsuredDownPercent / 100;
    const double first = std::min(price, kFirstTierPrice);
    return first * kFirstTierRate + (price - first) * kSecondTierRate;
}

// What a home of one price costs its buyer a month under the input's rules.
struct AtPrice
{
    double premium = 0;
    double loan = 0;
    double principalAndInterest = 0;
    double mortgageInsurance = 0;
    double housing = 0;
    bool downPaymentEnough = true;
};

class Solver
{
public:
    explicit Solver(const Input &input) : m_in(input)
    {
        switch (input.rules) {
        case RuleSet::Canada:
            m_housingLimit = kCanadaGdsLimit;
            m_debtLimit = kCanadaTdsLimit;
            m_rate = std::max(input.contractRate + kCanadaStressTestPoints, kCanadaQualifyingRateFloor);
            m_fixedHousing = input.propertyTax / 12 + input.heating + input.condoFees / 2;
            break;
        case RuleSet::UsConventional:
        case RuleSet::UsFha: {
            const bool fha = input.rules == RuleSet::UsFha;
            m_housingLimit = fha ? kFhaHousingLimit : kConventionalHousingLimit;
            m_debtLimit = fha ? kFhaDebtLimit : kConventionalDebtLimit;
            m_rate = input.contractRate;
            m_fixedHousing = input.propertyTax / 12 + input.homeInsurance / 12 + input.condoFees;
            break;
        }
        }
        const double periods = input.amortizationYears * 12;
        // A U.S. mortgage compounds monthly; a Canadian one as its contract says.
        const Compounding compounding = input.rules == RuleSet::Canada ? input.compounding : Compounding::Monthly;
        const double periodic = Functions::periodicRateOf(m_rate, 12, LoanType::Mortgage, compounding);
        m_paymentPerDollar = Functions::levelPayment(periodic, periods, -1);
        m_income = input.annualIncome / 12;
    }

    double rate() const { return m_rate; }
    double income() const { return m_income; }
    double housingLimit() const { return m_housingLimit; }
    double debtLimit() const { return m_debtLimit; }
    // The most any price can borrow by the housing ratio alone.
    double loanBound() const { return m_housingLimit * m_income / m_paymentPerDollar; }

    AtPrice at(double price) const
    {
        AtPrice a;
        const double down = m_in.downPayment;
        const double base = std::max(0.0, price - down);
        switch (m_in.rules) {
        case RuleSet::Canada:
            if (base > 0)
                a.premium =
                    cents(base * MortgageInsurance::premiumPercent(100 * down / price, m_in.amortizationYears) / 100);
            a.downPaymentEnough = atLeast(down, canadianMinimumDown(price));
            break;
        case RuleSet::UsConventional:
            if (base > kConventionalPmiLoanToValue * price)
                a.mortgageInsurance = m_in.pmiRate * base / 12;
            a.downPaymentEnough = atLeast(down, kConventionalMinimumDown * price);
            break;
        case RuleSet::UsFha:
            a.premium = cents(base * kFhaUpfrontPremium);
            if (base > 0)
                a.mortgageInsurance = fhaAnnualPremiumRate(base, base / price, m_in.amortizationYears) * base / 12;
            a.downPaymentEnough = atLeast(down, kFhaMinimumDown * price);
            break;
        }
        a.loan = base + a.premium;
        a.principalAndInterest = a.loan * m_paymentPerDollar;
        a.housing = a.principalAndInterest + a.mortgageInsurance + m_fixedHousing;
        return a;
    }

    bool housingFits(const AtPrice &a) const { return a.housing <= m_housingLimit * m_income; }
    bool debtFits(const AtPrice &a) const { return a.housing + m_in.monthlyDebts <= m_debtLimit * m_income; }
    bool largest(double price, const AtPrice &a) const
    {
        return price > LoanLimits::kMaxPrice || a.loan > LoanLimits::kMaxAmount;
    }
    // Buying for the down payment alone needs no loan, and so meets every limit.
    bool fits(double price, const AtPrice &a) const
    {
        return price <= m_in.downPayment
            || (a.downPaymentEnough && !largest(price, a) && housingFits(a) && debtFits(a));
    }

    // The limit that a price one cent dearer than the maximum breaks.
    Limit limitAt(double price, const AtPrice &a) const
    {
        if (largest(price, a))
            return Limit::LargestLoan;
        if (!a.downPaymentEnough)
            return Limit::MinimumDownPayment;
        const bool housing = !housingFits(a), debt = !debtFits(a);
        if (housing != debt)
            return housing ? Limit::HousingRatio : Limit::TotalDebtRatio;
        // Both broken at once (a premium stepped up): the tighter one is what binds.
        return m_housingLimit * m_income <= m_debtLimit * m_income - m_in.monthlyDebts ? Limit::HousingRatio
                                                                                       : Limit::TotalDebtRatio;
    }

private:
    const Input &m_in;
    double m_housingLimit = 0, m_debtLimit = 0, m_rate = 0;
    double m_fixedHousing = 0, m_paymentPerDollar = 0, m_income = 0;
};

bool isAmount(double value, double max = LoanLimits::kMaxAmount)
{
    return std::isfinite(value) && value >= 0 && value <= max;
}
bool isRate(double rate) { return isAmount(rate, LoanLimits::kMaxPercent / 100); }

QString refusal(const Input &in)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("Affordability", text); };
    if (!isAmount(in.annualIncome) || in.annualIncome == 0)
        return tr("Enter the gross annual income.");
    if (!isAmount(in.monthlyDebts))
        return tr("The monthly debt payments cannot be negative.");
    if (!isAmount(in.propertyTax) || !isAmount(in.heating) || !isAmount(in.condoFees) || !isAmount(in.homeInsurance))
        return tr("The property tax, heating, fees and insurance cannot be negative.");
    if (!isAmount(in.downPayment, LoanLimits::kMaxPrice))
        return tr("The down payment cannot be negative.");
    if (!isRate(in.contractRate))
        return tr("The interest rate must be from 0 % to %1 %.").arg(LoanLimits::kMaxPercent);
    if (!isRate(in.pmiRate))
        return tr("The PMI rate must be from 0 % to %1 %.").arg(LoanLimits::kMaxPercent);
    const double maxYears = LoanLimits::kMaxPeriods / 12.0;
    if (!std::isfinite(in.amortizationYears) || in.amortizationYears <= 0 || in.amortizationYears > maxYears)
        return tr("The amortization must be more than 0 and at most %1 years.").arg(maxYears);
    if (!isKnown(in.compounding))
        return tr("The compounding is not one the program knows.");
    return {};
}

} // namespace

double fhaAnnualPremiumRate(double baseLoan, double loanToValue, double termYears)
{
    const bool large = baseLoan > 726200;
    if (termYears > 15) {
        const bool high = loanToValue > 0.95;
        return large ? (high ? 0.0075 : 0.0070) : (high ? 0.0055 : 0.0050);
    }
    if (loanToValue > 0.90)
        return large ? 0.0065 : 0.0040;
    return large && loanToValue > 0.78 ? 0.0040 : 0.0015;
}

Expected<Maximum> maximum(const Input &input)
{
    if (const QString why = refusal(input); !why.isEmpty())
        return Refusal{why};
    Input in = input;
    in.downPayment = cents(input.downPayment);
    const Solver solver(in);

    // Prices in whole cents: `low` meets every limit, `high` breaks one.
    const qint64 maxPriceCents = qint64(LoanLimits::kMaxPrice) * 100;
    qint64 low = std::llround(in.downPayment * 100);
    const double bound = std::min(solver.loanBound(), LoanLimits::kMaxAmount);
    qint64 high = std::min(low + qint64(std::ceil(bound * 100)) + 1, maxPriceCents + 1);
    if (in.downPayment == 0)
        high = low + 1; // every rule set asks for some down payment
    while (high - low > 1) {
        const qint64 mid = low + (high - low) / 2;
        const double price = double(mid) / 100;
        if (solver.fits(price, solver.at(price)))
            low = mid;
        else
            high = mid;
    }

    Maximum out;
    out.qualifyingRate = solver.rate();
    out.price = double(low) / 100;
    const AtPrice a = solver.at(out.price);
    out.loan = cents(a.loan);
    out.premium = a.premium;
    out.principalAndInterest = cents(a.principalAndInterest);
    out.mortgageInsurance = cents(a.mortgageInsurance);
    out.housingCosts = cents(a.housing);
    out.housingRatio = a.housing / solver.income();
    out.totalDebtRatio = (a.housing + in.monthlyDebts) / solver.income();
    out.housingLimit = solver.housingLimit();
    out.totalDebtLimit = solver.debtLimit();
    const double dearer = double(high) / 100;
    out.limit = in.downPayment == 0 ? Limit::MinimumDownPayment : solver.limitAt(dearer, solver.at(dearer));
    return out;
}

} // namespace Affordability
