#pragma once
// The schedule of a document as text for other programs: tab-separated lines as the detailed
// grid shows them, or CSV for spreadsheets. The command-line tool prints these and the desktop
// program's CSV export writes the same bytes. Each form is built in one buffer, since a
// schedule has up to 90000 rows of 14 cells, or handed out in pieces as it is made.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class DisplayFormat;
class LoanDocument;
class QLocale;

namespace ScheduleExport {

// The two CSV forms: plain for programs (",", a period as decimal point, English titles), which
// prentiva-cli writes, and for a spreadsheet in the user's language (";" between the fields
// where the decimal sign is a comma, the locale's decimal sign, no group separators, the column
// titles in the program's language, a UTF-8 byte order mark so that a spreadsheet reads the
// accents).
enum class CsvForm
{
    Plain,
    Spreadsheet,
};
// The form offered first: for a spreadsheet where the locale's decimal sign is a comma (a plain
// CSV opens there as one column of text), plain elsewhere.
CsvForm defaultCsvForm(const QLocale &locale);

// A title line (the 13 default column titles and "Day"), then one line per schedule row with
// the cell texts of the detailed grid in `format`, tab-separated; LF line ends, UTF-8.
QByteArray text(const LoanDocument &doc, const DisplayFormat &format);

// RFC 4180 CSV with the same title line, its last title "Day Number": amounts with two decimals
// and rates as the percent shown, with a period decimal point and no grouping; dates as
// yyyy-mm-dd; CR LF line ends.
QByteArray csv(const LoanDocument &doc);
// The same in either form; `locale` gives the spreadsheet form its signs.
QByteArray csv(const LoanDocument &doc, CsvForm form, const QLocale &locale);

// The bytes of text() and csv() in pieces of about kPiece bytes, in order, each handed to `write`
// as soon as it is made: the command-line tool prints a schedule without a buffer of the whole
// (10 MB for 90000 rows), which would cost more to fill the first time than its text to make.
constexpr qsizetype kPiece = qsizetype(64) * 1024;
using Writer = std::function<void(QByteArrayView)>;
void writeText(const LoanDocument &doc, const DisplayFormat &format, const Writer &write);
void writeCsv(const LoanDocument &doc, CsvForm form, const QLocale &locale, const Writer &write);

// Writes csv(doc, form, locale) to `path` through a temporary file renamed into place, so a
// failure leaves the earlier file, or none, and never half of one. Refuses a path that exists and
// is not a regular file. On failure returns false and sets `error` to the reason.
bool writeCsv(const QString &path, const LoanDocument &doc, CsvForm form, const QLocale &locale,
              QString *error = nullptr);

} // namespace ScheduleExport
