#pragma once
// Shared pieces of prentiva-cli: option parsing, loading a document as the GUI opens it, and
// output. Messages go to standard error with the texts the GUI shows.
#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/loandocument.h"
#include "core/printoptions.h"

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
    QStringList names; // option names seen, in order ("--csv")
    QList<std::optional<QString>> values;
};

// Splits `args` into options (--name VALUE for names in `withValue`, --name for `flags`) and the
// rest; after "--" every argument belongs to the rest, so a file may be named "-x" or "--y".
// Returns false and prints a message for an unknown option or a missing value.
bool parseOptions(const QStringList &args, const QStringList &withValue, const QStringList &flags, Options &out);

// What every command does first: --help prints `usageLine` on standard output (exit 0), a bad
// option prints it as usage on standard error (exit 2), and a rest of other than `restCount`
// arguments (when not -1) is a usage error too. Returns the exit status when the command ends
// here, empty when it goes on.
std::optional<int> parseCommandLine(const QStringList &args, const QStringList &withValue, const QStringList &flags,
                                    const QString &usageLine, int restCount, Options &out);

// The program's arguments as the system passed them, each decoded as a file name. An argument
// that does not decode to text and back to the same bytes (a name in another encoding than
// the system's) cannot be used: false with a message naming it, so that no other file is
// read or written in its place.
bool decodedArguments(int argc, char **argv, QStringList &out);

// A --title or --comments value the document can keep: characters windows-1252 cannot store,
// or a text beyond the length cap, are refused with a message naming them (false).
bool storableOption(const QString &option, const QString &text);

// A plain number in C (-12.5) with at most `decimals` decimals for `option`; false with a message
// naming the option ("Option --rate 5,29: '5,29' is not a number.").
bool plainNumber(const QString &option, const QString &text, int decimals, double &out);
// A date written yyyy-mm-dd within the dates the program handles; empty otherwise.
std::optional<DateValue> isoDate(const QString &text);

// The display format from --locale and --date-format (defaults: the user's locale, C/POSIX as
// en_US, and the date format of that locale, as DisplayFormat::localeDateFormat chooses it).
// False with a message for an unknown date format or locale.
bool displayFormatFrom(const Options &options, DisplayFormat &format);

// A loaded, computed document.
struct Loaded
{
    std::unique_ptr<LoanDocument> doc;
    ColumnProperties columns;
    PrintOptions print;
};
// Reads and computes a document; on refusal prints the message and returns false. A file the
// desktop program would open only with the corruption notice (damaged, incomplete, repaired)
// is refused too: a script must not go on, or write back, with what could be read of it.
bool load(const QString &path, const DisplayFormat &format, Loaded &out);

void printError(const QString &text);
// The prepayment privileges the document goes beyond, with the user's limits (Options), one
// warning a line on standard error, as the desktop words them. Only a warning: nothing is refused.
void printPrivilegeWarnings(const LoanDocument &doc);
// Standard output. Every write is checked: the first that fails (a full disk, a file size
// limit, a closed standard output) is kept, nothing more is written, and finishOutput reports it.
void writeOutput(QByteArrayView bytes);
void printLine(const QString &text);
// Standard output written out now; false when a write of it failed (finishOutput then says so).
// A command that prints a report and writes a file checks this before it writes the file.
bool flushOutput();
int usage(const QString &line);

// Before anything is opened: a standard stream the caller closed is put on /dev/null, so that
// no file the tool opens takes its number and receives the output; a closed standard output
// still fails the first write (EBADF), as writing to it would have.
void guardStandardStreams();
// What every command ends with: standard output is flushed, and when a write failed the tool
// says "prentiva-cli: cannot write the output: REASON" and the exit status becomes 1. (A broken
// pipe ends the tool by SIGPIPE before that, as it ends any tool of a pipeline.)
int finishOutput(int status);

// What batch runs for each line, in memory: the loan `new` makes (its options but -o), the
// changes `edit` writes, the renewal `renew` makes. Each tells a refusal through printError and
// returns the exit status the command would give; `*OptionNames` are the options each takes.
int newDocument(const Options &options, const DisplayFormat &format, LoanDocument &doc);
int editDocument(const Options &options, const DisplayFormat &format, LoanDocument &doc);
int renewDocument(const Options &options, LoanDocument &doc);
const QStringList &newOptionNames();
const QStringList &editOptionNames();
const QStringList &renewOptionNames();

// One line of batch's input answered: {"line": number, ...} with the summary, the schedule or the
// error, without its line end. Thread-safe; the Python module calls it too.
struct BatchAnswer
{
    QByteArray text;
    bool failed = false;
};
BatchAnswer answerLine(qint64 number, const QByteArray &line);

// While one lives, printError on this thread adds its message to `messages` instead of writing
// it (batch gives each line's refusal in its own result).
class CapturedErrors
{
public:
    explicit CapturedErrors(QStringList &messages);
    ~CapturedErrors();
    CapturedErrors(const CapturedErrors &) = delete;
    CapturedErrors &operator=(const CapturedErrors &) = delete;

private:
    QStringList *m_previous;
};

// Subcommands.
int runSchedule(const QStringList &args);
int runSummary(const QStringList &args);
int runTimeLeft(const QStringList &args);
int runResave(const QStringList &args);
int runSolve(const QStringList &args);
int runNew(const QStringList &args);
int runEdit(const QStringList &args);
int runRenew(const QStringList &args);
int runCompare(const QStringList &args);
int runAfford(const QStringList &args);
int runXlsx(const QStringList &args);
int runBatch(const QStringList &args);
int runPenalty(const QStringList &args);
int runRefinance(const QStringList &args);
int runPdf(const QStringList &args); // only where the printing library is built

} // namespace Cli
