#pragma once
// The registry of document slots: three parallel records indexed by slot number (from 1), grown
// together. At start-up there is one free slot. allocateSlot takes the lowest free slot.
// Whether a document has unsaved changes is not kept here: it is its undo stack's clean state
// (DocumentEditor::isChanged).
#include "core/columnproperties.h"
#include "core/printoptions.h"

#include <vector>

struct DocumentState
{
    bool vacant = false; // blnFree: the slot holds no open document
    bool untitled = false; // blnUntitled: the document was never saved to or read from a file
};

class DocumentSlots
{
public:
    DocumentSlots(); // one element, slot 1, free

    int count() const { return int(m_state.size()) - 1; }
    // Lowest free slot, marked taken; otherwise the arrays grow by one blank element.
    int allocateSlot();
    // Gives the slot back when its window closes: free, its print defaults to be applied again.
    void freeSlot(int slot);

    DocumentState &state(int slot) { return m_state.at(size_t(slot)); }
    ColumnProperties &columns(int slot) { return m_columns.at(size_t(slot)); }
    PrintOptions &printOptions(int slot) { return m_print.at(size_t(slot)); }
    const DocumentState &state(int slot) const { return m_state.at(size_t(slot)); }
    const ColumnProperties &columns(int slot) const { return m_columns.at(size_t(slot)); }
    const PrintOptions &printOptions(int slot) const { return m_print.at(size_t(slot)); }

    // Applies a new document's print defaults to the slot (PrintOptions::applyNewDocumentDefaults)
    // with the paper of a new document, unless they were applied already (defaultsApplied).
    void applyPrintDefaults(int slot);
    // The paper of a new document (Letter unless set).
    void setNewDocumentPaper(QPageSize::PageSizeId paper) { m_newDocumentPaper = paper; }

private:
    // Index 0 is unused so that slot numbers index the arrays directly.
    std::vector<DocumentState> m_state;
    std::vector<ColumnProperties> m_columns;
    std::vector<PrintOptions> m_print;
    QPageSize::PageSizeId m_newDocumentPaper = QPageSize::Letter;
};
