// prentiva-cli: the loan core from the command line, for scripts and for checking results
// without a display.
#include "app/cli/clicommon.h"
#include "app/cli/jsonreport.h"
#include "core/messagesink.h"

#include <cstdio>
#include <memory>

#include <QCoreApplication>
#ifdef PRENTIVA_HAVE_PRINTING
#include <QGuiApplication>
#endif

#include <csignal>

namespace {
// Read with fromLatin1, so the text must stay within Latin-1. It is a different thing from
// Cli::kUsage, the exit status main returns. A new command needs its line here and its branch in
// run(); the pdf line and the pdf branch depend on the same macro.
const char *const kUsage =
    "prentiva-cli COMMAND ...\n"
    "  schedule FILE.pva [--locale NAME] [--date-format FMT] [--csv]\n"
    "  summary FILE.pva [--chart] [--locale NAME] [--date-format FMT]\n"
    "      --chart: the chart points instead of the summary, one a line, tab-separated:\n"
    "      period, date, ending balance, cumulative interest, day number\n"
    "  time-left FILE.pva --date DATE [--locale NAME] [--date-format FMT]\n"
    "  resave IN.pva OUT.pva\n"
    "  solve [options]      (prentiva-cli solve --help)\n"
    "  new [options] -o FILE.pva\n"
    "  edit IN.pva -o OUT.pva [--rate DATE=PCT]... [--rate-reset DATE=PCT]... [--payment DATE=AMOUNT]...\n"
    "      [--lump-sum DATE=AMOUNT]... [--lump-sum-plan FIRST,MONTHS,AMOUNT[,LAST]]...\n"
    "      [--payment-increase-plan FIRST,MONTHS,PCT[,LAST]]...\n"
    "  renew IN.pva -o OUT.pva --rate PCT [--term PAYMENTS] [--payment AMOUNT | --keep-payment]\n"
    "  penalty IN.pva --date DATE [--variable] [--comparison-rate PCT | --posted-then PCT --posted-now PCT]\n"
    "      [--no-privilege]\n"
    "  refinance IN.pva --date DATE --rate PCT [--amortization YEARS] [--term PAYMENTS]\n"
    "      [--penalty AMOUNT | the penalty options] [--fees AMOUNT]\n"
    "  compare A.pva B.pva [C.pva D.pva] [--without-changes] [--locale NAME] [--date-format FMT]\n"
    "  xlsx [--formulas] IN.pva OUT.xlsx\n"
    "  batch [FILE] [--jobs N]      (prentiva-cli batch --help)\n"
    "  afford --income X --down X --rate PCT [options]   (prentiva-cli afford --help)\n"
#ifdef PRENTIVA_HAVE_PRINTING
    "  pdf FILE.pva OUT.pdf [--summary] [--locale NAME] [--date-format FMT]\n"
#endif
    "  --help | --version\n"
    "Every command also takes --json: its report as one JSON document on standard output, numbers as\n"
    "numbers, dates as YYYY-MM-DD (the schemas are in the documentation's schema folder).";
} // namespace

namespace {

// Picks the command by its first argument and hands it the remaining ones; the command's return
// value becomes the status that main passes to finishOutput.
int run(const QStringList &arguments)
{
    QStringList args = arguments;
    if (args.isEmpty())
        return Cli::usage(QString::fromLatin1(kUsage));
    const QString command = args.takeFirst();
    // Set before dispatch because Json::take() chooses the table layout by this name when it is
    // "compare", and writes it into the document.
    Cli::Json::setCommand(command);
    if (command == QLatin1String("schedule"))
        return Cli::runSchedule(args);
    if (command == QLatin1String("summary"))
        return Cli::runSummary(args);
    if (command == QLatin1String("time-left"))
        return Cli::runTimeLeft(args);
    if (command == QLatin1String("resave"))
        return Cli::runResave(args);
    if (command == QLatin1String("solve"))
        return Cli::runSolve(args);
    if (command == QLatin1String("new"))
        return Cli::runNew(args);
    if (command == QLatin1String("edit"))
        return Cli::runEdit(args);
    if (command == QLatin1String("renew"))
        return Cli::runRenew(args);
    if (command == QLatin1String("penalty"))
        return Cli::runPenalty(args);
    if (command == QLatin1String("refinance"))
        return Cli::runRefinance(args);
    if (command == QLatin1String("compare"))
        return Cli::runCompare(args);
    if (command == QLatin1String("batch"))
        return Cli::runBatch(args);
    if (command == QLatin1String("xlsx"))
        return Cli::runXlsx(args);
    if (command == QLatin1String("afford"))
        return Cli::runAfford(args);
    if (command == QLatin1String("--version")) {
        Cli::printLine(QStringLiteral("Prentiva ") + programVersion());
        return Cli::kOk;
    }
#ifdef PRENTIVA_HAVE_PRINTING
    if (command == QLatin1String("pdf"))
        return Cli::runPdf(args);
#endif
    // Help that was asked for goes through printLine and succeeds, whereas a missing or unknown
    // command returns the status of Cli::usage.
    if (command == QLatin1String("--help") || command == QLatin1String("help")) {
        Cli::printLine(QString::fromLatin1(kUsage));
        return Cli::kOk;
    }
    Cli::printError(QStringLiteral("Unknown command '%1'.").arg(command));
    return Cli::usage(QString::fromLatin1(kUsage));
}

} // namespace

// The order matters: streams and signal first, then the application object, then the decoded
// arguments, and only then the command. The application object lives until main returns, so it is
// there for the whole of run().
int main(int argc, char **argv)
{
    Cli::guardStandardStreams();
    // A write beyond the file size limit then fails with "File too large" like any failed
    // save, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef PRENTIVA_HAVE_PRINTING
    // Laying out pages measures text, which needs the fonts of a GUI application, but no display.
    std::unique_ptr<QCoreApplication> app;
    // Looks at the raw argv because the kind of application must be settled before the arguments
    // are decoded. It tests the same position run() takes the command from, so "pdf" anywhere else
    // gets the plain application.
    if (argc > 1 && qstrcmp(argv[1], "pdf") == 0) {
        // Must come before the QGuiApplication is built, since the platform is chosen in its
        // constructor. A value already in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The platform's notes (a missing runtime folder, font fallbacks) are not the tool's
        // messages: standard error carries only those.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            // Debug, info and warning messages are dropped. A fatal one is printed here, and Qt
            // still ends the program once the handler returns.
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        // Takes argc by reference and removes the options Qt knows, such as -platform, so the
        // decoding below sees only what is left.
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        // Every other command does without a GUI application and so loads no platform plugin.
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
#else
    auto app = std::make_unique<QCoreApplication>(argc, argv);
#endif
    // The raw arguments: QCoreApplication::arguments() would turn a file name that is not valid
    // UTF-8 into another name.
    QStringList args;
    // Skips the program name. When decoding fails, no command runs and finishOutput is not called;
    // the usage status is returned directly.
    if (!Cli::decodedArguments(argc - 1, argv + 1, args))
        return Cli::kUsage;
    // The command has finished before finishOutput starts, so all its collected lines and facts
    // are in place by then. The exit code is what finishOutput returns, not the command's status
    // as such.
    return Cli::finishOutput(run(args));
}
