#pragma once
// The page setup of one document slot, saved in the document file (26 fields) plus two flags of
// the page setup dialog's session. In memory a check box is a bool and a choice an enum; the file
// holds them as numbers (src/documents/documentkeys.h converts them both ways).
#include <QLocale>
#include <QPageSize>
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

// The extra space of a printed row above its text, in twips: 20 to 140 in steps of 20, the page
// setup's slider from more rows to the right to fewer to the left. The file calls it
// "RowsPerPage" after the slider's captions.
struct LineSpacing
{
    qint16 twips = 0;
    bool operator==(const LineSpacing &) const = default;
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
    // One of kPapers; the file holds its code, its place in that list from 1 ("PageSize" 1-13).
    QPageSize::PageSizeId paper = QPageSize::Letter;
    LineSpacing lineSpacing;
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

    // The papers the page setup offers, in the order of its list and of the file's codes. Folio
    // is 8 1/2 x 13 in. (Qt's Folio is 210 x 330 mm) and B5 is the JIS one, 182 x 257 mm.
    static constexpr std::array<QPageSize::PageSizeId, 13> kPapers = {QPageSize::Letter,
                                                                      QPageSize::Legal,
                                                                      QPageSize::Executive,
                                                                      QPageSize::Tabloid,
                                                                      QPageSize::Ledger,
                                                                      QPageSize::Statement,
                                                                      QPageSize::FanFoldGermanLegal,
                                                                      QPageSize::A3,
                                                                      QPageSize::A4,
                                                                      QPageSize::A5,
                                                                      QPageSize::B4,
                                                                      QPageSize::JisB5,
                                                                      QPageSize::Quarto};
    // The paper's place in kPapers (0 for one not there, as Letter), and the paper at a place
    // (Letter outside the list): the file's code is the place + 1.
    static int paperPosition(QPageSize::PageSizeId paper);
    static QPageSize::PageSizeId paperAt(int position);

    // The paper of a new document for a user of `locale`: Letter in the United States and
    // Canada (and under the C locale, which counts as the U.S.), A4 elsewhere.
    static QPageSize::PageSizeId localPaper(const QLocale &locale);

    static const std::array<const char *, 13> &paperSizes(); // the names of kPapers
    static const std::array<const char *, 8> &headerFooterChoices(); // index = HeaderFooterChoice

    bool operator==(const PrintOptions &) const = default;
};
