#include "ui/printing/printcommands.h"

#include "core/appstate.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "core/progress.h"
#include "core/safesave.h"
#include "editing/documenteditor.h"
#include "printing/pagesetupmodel.h"
#include "printing/pdfexport.h"
#include "ui/printing/documentgridtable.h"
#include "ui/printing/pagesetupdialog.h"
#include "ui/printing/printpreviewwindow.h"
#include "ui/printing/printhost.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

CompositionInput PrintCommands::compositionInput(const PrintTarget &target)
{
    CompositionInput in;
    const AppState &state = *target.state;
    in.options = state.documentSlots.printOptions(target.slot);
    if (target.doc) {
        in.title = target.doc->title;
        in.comments = target.doc->comments;
        in.loanFacts = PageComposer::loanFacts(*target.doc, state.format);
    }
    in.caption = target.caption;
    in.dateText = PageComposer::dateOfToday(state.format);
    in.rowInterval = state.rowInterval;
    in.rowIntervalColor = state.rowIntervalColor;
    return in;
}

PrintContent PrintCommands::content(const PrintTarget &target)
{
    if (target.content)
        return target.content();
    return {std::make_unique<DocumentGridTable>(*target.visibleGrid), compositionInput(target)};
}

bool PrintCommands::canPrint(const PrintTarget &target)
{
    return target.content || (target.state && target.visibleGrid);
}

bool PrintCommands::hasPageSetup(const PrintTarget &target)
{
    return !target.content && target.state && target.visibleGrid;
}

PageSetupDialog::Outcome PrintCommands::runPageSetup(const PrintTarget &target, PrintHost &host, bool fromPreview)
{
    AppState &state = *target.state;
    PageSetupModel::Change change;
    if (DocumentEditor *editor = target.editor)
        change = [editor](const PrintOptions &before, const PrintOptions &after) {
            editor->setPrintOptions(before, after);
        };
    PageSetupModel model(state.documentSlots, target.slot, std::move(change));
    const DocumentGridTable table(*target.visibleGrid);
    const QString sample = table.rowCount() > 1 && table.columnCount() > 1 ? table.text(1, 1) : QString();
    PageSetupDialog dialog(model, state.format, host.messages(), sample,
                        table.columnCount() > 0 ? table.columnWidth(0) : 0, fromPreview, host.mainWindow());
    dialog.exec();
    return dialog.outcome();
}

void PrintCommands::showPageSetup(const PrintTarget &target, std::unique_ptr<PrintHost> host)
{
    if (!hasPageSetup(target))
        return;
    switch (runPageSetup(target, *host, false)) {
    case PageSetupDialog::Outcome::Print:
        printDocument(target, std::move(host));
        break;
    case PageSetupDialog::Outcome::PrintPreview:
        showPrintPreview(target, std::move(host));
        break;
    case PageSetupDialog::Outcome::Ok:
    case PageSetupDialog::Outcome::Cancel:
        break;
    }
}

void PrintCommands::showPrintPreview(const PrintTarget &target, std::unique_ptr<PrintHost> host)
{
    if (canPrint(target))
        PrintPreviewWindow::showPrintPreview(target, std::move(host));
}

void PrintCommands::printDocument(const PrintTarget &target, std::unique_ptr<PrintHost> host)
{
    if (canPrint(target))
        PrintPreviewWindow::printDocument(target, std::move(host));
}

void PrintCommands::exportPdf(const PrintTarget &target, std::unique_ptr<PrintHost> host)
{
    if (!canPrint(target))
        return;
    const PrintContent printed = content(target);
    if (!printed.table)
        return;
    PageSurface surface;
    PageComposer composer(*printed.table, printed.input, surface);
    const bool composed = composer.composePages(&host->progress());
    host->progress().showProgressBar(false);
    if (!composed) {
        host->messages().message(composer.errorMessage(), applicationTitle());
        return;
    }
    // Beside the document, under its name.
    const QFileInfo document(target.doc && !target.doc->fileName.isEmpty() ? target.doc->fileName : target.caption);
    QString name = document.completeBaseName() + QStringLiteral(".pdf");
    if (document.isAbsolute())
        name = document.absolutePath() + QLatin1Char('/') + name;
    QString path = host->saveFileName(QCoreApplication::translate("PrintCommands", "Export to PDF"), name,
                                      QCoreApplication::translate("PrintCommands", "PDF Files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".pdf");
        // The dialog confirmed the name without the extension; ask for the one we write.
        if (QFileInfo::exists(path)
            && host->messages().askYesNoCancel(
                   QCoreApplication::translate("PrintCommands", "'%1' already exists.\nDo you want to replace it?")
                       .arg(path),
                   applicationTitle(), MessageSink::Icon::Question)
                != MessageSink::Answer::Yes)
            return;
    }
    if (SafeSave::sameFile(path, target.documentFile)) {
        host->messages().message(QCoreApplication::translate("PrintCommands",
                                                             "'%1' is the document itself: the PDF would replace it. "
                                                             "Export the PDF under another name.")
                                     .arg(path),
                                 applicationTitle(), MessageSink::Icon::Critical);
        return;
    }
    QString reason;
    if (!PdfExport::write(surface, path, &reason, target.caption))
        host->messages().message(
            QCoreApplication::translate("PrintCommands", "File '%1' cannot be written: %2.").arg(path, reason),
            applicationTitle(), MessageSink::Icon::Critical);
    else
        host->fileSaved(path);
}
