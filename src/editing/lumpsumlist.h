#pragma once
// The rules of the lump sums dialog, without its widgets: the allowed date range, the values
// proposed when it opens, adding (a lump sum on a date that has one replaces it), removing, and
// whether the list differs from the document's table. The dialog and `prentiva-cli edit
// --lump-sum` use it; the tests drive it.
#include "core/changetable.h"
#include "core/loanlimits.h"
#include "core/types.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class DisplayFormat;
class LoanDocument;

class LumpSumList
{
public:
    struct Item
    {
        DateValue date = 0;
        double amount = 0; // exact, as the document holds it; shown in "Currency"
    };

    // A copy of the document's lump sums, in date order.
    LumpSumList(const LoanDocument &doc, const DisplayFormat &format);

    // mdtmMinDate: the day after the loan's start (one period before the first payment);
    // mdtmMaxDate: the last payment date of the term.
    DateValue minDate() const { return m_min; }
    DateValue maxDate() const { return m_max; }
    // The range of the amount field.
    static constexpr double kMinAmount = -LoanLimits::kMaxLumpSum, kMaxAmount = LoanLimits::kMaxLumpSum;

    // What the dialog proposes for a schedule row of the document: the row's date, not before
    // the earliest allowed one, and the row's lump sum (0 when it has none).
    Item proposal(int scheduleRow) const;

    int count() const { return int(m_items.size()); }
    const Item &item(int i) const { return m_items[size_t(i)]; }
    // The list's texts: the date in the display format, the amount in "Currency", the day number.
    QString dateText(int i) const;
    QString amountText(int i) const;
    QString dayText(int i) const;

    // "&Add >" is enabled with a date and an amount that are not 0.
    static bool canAdd(DateValue date, double amount) { return date != 0 && amount != 0; }
    bool canRemove() const { return !m_items.empty(); }

    struct AddResult
    {
        bool added = false; // false: the date is out of range ("Date is out of range")
        int index = -1; // the added or replaced item, after sorting
        DateValue correctedDate = 0; // when refused: the date pulled back into the range
    };
    AddResult add(DateValue date, double amount);
    void remove(int i);
    // The list becomes the records of `table` (a prepayment plan's lump sums).
    void setItems(const ChangeTable &table);
    // The item dated `date`, or -1.
    int indexOf(DateValue date) const;

    // Whether the list differs from the document's table (count, a date, an amount).
    bool differsFrom(const ChangeTable &table) const;
    // The list as a change table: date as shown, amount as plain decimal text, day number.
    ChangeTable toTable() const;

    static QString outOfRangeMessage() { return QCoreApplication::translate("LumpSumList", "Date is out of range"); }

private:
    const LoanDocument &m_doc;
    const DisplayFormat &m_format;
    DateValue m_min = 0, m_max = 0;
    std::vector<Item> m_items;
};
