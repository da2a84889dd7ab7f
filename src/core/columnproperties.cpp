#include "columnproperties.h"

const std::array<ScheduleColumnInfo, ColumnProperties::kColumns> &ColumnProperties::columnTable()
{
    static const std::array<ScheduleColumnInfo, kColumns> table = {{
        {"No.", 0, 4, 400, 0},
        {"Date", 1, 4, 500, 0},
        {"Opening Balance", 2, 4, 800, 0},
        {"Annual Rate", 3, 4, 500, 0},
        {"Interest", 4, 4, 800, 0},
        {"Principal", 5, 4, 800, 0},
        {"Ending Balance", 6, 4, 800, 0},
        {"Percent Paid", 7, 4, 700, 0},
        {"Payment", 8, 4, 800, 0},
        {"Lump Sums", 9, 4, 900, 0},
        {"Cumulative Payments", 10, 4, 900, 2},
        {"Cumulative Interest", 11, 4, 900, 2},
        {"Cumulative Principal", 12, 4, 900, 2},
    }};
    return table;
}

QString ColumnProperties::defaultTitle(int column) { return QString::fromLatin1(columnTable()[size_t(column)].title); }

void ColumnProperties::setTitles()
{
    for (int i = 0; i < kColumns; ++i)
        Title[size_t(i)] = defaultTitle(i);
}

void ColumnProperties::setNewDocumentLayout()
{
    setTitles();
    for (int i = 0; i < kColumns; ++i) {
        Position[size_t(i)] = columnTable()[size_t(i)].defaultPosition;
        Alignment[size_t(i)] = columnTable()[size_t(i)].defaultAlignment;
    }
}

qint16 ColumnProperties::GetNumberOfVisibleColumns() const
{
    qint16 n = 0;
    for (qint16 p : Position)
        if (p != -1)
            ++n;
    return n;
}

bool ColumnProperties::positionsValid() const
{
    if (Position[0] != 0)
        return false;
    const int n = GetNumberOfVisibleColumns();
    std::array<bool, kColumns> used{};
    for (qint16 p : Position) {
        if (p == -1)
            continue;
        if (p < 0 || p >= n || used[size_t(p)])
            return false;
        used[size_t(p)] = true;
    }
    return true;
}

int ColumnProperties::columnAtPosition(int displayColumn) const
{
    for (int i = 0; i < kColumns; ++i)
        if (Position[size_t(i)] == displayColumn)
            return i;
    return -1;
}
