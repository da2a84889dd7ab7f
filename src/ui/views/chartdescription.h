#pragma once
// What a screen reader says of the program's charts: a name, and a description in words of what
// the lines show (where they start and end, and the years the chart spans), made from the same
// figures that feed the chart. No widgets: the summary chart and the comparison set these texts
// as the chart's accessible name and description after every computation.
#include "core/summary.h"
#include "core/types.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class DisplayFormat;

class ChartDescription
{
    Q_DECLARE_TR_FUNCTIONS(ChartDescription)
public:
    // The summary chart: "Balance and interest paid over the loan", and for example "Balance falls
    // from $100,000.00 on 10/1/1998 to $0.00 on 10/1/2023. Interest paid reaches $110,125.87.
    // The chart spans 25 Years, from 1998 to 2023."
    static QString summaryName();
    static QString summary(const std::vector<Summary::ChartPoint> &points);

    // One line of the comparison chart: its loan and the first and last points of its balance.
    struct Line
    {
        QString caption;
        DateValue firstDate = 0;
        double firstBalance = 0;
        DateValue lastDate = 0;
        double lastBalance = 0;
    };
    // "Balance of each loan over time", and one sentence per loan ("mortgage.pva: from
    // $417,555.00 on 7/1/2024, repaid on 6/1/2049.") with the years the chart spans.
    static QString comparisonName();
    static QString comparison(const std::vector<Line> &lines, const DisplayFormat &format);

private:
    static QString span(DateValue first, DateValue last);
};
