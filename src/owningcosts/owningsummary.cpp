#include "owningcosts/owningsummary.h"

#include "apr/apr.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "owningcosts/owningcosts.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("OwningSummary", text); }

// The unit periods of a year for the APR: 12 months, 26 two-week periods or 52 weeks.
double unitPeriodsPerYear(PaymentFrequency frequency)
{
    switch (frequency) {
    case PaymentFrequency::TwoWeeks:
    case PaymentFrequency::TwoWeeksAccelerated:
        return 26;
    case PaymentFrequency::Weekly:
    case PaymentFrequency::WeeklyAccelerated:
        return 52;
    default:
        return 12;
    }
}

// Every payment and lump sum of the schedule at its time in unit periods: a payment row's period,
// a lump sum between due dates at its share of the days between them.
std::vector<Apr::Payment> cashFlows(const LoanDocument &d)
{
    std::vector<Apr::Payment> flows;
    const Schedule &s = d.schedule;
    for (int r = 1; r < s.rowCount(); ++r) {
        const ScheduleRow &row = s.row(r);
        if (row.kind == RowKind::Payment) {
            flows.push_back({double(row.period), row.payment + (row.hasLumpSum ? row.lumpSum : 0)});
        } else if (row.kind == RowKind::LumpSum) {
            // Between the due date of the payment row before it and the next.
            qint32 before = 0;
            for (int b = r - 1; b >= 1; --b)
                if (s.row(b).kind != RowKind::LumpSum) {
                    before = s.row(b).period;
                    break;
                }
            const DateValue due = Functions::paymentDate(d.firstPaymentDue, d.frequency, before);
            const DateValue next = Functions::paymentDate(d.firstPaymentDue, d.frequency, before + 1);
            const double share = next > due ? (row.date - due) / (next - due) : 0;
            flows.push_back({double(before) + share, row.lumpSum});
        }
    }
    return flows;
}

} // namespace

std::vector<LoanComparison::Row> OwningSummary::comparisonRows(const std::vector<LoanComparison::Loan> &loans,
                                                               const DisplayFormat &format)
{
    std::vector<std::vector<std::pair<QString, QString>>> each;
    each.reserve(loans.size());
    for (const LoanComparison::Loan &loan : loans)
        each.push_back(rows(*loan.doc, format));
    // The labels in the order the summary gives them, each once.
    QStringList labels;
    for (const auto &figures : each)
        for (const auto &[label, value] : figures)
            if (!labels.contains(label))
                labels << label;
    const QStringList order = {tr("Monthly Housing Payment"), tr("PMI Ends"), tr("PMI Removal on Request"),
                               tr("Total PMI"), tr("APR")};
    std::sort(labels.begin(), labels.end(),
              [&order](const QString &a, const QString &b) { return order.indexOf(a) < order.indexOf(b); });
    std::vector<LoanComparison::Row> out;
    for (const QString &label : labels) {
        LoanComparison::Row row{label, {}};
        for (const auto &figures : each) {
            QString value = QStringLiteral("\u2014");
            for (const auto &[l, v] : figures)
                if (l == label)
                    value = v;
            row.values << value;
        }
        out.push_back(row);
    }
    return out;
}

std::vector<std::pair<QString, QString>> OwningSummary::rows(const LoanDocument &d, const DisplayFormat &f)
{
    std::vector<std::pair<QString, QString>> out;
    const bool owning = d.propertyTax || d.homeInsurance || d.hoaFees || d.homeValue || d.pmiRate;
    const OptionalDouble value = d.homeValue ? d.homeValue : d.purchasePrice;
    if (owning) {
        OwningCosts::MonthlyInput in;
        in.payment = d.basicPayment;
        in.paymentsPerYear = Functions::periodsPerYearOf(d.frequency, d.periodsPerYearChoice);
        in.propertyTax = valueOrZero(d.propertyTax);
        in.homeInsurance = valueOrZero(d.homeInsurance);
        in.hoaFees = valueOrZero(d.hoaFees);
        in.pmiRate = valueOrZero(d.pmiRate);
        in.loanAmount = d.loanAmount;
        // Without a value PMI is charged on the whole loan.
        in.homeValue = value ? *value : 0;
        const Expected<OwningCosts::Monthly> monthly = OwningCosts::monthlyHousing(in);
        out.emplace_back(tr("Monthly Housing Payment"), monthly ? f.currency(monthly->total) : monthly.message());
    }
    if (d.pmiRate && *d.pmiRate > 0 && value && *value > 0) {
        OwningCosts::PmiInput in;
        in.loanAmount = d.loanAmount;
        in.homeValue = *value;
        in.pmiRate = *d.pmiRate;
        const Schedule &s = d.schedule;
        for (int r = 1; r < s.rowCount(); ++r)
            if (s.row(r).kind == RowKind::Payment)
                in.rows.push_back({s.row(r).date, s.row(r).closing});
        const Expected<OwningCosts::Pmi> pmi = OwningCosts::pmi(in);
        const QString none = QStringLiteral("\u2014");
        if (pmi) {
            out.emplace_back(tr("PMI Ends"), pmi->ends ? f.formatDate(*pmi->ends) : none);
            out.emplace_back(tr("PMI Removal on Request"),
                             pmi->removalOnRequest ? f.formatDate(*pmi->removalOnRequest) : none);
            out.emplace_back(tr("Total PMI"), f.currency(pmi->total));
        } else {
            out.emplace_back(tr("PMI Ends"), pmi.message());
        }
    }
    if (d.financeCharges) {
        Apr::Input in;
        in.amountFinanced = d.loanAmount - *d.financeCharges;
        in.payments = cashFlows(d);
        in.unitPeriodsPerYear = unitPeriodsPerYear(d.frequency);
        const Expected<double> apr = Apr::annualRate(in);
        out.emplace_back(tr("APR"), apr ? f.rate3(*apr) : apr.message());
    }
    return out;
}
