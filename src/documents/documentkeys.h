#pragma once
// The keys of a .pva file, in file order, with the field each one holds and the form it is
// written in. The writer walks these tables to write a file and the reader looks its keys up in
// them, so a key is spelled once for both directions.
//
// A file is a run of sections:
//   "[Application]",1,1         "Version","3.3.1"
//   "[LoanData]",17,1           the loan items below (18 with the one written only when set)
//   "[AnnualRates]",2,n         n records "Date",day "Amount",value; [BasicPayments], [LumpSums] alike
//   "[Renewals]",1,n            n records "Date",day; written only when the loan was renewed
//   "[ColumnsProperties]",4,13  13 records "RecordNo",i "Width",w "Alignment",a "Position",p
//   "[PrintOptions]",25,1       the print options below (26 of them: the count has always read 25)
#include "core/loancodes.h"
#include "core/loandocument.h"
#include "core/printoptions.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace DocumentFile {

constexpr const char *kApplicationSection = "[Application]";
constexpr const char *kVersionKey = "Version";
constexpr const char *kLoanSection = "[LoanData]";
constexpr const char *kColumnsSection = "[ColumnsProperties]";
constexpr const char *kRenewalsSection = "[Renewals]";
constexpr const char *kPrintSection = "[PrintOptions]";
// The count the print options' header has always given.
constexpr int kPrintSectionCount = 25;

// The keys of a change record and of a column record. The reader goes by the record's place and
// does not look at them.
constexpr const char *kRecordDateKey = "Date";
constexpr const char *kRecordAmountKey = "Amount";
constexpr std::array<const char *, 4> kColumnRecordKeys = {"RecordNo", "Width", "Alignment", "Position"};

// A column record's alignment and position as the file holds them: the codes 1 left, 4 centre and
// 7 right; -1 for a hidden column.
constexpr qint16 kAlignLeftCode = 1, kAlignCentreCode = 4, kAlignRightCode = 7;
constexpr qint16 kHiddenPosition = -1;
// The alignment of a code; none (no flag) for a number that is no code, which the repair after
// reading replaces by the column's default.
constexpr Qt::Alignment alignmentOfCode(qint16 code)
{
    switch (code) {
    case kAlignLeftCode:
        return Qt::AlignLeft;
    case kAlignCentreCode:
        return Qt::AlignHCenter;
    case kAlignRightCode:
        return Qt::AlignRight;
    default:
        return {};
    }
}
constexpr qint16 codeOfAlignment(Qt::Alignment alignment)
{
    return alignment & Qt::AlignRight ? kAlignRightCode : alignment & Qt::AlignHCenter ? kAlignCentreCode : kAlignLeftCode;
}
constexpr std::optional<int> positionOfCode(qint16 position)
{
    return position == kHiddenPosition ? std::nullopt : std::optional<int>(position);
}
constexpr qint16 codeOfPosition(std::optional<int> position) { return position ? qint16(*position) : kHiddenPosition; }

// ---------------------------------------------------------------------------------------------
// The loan

enum class LoanForm
{
    Code, // a 16-bit number: 1
    SetFlag, // a flag written only when it is set, as -1; a file without it leaves it off
    SetNumber, // a decimal written only when it is set; a file without it leaves it empty
    Number, // a decimal: 0.0479
    Optional, // a decimal or nothing: "PurchasePrice",
    Date, // #2024-08-01#, or a day number
    Title, // "Title",length then one line of text
    Comments, // "Comments",length then lines of text until the length is reached
};

// A code of the loan as the file holds it: its enum's number, or -1 / 0 for the down payment's
// unit, a flag in memory.
struct CodeField
{
    qint16 (*get)(const LoanDocument &doc);
    void (*set)(LoanDocument &doc, qint16 number);
};

// A code's number goes into its enum as it stands; LoanDocument::invalidField refuses a number
// that is no code before the document is used.
template <auto Field>
constexpr CodeField codeField()
{
    return {[](const LoanDocument &doc) { return codeNumber(doc.*Field); },
            [](LoanDocument &doc, qint16 number) {
                doc.*Field = static_cast<std::remove_reference_t<decltype(doc.*Field)>>(number);
            }};
}

// A flag: -1 (true) in the files written, and any number but 0 reads as true.
template <bool LoanDocument::*Field>
constexpr CodeField flagField()
{
    return {[](const LoanDocument &doc) { return qint16(doc.*Field ? -1 : 0); },
            [](LoanDocument &doc, qint16 number) { doc.*Field = number != 0; }};
}

using LoanField =
    std::variant<CodeField, double LoanDocument::*, OptionalDouble LoanDocument::*, QString LoanDocument::*>;

struct LoanKey
{
    const char *key;
    LoanForm form;
    LoanField field; // double for a Number and a Date, QString for the Title and the Comments
};

// Every item of a complete file's [LoanData], in file order; a SetFlag or SetNumber item only when set.
inline constexpr std::array<LoanKey, 24> kLoanKeys = {{
    {"LoanType", LoanForm::Code, codeField<&LoanDocument::loanType>()},
    {"Compounding", LoanForm::Code, codeField<&LoanDocument::compounding>()},
    {"Title", LoanForm::Title, &LoanDocument::title},
    {"Comments", LoanForm::Comments, &LoanDocument::comments},
    {"PurchasePrice", LoanForm::Optional, &LoanDocument::purchasePrice},
    {"DownPayment", LoanForm::Optional, &LoanDocument::downPayment},
    {"DownPaymentUnit", LoanForm::Code, flagField<&LoanDocument::downPaymentInPercent>()},
    {"CMHC", LoanForm::Optional, &LoanDocument::insurancePremium},
    {"LoanAmount", LoanForm::Number, &LoanDocument::loanAmount},
    {"AnnualRate", LoanForm::Number, &LoanDocument::annualRate},
    {"Amortization", LoanForm::Number, &LoanDocument::amortization},
    {"AmortizationUnit", LoanForm::Code, codeField<&LoanDocument::amortUnit>()},
    {"FrequencyOfInstallment", LoanForm::Code, codeField<&LoanDocument::frequency>()},
    {"BasicPayment", LoanForm::Number, &LoanDocument::basicPayment},
    {"FirstPaymentDue", LoanForm::Date, &LoanDocument::firstPaymentDue},
    {"PeriodsPerYearIndex", LoanForm::Code, codeField<&LoanDocument::periodsPerYearChoice>()},
    {"NumberOfPeriods", LoanForm::Number, &LoanDocument::termPayments},
    {"RoundToCents", LoanForm::SetFlag, flagField<&LoanDocument::roundToCents>()},
    {"PropertyTax", LoanForm::SetNumber, &LoanDocument::propertyTax},
    {"HomeInsurance", LoanForm::SetNumber, &LoanDocument::homeInsurance},
    {"HoaFees", LoanForm::SetNumber, &LoanDocument::hoaFees},
    {"HomeValue", LoanForm::SetNumber, &LoanDocument::homeValue},
    {"PmiRate", LoanForm::SetNumber, &LoanDocument::pmiRate},
    {"FinanceCharges", LoanForm::SetNumber, &LoanDocument::financeCharges},
}};

// The items every complete file holds, one bit each in kLoanKeys' order.
inline constexpr quint32 kRequiredLoanItems = [] {
    quint32 bits = 0;
    for (size_t i = 0; i < kLoanKeys.size(); ++i)
        if (kLoanKeys[i].form != LoanForm::SetFlag && kLoanKeys[i].form != LoanForm::SetNumber)
            bits |= 1u << i;
    return bits;
}();

// ---------------------------------------------------------------------------------------------
// The change tables, in file order

struct TableKey
{
    const char *key;
    ChangeTable LoanDocument::*table;
};

inline constexpr std::array<TableKey, 3> kTableKeys = {{
    {"[AnnualRates]", &LoanDocument::rateChanges},
    {"[BasicPayments]", &LoanDocument::paymentChanges},
    {"[LumpSums]", &LoanDocument::lumpSums},
}};

// ---------------------------------------------------------------------------------------------
// The print options, in file order

// A print option that is a flag or a choice in memory, as the file holds it: a number.
struct PrintCodeField
{
    qint16 (*get)(const PrintOptions &print);
    void (*set)(PrintOptions &print, qint16 number); // within the key's range
};

// The orientation: -1 (portrait) in the files written, and any number but 0 reads as portrait.
constexpr PrintCodeField orientationField()
{
    return {[](const PrintOptions &print) { return qint16(print.orientation == PageOrientation::Portrait ? -1 : 0); },
            [](PrintOptions &print, qint16 number) {
                print.orientation = number != 0 ? PageOrientation::Portrait : PageOrientation::Landscape;
            }};
}

// A check box: 1 on, 0 off.
template <bool PrintOptions::*Field>
constexpr PrintCodeField checkBoxField()
{
    return {[](const PrintOptions &print) { return qint16(print.*Field ? 1 : 0); },
            [](PrintOptions &print, qint16 number) { print.*Field = number != 0; }};
}

// A header or footer choice: its position in the list.
template <HeaderFooterChoice PrintOptions::*Field>
constexpr PrintCodeField choiceField()
{
    return {[](const PrintOptions &print) { return static_cast<qint16>(print.*Field); },
            [](PrintOptions &print, qint16 number) { print.*Field = static_cast<HeaderFooterChoice>(number); }};
}

// The paper: its place in PrintOptions::kPapers from 1.
constexpr PrintCodeField paperField()
{
    return {[](const PrintOptions &print) { return qint16(PrintOptions::paperPosition(print.paper) + 1); },
            [](PrintOptions &print, qint16 number) { print.paper = PrintOptions::paperAt(number - 1); }};
}

// The extra line spacing, in twips as the file holds it.
constexpr PrintCodeField lineSpacingField()
{
    return {[](const PrintOptions &print) { return print.lineSpacing.twips; },
            [](PrintOptions &print, qint16 number) { print.lineSpacing = {number}; }};
}

using PrintField = std::variant<PrintCodeField, qint16 PrintOptions::*, float PrintOptions::*, QString PrintOptions::*>;

struct PrintKey
{
    const char *key;
    PrintField field;
    bool boolean = false; // Orientation: #TRUE# / #FALSE#, read as any number, without a range
    // A number's range, the page setup dialog's (a check box gives 0 or 1, a list its positions).
    double lowest = 0, highest = 0;
};

namespace PrintRange {
constexpr double kMinInches = PrintOptions::kMinInches, kMaxInches = PrintOptions::kMaxInches;
constexpr double kHeaderChoices =
    std::tuple_size_v<std::remove_reference_t<decltype(PrintOptions::headerFooterChoices())>>;
constexpr double kPaperSizes = PrintOptions::kPapers.size();
} // namespace PrintRange

inline constexpr std::array<PrintKey, 26> kPrintKeys = {{
    {"Orientation", orientationField(), true},
    {"GridLines", checkBoxField<&PrintOptions::gridLines>(), false, 0, 1},
    {"RepeatHeading", checkBoxField<&PrintOptions::repeatHeading>(), false, 0, 1},
    {"BlackAndWhite", checkBoxField<&PrintOptions::blackAndWhite>(), false, 0, 1},
    {"MarginTop", &PrintOptions::marginTop, false, PrintRange::kMinInches, PrintRange::kMaxInches},
    {"MarginBottom", &PrintOptions::marginBottom, false, PrintRange::kMinInches, PrintRange::kMaxInches},
    {"MarginLeft", &PrintOptions::marginLeft, false, PrintRange::kMinInches, PrintRange::kMaxInches},
    {"MarginRight", &PrintOptions::marginRight, false, PrintRange::kMinInches, PrintRange::kMaxInches},
    {"CenterHorizontally", checkBoxField<&PrintOptions::centerHorizontally>(), false, 0, 1},
    {"CenterVertically", checkBoxField<&PrintOptions::centerVertically>(), false, 0, 1},
    {"Scaling", &PrintOptions::scaling, false, PrintOptions::kMinScaling, PrintOptions::kMaxScaling},
    {"HeaderEdge", &PrintOptions::headerEdge, false, PrintRange::kMinInches, PrintRange::kMaxInches},
    {"FooterEdge", &PrintOptions::footerEdge, false, PrintRange::kMinInches, PrintRange::kMaxInches},
    {"HeaderListIndex", choiceField<&PrintOptions::headerChoice>(), false, 0, PrintRange::kHeaderChoices - 1},
    {"FooterListIndex", choiceField<&PrintOptions::footerChoice>(), false, 0, PrintRange::kHeaderChoices - 1},
    {"CustomHeader", &PrintOptions::customHeader},
    {"CustomFooter", &PrintOptions::customFooter},
    {"PageSize", paperField(), false, 1, PrintRange::kPaperSizes},
    {"HeaderLeft", &PrintOptions::headerLeft},
    {"HeaderCenter", &PrintOptions::headerCenter},
    {"HeaderRight", &PrintOptions::headerRight},
    {"FooterLeft", &PrintOptions::footerLeft},
    {"FooterCenter", &PrintOptions::footerCenter},
    {"FooterRight", &PrintOptions::footerRight},
    {"RowsPerPage", lineSpacingField(), false, PrintOptions::kMinRowsPerPage, PrintOptions::kMaxRowsPerPage},
    {"TitleComments", checkBoxField<&PrintOptions::titleComments>(), false, 0, 1},
}};

// ---------------------------------------------------------------------------------------------
// The reading direction: a key as the reader meets it, looked up in the tables above. Defined
// here so that the reader's loop over the items compiles to one piece.

// What a key asks the reader to do.
struct KeyAction
{
    enum Kind
    {
        Header, // a section's header: two counts follow
        Version,
        Loan, // an item of the loan
        Table,
        Renewals,
        Columns,
        Print
    } kind;
    int index = 0; // into the key table of its kind: kLoanKeys, kTableKeys or kPrintKeys
};

namespace Detail {

// The keys, grouped by length and first byte for `findKey`.
inline const std::vector<std::pair<std::string_view, KeyAction>> &keyActions()
{
    static const std::vector<std::pair<std::string_view, KeyAction>> table = [] {
        std::vector<std::pair<std::string_view, KeyAction>> t;
        auto add = [&](const char *key, KeyAction::Kind kind, int index = 0) {
            t.push_back({key, KeyAction{kind, index}});
        };
        for (const char *k : {kApplicationSection, kLoanSection, kPrintSection})
            add(k, KeyAction::Header);
        add(kVersionKey, KeyAction::Version);
        for (int i = 0; i < int(kLoanKeys.size()); ++i)
            add(kLoanKeys[size_t(i)].key, KeyAction::Loan, i);
        for (int i = 0; i < int(kTableKeys.size()); ++i)
            add(kTableKeys[size_t(i)].key, KeyAction::Table, i);
        add(kRenewalsSection, KeyAction::Renewals);
        add(kColumnsSection, KeyAction::Columns);
        for (int i = 0; i < int(kPrintKeys.size()); ++i)
            add(kPrintKeys[size_t(i)].key, KeyAction::Print, i);
        // By length, then by first byte, so that the keys sharing both stand together.
        std::sort(t.begin(), t.end(), [](const auto &x, const auto &y) {
            return std::pair(x.first.size(), x.first) < std::pair(y.first.size(), y.first);
        });
        return t;
    }();
    return table;
}

// Most items of a damaged file are no key: the length and the first byte rule them out before
// any comparison.
struct KeyIndex
{
    static constexpr int kMaxLength = 24;
    // For each length and first byte, the first entry of `keyActions()` with them, plus one.
    std::array<std::array<quint8, 128>, kMaxLength + 1> first{};

    KeyIndex()
    {
        const auto &t = keyActions();
        for (size_t i = t.size(); i-- > 0;) {
            const std::string_view k = t[i].first;
            Q_ASSERT(k.size() <= size_t(kMaxLength) && uchar(k[0]) < 128 && i < 255);
            first[k.size()][uchar(k[0])] = quint8(i + 1);
        }
    }
};
} // namespace Detail

// The action of a key, or null when the text is no key.
inline const KeyAction *findKey(QByteArrayView key)
{
    static const Detail::KeyIndex index;
    if (key.size() > Detail::KeyIndex::kMaxLength || uchar(key[0]) >= 128)
        return nullptr;
    const int start = index.first[size_t(key.size())][uchar(key[0])];
    if (start == 0)
        return nullptr;
    const std::string_view k(key.data(), size_t(key.size()));
    const auto &t = Detail::keyActions();
    for (size_t i = size_t(start - 1); i < t.size() && t[i].first.size() == k.size() && t[i].first[0] == k[0]; ++i)
        if (t[i].first == k)
            return &t[i].second;
    return nullptr;
}

} // namespace DocumentFile
