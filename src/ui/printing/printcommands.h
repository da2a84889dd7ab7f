#pragma once
// The printing commands of the main window, for the active document: File > Page Setup,
// Print Preview, Print and Export to PDF.
#include "printing/pagecomposer.h"
#include "ui/printing/pagesetupdialog.h"
#include "ui/printing/printtarget.h"

#include <memory>

class PrintHost;

namespace PrintCommands {

// Page setup; its Print and Print Preview buttons go on to printDocument and showPrintPreview.
void showPageSetup(const PrintTarget &target, std::unique_ptr<PrintHost> host);
// The page setup dialog on the target's page setup, its samples from the target's grid; from the
// preview it has no Print and Print Preview buttons. Returns how the user left it.
PageSetupDialog::Outcome runPageSetup(const PrintTarget &target, PrintHost &host, bool fromPreview);
void showPrintPreview(const PrintTarget &target, std::unique_ptr<PrintHost> host);
void printDocument(const PrintTarget &target, std::unique_ptr<PrintHost> host);
// The same pages into a PDF file the user chooses, written through a temporary file.
void exportPdf(const PrintTarget &target, std::unique_ptr<PrintHost> host);

// What a composition of the target reads: its page setup, title, comments, caption, today's
// date and the shading settings.
CompositionInput compositionInput(const PrintTarget &target);
// What the target prints: its own content, or its visible grid with compositionInput.
PrintContent content(const PrintTarget &target);
// Whether there is something to print: a document with its grid, or a content of its own.
bool canPrint(const PrintTarget &target);
// The target's page setup can be changed (a document's, not a comparison's).
bool hasPageSetup(const PrintTarget &target);

} // namespace PrintCommands
