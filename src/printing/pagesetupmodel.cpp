/*
 * Holds the edits of a page setup dialog apart from the print options stored for a document slot.
 * open() copies the record into m_pending, the setters limit each value and change only that copy,
 * and commit() hands the copy on, while cancel() drops the edits. The one thing written to the
 * record during editing is its changedInDialog flag, which decides whether commit() does anything.
 */
#include "printing/pagesetupmodel.h"

#include <QCoreApplication>

#include "core/documentslots.h"
#include "printing/pagesurface.h"

#include <QDate>
#include <QLocale>

#include <cmath>

PageSetupModel::PageSetupModel(DocumentSlots &documentSlots, int slot, Change change)
    : m_slots(documentSlots), m_slot(slot), m_change(std::move(change))
{}

PrintOptions &PageSetupModel::rec() { return m_slots.printOptions(m_slot); }
const PrintOptions &PageSetupModel::record() const { return m_slots.printOptions(m_slot); }
bool PageSetupModel::changed() const { return record().changedInDialog; }

// An untitled document gets the print defaults first, so that the copy already contains them.
void PageSetupModel::open()
{
    if (m_slots.state(m_slot).untitled)
        m_slots.applyPrintDefaults(m_slot);
    m_pending = record();
}

// Clears the flag, so that values set between open() and this call do not count as the user's
// changes.
void PageSetupModel::opened() { rec().changedInDialog = false; }

// The new value is compared with the record, not with the pending copy. A margin taken from 1.0 to
// 1.5 and back to 1.0 leaves the flag set, and commit() still goes through.
template <typename T>
void PageSetupModel::set(T PrintOptions::*field, T value)
{
    m_pending.*field = value;
    if (!(rec().*field == value))
        rec().changedInDialog = true; // never set back by returning to the old value
}

void PageSetupModel::setOrientation(PageOrientation orientation) { set(&PrintOptions::orientation, orientation); }

void PageSetupModel::setCheck(Check check, bool on)
{
    // A new Check needs its own case below, because set() would otherwise go through a null member
    // pointer.
    bool PrintOptions::*field = nullptr;
    switch (check) {
    case Check::GridLines:
        field = &PrintOptions::gridLines;
        break;
    case Check::BlackAndWhite:
        field = &PrintOptions::blackAndWhite;
        break;
    case Check::RepeatHeading:
        field = &PrintOptions::repeatHeading;
        break;
    case Check::TitleComments:
        field = &PrintOptions::titleComments;
        break;
    case Check::CenterHorizontally:
        field = &PrintOptions::centerHorizontally;
        break;
    case Check::CenterVertically:
        field = &PrintOptions::centerVertically;
        break;
    }
    set(field, on);
}

void PageSetupModel::setNumber(Number number, OptionalDouble inches)
{
    float PrintOptions::*field = nullptr;
    switch (number) {
    case Number::MarginTop:
        field = &PrintOptions::marginTop;
        break;
    case Number::MarginBottom:
        field = &PrintOptions::marginBottom;
        break;
    case Number::MarginLeft:
        field = &PrintOptions::marginLeft;
        break;
    case Number::MarginRight:
        field = &PrintOptions::marginRight;
        break;
    case Number::HeaderEdge:
        field = &PrintOptions::headerEdge;
        break;
    case Number::FooterEdge:
        field = &PrintOptions::footerEdge;
        break;
    }
    // A missing or non-finite entry becomes 0 without passing through the limits; other numbers
    // are held between kMinInches and kMaxInches.
    const double v = inches && std::isfinite(*inches)
        ? qBound(double(PrintOptions::kMinInches), *inches, double(PrintOptions::kMaxInches))
        : 0.0;
    set(field, float(v));
}

PageSetupModel::Unit PageSetupModel::marginUnit(const QLocale &locale)
{
    return PrintOptions::localPaper(locale) == QPageSize::Letter ? Unit::Inches : Unit::Centimetres;
}

double PageSetupModel::inUnit(double inches, Unit unit) { return unit == Unit::Centimetres ? inches * 2.54 : inches; }

double PageSetupModel::inInches(double value, Unit unit) { return unit == Unit::Centimetres ? value / 2.54 : value; }

QString PageSetupModel::unitName(Unit unit)
{
    return unit == Unit::Centimetres ? QCoreApplication::translate("PageSetupModel", "cm", "centimetres")
                                     : QCoreApplication::translate("PageSetupModel", "in", "inches");
}

// A missing or non-finite entry counts as the lowest scale. The limits apply before rounding to a
// whole percent, which keeps the value within what qint16 can hold.
void PageSetupModel::setScaling(OptionalDouble percent)
{
    constexpr double lowest = PrintOptions::kMinScaling, highest = PrintOptions::kMaxScaling;
    const double v = percent && std::isfinite(*percent) ? qBound(lowest, *percent, highest) : lowest;
    set(&PrintOptions::scaling, qint16(std::lround(v)));
}

void PageSetupModel::setPaperPosition(int position)
{
    set(&PrintOptions::paper, PrintOptions::paperAt(qBound(0, position, int(PrintOptions::kPapers.size()) - 1)));
}

namespace {
// The position is cast straight to the enum, so the list of choices must keep the order of the
// enumerators. Positions outside the list go to its nearest end.
HeaderFooterChoice choiceAt(int position)
{
    return static_cast<HeaderFooterChoice>(qBound(0, position, int(PrintOptions::headerFooterChoices().size()) - 1));
}
} // namespace

void PageSetupModel::setHeaderChoice(int position) { set(&PrintOptions::headerChoice, choiceAt(position)); }

void PageSetupModel::setFooterChoice(int position) { set(&PrintOptions::footerChoice, choiceAt(position)); }

void PageSetupModel::setSliderPosition(int position) { set(&PrintOptions::lineSpacing, rowsPerPageAt(position)); }

// The slider runs against the spacing: 140 twips is position 0 and 20 twips is position 6.
// Spacings beyond these stop at the ends.
int PageSetupModel::sliderPosition(LineSpacing spacing)
{
    // nearbyint rounds halves to the even neighbour: 90 gives 2.5, position 2.
    return qBound(0, int(std::nearbyint((140 - spacing.twips) / 20.0)), 6);
}

// The inverse of sliderPosition for positions 0 to 6: position 3 gives 80 twips, which leads back
// to 3. A spacing between the steps does not survive the round trip: 90 gives position 2, and that
// gives 100.
LineSpacing PageSetupModel::rowsPerPageAt(int position) { return {qint16(140 - 20 * qBound(0, position, 6))}; }

// The cells are the left, centre and right parts, placed as PageComposer::headerFooterText places
// them, with a fixed page number and a general word for the file name. None gives three empty
// cells.
std::array<QString, 3> PageSetupModel::previewCells(HeaderFooterChoice choice, const QString &today)
{
    const QString page = QCoreApplication::translate("PageSetupModel", "Page 1"),
                  file = QCoreApplication::translate("PageSetupModel", "File Name");
    switch (choice) {
    case HeaderFooterChoice::None:
        break;
    case HeaderFooterChoice::Page:
        return {QString(), page, QString()};
    case HeaderFooterChoice::FileName:
        return {QString(), file, QString()};
    case HeaderFooterChoice::Date:
        return {QString(), today, QString()};
    case HeaderFooterChoice::FileNameAndPage:
        return {QString(), file, page};
    case HeaderFooterChoice::PageAndFileName:
        return {QString(), page, file};
    case HeaderFooterChoice::PageAndDate:
        return {QString(), page, today};
    case HeaderFooterChoice::DateAndPage:
        return {QString(), today, page};
    }
    return {};
}

// Tries the pending margins and orientation on a surface of its own, so neither the record nor the
// copy changes. The height left must be more than three times that of the sample text, and the
// width more than the first column. Equality is refused: with a sample 300 high, 900 is too little
// and 901 is enough.
bool PageSetupModel::marginsFit(const QString &sampleText, int firstColumnWidth) const
{
    PageSurface surface;
    surface.startDocument();
    surface.setOrientation(m_pending.orientation);
    auto twips = [](float inches) { return int(std::nearbyint(double(inches) * 1440.0)); };
    surface.setMarginTop(twips(m_pending.marginTop));
    surface.setMarginBottom(twips(m_pending.marginBottom));
    surface.setMarginLeft(twips(m_pending.marginLeft));
    surface.setMarginRight(twips(m_pending.marginRight));
    surface.setLineSpacing(record().lineSpacing.twips);
    surface.measureText(sampleText);
    const int line = surface.measuredHeight();
    const bool fits = surface.pageHeight() - surface.marginTop() - surface.marginBottom() > 3 * line
        && surface.pageWidth() - surface.marginLeft() - surface.marginRight() > firstColumnWidth;
    surface.endDocument();
    return fits;
}

// Without the flag nothing happens, even if the copy was touched before opened().
void PageSetupModel::commit()
{
    PrintOptions &r = rec();
    if (!r.changedInDialog)
        return;
    PrintOptions after = m_pending;
    // defaultsApplied comes from the record as it is now, so the copy made in open() cannot bring
    // back an older state.
    after.defaultsApplied = r.defaultsApplied;
    after.changedInDialog = true;
    // With a change handler set, the old and new options go to it and nothing is written here;
    // without one the record is overwritten directly.
    if (m_change)
        m_change(r, after);
    else
        r = after;
}

// Clearing the flag is enough, as the setters never wrote their values to the record. The pending
// copy stays as it is until open() replaces it.
void PageSetupModel::cancel() { rec().changedInDialog = false; }
