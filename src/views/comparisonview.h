#pragma once
// The comparison of loans as a window shows it: the table of LoanComparison's rows, one column
// per loan headed by its caption, and below it one chart of the loans' remaining balances on a
// shared year axis, one line per loan, in the look of the summary view's chart.
#include "core/loancomparison.h"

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

    // The line colours, the first two those of the summary chart.
    static QColor lineColour(int loan);

private:
    QTableWidget *m_table;
    DatedChart *m_chart;
};
