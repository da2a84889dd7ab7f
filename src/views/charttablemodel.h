#pragma once
// The hidden chart table (gridChart) as a read-only table model, for the diagnostic view of the
// hidden tables: one row per chart point, its five cells (period, date, ending balance,
// cumulative interest, day number), no heading row of its own.
#include "summary.h"

#include <QAbstractTableModel>

#include <vector>

class ChartTableModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ChartTableModel(const std::vector<Summary::ChartPoint> &points, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Call around a rebuild of the points.
    void beginRebuild() { beginResetModel(); }
    void endRebuild() { endResetModel(); }

private:
    const std::vector<Summary::ChartPoint> &m_points;
};
