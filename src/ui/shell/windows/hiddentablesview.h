#pragma once
// The diagnostic view of a document's hidden tables (Toggle Hidden Grids): the three change
// tables side by side and the schedule table below them, read-only.
#include <QWidget>

class HiddenTableModel;
class LoanDocument;
class QTableView;

class HiddenTablesView final : public QWidget
{
    Q_OBJECT
public:
    explicit HiddenTablesView(const LoanDocument &doc, QWidget *parent = nullptr);
    // Re-reads the tables (after a computation or a change of a table).
    void refresh();

    QTableView *annualRateView() const { return m_views[0]; }
    QTableView *basicPaymentView() const { return m_views[1]; }
    QTableView *scheduleView() const { return m_views[3]; }

private:
    HiddenTableModel *m_models[4] = {};
    QTableView *m_views[4] = {};
};
