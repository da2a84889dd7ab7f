#include "documentslots.h"

#include "progress.h"

DocumentSlots::DocumentSlots() : m_documents(2, nullptr), m_state(2), m_columns(2), m_print(2)
{
    m_state[1].blnFree = -1;
}

int DocumentSlots::AllocateDocumentSlot()
{
    for (int k = 1; k <= count(); ++k) {
        if (m_state[size_t(k)].blnFree) {
            m_state[size_t(k)].blnFree = 0;
            return k;
        }
    }
    m_documents.push_back(nullptr);
    m_state.emplace_back();
    m_columns.emplace_back();
    m_print.emplace_back();
    return count();
}

void DocumentSlots::freeSlot(int slot)
{
    m_state.at(size_t(slot)).blnFree = -1;
    m_documents.at(size_t(slot)) = nullptr;
    m_print.at(size_t(slot)).OptionsInitialized = 0;
}

void DocumentSlots::SetPageOptionDefault(int slot)
{
    PrintOptions &options = m_print.at(size_t(slot));
    if (options.OptionsInitialized == -1)
        return;
    options.applyDefaults();
    options.PageSize = m_newDocumentPaper;
    m_state.at(size_t(slot)).blnChanged = -1;
}

NullProgress &NullProgress::instance()
{
    static NullProgress progress;
    return progress;
}
