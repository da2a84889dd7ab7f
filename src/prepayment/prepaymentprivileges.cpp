#include "prepayment/prepaymentprivileges.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

namespace PrepaymentPrivileges {

int loanYearOf(const LoanDocument &doc, DateValue date)
{
    const QDate first = Functions::ToQDate(doc.gdtmFirstPaymentDue), d = Functions::ToQDate(date);
    if (!first.isValid() || !d.isValid() || d < first)
        return 1;
    int years = d.year() - first.year();
    if (first.addYears(years) > d)
        --years;
    return years + 1;
}

std::pair<DateValue, DateValue> loanYearDates(const LoanDocument &doc, int loanYear)
{
    const QDate first = Functions::ToQDate(doc.gdtmFirstPaymentDue);
    return {Functions::FromQDate(first.addYears(loanYear - 1)), Functions::FromQDate(first.addYears(loanYear)) - 1};
}

namespace {

constexpr double kHalfCent = 0.005;

std::vector<Excess> checkRecords(const LoanDocument &doc, const ChangeTable &lumpSums, const ChangeTable &payments,
                                 const PrivilegeLimits &limits, std::optional<int> onlyYear, DateValue lastPayment)
{
    const QLocale &locale = doc.format().locale();
    std::map<int, Excess> byYear[2];
    auto excessAt = [&](Excess::Kind kind, int year) -> Excess & {
        auto &years = byYear[kind == Excess::Kind::LumpSums ? 0 : 1];
        auto [it, added] = years.try_emplace(year);
        if (added) {
            it->second.kind = kind;
            it->second.loanYear = year;
            std::tie(it->second.from, it->second.to) = loanYearDates(doc, year);
            it->second.over = -std::numeric_limits<double>::infinity();
        }
        return it->second;
    };
    if (limits.lumpSumPercent > 0) {
        std::map<int, double> sums;
        for (int r = 1; r < lumpSums.rowCount(); ++r) {
            if (lumpSums.date(r) > lastPayment)
                continue;
            const int year = loanYearOf(doc, lumpSums.date(r));
            if (!onlyYear || *onlyYear == year)
                sums[year] += lumpSums.value(r, locale);
        }
        const double allowance = doc.gdblLoanAmount * limits.lumpSumPercent / 100;
        for (const auto &[year, sum] : sums)
            if (sum - allowance > kHalfCent)
                excessAt(Excess::Kind::LumpSums, year).over = sum - allowance;
    }
    if (limits.paymentIncreasePercent > 0) {
        const double highest = doc.gdblBasicPayment * (1 + limits.paymentIncreasePercent / 100);
        for (int r = 1; r < payments.rowCount(); ++r) {
            if (payments.date(r) > lastPayment)
                continue;
            const int year = loanYearOf(doc, payments.date(r));
            const double payment = payments.value(r, locale);
            if ((onlyYear && *onlyYear != year) || !(payment - highest > kHalfCent))
                continue;
            Excess &e = excessAt(Excess::Kind::Payment, year);
            if (payment - highest > e.over) {
                e.over = payment - highest;
                e.payment = payment;
            }
        }
    }
    std::vector<Excess> out;
    for (const auto &years : byYear)
        for (const auto &[year, excess] : years)
            out.push_back(excess);
    std::stable_sort(out.begin(), out.end(), [](const Excess &a, const Excess &b) { return a.loanYear < b.loanYear; });
    return out;
}

} // namespace

std::vector<Excess> check(const LoanDocument &doc, const ChangeTable &lumpSums, const ChangeTable &payments,
                          const PrivilegeLimits &limits, DateValue lastPayment)
{
    return checkRecords(doc, lumpSums, payments, limits, std::nullopt, lastPayment);
}

std::vector<Excess> checkYearOf(const LoanDocument &doc, const ChangeTable &lumpSums, const ChangeTable &payments,
                                const PrivilegeLimits &limits, DateValue date, DateValue lastPayment)
{
    return checkRecords(doc, lumpSums, payments, limits, loanYearOf(doc, date), lastPayment);
}

QString text(const Excess &e, const PrivilegeLimits &limits, const DisplayFormat &format)
{
    const QString year = QCoreApplication::translate("PrepaymentPrivileges", "Loan year %1 (%2 to %3)")
                             .arg(e.loanYear)
                             .arg(format.FormatDate(e.from), format.FormatDate(e.to));
    if (e.kind == Excess::Kind::LumpSums)
        return QCoreApplication::translate("PrepaymentPrivileges", "%1: lump sums exceed the %2 % privilege by %3")
            .arg(year, format.plainNumber(limits.lumpSumPercent), format.currency(e.over));
    return QCoreApplication::translate("PrepaymentPrivileges",
                                       "%1: the payment of %2 exceeds the %3 % increase privilege by %4")
        .arg(year, format.currency(e.payment), format.plainNumber(limits.paymentIncreasePercent),
             format.currency(e.over));
}

QString notes(const std::vector<Excess> &excesses, const PrivilegeLimits &limits, const DisplayFormat &format,
              int shown)
{
    QStringList lines;
    const int n = int(excesses.size());
    const int listed = shown >= 0 && n > shown ? shown : n;
    for (int i = 0; i < listed; ++i)
        lines << text(excesses[size_t(i)], limits, format);
    if (listed < n)
        lines << (n - listed == 1 ? QCoreApplication::translate("PrepaymentPrivileges",
                                                                "…and 1 more loan year beyond a privilege.")
                                  : QCoreApplication::translate("PrepaymentPrivileges",
                                                                "…and %1 more loan years beyond a privilege.")
                                        .arg(n - listed));
    return lines.join(QLatin1Char('\n'));
}

QString withinText(const PrivilegeLimits &limits)
{
    if (limits.lumpSumPercent <= 0 && limits.paymentIncreasePercent <= 0)
        return {};
    return QCoreApplication::translate("PrepaymentPrivileges", "Within the prepayment privileges.");
}

} // namespace PrepaymentPrivileges
