/*
 * Lays out and activates the child windows of a QMdiArea: tiling, cascading, lining up minimised
 * windows, switching to tabs, and recording an arrangement to bring it back. The area holds the
 * layout state, and a Snapshot adds its own record of window states, geometries and stacking.
 * Tiling and cascading share one path: restore maximised windows, line up the icons along the
 * bottom, then divide the room above them. Showing a chosen or a new window ends in bringToFront,
 * which also moves the keyboard focus.
 */
#include "ui/shell/windows/mdiarrangement.h"

#include "ui/widgets/windowplacement.h"

#include <QAction>
#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>

#include <algorithm>

namespace MdiArrangement {

namespace {

// Hidden windows are left out, so an arrangement neither moves them nor reserves room for them. A
// maximised window counts as not minimised.
QList<QMdiSubWindow *> shownWindows(QMdiArea *area, bool minimised,
                                    QMdiArea::WindowOrder order = QMdiArea::CreationOrder)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : area->subWindowList(order))
        if (!window->isHidden() && window->isMinimized() == minimised)
            windows.append(window);
    return windows;
}

int titleBarHeight(const QMdiSubWindow *window)
{
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
}

// Normal windows first: a maximised one would take the whole area, and when the active window
// is maximised the area maximises every window it activates.
void showAllNormal(const QList<QMdiSubWindow *> &windows)
{
    for (QMdiSubWindow *window : windows)
        if (window->isMaximized())
            window->showNormal();
}

// Takes Ctrl+W and Ctrl+F4 off the window's system menu and keeps its other shortcuts. Qt treats a
// key held by two enabled actions in reach as ambiguous and triggers neither, so the menu must not
// hold them too.
void releaseCloseKeys(QMdiSubWindow *window)
{
    const QList<QKeySequence> owned = {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)};
    if (QMenu *menu = window->systemMenu()) {
        for (QAction *action : menu->actions()) {
            QList<QKeySequence> kept;
            for (const QKeySequence &key : action->shortcuts())
                if (!owned.contains(key))
                    kept.append(key);
            // Keys are only ever dropped from the copy, so an equal count means nothing changed
            // and the action is left alone.
            if (kept.size() != action->shortcuts().size())
                action->setShortcuts(kept);
        }
    }
}

class CloseKeysClaim final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Children of other kinds fail the cast and are ignored. Trimming twice does no harm,
        // since the second pass finds nothing to remove.
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
            if (auto *window = qobject_cast<QMdiSubWindow *>(static_cast<QChildEvent *>(event)->child()))
                releaseCloseKeys(window);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Call this before adding windows: those already polished are not visited again. The filter sits
// on the viewport, which is the parent of the windows, and belongs to the area, which deletes it.
void claimCloseKeys(QMdiArea *area)
{
    // A window's system menu is made in its constructor, after the window joins the viewport:
    // it is trimmed when the window is polished, before it first shows.
    area->viewport()->installEventFilter(new CloseKeysClaim(area));
}

void showAsTabs(QMdiArea *area, bool tabs)
{
    if (tabs) {
        area->setTabsClosable(true);
        area->setTabsMovable(true);
    }
    area->setViewMode(tabs ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
}

bool showsTabs(const QMdiArea *area) { return area->viewMode() == QMdiArea::TabbedView; }

// Fills rows from the bottom left upwards and returns the top edge of the highest icon, or the
// viewport's bottom plus one when there are none. In a 400 by 400 viewport, three icons of 160 by
// 30 go to x 0 and 160 at y 370, then, as 320 + 160 exceeds 400, to x 0 at y 340; the result is
// 340.
int arrangeIcons(QMdiArea *area)
{
    const QRect r = area->viewport()->rect();
    const QList<QMdiSubWindow *> icons = shownWindows(area, true);
    int x = 0, rowBottom = r.bottom() + 1, rowHeight = 0, top = r.bottom() + 1;
    for (QMdiSubWindow *icon : icons) {
        const QSize size = icon->size();
        // The x > 0 test keeps an icon wider than the viewport from starting a new row when it is
        // already first in one.
        if (x > 0 && x + size.width() > r.width()) {
            x = 0;
            rowBottom -= rowHeight;
            rowHeight = 0;
        }
        icon->move(x, rowBottom - size.height());
        icon->raise();
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
        top = std::min(top, rowBottom - size.height());
    }
    return top;
}

void tile(QMdiArea *area, Qt::Orientation orientation)
{
    QList<QMdiSubWindow *> windows = shownWindows(area, false);
    showAllNormal(windows);
    // Done before the empty check, so the icons are lined up even when no other window is shown.
    const int iconsTop = arrangeIcons(area);
    if (windows.isEmpty())
        return;
    const QRect whole = area->viewport()->rect();
    // If the icons reach the top, the room shrinks to one pixel row rather than a negative height.
    const QRect r(whole.topLeft(), QPoint(whole.right(), std::max(whole.top(), iconsTop - 1)));
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QRect g;
        if (orientation == Qt::Vertical) { // one above the other
            const int h = r.height() / n;
            // The last window takes the remainder of the division: a height of 340 for three
            // windows gives 113, 113 and 114, leaving no gap.
            g = QRect(r.left(), r.top() + i * h, r.width(), i == n - 1 ? r.height() - i * h : h);
        } else { // side by side
            const int w = r.width() / n;
            g = QRect(r.left() + i * w, r.top(), i == n - 1 ? r.width() - i * w : w, r.height());
        }
        windows.at(i)->setGeometry(g);
    }
}

void cascade(QMdiArea *area)
{
    QList<QMdiSubWindow *> windows = shownWindows(area, false);
    // Read before any window is restored, because showing windows can change which one is active.
    QMdiSubWindow *active = area->activeSubWindow();
    showAllNormal(windows);
    const int iconsTop = arrangeIcons(area);
    if (windows.isEmpty())
        return;
    // The active window goes last, so it gets the furthest step and is raised above the others.
    if (active && windows.removeOne(active))
        windows.append(active);
    const QRect whole = area->viewport()->rect();
    const QRect r(whole.topLeft(), QPoint(whole.right(), std::max(whole.top(), iconsTop - 1)));
    const int step = titleBarHeight(windows.first()) + 2;
    const int n = int(windows.size());
    // Each window as large as the room left after the steps, but not smaller than a third.
    const QSize size(std::max(r.width() - step * (n - 1), r.width() / 3),
                     std::max(r.height() - step * (n - 1), r.height() / 3));
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *window = windows.at(i);
        QPoint at(r.left() + step * i, r.top() + step * i);
        // Past the room the cascade starts again at the top left.
        if (at.x() + size.width() > r.right() + 1 || at.y() + size.height() > r.bottom() + 1) {
            // With room of 800 by 600, a step of 30 and 30 windows, the size is 266 by 200 and
            // rows is 400 / 30 + 1 = 14. Window 13 still fits at 390; window 14 would end at 620,
            // so it returns to the top left.
            const int rows = std::max(1, (r.height() - size.height()) / step + 1);
            at = QPoint(r.left() + step * (i % rows), r.top() + step * (i % rows));
        }
        window->setGeometry(QRect(at, size));
        window->raise();
    }
    if (active)
        area->setActiveSubWindow(active);
    // The cascaded windows were just raised, so the icons are raised again to stay reachable above
    // them.
    for (QMdiSubWindow *icon : shownWindows(area, true))
        icon->raise();
}

// Only a minimised window is restored; a maximised one keeps its state.
void showChosen(QMdiArea *area, QMdiSubWindow *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    bringToFront(area, window);
}

void bringToFront(QMdiArea *area, QMdiSubWindow *window)
{
    if (!window)
        return;
    area->setActiveSubWindow(window);
    window->raise();
    if (QWidget *content = window->widget())
        content->setFocus(Qt::OtherFocusReason);
}

// Sizes the window so that its content gets its preferred size, keeping the current position as
// the starting point. A maximised or minimised window, or one without content, is only brought to
// the front.
void presentNewWindow(QMdiArea *area, QMdiSubWindow *window)
{
    if (!window)
        return;
    if (QWidget *content = window->widget();
        content && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        // For example, a window of 300 by 200 with a contents area of 292 by 166 has a frame of 8
        // by 34, which is added to the size hint.
        const QSize frame = window->size() - window->contentsRect().size(); // title bar and borders
        const QRect wanted(window->pos(), content->sizeHint() + frame);
        window->setGeometry(WindowPlacement::fitInto(wanted, area->viewport()->rect()));
    }
    bringToFront(area, window);
}

Snapshot::Snapshot(QMdiArea *area) : m_area(area), m_active(area->activeSubWindow())
{
    // Stacking order lists the topmost window last, which lets restore rebuild the order by
    // raising the entries in sequence.
    for (QMdiSubWindow *window : area->subWindowList(QMdiArea::StackingOrder)) {
        // A maximised or minimised window gives back its normal geometry when shown normal.
        const QRect normal = window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)
            ? window->normalGeometry()
            : window->geometry();
        m_stacking.append({window, window->windowState(), normal});
    }
}

void Snapshot::restore() const
{
    // Normal first, so that no maximised window makes the area maximise the next it activates.
    for (const Entry &e : m_stacking) {
        if (!e.window)
            continue;
        if (e.window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
            e.window->showNormal();
        // A window that was maximised gets its normal geometry here, before the second pass
        // maximises it, so leaving that state later returns it to the recorded place.
        if (!(e.state & Qt::WindowMinimized))
            e.window->setGeometry(e.geometry);
    }
    for (const Entry &e : m_stacking) {
        if (!e.window)
            continue;
        if (e.state & Qt::WindowMinimized)
            e.window->showMinimized();
        else if (e.state & Qt::WindowMaximized)
            e.window->showMaximized();
        e.window->raise();
    }
    // Activation comes last, since showing and raising the windows above can move it to another
    // one.
    if (m_active)
        m_area->setActiveSubWindow(m_active);
}

} // namespace MdiArrangement
