/*
 * Gathers what a command reports in one process-wide state and turns it into a single JSON
 * document. Lines, facts and rows pile up there through the small setters, and take() merges them
 * once. Printed lines are read back from text by key() and value(), by way of labelled() or, for
 * compare, table(); scheduleRows() works from the schedule's own numbers instead. The command name
 * and display format must be set before take(), which uses both to interpret the lines.
 */
#include "app/cli/jsonreport.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"

#include <QDate>
#include <QJsonDocument>

#include <cmath>
#include <optional>

namespace Cli::Json {

namespace {

struct State
{
    bool active = false;
    // Set by take() and discard() alike, and nothing here clears it, so at most one document comes
    // out per process.
    bool taken = false;
    QString command;
    std::optional<DisplayFormat> format;
    QStringList lines;
    QJsonObject facts;
    // Optional so that an empty schedule still gives "rows": [], while a command without rows gets
    // no such key.
    std::optional<QJsonArray> rows;
};

State &state()
{
    static State s;
    return s;
}

// A number as shown with `decimals` decimals.
double shown(double v, int decimals)
{
    // With 2 decimals, 1234.567 becomes 123456.7, rounds to 123457 and gives 1234.57; -0.001
    // rounds to -0, which the last line turns into 0.
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(v * scale) / scale;
    return r == 0 ? 0.0 : r; // never -0
}

QString isoDate(DateValue date)
{
    // A date that does not convert ends up in the JSON as an empty string, not as null.
    const QDate d = Functions::toQDate(date);
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

// The compare table: a title line of the loans' names, then a figure a line with a value per loan.
QJsonObject table(const QStringList &lines, const DisplayFormat &format)
{
    QJsonObject out;
    if (lines.isEmpty())
        return out;
    QJsonArray loans;
    // The first cell heads the label column and is skipped. Names bypass value(), so a loan called
    // "2030" stays a string.
    const QStringList names = lines.first().split(QLatin1Char('\t'));
    for (qsizetype i = 1; i < names.size(); ++i)
        loans.append(names[i]);
    out.insert(QStringLiteral("loans"), loans);
    QJsonObject figures;
    for (qsizetype l = 1; l < lines.size(); ++l) {
        // split keeps empty cells, so a blank figure becomes null and the later values stay
        // aligned with their loans.
        const QStringList cells = lines[l].split(QLatin1Char('\t'));
        QJsonArray values;
        for (qsizetype i = 1; i < cells.size(); ++i)
            values.append(value(cells[i], format));
        figures.insert(key(cells.first()), values);
    }
    out.insert(QStringLiteral("figures"), figures);
    return out;
}

} // namespace

void setCommand(const QString &command) { state().command = command; }

void begin() { state().active = true; }

bool active() { return state().active; }

void setFormat(const DisplayFormat &format) { state().format = format; }

void collect(const QString &line) { state().lines << line; }

void fact(const QString &key, const QJsonValue &value) { state().facts.insert(key, value); }

void setRows(const QJsonArray &rows) { state().rows = rows; }

void discard() { state().taken = true; }

QByteArray take()
{
    // Later inserts replace earlier ones under the same key: facts win over labels, rows over
    // both, and schema and command, put in last, over everything.
    State &s = state();
    if (!s.active || s.taken)
        return {};
    s.taken = true;
    const DisplayFormat format = s.format.value_or(DisplayFormat());
    QJsonObject out = s.command == QLatin1String("compare") ? table(s.lines, format) : labelled(s.lines, format);
    for (auto it = s.facts.constBegin(); it != s.facts.constEnd(); ++it)
        out.insert(it.key(), it.value());
    if (s.rows)
        out.insert(QStringLiteral("rows"), *s.rows);
    out.insert(QStringLiteral("schema"), kSchemaVersion);
    out.insert(QStringLiteral("command"), s.command);
    return QJsonDocument(out).toJson(QJsonDocument::Compact) + '\n';
}

QString key(const QString &label)
{
    // A run of other characters becomes one underscore, written only once a further letter or
    // digit follows, so none leads or trails: "Interest (5.0%)" gives "interest_5_0".
    QString k;
    bool gap = false;
    for (const QChar c : label) {
        if (c.isLetterOrNumber()) {
            if (gap && !k.isEmpty())
                k += QLatin1Char('_');
            k += c.toLower();
            gap = false;
        } else {
            gap = true;
        }
    }
    return k;
}

QJsonValue value(const QString &text, const DisplayFormat &format)
{
    QString t = text.trimmed();
    t.replace(QChar(0x2212), QLatin1Char('-')); // the typographic minus of a difference
    if (t.isEmpty() || t == QStringLiteral("\u2014"))
        return QJsonValue::Null;
    // Dates are tried before numbers because a text such as 2030-05-01 consists entirely of
    // characters the number test below accepts.
    if (const auto date = format.readDate(t))
        return isoDate(*date);
    // A number as shown: money, a percentage, a count; "25 Years" and words stay texts.
    static const QString signs = QStringLiteral("0123456789.,-+()$%\u00a0\u202f ");
    // One character outside the set, such as the Y of "25 Years", keeps the text away from
    // parseNumber. The locale's own decimal and group separators are allowed too.
    bool numeric = true;
    for (const QChar c : t)
        if (!signs.contains(c) && c != format.locale().decimalPoint().front()
            && c != format.locale().groupSeparator().front())
            numeric = false;
    if (numeric)
        if (const auto v = format.parseNumber(t))
            return *v == 0 ? 0.0 : *v;
    // Also reached by number-like text that parseNumber refuses; the result is trimmed and has the
    // plain minus.
    return t;
}

QJsonObject labelled(const QStringList &lines, const DisplayFormat &format)
{
    QJsonObject out;
    QJsonArray notes;
    for (const QString &line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // No tab gives -1 and an empty label gives 0; either way the whole line is kept as a note.
        // Otherwise only the first tab splits, and further tabs stay in the value.
        if (tab <= 0) {
            notes.append(line);
            continue;
        }
        out.insert(key(line.left(tab)), value(line.mid(tab + 1), format));
    }
    if (!notes.isEmpty())
        out.insert(QStringLiteral("notes"), notes);
    return out;
}

QJsonArray scheduleRows(const LoanDocument &doc)
{
    QJsonArray rows;
    const Schedule &s = doc.schedule;
    // Row 0 is left out, so a schedule with fewer than two rows gives an empty array.
    for (int r = 1; r < s.rowCount(); ++r) {
        const ScheduleRow &row = s.row(r);
        QJsonObject o;
        switch (row.kind) {
        case RowKind::Start:
            o.insert(QStringLiteral("kind"), QStringLiteral("start"));
            o.insert(QStringLiteral("period"), row.period);
            o.insert(QStringLiteral("date"), isoDate(row.date));
            break;
        case RowKind::LumpSum:
            o.insert(QStringLiteral("kind"), QStringLiteral("lump_sum"));
            o.insert(QStringLiteral("date"), isoDate(row.date));
            o.insert(QStringLiteral("interest"), shown(row.interest, 2));
            o.insert(QStringLiteral("lump_sum"), shown(row.lumpSum, 2));
            o.insert(QStringLiteral("cumulative_payments"), shown(row.cumPayments, 2));
            break;
        case RowKind::Payment:
            o.insert(QStringLiteral("kind"), QStringLiteral("payment"));
            o.insert(QStringLiteral("period"), row.period);
            o.insert(QStringLiteral("date"), isoDate(row.date));
            o.insert(QStringLiteral("opening_balance"), shown(row.opening, 2));
            // Rates and shares are stored as fractions: 0.05125 is written as 5.125.
            o.insert(QStringLiteral("annual_rate"), shown(row.annualRate * 100, 3));
            o.insert(QStringLiteral("interest"), shown(row.interest, 2));
            o.insert(QStringLiteral("principal"), shown(row.principal, 2));
            o.insert(QStringLiteral("ending_balance"), shown(row.closing, 2));
            o.insert(QStringLiteral("percent_paid"), shown(row.percentPaid * 100, 2));
            o.insert(QStringLiteral("payment"), shown(row.payment, 2));
            if (row.hasLumpSum)
                o.insert(QStringLiteral("lump_sum"), shown(row.lumpSum, 2));
            o.insert(QStringLiteral("cumulative_payments"), shown(row.cumPayments, 2));
            o.insert(QStringLiteral("cumulative_interest"), shown(row.cumInterest, 2));
            o.insert(QStringLiteral("cumulative_principal"), shown(row.cumPrincipal, 2));
            break;
        // This continue acts on the for loop, so an empty row skips the append below.
        case RowKind::Empty:
            continue;
        }
        rows.append(o);
    }
    return rows;
}

} // namespace Cli::Json
