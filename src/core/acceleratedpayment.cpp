#include "core/acceleratedpayment.h"

#include "core/centrounding.h"
#include "core/functions.h"

namespace AcceleratedPayment {

int monthlyDivisor(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::TwoWeeksAccelerated:
        return 2;
    case PaymentFrequency::WeeklyAccelerated:
        return 4;
    case PaymentFrequency::Monthly:
    case PaymentFrequency::TwoWeeks:
    case PaymentFrequency::Weekly:
        break;
    }
    return 0;
}

double monthlyRate(double annualRate, LoanType loanType, Compounding compounding)
{
    return Functions::periodicRateOf(annualRate, 12, loanType, compounding);
}

double months(double amortization, AmortUnit unit)
{
    return Functions::amortizationToPeriods(amortization, unit, PaymentFrequency::Monthly);
}

double payment(PaymentFrequency frequency, double loanAmount, double monthlyRate, double months)
{
    const int k = monthlyDivisor(frequency);
    const double monthly = CentRounding::cents(Functions::levelPayment(monthlyRate, months, -loanAmount));
    return k ? CentRounding::cents(monthly / k) : monthly;
}

double loanAmount(PaymentFrequency frequency, double payment, double monthlyRate, double months)
{
    const int k = monthlyDivisor(frequency);
    return Functions::presentValueOf(monthlyRate, months, -(k ? k : 1) * payment);
}

} // namespace AcceleratedPayment
