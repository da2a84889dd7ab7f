#include "documents/scheduleexport.h"

#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/safesave.h"

#include <QCoreApplication>
#include <QLocale>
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

// The CSV's titles: the day number's spelled out, which a reader of the text form's "Day" could
// take for a day of the month; in the program's language for a spreadsheet.
QStringList csvTitles(ScheduleExport::CsvForm form)
{
    QStringList t;
    const bool translated = form == ScheduleExport::CsvForm::Spreadsheet;
    for (int c = 0; c < ColumnProperties::kColumns; ++c)
        t << (translated
                  ? QCoreApplication::translate("ScheduleColumn", ColumnProperties::columnTable()[size_t(c)].title)
                  : ColumnProperties::defaultTitle(c));
    t << (translated ? QCoreApplication::translate("ScheduleExport", "Day Number") : QStringLiteral("Day Number"));
    return t;
}

QString csvField(const QString &text, QChar separator = QLatin1Char(','))
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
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
    const QDate d = Functions::toQDate(date);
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
    const Schedule &s = doc.schedule;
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

ScheduleExport::CsvForm ScheduleExport::defaultCsvForm(const QLocale &locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? CsvForm::Spreadsheet : CsvForm::Plain;
}

QByteArray ScheduleExport::csv(const LoanDocument &doc) { return csv(doc, CsvForm::Plain, QLocale::c()); }

QByteArray ScheduleExport::csv(const LoanDocument &doc, CsvForm form, const QLocale &locale)
{
    // The plain cells hold no separator but the comma between them and no period but the
    // decimal point, so the spreadsheet form swaps those two signs as each line is written.
    const bool spreadsheet = form == CsvForm::Spreadsheet;
    const QByteArray decimal = spreadsheet ? locale.decimalPoint().toUtf8() : QByteArray(".");
    const char separator = spreadsheet && decimal == "," ? ';' : ',';
    const bool swap = decimal != "." || separator != ',';
    const Schedule &s = doc.schedule;
    QByteArray out;
    out.reserve(qsizetype(s.rowCount()) * 110 + 256);
    if (spreadsheet)
        out += "\xEF\xBB\xBF";
    QStringList header = csvTitles(form);
    for (QString &t : header)
        t = csvField(t, QLatin1Char(separator));
    out += header.join(QLatin1Char(separator)).toUtf8();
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
        if (!swap) {
            out.append(line, o - line);
            continue;
        }
        // A decimal sign takes at most 4 bytes of UTF-8 (a locale's sign is one character).
        char swapped[sizeof line * 4];
        char *w = swapped;
        for (const char *p = line; p != o; ++p) {
            if (*p == ',') {
                *w++ = separator;
            } else if (*p == '.') {
                w = std::copy_n(decimal.constData(), std::min<qsizetype>(decimal.size(), 4), w);
            } else {
                *w++ = *p;
            }
        }
        out.append(swapped, w - swapped);
    }
    return out;
}

bool ScheduleExport::writeCsv(const QString &path, const LoanDocument &doc, CsvForm form, const QLocale &locale,
                              QString *error)
{
    return SafeSave::write(path, csv(doc, form, locale), error);
}
