#pragma once
// The page setup of one document slot, saved in the document file (26 fields) plus two flags of
// the page setup dialog's session. In memory a check box is a bool and a choice an enum; the file
// holds them as numbers (src/documents/documentkeys.h converts them both ways).
#include <QLocale>
#include <QString>

#include <array>

// The file holds the orientation as a flag: #TRUE# (-1) portrait, #FALSE# (0) landscape.
enum class PageOrientation
{
    Portrait,
    Landscape
};

// What a header or a footer shows: a position of headerFooterChoices(), its number in the file.
enum class HeaderFooterChoice : qint16
{
    None = 0,
    Page = 1, // "Page 1" in the centre
    FileName = 2,
    Date = 3,
    FileNameAndPage = 4, // the file name in the centre, the page on the right
    PageAndFileName = 5,
    PageAndDate = 6,
    DateAndPage = 7,
};

struct PrintOptions
{
    PageOrientation orientation = PageOrientation::Landscape;
    bool gridLines = false;
    bool repeatHeading = false; // the column headings on every page
    bool blackAndWhite = false; // false: colours
    bool titleComments = false; // print the title and comments block
    float marginTop = 0; // inches
    float marginLeft = 0;
    float marginRight = 0;
    float marginBottom = 0;
    bool centerHorizontally = false;
    bool centerVertically = false;
    qint16 scaling = 0; // percent
    float headerEdge = 0; // inches
    float footerEdge = 0;
    HeaderFooterChoice headerChoice = HeaderFooterChoice::None; // HeaderListIndex
    HeaderFooterChoice footerChoice = HeaderFooterChoice::None; // FooterListIndex
    QString customHeader;
    QString customFooter;
    qint16 paper = 0; // paper code 1-13, see paperSizes()
    qint16 lineSpacing = 0; // extra line spacing in twips, 20..140 in steps of 20
    QString headerLeft, headerCenter, headerRight;
    QString footerLeft, footerCenter, footerRight;
    // The dialog's session, not saved:
    bool defaultsApplied = false; // OptionsInitialized: the new document's defaults were applied
    bool changedInDialog = false; // OptionsChanged: the page setup dialog holds or committed a change

    // The page setup dialog's limits, all its boxes, lists, check boxes and slider can give: a
    // file with a value outside them opens with the corruption notice and the nearest value
    // within them.
    static constexpr float kMinInches = 0, kMaxInches = 100; // margins and edges
    static constexpr qint16 kMinScaling = 10, kMaxScaling = 400; // percent
    static constexpr qint16 kMinRowsPerPage = 20, kMaxRowsPerPage = 140; // the slider's two ends

    // The defaults of the record: Letter portrait, margins 0.5/0.5/0.25/0.25 in, 100 %,
    // gridlines, black and white, page number in the header, file name in the footer, spacing 80,
    // headings on the first page only, no title block. They are what a file without a page setup
    // reads as, in every locale, so that its resave does not change.
    void applyDefaults();
    // A new document prints for a reader: the record's defaults with the column headings on every
    // page and the title block (title, the loan's figures, comments) on the first.
    void applyNewDocumentDefaults();

    static constexpr qint16 kLetter = 1, kA4 = 9;
    // The paper of a new document for a user of `locale`: Letter in the United States and
    // Canada (and under the C locale, which counts as the U.S.), A4 elsewhere.
    static qint16 localPaper(const QLocale &locale);

    static const std::array<const char *, 13> &paperSizes(); // index = paper - 1
    static const std::array<const char *, 8> &headerFooterChoices(); // index = HeaderFooterChoice

    bool operator==(const PrintOptions &) const = default;
};
