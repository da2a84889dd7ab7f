#include "core/documentslots.h"

#include "core/progress.h"

DocumentSlots::DocumentSlots() : m_state(2), m_columns(2), m_print(2) { m_state[1].vacant = true; }

int DocumentSlots::allocateSlot()
{
    for (int k = 1; k <= count(); ++k) {
        if (m_state[size_t(k)].vacant) {
            m_state[size_t(k)].vacant = false;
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
    m_state.at(size_t(slot)).vacant = true;
    m_print.at(size_t(slot)).defaultsApplied = false;
}

void DocumentSlots::applyPrintDefaults(int slot)
{
    PrintOptions &options = m_print.at(size_t(slot));
    if (options.defaultsApplied)
        return;
    options.applyNewDocumentDefaults();
    options.paper = m_newDocumentPaper;
}

NullProgress &NullProgress::instance()
{
    static NullProgress progress;
    return progress;
}
