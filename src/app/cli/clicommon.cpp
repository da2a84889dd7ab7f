#include "clicommon.h"

#include "documentfile.h"

#include <cstdio>

namespace Cli {

std::optional<QString> Options::value(const QString &name) const
{
    std::optional<QString> found;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] == name)
            found = values[i];
    return found;
}

bool Options::flag(const QString &name) const { return names.contains(name); }

bool parseOptions(const QStringList &args, const QStringList &withValue, const QStringList &flags, Options &out)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            QString name = a, inlineValue;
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
                out.values << (eq > 0 ? inlineValue : args[++i]);
            } else if (flags.contains(name) && eq < 0) {
                out.names << name;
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
            out.rest << a;
        }
    }
    return true;
}

bool displayFormatFrom(const Options &options, DisplayFormat &format)
{
    if (const auto name = options.value(QStringLiteral("--locale")))
        format.setLocale(DisplayFormat::localeNamed(*name));
    if (const auto f = options.value(QStringLiteral("--date-format"))) {
        if (!DisplayFormat::dateFormats().contains(*f)) {
            printError(QStringLiteral("Unknown date format '%1'. Choose one of: %2.").arg(*f, DisplayFormat::dateFormats().join(QStringLiteral(", "))));
            return false;
        }
        format.setDateFormat(*f);
    }
    return true;
}

bool load(const QString &path, const DisplayFormat &format, Loaded &out)
{
    out.doc = std::make_unique<LoanDocument>(&format);
    const DocumentFile::ReadResult result = DocumentFile::read(path, *out.doc, out.columns, out.print);
    if (!result.message.isEmpty())
        printError(result.message);
    if (!result.ok())
        return false;
    out.doc->Calculate();
    return true;
}

void printError(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

void printLine(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

int usage(const QString &line)
{
    printError(QStringLiteral("usage: ") + line);
    return kUsage;
}

} // namespace Cli
