#include "ui/views/chartdescription.h"

#include "core/displayformat.h"
#include "core/functions.h"

#include <algorithm>

namespace {
// Below half a cent a balance is repaid, as the schedule shows it.
bool repaid(double balance) { return balance < 0.005; }
} // namespace

QString ChartDescription::summaryName() { return tr("Balance and interest paid over the loan"); }

QString ChartDescription::comparisonName() { return tr("Balance of each loan over time"); }

QString ChartDescription::span(DateValue first, DateValue last)
{
    const QDate from = Functions::toQDate(first), to = Functions::toQDate(last);
    if (!from.isValid() || !to.isValid())
        return {};
    const QString elapsed = Functions::elapsedText(Functions::ElapsedForm::YearsMonthsDays, first, last).trimmed();
    if (elapsed.isEmpty())
        return tr("The chart shows one date, %1.").arg(from.year());
    if (from.year() == to.year())
        return tr("The chart spans %1, in %2.").arg(elapsed).arg(from.year());
    return tr("The chart spans %1, from %2 to %3.").arg(elapsed).arg(from.year()).arg(to.year());
}

QString ChartDescription::summary(const std::vector<Summary::ChartPoint> &points)
{
    if (points.empty())
        return tr("No payment has been computed.");
    const Summary::ChartPoint &first = points.front(), &last = points.back();
    QString balance;
    if (points.size() == 1)
        balance = tr("Balance is %1 on %2.").arg(first.balance, first.date);
    else if (last.balanceValue < first.balanceValue)
        balance =
            tr("Balance falls from %1 on %2 to %3 on %4.").arg(first.balance, first.date, last.balance, last.date);
    else if (last.balanceValue > first.balanceValue)
        balance =
            tr("Balance rises from %1 on %2 to %3 on %4.").arg(first.balance, first.date, last.balance, last.date);
    else
        balance = tr("Balance stays at %1 from %2 to %3.").arg(first.balance, first.date, last.date);
    const QString interest = tr("Interest paid reaches %1.").arg(last.cumInterest);
    return QStringList{balance, interest, span(first.dateValue, last.dateValue)}.join(QLatin1Char(' ')).trimmed();
}

QString ChartDescription::comparison(const std::vector<Line> &lines, const DisplayFormat &format)
{
    if (lines.empty())
        return tr("No loan to show.");
    QStringList sentences;
    DateValue first = lines.front().firstDate, last = lines.front().lastDate;
    for (const Line &line : lines) {
        const QString start = format.currency(line.firstBalance), from = format.formatDate(line.firstDate);
        if (repaid(line.lastBalance))
            sentences << tr("%1: from %2 on %3, repaid on %4.")
                             .arg(line.caption, start, from, format.formatDate(line.lastDate));
        else
            sentences << tr("%1: from %2 on %3 to %4 on %5.")
                             .arg(line.caption, start, from, format.currency(line.lastBalance),
                                  format.formatDate(line.lastDate));
        first = std::min(first, line.firstDate);
        last = std::max(last, line.lastDate);
    }
    sentences << span(first, last);
    return sentences.join(QLatin1Char(' ')).trimmed();
}
