// prentiva-cli: the loan core from the command line, for scripts and for checking results
// without a display.
#include "clicommon.h"
#include "messagesink.h"

#include <QCoreApplication>

#include <csignal>

namespace {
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
    "  edit IN.pva -o OUT.pva [--rate DATE=PCT]... [--payment DATE=AMOUNT]... [--lump-sum DATE=AMOUNT]...\n"
    "  compare A.pva B.pva [C.pva D.pva] [--without-changes] [--locale NAME] [--date-format FMT]\n"
    "  --help | --version";
}

int main(int argc, char **argv)
{
    // A write beyond the file size limit then fails with "File too large" like any failed
    // save, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    // The raw arguments: QCoreApplication::arguments() would turn a file name that is not valid
    // UTF-8 into another name.
    QStringList args;
    if (!Cli::decodedArguments(argc - 1, argv + 1, args))
        return Cli::kUsage;
    if (args.isEmpty())
        return Cli::usage(QString::fromLatin1(kUsage));
    const QString command = args.takeFirst();
    if (command == QLatin1String("schedule")) return Cli::runSchedule(args);
    if (command == QLatin1String("summary")) return Cli::runSummary(args);
    if (command == QLatin1String("time-left")) return Cli::runTimeLeft(args);
    if (command == QLatin1String("resave")) return Cli::runResave(args);
    if (command == QLatin1String("solve")) return Cli::runSolve(args);
    if (command == QLatin1String("new")) return Cli::runNew(args);
    if (command == QLatin1String("edit")) return Cli::runEdit(args);
    if (command == QLatin1String("compare")) return Cli::runCompare(args);
    if (command == QLatin1String("--version")) {
        Cli::printLine(QStringLiteral("Prentiva ") + programVersion());
        return Cli::kOk;
    }
    if (command == QLatin1String("--help") || command == QLatin1String("help")) {
        Cli::printLine(QString::fromLatin1(kUsage));
        return Cli::kOk;
    }
    Cli::printError(QStringLiteral("Unknown command '%1'.").arg(command));
    return Cli::usage(QString::fromLatin1(kUsage));
}
