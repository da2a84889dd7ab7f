#include "documents/documentrepair.h"

#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/printoptions.h"
#include "documents/documentfile.h"
#include "documents/documentkeys.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace DocumentFile {

void startRecords(ColumnProperties &columns, PrintOptions &print)
{
    columns.setNewDocumentLayout();
    for (int i = 0; i < ColumnProperties::kColumns; ++i)
        columns.widths[size_t(i)] = ColumnProperties::columnTable()[size_t(i)].minWidth;
    const bool defaultsApplied = print.defaultsApplied, changedInDialog = print.changedInDialog;
    print.applyDefaults();
    print.defaultsApplied = defaultsApplied; // the two flags are not part of the file
    print.changedInDialog = changedInDialog;
}

qint16 withinPrintLimits(const PrintKey &key, qint16 number, bool &outside)
{
    if (key.boolean)
        return number;
    const auto within = qint16(std::clamp(double(number), key.lowest, key.highest));
    outside = within != number;
    return within;
}

float withinPrintLimits(const PrintKey &key, float inches, bool &outside)
{
    static const PrintOptions defaults = [] {
        PrintOptions p;
        p.applyDefaults();
        return p;
    }();
    const float within = std::isfinite(inches) ? std::clamp(inches, float(key.lowest), float(key.highest))
                                               : defaults.*std::get<float PrintOptions::*>(key.field);
    outside = !(within == inches);
    return within;
}

namespace {

// A layout the grid cannot show is put right: a broken order becomes the default order, an
// unknown alignment or a negative width that column's default. True when anything changed.
bool repairColumns(ColumnProperties &columns)
{
    bool repaired = false;
    if (!columns.positionsValid()) {
        for (int i = 0; i < ColumnProperties::kColumns; ++i)
            columns.positions[size_t(i)] = ColumnProperties::columnTable()[size_t(i)].defaultPosition();
        repaired = true;
    }
    for (int i = 0; i < ColumnProperties::kColumns; ++i) {
        const auto c = size_t(i);
        const Qt::Alignment a = columns.alignments[c];
        if (a != Qt::AlignLeft && a != Qt::AlignHCenter && a != Qt::AlignRight) {
            columns.alignments[c] = ColumnProperties::columnTable()[c].defaultAlignment;
            repaired = true;
        }
        if (columns.widths[c] < 0) {
            columns.widths[c] = ColumnProperties::columnTable()[c].minWidth;
            repaired = true;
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
    doc.calculate();
    // Named as the file holds them, the same in every locale: the date as yyyy-mm-dd, the value
    // as a plain number.
    const DateValue start = doc.termDates().start();
    QStringList notes;
    auto note = [&](const ChangeTable &table, int r, const char *what, const QString &value, const QString &reason,
                    const char *later) {
        //: %1 and %5 are a kind of change ("rate change"), %2 its value, %3 its date, %4 what is wrong with it
        notes << QCoreApplication::translate(
                     "DocumentRepair", "The %1 of %2 dated %3 %4: the schedule leaves it and every %5 after it out.")
                     .arg(QCoreApplication::translate("DocumentRepair", what), value,
                          Functions::toQDate(table.date(r)).toString(Qt::ISODate), reason,
                          QCoreApplication::translate("DocumentRepair", later));
    };
    auto sameDateAsBefore = [](const ChangeTable &table, int r) { return r > 1 && table.date(r) == table.date(r - 1); };
    const QLocale &locale = doc.format().locale();
    const LoanDocument::StoppedRecords &at = doc.stoppedRecords;
    if (const int r = at.annualRate)
        note(doc.rateChanges, r, QT_TRANSLATE_NOOP("DocumentRepair", "rate change"),
             plainDecimal(doc.rateChanges.value(r, locale)) + QLatin1Char('%'),
             sameDateAsBefore(doc.rateChanges, r)
                 ? QCoreApplication::translate("DocumentRepair", "has the due date of the rate change before it")
                 : QCoreApplication::translate("DocumentRepair", "is not on a due date"),
             QT_TRANSLATE_NOOP("DocumentRepair", "rate change"));
    if (const int r = at.basicPayment)
        note(doc.paymentChanges, r, QT_TRANSLATE_NOOP("DocumentRepair", "payment change"),
             plainDecimal(doc.paymentChangeAmount(r)),
             sameDateAsBefore(doc.paymentChanges, r)
                 ? QCoreApplication::translate("DocumentRepair", "has the due date of the payment change before it")
                 : QCoreApplication::translate("DocumentRepair", "is not on a due date"),
             QT_TRANSLATE_NOOP("DocumentRepair", "payment change"));
    if (const int r = at.lumpSum)
        note(doc.lumpSums, r, QT_TRANSLATE_NOOP("DocumentRepair", "lump sum"), plainDecimal(doc.lumpSumAmount(r)),
             doc.lumpSums.date(r) <= start
                 ? QCoreApplication::translate("DocumentRepair", "is not after the loan's start")
                 : QCoreApplication::translate("DocumentRepair", "falls on the payment date of the lump sum before it"),
             QT_TRANSLATE_NOOP("DocumentRepair", "lump sum"));
    return notes;
}

} // namespace

QString finishReading(LoanDocument &doc, ColumnProperties &columns, bool readInPart, bool printOutside)
{
    // Every editor keeps the records in date order and the engine relies on it.
    doc.rateChanges.sortByDate();
    doc.paymentChanges.sortByDate();
    doc.lumpSums.sortByDate();

    const QStringList stopped = stoppedTableNotes(doc);

    columns.setTitles();
    const bool columnsRepaired = repairColumns(columns);

    QStringList notes;
    if (readInPart || columnsRepaired || printOutside || !stopped.isEmpty())
        notes << corruptionMessage();
    notes << stopped;
    if (columnsRepaired)
        notes << QCoreApplication::translate(
            "DocumentRepair", "The column layout could not be used and has been reset to the default layout.");
    if (printOutside)
        notes << QCoreApplication::translate(
            "DocumentRepair",
            "Page setup values outside the page setup's limits have been set to the nearest value within them.");
    return notes.join(QLatin1Char('\n'));
}

} // namespace DocumentFile
