#include "documents/scheduleexport.h"

#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/safesave.h"

#include <QStringEncoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

QStringList titles()
{
    QStringList t;
    for (int c = 0; c < ColumnProperties::kColumns; ++c)
        t << ColumnProperties::defaultTitle(c);
    t << QStringLiteral("Day");
    return t;
}

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Each CSV cell is written at a cursor into a line buffer: kCellMax bytes hold any cell.
constexpr int kCellMax = 400;

char *putWhole(char *o, qint64 v) { return std::to_chars(o, o + 24, v).ptr; }

// Fixed-point text with a period, rounded as QString::number(v, 'f', decimals) rounds.
char *putFixed(char *o, double v, int decimals)
{
    char *end = nullptr;
    if (fixedDigits(v, decimals, o, kCellMax, end))
        return end;
    const QByteArray text = QByteArray::number(v, 'f', decimals).left(kCellMax);
    return std::copy(text.begin(), text.end(), o);
}

char *putAmount(char *o, double v) { return putFixed(o, std::fabs(v) < 0.005 ? 0.0 : v, 2); }

char *putIsoDate(char *o, DateValue date)
{
    const QDate d = Functions::ToQDate(date);
    if (!d.isValid())
        return o;
    if (d.year() < 1000 || d.year() > 9999) {
        const QByteArray text = d.toString(Qt::ISODate).toLatin1();
        return std::copy(text.begin(), text.end(), o);
    }
    int y, m, day;
    d.getDate(&y, &m, &day);
    const char text[10] = {char('0' + y / 1000),
                           char('0' + y / 100 % 10),
                           char('0' + y / 10 % 10),
                           char('0' + y % 10),
                           '-',
                           char('0' + m / 10),
                           char('0' + m % 10),
                           '-',
                           char('0' + day / 10),
                           char('0' + day % 10)};
    return std::copy(text, text + sizeof text, o);
}

// The CSV text of column I, its form and field taken from the table when compiling.
template <size_t I>
char *putCsvField(char *o, const ScheduleRow &row)
{
    using Form = ScheduleField::Form;
    constexpr ScheduleField field = kScheduleFields[I];
    if constexpr (field.form == Form::Period) {
        return putWhole(o, row.period);
    } else if constexpr (field.form == Form::Date) {
        return putIsoDate(o, row.date);
    } else if constexpr (field.form == Form::Currency) {
        return putAmount(o, row.*field.number);
    } else if constexpr (field.form == Form::Rate) {
        return putFixed(o, row.*field.number * 100, 3);
    } else if constexpr (field.form == Form::Percent) {
        return putFixed(o, row.*field.number * 100, 2);
    } else {
        if (row.date == std::floor(row.date) && std::fabs(row.date) < 1e15)
            return putWhole(o, qint64(row.date));
        const QByteArray text = plainDecimal(row.date).toLatin1().left(kCellMax);
        return std::copy(text.begin(), text.end(), o);
    }
}

using PutCsvField = char *(*)(char *, const ScheduleRow &);
template <size_t... I>
constexpr std::array<PutCsvField, sizeof...(I)> putCsvFields(std::index_sequence<I...>)
{
    return {&putCsvField<I>...};
}
constexpr auto kPutCsvField = putCsvFields(std::make_index_sequence<kScheduleFields.size()>{});

// A schedule cell for spreadsheets; no cell text needs CSV quoting.
char *putCsvCell(char *o, const ScheduleRow &row, ScheduleColumn column)
{
    if (!Schedule::cellFilled(row, column))
        return o;
    return kPutCsvField[size_t(column)](o, row);
}

} // namespace

QByteArray ScheduleExport::text(const LoanDocument &doc, const DisplayFormat &format)
{
    const Schedule &s = doc.gridMain0;
    QByteArray out;
    out.reserve(qsizetype(s.rowCount()) * 120 + 256);
    out += titles().join(QLatin1Char('\t')).toUtf8();
    out += '\n';
    // Each line is written into one buffer, then encoded onto the end of `out`.
    QString line(Schedule::kColumns * (DisplayFormat::kMaxText + 1) + 1, Qt::Uninitialized);
    QChar *const begin = line.data();
    QStringEncoder utf8(QStringEncoder::Utf8);
    for (int r = 1; r < s.rowCount(); ++r) {
        const ScheduleRow &row = s.row(r);
        QChar *o = begin;
        for (const ScheduleColumn c : Schedule::columns()) {
            if (c != ScheduleColumn::Period)
                *o++ = QLatin1Char('\t');
            o = Schedule::putCellText(o, row, c, format);
        }
        *o++ = QLatin1Char('\n');
        const QStringView text(begin, o - begin);
        const qsizetype used = out.size();
        out.resize(used + utf8.requiredSpace(text.size()));
        char *end = utf8.appendToBuffer(out.data() + used, text);
        out.truncate(end - out.constData());
    }
    return out;
}

QByteArray ScheduleExport::csv(const LoanDocument &doc)
{
    const Schedule &s = doc.gridMain0;
    QByteArray out;
    out.reserve(qsizetype(s.rowCount()) * 110 + 256);
    QStringList header = titles();
    for (QString &t : header)
        t = csvField(t);
    out += header.join(QLatin1Char(',')).toUtf8();
    out += "\r\n";
    char line[Schedule::kColumns * (kCellMax + 1) + 2];
    for (int r = 1; r < s.rowCount(); ++r) {
        const ScheduleRow &row = s.row(r);
        char *o = line;
        for (const ScheduleColumn c : Schedule::columns()) {
            if (c != ScheduleColumn::Period)
                *o++ = ',';
            o = putCsvCell(o, row, c);
        }
        *o++ = '\r';
        *o++ = '\n';
        out.append(line, o - line);
    }
    return out;
}

bool ScheduleExport::writeCsv(const QString &path, const LoanDocument &doc, QString *error)
{
    return SafeSave::write(path, csv(doc), error);
}
