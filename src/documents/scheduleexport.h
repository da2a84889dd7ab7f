#pragma once
// The schedule of a document as text for other programs: tab-separated lines as the detailed
// grid shows them, or CSV for spreadsheets. The command-line tool prints these and the desktop
// program's CSV export writes the same bytes. Each form is built in one buffer, since a
// schedule has up to 90000 rows of 14 cells.
#include <QByteArray>

class DisplayFormat;
class LoanDocument;

namespace ScheduleExport {

// A title line (the 13 default column titles and "Day"), then one line per schedule row with
// the cell texts of the detailed grid in `format`, tab-separated; LF line ends, UTF-8.
QByteArray text(const LoanDocument &doc, const DisplayFormat &format);

// RFC 4180 CSV with the same title line: amounts with two decimals and rates as the percent
// shown, with a period decimal point and no grouping; dates as yyyy-mm-dd; CR LF line ends.
QByteArray csv(const LoanDocument &doc);

} // namespace ScheduleExport
