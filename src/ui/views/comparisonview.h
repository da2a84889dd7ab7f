#pragma once
// The comparison of loans as a window shows it: the table of LoanComparison's rows, one column
// per loan headed by its caption, and below it one chart of the loans' remaining balances on a
// shared year axis, one line per loan, in the look of the summary view's chart.
#include "core/loancomparison.h"

#include <QDate>
#include <QImage>
#include <QLocale>
#include <QWidget>

#include <vector>

class DatedChart;
class DisplayFormat;
class QTableWidget;

class ComparisonView final : public QWidget
{
    Q_OBJECT
public:
    explicit ComparisonView(QWidget *parent = nullptr);

    // Shows `rows` for `loans` (their captions head the columns, their schedules feed the chart).
    void showLoans(const std::vector<LoanComparison::Loan> &loans, const std::vector<LoanComparison::Row> &rows,
                   const DisplayFormat &format);

    QTableWidget *table() const { return m_table; }
    DatedChart *chart() const { return m_chart; }
    // The chart drawn afresh for paper, `size` logical pixels at `scale` device pixels each, on
    // white: the lines and axes the window shows, whatever size the window gives its chart.
    QImage chartImage(const QSize &size, qreal scale) const;

    // The line colours, the first two those of the summary chart.
    static QColor lineColour(int loan);

private:
    QTableWidget *m_table;
    DatedChart *m_chart;
    // What the axes span, for a copy of the chart.
    QDate m_first, m_last;
    double m_maxValue = 0;
    QLocale m_locale;
};
