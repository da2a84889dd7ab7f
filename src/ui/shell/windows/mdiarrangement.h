#pragma once
// How the document windows of the main window's MDI area are laid out: tiled or cascaded with
// every title bar in sight, minimised windows as icons in rows along the bottom edge that the
// other windows never cover, a window chosen from the Window menu restored and brought to the
// front, and the layout of the other windows put back when a new window is given up.
#include <QList>
#include <QPointer>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;

namespace MdiArrangement {

// Takes from the system menu of every window of the area, documents, comparisons and the
// preview alike, the shortcuts that File > Close owns (Ctrl+W, Ctrl+F4): claimed twice, neither
// worked. Call once; it watches the windows added later.
void claimCloseKeys(QMdiArea *area);

// The documents as tabs (one per window, closable, reordered by dragging; Ctrl+Tab moves between
// them as between windows) or as windows in the area.
void showAsTabs(QMdiArea *area, bool tabs);
bool showsTabs(const QMdiArea *area);

// Tile Horizontal (Qt::Vertical: one above the other) and Tile Vertical (Qt::Horizontal: side
// by side): the windows that are not minimised share the area above the icons.
void tile(QMdiArea *area, Qt::Orientation orientation);
// Cascade: each window a title bar's height below and right of the one before, the active one
// last and on top, so no title bar is covered.
void cascade(QMdiArea *area);
// Arrange Icons: the minimised windows in rows from the bottom left, above the other windows.
// Returns the top of the rows (the area's bottom when there is no icon).
int arrangeIcons(QMdiArea *area);
// A window chosen from the Window menu: restored when minimised, active, on top, focused.
void showChosen(QMdiArea *area, QMdiSubWindow *window);
// A window just opened: active, on top and focused, so that it stays in front when the main
// window gets the focus back from a dialog.
void bringToFront(QMdiArea *area, QMdiSubWindow *window);
// A window just opened, in its normal state: as large as its content asks (sizeHint) where the
// area has room, and moved where needed so that it lies inside the area; then brought to the
// front. A maximised or minimised window is only brought to the front.
void presentNewWindow(QMdiArea *area, QMdiSubWindow *window);

// The state, geometry and stacking of every window and the active one, to put back.
class Snapshot
{
public:
    explicit Snapshot(QMdiArea *area);
    void restore() const;

private:
    struct Entry
    {
        QPointer<QMdiSubWindow> window;
        Qt::WindowStates state;
        QRect geometry; // the normal geometry
    };
    QMdiArea *m_area;
    QList<Entry> m_stacking; // bottom to top
    QPointer<QMdiSubWindow> m_active;
};

} // namespace MdiArrangement
