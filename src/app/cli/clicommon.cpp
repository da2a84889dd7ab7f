/*
 * Takes a command from its arguments to its exit status: options are parsed, a display format is
 * chosen, a document is loaded if one is needed, and text goes out through one place for results
 * and one for messages. parseCommandLine comes first, because it starts JSON mode and
 * displayFormatFrom and printLine both ask whether that mode is on. Results pass through printLine
 * to writeOutput, or are collected until flushOutput writes the JSON document. Messages pass
 * through printError, to standard error or to the list of the CapturedErrors alive on that thread.
 * The first failed write is remembered in g_outputError, and finishOutput turns it into the exit
 * status.
 */
#include "app/cli/clicommon.h"

#include "app/cli/jsonreport.h"

#include "core/appstate.h"
#include "core/functions.h"
#include "core/loanlimits.h"
#include "documents/documentfile.h"
#include "prepayment/prepaymentprivileges.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace Cli {

namespace {
// Neither of these two is locked, so standard output is to be written from one thread; only
// g_captured further down is kept per thread.
int g_outputError = 0; // errno of the first write to standard output that failed
bool g_outputClosed = false; // standard output was closed when the tool started
} // namespace

// The loop runs to the end on purpose, so the last one given wins: "--rate 5 --rate 6" gives 6.
// The result is also empty for an option stored without a value, which flag() tells apart from an
// absent one.
std::optional<QString> Options::value(const QString &name) const
{
    std::optional<QString> found;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] == name)
            found = values[i];
    return found;
}

// Looks at the names only, so it is true for an option that took a value as well.
bool Options::flag(const QString &name) const { return names.contains(name); }

// Makes one pass and appends to `out` without clearing it. After a false return `out` still holds
// what was read before the bad argument, so it must not be used.
bool parseOptions(const QStringList &args, const QStringList &withValue, const QStringList &flags, Options &out)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--")) {
            out.rest << args.mid(i + 1);
            break;
        }
        if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            QString name = a, inlineValue;
            // Only the first "=" splits: "--title=a=b" gives the value "a=b", and "--title=" gives
            // an empty text rather than a missing value.
            const qsizetype eq = a.indexOf(QLatin1Char('='));
            if (eq > 0) {
                name = a.left(eq);
                inlineValue = a.mid(eq + 1);
            }
            if (withValue.contains(name)) {
                if (eq < 0 && i + 1 >= args.size()) {
                    printError(QStringLiteral("Option %1 needs a value.").arg(name));
                    return false;
                }
                out.names << name;
                // The next argument is taken as it stands, so a value may begin with a dash, as
                // -12.5 does. Moving i past it keeps it from being read again as an option.
                out.values << (eq > 0 ? inlineValue : args[++i]);
            } else if (flags.contains(name) && eq < 0) {
                out.names << name;
                // The empty entry keeps `values` as long as `names`; value() relies on the same
                // index in both.
                out.values << std::nullopt;
            } else {
                printError(QStringLiteral("Unknown option %1.").arg(a));
                return false;
            }
        } else if (a == QLatin1String("-o") && withValue.contains(QStringLiteral("-o"))) {
            if (i + 1 >= args.size()) {
                printError(QStringLiteral("Option -o needs a value."));
                return false;
            }
            out.names << a;
            out.values << args[++i];
        } else {
            // An argument with a single dash, other than an accepted -o, lands here too. A
            // mistyped "-x" is therefore caught by the count of rest arguments in
            // parseCommandLine, not as an unknown option.
            out.rest << a;
        }
    }
    return true;
}

std::optional<int> parseCommandLine(const QStringList &args, const QStringList &withValue, const QStringList &flags,
                                    const QString &usageLine, int restCount, Options &out)
{
    // Help is looked for only before "--", so a file named "-h" can still be given after it, and
    // before any parsing, so that it is answered even beside a wrong option.
    const qsizetype end = args.indexOf(QStringLiteral("--"));
    const QStringList options = end < 0 ? args : args.first(end);
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))) {
        printLine(QStringLiteral("usage: ") + usageLine);
        return kOk;
    }
    // Every command takes --json: its report as one JSON document (jsonreport.h).
    if (!parseOptions(args, withValue, flags + QStringList{QStringLiteral("--json")}, out)
        || (restCount >= 0 && out.rest.size() != restCount))
        return usage(usageLine);
    if (out.flag(QStringLiteral("--json")))
        Json::begin();
    return std::nullopt;
}

bool decodedArguments(int argc, char **argv, QStringList &out)
{
    for (int i = 0; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString decoded = QFile::decodeName(raw);
        // Bytes that cannot be decoded become a replacement character, which encodes to other
        // bytes. On a UTF-8 system the single byte E9 comes back as EF BF BD, so the comparison
        // fails and the argument is refused.
        if (QFile::encodeName(decoded) != raw) {
            printError(QStringLiteral(
                           "Argument '%1' is not valid in the system's encoding (UTF-8): a file of that name cannot be "
                           "opened or written under its own name. Rename the file.")
                           .arg(decoded));
            return false;
        }
        out << decoded;
    }
    return true;
}

bool storableOption(const QString &option, const QString &text)
{
    const LoanLimits::StorableText kept = LoanLimits::storableText(text);
    if (!kept.leftOut.isEmpty()) {
        QStringList chars;
        for (qsizetype i = 0; i < kept.leftOut.size(); ++i) {
            // A character above U+FFFF takes two QChars. Both are read together so that U+1F600 is
            // named once, not as the halves D83D and DE00; shorter codes are padded to four
            // digits, as in U+03B1.
            const qsizetype n = kept.leftOut[i].isHighSurrogate() && i + 1 < kept.leftOut.size() ? 2 : 1;
            const char32_t code =
                n == 2 ? QChar::surrogateToUcs4(kept.leftOut[i], kept.leftOut[i + 1]) : kept.leftOut[i].unicode();
            chars << QStringLiteral("%1 (U+%2)")
                         .arg(kept.leftOut.mid(i, n),
                              QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0')));
            i += n - 1;
        }
        printError(QStringLiteral("Value of %1 holds characters a document file cannot store (windows-1252): %2.")
                       .arg(option, chars.join(QStringLiteral(", "))));
        return false;
    }
    if (kept.shortened) {
        printError(QStringLiteral("Value of %1 is longer than %2 characters, the most a document keeps.")
                       .arg(option)
                       .arg(LoanLimits::kMaxTextLength));
        return false;
    }
    return true;
}

namespace {

// Whether QLocale knows the locale a name gives ("fr_CA", "de", "fr_CA.UTF-8", "sr_RS@latin",
// "C"): it falls back to the C locale for an unknown language and to the language's main
// territory for an unknown one ("fr_XX" gives fr_FR), and either would print another locale's
// numbers than the one asked for.
bool knownLocaleName(const QString &name)
{
    // Cuts the modifier and then the encoding: "sr_RS@latin" becomes "sr_RS" and "fr_CA.UTF-8"
    // becomes "fr_CA". C and POSIX must be accepted before QLocale is asked, since a C result
    // below means an unknown language.
    const QString base = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    if (base == QLatin1String("C") || base == QLatin1String("POSIX"))
        return true;
    const QLocale locale(base);
    if (locale.language() == QLocale::C)
        return false;
    const QStringList parts = base.split(QRegularExpression(QStringLiteral("[_-]")));
    // The last part is compared, so a script in the middle is passed over: "zh_Hant_TW" is checked
    // by TW. A name with no territory, such as "de", passes on its language alone.
    const QString territory = parts.size() > 1 ? parts.last() : QString();
    return territory.isEmpty()
        || territory.compare(QLocale::territoryToCode(locale.territory()), Qt::CaseInsensitive) == 0;
}

} // namespace

bool displayFormatFrom(const Options &options, DisplayFormat &format)
{
    // The locale is settled before the date format, whose default is derived from it. Both options
    // are checked in JSON mode too, although the format is replaced there afterwards.
    if (const auto name = options.value(QStringLiteral("--locale"))) {
        if (!knownLocaleName(*name)) {
            printError(
                QStringLiteral("Unknown locale '%1'. Give a language and territory such as en_US, fr_CA or de_DE.")
                    .arg(*name));
            return false;
        }
        format.setLocale(DisplayFormat::localeNamed(*name));
    }
    const auto f = options.value(QStringLiteral("--date-format"));
    if (f && !DisplayFormat::dateFormats().contains(*f)) {
        printError(QStringLiteral("Unknown date format '%1'. Choose one of: %2.")
                       .arg(*f, DisplayFormat::dateFormats().join(QStringLiteral(", "))));
        return false;
    }
    // As the desktop program at a first start: the date format of the locale in use.
    format.setDateFormat(f ? *f : DisplayFormat::localeDateFormat(format.locale()));
    // A JSON document is the same in every locale: its texts are written in English (en_US) with
    // ISO dates, and read back as numbers and dates. (Options are plain C numbers in every mode.)
    if (Json::active())
        format = DisplayFormat(DisplayFormat::localeNamed(QStringLiteral("en_US")), QStringLiteral("yyyy-MM-dd"));
    Json::setFormat(format);
    return true;
}

bool load(const QString &path, const DisplayFormat &format, Loaded &out)
{
    // The document is given the address of `format`, so the caller should keep that format alive
    // as long as out.doc. After a refusal out.doc is set but not calculated, and must not be used.
    out.doc = std::make_unique<LoanDocument>(&format);
    const DocumentFile::ReadResult result = DocumentFile::read(path, *out.doc, out.columns, out.print);
    if (!result.message.isEmpty())
        printError(result.message);
    if (!result.ok() || !result.message.isEmpty())
        return false;
    out.doc->calculate();
    return true;
}

namespace {
// The list of the innermost CapturedErrors on this thread; null sends messages to standard error.
thread_local QStringList *g_captured = nullptr;
} // namespace

// Keeping the previous list lets captures nest: when the inner one ends, messages go to the outer
// one again. `messages` must outlive the object, which must end on the thread that made it.
CapturedErrors::CapturedErrors(QStringList &messages) : m_previous(g_captured) { g_captured = &messages; }

CapturedErrors::~CapturedErrors() { g_captured = m_previous; }

void printError(const QString &text)
{
    if (g_captured) {
        g_captured->append(text);
        return;
    }
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

void writeOutput(QByteArrayView bytes)
{
    if (g_outputError != 0 || bytes.isEmpty())
        return;
    // The descriptor now leads to /dev/null, where a write would succeed, so the failure is
    // recorded by hand. Empty output returned earlier, so a command that prints nothing does not
    // fail.
    if (g_outputClosed) {
        g_outputError = EBADF;
        return;
    }
    // fwrite need not set errno, so it is cleared first and EIO stands in when it stays 0, because
    // 0 in g_outputError means no failure.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
        g_outputError = errno != 0 ? errno : EIO;
}

void printLine(const QString &text)
{
    if (Json::active()) {
        Json::collect(text);
        return;
    }
    QByteArray line = text.toUtf8();
    line += '\n';
    writeOutput(line);
}

void guardStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is this one: the streams below it are open by now.
        const int opened = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        // A number other than fd means the stream's place was not filled, so the extra descriptor
        // is not kept.
        if (opened >= 0 && opened != fd)
            ::close(opened);
        if (fd == STDOUT_FILENO)
            g_outputClosed = true;
    }
}

bool flushOutput()
{
    writeOutput(Json::take());
    if (g_outputError == 0) {
        errno = 0;
        // Bytes accepted by fwrite may still be in the buffer, so a full disk can first show up
        // here.
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            g_outputError = errno != 0 ? errno : EIO;
    }
    return g_outputError == 0;
}

int finishOutput(int status)
{
    // A failed command drops its collected JSON before the flush, so no report is written beside a
    // nonzero status.
    if (status != kOk)
        Json::discard();
    if (flushOutput())
        return status;
    printError(QStringLiteral("prentiva-cli: cannot write the output: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(g_outputError))));
    // A failed write turns 0 into 1, but a status that already tells a failure is kept: 2 stays 2.
    return status == kOk ? kRefused : status;
}

void printPrivilegeWarnings(const LoanDocument &doc)
{
    const PrivilegeLimits limits = readPrivilegeLimits(*openSettingsStore());
    // Records after the loan is repaid never take effect, as the desktop counts them.
    const QString notes = PrepaymentPrivileges::notes(
        PrepaymentPrivileges::check(doc, doc.lumpSums, doc.paymentChanges, limits, doc.actualLastPaymentDate), limits,
        doc.format());
    // Each warning goes through printError by itself, so a capture receives one message per line.
    for (const QString &line : notes.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        printError(line);
}

int usage(const QString &line)
{
    printError(QStringLiteral("usage: ") + line);
    return kUsage;
}

} // namespace Cli

bool Cli::plainNumber(const QString &option, const QString &text, int decimals, double &out)
{
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    bool ok = plain.match(text).hasMatch();
    const double v = ok ? QLocale::c().toDouble(text, &ok) : 0;
    if (!ok || !std::isfinite(v)) {
        // Both texts are put in by a single arg call, so a "%1" typed by the user is not itself
        // replaced.
        printError(QStringLiteral("Option %1 %2: '%2' is not a number.").arg(option, text));
        return false;
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // Decimals are counted in the text, since a double does not keep them: "5.290" has 5 - 1 - 1 =
    // 3 and is refused where 2 are allowed. `out` is written only on success, so a default in it
    // survives a refusal.
    if (point >= 0 && text.size() - point - 1 > decimals) {
        printError(
            decimals == 0
                ? QStringLiteral("Option %1 %2: '%2' is not a whole number.").arg(option, text)
                : QStringLiteral("Option %1 %2: '%2' has more than %3 decimals.").arg(option, text).arg(decimals));
        return false;
    }
    out = v;
    return true;
}

std::optional<DateValue> Cli::isoDate(const QString &text)
{
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    // Two checks: the date must exist in the calendar, which 2025-02-30 does not, and must lie in
    // the range the program handles.
    if (!date.isValid() || !Functions::isHandledDate(Functions::fromQDate(date)))
        return std::nullopt;
    return Functions::fromQDate(date);
}
