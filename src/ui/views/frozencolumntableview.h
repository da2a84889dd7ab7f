#pragma once
// A table view whose first column stays in place when the table scrolls sideways: a second view
// over the same model and selection shows only that column, laid over the left edge. The first
// column works as a row header: a click on it selects rows, and the keyboard's cursor moves over
// the other columns, selecting as it goes the way a spreadsheet does.
#include <QTableView>

class FrozenColumnTableView : public QTableView
{
    Q_OBJECT
public:
    explicit FrozenColumnTableView(QWidget *parent = nullptr);
    // Gives both views a horizontal header made by `make` (called twice, with each view).
    template <typename MakeHeader>
    void setHorizontalHeaders(MakeHeader make)
    {
        setHorizontalHeader(make(this));
        m_frozen->setHorizontalHeader(make(m_frozen));
        reconnectHeaders();
    }

    void setModel(QAbstractItemModel *model) override;
    QTableView *frozenView() const { return m_frozen; }

    // Header height and row height, applied to both views.
    void setHeaderHeight(int pixels);
    void setRowHeight(int pixels);

protected:
    void resizeEvent(QResizeEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void reconnectHeaders();
    void showOnlyFirstColumn();
    void updateFrozenGeometry();
    int firstDataColumn() const;
    void keepTopRowWhole(QTableView *view);

    QTableView *m_frozen;
};
