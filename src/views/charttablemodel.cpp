#include "charttablemodel.h"

ChartTableModel::ChartTableModel(const std::vector<Summary::ChartPoint> &points, QObject *parent)
    : QAbstractTableModel(parent), m_points(points)
{
}

int ChartTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_points.size()); }

int ChartTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 5; }

QVariant ChartTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return m_points[size_t(index.row())].cells().value(index.column());
}

QVariant ChartTableModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return QString::number(section); // cell coordinates, as the table is addressed
}
