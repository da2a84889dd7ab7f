#include "editing/lumpsumbalance.h"

#include "core/loandocument.h"
#include "core/messagesink.h"
#include "editing/celleditrules.h"

#include <QCoreApplication>

#include <cmath>

namespace LumpSumBalance {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("LumpSumBalance", text); }

// The ending balance of the payment row on which a lump sum dated `date` takes effect, with
// `lumpSums` as the loan's lump sums; empty when the loan is repaid before.
std::optional<double> endingBalanceWhereApplied(const LoanDocument &doc, const ChangeTable &lumpSums, DateValue date)
{
    LoanDocument loan = doc;
    loan.schedule.reset(1);
    loan.lumpSums = lumpSums;
    loan.calculate();
    const Schedule &s = loan.schedule;
    for (int r = 1; r < s.rowCount(); ++r)
        if (s.row(r).kind == RowKind::Payment && s.row(r).date >= date)
            return s.row(r).closing;
    return std::nullopt;
}

} // namespace

std::optional<double> repayingAmount(const LoanDocument &doc, const ChangeTable &lumpSums, DateValue date,
                                     double amount)
{
    if (!(amount > 0))
        return std::nullopt;
    ChangeTable with = lumpSums, without = lumpSums;
    CellEditRules::applyValue(with, date, amount, doc.format());
    CellEditRules::applyValue(without, date, std::nullopt, doc.format());
    const std::optional<double> endWith = endingBalanceWhereApplied(doc, with, date);
    // Less than half a cent below zero still shows as $0.00.
    if (!endWith || *endWith >= -0.005)
        return std::nullopt;
    const std::optional<double> endWithout = endingBalanceWhereApplied(doc, without, date);
    if (!endWithout || *endWithout <= 0)
        return 0.0;
    const double exact = *endWithout * amount / (*endWithout - *endWith);
    // Rounded down, so that the loan ends at no less than zero.
    double repaying = std::max(0.0, std::floor(exact * 100 + 1e-6) / 100);
    // Rounded each period to the cent, the credit of a lump sum between due dates is rounded
    // too, which can leave the amount found a cent too high: taken down until it is not.
    if (doc.roundToCents) {
        ChangeTable tried = lumpSums;
        for (int k = 0; k < 3 && repaying > 0; ++k) {
            CellEditRules::applyValue(tried, date, repaying, doc.format());
            const std::optional<double> end = endingBalanceWhereApplied(doc, tried, date);
            if (!end || *end >= -0.005)
                break;
            repaying = std::max(0.0, std::round(repaying * 100 - 1) / 100);
        }
    }
    return repaying;
}

double confirmAmount(const LoanDocument &doc, const ChangeTable &lumpSums, DateValue date, double amount,
                     MessageSink &messages)
{
    const std::optional<double> repaying = repayingAmount(doc, lumpSums, date, amount);
    if (!repaying)
        return amount;
    const DisplayFormat &format = doc.format();
    const QString theirs = format.currency(amount), owed = format.currency(*repaying);
    const QString text =
        tr("A lump sum of %1 on %2 is more than the loan owes: %3 repays it then, and the schedule would end "
           "with a negative balance.\n\nEnter %3 instead, or keep %1?")
            .arg(theirs, format.formatDate(date), owed);
    const MessageSink::Answer answer =
        messages.askChoice(text, applicationTitle(), MessageSink::Icon::Warning, tr("&Enter %1").arg(owed),
                           tr("&Keep %1").arg(theirs), MessageSink::Answer::Yes);
    return answer == MessageSink::Answer::Yes ? *repaying : amount;
}

} // namespace LumpSumBalance
