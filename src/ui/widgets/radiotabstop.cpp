#include "ui/widgets/radiotabstop.h"

#include <QAbstractButton>

namespace RadioTabStop {

void onChecked(std::initializer_list<QAbstractButton *> group)
{
    bool anyChecked = false;
    for (const QAbstractButton *button : group) {
        if (button->hasFocus())
            return;
        anyChecked = anyChecked || button->isChecked();
    }
    if (!anyChecked)
        return;
    for (QAbstractButton *button : group) {
        const int policy = button->focusPolicy();
        button->setFocusPolicy(Qt::FocusPolicy(button->isChecked() ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

} // namespace RadioTabStop
