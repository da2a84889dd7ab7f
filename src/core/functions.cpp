#include "core/functions.h"

#include "core/countedtext.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace Functions {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QDate addMonthsKeepDay(QDate d, qint64 months)
{
    // QDate::addMonths keeps the day and falls back to the last day of a shorter month.
    return d.addMonths(int(months));
}

int yearBoundaries(QDate from, QDate to) { return to.year() - from.year(); }
int monthBoundaries(QDate from, QDate to) { return 12 * (to.year() - from.year()) + (to.month() - from.month()); }
} // namespace

QDate toQDate(DateValue date)
{
    if (!std::isfinite(date) || std::fabs(date) > 1e9)
        return {};
    return QDate::fromJulianDay(kJulianDayOfDateZero + qint64(std::floor(date)));
}

bool dateParts(DateValue date, int &year, int &month, int &day)
{
    if (!std::isfinite(date) || std::fabs(date) > 1e9)
        return false;
    // The proleptic Gregorian calendar in eras of 400 years counted from 1 March of year 0,
    // as QDate counts it (H. Hinnant's civil_from_days); 719468 days lie from there to 1970.
    const qint64 z = qint64(std::floor(date)) + kJulianDayOfDateZero - 2440588 + 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 dayOfEra = z - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153; // 0 is March
    const qint64 m = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const qint64 y = yearOfEra + era * 400 + (m <= 2);
    if (y < 1 || y > 9999) { // QDate has no year 0
        const QDate d = toQDate(date);
        if (!d.isValid())
            return false;
        d.getDate(&year, &month, &day);
        return true;
    }
    year = int(y);
    month = int(m);
    day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    return true;
}

DateValue fromQDate(QDate date) { return date.isValid() ? DateValue(date.toJulianDay() - kJulianDayOfDateZero) : 0.0; }

DateValue minDate() { return fromQDate(QDate(100, 1, 1)); }
DateValue maxDate() { return fromQDate(QDate(9999, 12, 31)); }
bool isHandledDate(DateValue date) { return std::isfinite(date) && date >= minDate() && date < maxDate() + 1; }

int filterNumericKey(int keyCode, int mode)
{
    if (keyCode == 8)
        return keyCode;
    const char *allowed = mode == 1 ? "-0123456789" : mode == 2 ? "0123456789" : "";
    const QChar c = QChar(char16_t(keyCode)).toLower();
    for (const char *p = allowed; *p; ++p)
        if (c == QLatin1Char(*p))
            return keyCode;
    return 0;
}

double roundAmount(double value, int digits)
{
    const double p = std::pow(10.0, digits);
    const double shifted = value + 0.5 / p;
    const double scaled = shifted * p;
    return std::floor(scaled) / p;
}

double roundUp(double value, int digits)
{
    if (value == 0)
        return 0;
    const double p = std::pow(10.0, digits);
    double y = value * p;
    // One unit of the 15th significant digit of y: an excess below it is floating-point noise.
    const double tolerance = std::pow(10.0, std::floor(std::log(y) / std::log(10.0)) - 14);
    if (y - std::floor(y) >= tolerance)
        y = std::floor(y) + 1;
    else
        y = std::floor(y);
    return y / p;
}

double periodicRateOf(OptionalDouble annualRate, double periodsPerYear, LoanType loanType, Compounding compounding)
{
    double m;
    if (loanType == LoanType::Personal)
        m = 12;
    else
        switch (compounding) {
        case Compounding::SemiAnnual:
            m = 2;
            break;
        case Compounding::Monthly:
            m = 12;
            break;
        case Compounding::Annual:
            m = 1;
            break;
        case Compounding::Quarterly:
            m = 4;
            break;
        default:
            return kNaN;
        }
    return std::pow(1 + valueOrZero(annualRate) / m, m / periodsPerYear) - 1;
}

double minimumPayment(OptionalDouble loanAmount, double periodicRate)
{
    return roundAmount(valueOrZero(loanAmount) * periodicRate + 0.01, 2);
}

double amortizationToPeriods(double amortization, AmortUnit unit, PaymentFrequency frequency)
{
    const bool years = unit == AmortUnit::Years;
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return years ? amortization * 12 : amortization;
    case PaymentFrequency::TwoWeeksAccelerated:
    case PaymentFrequency::TwoWeeks:
        return years ? amortization * 365 / 14 : amortization * 365 / 14 / 12;
    case PaymentFrequency::WeeklyAccelerated:
    case PaymentFrequency::Weekly:
        return years ? amortization * 365 / 7 : amortization * 365 / 7 / 12;
    default:
        return 0;
    }
}

double periodsToAmortization(double periods, AmortUnit unit, PaymentFrequency frequency, DateValue startDate)
{
    const bool years = unit == AmortUnit::Years;
    double step;
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return years ? periods / 12 : periods;
    case PaymentFrequency::TwoWeeksAccelerated:
    case PaymentFrequency::TwoWeeks:
        step = 14;
        break;
    case PaymentFrequency::WeeklyAccelerated:
    case PaymentFrequency::Weekly:
        step = 7;
        break;
    default:
        return 0;
    }
    if (startDate == 0) {
        const double y = periods / (365 / step);
        return years ? y : y * 12;
    }
    const DateValue end = startDate + periods * step;
    return fractionalDateDiff(years ? DateUnit::Years : DateUnit::Months, startDate, end);
}

double fractionalDateDiff(DateUnit unit, DateValue from, DateValue to)
{
    const QDate f = toQDate(from), t = toQDate(to);
    if (!f.isValid() || !t.isValid())
        return 0;
    if (unit == DateUnit::Years) {
        const int n = yearBoundaries(f, t);
        const double days = t.daysInYear();
        const double k = double(f.addYears(n).daysTo(t));
        return n + k / days;
    }
    const int n = monthBoundaries(f, t);
    const double days = t.daysInMonth();
    const double k = double(addMonthsKeepDay(f, n).daysTo(t));
    return n + k / days;
}

QString elapsedText(ElapsedForm form, DateValue from, DateValue to)
{
    if (!(from < to))
        return {};
    const QDate f = toQDate(from), t = toQDate(to);
    if (!f.isValid() || !t.isValid())
        return {};
    qint64 years = 0, months = 0, days = 0;
    if (form == ElapsedForm::YearsMonthsDays) {
        years = yearBoundaries(f, t);
        if (f.addYears(int(years)) > t)
            --years;
        QDate d = f.addYears(int(years));
        months = monthBoundaries(d, t);
        if (addMonthsKeepDay(d, months) > t)
            --months;
        d = addMonthsKeepDay(d, months);
        days = d.daysTo(t);
    } else {
        months = monthBoundaries(f, t);
        days = addMonthsKeepDay(f, months).daysTo(t);
        if (days < 0) {
            --months;
            days += t.daysInMonth();
        }
    }
    QString text;
    if (years != 0)
        text += countedText("Functions", QT_TRANSLATE_N_NOOP("Functions", "%n Year(s)"), int(years)) + QLatin1Char(' ');
    if (months != 0)
        text +=
            countedText("Functions", QT_TRANSLATE_N_NOOP("Functions", "%n Month(s)"), int(months)) + QLatin1Char(' ');
    if (days != 0)
        text += countedText("Functions", QT_TRANSLATE_N_NOOP("Functions", "%n Day(s)"), int(days));
    return text;
}

double levelPayment(double rate, double periods, double presentValue)
{
    if (periods == 0)
        return 0;
    if (1 + rate == 1)
        return -presentValue / periods;
    // 1 - (1 + rate)^-periods through expm1/log1p: the same value, without the cancellation that
    // makes the direct form noisy for tiny rates (the rate search relies on it being monotone).
    return -presentValue * rate / -std::expm1(-periods * std::log1p(rate));
}

double presentValueOf(double rate, double nper, double pmt)
{
    if (1 + rate == 1)
        return -pmt * nper;
    return -pmt * (1 - std::pow(1 + rate, -nper)) / rate;
}

OptionalDouble periodsToRepay(double rate, double pmt, double pv)
{
    double n;
    if (1 + rate == 1) {
        if (pmt == 0)
            return std::nullopt;
        n = -pv / pmt;
    } else {
        const double ratio = pmt / (pmt + pv * rate);
        if (!(ratio > 0))
            return std::nullopt;
        n = std::log(ratio) / std::log1p(rate);
    }
    if (!std::isfinite(n) || n < 0)
        return std::nullopt;
    return n;
}

double solvePeriodicRate(double periods, double payment, double loanAmount)
{
    // The wizard accepts annual rates up to 1000 %: search up to twice that in monthly periods.
    double r = 1000.0 / 100 / 12 / 2;
    double low = 0, high = 2 * r;
    for (int round = 0; round < 2000; ++round) {
        const double p = levelPayment(r, periods, -loanAmount);
        if (p == payment)
            return r;
        if (p > payment)
            high = r;
        else
            low = r;
        r = low + (high - low) / 2;
        if (1 + r == 1)
            return 0;
    }
    return r;
}

DateValue paymentDate(DateValue firstDue, PaymentFrequency frequency, qint32 n)
{
    const double fraction = std::isfinite(firstDue) ? firstDue - std::floor(firstDue) : 0;
    switch (frequency) {
    case PaymentFrequency::Monthly: {
        const QDate d = toQDate(firstDue);
        if (!d.isValid())
            return 0;
        return fromQDate(addMonthsKeepDay(d, qint64(n) - 1)) + fraction;
    }
    case PaymentFrequency::TwoWeeksAccelerated:
    case PaymentFrequency::TwoWeeks:
        return firstDue + (double(n) - 1) * 14;
    case PaymentFrequency::WeeklyAccelerated:
    case PaymentFrequency::Weekly:
        return firstDue + (double(n) - 1) * 7;
    default:
        return 0;
    }
}

double periodsPerYearOf(PaymentFrequency frequency, PeriodsPerYearChoice choice)
{
    using C = PeriodsPerYearChoice;
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return 12;
    case PaymentFrequency::TwoWeeksAccelerated:
    case PaymentFrequency::TwoWeeks:
        return choice == C::AverageYear ? 365.25 / 14
            : choice == C::CalendarYear ? 365.0 / 14
            : choice == C::WholeWeeks   ? 26
                                        : 0;
    case PaymentFrequency::WeeklyAccelerated:
    case PaymentFrequency::Weekly:
        return choice == C::AverageYear ? 365.25 / 7
            : choice == C::CalendarYear ? 365.0 / 7
            : choice == C::WholeWeeks   ? 52
                                        : 0;
    default:
        return 0;
    }
}

QString loanTypeName(LoanType loanType)
{
    switch (loanType) {
    case LoanType::Personal:
        return QCoreApplication::translate("Functions", "Personal Loan");
    case LoanType::Mortgage:
        return QCoreApplication::translate("Functions", "Mortgage Loan");
    default:
        return {};
    }
}

QString compoundingName(Compounding compounding, LoanType loanType)
{
    if (loanType == LoanType::Personal)
        return QCoreApplication::translate("Functions", "Monthly", "compounding");
    if (loanType != LoanType::Mortgage)
        return {};
    switch (compounding) {
    case Compounding::SemiAnnual:
        return QCoreApplication::translate("Functions", "Semi-Annually");
    case Compounding::Monthly:
        return QCoreApplication::translate("Functions", "Monthly", "compounding");
    case Compounding::Annual:
        return QCoreApplication::translate("Functions", "Annually");
    case Compounding::Quarterly:
        return QCoreApplication::translate("Functions", "Quarterly");
    default:
        return {};
    }
}

QString frequencyName(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return QCoreApplication::translate("Functions", "Monthly", "payment frequency");
    case PaymentFrequency::TwoWeeksAccelerated:
        return QCoreApplication::translate("Functions", "2 Weeks (accelerated)");
    case PaymentFrequency::TwoWeeks:
        return QCoreApplication::translate("Functions", "2 Weeks");
    case PaymentFrequency::WeeklyAccelerated:
        return QCoreApplication::translate("Functions", "Weekly (accelerated)");
    case PaymentFrequency::Weekly:
        return QCoreApplication::translate("Functions", "Weekly");
    default:
        return {};
    }
}

QString periodsPerYearName(PaymentFrequency frequency, PeriodsPerYearChoice choice, const QLocale &locale)
{
    using C = PeriodsPerYearChoice;
    // "26.09 Weeks (365.25/14)": the periods a year, the days of the year over the days between
    // payments, in the reader's decimal sign.
    auto weeks = [&locale](double periods, const QString &days, int between) {
        return QCoreApplication::translate("Functions", "%1 Weeks (%2/%3)", "periods per year (days a year/between)")
            .arg(locale.toString(periods, 'f', 2), days, QString::number(between));
    };
    const QString averageYear = locale.toString(365.25, 'f', 2), calendarYear = QStringLiteral("365");
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return choice == C::AverageYear ? QStringLiteral("12") : QString();
    case PaymentFrequency::TwoWeeksAccelerated:
    case PaymentFrequency::TwoWeeks:
        switch (choice) {
        case C::AverageYear:
            return weeks(26.09, averageYear, 14);
        case C::CalendarYear:
            return weeks(26.07, calendarYear, 14);
        case C::WholeWeeks:
            return QStringLiteral("26");
        }
        break;
    case PaymentFrequency::WeeklyAccelerated:
    case PaymentFrequency::Weekly:
        switch (choice) {
        case C::AverageYear:
            return weeks(52.18, averageYear, 7);
        case C::CalendarYear:
            return weeks(52.14, calendarYear, 7);
        case C::WholeWeeks:
            return QStringLiteral("52");
        }
        break;
    }
    return {};
}

} // namespace Functions
