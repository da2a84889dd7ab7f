#pragma once
// Shared pieces of prentiva-cli: option parsing, loading a document as the GUI opens it, and
// output. Messages go to standard error with the texts the GUI shows.
#include "columnproperties.h"
#include "displayformat.h"
#include "loandocument.h"
#include "printoptions.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace Cli {

constexpr int kOk = 0, kRefused = 1, kUsage = 2;

// Options taken from an argument list; what is not recognised stays in `rest`.
struct Options
{
    QStringList rest;
    std::optional<QString> value(const QString &name) const;
    bool flag(const QString &name) const;
    QStringList names;              // option names seen, in order ("--csv")
    QList<std::optional<QString>> values;
};

// Splits `args` into options (--name VALUE for names in `withValue`, --name for `flags`) and the
// rest. Returns false and prints a message for an unknown option or a missing value.
bool parseOptions(const QStringList &args, const QStringList &withValue, const QStringList &flags, Options &out);

// The display format from --locale and --date-format (defaults: the user's locale, C/POSIX as
// en_US, and "M/d/yyyy"). False with a message for an unknown date format.
bool displayFormatFrom(const Options &options, DisplayFormat &format);

// A loaded, computed document.
struct Loaded
{
    std::unique_ptr<LoanDocument> doc;
    ColumnProperties columns;
    PrintOptions print;
};
// Reads and computes a document; on refusal prints the message and returns false. The
// corruption notice, when there is one, is printed and the document still loads.
bool load(const QString &path, const DisplayFormat &format, Loaded &out);

void printError(const QString &text);
void printLine(const QString &text);
int usage(const QString &line);

// Subcommands.
int runSchedule(const QStringList &args);
int runSummary(const QStringList &args);
int runTimeLeft(const QStringList &args);
int runResave(const QStringList &args);
int runSolve(const QStringList &args);
int runNew(const QStringList &args);
int runEdit(const QStringList &args);
int runCompare(const QStringList &args);
int runPdf(const QStringList &args); // only where the printing library is built

} // namespace Cli
