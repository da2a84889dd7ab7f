#pragma once
// The look shared by the program's charts of amounts over time (the summary view's chart, the
// comparison of loans): line series over a year axis and a value axis labelled in the display
// locale's currency, the grid font, a legend below, and no mouse interaction: a click, the
// right button too, falls through to the view underneath. Tab reaches it (with a focus frame),
// and a screen reader reads it as a chart with the name and description its owner sets.
#include <QChartView>
#include <QDate>

class QCategoryAxis;
class QLineSeries;

class DatedChart : public QChartView
{
    Q_OBJECT
public:
    explicit DatedChart(QWidget *parent = nullptr);

    // A line series of this chart, drawn in `colour`, on both axes.
    QLineSeries *addLine(const QString &name, const QColor &colour);
    // The points of a series: x is msecsOf(date), y the amount.
    static qreal msecsOf(QDate date);
    // What the axes span: the dates of the first and last points, the largest amount, and the
    // locale of the currency labels. A series of one point is drawn as a dot.
    void setExtent(QDate first, QDate last, double maxValue, const QLocale &locale);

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
        int ticks = 2; // labelled years
    };
    static YearScale yearScale(QDate first, QDate last, int maxIntervals);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Ranges and tick counts for the present size of the chart.
    void updateAxes();

    QCategoryAxis *m_time;
    QCategoryAxis *m_value;
    QDate m_firstDate, m_lastDate;
    double m_maxValue = 0;
};
