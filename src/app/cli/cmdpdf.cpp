// pdf: the document's detailed grid (or its summary) laid out with its saved page setup and
// written to a PDF file, as the desktop program prints it.
#include "app/cli/clicommon.h"
#include "app/cli/jsonreport.h"

#include "core/appstate.h"
#include "core/safesave.h"
#include "printing/documenttables.h"
#include "printing/pagecomposer.h"
#include "printing/pagesurface.h"
#include "printing/pdfexport.h"

#include <QFileInfo>

int Cli::runPdf(const QStringList &args)
{
    const QString line =
        QStringLiteral("prentiva-cli pdf FILE.pva OUT.pdf [--summary] [--locale NAME] [--date-format FMT]");
    Options options;
    if (const auto status = parseCommandLine(args, {QStringLiteral("--locale"), QStringLiteral("--date-format")},
                                             {QStringLiteral("--summary")}, line, 2, options))
        return *status;
    DisplayFormat format;
    if (!displayFormatFrom(options, format))
        return usage(line);
    const QString in = options.rest[0], out = options.rest[1];
    // resave and edit write a document over itself; a PDF over it would lose it.
    if (SafeSave::sameFile(in, out)) {
        printError(QStringLiteral(
                       "File '%1' is the document '%2' itself: the PDF would replace it. Give the PDF another name.")
                       .arg(out, in));
        return kRefused;
    }
    Loaded loaded;
    if (!load(in, format, loaded))
        return kRefused;

    CompositionInput input;
    input.options = loaded.print;
    // A file without a page setup prints with the page setup of a new document.
    if (input.options == PrintOptions{})
        input.options.applyNewDocumentDefaults();
    input.title = loaded.doc->title;
    input.comments = loaded.doc->comments;
    input.loanFacts = PageComposer::loanFacts(*loaded.doc, format);
    input.caption = QFileInfo(in).fileName();
    input.dateText = PageComposer::dateOfToday(format);
    const AppState displayDefaults;
    input.rowInterval = displayDefaults.rowInterval;
    input.rowIntervalColor = displayDefaults.rowIntervalColor;

    std::unique_ptr<PrintTable> table;
    if (options.flag(QStringLiteral("--summary")))
        table = std::make_unique<SummaryTable>(*loaded.doc, format);
    else
        table = std::make_unique<ScheduleTable>(*loaded.doc, loaded.columns, format);
    PageSurface surface;
    PageComposer composer(*table, input, surface);
    if (!composer.composePages()) {
        printError(composer.errorMessage());
        return kRefused;
    }
    QString reason;
    if (!PdfExport::write(surface, out, &reason, input.caption)) {
        printError(QStringLiteral("File '%1' cannot be written: %2.").arg(out, reason));
        return kRefused;
    }
    Json::fact(QStringLiteral("output"), out);
    return kOk;
}
