// batch: many loans at once, as JSON Lines. Each input line is a loan as `new` takes it (its option
// names as keys: {"amount": 400000, "rate": 5, "amortization": 25}) or {"document": "path.pva"},
// optionally with "edits" (as `edit` takes them: {"lump-sum": ["2028-03-15=5000"]}), "renew" (as
// `renew` takes it: {"rate": 6}) and "output" ("summary", the default, or "schedule"). Each gives
// one output line, in input order: {"line": N, "summary": {...}} or {"line": N, "schedule": [...]},
// or {"line": N, "error": "message"}. A bad line never stops the run; the exit status is 1 when
// any line failed. Lines are read and answered in blocks, each block shared among the threads,
// so memory does not grow with the number of lines.
#include "app/cli/clicommon.h"
#include "app/cli/jsonreport.h"

#include "core/summary.h"
#include "owningcosts/owningsummary.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {

const QString kBatchUsage = QStringLiteral(
    "prentiva-cli batch [FILE] [--jobs N]\n"
    "  Reads JSON Lines from FILE (or standard input): each line a loan as new takes it, its option\n"
    "  names as keys ({\"amount\": 400000, \"rate\": 5, \"amortization\": 25}), or {\"document\": \"path.pva\"};\n"
    "  optionally \"edits\" (as edit takes them), \"renew\" (as renew takes it) and \"output\" (\"summary\"\n"
    "  or \"schedule\"). Writes one JSON line per input line, in order, with its \"line\" number and the\n"
    "  result or an \"error\". --jobs: the threads (by default one per processor). Exit 1 when any\n"
    "  line failed.");

constexpr int kBlockLines = 4096;

// An object's keys as command-line options: "first-due" (or "first_due") is --first-due; an
// array gives the option once per element, true a flag; numbers are written as plain decimals.
bool optionsOf(const QJsonObject &object, const QStringList &allowed, const QStringList &flags, Cli::Options &out,
               QString &error)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        QString name = QStringLiteral("--") + it.key();
        name.replace(QLatin1Char('_'), QLatin1Char('-'));
        if (!allowed.contains(name) && !flags.contains(name)) {
            error = QStringLiteral("Unknown key \"%1\".").arg(it.key());
            return false;
        }
        const QJsonArray values = it->isArray() ? it->toArray() : QJsonArray{*it};
        for (const QJsonValue v : values) {
            if (flags.contains(name)) {
                if (!v.isBool()) {
                    error = QStringLiteral("Key \"%1\" takes true or false.").arg(it.key());
                    return false;
                }
                if (v.toBool()) {
                    out.names << name;
                    out.values << std::nullopt;
                }
                continue;
            }
            QString text;
            if (v.isString()) {
                text = v.toString();
            } else if (v.isDouble() && std::isfinite(v.toDouble())) {
                // The shortest decimal of the double, without an exponent: 5.1 stays "5.1", 60 "60".
                text = QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
            } else {
                error = QStringLiteral("Key \"%1\" takes a number or a text.").arg(it.key());
                return false;
            }
            out.names << name;
            out.values << text;
        }
    }
    return true;
}

QString firstOf(const QStringList &messages, const QString &fallback)
{
    // A usage text adds nothing to the reason that came before it.
    for (const QString &m : messages)
        if (!m.startsWith(QLatin1String("usage:")))
            return m;
    return fallback;
}

} // namespace

Cli::BatchAnswer Cli::answerLine(qint64 number, const QByteArray &line)
{
    using Answer = BatchAnswer;
    QJsonObject out{{QStringLiteral("schema"), Cli::Json::kSchemaVersion}, {QStringLiteral("line"), number}};
    const auto fail = [&](const QString &message) {
        out.insert(QStringLiteral("error"), message);
        return Answer{QJsonDocument(out).toJson(QJsonDocument::Compact), true};
    };
    if (line.trimmed().isEmpty())
        return fail(QStringLiteral("The line is empty."));
    QJsonParseError parseError{};
    const QJsonDocument json = QJsonDocument::fromJson(line, &parseError);
    if (!json.isObject())
        return fail(parseError.error != QJsonParseError::NoError
                        ? QStringLiteral("The line is not JSON: %1.").arg(parseError.errorString())
                        : QStringLiteral("The line is not a JSON object."));
    QJsonObject loan = json.object();
    const QString output = loan.take(QStringLiteral("output")).toString(QStringLiteral("summary"));
    if (output != QLatin1String("summary") && output != QLatin1String("schedule"))
        return fail(QStringLiteral("\"output\" is \"summary\" or \"schedule\"."));
    const QJsonValue edits = loan.take(QStringLiteral("edits"));
    const QJsonValue renew = loan.take(QStringLiteral("renew"));
    if ((!edits.isUndefined() && !edits.isObject()) || (!renew.isUndefined() && !renew.isObject()))
        return fail(QStringLiteral("\"edits\" and \"renew\" are objects of options."));

    // English texts and ISO dates, as every JSON document has them; made once a thread, as it
    // checks its fast paths against QLocale when made.
    thread_local const DisplayFormat format(DisplayFormat::localeNamed(QStringLiteral("en_US")),
                                            QStringLiteral("yyyy-MM-dd"));
    QStringList messages;
    const Cli::CapturedErrors captured(messages);
    QString error;
    Cli::Loaded loaded;
    if (const QJsonValue document = loan.take(QStringLiteral("document")); !document.isUndefined()) {
        if (!document.isString() || !loan.isEmpty())
            return fail(QStringLiteral("A \"document\" line names its file and no loan options."));
        if (!Cli::load(document.toString(), format, loaded))
            return fail(firstOf(messages, QStringLiteral("The document cannot be read.")));
    } else {
        Cli::Options options;
        QStringList names = Cli::newOptionNames();
        names.removeAll(QStringLiteral("-o"));
        names.removeAll(QStringLiteral("--locale"));
        if (!optionsOf(loan, names, {}, options, error))
            return fail(error);
        loaded.doc = std::make_unique<LoanDocument>(&format);
        if (Cli::newDocument(options, format, *loaded.doc) != Cli::kOk)
            return fail(firstOf(messages, QStringLiteral("The loan cannot be made.")));
    }
    if (edits.isObject()) {
        Cli::Options options;
        if (!optionsOf(edits.toObject(), Cli::editOptionNames(), {}, options, error))
            return fail(error);
        if (Cli::editDocument(options, format, *loaded.doc) != Cli::kOk)
            return fail(firstOf(messages, QStringLiteral("The edits cannot be made.")));
    }
    if (renew.isObject()) {
        Cli::Options options;
        QStringList names = Cli::renewOptionNames();
        names.removeAll(QStringLiteral("--keep-payment"));
        if (!optionsOf(renew.toObject(), names, {QStringLiteral("--keep-payment")}, options, error))
            return fail(error);
        if (Cli::renewDocument(options, *loaded.doc) != Cli::kOk)
            return fail(firstOf(messages, QStringLiteral("The renewal cannot be made.")));
    }
    if (output == QLatin1String("schedule")) {
        out.insert(QStringLiteral("schedule"), Cli::Json::scheduleRows(*loaded.doc));
    } else {
        QStringList lines;
        for (const auto &[label, value] : Summary::rows(*loaded.doc, format))
            lines << label + QLatin1Char('\t') + value;
        for (const auto &[label, value] : OwningSummary::rows(*loaded.doc, format))
            lines << label + QLatin1Char('\t') + value;
        out.insert(QStringLiteral("summary"), Cli::Json::labelled(lines, format));
    }
    return Answer{QJsonDocument(out).toJson(QJsonDocument::Compact), false};
}

int Cli::runBatch(const QStringList &args)
{
    Options options;
    if (const auto status = parseCommandLine(args, {QStringLiteral("--jobs")}, {}, kBatchUsage, -1, options))
        return *status;
    if (options.rest.size() > 1)
        return usage(kBatchUsage);
    Json::discard(); // the output is JSON Lines with or without --json
    // Without TZ the C library looks at /etc/localtime again at every local time it gives, a
    // dozen times a loan; naming the file it reads anyway makes it read it once.
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", ":/etc/localtime");
        tzset();
    }
    int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    if (const auto text = options.value(QStringLiteral("--jobs"))) {
        bool ok = false;
        jobs = text->toInt(&ok);
        if (!ok || jobs < 1 || jobs > 1024) {
            printError(QStringLiteral("Option --jobs %1: give a number of threads from 1 to 1024.").arg(*text));
            return usage(kBatchUsage);
        }
    }
    QFile input;
    if (options.rest.isEmpty()) {
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            printError(QStringLiteral("Standard input cannot be read."));
            return kRefused;
        }
    } else {
        input.setFileName(options.rest.first());
        if (!input.open(QIODevice::ReadOnly)) {
            printError(QStringLiteral("File '%1' cannot be read: %2.").arg(input.fileName(), input.errorString()));
            return kRefused;
        }
    }

    bool anyFailed = false;
    qint64 number = 0;
    std::vector<QByteArray> lines;
    std::vector<BatchAnswer> answers;
    lines.reserve(kBlockLines);
    for (bool more = true; more;) {
        lines.clear();
        while (qsizetype(lines.size()) < kBlockLines) {
            QByteArray line = input.readLine();
            if (line.isEmpty() && (input.atEnd() || input.error() != QFileDevice::NoError)) {
                more = false;
                break;
            }
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            lines.push_back(std::move(line));
        }
        answers.assign(lines.size(), {});
        // Each thread answers every jobs-th line of the block.
        const int threads = int(std::min<size_t>(size_t(jobs), std::max<size_t>(lines.size(), 1)));
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t)
            pool.emplace_back([&, t] {
                for (size_t i = size_t(t); i < lines.size(); i += size_t(threads))
                    answers[i] = answerLine(number + qint64(i) + 1, lines[i]);
            });
        for (size_t i = 0; i < lines.size(); i += size_t(threads))
            answers[i] = answerLine(number + qint64(i) + 1, lines[i]);
        for (std::thread &t : pool)
            t.join();
        for (BatchAnswer &a : answers) {
            anyFailed = anyFailed || a.failed;
            a.text += '\n';
            writeOutput(a.text);
        }
        number += qint64(lines.size());
    }
    if (input.error() != QFileDevice::NoError) {
        printError(QStringLiteral("The input cannot be read: %1.").arg(input.errorString()));
        return kRefused;
    }
    return anyFailed ? kRefused : kOk;
}
