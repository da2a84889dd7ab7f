#pragma once
// The chart of the summary view (MSChart1): the remaining principal and the cumulative
// interest over the life of the loan, as two line series fed from the chart table (gridChart).
// Time runs along a year axis, amounts up a value axis labelled in the display locale's
// currency. The chart owns no data: every computation feeds it again. It is disabled, so it
// does not react to the mouse and a click falls through to the view it sits on.
#include "summary.h"

#include <QChartView>
#include <QDate>

#include <vector>

class DisplayFormat;
class QLineSeries;
class QCategoryAxis;

class SummaryChart final : public QChartView
{
    Q_OBJECT
public:
    explicit SummaryChart(QWidget *parent = nullptr);

    // PopulateChart: one point per chart point in each series, values read from the currency
    // texts of the chart table (columns 2 and 3), dates from its date column.
    void PopulateChart(const std::vector<Summary::ChartPoint> &points, const DisplayFormat &format);

    QLineSeries *principalSeries() const { return m_principal; }
    QLineSeries *interestSeries() const { return m_interest; }
    // The time axis: milliseconds since the epoch, labelled with years.
    QCategoryAxis *timeAxis() const { return m_time; }
    // The value axis, labelled at its ticks with currency texts.
    QCategoryAxis *valueAxis() const { return m_value; }

    // The value axis: from 0 to the smallest multiple of a round step (1, 2, 2.5 or 5 times a
    // power of ten) at or above `maxValue`, with at most `maxIntervals` steps.
    struct ValueScale
    {
        double max = 1;
        double step = 1;
        int ticks = 2;
    };
    static ValueScale valueScale(double maxValue, int maxIntervals);
    // The year axis: from 1 January of the first point's year to 1 January of the year after the
    // last point, labelled at the years that are multiples of a step of 1, 2, 5, 10, 20 ...
    // years, the smallest that gives at most `maxIntervals` + 1 labels.
    struct YearScale
    {
        int firstYear = 0;
        int lastYear = 1; // the axis ends on 1 January of this year
        int step = 1;
        int ticks = 2;    // labelled years
    };
    static YearScale yearScale(QDate first, QDate last, int maxIntervals);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Ranges and tick counts for the present size of the chart.
    void updateAxes();

    QLineSeries *m_principal;
    QLineSeries *m_interest;
    QCategoryAxis *m_time;
    QCategoryAxis *m_value;
    QDate m_firstDate, m_lastDate;
    double m_maxValue = 0;
};
