#include "ui/views/datedchart.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "ui/views/accessiblechart.h"
#include "ui/views/schedulegrid.h"
#include "ui/widgets/plaintext.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLineItem>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {
// Room a tick label needs, in pixels, along the time axis and up the value axis.
constexpr int kYearLabelPitch = 52;
constexpr int kValueLabelPitch = 34;
} // namespace

qreal DatedChart::msecsOf(QDate date) { return qreal(QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch()); }

DatedChart::DatedChart(QWidget *parent) : QChartView(parent), m_time(new QCategoryAxis), m_value(new QCategoryAxis)
{
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);

    QChart *c = chart();
    c->setTheme(QChart::ChartThemeLight);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 6, 10, 4));
    c->setAnimationOptions(QChart::NoAnimation);
    c->setLocalizeNumbers(true);

    const QFont font = ScheduleGrid::gridFont();
    QFont titleFont = font;
    titleFont.setPointSizeF(font.pointSizeF() + 1);
    titleFont.setBold(true);
    c->setTitleFont(titleFont);
    // The years at 1 January of round years (every 1, 2, 5, 10 ... years), which evenly spaced
    // date ticks cannot give.
    m_time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Labels of our own at the ticks: the display locale's currency form with its grouping,
    // which a printf label format cannot give.
    m_value->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(m_time), static_cast<QAbstractAxis *>(m_value)}) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
        axis->setGridLineColor(QColor(224, 224, 224));
    }
    m_time->setTitleText(tr("Year"));
    c->addAxis(m_time, Qt::AlignBottom);
    c->addAxis(m_value, Qt::AlignLeft);

    c->legend()->setVisible(true);
    c->legend()->setAlignment(Qt::AlignBottom);
    c->legend()->setFont(font);

    // No mouse interaction: a click, the right button too, goes to the frame underneath, which
    // passes the pointer's moves on (eventFilter).
    setInteractive(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) {
        parent->setMouseTracking(true);
        parent->installEventFilter(this);
    }
    m_marker = new QGraphicsLineItem(c);
    m_marker->setPen(QPen(QColor(96, 96, 96), 0, Qt::DashLine));
    m_marker->setZValue(10);
    m_marker->hide();
    // Tab reaches the chart, so that a screen reader reads its name and description; the menu
    // key goes on to the view underneath.
    setFocusPolicy(Qt::TabFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    AccessibleChart::install();
}

QLineSeries *DatedChart::addLine(const QString &name, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setName(PlainText::forRichText(name)); // the legend reads HTML
    QPen pen(colour, 2.5);
    pen.setCapStyle(Qt::RoundCap);
    series->setPen(pen);
    chart()->addSeries(series);
    series->attachAxis(m_time);
    series->attachAxis(m_value);
    return series;
}

void DatedChart::setExtent(QDate first, QDate last, double maxValue, const QLocale &locale)
{
    m_firstDate = first;
    m_lastDate = last;
    m_maxValue = maxValue;
    for (QAbstractSeries *s : chart()->series()) {
        if (auto *line = qobject_cast<QLineSeries *>(s))
            line->setPointsVisible(line->count() < 2);
    }
    chart()->setLocale(locale);
    m_value->setTitleText(tr("Amount (%1)", "the value axis, in the currency's symbol").arg(locale.currencySymbol()));
    updateAxes();
}

QString DatedChart::valuesAt(const QPoint &pos) const { return valuesAt(pos, nullptr); }

QString DatedChart::valuesAt(const QPoint &pos, QPointF *marked) const
{
    const QList<QAbstractSeries *> all = chart()->series();
    if (all.isEmpty() || !chart()->plotArea().contains(QPointF(pos)))
        return {};
    const qreal x = chart()->mapToValue(QPointF(pos), all.front()).x();
    auto dateText = [this](qreal msecs) {
        const QDate date = QDateTime::fromMSecsSinceEpoch(qint64(msecs)).date();
        return m_format ? m_format->formatDate(Functions::fromQDate(date))
                        : QLocale().toString(date, QLocale::ShortFormat);
    };
    auto amountText = [this](double value) {
        return m_format ? m_format->currency(value) : chart()->locale().toCurrencyString(value);
    };
    struct Nearest
    {
        QString name;
        QPointF point;
        QAbstractSeries *series;
    };
    std::vector<Nearest> nearest;
    for (QAbstractSeries *s : all) {
        auto *line = qobject_cast<QLineSeries *>(s);
        if (!line || line->count() == 0)
            continue;
        const QList<QPointF> points = line->points();
        // A line shows values only over its own dates (a loan of the comparison ends earlier).
        if (points.size() > 1 && (x < points.front().x() || x > points.back().x()))
            continue;
        auto after =
            std::lower_bound(points.begin(), points.end(), x, [](const QPointF &p, qreal v) { return p.x() < v; });
        if (after == points.end() || (after != points.begin() && x - (after - 1)->x() < after->x() - x))
            --after;
        nearest.push_back({line->name().trimmed(), *after, line});
    }
    if (nearest.empty())
        return {};
    if (marked)
        *marked = chart()->mapToPosition(nearest.front().point, nearest.front().series);
    const bool oneDate = std::all_of(nearest.begin(), nearest.end(),
                                     [&](const Nearest &n) { return n.point.x() == nearest.front().point.x(); });
    QStringList lines;
    if (oneDate)
        lines << dateText(nearest.front().point.x());
    for (const Nearest &n : nearest)
        lines << (oneDate ? tr("%1: %2", "a line of the chart and its amount").arg(n.name, amountText(n.point.y()))
                          : tr("%1: %2 on %3", "a line of the chart, its amount and its date")
                                .arg(n.name, amountText(n.point.y()), dateText(n.point.x())));
    return lines.join(QLatin1Char('\n'));
}

void DatedChart::showValuesAt(const QPoint &pos)
{
    QPointF marked;
    m_shown = valuesAt(pos, &marked);
    if (m_shown.isEmpty()) {
        m_marker->hide();
        QToolTip::hideText();
        return;
    }
    const QRectF plot = chart()->plotArea();
    m_marker->setLine(marked.x(), plot.top(), marked.x(), plot.bottom());
    m_marker->show();
    QToolTip::showText(mapToGlobal(pos) + QPoint(12, 12), m_shown, this);
}

bool DatedChart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint() - pos();
            if (isVisible() && rect().contains(at))
                showValuesAt(at);
            else if (!m_shown.isEmpty())
                showValuesAt(QPoint(-1, -1));
        } else if (event->type() == QEvent::Leave && !m_shown.isEmpty()) {
            showValuesAt(QPoint(-1, -1));
        }
    }
    return QChartView::eventFilter(watched, event);
}

DatedChart::ValueScale DatedChart::valueScale(double maxValue, int maxIntervals)
{
    maxIntervals = std::max(1, maxIntervals);
    if (!(maxValue > 0) || !std::isfinite(maxValue))
        maxValue = 1;
    const double raw = std::max(maxValue / maxIntervals, 0.01);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    ValueScale s;
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // 2.5 only where the steps stay whole (25, 250 ...), so no label is rounded.
        if (m == 2.5 && magnitude < 10)
            continue;
        s.step = m * magnitude;
        if (std::ceil(maxValue / s.step - 1e-9) <= maxIntervals)
            break;
    }
    const int intervals = std::max(1, int(std::ceil(maxValue / s.step - 1e-9)));
    s.max = intervals * s.step;
    s.ticks = intervals + 1;
    return s;
}

DatedChart::YearScale DatedChart::yearScale(QDate first, QDate last, int maxIntervals)
{
    YearScale s;
    if (!first.isValid() || !last.isValid())
        return s;
    maxIntervals = std::max(1, maxIntervals);
    s.firstYear = first.year();
    s.lastYear = std::max(last.year(), s.firstYear) + 1;
    // The round years from firstYear to lastYear, both included, for a step.
    auto labels = [&](int step) {
        const int from = (s.firstYear + step - 1) / step, to = s.lastYear / step;
        return to - from + 1;
    };
    // Steps of 1, 2, 5, 10, 20, 50 ... years, the first whose labels fit.
    for (int k = 0; k < 15; ++k) {
        s.step = (k % 3 == 0 ? 1 : k % 3 == 1 ? 2 : 5) * int(std::pow(10, k / 3));
        s.ticks = labels(s.step);
        if (s.ticks - 1 <= maxIntervals)
            break;
    }
    return s;
}

void DatedChart::updateAxes()
{
    // The plot area is laid out later; the room left by the labels and the legend is near enough.
    const int plotWidth = std::max(1, width() - 110);
    const int plotHeight = std::max(1, height() - 120);

    const ValueScale v = valueScale(m_maxValue, std::clamp(plotHeight / kValueLabelPitch, 1, 10));
    QLocale locale = chart()->locale();
    locale.setNumberOptions(QLocale::DefaultNumberOptions); // grouped, as the currency texts are
    const int decimals = v.step < 1 ? 2 : 0;
    for (const QString &label : m_value->categoriesLabels())
        m_value->remove(label);
    m_value->setStartValue(0);
    for (int i = 0; i < v.ticks; ++i) {
        const double value = i * v.step;
        m_value->append(locale.toCurrencyString(value, locale.currencySymbol(), decimals), value);
    }
    m_value->setRange(0, v.max);

    if (m_firstDate.isValid()) {
        const YearScale y = yearScale(m_firstDate, m_lastDate, std::clamp(plotWidth / kYearLabelPitch, 1, 20));
        for (const QString &label : m_time->categoriesLabels())
            m_time->remove(label);
        const qreal from = msecsOf(QDate(y.firstYear, 1, 1)), to = msecsOf(QDate(y.lastYear, 1, 1));
        m_time->setStartValue(from);
        for (int year = (y.firstYear + y.step - 1) / y.step * y.step; year <= y.lastYear; year += y.step)
            m_time->append(QString::number(year), msecsOf(QDate(year, 1, 1)));
        m_time->setRange(from, to);
    }
}

void DatedChart::paintEvent(QPaintEvent *event)
{
    QChartView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void DatedChart::focusInEvent(QFocusEvent *event)
{
    QChartView::focusInEvent(event);
    viewport()->update();
}

void DatedChart::focusOutEvent(QFocusEvent *event)
{
    QChartView::focusOutEvent(event);
    viewport()->update();
}

void DatedChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    updateAxes();
}
