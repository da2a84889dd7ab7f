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
#include <vector>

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
    int y = 0, m = 0, day = 0;
    if (!Functions::dateParts(date, y, m, day))
        return o;
    if (y < 1000 || y > 9999) {
        const QByteArray text = Functions::toQDate(date).toString(Qt::ISODate).toLatin1();
        return std::copy(text.begin(), text.end(), o);
    }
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

void ScheduleExport::writeText(const LoanDocument &doc, const DisplayFormat &format, const Writer &write)
{
    const Schedule &s = doc.schedule;
    write(titles().join(QLatin1Char('\t')).toUtf8() + '\n');
    // Each line is written into one buffer, then encoded onto the end of the piece.
    QString line(Schedule::kColumns * (DisplayFormat::kMaxText + 1) + 1, Qt::Uninitialized);
    QChar *const begin = line.data();
    QStringEncoder utf8(QStringEncoder::Utf8);
    std::vector<char> piece(size_t(kPiece + utf8.requiredSpace(line.size())));
    char *const first = piece.data();
    char *end = first;
    for (int r = 1; r < s.rowCount(); ++r) {
        const ScheduleRow &row = s.row(r);
        QChar *o = begin;
        for (const ScheduleColumn c : Schedule::columns()) {
            if (c != ScheduleColumn::Period)
                *o++ = QLatin1Char('\t');
            o = Schedule::putCellText(o, row, c, format);
        }
        *o++ = QLatin1Char('\n');
        end = utf8.appendToBuffer(end, QStringView(begin, o - begin));
        if (end - first >= kPiece) {
            write(QByteArrayView(first, end - first));
            end = first;
        }
    }
    if (end != first)
        write(QByteArrayView(first, end - first));
}

QByteArray ScheduleExport::text(const LoanDocument &doc, const DisplayFormat &format)
{
    QByteArray out;
    out.reserve(qsizetype(doc.schedule.rowCount()) * 120 + 256);
    writeText(doc, format, [&out](QByteArrayView piece) { out.append(piece); });
    return out;
}

ScheduleExport::CsvForm ScheduleExport::defaultCsvForm(const QLocale &locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? CsvForm::Spreadsheet : CsvForm::Plain;
}

QByteArray ScheduleExport::csv(const LoanDocument &doc) { return csv(doc, CsvForm::Plain, QLocale::c()); }

QByteArray ScheduleExport::csv(const LoanDocument &doc, CsvForm form, const QLocale &locale)
{
    QByteArray out;
    out.reserve(qsizetype(doc.schedule.rowCount()) * 110 + 256);
    writeCsv(doc, form, locale, [&out](QByteArrayView piece) { out.append(piece); });
    return out;
}

void ScheduleExport::writeCsv(const LoanDocument &doc, CsvForm form, const QLocale &locale, const Writer &write)
{
    // The plain cells hold no separator but the comma between them and no period but the
    // decimal point, so the spreadsheet form swaps those two signs as each line is written.
    const bool spreadsheet = form == CsvForm::Spreadsheet;
    const QByteArray decimal = spreadsheet ? locale.decimalPoint().toUtf8() : QByteArray(".");
    const char separator = spreadsheet && decimal == "," ? ';' : ',';
    const bool swap = decimal != "." || separator != ',';
    const Schedule &s = doc.schedule;
    QStringList header = csvTitles(form);
    for (QString &t : header)
        t = csvField(t, QLatin1Char(separator));
    write((spreadsheet ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + header.join(QLatin1Char(separator)).toUtf8()
          + "\r\n");
    constexpr size_t kLine = Schedule::kColumns * (kCellMax + 1) + 2;
    // A decimal sign takes at most 4 bytes of UTF-8 (a locale's sign is one character).
    std::vector<char> piece(size_t(kPiece) + kLine * 4);
    char *const first = piece.data();
    char *end = first;
    char line[kLine];
    for (int r = 1; r < s.rowCount(); ++r) {
        const ScheduleRow &row = s.row(r);
        // The plain form is written straight into the piece.
        char *const begin = swap ? line : end;
        char *o = begin;
        for (const ScheduleColumn c : Schedule::columns()) {
            if (c != ScheduleColumn::Period)
                *o++ = ',';
            o = putCsvCell(o, row, c);
        }
        *o++ = '\r';
        *o++ = '\n';
        if (!swap) {
            end = o;
        } else {
            for (const char *p = line; p != o; ++p) {
                if (*p == ',') {
                    *end++ = separator;
                } else if (*p == '.') {
                    end = std::copy_n(decimal.constData(), std::min<qsizetype>(decimal.size(), 4), end);
                } else {
                    *end++ = *p;
                }
            }
        }
        if (end - first >= kPiece) {
            write(QByteArrayView(first, end - first));
            end = first;
        }
    }
    if (end != first)
        write(QByteArrayView(first, end - first));
}

bool ScheduleExport::writeCsv(const QString &path, const LoanDocument &doc, CsvForm form, const QLocale &locale,
                              QString *error)
{
    return SafeSave::write(path, csv(doc, form, locale), error);
}
