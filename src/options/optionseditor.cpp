/*
 * Holds the options while they are edited: two lists that share out the schedule columns, and a
 * copy of the display settings. The constructor splits a stored layout into the lists, the moves
 * pass columns between them or reorder the visible one, and positions() turns the result back into
 * a layout. Settings are changed directly through the accessor and are checked only when a refusal
 * is asked for.
 */
#include "options/optionseditor.h"

#include <QCoreApplication>

#include "core/displayformat.h"
#include "core/functions.h"

#include <QCoreApplication>

#include <algorithm>

OptionsEditor::OptionsEditor(const ColumnProperties &columns, const DisplayOptions &settings)
    : m_titles(columns.titles), m_settings(settings)
{
    // Hidden columns in column order; visible ones by their place. A layout read from a file
    // may hold two columns at one place: both are listed, in column order.
    std::vector<std::pair<int, int>> placed;
    for (int i = int(ScheduleColumn::Period) + 1; i < ColumnProperties::kColumns; ++i) {
        const std::optional<int> position = columns.positions[size_t(i)];
        if (!position || *position < 0)
            m_hidden.push_back(i);
        else
            placed.emplace_back(*position, i);
    }
    // Positions only rank the columns, so gaps do not matter: positions 2, 5 and 9 become list
    // places 0, 1 and 2.
    std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[position, column] : placed)
        m_visible.push_back(column);
}

QStringList OptionsEditor::visibleTitles() const
{
    QStringList titles;
    for (int column : m_visible)
        titles << m_titles[size_t(column)];
    return titles;
}

QStringList OptionsEditor::hiddenTitles() const
{
    QStringList titles;
    for (int column : m_hidden)
        titles << m_titles[size_t(column)];
    return titles;
}

namespace {
// The selection after the item at `place` left a list now `size` long: the item now at the same
// place, or the one before it when the last item left; none when the list is empty.
int selectionAfterRemoval(int place, int size) { return size == 0 ? -1 : std::min(place, size - 1); }

bool validPlace(int place, const std::vector<int> &list) { return place >= 0 && size_t(place) < list.size(); }
} // namespace

int OptionsEditor::hideColumn(int visiblePlace)
{
    if (!validPlace(visiblePlace, m_visible))
        return -1;
    if (m_visible.size() <= 1)
        return visiblePlace; // the last visible column stays
    // The column goes to the end of the hidden list, so that list may leave column order after a
    // move.
    m_hidden.push_back(m_visible[size_t(visiblePlace)]);
    m_visible.erase(m_visible.begin() + visiblePlace);
    // The size is taken after the erase: hiding place 2 of 3 leaves size 2 and selects place 1.
    return selectionAfterRemoval(visiblePlace, int(m_visible.size()));
}

int OptionsEditor::showColumn(int hiddenPlace)
{
    if (!validPlace(hiddenPlace, m_hidden))
        return -1;
    m_visible.push_back(m_hidden[size_t(hiddenPlace)]);
    m_hidden.erase(m_hidden.begin() + hiddenPlace);
    // The selection stays in the hidden list; it does not follow the column just shown.
    return selectionAfterRemoval(hiddenPlace, int(m_hidden.size()));
}

int OptionsEditor::moveUp(int visiblePlace)
{
    if (!validPlace(visiblePlace, m_visible))
        return -1;
    if (visiblePlace == 0)
        return 0;
    std::swap(m_visible[size_t(visiblePlace)], m_visible[size_t(visiblePlace - 1)]);
    return visiblePlace - 1;
}

int OptionsEditor::moveDown(int visiblePlace)
{
    if (!validPlace(visiblePlace, m_visible))
        return -1;
    if (size_t(visiblePlace) + 1 >= m_visible.size())
        return visiblePlace;
    std::swap(m_visible[size_t(visiblePlace)], m_visible[size_t(visiblePlace) + 1]);
    return visiblePlace + 1;
}

std::array<std::optional<int>, ColumnProperties::kColumns> OptionsEditor::positions() const
{
    // Columns missing from the visible list keep the empty value set here. With columns 3 and 1
    // visible in that order, column 3 gets position 1 and column 1 gets position 2.
    std::array<std::optional<int>, ColumnProperties::kColumns> p{};
    p[size_t(ScheduleColumn::Period)] = 0;
    for (size_t place = 0; place < m_visible.size(); ++place)
        p[size_t(m_visible[place])] = int(place) + 1;
    return p;
}

const QStringList &OptionsEditor::dateFormats() { return DisplayFormat::dateFormats(); }

QString OptionsEditor::dateSample(const QString &format, const QDateTime &now, const DisplayFormat &display)
{
    // Only the locale comes from `display`, so the sample shows the format being tried, not the
    // one in use.
    DisplayFormat sample(display.locale(), format);
    return sample.formatDate(Functions::fromQDate(now.date()));
}

std::optional<QString> OptionsEditor::refusalOf(const DisplayOptions &settings)
{
    if (settings.rowInterval < 0 || settings.rowInterval > kMaxRowInterval)
        return QCoreApplication::translate("OptionsEditor", "The row interval must be a whole number from 0 to %1.")
            .arg(kMaxRowInterval);
    // A negated range test, so that NaN, which fails both comparisons, is refused too.
    for (const double percent : {settings.privileges.lumpSumPercent, settings.privileges.paymentIncreasePercent})
        if (!(percent >= 0 && percent <= PrivilegeLimits::kMaxPercent))
            return QCoreApplication::translate("OptionsEditor", "A prepayment privilege must be from 0 to %1 %.")
                .arg(PrivilegeLimits::kMaxPercent);
    return std::nullopt;
}
