#include "ui/shell/resources/shellresources.h"

#include <QtGlobal>

void initShellResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(shell);
        return true;
    }();
    Q_UNUSED(done);
}
