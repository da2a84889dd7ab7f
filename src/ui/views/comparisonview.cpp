#include "ui/views/comparisonview.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "ui/views/chartdescription.h"
#include "ui/views/datedchart.h"
#include "ui/views/schedulegrid.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr size_t kMaxPoints = 400;
} // namespace

QColor ComparisonView::lineColour(int loan)
{
    static const QColor colours[] = {QColor(31, 94, 168), QColor(222, 110, 24), QColor(46, 139, 87),
                                     QColor(128, 70, 160)};
    return colours[std::clamp(loan, 0, 3)];
}

ComparisonView::ComparisonView(QWidget *parent)
    : QWidget(parent), m_table(new QTableWidget(this)), m_chart(new DatedChart(this))
{
    m_chart->setMinimumWidth(420);
    setObjectName(QStringLiteral("comparisonView"));
    m_table->setFont(ScheduleGrid::gridFont());
    m_table->setAccessibleName(tr("Comparison"));
    m_table->setTabKeyNavigation(false); // Tab goes on to the chart
    m_chart->setAccessibleName(ChartDescription::comparisonName());
    m_chart->chart()->setTitle(tr("Balance of Each Loan"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // All rows in view: the table is as tall as its rows, the chart takes the rest.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the window scrolls, not the table
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_chart->setMinimumHeight(240);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_table);
    layout->addWidget(m_chart, 1);
}

void ComparisonView::showLoans(const std::vector<LoanComparison::Loan> &loans,
                               const std::vector<LoanComparison::Row> &rows, const DisplayFormat &format)
{
    m_table->clear();
    m_table->setRowCount(int(rows.size()));
    m_table->setColumnCount(int(loans.size()));
    QStringList captions;
    for (const LoanComparison::Loan &loan : loans)
        captions << loan.caption;
    m_table->setHorizontalHeaderLabels(captions);
    QStringList labels;
    for (const LoanComparison::Row &row : rows)
        labels << row.label;
    m_table->setVerticalHeaderLabels(labels);
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < int(loans.size()); ++c) {
            auto *item = new QTableWidgetItem(rows[size_t(r)].values.value(c));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }
    }

    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    m_table->setFixedHeight(m_table->horizontalHeader()->height() + m_table->verticalHeader()->length()
                            + 2 * m_table->frameWidth());
    m_table->setMinimumWidth(m_table->verticalHeader()->width() + m_table->horizontalHeader()->length()
                             + 2 * m_table->frameWidth());

    chart()->chart()->removeAllSeries();
    QDate first, last;
    double maxValue = 0;
    std::vector<ChartDescription::Line> described;
    for (int k = 0; k < int(loans.size()); ++k) {
        QList<QPointF> points;
        // A few hundred points draw a smooth line; a 90000-period schedule needs no more.
        const auto curve = LoanComparison::balanceCurve(*loans[size_t(k)].doc);
        const size_t step = std::max<size_t>(1, (curve.size() + kMaxPoints - 1) / kMaxPoints);
        for (size_t i = 0; i < curve.size(); ++i) {
            if (i % step != 0 && i + 1 != curve.size())
                continue;
            const auto &[date, balance] = curve[i];
            const QDate d = Functions::toQDate(date);
            if (!d.isValid())
                continue;
            points.append({DatedChart::msecsOf(d), balance});
            maxValue = std::max(maxValue, balance);
            if (!first.isValid() || d < first)
                first = d;
            if (!last.isValid() || d > last)
                last = d;
        }
        m_chart->addLine(loans[size_t(k)].caption, lineColour(k))->replace(points);
        if (!curve.empty())
            described.push_back({loans[size_t(k)].caption, curve.front().first, curve.front().second,
                                 curve.back().first, curve.back().second});
    }
    m_chart->setDisplayFormat(format);
    m_chart->setExtent(first, last, maxValue, format.locale());
    m_chart->setAccessibleDescription(ChartDescription::comparison(described, format));
    m_first = first;
    m_last = last;
    m_maxValue = maxValue;
    m_locale = format.locale();
}

QImage ComparisonView::chartImage(const QSize &size, qreal scale) const
{
    DatedChart copy;
    copy.setAttribute(Qt::WA_DontShowOnScreen);
    copy.chart()->setTitle(m_chart->chart()->title());
    for (QAbstractSeries *s : m_chart->chart()->series()) {
        if (auto *line = qobject_cast<QLineSeries *>(s))
            copy.addLine(line->name(), line->pen().color())->replace(line->points());
    }
    copy.resize(size);
    copy.setExtent(m_first, m_last, m_maxValue, m_locale);
    // Laid out as a shown chart is: the scene takes the view's size and the chart its plot area.
    copy.show();
    QCoreApplication::sendPostedEvents(&copy);
    if (QGraphicsLayout *layout = copy.chart()->layout())
        layout->activate();
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    copy.render(&painter, QRectF(QPointF(0, 0), QSizeF(size * scale)), QRect(QPoint(0, 0), size));
    return image;
}
