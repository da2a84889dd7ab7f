// The summary view: the summary grid and its sizes, the chart fed from the chart table, the
// layout in a small and a large window, and the chart's axis scales.
#include "schedulefixture.h"
#include "ui/views/chartdescription.h"
#include "ui/views/summarychart.h"
#include "ui/views/summarymodel.h"
#include "ui/views/summaryview.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

class tst_SummaryView : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void gridShowsTheSummaryRows();
    void chartFollowsChartTable();
    void layoutSmallAndLargeWindow();
    void rebuiltByEachRefresh();
    void chartLeftWhileHiddenIsDrawnWhenShown();
    void valueScale_data();
    void valueScale();
    void yearScale_data();
    void yearScale();
};

// Qt Test runs this after each test function and, for the data-driven ones, after each row. The
// views are local variables and are gone by then, so a widget still listed here was created
// without an owner to delete it.
void tst_SummaryView::cleanup()
{
    const QWidgetList leaked = QApplication::topLevelWidgets();
    QVERIFY2(leaked.isEmpty(), qPrintable(QStringLiteral("%1 top-level window(s) left").arg(leaked.size())));
}

void tst_SummaryView::gridShowsTheSummaryRows()
{
    ScheduleFixture f(100000, 0.07, 0, 300, 700.42, QDate(1998, 11, 1));
    f.state.format.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    f.calculate();
    SummaryView view;
    view.refresh(*f.doc, f.state.format);
    QCOMPARE(view.hasHeadingRow(), false);
    QTableView *grid = view.view();
    QCOMPARE(grid->objectName(), QStringLiteral("summaryGrid"));
    QCOMPARE(grid->model()->rowCount(), 18);
    QCOMPARE(grid->model()->columnCount(), 2);
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("Loan Type"));
    QCOMPARE(grid->model()->index(13, 1).data().toString(), QStringLiteral("$110,122.61"));
    QCOMPARE(grid->model()->index(14, 0).data().toString(), QStringLiteral("Balance at End of Term"));
    QCOMPARE(grid->model()->index(16, 0).data().toString(), QStringLiteral("Payment at End of Term"));
    QCOMPARE(grid->model()->index(16, 1).data().toString(), QStringLiteral("$700.42"));
    QCOMPARE(grid->model()->index(17, 0).data().toString(), QStringLiteral("Negative Amortization From"));
    QCOMPARE(grid->model()->index(3, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(grid->model()->index(3, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignTop));

    // Each column is its widest text + 100 twips; the grid its columns + 100, its rows + 50 + 60.
    const QFontMetrics metrics(grid->font(), grid);
    const double dpi = grid->logicalDpiX();
    for (int c = 0; c < 2; ++c) {
        int widest = 0;
        for (int r = 0; r < 18; ++r)
            widest = std::max(widest, metrics.horizontalAdvance(grid->model()->index(r, c).data().toString()));
        const int twips = view.columnWidthTwips(c);
        QVERIFY2(std::abs(twips - (widest * 1440.0 / dpi + 100)) <= 1, qPrintable(QString::number(twips)));
        QVERIFY2(grid->columnWidth(c) >= widest, "a text does not fit its column");
    }
    const int rowsHeight = grid->rowHeight(0) * 18;
    QVERIFY2(std::abs(grid->height() - (rowsHeight + 110 * grid->logicalDpiY() / 1440.0)) <= 2,
             qPrintable(QString::number(grid->height())));
    QVERIFY(grid->width() >= grid->columnWidth(0) + grid->columnWidth(1));

    // The alignment commands act on summary columns; the next computation sets the own ones again.
    view.setColumnAlignment(1, Qt::AlignRight);
    QCOMPARE(grid->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt() & int(Qt::AlignHorizontal_Mask),
             int(Qt::AlignRight));
    view.refresh(*f.doc, f.state.format);
    QCOMPARE(grid->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignTop));
}

void tst_SummaryView::chartFollowsChartTable()
{
    ScheduleFixture f(100000, 0.07, 0, 300, 700.42, QDate(1998, 11, 1));
    f.state.format.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    f.calculate();
    SummaryView view;
    view.resize(900, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.refresh(*f.doc, f.state.format);
    const auto &table = view.chartTable();
    QCOMPARE(int(table.size()), 51);
    SummaryChart *chart = view.chart();
    QCOMPARE(chart->objectName(), QStringLiteral("summaryChart"));
    // "Balance", which the grid's "Principal" (the principal part of a payment) used to read as.
    QCOMPARE(chart->balanceSeries()->name(), QStringLiteral("Balance"));
    QCOMPARE(chart->interestSeries()->name(), QStringLiteral("Interest Paid"));
    QCOMPARE(chart->chart()->title(), QStringLiteral("Balance and Interest Paid"));
    QCOMPARE(chart->timeAxis()->titleText(), QStringLiteral("Year"));
    QCOMPARE(chart->valueAxis()->titleText(), QStringLiteral("Amount ($)"));
    QVERIFY(chart->chart()->legend()->isVisible());
    QVERIFY(chart->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Tab reaches it, and a screen reader reads in words what it draws.
    QCOMPARE(chart->focusPolicy(), Qt::TabFocus);
    QCOMPARE(chart->accessibleName(), ChartDescription::summaryName());
    QCOMPARE(chart->accessibleDescription(), ChartDescription::summary(table));
    QCOMPARE(chart->balanceSeries()->count(), 51);
    QCOMPARE(chart->interestSeries()->count(), 51);
    for (int i : {0, 25, 50}) {
        QCOMPARE(chart->balanceSeries()->at(i).y(), f.state.format.numberOrZero(table[size_t(i)].balance));
        QCOMPARE(chart->interestSeries()->at(i).y(), f.state.format.numberOrZero(table[size_t(i)].cumInterest));
        const QDate date = QDateTime::fromMSecsSinceEpoch(qint64(chart->balanceSeries()->at(i).x())).date();
        QCOMPARE(Functions::fromQDate(date), table[size_t(i)].dateValue);
    }
    // The axes hold every point: from 0 to above the loan, from before the first to after the last date.
    QCOMPARE(chart->valueAxis()->min(), 0.0);
    QCOMPARE_GE(chart->valueAxis()->max(), 100000.0);
    auto dateAt = [](qreal msecs) { return QDateTime::fromMSecsSinceEpoch(qint64(msecs)).date(); };
    QCOMPARE(dateAt(chart->timeAxis()->min()), QDate(1998, 1, 1));
    QCOMPARE(dateAt(chart->timeAxis()->max()), QDate(2024, 1, 1));
    // Years labelled at 1 January of round years.
    const QStringList years = chart->timeAxis()->categoriesLabels();
    QVERIFY2(years.size() >= 3 && years.contains(QStringLiteral("2000")) && years.contains(QStringLiteral("2020")),
             qPrintable(years.join('|')));
    for (const QString &year : years)
        QCOMPARE(dateAt(chart->timeAxis()->endValue(year)), QDate(year.toInt(), 1, 1));
    // Currency labels in the display locale at the ticks, grouped.
    const QStringList labels = chart->valueAxis()->categoriesLabels();
    QVERIFY2(labels.size() >= 2, qPrintable(labels.join('|')));
    QCOMPARE(labels.first(),
             f.state.format.locale().toCurrencyString(0.0, f.state.format.locale().currencySymbol(), 0));
    QVERIFY2(labels.contains(QStringLiteral("$100,000")) || labels.contains(QStringLiteral("$50,000")),
             qPrintable(labels.join('|')));

    // The chart showed no figure: the pointer over it shows the date and the two amounts of the
    // nearest chart point, passed on by the frame under it, and nothing off the plot.
    for (const size_t k : {size_t(0), size_t(25), table.size() - 1}) {
        // A pixel inside the plot from the point (the first stands on its left edge).
        const QPoint at =
            chart->chart()->mapToPosition(chart->balanceSeries()->at(int(k)), chart->balanceSeries()).toPoint()
            + QPoint(k == 0 ? 1 : -1, 0);
        const QString expected = QStringLiteral("%1\nBalance: %2\nInterest Paid: %3")
                                     .arg(table[k].date, table[k].balance, table[k].cumInterest);
        QCOMPARE(chart->valuesAt(at), expected);
        // Through the frame, as the mouse moves over the chart (which takes no mouse event).
        QMouseEvent move(QEvent::MouseMove, QPointF(chart->pos() + at), QPointF(chart->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.container(), &move);
        QCOMPARE(chart->shownValues(), expected);
    }
    QCOMPARE(chart->valuesAt(QPoint(2, 2)), QString()); // the corner, off the plot
    QMouseEvent off(QEvent::MouseMove, QPointF(chart->pos()) + QPointF(2, 2), chart->mapToGlobal(QPoint(2, 2)),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.container(), &off);
    QCOMPARE(chart->shownValues(), QString());
}

void tst_SummaryView::layoutSmallAndLargeWindow()
{
    ScheduleFixture f(10000, 0.06, 0, 24, 450);
    f.calculate();
    SummaryView view;
    view.resize(200, 120);
    view.show();
    view.refresh(*f.doc, f.state.format);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget *frame = view.container();
    const QSize extent = view.scrollExtent();
    // Smaller than grid and chart: the frame keeps the extent and the scroll bars show.
    QCOMPARE(frame->size(), extent);
    QVERIFY(view.scrollArea()->horizontalScrollBar()->maximum() > 0);
    QVERIFY(view.scrollArea()->verticalScrollBar()->maximum() > 0);
    QTableView *grid = view.view();
    // QRect::right() is the last pixel inside the rectangle, left + width - 1. The + 1 therefore
    // means that the chart starts directly beside the grid, without a gap or an overlap.
    QCOMPARE(view.chart()->geometry().left(), grid->geometry().right() + 1);
    QCOMPARE(view.chart()->y(), grid->y());
    QCOMPARE(view.chart()->height(), grid->height());
    // The least chart width is 5500 twips: at 96 dpi, 5500 * 96 / 1440 = 366.67, rounded to 367
    // pixels.
    const int leastChart = int(std::lround(5500 * grid->logicalDpiX() / 1440.0));
    QCOMPARE(view.chart()->width(), leastChart);
    QCOMPARE(extent.width(), grid->x() + grid->width() + leastChart);

    // Larger: the frame fills the window and the chart grows with it; scrolled back to the top.
    view.scrollArea()->horizontalScrollBar()->setValue(40);
    view.resize(extent.width() + 300, extent.height() + 200);
    // Lets pending layout and resize events run before the sizes are read.
    QCoreApplication::processEvents();
    QCOMPARE(frame->size(), view.scrollArea()->viewport()->size());
    QCOMPARE(view.scrollArea()->horizontalScrollBar()->value(), 0);
    // The window grew by 300 and 200 pixels over the extent. The limits of 250 and 150 leave 50
    // pixels for borders and margins, yet still fail if the chart does not take up the new room.
    QVERIFY(view.chart()->width() > leastChart + 250);
    QVERIFY(view.chart()->height() > grid->height() + 150);
    QVERIFY(view.chart()->geometry().right() < frame->width());

    // Shrunk again: back to the least layout.
    view.resize(100, 60);
    QCoreApplication::processEvents();
    QCOMPARE(frame->size(), extent);
    QCOMPARE(view.chart()->width(), leastChart);
}

void tst_SummaryView::rebuiltByEachRefresh()
{
    auto f = ScheduleFixture::withChanges();
    SummaryView view;
    view.refresh(*f->doc, f->state.format);
    const QString totalBefore = view.model()->text(13, 1);
    const size_t pointsBefore = view.chartTable().size();
    f->addLumpSum(f->due(14), 3000); // after the fixture's own, in date order
    f->calculate();
    view.refresh(*f->doc, f->state.format);
    QVERIFY2(view.model()->text(13, 1) != totalBefore, qPrintable(totalBefore));
    QVERIFY(view.chartTable().size() < pointsBefore);
    QCOMPARE(view.chart()->balanceSeries()->count(), int(view.chartTable().size()));
    // A single period charts one point, drawn as a dot.
    ScheduleFixture once(1000, 0.06, 0, 1, 2000);
    once.calculate();
    view.refresh(*once.doc, once.state.format);
    QCOMPARE(view.chart()->balanceSeries()->count(), 1);
    QVERIFY(view.chart()->balanceSeries()->pointsVisible());
}

// A refresh made while the view is hidden (the window shows its detailed grid) leaves the chart
// for later, and showing the view draws it from the latest schedule, not from an older one.
void tst_SummaryView::chartLeftWhileHiddenIsDrawnWhenShown()
{
    auto f = ScheduleFixture::withChanges();
    SummaryView view;
    view.resize(900, 500);
    view.refresh(*f->doc, f->state.format);
    const int pointsBefore = view.chart()->balanceSeries()->count();
    f->addLumpSum(f->due(14), 3000);
    f->calculate();
    view.refresh(*f->doc, f->state.format, SummaryView::Chart::WhenShown);
    const int pointsAfter = int(view.chartTable().size());
    QVERIFY(pointsAfter < pointsBefore);
    QCOMPARE(view.chart()->balanceSeries()->count(), pointsBefore); // not drawn yet
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.chart()->balanceSeries()->count(), pointsAfter);
    QCOMPARE(view.chart()->balanceSeries()->at(pointsAfter - 1).y(), view.chartTable().back().balanceValue);
    // Shown, a refresh draws the chart at once whatever it is asked.
    f->addLumpSum(f->due(20), 3000);
    f->calculate();
    view.refresh(*f->doc, f->state.format, SummaryView::Chart::WhenShown);
    QCOMPARE(view.chart()->balanceSeries()->count(), int(view.chartTable().size()));
}

void tst_SummaryView::valueScale_data()
{
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    // The step is the room divided up and raised to a round number: 416,826.50 / 5 = 83,365.30
    // gives 100,000, and five of those reach 500,000. With room for 10, 41,682.65 gives 50,000,
    // and nine steps suffice.
    QTest::newRow("mortgage of 416,826.50, 5 labels") << 416826.50 << 5 << 500000.0 << 100000.0;
    QTest::newRow("mortgage, 10 labels") << 416826.50 << 10 << 450000.0 << 50000.0;
    QTest::newRow("car loan of 15,000") << 15000.0 << 6 << 15000.0 << 2500.0;
    QTest::newRow("round maximum stays") << 200000.0 << 4 << 200000.0 << 50000.0;
    // Without any amount the axis still runs from 0 to 1, so neither its length nor its step is
    // zero.
    QTest::newRow("nothing to show") << 0.0 << 5 << 1.0 << 0.2;
    QTest::newRow("cents only") << 0.07 << 5 << 0.08 << 0.02;
}

void tst_SummaryView::valueScale()
{
    QFETCH(double, maxValue);
    QFETCH(int, intervals);
    QFETCH(double, max);
    QFETCH(double, step);
    const SummaryChart::ValueScale s = SummaryChart::valueScale(maxValue, intervals);
    QCOMPARE(s.max, max);
    QCOMPARE(s.step, step);
    // Both ends carry a tick, so 500,000 in steps of 100,000 has 6. Rounding is needed because a
    // quotient such as 0.08 / 0.02 need not be exactly 4 in floating point.
    QCOMPARE(s.ticks, int(std::lround(max / step)) + 1);
    QVERIFY(s.ticks - 1 <= intervals);
}

void tst_SummaryView::yearScale_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("ticks");
    QTest::newRow("5-year car loan: every year")
        << QDate(2024, 8, 15) << QDate(2029, 7, 15) << 10 << 2024 << 2030 << 1 << 7;
    // The axis covers 31 years, 2024 to 2055. Steps of 2 would need 15 intervals where 8 fit, so
    // the step is 5, and the multiples of 5 from 2025 to 2055 make 7 ticks.
    QTest::newRow("30-year mortgage, room for 8: 2025, 2030 ... 2055")
        << QDate(2024, 8, 1) << QDate(2054, 7, 1) << 8 << 2024 << 2055 << 5 << 7;
    QTest::newRow("30-year mortgage, room for 16: 2024, 2026 ... 2054")
        << QDate(2024, 8, 1) << QDate(2054, 7, 1) << 16 << 2024 << 2055 << 2 << 16;
    QTest::newRow("one year from 1 January") << QDate(2025, 1, 1) << QDate(2025, 12, 1) << 10 << 2025 << 2026 << 1 << 2;
    QTest::newRow("one payment") << QDate(2025, 6, 1) << QDate(2025, 6, 1) << 10 << 2025 << 2026 << 1 << 2;
    // The room limits the gaps between ticks, not the whole span: 2000, 2010, 2020 and 2030 have 3
    // gaps, although the axis runs on to 2034.
    QTest::newRow("1750 weekly payments, room for 3")
        << QDate(2000, 1, 1) << QDate(2033, 7, 16) << 3 << 2000 << 2034 << 10 << 4;
}

void tst_SummaryView::yearScale()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(int, intervals);
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);
    QFETCH(int, step);
    QFETCH(int, ticks);
    const SummaryChart::YearScale s = SummaryChart::yearScale(first, last, intervals);
    QCOMPARE(s.firstYear, firstYear);
    QCOMPARE(s.lastYear, lastYear);
    QCOMPARE(s.step, step);
    QCOMPARE(s.ticks, ticks);
}

QTEST_MAIN(tst_SummaryView)
#include "tst_summaryview.moc"
