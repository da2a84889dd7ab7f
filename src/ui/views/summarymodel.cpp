#include "ui/views/summarymodel.h"


namespace {
const std::array<Qt::Alignment, SummaryModel::kColumns> kPopulatedAlignment = {
    Qt::AlignRight | Qt::AlignVCenter, // the labels
    Qt::AlignLeft | Qt::AlignTop, // the values
};
}

SummaryModel::SummaryModel(QObject *parent) : QAbstractTableModel(parent), m_alignment(kPopulatedAlignment) {}

int SummaryModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int SummaryModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant SummaryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumns)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(m_alignment[size_t(index.column())]);
    }
    return {};
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section >= 0 && section < rowCount() ? QVariant(text(section, 0)) : QVariant();
    switch (section) {
    case 0:
        return tr("Item");
    case 1:
        return tr("Value");
    }
    return {};
}

void SummaryModel::populate(std::vector<std::pair<QString, QString>> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_alignment = kPopulatedAlignment;
    endResetModel();
}

QString SummaryModel::text(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const auto &[label, value] = m_rows[size_t(row)];
    return column == 0 ? label : column == 1 ? value : QString();
}

void SummaryModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= kColumns)
        return;
    m_alignment[size_t(column)] = alignment | Qt::AlignVCenter;
    if (!m_rows.empty())
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
}

Qt::Alignment SummaryModel::alignment(int column) const
{
    return column >= 0 && column < kColumns ? m_alignment[size_t(column)] : Qt::Alignment();
}
