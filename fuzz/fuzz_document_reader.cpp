// Fuzzes the .pva reader as the program uses it: the input is parsed in memory as the bytes of a
// file (the parse the reading of a file ends in), and an accepted document is computed and every
// text the program shows of it produced. Three properties hold for every accepted input:
//  - no schedule cell, summary line or chart text reads inf, nan or Infinity;
//  - the writer takes what the reader accepted (its values lie within the limits);
//  - what is written reads back, without a notice, to the same document.
#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/loandocument.h"
#include "core/loanlimits.h"
#include "core/printoptions.h"
#include "core/summary.h"
#include "documents/documentfile.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "property broken: %s %s\n", what, qPrintable(detail.left(300)));
    std::abort();
}

// Schedule cells hold numbers and dates only: any "inf" or "nan" in them is a fault.
void checkCell(const QString &text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('i') || c == QLatin1Char('I') || c == QLatin1Char('n') || c == QLatin1Char('N'))
            fail("a schedule cell holds a non-finite number:", text);
}

// Summary texts hold words too ("Annually"): a non-finite number is a word of its own.
void checkText(const QString &text)
{
    static const QRegularExpression nonFinite(QStringLiteral("\\b(inf|nan|infinity)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (text.contains(nonFinite))
        fail("a shown text holds a non-finite number:", text);
}

// A written copy opens without a notice, but for the notes of a change record the engine stops
// at: such a record is kept as the file held it, so the copy names it again, as the original did.
bool readsBackClean(const QString &first, const QString &second)
{
    if (second.isEmpty())
        return true;
    QStringList notes = second.split(QLatin1Char('\n'));
    if (notes.takeFirst() != DocumentFile::corruptionMessage() || notes.isEmpty())
        return false;
    const QStringList before = first.split(QLatin1Char('\n'));
    return std::all_of(notes.cbegin(), notes.cend(), [&](const QString &note) { return before.contains(note); });
}

// The same document as the file holds it: numbers as written, texts and codes exactly.
bool sameNumber(double a, double b) { return LoanLimits::asWritten(a) == LoanLimits::asWritten(b); }
bool sameOptional(const OptionalDouble &a, const OptionalDouble &b)
{
    return a.has_value() == b.has_value() && (!a || sameNumber(*a, *b));
}
bool sameTable(const ChangeTable &a, const ChangeTable &b, const QLocale &locale)
{
    if (a.recordCount() != b.recordCount())
        return false;
    for (int r = 1; r <= a.recordCount(); ++r)
        if (!sameNumber(a.date(r), b.date(r)) || !sameNumber(a.value(r, locale), b.value(r, locale)))
            return false;
    return true;
}
void checkSame(const LoanDocument &a, const LoanDocument &b, const QLocale &locale)
{
    if (a.title != b.title)
        fail("title differs after a save");
    if (a.comments != b.comments)
        fail("comments differ after a save");
    if (a.loanType != b.loanType || a.compounding != b.compounding || a.downPaymentInPercent != b.downPaymentInPercent
        || a.amortUnit != b.amortUnit || a.frequency != b.frequency || a.periodsPerYearChoice != b.periodsPerYearChoice)
        fail("a code differs after a save");
    if (!sameOptional(a.purchasePrice, b.purchasePrice) || !sameOptional(a.downPayment, b.downPayment)
        || !sameOptional(a.insurancePremium, b.insurancePremium) || !sameNumber(a.loanAmount, b.loanAmount)
        || !sameNumber(a.annualRate, b.annualRate) || !sameNumber(a.amortization, b.amortization)
        || !sameNumber(a.basicPayment, b.basicPayment) || !sameNumber(a.termPayments, b.termPayments))
        fail("a loan value differs after a save");
    if (!sameTable(a.rateChanges, b.rateChanges, locale) || !sameTable(a.paymentChanges, b.paymentChanges, locale)
        || !sameTable(a.lumpSums, b.lumpSums, locale))
        fail("a change table differs after a save");
    if (a.roundToCents != b.roundToCents)
        fail("the rounding to the cent differs after a save");
    if (a.renewalDates.size() != b.renewalDates.size()
        || !std::equal(a.renewalDates.begin(), a.renewalDates.end(), b.renewalDates.begin(), sameNumber))
        fail("the renewals differ after a save");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = QStringLiteral("input.pva");
    static const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    LoanDocument doc(&format);
    ColumnProperties columns;
    PrintOptions print;
    const DocumentFile::ReadResult result = DocumentFile::parse(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), path, doc, columns, print);
    if (!result.ok())
        return 0;
    if (!columns.positionsValid())
        fail("the reader left a layout the grid cannot show");
    doc.calculate();
    const Schedule &s = doc.schedule;
    for (int r = 0; r < s.rowCount(); ++r)
        for (const ScheduleColumn c : Schedule::columns())
            checkCell(s.cellText(r, c, format));
    for (const auto &[label, value] : Summary::rows(doc, format))
        checkText(value);
    for (const Summary::ChartPoint &p : Summary::chartPoints(doc, format)) {
        checkCell(p.balance);
        checkCell(p.cumInterest);
        if (!std::isfinite(p.balanceValue) || !std::isfinite(p.cumInterestValue))
            fail("a chart point is not finite");
    }

    // What was read is written, and reads back to the very same document and bytes. The writer
    // refuses a document whose values the reader would refuse (invalidField) before it
    // serializes; what it would put in the file is parsed again.
    if (const QString field = doc.invalidField(); !field.isEmpty())
        fail("the writer refused what the reader accepted:", field);
    const QByteArray written = DocumentFile::serialize(doc, columns, print);
    LoanDocument doc2(&format);
    ColumnProperties columns2;
    PrintOptions print2;
    const DocumentFile::ReadResult second = DocumentFile::parse(written, path, doc2, columns2, print2);
    if (!second.ok() || !readsBackClean(result.message, second.message))
        fail("what was written does not read back cleanly:", second.message);
    checkSame(doc, doc2, format.locale());
    if (DocumentFile::serialize(doc2, columns2, print2) != written)
        fail("what was written does not write again to the same bytes");
    return 0;
}
