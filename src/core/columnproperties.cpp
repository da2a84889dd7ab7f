#include "core/columnproperties.h"

#include <QCoreApplication>

const std::array<ScheduleColumnInfo, ColumnProperties::kColumns> &ColumnProperties::columnTable()
{
    using C = ScheduleColumn;
    constexpr Qt::Alignment centre = Qt::AlignHCenter;
    static constexpr std::array<ScheduleColumnInfo, kColumns> table = {{
        {C::Period, QT_TRANSLATE_NOOP("ScheduleColumn", "No."), centre, 400, 0},
        {C::Date, QT_TRANSLATE_NOOP("ScheduleColumn", "Date"), centre, 500, 0},
        {C::OpeningBalance, QT_TRANSLATE_NOOP("ScheduleColumn", "Opening Balance"), centre, 800, 0},
        {C::AnnualRate, QT_TRANSLATE_NOOP("ScheduleColumn", "Annual Rate"), centre, 500, 0},
        {C::Interest, QT_TRANSLATE_NOOP("ScheduleColumn", "Interest"), centre, 800, 0},
        {C::Principal, QT_TRANSLATE_NOOP("ScheduleColumn", "Principal"), centre, 800, 0},
        {C::EndingBalance, QT_TRANSLATE_NOOP("ScheduleColumn", "Ending Balance"), centre, 800, 0},
        {C::PercentPaid, QT_TRANSLATE_NOOP("ScheduleColumn", "Percent Paid"), centre, 700, 0},
        {C::Payment, QT_TRANSLATE_NOOP("ScheduleColumn", "Payment"), centre, 800, 0},
        {C::LumpSum, QT_TRANSLATE_NOOP("ScheduleColumn", "Lump Sums"), centre, 900, 0},
        {C::CumulativePayments, QT_TRANSLATE_NOOP("ScheduleColumn", "Cumulative Payments"), centre, 900, 2},
        {C::CumulativeInterest, QT_TRANSLATE_NOOP("ScheduleColumn", "Cumulative Interest"), centre, 900, 2},
        {C::CumulativePrincipal, QT_TRANSLATE_NOOP("ScheduleColumn", "Cumulative Principal"), centre, 900, 2},
    }};
    static_assert(
        [] {
            for (size_t i = 0; i < table.size(); ++i)
                if (size_t(table[i].column) != i)
                    return false;
            return true;
        }(),
        "the table is indexed by the column's number");
    return table;
}

QString ColumnProperties::defaultTitle(int column) { return QString::fromLatin1(columnTable()[size_t(column)].title); }

void ColumnProperties::setTitles()
{
    // The titles shown on the screen and the pages, in the language of the program; the CSV's
    // headers are the English ones (defaultTitle).
    for (int i = 0; i < kColumns; ++i)
        titles[size_t(i)] = QCoreApplication::translate("ScheduleColumn", columnTable()[size_t(i)].title);
}

void ColumnProperties::setNewDocumentLayout()
{
    setTitles();
    for (int i = 0; i < kColumns; ++i) {
        positions[size_t(i)] = columnTable()[size_t(i)].defaultPosition();
        alignments[size_t(i)] = columnTable()[size_t(i)].defaultAlignment;
    }
}

qint16 ColumnProperties::visibleColumnCount() const
{
    qint16 n = 0;
    for (const std::optional<int> &p : positions)
        if (p)
            ++n;
    return n;
}

bool ColumnProperties::positionsValid() const
{
    if (positions[size_t(ScheduleColumn::Period)] != 0)
        return false;
    const int n = visibleColumnCount();
    std::array<bool, kColumns> used{};
    for (const std::optional<int> &p : positions) {
        if (!p)
            continue;
        if (*p < 0 || *p >= n || used[size_t(*p)])
            return false;
        used[size_t(*p)] = true;
    }
    return true;
}

int ColumnProperties::columnAtPosition(int displayColumn) const
{
    for (int i = 0; i < kColumns; ++i)
        if (positions[size_t(i)] == displayColumn)
            return i;
    return -1;
}
