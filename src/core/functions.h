#pragma once
// The stateless loan arithmetic: rounding, periodic rates, level payments and the rate search,
// due dates, periods per year, amortization lengths, date differences and the code labels.
// Locale-dependent text routines (formatDate, dateFromText, cleanNumericText, numberOrZero)
// live in DisplayFormat, which carries the locale and the display date format.
#include "core/types.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace Functions {

// Date values <-> calendar dates. Day 0 is 30 December 1899 (Julian day 2415019).
constexpr qint64 kJulianDayOfDateZero = 2415019;
QDate toQDate(DateValue date);
DateValue fromQDate(QDate date);
// The year, month and day of toQDate(date), without QDate's calendar for the years 1 to 9999
// (a schedule's text shows tens of thousands of dates); false where toQDate gives no date.
bool dateParts(DateValue date, int &year, int &month, int &day);
// The range of dates the program handles: 1 January 100 to 31 December 9999.
DateValue minDate();
DateValue maxDate();
bool isHandledDate(DateValue date);

// Returns the key code when it is allowed in a numeric cell, else 0 (swallowed).
// Mode 1 allows "-0123456789", mode 2 "0123456789"; backspace (8) always passes.
int filterNumericKey(int keyCode, int mode);

// Half-up rounding: floor((value + 0.5/p) * p) / p with p = 10^digits, in that order.
double roundAmount(double value, int digits);
// Rounds up, ignoring floating-point noise below the 15th significant digit.
double roundUp(double value, int digits);

// Effective rate per payment period: (1 + rate/m)^(m/periodsPerYear) - 1, m being the
// compounding periods per year (2, 12, 1, 4 by code; always 12 for a personal loan).
double periodicRateOf(OptionalDouble annualRate, double periodsPerYear, LoanType loanType, Compounding compounding);
// roundAmount(loanAmount * periodicRate + 0.01, 2): covers the first interest and one cent.
double minimumPayment(OptionalDouble loanAmount, double periodicRate);

double amortizationToPeriods(double amortization, AmortUnit unit, PaymentFrequency frequency);
double periodsToAmortization(double periods, AmortUnit unit, PaymentFrequency frequency, DateValue startDate);
enum class DateUnit
{
    Years,
    Months
};
// Years or months between two dates, with a fraction of the year or month of `to`.
double fractionalDateDiff(DateUnit unit, DateValue from, DateValue to);
enum class ElapsedForm
{
    YearsMonthsDays, // "2 Years 3 Months 5 Days", "1 Year "
    MonthsDays, // "27 Months 5 Days"
};
// The time from `from` to `to` in words; empty unless `from` is before `to`.
QString elapsedText(ElapsedForm form, DateValue from, DateValue to);

// Level payment: -pv * rate / (1 - (1 + rate)^-periods); -pv / periods at a zero rate.
double levelPayment(double rate, double periods, double presentValue);
// The standard annuity functions with no future value and payments at the end of each period,
// in the usual sign convention (a payment made is negative, money received positive):
//   PV   = -pmt * (1 - (1 + r)^-n) / r             (-pmt * n at a zero rate)
//   NPER = log(pmt / (pmt + pv * r)) / log(1 + r)  (-pv / pmt at a zero rate)
double presentValueOf(double rate, double nper, double pmt);
// Empty when no number of periods repays the loan: a payment that does not cover the
// interest, a zero payment.
OptionalDouble periodsToRepay(double rate, double pmt, double pv);
// Bisection for the periodic rate whose level payment equals `payment`.
double solvePeriodicRate(double periods, double payment, double loanAmount);

// Due date of payment n (n = 1 is firstDue, n = 0 one period before it). Always counted from
// firstDue: monthly dates keep the day and fall back to the month's last day.
DateValue paymentDate(DateValue firstDue, PaymentFrequency frequency, qint32 n);
// 12 for a monthly loan; for the others 365.25, 365 or a whole 364 days a year over 14 or 7.
double periodsPerYearOf(PaymentFrequency frequency, PeriodsPerYearChoice choice);

QString loanTypeName(LoanType loanType);
QString compoundingName(Compounding compounding, LoanType loanType);
QString frequencyName(PaymentFrequency frequency);
// "12", "26.09 Weeks (365.25/14)", ... "52": the numbers in `locale`'s decimal sign ("26,09
// semaines (365,25/14)" for a French reader).
QString periodsPerYearName(PaymentFrequency frequency, PeriodsPerYearChoice choice,
                           const QLocale &locale = QLocale::c());

} // namespace Functions
