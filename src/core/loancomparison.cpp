#include "core/loancomparison.h"

#include "core/countedtext.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace LoanComparison {

namespace {

const QChar kMinus(0x2212);

// The document's figures in row order; `money` marks the rows that get a difference row.
struct Figure
{
    QString label;
    bool money;
    double value; // for money rows
};

std::vector<Figure> figures(const LoanDocument &d)
{
    return {
        {QCoreApplication::translate("LoanComparison", "Basic Payments"), true, d.basicPayment},
        {QCoreApplication::translate("LoanComparison", "Frequency of Installment"), false, 0},
        {QCoreApplication::translate("LoanComparison", "First Annual Rate"), false, 0},
        {QCoreApplication::translate("LoanComparison", "Number of Periods"), false, 0},
        {QCoreApplication::translate("LoanComparison", "Last Payment Date"), false, 0},
        {QCoreApplication::translate("LoanComparison", "Total Payments"), true, d.totalPayments},
        {QCoreApplication::translate("LoanComparison", "Interest Paid"), true, d.totalInterest},
        {QCoreApplication::translate("LoanComparison", "Balance at End of Term"), true, balanceAtEndOfTerm(d)},
        {QCoreApplication::translate("LoanComparison", "Annual Rate at End of Term"), false, 0},
        {QCoreApplication::translate("LoanComparison", "Payment at End of Term"), true, d.paymentAtEndOfTerm},
    };
}

QString figureText(const LoanDocument &d, size_t index, const DisplayFormat &f)
{
    switch (index) {
    case 0:
        return f.currency(d.basicPayment);
    case 1:
        return Functions::frequencyName(d.frequency);
    case 2:
        return f.rate3(d.annualRate);
    case 3:
        return f.plainNumber(d.actualPeriods);
    case 4:
        return f.formatDate(d.actualLastPaymentDate);
    case 5:
        return f.currency(d.totalPayments);
    case 6:
        return f.currency(d.totalInterest);
    case 7:
        return f.currency(balanceAtEndOfTerm(d));
    case 8:
        return f.rate3(d.annualRateAtEndOfTerm);
    case 9:
        return f.currency(d.paymentAtEndOfTerm);
    }
    return {};
}

} // namespace

double balanceAtEndOfTerm(const LoanDocument &doc)
{
    const Schedule &s = doc.schedule;
    for (int r = s.rowCount() - 1; r >= 1; --r) {
        const ScheduleRow &row = s.row(r);
        if (row.kind == RowKind::Payment || row.kind == RowKind::LumpSum)
            return row.closing;
        if (row.kind == RowKind::Start)
            return doc.loanAmount;
    }
    return doc.loanAmount;
}

QString signedCurrency(double value, const DisplayFormat &format)
{
    const double cents = std::round(value * 100) / 100;
    if (std::fabs(cents) < 0.005)
        return format.currency(0);
    return (cents > 0 ? QString(QLatin1Char('+')) : QString(kMinus)) + format.currency(std::fabs(value));
}

QString monthsText(DateValue from, DateValue to)
{
    const QDate f = Functions::toQDate(from), t = Functions::toQDate(to);
    if (!f.isValid() || !t.isValid())
        return {};
    const bool negative = t < f;
    const QDate a = negative ? t : f, b = negative ? f : t;
    int months = (b.year() - a.year()) * 12 + (b.month() - a.month());
    // A month counts once its day is reached (the 31st is reached on a shorter month's last day).
    if (b.day() < a.day() && b.day() < b.daysInMonth())
        --months;
    const int years = months / 12, rest = months % 12;
    QStringList parts;
    if (years)
        parts << countedText("LoanComparison", QT_TRANSLATE_N_NOOP("LoanComparison", "%n Year(s)"), years);
    if (rest || !years)
        parts << countedText("LoanComparison", QT_TRANSLATE_N_NOOP("LoanComparison", "%n Month(s)"), rest);
    const QString text = parts.join(QLatin1Char(' '));
    return negative && months ? kMinus + text : text;
}

std::vector<Row> rows(const std::vector<Loan> &loans, const DisplayFormat &format)
{
    std::vector<Row> out;
    if (loans.empty())
        return out;
    const std::vector<Figure> labels = figures(*loans.front().doc);
    std::vector<std::vector<Figure>> all;
    all.reserve(loans.size());
    for (const Loan &loan : loans)
        all.push_back(figures(*loan.doc));
    for (size_t i = 0; i < labels.size(); ++i) {
        Row row{labels[i].label, {}};
        for (const Loan &loan : loans)
            row.values << figureText(*loan.doc, i, format);
        out.push_back(row);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        if (!labels[i].money)
            continue;
        Row row{QCoreApplication::translate("LoanComparison", "%1 Difference").arg(labels[i].label), {QString()}};
        for (size_t k = 1; k < loans.size(); ++k)
            row.values << signedCurrency(all[k][i].value - all[0][i].value, format);
        out.push_back(row);
    }
    return out;
}

std::vector<Row> savingsRows(const Loan &doc, const Loan &plain, const DisplayFormat &format)
{
    std::vector<Row> out = rows({doc, plain}, format);
    const double saved = plain.doc->totalInterest - doc.doc->totalInterest;
    // A saving is shown plainly; changes that cost more show as a negative saving.
    const QString savedText = saved < -0.005 ? kMinus + format.currency(-saved) : format.currency(std::max(saved, 0.0));
    out.push_back({QCoreApplication::translate("LoanComparison", "Interest Saved"), {savedText, QString()}});
    out.push_back({QCoreApplication::translate("LoanComparison", "Time Saved"),
                   {monthsText(doc.doc->actualLastPaymentDate, plain.doc->actualLastPaymentDate), QString()}});
    return out;
}

LoanDocument withoutChanges(const LoanDocument &doc)
{
    LoanDocument plain = doc;
    plain.clearChangeTables();
    plain.calculate();
    return plain;
}

std::vector<std::pair<DateValue, double>> balanceCurve(const LoanDocument &doc)
{
    std::vector<std::pair<DateValue, double>> curve;
    const Schedule &s = doc.schedule;
    for (int r = 1; r < s.rowCount(); ++r) {
        const ScheduleRow &row = s.row(r);
        if (row.kind == RowKind::Start)
            curve.emplace_back(row.date, doc.loanAmount);
        else if (row.kind == RowKind::Payment)
            curve.emplace_back(row.date, row.closing);
    }
    return curve;
}

} // namespace LoanComparison
