#include "fonts/scheduletextmeasurer.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "core/schedule.h"
#include "fonts/textmeter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QSet>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Every character that can stand next to a digit in a cell text of this locale.
QString neighbourAlphabet(const QLocale &locale)
{
    QString alphabet;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        alphabet += QChar(c);
    alphabet += locale.currencySymbol() + locale.negativeSign() + locale.positiveSign() + locale.decimalPoint()
        + locale.groupSeparator() + locale.percent() + locale.toCurrencyString(-1.0, locale.currencySymbol(), 2);
    for (int m = 1; m <= 12; ++m)
        alphabet += locale.monthName(m, QLocale::LongFormat) + locale.monthName(m, QLocale::ShortFormat);
    for (int d = 1; d <= 7; ++d)
        alphabet += locale.dayName(d, QLocale::LongFormat) + locale.dayName(d, QLocale::ShortFormat);
    return alphabet;
}

// All digits have the same advance and no pair of a digit and any neighbour is kerned.
bool isDigitNeutral(const QFont &font, QPaintDevice *device, const QLocale &locale)
{
    if (locale.zeroDigit() != QLatin1String("0"))
        return false;
    const QFontMetricsF f = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const qreal digit = f.horizontalAdvance(QStringLiteral("0"));
    QString digits;
    for (char c = '0'; c <= '9'; ++c) {
        digits += QLatin1Char(c);
        if (f.horizontalAdvance(QString(QLatin1Char(c))) != digit)
            return false;
    }
    QSet<QChar> seen;
    for (QChar c : neighbourAlphabet(locale)) {
        if (seen.contains(c) || c.isSurrogate())
            continue;
        seen.insert(c);
        const qreal advance = f.horizontalAdvance(QString(c));
        for (QChar d : digits) {
            if (f.horizontalAdvance(QString(c) + d) != advance + digit
                || f.horizontalAdvance(QString(d) + c) != advance + digit)
                return false;
        }
    }
    return true;
}

// The check measures a few thousand texts; every grid asks it of the same font, so each answer
// is kept for the length of the run.
bool isDigitNeutralCached(const QFont &font, QPaintDevice *device, const QLocale &locale)
{
    static QHash<QString, bool> known;
    const int dpi = device ? device->logicalDpiX() : 0;
    const QString key = font.key() + QLatin1Char('|') + QString::number(dpi) + QLatin1Char('|') + locale.name();
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    return *known.insert(key, isDigitNeutral(font, device, locale));
}

} // namespace

ScheduleTextMeasurer::ScheduleTextMeasurer(const QFont &font, const DisplayFormat &format, QPaintDevice *device)
    : m_metrics(device ? QFontMetrics(font, device) : QFontMetrics(font)), m_format(format),
      m_digitNeutral(isDigitNeutralCached(font, device, format.locale()))
{}

ScheduleTextMeasurer::ScheduleTextMeasurer(const TextMeter &surface, const DisplayFormat &format)
    : m_metrics(surface.drawnFont()), m_surface(&surface), m_format(format),
      m_digitNeutral(isDigitNeutralCached(surface.drawnFont(), nullptr, format.locale()))
{}

int ScheduleTextMeasurer::width(const QString &text) const
{
    return m_surface ? m_surface->textWidth(text) : m_metrics.horizontalAdvance(text);
}

int ScheduleTextMeasurer::widestWord(const QString &title) const
{
    int widest = 0;
    for (const QString &word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, width(word));
    return widest;
}

int ScheduleTextMeasurer::widestCellTextNaive(const Schedule &schedule, ScheduleColumn column, int firstRow,
                                              int lastRow) const
{
    int widest = 0;
    for (int r = firstRow; r <= lastRow; ++r)
        widest = std::max(widest, width(schedule.cellText(r, column, m_format)));
    return widest;
}

int ScheduleTextMeasurer::widestCellText(const Schedule &schedule, ScheduleColumn column, int firstRow,
                                         int lastRow) const
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, schedule.rowCount() - 1);
    if (firstRow > lastRow)
        return 0;
    if (lastRow - firstRow < 64) // a few rows: measuring them is cheapest
        return widestCellTextNaive(schedule, column, firstRow, lastRow);
    if (!m_digitNeutral)
        return widestUniqueText(schedule, column, firstRow, lastRow);
    if (!Schedule::isColumn(column))
        return 0;
    switch (Schedule::field(column).form) {
    case ScheduleField::Form::Date:
        return widestDate(schedule, firstRow, lastRow);
    case ScheduleField::Form::DayNumber:
        return widestUniqueText(schedule, column, firstRow, lastRow);
    default:
        return widestNumber(schedule, column, firstRow, lastRow);
    }
}

// With digit-neutral metrics a number text is its sign's fixed prefix and suffix around the
// digits (and group separators) of the rounded value, so within one sign the text of the
// largest magnitude is the widest: only the largest and the smallest value need measuring.
// Values that are not finite print as words and are measured on their own.
int ScheduleTextMeasurer::widestNumber(const Schedule &schedule, ScheduleColumn column, int firstRow, int lastRow) const
{
    double largest = -std::numeric_limits<double>::infinity();
    double smallest = std::numeric_limits<double>::infinity();
    bool any = false, nan = false, posInf = false, negInf = false;
    for (int r = firstRow; r <= lastRow; ++r) {
        const ScheduleRow &row = schedule.row(r);
        if (!Schedule::cellFilled(row, column))
            continue;
        const double v = Schedule::cellNumber(row, column);
        if (std::isnan(v)) {
            nan = true;
        } else if (std::isinf(v)) {
            (v > 0 ? posInf : negInf) = true;
        } else {
            any = true;
            largest = std::max(largest, v);
            smallest = std::min(smallest, v);
        }
    }
    int widest = 0;
    auto measure = [&](double v) {
        for (int r = firstRow; r <= lastRow; ++r) {
            // Format through a real row of the column, so the text is exactly the cell's.
            ScheduleRow probe = schedule.row(r);
            if (!Schedule::cellFilled(probe, column))
                continue;
            if (const auto number = Schedule::field(column).number)
                probe.*number = v;
            else
                probe.period = qint32(v);
            widest = std::max(widest, width(Schedule::cellText(probe, column, m_format)));
            return;
        }
    };
    if (any) {
        measure(largest);
        measure(smallest);
    }
    if (nan)
        measure(std::numeric_limits<double>::quiet_NaN());
    if (posInf)
        measure(std::numeric_limits<double>::infinity());
    if (negInf)
        measure(-std::numeric_limits<double>::infinity());
    return widest;
}

// A date text is fixed by its month, day, weekday and the number of digits of its year: the
// year's digits themselves do not change its width. One date of each such kind is measured.
int ScheduleTextMeasurer::widestDate(const Schedule &schedule, int firstRow, int lastRow) const
{
    constexpr int kYearDigitKinds = 6; // 1..5 digits, 0 for anything else
    std::vector<bool> seen(size_t(12 * 31 * 7 * kYearDigitKinds), false);
    int widest = 0;
    for (int r = firstRow; r <= lastRow; ++r) {
        const ScheduleRow &row = schedule.row(r);
        if (!Schedule::cellFilled(row, ScheduleColumn::Date))
            continue;
        int y = 0, month = 0, day = 0;
        if (!Functions::dateParts(row.date, y, month, day))
            continue; // shown as an empty text
        // Julian day 0 was a Monday, day 1 of QDate's week.
        const qint64 julianDay = qint64(std::floor(row.date)) + Functions::kJulianDayOfDateZero;
        const int dayOfWeek = int(((julianDay % 7) + 7) % 7) + 1;
        const int yearDigits = y < 1 || y > 99999 ? 0 : y < 10 ? 1 : y < 100 ? 2 : y < 1000 ? 3 : y < 10000 ? 4 : 5;
        if (yearDigits == 0) {
            widest = std::max(widest, width(m_format.formatDate(row.date)));
            continue;
        }
        const int key = (((month - 1) * 31 + (day - 1)) * 7 + (dayOfWeek - 1)) * kYearDigitKinds + yearDigits;
        if (seen[size_t(key)])
            continue;
        seen[size_t(key)] = true;
        widest = std::max(widest, width(m_format.formatDate(row.date)));
    }
    return widest;
}

// Without digit-neutral metrics: every text, but each distinct text measured once.
int ScheduleTextMeasurer::widestUniqueText(const Schedule &schedule, ScheduleColumn column, int firstRow,
                                           int lastRow) const
{
    QSet<QString> measured;
    int widest = 0;
    for (int r = firstRow; r <= lastRow; ++r) {
        QString text = schedule.cellText(r, column, m_format);
        if (text.isEmpty() || measured.contains(text))
            continue;
        widest = std::max(widest, width(text));
        measured.insert(std::move(text));
    }
    return widest;
}
