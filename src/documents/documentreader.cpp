// Reading a .pva file: the keys of documentkeys.h looked up as the tokenizer gives them, each
// acted on as its table says. Every file is hostile: the reader takes what it can use and stops
// at the first value it cannot; what is read only in part opens with the corruption notice.
#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/loandocument.h"
#include "core/loanlimits.h"
#include "core/printoptions.h"
#include "core/regularfile.h"
#include "documents/documentfile.h"
#include "documents/documentkeys.h"
#include "documents/documentrepair.h"
#include "documents/documenttokenizer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace DocumentFile {
namespace {

// The message about `path`, with `reason` for its %2: in one arg(), so that a "%2" in the path
// stays as written.
QString fileMessage(const QString &path, const char *message, const QString &reason = QString())
{
    const QString text = QCoreApplication::translate("DocumentFile", message);
    return reason.isNull() ? text.arg(path) : text.arg(path, reason);
}

class Reader
{
public:
    Reader(Tokenizer &in, LoanDocument &doc, ColumnProperties &columns, PrintOptions &print)
        : m_in(in), m_doc(doc), m_columns(columns), m_print(print)
    {}

    // Reads keys until the end of the file, or until a value ends the reading early. The first
    // key has been read already and stands in the tokenizer's text.
    void run()
    {
        for (;;) {
            if (!handle(m_in.text()))
                return;
            bool quoted = false;
            switch (m_in.item(quoted)) {
            case Tokenizer::Result::End:
                if (m_in.hitSizeLimit())
                    m_stopped = true;
                return;
            case Tokenizer::Result::TooLong:
                m_stopped = true;
                return;
            case Tokenizer::Result::Ok:
                break;
            }
        }
    }

    bool unknownKeys() const { return m_unknownKey; }
    bool stoppedEarly() const { return m_stopped; }
    // Whether the file ended before every item of the loan was read.
    bool loanIncomplete() const { return (m_loanItemsSeen & kRequiredLoanItems) != kRequiredLoanItems; }
    // Whether a print option was brought within the page setup's limits.
    bool printOutside() const { return m_printOutside != 0; }

private:
    // Acts on one key; false when the reading is to end. An empty item (a blank line, or "")
    // is nothing to act on.
    bool handle(QByteArrayView key)
    {
        if (key.isEmpty())
            return true;
        const KeyAction *found = findKey(key);
        if (!found) {
            // Skipped on its own: its value, if any, is read as the next key.
            m_unknownKey = true;
            return true;
        }
        const KeyAction a = *found;
        bool ok = false;
        switch (a.kind) {
        case KeyAction::Header:
            ok = integer(-32768, 32767) && integer(-32768, 32767);
            break;
        case KeyAction::Version:
            ok = value().has_value();
            break;
        case KeyAction::Loan:
            ok = loanItem(kLoanKeys[size_t(a.index)]);
            if (ok)
                m_loanItemsSeen |= 1u << a.index;
            break;
        case KeyAction::Table:
            ok = table(m_doc.*kTableKeys[size_t(a.index)].table);
            break;
        case KeyAction::Renewals:
            ok = renewals();
            break;
        case KeyAction::Columns:
            ok = columnRecords();
            break;
        case KeyAction::Print:
            ok = printOption(a.index);
            break;
        }
        return ok;
    }

    bool loanItem(const LoanKey &k)
    {
        switch (k.form) {
        case LoanForm::Code:
        case LoanForm::SetFlag: {
            qint16 number = 0;
            if (!int16(number))
                return false;
            std::get<CodeField>(k.field).set(m_doc, number);
            return true;
        }
        case LoanForm::Number:
            return number(m_doc.*std::get<double LoanDocument::*>(k.field));
        case LoanForm::Optional:
        case LoanForm::SetNumber:
            return optional(m_doc.*std::get<OptionalDouble LoanDocument::*>(k.field));
        case LoanForm::Date:
            return date(m_doc.*std::get<double LoanDocument::*>(k.field));
        case LoanForm::Title:
            return title(m_doc.*std::get<QString LoanDocument::*>(k.field));
        case LoanForm::Comments:
            return comments(m_doc.*std::get<QString LoanDocument::*>(k.field));
        }
        return false;
    }

    bool stop()
    {
        m_stopped = true;
        return false;
    }

    // The next item's bytes, valid until the next read; empty when the file ends (or an item
    // is too long).
    std::optional<QByteArrayView> value()
    {
        bool quoted = false;
        if (m_in.item(quoted) != Tokenizer::Result::Ok) {
            m_stopped = true;
            return std::nullopt;
        }
        return m_in.text();
    }

    std::optional<qint64> integerValue(qint64 lo, qint64 hi)
    {
        const auto v = value();
        if (!v)
            return std::nullopt;
        const auto n = toInteger(*v, lo, hi);
        if (!n)
            m_stopped = true;
        return n;
    }
    bool integer(qint64 lo, qint64 hi) { return integerValue(lo, hi).has_value(); }

    bool int16(qint16 &field)
    {
        const auto n = integerValue(-32768, 32767);
        if (!n)
            return false;
        field = qint16(*n);
        return true;
    }

    bool number(double &field)
    {
        const auto v = value();
        const auto d = v ? toDouble(*v) : std::nullopt;
        if (!d)
            return stop();
        field = *d;
        return true;
    }

    bool date(DateValue &field)
    {
        const auto v = value();
        const auto d = v ? toDate(*v) : std::nullopt;
        if (!d)
            return stop();
        field = *d;
        return true;
    }

    bool optional(OptionalDouble &field)
    {
        const auto v = value();
        if (!v)
            return false;
        const QByteArrayView t = trimmed(*v);
        if (t.isEmpty() || t == QByteArrayView("#NULL#")) {
            field.reset();
            return true;
        }
        const auto d = toDouble(t);
        if (!d)
            return stop();
        field = *d;
        return true;
    }

    // "Title",length then one whole line; the length is not used.
    bool title(QString &field)
    {
        if (!integer(std::numeric_limits<qint32>::min(), kMaxTextLength))
            return false;
        if (m_in.line() != Tokenizer::Result::Ok)
            return stop();
        field = decoded(m_in.text());
        return true;
    }

    // Lines are taken until the text, joined with CR LF, is at least the stored length. With a
    // length of 0 the writer's empty line is consumed as one more item. Comments longer than
    // the cap end the reading, what fits within it kept.
    bool comments(QString &field)
    {
        const auto length = integerValue(std::numeric_limits<qint32>::min(), kMaxTextLength);
        if (!length)
            return false;
        std::optional<QByteArray> text;
        while (qint64(text ? text->size() : 0) < *length) {
            if (m_in.line() != Tokenizer::Result::Ok) {
                field = decoded(text.value_or(QByteArray())); // what was read stays
                return stop();
            }
            if (text)
                *text += "\r\n";
            else
                text.emplace();
            *text += m_in.text();
            if (text->size() > kMaxTextLength) {
                text->truncate(kMaxTextLength);
                if (text->endsWith('\r'))
                    text->chop(1); // no half line break
                field = decoded(*text);
                return stop();
            }
        }
        if (!text) {
            if (!value())
                return false;
            text.emplace();
        }
        field = decoded(*text);
        return true;
    }

    // The two counts after a section's name: the values of a record (not used) and the records.
    std::optional<qint64> recordCount()
    {
        if (!integer(-32768, 32767))
            return std::nullopt;
        return integerValue(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    }

    // "[Name]",perRecord,n then n records of "Date",day and "Amount",value. The keys of a record
    // are not checked, its place decides. A record cut short by the end of the file is dropped.
    // A file holds each table once; records past three full tables end the reading.
    bool table(ChangeTable &t)
    {
        const auto n = recordCount();
        if (!n)
            return false;
        if (*n > kMaxTableRecords)
            return stop();
        if (*n < 1)
            return true;
        t.clear();
        const DisplayFormat &format = m_doc.format();
        for (qint64 i = 1; i <= *n; ++i) {
            if (++m_tableRecords > 3 * qint64(kMaxTableRecords))
                return stop();
            double date = 0, amount = 0;
            if (!value() || !number(date) || !value() || !number(amount))
                return false;
            t.addRecord(format.formatDate(date), format.plainNumber(amount), date);
        }
        return true;
    }

    // "[Renewals]",perRecord,n then n records of "Date",day, kept in date order, each date once.
    bool renewals()
    {
        const auto n = recordCount();
        if (!n)
            return false;
        if (*n > kMaxTableRecords)
            return stop();
        std::vector<DateValue> &dates = m_doc.renewalDates;
        dates.clear();
        for (qint64 i = 0; i < *n; ++i) {
            double date = 0;
            if (!value() || !number(date))
                return false;
            // As it is written back, so that two dates the file cannot tell apart are one.
            dates.push_back(LoanLimits::asWritten(date));
        }
        // (A date that is no number stays where it is, for LoanDocument::invalidField to refuse.)
        if (std::all_of(dates.begin(), dates.end(), [](double d) { return std::isfinite(d); })) {
            std::sort(dates.begin(), dates.end());
            dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
        }
        return true;
    }

    // "[ColumnsProperties]",perRecord,n then n records of RecordNo, Width, Alignment, Position.
    // The record's place decides its column; a fourteenth record ends the reading.
    bool columnRecords()
    {
        const auto n = recordCount();
        if (!n)
            return false;
        for (qint64 i = 0; i < *n; ++i) {
            if (i >= ColumnProperties::kColumns)
                return stop();
            const auto c = size_t(i);
            if (!value() || !value())
                return false;
            if (!value() || !int16(m_columns.widths[c]))
                return false;
            qint16 alignment = 0, position = 0;
            if (!value() || !int16(alignment))
                return false;
            m_columns.alignments[c] = alignmentOfCode(alignment);
            if (!value() || !int16(position))
                return false;
            m_columns.positions[c] = positionOfCode(position);
        }
        return true;
    }

    // A print option, brought within the page setup's limits as it is read. Only the last value
    // of a key counts, so a key stays marked outside the limits only while its last value was.
    bool printOption(int index)
    {
        const PrintKey &k = kPrintKeys[size_t(index)];
        const auto v = value();
        if (!v)
            return false;
        bool outside = false;
        if (const auto p = std::get_if<QString PrintOptions::*>(&k.field)) {
            m_print.**p = decoded(*v);
        } else if (const auto p = std::get_if<float PrintOptions::*>(&k.field)) {
            const auto d = toDouble(*v);
            if (!d)
                return stop();
            m_print.**p = withinPrintLimits(k, float(*d), outside);
        } else {
            const auto n = toInteger(*v, -32768, 32767);
            if (!n)
                return stop();
            const qint16 number = withinPrintLimits(k, qint16(*n), outside);
            if (const auto c = std::get_if<PrintCodeField>(&k.field))
                c->set(m_print, number);
            else
                m_print.*std::get<qint16 PrintOptions::*>(k.field) = number;
        }
        const quint32 bit = 1u << index;
        m_printOutside = outside ? m_printOutside | bit : m_printOutside & ~bit;
        return true;
    }

    Tokenizer &m_in;
    LoanDocument &m_doc;
    ColumnProperties &m_columns;
    PrintOptions &m_print;
    bool m_unknownKey = false;
    bool m_stopped = false;
    quint32 m_loanItemsSeen = 0;
    quint32 m_printOutside = 0; // the print keys whose last value was outside the limits
    static_assert(kPrintKeys.size() <= 32 && kLoanKeys.size() <= 32, "one bit a key");
    qint64 m_tableRecords = 0;
};

// What follows the opening of a file, on a file or on bytes in memory.
ReadResult parseStream(QIODevice &stream, const QString &path, LoanDocument &doc, ColumnProperties &columns,
                       PrintOptions &print)
{
    using Status = ReadResult::Status;
    Tokenizer in(stream);
    bool quoted = false;
    if (in.item(quoted) != Tokenizer::Result::Ok || in.text() != QByteArrayView(kApplicationSection))
        return {Status::WrongFormat,
                fileMessage(path,
                            QT_TRANSLATE_NOOP(
                                "DocumentFile",
                                "File '%1' cannot be opened, because it is in the wrong format or is corrupted."))};

    startRecords(columns, print);
    Reader reader(in, doc, columns, print);
    reader.run();

    if (doc.frequency != PaymentFrequency::Monthly)
        doc.weeklyPeriodsPerYearChoice = doc.periodsPerYearChoice;
    if (const QString field = doc.invalidField(); !field.isEmpty())
        return {Status::Invalid,
                fileMessage(path, QT_TRANSLATE_NOOP("DocumentFile", "File '%1' cannot be opened: %2."), field)};
    ReadResult result;
    result.message = finishReading(
        doc, columns, reader.unknownKeys() || reader.stoppedEarly() || reader.loanIncomplete(), reader.printOutside());
    doc.readWithNotice = !result.message.isEmpty();
    return result;
}

} // namespace

ReadResult parse(QByteArrayView bytes, const QString &path, LoanDocument &doc, ColumnProperties &columns,
                 PrintOptions &print)
{
    // The bytes as they are, without a copy: the buffer only reads them.
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return parseStream(buffer, path, doc, columns, print);
}

ReadResult read(const QString &path, LoanDocument &doc, ColumnProperties &columns, PrintOptions &print)
{
    using Status = ReadResult::Status;
    if (path.isEmpty())
        return {Status::Missing, fileMessage(path, QT_TRANSLATE_NOOP("DocumentFile", "File '%1' does not exist."))};
    QFile file;
    const RegularFile::OpenResult opened = RegularFile::openForReading(path, file);
    if (opened.kind == RegularFile::Kind::None)
        return {Status::Missing, fileMessage(path, QT_TRANSLATE_NOOP("DocumentFile", "File '%1' does not exist."))};
    if (!opened.opened())
        return {Status::Unreadable,
                fileMessage(path, QT_TRANSLATE_NOOP("DocumentFile", "File '%1' cannot be opened: %2."), opened.reason)};

    // Taken before a byte is read: a change made while it is read counts as a change since.
    doc.diskStamp = FileStamp::ofDescriptor(file.handle());
    return parseStream(file, path, doc, columns, print);
}

} // namespace DocumentFile
