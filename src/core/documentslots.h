#pragma once
// The registry of document slots: four parallel records indexed by slot number (from 1), grown
// together. At start-up there is one free slot. AllocateDocumentSlot takes the lowest free slot.
#include "columnproperties.h"
#include "printoptions.h"

#include <vector>

class LoanDocument;

struct DocumentState
{
    qint16 blnFree = 0; // -1 true, 0 false
    qint16 blnChanged = 0;
    qint16 blnUntitled = 0;
};

class DocumentSlots
{
public:
    DocumentSlots(); // one element, slot 1, free

    int count() const { return int(m_state.size()) - 1; }
    // Lowest free slot, marked taken; otherwise the arrays grow by one blank element.
    int AllocateDocumentSlot();
    // Gives the slot back when its window closes: free, OptionsInitialized cleared.
    void freeSlot(int slot);

    LoanDocument *&Documents(int slot) { return m_documents.at(size_t(slot)); }
    DocumentState &state(int slot) { return m_state.at(size_t(slot)); }
    ColumnProperties &columns(int slot) { return m_columns.at(size_t(slot)); }
    PrintOptions &printOptions(int slot) { return m_print.at(size_t(slot)); }
    const DocumentState &state(int slot) const { return m_state.at(size_t(slot)); }
    const ColumnProperties &columns(int slot) const { return m_columns.at(size_t(slot)); }
    const PrintOptions &printOptions(int slot) const { return m_print.at(size_t(slot)); }

    // Applies the print defaults to the slot, with the paper of a new document, unless
    // OptionsInitialized is already -1; then the slot is marked changed.
    void SetPageOptionDefault(int slot);
    // The paper of a new document (a PrintOptions paper code; Letter unless set).
    void setNewDocumentPaper(qint16 paper) { m_newDocumentPaper = paper; }

private:
    // Index 0 is unused so that slot numbers index the arrays directly.
    std::vector<LoanDocument *> m_documents;
    std::vector<DocumentState> m_state;
    std::vector<ColumnProperties> m_columns;
    std::vector<PrintOptions> m_print;
    qint16 m_newDocumentPaper = PrintOptions::kLetter;
};
