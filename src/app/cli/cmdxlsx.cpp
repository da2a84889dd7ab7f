// xlsx: a document's schedule and summary as a spreadsheet workbook, numbers and dates with their
// formats, optionally with live formulas.
#include "app/cli/clicommon.h"
#include "app/cli/jsonreport.h"

#include "spreadsheet/spreadsheetexport.h"

// Stops at the first step that fails, so each later step can rely on the one before: options, then
// the loaded document, then the written workbook.
int Cli::runXlsx(const QStringList &args)
{
    const QString line = QStringLiteral(
        "prentiva-cli xlsx [--formulas] [--] IN.pva OUT.xlsx\n"
        "  The schedule (sheet Schedule) and the summary (sheet Summary) as numbers, dates and\n"
        "  percentages in the spreadsheet's own formats. --formulas: each payment row's balances,\n"
        "  interest, principal and cumulative columns as formulas over the rows above and the row's\n"
        "  rate and payment, so that a change in the spreadsheet carries down the schedule.");
    Options options;
    if (const auto status = parseCommandLine(args, {}, {QStringLiteral("--formulas")}, line, 2, options))
        return *status;
    // The unchecked indexing of rest relies on the count 2 given to parseCommandLine above.
    const QString &in = options.rest[0], &out = options.rest[1];
    DisplayFormat format;
    Loaded loaded;
    if (!load(in, format, loaded))
        return kRefused;
    SpreadsheetExport::Options exportOptions;
    exportOptions.formulas = options.flag(QStringLiteral("--formulas"));
    QString reason;
    // The export gets the document and the formulas flag, but not format, which only load uses
    // here.
    if (!SpreadsheetExport::write(out, *loaded.doc, exportOptions, &reason)) {
        printError(QStringLiteral("File '%1' cannot be saved: %2.").arg(out, reason));
        return kRefused;
    }
    // Recorded only after a successful write; without JSON mode take() returns nothing and the
    // fact goes unused.
    Json::fact(QStringLiteral("output"), out);
    return kOk;
}
