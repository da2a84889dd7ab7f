#pragma once
// The rules of the page setup dialog, without widgets: the pending copy of a document's print
// settings, the change flag, the slider mapping, the header and footer previews, the margin
// check of OK and the commit. The dialog's controls call it; the tests drive it directly.
#include "core/printoptions.h"
#include "core/types.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>

class DocumentSlots;

class PageSetupModel
{
public:
    enum class Check
    {
        GridLines,
        BlackAndWhite,
        RepeatHeading,
        TitleComments,
        CenterHorizontally,
        CenterVertically
    };
    enum class Number
    {
        MarginTop,
        MarginBottom,
        MarginLeft,
        MarginRight,
        HeaderEdge,
        FooterEdge
    };

    // Where OK puts a change: it is handed the record as it is and as OK leaves it (the program
    // makes it a command on the document's undo stack, which writes the record); without one
    // the record is written directly.
    using Change = std::function<void(const PrintOptions &before, const PrintOptions &after)>;

    // The dialog edits the record of `slot`.
    PageSetupModel(DocumentSlots &documentSlots, int slot, Change change = {});

    // Opening: an untitled document gets its defaults first (applyPrintDefaults); then the
    // record is copied into the pending copy (ReadPageOptions).
    void open();
    // After the controls were set from the pending copy: their events do not count as changes.
    void opened();

    const PrintOptions &pending() const { return m_pending; }
    const PrintOptions &record() const;
    int slot() const { return m_slot; }
    // The record's changedInDialog: a value was changed in this session (and left so by OK).
    bool changed() const;

    void setOrientation(PageOrientation orientation);
    void setCheck(Check check, bool on);
    void setNumber(Number number, OptionalDouble inches); // empty: 0

    // The unit the margin and edge boxes show: inches where a new document's paper is Letter
    // (the United States and Canada, PrintOptions::localPaper), centimetres elsewhere. The
    // record, and the file, keep inches either way: 1 in = 2.54 cm.
    enum class Unit
    {
        Inches,
        Centimetres
    };
    static Unit marginUnit(const QLocale &locale);
    static double inUnit(double inches, Unit unit);
    static double inInches(double value, Unit unit);
    // The unit's name beside a box: "in" or "cm" ("po" or "cm" in French).
    static QString unitName(Unit unit);
    void setScaling(OptionalDouble percent); // empty: 10
    void setPaperPosition(int position); // PrintOptions::kPapers[position]
    void setHeaderChoice(int position);
    void setFooterChoice(int position);
    void setSliderPosition(int position); // RowsPerPage = 140 - 20 x position

    // Slider position of a spacing: (140 - spacing) / 20 to the nearest whole number, halves to
    // the even neighbour, within 0-6.
    static int sliderPosition(LineSpacing spacing);
    static LineSpacing rowsPerPageAt(int position);
    // The literal words of the preview grids for a header or footer choice: left, centre, right.
    static std::array<QString, 3> previewCells(HeaderFooterChoice choice, const QString &today);

    // The check of OK: on a default surface (Letter, default font) in the chosen orientation with
    // the pending margins and the record's spacing, three lines of `sampleText` must fit the
    // height inside the margins and `firstColumnWidth` (twips) the width.
    bool marginsFit(const QString &sampleText, int firstColumnWidth) const;
    static QString marginsTooBigMessage()
    {
        return QCoreApplication::translate("PageSetupModel", "The Margins are too Big");
    }

    // CommitPageOptions: when something changed, the pending copy goes into the record, through
    // the change given. changedInDialog stays as it is for the caller.
    void commit();
    // Cancel: changedInDialog cleared; the record is untouched.
    void cancel();

private:
    PrintOptions &rec();
    template <typename T>
    void set(T PrintOptions::*field, T value);

    DocumentSlots &m_slots;
    int m_slot;
    Change m_change;
    PrintOptions m_pending;
};
