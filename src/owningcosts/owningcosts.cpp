#include "owningcosts/owningcosts.h"

#include "core/functions.h"
#include "core/loanlimits.h"

#include <QCoreApplication>

#include <cmath>

namespace OwningCosts {

namespace {

double cents(double amount) { return Functions::roundAmount(amount, 2); }
bool isAmount(double value, double max = LoanLimits::kMaxAmount)
{
    return std::isfinite(value) && value >= 0 && value <= max;
}
bool isRate(double rate) { return isAmount(rate, LoanLimits::kMaxPercent / 100); }

QString loanRefusal(double loanAmount, double homeValue, double pmiRate)
{
    if (!isAmount(loanAmount))
        return QCoreApplication::translate(
            "OwningCosts", "The loan amount must be zero or more and no larger than any amount the program takes.");
    if (!isAmount(homeValue, LoanLimits::kMaxPrice))
        return QCoreApplication::translate(
            "OwningCosts", "The home's value must be zero or more and no larger than any price the program takes.");
    if (!isRate(pmiRate))
        return QCoreApplication::translate("OwningCosts", "The PMI rate must be from 0 % to %1 %.")
            .arg(LoanLimits::kMaxPercent);
    return {};
}

// Whether PMI is charged on a balance: above 78 % of the value, the balance to the cent.
bool charged(double balance, double homeValue) { return cents(balance) > kAutomaticTermination * homeValue; }

// The date of the first row at or below `share` of the value; empty when the loan starts there
// or no row gets there.
std::optional<DateValue> firstAtOrBelow(const PmiInput &in, double share)
{
    const double threshold = share * in.homeValue;
    if (cents(in.loanAmount) <= threshold)
        return std::nullopt;
    for (const BalanceRow &row : in.rows)
        if (cents(row.balance) <= threshold)
            return row.date;
    return std::nullopt;
}

} // namespace

Expected<Monthly> monthlyHousing(const MonthlyInput &in)
{
    if (const QString why = loanRefusal(in.loanAmount, in.homeValue, in.pmiRate); !why.isEmpty())
        return Refusal{why};
    if (!isAmount(in.payment) || !isAmount(in.propertyTax) || !isAmount(in.homeInsurance) || !isAmount(in.hoaFees))
        return Refusal{QCoreApplication::translate("OwningCosts",
                                                   "The payment, property tax, insurance and fees must be zero or more "
                                                   "and no larger than any amount the program takes.")};
    if (!std::isfinite(in.paymentsPerYear) || in.paymentsPerYear <= 0)
        return Refusal{QCoreApplication::translate("OwningCosts", "The loan has no payments a year.")};
    Monthly out;
    out.principalAndInterest = cents(in.payment * in.paymentsPerYear / 12);
    out.propertyTax = cents(in.propertyTax / 12);
    out.homeInsurance = cents(in.homeInsurance / 12);
    out.hoaFees = cents(in.hoaFees);
    out.pmi = charged(in.loanAmount, in.homeValue) ? cents(in.pmiRate * in.loanAmount / 12) : 0;
    out.total = out.principalAndInterest + out.propertyTax + out.homeInsurance + out.hoaFees + out.pmi;
    return out;
}

Expected<Pmi> pmi(const PmiInput &in)
{
    if (const QString why = loanRefusal(in.loanAmount, in.homeValue, in.pmiRate); !why.isEmpty())
        return Refusal{why};
    Pmi out;
    out.ends = firstAtOrBelow(in, kAutomaticTermination);
    out.removalOnRequest = firstAtOrBelow(in, kRemovalOnRequest);
    if (in.rows.empty() || !charged(in.loanAmount, in.homeValue))
        return out;

    const DateValue first = in.rows.front().date;
    const DateValue last = out.ends.value_or(in.rows.back().date);
    size_t next = 0; // the first row not yet before the month
    double opening = in.loanAmount;
    DateValue previous = first - 1;
    for (qint32 k = 1;; ++k) {
        const DateValue month = Functions::paymentDate(first, PaymentFrequency::Monthly, k);
        if (!(month > previous) || month > last) // past the last row, or a date the calendar does not hold
            break;
        previous = month;
        for (; next < in.rows.size() && in.rows[next].date < month; ++next)
            opening = in.rows[next].balance;
        out.total += cents(in.pmiRate * opening / 12);
        ++out.months;
    }
    out.total = cents(out.total);
    return out;
}

} // namespace OwningCosts
