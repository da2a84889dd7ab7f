#include "prepayment/prepaymentprivileges.h"

#include "core/centrounding.h"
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

std::vector<Contract> contracts(const LoanDocument &doc)
{
    std::vector<Contract> out{{doc.firstPaymentDue, doc.loanAmount, Functions::roundAmount(doc.basicPayment, 2)}};
    const Schedule &s = doc.schedule;
    const QLocale &locale = doc.format().locale();
    for (const DateValue start : doc.renewalDates) {
        if (!(start > out.back().start))
            continue;
        // (A renewal the schedule does not reach takes the amount before it: no record after the
        // loan is repaid counts anyway.)
        Contract c{start, out.back().amount, out.back().payment};
        // The payment in force from the renewal on: its own record, or the last one before it.
        for (int r = doc.paymentChanges.recordCount(); r >= 1; --r)
            if (doc.paymentChanges.date(r) <= start) {
                c.payment = CentRounding::cents(doc.paymentChanges.value(r, locale));
                break;
            }
        for (int r = 1; r < s.rowCount(); ++r)
            if (s.row(r).kind == RowKind::Payment && s.row(r).date >= start) {
                if (s.row(r).date == start)
                    c.amount = s.row(r).opening;
                break;
            }
        out.push_back(c);
    }
    return out;
}

namespace {

// The contract of a date: the last that starts on or before it, the loan's own before its
// first payment.
size_t contractAt(const std::vector<Contract> &all, DateValue date)
{
    size_t k = 0;
    while (k + 1 < all.size() && all[k + 1].start <= date)
        ++k;
    return k;
}

int yearWithin(DateValue start, DateValue date)
{
    const QDate first = Functions::toQDate(start), d = Functions::toQDate(date);
    if (!first.isValid() || !d.isValid() || d < first)
        return 1;
    int years = d.year() - first.year();
    if (first.addYears(years) > d)
        --years;
    return years + 1;
}

// A contract's loan year `year`: from its start's anniversary to the day before the next, or to
// the day before the next contract begins.
std::pair<DateValue, DateValue> yearDates(const std::vector<Contract> &all, size_t k, int year)
{
    const QDate first = Functions::toQDate(all[k].start);
    DateValue to = Functions::fromQDate(first.addYears(year)) - 1;
    if (k + 1 < all.size())
        to = std::min(to, all[k + 1].start - 1);
    return {Functions::fromQDate(first.addYears(year - 1)), to};
}

} // namespace

int loanYearOf(const LoanDocument &doc, DateValue date)
{
    const std::vector<Contract> all = contracts(doc);
    return yearWithin(all[contractAt(all, date)].start, date);
}

std::pair<DateValue, DateValue> loanYearDates(const LoanDocument &doc, DateValue date)
{
    const std::vector<Contract> all = contracts(doc);
    const size_t k = contractAt(all, date);
    return yearDates(all, k, yearWithin(all[k].start, date));
}

namespace {

constexpr double kHalfCent = 0.005;

std::vector<Excess> checkRecords(const LoanDocument &doc, const ChangeTable &lumpSums, const ChangeTable &payments,
                                 const PrivilegeLimits &limits, std::optional<std::pair<size_t, int>> onlyYear,
                                 DateValue lastPayment)
{
    const QLocale &locale = doc.format().locale();
    const std::vector<Contract> all = contracts(doc);
    // A loan year is one of a contract: the loan's own, or a renewal's, whose privileges count
    // from its first payment, on the balance then and on its payment.
    using Year = std::pair<size_t, int>;
    auto yearOf = [&all](DateValue date) {
        const size_t k = contractAt(all, date);
        return Year{k, yearWithin(all[k].start, date)};
    };
    std::map<Year, Excess> byYear[2];
    auto excessAt = [&](Excess::Kind kind, const Year &year) -> Excess & {
        auto &years = byYear[kind == Excess::Kind::LumpSums ? 0 : 1];
        auto [it, added] = years.try_emplace(year);
        if (added) {
            it->second.kind = kind;
            it->second.loanYear = year.second;
            std::tie(it->second.from, it->second.to) = yearDates(all, year.first, year.second);
            it->second.over = -std::numeric_limits<double>::infinity();
        }
        return it->second;
    };
    if (limits.lumpSumPercent > 0) {
        std::map<Year, double> sums;
        for (int r = 1; r < lumpSums.rowCount(); ++r) {
            if (lumpSums.date(r) > lastPayment)
                continue;
            const Year year = yearOf(lumpSums.date(r));
            if (!onlyYear || *onlyYear == year)
                sums[year] += lumpSums.value(r, locale);
        }
        for (const auto &[year, sum] : sums) {
            const double allowance = all[year.first].amount * limits.lumpSumPercent / 100;
            if (sum - allowance > kHalfCent)
                excessAt(Excess::Kind::LumpSums, year).over = sum - allowance;
        }
    }
    if (limits.paymentIncreasePercent > 0) {
        for (int r = 1; r < payments.rowCount(); ++r) {
            if (payments.date(r) > lastPayment)
                continue;
            const Year year = yearOf(payments.date(r));
            const double highest = all[year.first].payment * (1 + limits.paymentIncreasePercent / 100);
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
    std::stable_sort(out.begin(), out.end(), [](const Excess &a, const Excess &b) { return a.from < b.from; });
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
    const std::vector<Contract> all = contracts(doc);
    const size_t k = contractAt(all, date);
    return checkRecords(doc, lumpSums, payments, limits, std::pair(k, yearWithin(all[k].start, date)), lastPayment);
}

QString text(const Excess &e, const PrivilegeLimits &limits, const DisplayFormat &format)
{
    const QString year = QCoreApplication::translate("PrepaymentPrivileges", "Loan year %1 (%2 to %3)")
                             .arg(e.loanYear)
                             .arg(format.formatDate(e.from), format.formatDate(e.to));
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
