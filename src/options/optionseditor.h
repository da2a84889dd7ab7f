#pragma once
// The rules of the options dialog without its widgets: the lists of visible and hidden schedule
// columns with their moves, and the four display settings being edited (row interval and
// colour, scroll tracking, date format) with the prepayment privileges. The dialog calls it; tests
// drive it directly.
//
// The lists hold schedule column numbers (1 to 12; "No." is always shown first and never listed),
// so that two columns that happen to carry the same title stay two columns.
#include "core/columnproperties.h"
#include "core/privilegelimits.h"
#include "options/languagechoice.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class DisplayFormat;

// The application-wide display settings the dialog edits (gstrDateFormat, rowInterval,
// gvarRowIntervalColor, scrollTrack). The interval is wider than its stored 16 bits so that
// a larger number typed into the box can be refused rather than cut. The language is the user's
// setting, used from the next start.
struct DisplayOptions
{
    QString dateFormat;
    qint64 rowInterval = 4;
    QColor rowIntervalColor{0xEF, 0xEF, 0xEF};
    bool scrollTrack = true;
    PrivilegeLimits privileges; // the prepayment privileges in percent, 0 no check
    bool roundToCents = true; // new documents round each period to the cent
    LanguageSetting language = LanguageSetting::Automatic;
    bool operator==(const DisplayOptions &) const = default;
};

class OptionsEditor
{
public:
    static constexpr qint64 kMaxRowInterval = 32767;

    OptionsEditor(const ColumnProperties &columns, const DisplayOptions &settings);

    // The lists: schedule column numbers in list order, and their titles.
    const std::vector<int> &visibleColumns() const { return m_visible; }
    const std::vector<int> &hiddenColumns() const { return m_hidden; }
    QStringList visibleTitles() const;
    QStringList hiddenTitles() const;

    // The moves of the four buttons (and the double-clicks). Each takes the selected place of its
    // list (-1 none) and returns the selection that follows (-1 none). Nothing reaches the
    // document before OK applies the lists.
    int hideColumn(int visiblePlace); // ">": not the last visible column
    int showColumn(int hiddenPlace); // "<": becomes the last visible column
    int moveUp(int visiblePlace);
    int moveDown(int visiblePlace);

    // Display positions of the 13 columns as the lists give them: "No." 0, the visible columns
    // 1, 2 ... in list order, the hidden ones none.
    std::array<std::optional<int>, ColumnProperties::kColumns> positions() const;

    DisplayOptions &settings() { return m_settings; }
    const DisplayOptions &settings() const { return m_settings; }
    // The 15 date formats offered, in order, and the sample of one: `now` in that format.
    static const QStringList &dateFormats();
    static QString dateSample(const QString &format, const QDateTime &now, const DisplayFormat &display);
    // Why the settings cannot be applied, or nothing when they can.
    std::optional<QString> refusal() const { return refusalOf(m_settings); }
    static std::optional<QString> refusalOf(const DisplayOptions &settings);

private:
    std::array<QString, ColumnProperties::kColumns> m_titles;
    std::vector<int> m_visible, m_hidden;
    DisplayOptions m_settings;
};
