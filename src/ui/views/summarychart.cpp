#include "ui/views/summarychart.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "ui/views/chartdescription.h"

#include <QLineSeries>

#include <algorithm>

namespace {
const QColor kBalanceColour(31, 94, 168); // a deep blue
const QColor kInterestColour(222, 110, 24); // an orange, apart from the blue in hue and lightness
} // namespace

SummaryChart::SummaryChart(QWidget *parent)
    : DatedChart(parent),
      // "Balance": the grid's "Principal" is the principal part of a payment.
      m_balance(addLine(tr("Balance", "what is still owed"), kBalanceColour)),
      m_interest(addLine(tr("Interest Paid"), kInterestColour))
{
    setObjectName(QStringLiteral("summaryChart"));
    chart()->setTitle(tr("Balance and Interest Paid"));
    setAccessibleName(ChartDescription::summaryName());
}

void SummaryChart::populateChart(const std::vector<Summary::ChartPoint> &points, const DisplayFormat &format)
{
    QList<QPointF> principal, interest;
    principal.reserve(qsizetype(points.size()));
    interest.reserve(qsizetype(points.size()));
    double maxValue = 0;
    QDate first, last;
    for (const Summary::ChartPoint &p : points) {
        const QDate date = Functions::toQDate(p.dateValue);
        if (!date.isValid())
            continue;
        const qreal x = msecsOf(date);
        principal.append({x, p.balanceValue});
        interest.append({x, p.cumInterestValue});
        maxValue = std::max({maxValue, p.balanceValue, p.cumInterestValue});
        if (!first.isValid())
            first = date;
        last = date;
    }
    m_balance->replace(principal);
    m_interest->replace(interest);
    setDisplayFormat(format);
    setExtent(first, last, maxValue, format.locale());
    setAccessibleDescription(ChartDescription::summary(points));
}
