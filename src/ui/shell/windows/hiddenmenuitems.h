#pragma once
// Hides some items of a pop-up menu, each with the separator just before it, for as long as the
// object lives: the summary view's pop-up menu offers only the edit and view items of the one
// shared menu. The items hidden are shown again on destruction, also when the menu was closed
// by a command that changed the view.
#include <QList>
#include <QPointer>

class QAction;
class QMenu;

class HiddenMenuItems
{
public:
    HiddenMenuItems(QMenu *menu, const QList<QAction *> &items);
    ~HiddenMenuItems();
    HiddenMenuItems(const HiddenMenuItems &) = delete;
    HiddenMenuItems &operator=(const HiddenMenuItems &) = delete;

    // Shows again what was hidden (only what this object hid).
    void restore();

private:
    QList<QPointer<QAction>> m_hidden;
};
