#pragma once
// The look shared by the program's charts of amounts over time (the summary view's chart, the
// comparison of loans): a title, line series over a year axis and a value axis labelled in the
// display locale's currency, each axis titled with its unit, the grid font and a legend below.
// A click, the right button too, falls through to the view underneath; the pointer over the
// plot shows the date and the values of the points nearest to it. Tab reaches it (with a focus
// frame), and a screen reader reads it as a chart with the name and description its owner sets.
#include <QChartView>
#include <QDate>

class DisplayFormat;
class QCategoryAxis;
class QGraphicsLineItem;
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
    // The texts of the dates and amounts the pointer shows; it must outlive the chart.
    void setDisplayFormat(const DisplayFormat &format) { m_format = &format; }

    // What the pointer at `pos` (the chart's own coordinates) shows: the date of the points
    // nearest to it on the time axis and each line's amount there ("8/1/2030", "Balance:
    // $409,537.74", ...), or the amount and date of each line where their nearest points fall on
    // different dates; empty outside the plot.
    QString valuesAt(const QPoint &pos) const;
    // Shows valuesAt(pos) beside the pointer, with a line across the plot at its date; an empty
    // text hides them. The chart's parent passes the pointer on (the chart takes no mouse event).
    void showValuesAt(const QPoint &pos);
    QString shownValues() const { return m_shown; }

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
    // The parent's pointer moves, over the chart and off it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Ranges and tick counts for the present size of the chart.
    void updateAxes();
    // valuesAt, and where in the chart the point it dates is.
    QString valuesAt(const QPoint &pos, QPointF *marked) const;

    QCategoryAxis *m_time;
    QCategoryAxis *m_value;
    QDate m_firstDate, m_lastDate;
    double m_maxValue = 0;
    const DisplayFormat *m_format = nullptr;
    QGraphicsLineItem *m_marker = nullptr;
    QString m_shown;
};
