#include "ui/shell/windows/hiddenmenuitems.h"

#include <QAction>
#include <QMenu>

HiddenMenuItems::HiddenMenuItems(QMenu *menu, const QList<QAction *> &items)
{
    if (!menu)
        return;
    const QList<QAction *> actions = menu->actions();
    auto hide = [this](QAction *action) {
        if (action->isVisible()) {
            action->setVisible(false);
            m_hidden.append(action);
        }
    };
    for (QAction *item : items) {
        const qsizetype at = actions.indexOf(item);
        if (at < 0)
            continue;
        if (at > 0 && actions[at - 1]->isSeparator())
            hide(actions[at - 1]);
        hide(item);
    }
}

HiddenMenuItems::~HiddenMenuItems() { restore(); }

void HiddenMenuItems::restore()
{
    for (const QPointer<QAction> &action : std::as_const(m_hidden)) {
        if (action)
            action->setVisible(true);
    }
    m_hidden.clear();
}
