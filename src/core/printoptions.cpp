#include "core/printoptions.h"

void PrintOptions::applyDefaults()
{
    Orientation = PageOrientation::Portrait;
    GridLines = true;
    RepeatHeading = false;
    BlackAndWhite = true;
    TitleComments = false;
    MarginTop = 0.5f;
    MarginLeft = 0.25f;
    MarginRight = 0.25f;
    MarginBottom = 0.5f;
    CenterHorizontally = false;
    CenterVertically = false;
    Scaling = 100;
    HeaderEdge = 0;
    FooterEdge = 0;
    headerChoice = HeaderFooterChoice::Page;
    footerChoice = HeaderFooterChoice::FileName;
    CustomHeader = CustomFooter = QStringLiteral(" ");
    PageSize = kLetter;
    RowsPerPage = 80;
    HeaderLeft = HeaderCenter = HeaderRight = QStringLiteral(" ");
    FooterLeft = FooterCenter = FooterRight = QStringLiteral(" ");
    defaultsApplied = true;
}

qint16 PrintOptions::localPaper(const QLocale &locale)
{
    const QLocale::Territory t = locale.territory();
    return t == QLocale::UnitedStates || t == QLocale::Canada || t == QLocale::AnyTerritory ? kLetter : kA4;
}

const std::array<const char *, 13> &PrintOptions::paperSizes()
{
    static const std::array<const char *, 13> sizes = {
        "Letter, 8 1/2 x 11 in.", "Legal, 8 1/2 x 14 in.", "Executive, 7 1/2 x 10 1/2 in.",
        "Tabloid, 11 x 17 in.",   "Ledger, 17 x 11 in.",   "Statement, 5 1/2 x 8 1/2 in.",
        "Folio, 8 1/2 x 13 in.",  "A3, 297 x 420 mm",      "A4, 210 x 297 mm",
        "A5, 148 x 210 mm",       "B4, 250 x 354 mm",      "B5, 182 x 257 mm",
        "Quarto, 215 x 275 mm"};
    return sizes;
}

const std::array<const char *, 8> &PrintOptions::headerFooterChoices()
{
    static const std::array<const char *, 8> choices = {
        "(none)", "Page 1", "File Name", "Date", "File Name,Page 1", "Page 1,File Name", "Page 1,Date", "Date,Page 1"};
    return choices;
}
