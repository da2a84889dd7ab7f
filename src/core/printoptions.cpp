#include "core/printoptions.h"

#include <QCoreApplication>

#include <algorithm>

void PrintOptions::applyDefaults()
{
    orientation = PageOrientation::Portrait;
    gridLines = true;
    repeatHeading = false;
    blackAndWhite = true;
    titleComments = false;
    marginTop = 0.5f;
    marginLeft = 0.25f;
    marginRight = 0.25f;
    marginBottom = 0.5f;
    centerHorizontally = false;
    centerVertically = false;
    scaling = 100;
    headerEdge = 0;
    footerEdge = 0;
    headerChoice = HeaderFooterChoice::Page;
    footerChoice = HeaderFooterChoice::FileName;
    customHeader = customFooter = QStringLiteral(" ");
    paper = QPageSize::Letter;
    lineSpacing = {80};
    headerLeft = headerCenter = headerRight = QStringLiteral(" ");
    footerLeft = footerCenter = footerRight = QStringLiteral(" ");
    defaultsApplied = true;
}

void PrintOptions::applyNewDocumentDefaults()
{
    applyDefaults();
    repeatHeading = true;
    titleComments = true;
}

int PrintOptions::paperPosition(QPageSize::PageSizeId paper)
{
    const auto *place = std::find(kPapers.begin(), kPapers.end(), paper);
    return place == kPapers.end() ? 0 : int(place - kPapers.begin());
}

QPageSize::PageSizeId PrintOptions::paperAt(int position)
{
    return position >= 0 && position < int(kPapers.size()) ? kPapers[size_t(position)] : QPageSize::Letter;
}

QPageSize::PageSizeId PrintOptions::localPaper(const QLocale &locale)
{
    const QLocale::Territory t = locale.territory();
    return t == QLocale::UnitedStates || t == QLocale::Canada || t == QLocale::AnyTerritory ? QPageSize::Letter
                                                                                            : QPageSize::A4;
}

const std::array<const char *, 13> &PrintOptions::paperSizes()
{
    static const std::array<const char *, 13> sizes = {
        QT_TRANSLATE_NOOP("PrintOptions", "Letter, 8 1/2 x 11 in."),
        QT_TRANSLATE_NOOP("PrintOptions", "Legal, 8 1/2 x 14 in."),
        QT_TRANSLATE_NOOP("PrintOptions", "Executive, 7 1/2 x 10 1/2 in."),
        QT_TRANSLATE_NOOP("PrintOptions", "Tabloid, 11 x 17 in."),
        QT_TRANSLATE_NOOP("PrintOptions", "Ledger, 17 x 11 in."),
        QT_TRANSLATE_NOOP("PrintOptions", "Statement, 5 1/2 x 8 1/2 in."),
        QT_TRANSLATE_NOOP("PrintOptions", "Folio, 8 1/2 x 13 in."),
        QT_TRANSLATE_NOOP("PrintOptions", "A3, 297 x 420 mm"),
        QT_TRANSLATE_NOOP("PrintOptions", "A4, 210 x 297 mm"),
        QT_TRANSLATE_NOOP("PrintOptions", "A5, 148 x 210 mm"),
        QT_TRANSLATE_NOOP("PrintOptions", "B4, 250 x 354 mm"),
        QT_TRANSLATE_NOOP("PrintOptions", "B5, 182 x 257 mm"),
        QT_TRANSLATE_NOOP("PrintOptions", "Quarto, 215 x 275 mm")};
    return sizes;
}

const std::array<const char *, 8> &PrintOptions::headerFooterChoices()
{
    static const std::array<const char *, 8> choices = {
        QT_TRANSLATE_NOOP("PrintOptions", "(none)"),           QT_TRANSLATE_NOOP("PrintOptions", "Page 1"),
        QT_TRANSLATE_NOOP("PrintOptions", "File Name"),        QT_TRANSLATE_NOOP("PrintOptions", "Date"),
        QT_TRANSLATE_NOOP("PrintOptions", "File Name,Page 1"), QT_TRANSLATE_NOOP("PrintOptions", "Page 1,File Name"),
        QT_TRANSLATE_NOOP("PrintOptions", "Page 1,Date"),      QT_TRANSLATE_NOOP("PrintOptions", "Date,Page 1")};
    return choices;
}
