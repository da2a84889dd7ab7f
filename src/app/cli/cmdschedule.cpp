// schedule, summary and time-left: what the document windows show, as text.
#include "app/cli/clicommon.h"

#include "app/cli/jsonreport.h"

#include "core/functions.h"
#include "core/messagesink.h"
#include "core/summary.h"
#include "core/timeleft.h"
#include "owningcosts/owningsummary.h"
#include "documents/scheduleexport.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace {

// Three read-only commands share one opening: prepare parses the options, sets the display format
// and loads the document, and each command then prints its own view of it. The views come from the
// core and export modules, and the code here chooses between text, CSV and JSON and turns failures
// into messages and exit codes. A command must not touch the loaded document before prepare has
// returned true. These two options are accepted by all three commands, and each adds its own to
// them.
const QStringList kFormatOptions = {QStringLiteral("--locale"), QStringLiteral("--date-format")};

// Returns false at the first step that fails, with exitCode set for the caller to return; on
// success exitCode is left as the caller initialised it. The format is settled before the load
// because the load takes it. The count of 1 given to the parser is what lets options.rest.first()
// be read further down.
bool prepare(const QStringList &args, const QStringList &withValue, const QStringList &flags, const QString &usageLine,
             Cli::Options &options, DisplayFormat &format, Cli::Loaded &loaded, int &exitCode)
{
    // The test is whether a status is present, not whether it is nonzero, so a status of kOk would
    // end the command as well.
    if (const auto status = Cli::parseCommandLine(args, withValue, flags, usageLine, 1, options)) {
        exitCode = *status;
        return false;
    }
    if (!Cli::displayFormatFrom(options, format)) {
        exitCode = Cli::usage(usageLine);
        return false;
    }
    if (!Cli::load(options.rest.first(), format, loaded)) {
        exitCode = Cli::kRefused;
        return false;
    }
    return true;
}

} // namespace

int Cli::runSchedule(const QStringList &args)
{
    const QString line = QStringLiteral("prentiva-cli schedule FILE.pva [--locale NAME] [--date-format FMT] [--csv]");
    Options options;
    DisplayFormat format;
    Loaded loaded;
    int code = kOk;
    if (!prepare(args, kFormatOptions, {QStringLiteral("--csv")}, line, options, format, loaded, code))
        return code;
    // Tested before the text forms, since the JSON rows take the place of the printed schedule.
    // The clash with --csv is found only here, after the load, so a file that cannot be loaded is
    // reported first.
    if (Json::active()) {
        if (options.flag(QStringLiteral("--csv"))) {
            printError(QStringLiteral("Options --csv and --json cannot be used together."));
            return usage(line);
        }
        Json::setRows(Json::scheduleRows(*loaded.doc));
        return kOk;
    }
    // Printed as it is made, in pieces.
    if (options.flag(QStringLiteral("--csv")))
        ScheduleExport::writeCsv(*loaded.doc, ScheduleExport::CsvForm::Plain, QLocale::c(), writeOutput);
    else
        ScheduleExport::writeText(*loaded.doc, format, writeOutput);
    return kOk;
}

int Cli::runSummary(const QStringList &args)
{
    const QString line = QStringLiteral("prentiva-cli summary FILE.pva [--chart] [--locale NAME] [--date-format FMT]");
    Options options;
    DisplayFormat format;
    Loaded loaded;
    int code = kOk;
    if (!prepare(args, kFormatOptions, {QStringLiteral("--chart")}, line, options, format, loaded, code))
        return code;
    // In JSON the amounts are numbers instead of formatted text, rounded here to the cent:
    // 1234.567 * 100 is 123456.7, which rounds to 123457 and gives 1234.57.
    if (options.flag(QStringLiteral("--chart")) && Json::active()) {
        QJsonArray points;
        for (const Summary::ChartPoint &point : Summary::chartPoints(*loaded.doc, format))
            points.append(QJsonObject{{QStringLiteral("period"), point.period.toInt()},
                                      {QStringLiteral("date"), Json::value(point.date, format)},
                                      {QStringLiteral("ending_balance"), std::round(point.balanceValue * 100) / 100},
                                      {QStringLiteral("cumulative_interest"),
                                       std::round(point.cumInterestValue * 100) / 100}});
        Json::setRows(points);
        return kOk;
    }
    // Reached with --chart only when JSON is off, as the branch above has returned otherwise.
    if (options.flag(QStringLiteral("--chart"))) {
        // The chart table as the summary view's chart reads it: one line per chart point.
        for (const Summary::ChartPoint &point : Summary::chartPoints(*loaded.doc, format))
            printLine(point.cells().join(QLatin1Char('\t')));
        return kOk;
    }
    // The loan's own figures come first and the costs of owning follow in the same Label<TAB>Value
    // form, so a script reads both lists as one.
    for (const auto &[label, value] : Summary::rows(*loaded.doc, format))
        printLine(label + QLatin1Char('\t') + value);
    for (const auto &[label, value] : OwningSummary::rows(*loaded.doc, format))
        printLine(label + QLatin1Char('\t') + value);
    return kOk;
}

int Cli::runTimeLeft(const QStringList &args)
{
    const QString line =
        QStringLiteral("prentiva-cli time-left FILE.pva --date DATE [--locale NAME] [--date-format FMT]");
    Options options;
    DisplayFormat format;
    Loaded loaded;
    int code = kOk;
    if (!prepare(args, kFormatOptions + QStringList{QStringLiteral("--date")}, {}, line, options, format, loaded, code))
        return code;
    // Checked here because prepare knows nothing of required options. The file is loaded by then,
    // so a bad file is reported before a missing date.
    const auto dateText = options.value(QStringLiteral("--date"));
    if (!dateText)
        return usage(line);
    // Read with the format that prepare has set, so a date typed in the form chosen by
    // --date-format can be taken as well as yyyy-mm-dd.
    const std::optional<DateValue> date = format.readDate(*dateText);
    if (!date) {
        printError(
            QStringLiteral("'%1' is not a date: give it as yyyy-mm-dd or as %2.").arg(*dateText, format.dateFormat()));
        return usage(line);
    }
    // Row 0 means that no row was found, so the schedule rows that compute is given are nonzero.
    const int row = TimeLeft::rowOfDate(*loaded.doc, *date);
    if (row == 0) {
        printError(QStringLiteral("No row of the schedule falls on %1.").arg(format.formatDate(*date)));
        return kRefused;
    }
    const TimeLeft::Result result = TimeLeft::compute(*loaded.doc, row, format);
    // Both failures return from inside the switch, so the lines printed after it can rely on a
    // result with status Ok.
    switch (result.status) {
    case TimeLeft::Result::Status::PaymentTooLow:
        printError(TimeLeft::tooLowMessage());
        return kRefused;
    case TimeLeft::Result::Status::NoPaymentRow:
        printError(QStringLiteral("No payment follows %1 in the schedule.").arg(format.formatDate(*date)));
        return kRefused;
    case TimeLeft::Result::Status::Ok:
        break;
    }
    // These three figures come from the calculation for the chosen row; the two schedule figures
    // further down may differ from them.
    printLine(QStringLiteral("Payments Left:\t") + result.payments);
    printLine(QStringLiteral("Years Left:\t") + result.years);
    printLine(QStringLiteral("Last Payment Due:\t") + result.lastPayment);
    // What the schedule itself gives, with its later changes.
    printLine(QStringLiteral("Payments Left in the Schedule:\t") + result.schedulePayments);
    printLine(QStringLiteral("Last Payment in the Schedule:\t") + result.scheduleLastPayment);
    printLine(QStringLiteral("Balance on Date:\t") + result.balance);
    return kOk;
}
