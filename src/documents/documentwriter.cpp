// Writing a .pva file: the sections of documentkeys.h in their order, Windows-1252 text with
// CR LF line ends, numbers in C's form whatever the locale.
#include "core/codepage.h"
#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "core/printoptions.h"
#include "core/safesave.h"
#include "documents/documentfile.h"
#include "documents/documentkeys.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace DocumentFile {
namespace {

class Writer
{
public:
    QByteArray out;

    void header(const char *name, int perRecord, int records)
    {
        quoted(name);
        out += ',';
        out += QByteArray::number(perRecord);
        out += ',';
        out += QByteArray::number(records);
        endLine();
    }
    void integer(const char *key, qint64 value) { keyed(key, QByteArray::number(value)); }
    void number(const char *key, double value)
    {
        // A whole number is its digits, as plainDecimal writes it: a change table's day numbers
        // and most amounts, written without a text in between.
        if (value == std::floor(value) && std::fabs(value) < 1e15) {
            char digits[24];
            const char *end = std::to_chars(digits, digits + sizeof digits, qint64(value)).ptr;
            quoted(key);
            out += ',';
            out.append(digits, end - digits);
            endLine();
            return;
        }
        keyed(key, plainDecimal(value, 15).toLatin1());
    }
    void single(const char *key, float value) { keyed(key, plainDecimal(double(value), 7).toLatin1()); }
    void optional(const char *key, const OptionalDouble &value)
    {
        keyed(key, value ? plainDecimal(*value, 15).toLatin1() : QByteArray());
    }
    void boolean(const char *key, bool value)
    {
        keyed(key, value ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"));
    }
    void date(const char *key, DateValue value) { keyed(key, dateItem(value)); }

    // A quoted text item. The reader ends a quoted item at the next double quote and at a line
    // end, so those cannot be written inside it: a quote becomes an apostrophe, a break a space.
    void text(const char *key, const QString &value)
    {
        // The replacements work on a copy, so the caller's string keeps its quotes and breaks.
        // Each character is replaced by itself, so a CR LF pair becomes two spaces.
        QString safe = value;
        safe.replace(QLatin1Char('"'), QLatin1Char('\''));
        safe.replace(QLatin1Char('\r'), QLatin1Char(' '));
        safe.replace(QLatin1Char('\n'), QLatin1Char(' '));
        quoted(key);
        out += ",\"";
        CodePage::instance().encode(safe, out);
        out += '"';
        endLine();
    }

    // "Key",length followed by the raw text. The length counts the characters as written.
    void freeText(const char *key, const QString &value)
    {
        // Encoded into a buffer of its own first, because the length has to be written before the
        // text. Quotes need no replacing here, as the length and not a closing quote marks the
        // end. The line end added after the text is not counted.
        QByteArray encoded;
        CodePage::instance().encode(value, encoded);
        integer(key, encoded.size());
        out += encoded;
        endLine();
    }

private:
    // Nothing is escaped, so a name must not contain a double quote.
    void quoted(const char *name)
    {
        out += '"';
        out += name;
        out += '"';
    }
    void keyed(const char *key, const QByteArray &value)
    {
        quoted(key);
        out += ',';
        out += value;
        endLine();
    }
    void endLine() { out += "\r\n"; }

    static QByteArray dateItem(DateValue value)
    {
        double day = std::floor(value);
        const QDate date = Functions::toQDate(day);
        if (!date.isValid() || date.year() < 1 || date.year() > 9999)
            return plainDecimal(value, 15).toLatin1(); // no calendar form; the reader takes a day number too
        qint64 seconds = std::llround((value - day) * 86400.0);
        QDate shown = date;
        if (seconds >= 86400) {
            shown = shown.addDays(1);
            seconds = 0;
        }
        QByteArray item = '#' + shown.toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        if (seconds > 0)
            item += ' ' + QByteArray::number(seconds / 3600).rightJustified(2, '0') + ':'
                + QByteArray::number(seconds / 60 % 60).rightJustified(2, '0') + ':'
                + QByteArray::number(seconds % 60).rightJustified(2, '0');
        return item + '#';
    }
};

// The title is one line of the file: a line break in it would end the line early.
QString singleLineTitle(const QString &title)
{
    QString t = title;
    // The pair goes first so that it leaves one space; replaced singly, its two characters would
    // leave two.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// Comments are written with CR LF breaks, so the stored length (each break counting 2) agrees
// with what the reader puts back together.
QString crlfComments(const QString &comments)
{
    QString t;
    t.reserve(comments.size() + 16);
    for (qsizetype i = 0; i < comments.size(); ++i) {
        const QChar c = comments[i];
        // A CR takes a following LF with it, so a pair counts as one break, while a lone CR or LF
        // is widened to a pair. "a\nb" grows from three characters to four, and text already using
        // CR LF comes out unchanged.
        if (c == QLatin1Char('\r')) {
            t += QLatin1String("\r\n");
            if (i + 1 < comments.size() && comments[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            t += QLatin1String("\r\n");
        } else {
            t += c;
        }
    }
    return t;
}

void writeLoan(Writer &w, const LoanDocument &doc)
{
    // A flag that is not set, or a number that is not, is not written, so that a file keeps its
    // bytes when it is off.
    auto written = [&doc](const LoanKey &k) {
        if (k.form == LoanForm::SetNumber)
            return bool(doc.*std::get<OptionalDouble LoanDocument::*>(k.field));
        return k.form != LoanForm::SetFlag || std::get<CodeField>(k.field).get(doc) != 0;
    };
    w.header(kLoanSection, int(std::count_if(kLoanKeys.begin(), kLoanKeys.end(), written)), 1);
    for (const LoanKey &k : kLoanKeys) {
        if (!written(k))
            continue;
        switch (k.form) {
        case LoanForm::Code:
        case LoanForm::SetFlag:
            w.integer(k.key, std::get<CodeField>(k.field).get(doc));
            break;
        case LoanForm::Number:
            w.number(k.key, doc.*std::get<double LoanDocument::*>(k.field));
            break;
        case LoanForm::Optional:
        case LoanForm::SetNumber:
            w.optional(k.key, doc.*std::get<OptionalDouble LoanDocument::*>(k.field));
            break;
        case LoanForm::Date:
            w.date(k.key, doc.*std::get<double LoanDocument::*>(k.field));
            break;
        case LoanForm::Title:
            w.freeText(k.key, singleLineTitle(doc.*std::get<QString LoanDocument::*>(k.field)));
            break;
        case LoanForm::Comments:
            w.freeText(k.key, crlfComments(doc.*std::get<QString LoanDocument::*>(k.field)));
            break;
        }
    }
}

// A table without records still gets its header, with a count of 0. Records are numbered from 1.
// The locale serves only to get the amount out of the table, not to format it.
void writeTables(Writer &w, const LoanDocument &doc)
{
    const QLocale &locale = doc.format().locale();
    for (const TableKey &k : kTableKeys) {
        const ChangeTable &table = doc.*k.table;
        w.header(k.key, 2, table.recordCount());
        for (int r = 1; r <= table.recordCount(); ++r) {
            w.number(kRecordDateKey, table.date(r));
            w.number(kRecordAmountKey, table.value(r, locale));
        }
    }
}

// Only a renewed loan has the section, so that a file without one keeps its bytes.
void writeRenewals(Writer &w, const LoanDocument &doc)
{
    if (doc.renewalDates.empty())
        return;
    w.header(kRenewalsSection, 1, int(doc.renewalDates.size()));
    for (const DateValue d : doc.renewalDates)
        w.number(kRecordDateKey, d);
}

void writeColumns(Writer &w, const ColumnProperties &columns)
{
    w.header(kColumnsSection, int(kColumnRecordKeys.size()), ColumnProperties::kColumns);
    for (int i = 0; i < ColumnProperties::kColumns; ++i) {
        const auto c = size_t(i);
        w.integer(kColumnRecordKeys[0], i + 1);
        w.integer(kColumnRecordKeys[1], columns.widths[c]);
        w.integer(kColumnRecordKeys[2], codeOfAlignment(columns.alignments[c]));
        w.integer(kColumnRecordKeys[3], codeOfPosition(columns.positions[c]));
    }
}

void writePrintOptions(Writer &w, const PrintOptions &print)
{
    w.header(kPrintSection, kPrintSectionCount, 1);
    for (const PrintKey &k : kPrintKeys) {
        // The type held in the field picks the notation. get_if yields a pointer to a member
        // pointer, hence the double dereference in print.**p.
        if (const auto c = std::get_if<PrintCodeField>(&k.field)) {
            if (k.boolean)
                w.boolean(k.key, c->get(print) != 0);
            else
                w.integer(k.key, c->get(print));
        } else if (const auto p = std::get_if<qint16 PrintOptions::*>(&k.field))
            w.integer(k.key, print.**p);
        else if (const auto p = std::get_if<float PrintOptions::*>(&k.field))
            w.single(k.key, print.**p);
        else if (const auto p = std::get_if<QString PrintOptions::*>(&k.field))
            w.text(k.key, print.**p);
    }
}

} // namespace

QByteArray serialize(const LoanDocument &doc, const ColumnProperties &columns, const PrintOptions &print)
{
    Writer w;
    w.out.reserve(2048);
    w.header(kApplicationSection, 1, 1);
    w.text(kVersionKey, programVersion());
    writeLoan(w, doc);
    writeTables(w, doc);
    writeRenewals(w, doc);
    writeColumns(w, columns);
    writePrintOptions(w, print);
    return w.out;
}

bool write(const QString &path, const LoanDocument &doc, const ColumnProperties &columns, const PrintOptions &print,
           QString *error, FileStamp *written)
{
    // Values the reader would refuse are never written: the saved file must open again.
    if (const QString field = doc.invalidField(); !field.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("DocumentFile", "the document holds a value the file cannot keep (%1)")
                         .arg(field);
        return false;
    }
    return SafeSave::write(path, serialize(doc, columns, print), error, written);
}

} // namespace DocumentFile
