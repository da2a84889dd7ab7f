#pragma once
// Finds the widest cell text of one schedule column in a font, as auto-size and the widening of a
// column too narrow for its texts need it: in pixels on a screen, in twips on a page surface, so
// that the grid and its printed pages apply one rule, each in its own font and device.
// Measuring every text of a long schedule is slow, so when the font gives all digits one advance
// and never kerns a digit, only the texts that can be widest are formatted and measured.
#include <QFont>
#include <QFontMetrics>

class DisplayFormat;
class QPaintDevice;
class Schedule;
class TextMeter;
enum class ScheduleColumn : int;

class ScheduleTextMeasurer
{
public:
    // `device` gives the resolution (the grid's screen); it may be null for the default screen.
    ScheduleTextMeasurer(const QFont &font, const DisplayFormat &format, QPaintDevice *device = nullptr);
    // On paper: widths as the page surface gives them in its present font (twips), the widths its
    // boxes are filled by. The surface must outlive the measurer and keep its font.
    ScheduleTextMeasurer(const TextMeter &surface, const DisplayFormat &format);

    // Width of one text, pixels on a screen, twips on paper.
    int width(const QString &text) const;
    // Width of the longest word of a title: a title breaks between its words only.
    int widestWord(const QString &title) const;

    // Widest text of schedule column `column` over rows firstRow..lastRow (inclusive); 0 when the
    // range is empty or every cell is empty.
    int widestCellText(const Schedule &schedule, ScheduleColumn column, int firstRow, int lastRow) const;
    // The same by measuring every text; the reference the fast path must equal.
    int widestCellTextNaive(const Schedule &schedule, ScheduleColumn column, int firstRow, int lastRow) const;

    // True when a text's width does not depend on which digits it holds, so that the widths of
    // number texts grow with their number of digits.
    bool digitNeutral() const { return m_digitNeutral; }

private:
    int widestNumber(const Schedule &schedule, ScheduleColumn column, int firstRow, int lastRow) const;
    int widestDate(const Schedule &schedule, int firstRow, int lastRow) const;
    int widestUniqueText(const Schedule &schedule, ScheduleColumn column, int firstRow, int lastRow) const;

    QFontMetrics m_metrics;
    const TextMeter *m_surface = nullptr;
    const DisplayFormat &m_format;
    bool m_digitNeutral = false;
};
