#pragma once
// --json: a command's report as one JSON document on standard output instead of its text.
//
// Every command that reports prints "Label<TAB>Value" lines (summary, time-left, solve, renew,
// afford, ...) or a table (compare); in JSON mode those lines are collected rather than written,
// and the document holds the same facts under stable English keys: the label in snake case
// ("Balance at End of Term" gives "balance_at_end_of_term"), each value as the text shows it read
// back in the display format in use: money and other numbers as JSON numbers (to the cent, as
// shown), a percentage as its percent number (5.000% gives 5), a date as yyyy-mm-dd, anything else
// as its text. The schedule and the chart points are built from the numbers themselves. Every
// document starts with "schema" (kSchemaVersion, raised when a key changes meaning or goes) and
// "command"; docs/schema/ holds the JSON Schema of each command's document. The text output is not
// changed by any of this.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class DisplayFormat;
class LoanDocument;

namespace Cli::Json {

constexpr int kSchemaVersion = 1;

// The command being run, for the document's "command" (set before the command parses its options).
void setCommand(const QString &command);
// Turns JSON mode on (parseCommandLine does it when --json is given).
void begin();
bool active();
// The display format the command's texts are written in, to read them back.
void setFormat(const DisplayFormat &format);

// A printed line, collected instead of written.
void collect(const QString &line);
// A fact of a command that prints nothing ("output": the file written).
void fact(const QString &key, const QJsonValue &value);
// The rows of a schedule or the chart's points, for the commands that print tables of numbers.
void setRows(const QJsonArray &rows);

// The document, once: the collected lines and facts. Empty when JSON mode is off or it was taken.
QByteArray take();
// A failed command writes no document.
void discard();

// The pieces, for the batch command and the tests.
QString key(const QString &label);
QJsonValue value(const QString &text, const DisplayFormat &format);
QJsonObject labelled(const QStringList &lines, const DisplayFormat &format);
QJsonArray scheduleRows(const LoanDocument &doc);

} // namespace Cli::Json
