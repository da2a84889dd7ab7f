#pragma once
// What a screen reader hears when a table gets the focus: the focus event a widget sends as it
// gets the focus names the table and no cell, so back from an entry, a dialog or a button that
// put the focus there, a reader's last word was the table's name ("Schedule, table"). A view
// followed by CurrentCellFocus tells its current cell after that event, and can tell that the
// cell's text changed (a recomputation) in the same turn, and that an item's check box turned.
#include <QAccessible>
#include <QObject>

class QAbstractItemView;
class QModelIndex;

class CurrentCellFocus : public QObject
{
    Q_OBJECT
public:
    // The one follower of `view`, made on first use (a child of the view).
    static CurrentCellFocus *of(QAbstractItemView *view);

    // Tells the current cell once what is being done now is done, while the view has the focus:
    // Focus, or NameChanged for a cell whose text changed (kept until the focus comes back when
    // the view has none). Both are told in that order.
    void tell(QAccessible::Event type);

    // Tells a screen reader that the check box of `index`'s item turned: Qt's views tell a
    // model's change, which a reader does not read as a state.
    static void tellChecked(QAbstractItemView *view, const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CurrentCellFocus(QAbstractItemView *view);
    void tellPending();

    QAbstractItemView *m_view;
    bool m_focus = false, m_name = false, m_queued = false;
};
