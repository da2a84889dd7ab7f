#pragma once
// The page setup of one document slot, saved in the document file (26 fields) plus two flags.
#include <QLocale>
#include <QString>

#include <array>

struct PrintOptions
{
    qint16 Orientation = 0; // -1 portrait, 0 landscape
    qint16 GridLines = 0; // 1 on
    qint16 RepeatHeading = 0; // 1 on
    qint16 BlackAndWhite = 0; // 1 black and white, 0 colours
    qint16 TitleComments = 0; // 1 print the title and comments block
    float MarginTop = 0; // inches
    float MarginLeft = 0;
    float MarginRight = 0;
    float MarginBottom = 0;
    qint16 CenterHorizontally = 0;
    qint16 CenterVertically = 0;
    qint16 Scaling = 0; // percent
    float HeaderEdge = 0; // inches
    float FooterEdge = 0;
    qint16 HeaderListIndex = 0; // 0-7, see headerFooterChoices()
    qint16 FooterListIndex = 0;
    QString CustomHeader;
    QString CustomFooter;
    qint16 PageSize = 0; // paper code 1-13, see paperSizes()
    qint16 RowsPerPage = 0; // extra line spacing in twips, 20..140 in steps of 20
    QString HeaderLeft, HeaderCenter, HeaderRight;
    QString FooterLeft, FooterCenter, FooterRight;
    qint16 OptionsInitialized = 0; // -1 once the defaults were applied; not saved
    qint16 OptionsChanged = 0; // -1 while the page setup dialog holds a changed value; not saved

    // The page setup dialog's limits, all its boxes, lists, check boxes and slider can give: a
    // file with a value outside them opens with the corruption notice and the nearest value
    // within them.
    static constexpr float kMinInches = 0, kMaxInches = 100; // margins and edges
    static constexpr qint16 kMinScaling = 10, kMaxScaling = 400; // percent
    static constexpr qint16 kMinRowsPerPage = 20, kMaxRowsPerPage = 140; // the slider's two ends

    // The defaults of a new document: Letter portrait, margins 0.5/0.5/0.25/0.25 in, 100 %,
    // gridlines, black and white, page number in the header, file name in the footer, spacing 80.
    // They are also what a file without a page setup reads as, in every locale.
    void applyDefaults();

    static constexpr qint16 kLetter = 1, kA4 = 9;
    // The paper of a new document for a user of `locale`: Letter in the United States and
    // Canada (and under the C locale, which counts as the U.S.), A4 elsewhere.
    static qint16 localPaper(const QLocale &locale);

    static const std::array<const char *, 13> &paperSizes(); // index = PageSize - 1
    static const std::array<const char *, 8> &headerFooterChoices(); // index = list position

    bool operator==(const PrintOptions &) const = default;
};
