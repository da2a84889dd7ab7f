/*
 * Sends accessibility events for single cells of an item view. A focus event seen by the filter,
 * or a call to tell(), sets a flag and queues one tellPending(), which reports the view's current
 * cell from the event loop. tellChecked() bypasses the flags and the queue and reports at once.
 */
#include "ui/widgets/currentcellfocus.h"

#include <QAbstractItemView>
#include <QEvent>

#include <utility>

CurrentCellFocus::CurrentCellFocus(QAbstractItemView *view) : QObject(view), m_view(view)
{
    setObjectName(QStringLiteral("currentCellFocus"));
    view->installEventFilter(this);
}

CurrentCellFocus *CurrentCellFocus::of(QAbstractItemView *view)
{
    // The follower is a direct child of the view, so later calls find it again and it is deleted
    // with the view.
    if (auto *follower = view->findChild<CurrentCellFocus *>(QString(), Qt::FindDirectChildrenOnly))
        return follower;
    return new CurrentCellFocus(view);
}

bool CurrentCellFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::FocusIn)
        tell(QAccessible::Focus);
    // The view must still handle the event itself.
    return false;
}

void CurrentCellFocus::tell(QAccessible::Event type)
{
    if (!QAccessible::isActive())
        return;
    (type == QAccessible::Focus ? m_focus : m_name) = true;
    // After the widget's own focus event, which Qt sends once the focus has moved.
    if (!std::exchange(m_queued, true))
        QMetaObject::invokeMethod(this, &CurrentCellFocus::tellPending, Qt::QueuedConnection);
}

void CurrentCellFocus::tellPending()
{
    m_queued = false;
    // The focus flag is dropped even if the view has lost the focus, since the next FocusIn sets
    // it again. The name flag is cleared further down, past the focus test, and so waits for that
    // return.
    const bool focus = std::exchange(m_focus, false);
    const QModelIndex current = m_view->currentIndex();
    // A change made while a dialog had the focus is told when the focus comes back.
    if (!m_view->hasFocus() || !current.isValid())
        return;
    const bool name = std::exchange(m_name, false);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(m_view);
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface *cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    const int child = table->indexOfChild(cell);
    for (const auto &[type, due] : {std::pair{QAccessible::Focus, focus}, std::pair{QAccessible::NameChanged, name}}) {
        if (!due)
            continue;
        QAccessibleEvent told(m_view, type);
        told.setChild(child);
        QAccessible::updateAccessibility(&told);
    }
}

void CurrentCellFocus::tellChecked(QAbstractItemView *view, const QModelIndex &index)
{
    if (!QAccessible::isActive() || !index.isValid())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface *cell = cells ? cells->cellAt(index.row(), index.column()) : nullptr;
    if (!cell)
        return;
    QAccessible::State turned;
    // In this event a set bit means that the state changed, not that the box is now checked, so it
    // is right for both directions.
    turned.checked = true;
    QAccessibleStateChangeEvent told(view, turned);
    told.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&told);
}
