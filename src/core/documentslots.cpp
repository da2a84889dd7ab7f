#include "core/documentslots.h"

#include "core/progress.h"

DocumentSlots::DocumentSlots() : m_state(2), m_columns(2), m_print(2) { m_state[1].blnFree = true; }

int DocumentSlots::AllocateDocumentSlot()
{
    for (int k = 1; k <= count(); ++k) {
        if (m_state[size_t(k)].blnFree) {
            m_state[size_t(k)].blnFree = false;
            return k;
        }
    }
    m_state.emplace_back();
    m_columns.emplace_back();
    m_print.emplace_back();
    return count();
}

void DocumentSlots::freeSlot(int slot)
{
    m_state.at(size_t(slot)).blnFree = true;
    m_print.at(size_t(slot)).defaultsApplied = false;
}

void DocumentSlots::SetPageOptionDefault(int slot)
{
    PrintOptions &options = m_print.at(size_t(slot));
    if (options.defaultsApplied)
        return;
    options.applyNewDocumentDefaults();
    options.PageSize = m_newDocumentPaper;
}

NullProgress &NullProgress::instance()
{
    static NullProgress progress;
    return progress;
}
