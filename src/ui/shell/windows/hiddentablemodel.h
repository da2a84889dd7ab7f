#pragma once
// A read-only table model over one of a document's hidden tables: a change table (its three
// columns, the date in the display format in force, and a fourth, the schedule row where the
// last computation applied the record) or
// the schedule table (14 columns, the last the day-number key), row 0 included as it is
// stored. Used by the diagnostic Toggle Hidden Grids view.
#include <QAbstractTableModel>

#include <vector>

class ChangeTable;
class DisplayFormat;
class Schedule;

class HiddenTableModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    HiddenTableModel(const ChangeTable *table, const std::vector<int> *appliedRows, const DisplayFormat *format,
                     QObject *parent = nullptr);
    HiddenTableModel(const Schedule *schedule, const DisplayFormat *format, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The table was rebuilt (after a computation) or the date format changed.
    void refresh();

private:
    const ChangeTable *m_table = nullptr;
    const std::vector<int> *m_appliedRows = nullptr;
    const Schedule *m_schedule = nullptr;
    const DisplayFormat *m_format = nullptr;
};
