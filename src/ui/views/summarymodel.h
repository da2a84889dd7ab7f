#pragma once
// The table model of the summary grid (gridSummary): 15 rows of a label and its value, no
// heading row. The labels are right-aligned and vertically centred, the values left-aligned at
// the top, until the alignment commands set a column's alignment.
#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class SummaryModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kColumns = 2;

    explicit SummaryModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The headers a screen reader reads (the grid shows none): "Item" and "Value" over the
    // columns, each row's label beside its value.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // populateFigures: the rows (label, value) and the two columns' own alignments.
    void populate(std::vector<std::pair<QString, QString>> rows);
    QString text(int row, int column) const;
    // The horizontal alignment of a column as the format commands set it (vertically centred).
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment alignment(int column) const;

private:
    std::vector<std::pair<QString, QString>> m_rows;
    std::array<Qt::Alignment, kColumns> m_alignment;
};
