#pragma once
// The chart of the summary view (MSChart1): the balance still owed ("Balance", the remaining
// principal) and the cumulative interest over the life of the loan, as two line series fed from
// the chart table (gridChart).
// The chart owns no data: every computation feeds it again.
#include "core/summary.h"
#include "ui/views/datedchart.h"

#include <vector>

class DisplayFormat;
class QLineSeries;

class SummaryChart final : public DatedChart
{
    Q_OBJECT
public:
    explicit SummaryChart(QWidget *parent = nullptr);

    // populateChart: one point per chart point in each series, values read from the currency
    // texts of the chart table (columns 2 and 3), dates from its date column.
    void populateChart(const std::vector<Summary::ChartPoint> &points, const DisplayFormat &format);

    QLineSeries *balanceSeries() const { return m_balance; }
    QLineSeries *interestSeries() const { return m_interest; }

private:
    QLineSeries *m_balance;
    QLineSeries *m_interest;
};
