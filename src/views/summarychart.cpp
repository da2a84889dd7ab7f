/*
 * Turns the computed points into two lines over time. The constructor adds both lines once, and
 * each PopulateChart call builds new point lists, swaps them into the series and then hands the
 * date range and the largest value to setExtent. Nothing carries over from one call to the next.
 */
#include "views/summarychart.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "views/chartdescription.h"

#include <QLineSeries>

#include <algorithm>

namespace {
const QColor kPrincipalColour(31, 94, 168); // a deep blue
const QColor kInterestColour(222, 110, 24); // an orange, apart from the blue in hue and lightness
} // namespace

SummaryChart::SummaryChart(QWidget *parent)
    : DatedChart(parent), m_principal(addLine(tr("Principal"), kPrincipalColour)),
      m_interest(addLine(tr("Interest Paid "), kInterestColour))
{
    setObjectName(QStringLiteral("MSChart1"));
    setAccessibleName(ChartDescription::summaryName());
}

void SummaryChart::PopulateChart(const std::vector<Summary::ChartPoint> &points, const DisplayFormat &format)
{
    QList<QPointF> principal, interest;
    principal.reserve(qsizetype(points.size()));
    interest.reserve(qsizetype(points.size()));
    double maxValue = 0;
    QDate first, last;
    for (const Summary::ChartPoint &p : points) {
        const QDate date = Functions::ToQDate(p.dateValue);
        // A date that does not convert drops the point from both lists, so the two lines keep the
        // same x values.
        if (!date.isValid())
            continue;
        const qreal x = msecsOf(date);
        principal.append({x, p.balanceValue});
        interest.append({x, p.cumInterestValue});
        maxValue = std::max({maxValue, p.balanceValue, p.cumInterestValue});
        // These are the first and last valid dates in list order, not the least and greatest, so
        // the points must come in date order.
        if (!first.isValid())
            first = date;
        last = date;
    }
    m_principal->replace(principal);
    m_interest->replace(interest);
    setExtent(first, last, maxValue, format.locale());
    setAccessibleDescription(ChartDescription::summary(points));
}
