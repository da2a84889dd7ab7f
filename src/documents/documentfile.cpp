#include "documentfile.h"

#include "columnproperties.h"
#include "displayformat.h"
#include "functions.h"
#include "loandocument.h"
#include "messagesink.h"
#include "printoptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

namespace DocumentFile {
namespace {

// ---------------------------------------------------------------------------------------------
// Windows-1252, the code page the files have always been written in. Every byte maps to one
// character, so a text's length in characters is its length in bytes. We keep our own inverse
// table because the system encoder turns an unmappable character into the SUB control byte
// (0x1A); we write '?' instead, one per character (a pair of surrogates is one character).

class CodePage
{
public:
    static const CodePage &instance()
    {
        static const CodePage page;
        return page;
    }

    QString decode(const QByteArray &bytes) const
    {
        QString text(bytes.size(), Qt::Uninitialized);
        QChar *out = text.data();
        for (qsizetype i = 0; i < bytes.size(); ++i)
            out[i] = QChar(m_toUnicode[uchar(bytes[i])]);
        return text;
    }

    void encode(QStringView text, QByteArray &out) const
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
                ++i; // one character outside the code page
            const int byte = c < m_fromUnicode.size() ? m_fromUnicode[c] : -1;
            out += byte >= 0 ? char(byte) : '?';
        }
    }

private:
    CodePage()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QStringDecoder decoder("windows-1252");
        QString chars;
        if (decoder.isValid())
            chars = decoder.decode(all);
        m_fromUnicode.fill(-1);
        for (int b = 0; b < 256; ++b) {
            // Latin-1 is the fallback should the system have no such code page.
            const char16_t c = chars.size() == 256 ? chars[b].unicode() : char16_t(b);
            m_toUnicode[size_t(b)] = c;
            if (c < m_fromUnicode.size() && c != 0xFFFD)
                m_fromUnicode[c] = qint16(b);
        }
    }

    std::array<char16_t, 256> m_toUnicode{};
    std::array<qint16, 0x2200> m_fromUnicode{}; // the code page's highest character is U+2122
};

QString fileMessage(const QString &path, const char *tail) { return QStringLiteral("File '") + path + QLatin1String(tail); }

// ---------------------------------------------------------------------------------------------
// The print options in file order, with the form of each.

using PrintField = std::variant<qint16 PrintOptions::*, float PrintOptions::*, QString PrintOptions::*>;
struct PrintKey
{
    const char *key;
    PrintField field;
    bool boolean = false; // Orientation: #TRUE# / #FALSE#, held as -1 / 0
};

const std::array<PrintKey, 26> &printKeys()
{
    static const std::array<PrintKey, 26> keys = {{
        {"Orientation", &PrintOptions::Orientation, true},
        {"GridLines", &PrintOptions::GridLines},
        {"RepeatHeading", &PrintOptions::RepeatHeading},
        {"BlackAndWhite", &PrintOptions::BlackAndWhite},
        {"MarginTop", &PrintOptions::MarginTop},
        {"MarginBottom", &PrintOptions::MarginBottom},
        {"MarginLeft", &PrintOptions::MarginLeft},
        {"MarginRight", &PrintOptions::MarginRight},
        {"CenterHorizontally", &PrintOptions::CenterHorizontally},
        {"CenterVertically", &PrintOptions::CenterVertically},
        {"Scaling", &PrintOptions::Scaling},
        {"HeaderEdge", &PrintOptions::HeaderEdge},
        {"FooterEdge", &PrintOptions::FooterEdge},
        {"HeaderListIndex", &PrintOptions::HeaderListIndex},
        {"FooterListIndex", &PrintOptions::FooterListIndex},
        {"CustomHeader", &PrintOptions::CustomHeader},
        {"CustomFooter", &PrintOptions::CustomFooter},
        {"PageSize", &PrintOptions::PageSize},
        {"HeaderLeft", &PrintOptions::HeaderLeft},
        {"HeaderCenter", &PrintOptions::HeaderCenter},
        {"HeaderRight", &PrintOptions::HeaderRight},
        {"FooterLeft", &PrintOptions::FooterLeft},
        {"FooterCenter", &PrintOptions::FooterCenter},
        {"FooterRight", &PrintOptions::FooterRight},
        {"RowsPerPage", &PrintOptions::RowsPerPage},
        {"TitleComments", &PrintOptions::TitleComments},
    }};
    return keys;
}

// The 16-bit codes of the loan, the plain doubles and the optional ones.
struct Int16Key { const char *key; qint16 LoanDocument::*field; };
struct DoubleKey { const char *key; double LoanDocument::*field; };
struct OptionalKey { const char *key; OptionalDouble LoanDocument::*field; };

constexpr Int16Key kInt16Keys[] = {
    {"LoanType", &LoanDocument::gintLoanType},
    {"Compounding", &LoanDocument::gintCompounding},
    {"DownPaymentUnit", &LoanDocument::gintDownPaymentUnit},
    {"AmortizationUnit", &LoanDocument::gintAmortUnit},
    {"FrequencyOfInstallment", &LoanDocument::gintFreqOfInst},
    {"PeriodsPerYearIndex", &LoanDocument::gintPeriodsPerYearIndex},
};
constexpr DoubleKey kDoubleKeys[] = {
    {"LoanAmount", &LoanDocument::gdblLoanAmount},
    {"AnnualRate", &LoanDocument::gdblAnnualRate},
    {"Amortization", &LoanDocument::glngAmortization},
    {"BasicPayment", &LoanDocument::gdblBasicPayment},
    {"NumberOfPeriods", &LoanDocument::mdblNperTerm},
};
constexpr OptionalKey kOptionalKeys[] = {
    {"PurchasePrice", &LoanDocument::gvarPurchasePrice},
    {"DownPayment", &LoanDocument::gvarDownPayment},
    {"CMHC", &LoanDocument::gvarCMHC},
};

// ---------------------------------------------------------------------------------------------
// Writing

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
    void number(const char *key, double value) { keyed(key, plainDecimal(value, 15).toLatin1()); }
    void single(const char *key, float value) { keyed(key, plainDecimal(double(value), 7).toLatin1()); }
    void optional(const char *key, const OptionalDouble &value)
    {
        keyed(key, value ? plainDecimal(*value, 15).toLatin1() : QByteArray());
    }
    void boolean(const char *key, bool value) { keyed(key, value ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#")); }
    void date(const char *key, DateValue value) { keyed(key, dateItem(value)); }

    // A quoted text item. The reader ends a quoted item at the next double quote and at a line
    // end, so those cannot be written inside it: a quote becomes an apostrophe, a break a space.
    void text(const char *key, const QString &value)
    {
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
    void freeText(const char *key, const QByteArray &encoded)
    {
        integer(key, encoded.size());
        out += encoded;
        endLine();
    }

private:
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
        const QDate date = Functions::ToQDate(day);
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

// ---------------------------------------------------------------------------------------------
// Reading: items and lines from a stream held to the bounds in the header.

class Input
{
public:
    explicit Input(QFile &file) : m_file(file) {}

    enum class Result { Ok, End, TooLong };

    struct Item
    {
        QString text;
        bool quoted = false;
    };

    // One item: leading spaces skipped, a quoted item up to its closing quote (or the line end),
    // an unquoted one up to the next comma or line end; the comma or line end behind it is
    // consumed. A quoted item followed by anything else leaves that for the next item.
    Result item(Item &out)
    {
        while (peek() == ' ' || peek() == '\t')
            advance();
        if (peek() < 0)
            return Result::End;
        m_scratch.clear();
        out.quoted = peek() == '"';
        if (out.quoted) {
            advance();
            for (int c = peek(); c >= 0 && c != '"' && c != '\r' && c != '\n'; c = peek()) {
                if (!take(c))
                    return Result::TooLong;
            }
            if (peek() == '"')
                advance();
            if (peek() == ',')
                advance();
            else
                lineEnd();
        } else {
            for (int c = peek(); c >= 0 && c != ',' && c != '\r' && c != '\n'; c = peek()) {
                if (!take(c))
                    return Result::TooLong;
            }
            while (m_scratch.endsWith(' ') || m_scratch.endsWith('\t'))
                m_scratch.chop(1);
            if (peek() == ',')
                advance();
            else
                lineEnd();
        }
        out.text = CodePage::instance().decode(m_scratch);
        return Result::Ok;
    }

    // The rest of the current line, its line end consumed.
    Result line(QString &out)
    {
        if (peek() < 0)
            return Result::End;
        m_scratch.clear();
        for (int c = peek(); c >= 0 && c != '\r' && c != '\n'; c = peek()) {
            if (!take(c))
                return Result::TooLong;
        }
        lineEnd();
        out = CodePage::instance().decode(m_scratch);
        return Result::Ok;
    }

    bool atEnd() { return peek() < 0; }
    bool hitSizeLimit() const { return m_sizeLimitHit; }

private:
    int peek()
    {
        if (m_pos >= m_buffer.size() && !fill())
            return -1;
        return uchar(m_buffer[m_pos]);
    }
    void advance() { ++m_pos; }
    bool take(int c)
    {
        if (m_scratch.size() >= kMaxTextLength)
            return false;
        m_scratch += char(c);
        advance();
        return true;
    }
    void lineEnd()
    {
        if (peek() == '\r') {
            advance();
            if (peek() == '\n')
                advance();
        } else if (peek() == '\n') {
            advance();
        }
    }
    bool fill()
    {
        if (m_end)
            return false;
        m_buffer = m_file.read(kChunk);
        m_pos = 0;
        m_total += m_buffer.size();
        if (m_buffer.isEmpty()) {
            m_end = true;
            return false;
        }
        if (m_total > kMaxFileBytes) {
            m_sizeLimitHit = m_end = true;
            m_buffer.clear();
            return false;
        }
        return true;
    }

    static constexpr qint64 kChunk = 64 * 1024;
    QFile &m_file;
    QByteArray m_buffer;
    QByteArray m_scratch;
    qsizetype m_pos = 0;
    qint64 m_total = 0;
    bool m_end = false;
    bool m_sizeLimitHit = false;
};

// Numbers are written with a period whatever the locale; the reader also takes the exponent
// form, a leading '+' or spaces inside quotes.
std::optional<double> toDouble(QStringView text)
{
    QStringView t = text.trimmed();
    if (t.startsWith(QLatin1Char('+')))
        t = t.mid(1);
    if (t.isEmpty() || t.size() > 64)
        return std::nullopt;
    char buf[65];
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c > 0x7F)
            return std::nullopt;
        buf[i] = char(c);
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(buf, buf + t.size(), v);
    if (ec != std::errc() || end != buf + t.size())
        return std::nullopt;
    return v;
}

std::optional<qint64> toInteger(QStringView text, qint64 lo, qint64 hi)
{
    if (text == QLatin1String("#TRUE#"))
        return lo <= -1 ? std::optional<qint64>(-1) : std::nullopt;
    if (text == QLatin1String("#FALSE#"))
        return 0;
    const auto v = toDouble(text);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    const double r = std::nearbyint(*v); // whole numbers are the norm; a fraction rounds to even
    if (r < double(lo) || r > double(hi))
        return std::nullopt;
    return qint64(r);
}

// #yyyy-mm-dd# or #yyyy-mm-dd hh:mm:ss#; a plain day number is taken too. A year past 9999 is
// read so that the check of the loan values can name it.
std::optional<DateValue> toDate(QStringView text)
{
    QStringView t = text.trimmed();
    if (!(t.size() >= 2 && t.startsWith(QLatin1Char('#')) && t.endsWith(QLatin1Char('#'))))
        return toDouble(t);
    t = t.mid(1, t.size() - 2).trimmed();
    QStringView datePart = t, timePart;
    if (const qsizetype space = t.indexOf(QLatin1Char(' ')); space >= 0) {
        datePart = t.left(space);
        timePart = t.mid(space + 1).trimmed();
    }
    auto field = [](QStringView s, int maxDigits) -> int {
        if (s.isEmpty() || s.size() > maxDigits)
            return -1;
        int v = 0;
        for (QChar c : s) {
            if (!c.isDigit() || c.unicode() > '9')
                return -1;
            v = v * 10 + (c.unicode() - '0');
        }
        return v;
    };
    const auto dateFields = datePart.split(QLatin1Char('-'));
    if (dateFields.size() != 3)
        return std::nullopt;
    const int y = field(dateFields[0], 6), m = field(dateFields[1], 2), d = field(dateFields[2], 2);
    const QDate date(y, m, d);
    if (y < 0 || m < 0 || d < 0 || !date.isValid())
        return std::nullopt;
    double value = Functions::FromQDate(date);
    if (!timePart.isEmpty()) {
        const auto timeFields = timePart.split(QLatin1Char(':'));
        if (timeFields.size() != 3)
            return std::nullopt;
        const int h = field(timeFields[0], 2), mi = field(timeFields[1], 2), s = field(timeFields[2], 2);
        if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
            return std::nullopt;
        value += (h * 3600 + mi * 60 + s) / 86400.0;
    }
    return value;
}

class Reader
{
public:
    Reader(Input &in, LoanDocument &doc, ColumnProperties &columns, PrintOptions &print)
        : m_in(in), m_doc(doc), m_columns(columns), m_print(print)
    {
    }

    // Reads keys until the end of the file, or until a value ends the reading early.
    void run(const QString &firstKey)
    {
        QString key = firstKey;
        for (;;) {
            if (!handle(key))
                return;
            Input::Item item;
            switch (m_in.item(item)) {
            case Input::Result::End:
                if (m_in.hitSizeLimit())
                    m_stopped = true;
                return;
            case Input::Result::TooLong:
                m_stopped = true;
                return;
            case Input::Result::Ok:
                break;
            }
            // A blank line gives an empty unquoted item: nothing to act on.
            if (item.text.isEmpty() && !item.quoted) {
                key.clear();
                continue;
            }
            key = item.text;
        }
    }

    bool unknownKeys() const { return m_unknownKey; }
    bool stoppedEarly() const { return m_stopped; }

private:
    // Acts on one key; false when the reading is to end.
    bool handle(const QString &key)
    {
        if (key.isEmpty())
            return true;
        if (key == QLatin1String("[Application]") || key == QLatin1String("[LoanData]")
            || key == QLatin1String("[PrintOptions]"))
            return integer(-32768, 32767) && integer(-32768, 32767);
        if (key == QLatin1String("Version"))
            return value().has_value();
        for (const auto &k : kInt16Keys)
            if (key == QLatin1String(k.key))
                return int16(m_doc.*k.field);
        for (const auto &k : kDoubleKeys)
            if (key == QLatin1String(k.key))
                return number(m_doc.*k.field);
        for (const auto &k : kOptionalKeys)
            if (key == QLatin1String(k.key))
                return optional(m_doc.*k.field);
        if (key == QLatin1String("FirstPaymentDue")) {
            const auto v = value();
            const auto d = v ? toDate(*v) : std::nullopt;
            if (!d)
                return stop();
            m_doc.gdtmFirstPaymentDue = *d;
            return true;
        }
        if (key == QLatin1String("Title"))
            return title();
        if (key == QLatin1String("Comments"))
            return comments();
        if (key == QLatin1String("[AnnualRates]"))
            return table(m_doc.gridAnnualRate);
        if (key == QLatin1String("[BasicPayments]"))
            return table(m_doc.gridBasicPayment);
        if (key == QLatin1String("[LumpSums]"))
            return table(m_doc.gridLumpSum);
        if (key == QLatin1String("[ColumnsProperties]"))
            return columnRecords();
        for (const PrintKey &k : printKeys())
            if (key == QLatin1String(k.key))
                return printOption(k);
        // Skipped on its own: its value, if any, is read as the next key.
        m_unknownKey = true;
        return true;
    }

    bool stop()
    {
        m_stopped = true;
        return false;
    }

    // The next item's text; empty when the file ends (or an item is too long).
    std::optional<QString> value()
    {
        Input::Item item;
        if (m_in.item(item) != Input::Result::Ok) {
            m_stopped = true;
            return std::nullopt;
        }
        return item.text;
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

    bool optional(OptionalDouble &field)
    {
        const auto v = value();
        if (!v)
            return false;
        const QStringView t = QStringView(*v).trimmed();
        if (t.isEmpty() || t == QLatin1String("#NULL#")) {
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
    bool title()
    {
        if (!integer(std::numeric_limits<qint32>::min(), kMaxTextLength))
            return false;
        QString line;
        if (m_in.line(line) != Input::Result::Ok)
            return stop();
        m_doc.gstrTitle = line;
        return true;
    }

    // Lines are taken until the text, joined with CR LF, is at least the stored length. With a
    // length of 0 the writer's empty line is consumed as one more item.
    bool comments()
    {
        const auto length = integerValue(std::numeric_limits<qint32>::min(), kMaxTextLength);
        if (!length)
            return false;
        std::optional<QString> text;
        while (qint64(text ? text->size() : 0) < *length) {
            QString line;
            if (m_in.line(line) != Input::Result::Ok) {
                m_doc.gstrComments = text.value_or(QString()); // what was read stays
                return stop();
            }
            if (text)
                *text += QLatin1String("\r\n");
            else
                text.emplace();
            *text += line;
        }
        if (!text) {
            if (!value())
                return false;
            text.emplace();
        }
        m_doc.gstrComments = *text;
        return true;
    }

    // "[Name]",perRecord,n then n records of "Date",day and "Amount",value. The keys of a record
    // are not checked, its place decides. A record cut short by the end of the file is dropped.
    bool table(ChangeTable &t)
    {
        if (!integer(-32768, 32767))
            return false;
        const auto n = integerValue(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        if (!n)
            return false;
        if (*n > kMaxTableRecords)
            return stop();
        if (*n < 1)
            return true;
        t.clear();
        const DisplayFormat &format = m_doc.format();
        for (qint64 i = 1; i <= *n; ++i) {
            double date = 0, amount = 0;
            if (!value() || !number(date) || !value() || !number(amount))
                return false;
            t.addRecord(format.FormatDate(date), format.plainNumber(amount), date);
        }
        return true;
    }

    // "[ColumnsProperties]",perRecord,n then n records of RecordNo, Width, Alignment, Position.
    // The record's place decides its column; a fourteenth record ends the reading.
    bool columnRecords()
    {
        if (!integer(-32768, 32767))
            return false;
        const auto n = integerValue(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        if (!n)
            return false;
        for (qint64 i = 0; i < *n; ++i) {
            if (i >= ColumnProperties::kColumns)
                return stop();
            const auto c = size_t(i);
            if (!value() || !value())
                return false;
            if (!value() || !int16(m_columns.Width[c]))
                return false;
            if (!value() || !int16(m_columns.Alignment[c]))
                return false;
            if (!value() || !int16(m_columns.Position[c]))
                return false;
        }
        return true;
    }

    bool printOption(const PrintKey &k)
    {
        const auto v = value();
        if (!v)
            return false;
        if (k.boolean) {
            const auto n = toInteger(*v, -32768, 32767);
            if (!n)
                return stop();
            m_print.*std::get<qint16 PrintOptions::*>(k.field) = *n != 0 ? -1 : 0;
            return true;
        }
        if (const auto p = std::get_if<qint16 PrintOptions::*>(&k.field)) {
            const auto n = toInteger(*v, -32768, 32767);
            if (!n)
                return stop();
            m_print.**p = qint16(*n);
        } else if (const auto p = std::get_if<float PrintOptions::*>(&k.field)) {
            const auto d = toDouble(*v);
            if (!d)
                return stop();
            m_print.**p = float(*d);
        } else if (const auto p = std::get_if<QString PrintOptions::*>(&k.field)) {
            m_print.**p = *v;
        }
        return true;
    }

    Input &m_in;
    LoanDocument &m_doc;
    ColumnProperties &m_columns;
    PrintOptions &m_print;
    bool m_unknownKey = false;
    bool m_stopped = false;
};

// What a file without (parts of) these sections starts with.
void startRecords(ColumnProperties &columns, PrintOptions &print)
{
    columns.setNewDocumentLayout();
    for (int i = 0; i < ColumnProperties::kColumns; ++i)
        columns.Width[size_t(i)] = ColumnProperties::columnTable()[size_t(i)].minWidth;
    const qint16 initialized = print.OptionsInitialized, changed = print.OptionsChanged;
    print.applyDefaults();
    print.OptionsInitialized = initialized; // the two flags are not part of the file
    print.OptionsChanged = changed;
}

// A layout the grid cannot show is put right: a broken order becomes the default order, an
// unknown alignment or a negative width that column's default. True when anything changed.
bool repairColumns(ColumnProperties &columns)
{
    bool repaired = false;
    if (!columns.positionsValid()) {
        for (int i = 0; i < ColumnProperties::kColumns; ++i)
            columns.Position[size_t(i)] = ColumnProperties::columnTable()[size_t(i)].defaultPosition;
        repaired = true;
    }
    for (int i = 0; i < ColumnProperties::kColumns; ++i) {
        const auto c = size_t(i);
        const qint16 a = columns.Alignment[c];
        if (a != ColumnProperties::kAlignLeft && a != ColumnProperties::kAlignCentre && a != ColumnProperties::kAlignRight) {
            columns.Alignment[c] = ColumnProperties::columnTable()[c].defaultAlignment;
            repaired = true;
        }
        if (columns.Width[c] < 0) {
            columns.Width[c] = ColumnProperties::columnTable()[c].minWidth;
            repaired = true;
        }
    }
    return repaired;
}

// Print options that would index past the paper or header tables, or give a page no size, take
// their default. True when anything changed.
bool repairPrintOptions(PrintOptions &print)
{
    PrintOptions defaults;
    defaults.applyDefaults();
    bool repaired = false;
    auto fix = [&repaired](auto &field, const auto &fallback, bool usable) {
        if (!usable) {
            field = fallback;
            repaired = true;
        }
    };
    fix(print.PageSize, defaults.PageSize, print.PageSize >= 1 && print.PageSize <= qint16(PrintOptions::paperSizes().size()));
    const auto choices = qint16(PrintOptions::headerFooterChoices().size());
    fix(print.HeaderListIndex, defaults.HeaderListIndex, print.HeaderListIndex >= 0 && print.HeaderListIndex < choices);
    fix(print.FooterListIndex, defaults.FooterListIndex, print.FooterListIndex >= 0 && print.FooterListIndex < choices);
    fix(print.Scaling, defaults.Scaling, print.Scaling >= 1);
    fix(print.RowsPerPage, defaults.RowsPerPage, print.RowsPerPage >= 0 && print.RowsPerPage <= 1440);
    // Inches: anything from 0 to the length of the longest paper (17 in.) can be meant.
    auto inches = [](float v) { return std::isfinite(v) && v >= 0 && v <= 17; };
    fix(print.MarginTop, defaults.MarginTop, inches(print.MarginTop));
    fix(print.MarginBottom, defaults.MarginBottom, inches(print.MarginBottom));
    fix(print.MarginLeft, defaults.MarginLeft, inches(print.MarginLeft));
    fix(print.MarginRight, defaults.MarginRight, inches(print.MarginRight));
    fix(print.HeaderEdge, defaults.HeaderEdge, inches(print.HeaderEdge));
    fix(print.FooterEdge, defaults.FooterEdge, inches(print.FooterEdge));
    return repaired;
}

} // namespace

// ---------------------------------------------------------------------------------------------

QByteArray serialize(const LoanDocument &doc, const ColumnProperties &columns, const PrintOptions &print)
{
    Writer w;
    w.out.reserve(2048);
    const CodePage &page = CodePage::instance();

    w.header("[Application]", 1, 1);
    w.text("Version", programVersion());

    w.header("[LoanData]", 17, 1);
    w.integer("LoanType", doc.gintLoanType);
    w.integer("Compounding", doc.gintCompounding);
    QByteArray encoded;
    page.encode(singleLineTitle(doc.gstrTitle), encoded);
    w.freeText("Title", encoded);
    encoded.clear();
    page.encode(crlfComments(doc.gstrComments), encoded);
    w.freeText("Comments", encoded);
    w.optional("PurchasePrice", doc.gvarPurchasePrice);
    w.optional("DownPayment", doc.gvarDownPayment);
    w.integer("DownPaymentUnit", doc.gintDownPaymentUnit);
    w.optional("CMHC", doc.gvarCMHC);
    w.number("LoanAmount", doc.gdblLoanAmount);
    w.number("AnnualRate", doc.gdblAnnualRate);
    w.number("Amortization", doc.glngAmortization);
    w.integer("AmortizationUnit", doc.gintAmortUnit);
    w.integer("FrequencyOfInstallment", doc.gintFreqOfInst);
    w.number("BasicPayment", doc.gdblBasicPayment);
    w.date("FirstPaymentDue", doc.gdtmFirstPaymentDue);
    w.integer("PeriodsPerYearIndex", doc.gintPeriodsPerYearIndex);
    w.number("NumberOfPeriods", doc.mdblNperTerm);

    const QLocale &locale = doc.format().locale();
    const std::pair<const char *, const ChangeTable *> tables[] = {
        {"[AnnualRates]", &doc.gridAnnualRate}, {"[BasicPayments]", &doc.gridBasicPayment}, {"[LumpSums]", &doc.gridLumpSum}};
    for (const auto &[name, table] : tables) {
        w.header(name, 2, table->recordCount());
        for (int r = 1; r <= table->recordCount(); ++r) {
            w.number("Date", table->date(r));
            w.number("Amount", table->value(r, locale));
        }
    }

    w.header("[ColumnsProperties]", 4, ColumnProperties::kColumns);
    for (int i = 0; i < ColumnProperties::kColumns; ++i) {
        const auto c = size_t(i);
        w.integer("RecordNo", i + 1);
        w.integer("Width", columns.Width[c]);
        w.integer("Alignment", columns.Alignment[c]);
        w.integer("Position", columns.Position[c]);
    }

    // The count has always read 25 although 26 options follow.
    w.header("[PrintOptions]", 25, 1);
    for (const PrintKey &k : printKeys()) {
        if (k.boolean)
            w.boolean(k.key, print.*std::get<qint16 PrintOptions::*>(k.field) != 0);
        else if (const auto p = std::get_if<qint16 PrintOptions::*>(&k.field))
            w.integer(k.key, print.**p);
        else if (const auto p = std::get_if<float PrintOptions::*>(&k.field))
            w.single(k.key, print.**p);
        else if (const auto p = std::get_if<QString PrintOptions::*>(&k.field))
            w.text(k.key, print.**p);
    }
    return w.out;
}

bool write(const QString &path, const LoanDocument &doc, const ColumnProperties &columns, const PrintOptions &print,
           QString *error)
{
    const QByteArray bytes = serialize(doc, columns, print);
    QSaveFile file(path);
    // Unbuffered: a buffered flush that writes only part of the data (a full disk, a file size
    // limit) is not reported, and the commit would then replace the file with a truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            if (error)
                *error = file.errorString();
            file.cancelWriting();
            return false;
        }
        done += n;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

ReadResult read(const QString &path, LoanDocument &doc, ColumnProperties &columns, PrintOptions &print)
{
    using Status = ReadResult::Status;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {Status::Missing, fileMessage(path, "' does not exist.")};
    const ReadResult wrongFormat{Status::WrongFormat,
                                 fileMessage(path, "' cannot be opened, because it is in the wrong format or is corrupted.")};
    if (!info.isFile())
        return wrongFormat; // a folder or a device is no document
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Status::Unreadable, fileMessage(path, "' cannot be opened: ") + file.errorString() + QLatin1Char('.')};

    Input in(file);
    Input::Item first;
    if (in.item(first) != Input::Result::Ok || first.text != QLatin1String("[Application]"))
        return wrongFormat;

    startRecords(columns, print);
    Reader reader(in, doc, columns, print);
    reader.run(first.text);
    file.close();

    if (doc.gintFreqOfInst != 0)
        doc.gintPeriodsPerYearIndexTmp = doc.gintPeriodsPerYearIndex;
    if (const QString field = doc.invalidField(); !field.isEmpty())
        return {Status::Invalid, fileMessage(path, "' cannot be opened: ") + field + QLatin1Char('.')};
    // Every editor keeps the records in date order and the engine relies on it.
    doc.gridAnnualRate.sortByDate();
    doc.gridBasicPayment.sortByDate();
    doc.gridLumpSum.sortByDate();

    columns.setTitles();
    const bool columnsRepaired = repairColumns(columns);
    const bool printRepaired = repairPrintOptions(print);

    ReadResult result;
    QStringList notes;
    if (reader.unknownKeys() || reader.stoppedEarly() || columnsRepaired || printRepaired)
        notes << corruptionMessage();
    if (columnsRepaired)
        notes << QStringLiteral("The column layout could not be used and has been reset to the default layout.");
    if (printRepaired)
        notes << QStringLiteral("Page setup values that could not be used have been reset to their defaults.");
    result.message = notes.join(QLatin1Char('\n'));
    return result;
}

} // namespace DocumentFile
