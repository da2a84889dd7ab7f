#include "documentfile.h"

#include "codepage.h"
#include "columnproperties.h"
#include "displayformat.h"
#include "functions.h"
#include "loandocument.h"
#include "loanlimits.h"
#include "messagesink.h"
#include "printoptions.h"
#include "safesave.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DocumentFile {
namespace {

QString fileMessage(const QString &path, const char *tail)
{
    return QStringLiteral("File '") + path + QLatin1String(tail);
}

// ---------------------------------------------------------------------------------------------
// The print options in file order, with the form of each.

using PrintField = std::variant<qint16 PrintOptions::*, float PrintOptions::*, QString PrintOptions::*>;
struct PrintKey
{
    const char *key;
    PrintField field;
    bool boolean = false; // Orientation: #TRUE# / #FALSE#, held as -1 / 0
    // A number's range, the page setup dialog's (a check box gives 0 or 1, a list its positions).
    double lowest = 0, highest = 0;
};

constexpr double kMinInches = PrintOptions::kMinInches, kMaxInches = PrintOptions::kMaxInches;
constexpr double kHeaderChoices =
    std::tuple_size_v<std::remove_reference_t<decltype(PrintOptions::headerFooterChoices())>>;
constexpr double kPaperSizes = std::tuple_size_v<std::remove_reference_t<decltype(PrintOptions::paperSizes())>>;

const std::array<PrintKey, 26> &printKeys()
{
    static const std::array<PrintKey, 26> keys = {{
        {"Orientation", &PrintOptions::Orientation, true},
        {"GridLines", &PrintOptions::GridLines, false, 0, 1},
        {"RepeatHeading", &PrintOptions::RepeatHeading, false, 0, 1},
        {"BlackAndWhite", &PrintOptions::BlackAndWhite, false, 0, 1},
        {"MarginTop", &PrintOptions::MarginTop, false, kMinInches, kMaxInches},
        {"MarginBottom", &PrintOptions::MarginBottom, false, kMinInches, kMaxInches},
        {"MarginLeft", &PrintOptions::MarginLeft, false, kMinInches, kMaxInches},
        {"MarginRight", &PrintOptions::MarginRight, false, kMinInches, kMaxInches},
        {"CenterHorizontally", &PrintOptions::CenterHorizontally, false, 0, 1},
        {"CenterVertically", &PrintOptions::CenterVertically, false, 0, 1},
        {"Scaling", &PrintOptions::Scaling, false, PrintOptions::kMinScaling, PrintOptions::kMaxScaling},
        {"HeaderEdge", &PrintOptions::HeaderEdge, false, kMinInches, kMaxInches},
        {"FooterEdge", &PrintOptions::FooterEdge, false, kMinInches, kMaxInches},
        {"HeaderListIndex", &PrintOptions::HeaderListIndex, false, 0, kHeaderChoices - 1},
        {"FooterListIndex", &PrintOptions::FooterListIndex, false, 0, kHeaderChoices - 1},
        {"CustomHeader", &PrintOptions::CustomHeader},
        {"CustomFooter", &PrintOptions::CustomFooter},
        {"PageSize", &PrintOptions::PageSize, false, 1, kPaperSizes},
        {"HeaderLeft", &PrintOptions::HeaderLeft},
        {"HeaderCenter", &PrintOptions::HeaderCenter},
        {"HeaderRight", &PrintOptions::HeaderRight},
        {"FooterLeft", &PrintOptions::FooterLeft},
        {"FooterCenter", &PrintOptions::FooterCenter},
        {"FooterRight", &PrintOptions::FooterRight},
        {"RowsPerPage", &PrintOptions::RowsPerPage, false, PrintOptions::kMinRowsPerPage,
         PrintOptions::kMaxRowsPerPage},
        {"TitleComments", &PrintOptions::TitleComments, false, 0, 1},
    }};
    return keys;
}

// The loan's codes (16-bit numbers in the file), the plain doubles and the optional ones.
struct CodeKey
{
    const char *key;
    void (*set)(LoanDocument &doc, qint16 number);
};
struct DoubleKey
{
    const char *key;
    double LoanDocument::*field;
};
struct OptionalKey
{
    const char *key;
    OptionalDouble LoanDocument::*field;
};

// A code's number goes into its enum as it stands; LoanDocument::invalidField refuses a number
// that is no code before the document is used.
template <auto Field>
void setCode(LoanDocument &doc, qint16 number)
{
    using Code = std::remove_reference_t<decltype(doc.*Field)>;
    doc.*Field = static_cast<Code>(number);
}

constexpr CodeKey kCodeKeys[] = {
    {"LoanType", setCode<&LoanDocument::loanType>},
    {"Compounding", setCode<&LoanDocument::compounding>},
    // A flag: -1 (true) in the files written, and any number but 0 reads as true.
    {"DownPaymentUnit", [](LoanDocument &doc, qint16 number) { doc.downPaymentInPercent = number != 0; }},
    {"AmortizationUnit", setCode<&LoanDocument::amortUnit>},
    {"FrequencyOfInstallment", setCode<&LoanDocument::frequency>},
    {"PeriodsPerYearIndex", setCode<&LoanDocument::periodsPerYearChoice>},
};
constexpr DoubleKey kDoubleKeys[] = {
    {"LoanAmount", &LoanDocument::gdblLoanAmount},    {"AnnualRate", &LoanDocument::gdblAnnualRate},
    {"Amortization", &LoanDocument::amortization},    {"BasicPayment", &LoanDocument::gdblBasicPayment},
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
    void boolean(const char *key, bool value)
    {
        keyed(key, value ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"));
    }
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
// Reading: items and lines from a stream held to the bounds in the header. The reader works on
// the file's bytes: every key is plain ASCII, and only the texts the document keeps are decoded.
// One pass, no allocation per item, so that a file up to the size cap is read in well under a
// second whatever it holds.

class Input
{
public:
    explicit Input(QFile &file) : m_file(file) {}

    enum class Result
    {
        Ok,
        End,
        TooLong
    };

    // One item: leading spaces skipped, a quoted item up to its closing quote (or the line end),
    // an unquoted one up to the next comma or line end; the comma or line end behind it is
    // consumed. A quoted item followed by anything else leaves that for the next item. The
    // item's bytes stay in text() until the next call. TooLong: the item is longer than the
    // cap, or the file holds more items than any document.
    Result item(bool &quoted)
    {
        if (++m_items > kMaxItems)
            return Result::TooLong;
        while (peek() == ' ' || peek() == '\t')
            advance();
        if (peek() < 0)
            return Result::End;
        quoted = peek() == '"';
        if (quoted) {
            advance();
            if (!takeUntil([](uchar c) { return c == '"' || c == '\r' || c == '\n'; }))
                return Result::TooLong;
            keepText();
            if (peek() == '"')
                advance();
        } else {
            if (!takeUntil([](uchar c) { return c == ',' || c == '\r' || c == '\n'; }))
                return Result::TooLong;
            while (m_text.endsWith(' ') || m_text.endsWith('\t'))
                m_text.chop(1);
            keepText();
        }
        if (peek() == ',')
            advance();
        else
            lineEnd();
        return Result::Ok;
    }

    // The rest of the current line into text(), its line end consumed.
    Result line()
    {
        if (peek() < 0)
            return Result::End;
        if (!takeUntil([](uchar c) { return c == '\r' || c == '\n'; }))
            return Result::TooLong;
        keepText();
        lineEnd();
        return Result::Ok;
    }

    QByteArrayView text() const { return m_text; }
    bool hitSizeLimit() const { return m_sizeLimitHit; }

private:
    int peek()
    {
        if (m_pos >= m_buffer.size() && !fill())
            return -1;
        return uchar(m_buffer[m_pos]);
    }
    void advance() { ++m_pos; }

    // The item's bytes up to the next stop byte (or the end of the file) become text(): a view
    // into the buffer when they lie within it, else a copy; false when the item would be longer
    // than the cap.
    template <typename Stop>
    bool takeUntil(Stop isStop)
    {
        m_text = {};
        bool copied = false;
        for (;;) {
            if (m_pos >= m_buffer.size() && !fill())
                return true;
            const char *begin = m_buffer.constData() + m_pos;
            const char *end = m_buffer.constData() + m_buffer.size();
            const char *p = begin;
            while (p < end && !isStop(uchar(*p)))
                ++p;
            const qsizetype n = p - begin;
            if ((copied ? m_scratch.size() : m_text.size()) + n > kMaxTextLength)
                return false;
            m_pos += n;
            if (!copied && p < end) {
                m_text = QByteArrayView(begin, n);
                return true;
            }
            // The item runs on into the next chunk: it is gathered in the scratch buffer.
            if (!copied) {
                m_scratch.resize(0);
                copied = true;
            }
            m_scratch.append(begin, n);
            m_text = m_scratch;
            if (p < end)
                return true;
        }
    }
    // The item's text is about to outlive the buffer (the bytes behind it, which the reading
    // of its separator looks at, may lie in the next chunk): it moves to the scratch buffer.
    void keepText()
    {
        if (m_text.data() == m_scratch.constData() || m_pos + 3 < m_buffer.size())
            return;
        m_scratch = m_text.toByteArray();
        m_text = m_scratch;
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
    // Bytes past the size cap are never looked at; that there are some is remembered.
    bool fill()
    {
        if (m_end)
            return false;
        m_pos = 0;
        if (m_total >= kMaxFileBytes) {
            char extra;
            m_sizeLimitHit = m_file.read(&extra, 1) == 1;
            m_end = true;
            m_buffer.resize(0);
            return false;
        }
        m_buffer.resize(qsizetype(std::min<qint64>(kChunk, kMaxFileBytes - m_total)));
        const qint64 n = m_file.read(m_buffer.data(), m_buffer.size());
        if (n <= 0) {
            m_end = true;
            m_buffer.resize(0);
            return false;
        }
        m_buffer.resize(qsizetype(n));
        m_total += n;
        return true;
    }

    static constexpr qint64 kChunk = 1024 * 1024;
    // More items than the fullest document holds (three full change tables of four items a
    // record, and a few hundred more) mean a damaged file: the reading ends there.
    static constexpr qint64 kMaxItems = 4 * 3 * qint64(kMaxTableRecords) + 100000;
    qint64 m_items = 0;
    QFile &m_file;
    QByteArray m_buffer;
    QByteArray m_scratch;
    QByteArrayView m_text;
    qsizetype m_pos = 0;
    qint64 m_total = 0;
    bool m_end = false;
    bool m_sizeLimitHit = false;
};

// The white space the reader has always trimmed: ASCII spaces and controls and the code page's
// no-break space.
bool isSpace(uchar c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xA0; }

QByteArrayView trimmed(QByteArrayView t)
{
    while (!t.isEmpty() && isSpace(uchar(t.front())))
        t = t.sliced(1);
    while (!t.isEmpty() && isSpace(uchar(t.back())))
        t.chop(1);
    return t;
}

QString decoded(QByteArrayView bytes) { return CodePage::instance().decode(bytes.toByteArray()); }

// Numbers are written with a period whatever the locale; the reader also takes the exponent
// form, a leading '+' or spaces inside quotes.
std::optional<double> toDouble(QByteArrayView text)
{
    QByteArrayView t = trimmed(text);
    if (t.startsWith('+'))
        t = t.sliced(1);
    if (t.isEmpty() || t.size() > 64)
        return std::nullopt;
    for (const char c : t)
        if (uchar(c) > 0x7F)
            return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return v;
}

std::optional<qint64> toInteger(QByteArrayView text, qint64 lo, qint64 hi)
{
    if (text == QByteArrayView("#TRUE#"))
        return lo <= -1 ? std::optional<qint64>(-1) : std::nullopt;
    if (text == QByteArrayView("#FALSE#"))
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
std::optional<DateValue> toDate(QByteArrayView text)
{
    QByteArrayView t = trimmed(text);
    if (!(t.size() >= 2 && t.startsWith('#') && t.endsWith('#')))
        return toDouble(t);
    t = trimmed(t.sliced(1, t.size() - 2));
    if (t.size() > 64)
        return std::nullopt;
    QByteArrayView datePart = t, timePart;
    if (const qsizetype space = t.indexOf(' '); space >= 0) {
        datePart = t.first(space);
        timePart = trimmed(t.sliced(space + 1));
    }
    auto field = [](QByteArrayView s, int maxDigits) -> int {
        if (s.isEmpty() || s.size() > maxDigits)
            return -1;
        int v = 0;
        for (const char c : s) {
            if (c < '0' || c > '9')
                return -1;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    // Exactly three fields separated by `sep`, or none.
    auto split3 = [](QByteArrayView s, char sep, std::array<QByteArrayView, 3> &out) {
        for (int i = 0; i < 2; ++i) {
            const qsizetype at = s.indexOf(sep);
            if (at < 0)
                return false;
            out[size_t(i)] = s.first(at);
            s = s.sliced(at + 1);
        }
        out[2] = s;
        return s.indexOf(sep) < 0;
    };
    std::array<QByteArrayView, 3> dateFields, timeFields;
    if (!split3(datePart, '-', dateFields))
        return std::nullopt;
    const int y = field(dateFields[0], 6), m = field(dateFields[1], 2), d = field(dateFields[2], 2);
    const QDate date(y, m, d);
    if (y < 0 || m < 0 || d < 0 || !date.isValid())
        return std::nullopt;
    double value = Functions::FromQDate(date);
    if (!timePart.isEmpty()) {
        if (!split3(timePart, ':', timeFields))
            return std::nullopt;
        const int h = field(timeFields[0], 2), mi = field(timeFields[1], 2), s = field(timeFields[2], 2);
        if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
            return std::nullopt;
        value += (h * 3600 + mi * 60 + s) / 86400.0;
    }
    return value;
}

// The items of the loan a complete file holds, in file order.
constexpr const char *kLoanItems[] = {"LoanType",
                                      "Compounding",
                                      "Title",
                                      "Comments",
                                      "PurchasePrice",
                                      "DownPayment",
                                      "DownPaymentUnit",
                                      "CMHC",
                                      "LoanAmount",
                                      "AnnualRate",
                                      "Amortization",
                                      "AmortizationUnit",
                                      "FrequencyOfInstallment",
                                      "BasicPayment",
                                      "FirstPaymentDue",
                                      "PeriodsPerYearIndex",
                                      "NumberOfPeriods"};
constexpr int kLoanItemCount = int(std::size(kLoanItems));

// What a key asks the reader to do.
struct Action
{
    enum Kind
    {
        Header,
        Version,
        Code,
        Double,
        Optional,
        FirstPaymentDue,
        Title,
        Comments,
        Table,
        Columns,
        Print
    } kind;
    int index = 0; // into the key table of its kind
    int loanItem = -1; // into kLoanItems
};

// The keys, grouped by length and first byte for `actionOf`.
const std::vector<std::pair<std::string_view, Action>> &actions()
{
    static const std::vector<std::pair<std::string_view, Action>> table = [] {
        std::vector<std::pair<std::string_view, Action>> t;
        auto loanItem = [](const char *key) {
            for (int i = 0; i < kLoanItemCount; ++i)
                if (qstrcmp(kLoanItems[i], key) == 0)
                    return i;
            return -1;
        };
        auto add = [&](const char *key, Action::Kind kind, int index = 0) {
            t.push_back({key, Action{kind, index, loanItem(key)}});
        };
        for (const char *k : {"[Application]", "[LoanData]", "[PrintOptions]"})
            add(k, Action::Header);
        add("Version", Action::Version);
        for (int i = 0; i < int(std::size(kCodeKeys)); ++i)
            add(kCodeKeys[i].key, Action::Code, i);
        for (int i = 0; i < int(std::size(kDoubleKeys)); ++i)
            add(kDoubleKeys[i].key, Action::Double, i);
        for (int i = 0; i < int(std::size(kOptionalKeys)); ++i)
            add(kOptionalKeys[i].key, Action::Optional, i);
        add("FirstPaymentDue", Action::FirstPaymentDue);
        add("Title", Action::Title);
        add("Comments", Action::Comments);
        add("[AnnualRates]", Action::Table, 0);
        add("[BasicPayments]", Action::Table, 1);
        add("[LumpSums]", Action::Table, 2);
        add("[ColumnsProperties]", Action::Columns);
        for (int i = 0; i < int(printKeys().size()); ++i)
            add(printKeys()[size_t(i)].key, Action::Print, i);
        // By length, then by first byte, so that the keys sharing both stand together.
        std::sort(t.begin(), t.end(), [](const auto &x, const auto &y) {
            return std::pair(x.first.size(), x.first) < std::pair(y.first.size(), y.first);
        });
        return t;
    }();
    return table;
}

// Most items of a damaged file are no key: the length and the first byte rule them out before
// any comparison.
struct KeyIndex
{
    static constexpr int kMaxLength = 24;
    // For each length and first byte, the first entry of `actions()` with them, plus one.
    std::array<std::array<quint8, 128>, kMaxLength + 1> first{};

    KeyIndex()
    {
        const auto &t = actions();
        for (size_t i = t.size(); i-- > 0;) {
            const std::string_view k = t[i].first;
            Q_ASSERT(k.size() <= size_t(kMaxLength) && uchar(k[0]) < 128 && i < 255);
            first[k.size()][uchar(k[0])] = quint8(i + 1);
        }
    }
};

const Action *actionOf(QByteArrayView key)
{
    static const KeyIndex index;
    if (key.size() > KeyIndex::kMaxLength || uchar(key[0]) >= 128)
        return nullptr;
    const int start = index.first[size_t(key.size())][uchar(key[0])];
    if (start == 0)
        return nullptr;
    const std::string_view k(key.data(), size_t(key.size()));
    const auto &t = actions();
    for (size_t i = size_t(start - 1); i < t.size() && t[i].first.size() == k.size() && t[i].first[0] == k[0]; ++i)
        if (t[i].first == k)
            return &t[i].second;
    return nullptr;
}

class Reader
{
public:
    Reader(Input &in, LoanDocument &doc, ColumnProperties &columns, PrintOptions &print)
        : m_in(in), m_doc(doc), m_columns(columns), m_print(print)
    {}

    // Reads keys until the end of the file, or until a value ends the reading early. The first
    // key has been read already and stands in the input's text.
    void run()
    {
        for (;;) {
            if (!handle(m_in.text()))
                return;
            bool quoted = false;
            switch (m_in.item(quoted)) {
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
        }
    }

    bool unknownKeys() const { return m_unknownKey; }
    bool stoppedEarly() const { return m_stopped; }
    // Whether the file ended before every item of the loan was read.
    bool loanIncomplete() const { return m_loanItemsSeen != (1u << kLoanItemCount) - 1; }

private:
    // Acts on one key; false when the reading is to end. An empty item (a blank line, or "")
    // is nothing to act on.
    bool handle(QByteArrayView key)
    {
        if (key.isEmpty())
            return true;
        const Action *found = actionOf(key);
        if (!found) {
            // Skipped on its own: its value, if any, is read as the next key.
            m_unknownKey = true;
            return true;
        }
        const Action a = *found;
        bool ok = false;
        switch (a.kind) {
        case Action::Header:
            ok = integer(-32768, 32767) && integer(-32768, 32767);
            break;
        case Action::Version:
            ok = value().has_value();
            break;
        case Action::Code: {
            qint16 number = 0;
            ok = int16(number);
            if (ok)
                kCodeKeys[a.index].set(m_doc, number);
            break;
        }
        case Action::Double:
            ok = number(m_doc.*kDoubleKeys[a.index].field);
            break;
        case Action::Optional:
            ok = optional(m_doc.*kOptionalKeys[a.index].field);
            break;
        case Action::FirstPaymentDue: {
            const auto v = value();
            const auto d = v ? toDate(*v) : std::nullopt;
            if (!d)
                return stop();
            m_doc.gdtmFirstPaymentDue = *d;
            ok = true;
            break;
        }
        case Action::Title:
            ok = title();
            break;
        case Action::Comments:
            ok = comments();
            break;
        case Action::Table: {
            ChangeTable *const tables[] = {&m_doc.gridAnnualRate, &m_doc.gridBasicPayment, &m_doc.gridLumpSum};
            ok = table(*tables[a.index]);
            break;
        }
        case Action::Columns:
            ok = columnRecords();
            break;
        case Action::Print:
            ok = printOption(printKeys()[size_t(a.index)]);
            break;
        }
        if (ok && a.loanItem >= 0)
            m_loanItemsSeen |= 1u << a.loanItem;
        return ok;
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
        if (m_in.item(quoted) != Input::Result::Ok) {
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
    bool title()
    {
        if (!integer(std::numeric_limits<qint32>::min(), kMaxTextLength))
            return false;
        if (m_in.line() != Input::Result::Ok)
            return stop();
        m_doc.gstrTitle = decoded(m_in.text());
        return true;
    }

    // Lines are taken until the text, joined with CR LF, is at least the stored length. With a
    // length of 0 the writer's empty line is consumed as one more item. Comments longer than
    // the cap end the reading, what fits within it kept.
    bool comments()
    {
        const auto length = integerValue(std::numeric_limits<qint32>::min(), kMaxTextLength);
        if (!length)
            return false;
        std::optional<QByteArray> text;
        while (qint64(text ? text->size() : 0) < *length) {
            if (m_in.line() != Input::Result::Ok) {
                m_doc.gstrComments = decoded(text.value_or(QByteArray())); // what was read stays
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
                m_doc.gstrComments = decoded(*text);
                return stop();
            }
        }
        if (!text) {
            if (!value())
                return false;
            text.emplace();
        }
        m_doc.gstrComments = decoded(*text);
        return true;
    }

    // "[Name]",perRecord,n then n records of "Date",day and "Amount",value. The keys of a record
    // are not checked, its place decides. A record cut short by the end of the file is dropped.
    // A file holds each table once; records past three full tables end the reading.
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
            if (++m_tableRecords > 3 * qint64(kMaxTableRecords))
                return stop();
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
            m_print.**p = decoded(*v);
        }
        return true;
    }

    Input &m_in;
    LoanDocument &m_doc;
    ColumnProperties &m_columns;
    PrintOptions &m_print;
    bool m_unknownKey = false;
    bool m_stopped = false;
    quint32 m_loanItemsSeen = 0;
    qint64 m_tableRecords = 0;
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
            columns.Position[size_t(i)] = ColumnProperties::columnTable()[size_t(i)].defaultPosition();
        repaired = true;
    }
    for (int i = 0; i < ColumnProperties::kColumns; ++i) {
        const auto c = size_t(i);
        const qint16 a = columns.Alignment[c];
        if (a != ColumnProperties::kAlignLeft && a != ColumnProperties::kAlignCentre
            && a != ColumnProperties::kAlignRight) {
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

// Print options the page setup dialog cannot give (a scaling of 5 %, a negative margin, a check
// box of 5, a paper code past the list) take the nearest value it can; a margin that is no number
// takes its default. True when anything changed.
bool repairPrintOptions(PrintOptions &print)
{
    PrintOptions defaults;
    defaults.applyDefaults();
    bool repaired = false;
    for (const PrintKey &k : printKeys()) {
        if (k.boolean)
            continue;
        if (const auto p = std::get_if<qint16 PrintOptions::*>(&k.field)) {
            qint16 &v = print.**p;
            const auto within = qint16(std::clamp(double(v), k.lowest, k.highest));
            repaired |= within != v;
            v = within;
        } else if (const auto p = std::get_if<float PrintOptions::*>(&k.field)) {
            float &v = print.**p;
            const float within = std::isfinite(v) ? std::clamp(v, float(k.lowest), float(k.highest)) : defaults.**p;
            repaired |= !(within == v);
            v = within;
        }
    }
    return repaired;
}

// What the user is told of each change table the engine stops applying part-way (see
// LoanDocument::StoppedRecords): the record, why, and that the later ones are left out. Only a
// table holding such a record is computed for it, so opening any other file costs nothing more.
QStringList stoppedTableNotes(LoanDocument &doc)
{
    if (!doc.mayStopAChangeTable())
        return {};
    doc.Calculate();
    // Named as the file holds them, the same in every locale: the date as yyyy-mm-dd, the value
    // as a plain number.
    const DateValue start = doc.termDates().start();
    QStringList notes;
    auto note = [&](const ChangeTable &table, int r, const char *what, const QString &value, const QString &reason,
                    const char *later) {
        notes << QStringLiteral("The %1 of %2 dated %3 %4: the schedule leaves it and every %5 after it out.")
                     .arg(QLatin1String(what), value, Functions::ToQDate(table.date(r)).toString(Qt::ISODate), reason,
                          QLatin1String(later));
    };
    auto sameDateAsBefore = [](const ChangeTable &table, int r) { return r > 1 && table.date(r) == table.date(r - 1); };
    const QLocale &locale = doc.format().locale();
    const LoanDocument::StoppedRecords &at = doc.stoppedRecords;
    if (const int r = at.annualRate)
        note(doc.gridAnnualRate, r, "rate change", plainDecimal(doc.gridAnnualRate.value(r, locale)) + QLatin1Char('%'),
             sameDateAsBefore(doc.gridAnnualRate, r) ? QStringLiteral("has the due date of the rate change before it")
                                                     : QStringLiteral("is not on a due date"),
             "rate change");
    if (const int r = at.basicPayment)
        note(doc.gridBasicPayment, r, "payment change", plainDecimal(doc.GetBasicPayment(r)),
             sameDateAsBefore(doc.gridBasicPayment, r)
                 ? QStringLiteral("has the due date of the payment change before it")
                 : QStringLiteral("is not on a due date"),
             "payment change");
    if (const int r = at.lumpSum)
        note(doc.gridLumpSum, r, "lump sum", plainDecimal(doc.GetLumpSumAmount(r)),
             doc.gridLumpSum.date(r) <= start ? QStringLiteral("is not after the loan's start")
                                              : QStringLiteral("falls on the payment date of the lump sum before it"),
             "lump sum");
    return notes;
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
    w.integer("LoanType", codeNumber(doc.loanType));
    w.integer("Compounding", codeNumber(doc.compounding));
    QByteArray encoded;
    page.encode(singleLineTitle(doc.gstrTitle), encoded);
    w.freeText("Title", encoded);
    encoded.clear();
    page.encode(crlfComments(doc.gstrComments), encoded);
    w.freeText("Comments", encoded);
    w.optional("PurchasePrice", doc.gvarPurchasePrice);
    w.optional("DownPayment", doc.gvarDownPayment);
    w.integer("DownPaymentUnit", doc.downPaymentInPercent ? -1 : 0);
    w.optional("CMHC", doc.gvarCMHC);
    w.number("LoanAmount", doc.gdblLoanAmount);
    w.number("AnnualRate", doc.gdblAnnualRate);
    w.number("Amortization", doc.amortization);
    w.integer("AmortizationUnit", codeNumber(doc.amortUnit));
    w.integer("FrequencyOfInstallment", codeNumber(doc.frequency));
    w.number("BasicPayment", doc.gdblBasicPayment);
    w.date("FirstPaymentDue", doc.gdtmFirstPaymentDue);
    w.integer("PeriodsPerYearIndex", codeNumber(doc.periodsPerYearChoice));
    w.number("NumberOfPeriods", doc.mdblNperTerm);

    const QLocale &locale = doc.format().locale();
    const std::pair<const char *, const ChangeTable *> tables[] = {{"[AnnualRates]", &doc.gridAnnualRate},
                                                                   {"[BasicPayments]", &doc.gridBasicPayment},
                                                                   {"[LumpSums]", &doc.gridLumpSum}};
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
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Values the reader would refuse are never written: the saved file must open again.
    if (const QString field = doc.invalidField(); !field.isEmpty())
        return fail(QStringLiteral("the document holds a value the file cannot keep (%1)").arg(field));
    return SafeSave::write(path, serialize(doc, columns, print), error);
}

ReadResult read(const QString &path, LoanDocument &doc, ColumnProperties &columns, PrintOptions &print)
{
    using Status = ReadResult::Status;
    if (path.isEmpty())
        return {Status::Missing, fileMessage(path, "' does not exist.")};
    const QByteArray native = QFile::encodeName(path);
    struct stat st
    {};
    if (::stat(native.constData(), &st) != 0) {
        if (errno == EACCES)
            return {
                Status::Unreadable,
                fileMessage(path, "' cannot be opened: a folder on its path cannot be entered (permission denied).")};
        return {Status::Missing, fileMessage(path, "' does not exist.")};
    }
    if (S_ISDIR(st.st_mode))
        return {Status::Unreadable, fileMessage(path, "' cannot be opened: it is a folder.")};
    if (!S_ISREG(st.st_mode))
        return {Status::Unreadable,
                fileMessage(path, "' cannot be opened: it is not a regular file (a FIFO, a device or a socket).")};
    const ReadResult wrongFormat{
        Status::WrongFormat,
        fileMessage(path, "' cannot be opened, because it is in the wrong format or is corrupted.")};
    // Opened without waiting, and checked again once open: a FIFO put in the file's place in the
    // meantime must not block the program.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {Status::Unreadable,
                fileMessage(path, "' cannot be opened: ") + QString::fromLocal8Bit(std::strerror(errno))
                    + QLatin1Char('.')};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {Status::Unreadable,
                fileMessage(path, "' cannot be opened: it is not a regular file (a FIFO, a device or a socket).")};
    }
    // O_NONBLOCK stays: a regular file reads as ever, and a kernel file that only looks regular
    // (/proc/kmsg) fails at once instead of blocking the read forever.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Status::Unreadable, fileMessage(path, "' cannot be opened: ") + file.errorString() + QLatin1Char('.')};
    }

    Input in(file);
    bool quoted = false;
    if (in.item(quoted) != Input::Result::Ok || in.text() != QByteArrayView("[Application]"))
        return wrongFormat;

    startRecords(columns, print);
    Reader reader(in, doc, columns, print);
    reader.run();
    file.close();

    if (doc.frequency != PaymentFrequency::Monthly)
        doc.weeklyPeriodsPerYearChoice = doc.periodsPerYearChoice;
    if (const QString field = doc.invalidField(); !field.isEmpty())
        return {Status::Invalid, fileMessage(path, "' cannot be opened: ") + field + QLatin1Char('.')};
    // Every editor keeps the records in date order and the engine relies on it.
    doc.gridAnnualRate.sortByDate();
    doc.gridBasicPayment.sortByDate();
    doc.gridLumpSum.sortByDate();

    const QStringList stopped = stoppedTableNotes(doc);

    columns.setTitles();
    const bool columnsRepaired = repairColumns(columns);
    const bool printRepaired = repairPrintOptions(print);

    ReadResult result;
    QStringList notes;
    if (reader.unknownKeys() || reader.stoppedEarly() || reader.loanIncomplete() || columnsRepaired || printRepaired
        || !stopped.isEmpty())
        notes << corruptionMessage();
    notes << stopped;
    if (columnsRepaired)
        notes << QStringLiteral("The column layout could not be used and has been reset to the default layout.");
    if (printRepaired)
        notes << QStringLiteral(
            "Page setup values outside the page setup's limits have been set to the nearest value within them.");
    result.message = notes.join(QLatin1Char('\n'));
    doc.readWithNotice = !result.message.isEmpty();
    return result;
}

} // namespace DocumentFile
