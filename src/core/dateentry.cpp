#include "core/dateentry.h"

#include "core/displayformat.h"

#include <algorithm>

namespace {

// The longest text a date box takes: a long month name with a day and a year to spare.
constexpr qsizetype kMaxLength = 40;

bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'/':
    case u'-':
    case u'.':
    case u',':
    case u' ':
    case 0x00A0:
    case 0x202F:
        return true;
    default:
        return false;
    }
}

struct Token
{
    QString text;
    bool digits;
};

// The text as runs of digits and runs of letters; empty when it holds anything else.
std::optional<std::vector<Token>> tokens(const QString &text)
{
    std::vector<Token> out;
    bool startsToken = true;
    for (const QChar c : text) {
        const bool digit = c.isDigit();
        if (!digit && !c.isLetter()) {
            if (!isSeparator(c))
                return std::nullopt;
            startsToken = true;
            continue;
        }
        if (startsToken || out.back().digits != digit)
            out.push_back({QString(), digit});
        startsToken = false;
        out.back().text += c;
    }
    return out;
}

// The value of a run of 1 to `most` digits (at least `least`), or -1.
int number(const Token &t, int least, int most)
{
    if (!t.digits || t.text.size() < least || t.text.size() > most)
        return -1;
    int v = 0;
    for (const QChar c : t.text)
        v = v * 10 + c.digitValue();
    return v;
}

QString withoutDots(QString s)
{
    s.remove(QLatin1Char('.'));
    return s;
}

} // namespace

DateEntry::DateEntry(const QString &displayFormat, const QLocale &locale, QDate minimum, QDate maximum)
    : m_format(displayFormat), m_locale(locale), m_minimum(minimum), m_maximum(maximum)
{
    int days = 0, months = 0, years = 0;
    for (qsizetype i = 0; i < m_format.size();) {
        const QChar c = m_format[i];
        qsizetype run = 1;
        while (i + run < m_format.size() && m_format[i + run] == c)
            ++run;
        i += run;
        if (c == QLatin1Char('d') && run <= 2) {
            m_parts.push_back(Part::Day);
            ++days;
        } else if (c == QLatin1Char('M')) {
            m_parts.push_back(run <= 2 ? Part::Month : Part::MonthName);
            ++months;
        } else if (c == QLatin1Char('y')) {
            m_parts.push_back(Part::Year);
            ++years;
        }
    }
    // A format without exactly one day, month and year reads as ISO order.
    if (days != 1 || months != 1 || years != 1)
        m_parts = {Part::Year, Part::Month, Part::Day};
}

int DateEntry::monthOfName(const QString &word) const
{
    for (int m = 1; m <= 12; ++m) {
        for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (const QString &name : {m_locale.monthName(m, type), m_locale.standaloneMonthName(m, type)})
                if (!name.isEmpty() && withoutDots(name).compare(word, Qt::CaseInsensitive) == 0)
                    return m;
        }
    }
    return -1;
}

std::optional<QDate> DateEntry::readParts(const QString &text) const
{
    const auto parts = tokens(text);
    if (!parts)
        return std::nullopt;
    const std::vector<Token> &t = *parts;
    // An ISO date is taken in every format: a four-digit year first is never a day or a month.
    const bool iso =
        t.size() == 3 && number(t[0], 4, 4) >= 0 && t[1].digits && t[2].digits && text.count(QLatin1Char('-')) == 2;
    const std::vector<Part> order = iso ? std::vector<Part>{Part::Year, Part::Month, Part::Day} : m_parts;
    if (t.size() != order.size())
        return std::nullopt;
    int y = -1, m = -1, d = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        switch (order[i]) {
        case Part::Day:
            d = number(t[i], 1, 2);
            break;
        case Part::Month:
            m = number(t[i], 1, 2);
            break;
        case Part::MonthName:
            m = t[i].digits ? number(t[i], 1, 2) : monthOfName(t[i].text);
            break;
        case Part::Year:
            y = number(t[i], 4, 4);
            break;
        }
    }
    if (y < 0 || m < 0 || d < 0)
        return std::nullopt;
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

DateEntry::Result DateEntry::read(const QString &text) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {Status::Empty, {}};
    const auto date = readParts(t);
    if (!date)
        return {Status::NotADate, {}};
    if (*date < m_minimum || *date > m_maximum)
        return {Status::OutOfRange, *date};
    return {Status::Date, *date};
}

QString DateEntry::text(QDate date) const { return date.isValid() ? m_locale.toString(date, m_format) : QString(); }

QString DateEntry::refusal(const Result &result, const QString &text) const
{
    const QString from = this->text(m_minimum), to = this->text(m_maximum);
    switch (result.status) {
    case Status::Date:
        break;
    case Status::Empty:
        return tr("Type a date from %1 to %2, as %3.").arg(from, to, DisplayFormat::dateFormatName(m_format));
    case Status::NotADate:
        return tr("\u201C%1\u201D is not a date. Type a date from %2 to %3, as %4.")
            .arg(text.trimmed(), from, to, DisplayFormat::dateFormatName(m_format));
    case Status::OutOfRange:
        return tr("%1 is outside the dates allowed here, %2 to %3.").arg(this->text(result.date), from, to);
    }
    return {};
}

bool DateEntry::acceptsWhileTyping(const QString &text) const
{
    if (text.size() > kMaxLength)
        return false;
    const bool names = std::find(m_parts.begin(), m_parts.end(), Part::MonthName) != m_parts.end();
    for (const QChar c : text)
        if (!c.isDigit() && !isSeparator(c) && !(names && c.isLetter()))
            return false;
    return true;
}
