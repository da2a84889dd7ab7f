#include "spreadsheet/spreadsheetexport.h"

#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "ratechange/ratebasis.h"
#include "core/loandocument.h"
#include "core/safesave.h"
#include "core/summary.h"
#include "owningcosts/owningsummary.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <locale.h>

#include <algorithm>
#include <clocale>
#include <array>
#include <cmath>
#include <optional>

namespace {

using C = ScheduleColumn;

// The spreadsheet's first day that is the calendar's: its day 60 is a 29 February 1900 that never
// was, so the serial numbers agree with the program's day numbers from 1 March 1900 (day 61) on.
constexpr double kFirstSerialDate = 61;

// Built-in number formats, which a spreadsheet shows in its own locale's form.
constexpr uint8_t kCurrencyFormat = 7; // the locale's currency with two decimals
constexpr uint8_t kDateFormat = 14; // the locale's short date

// The grid's 13 columns; the day number is the date cell's own serial number in a spreadsheet.
constexpr std::array<C, ColumnProperties::kColumns> kColumns = {
    C::Period,         C::Date,        C::OpeningBalance,     C::AnnualRate,         C::Interest,
    C::Principal,      C::EndingBalance, C::PercentPaid,      C::Payment,            C::LumpSum,
    C::CumulativePayments, C::CumulativeInterest, C::CumulativePrincipal};

// A column's letter (0 is A).
QByteArray columnLetter(C column) { return QByteArray(1, char('A' + int(column))); }

// A cell's A1 name on spreadsheet row `line` (0 the title row).
QByteArray cell(C column, qsizetype line) { return columnLetter(column) + QByteArray::number(line + 1); }

QByteArray number17(double v) { return QByteArray::number(v, 'g', 17); }

// Half away from zero at two decimals, as the spreadsheet's ROUND.
double round2(double v) { return std::copysign(std::floor(std::fabs(v) * 100 + 0.5), v) / 100; }

struct Formats
{
    lxw_format *title, *currency, *date, *rate, *percent, *whole;
};

Formats makeFormats(lxw_workbook *book)
{
    Formats f{};
    f.title = workbook_add_format(book);
    format_set_bold(f.title);
    format_set_text_wrap(f.title);
    format_set_align(f.title, LXW_ALIGN_CENTER);
    f.currency = workbook_add_format(book);
    format_set_num_format_index(f.currency, kCurrencyFormat);
    f.date = workbook_add_format(book);
    format_set_num_format_index(f.date, kDateFormat);
    f.rate = workbook_add_format(book);
    format_set_num_format(f.rate, "0.000%");
    f.percent = workbook_add_format(book);
    format_set_num_format(f.percent, "0.00%");
    f.whole = workbook_add_format(book);
    format_set_num_format(f.whole, "0");
    return f;
}

lxw_format *formatOf(const Formats &f, ScheduleField::Form form)
{
    using Form = ScheduleField::Form;
    switch (form) {
    case Form::Period:
    case Form::DayNumber:
        return f.whole;
    case Form::Date:
        return f.date;
    case Form::Currency:
        return f.currency;
    case Form::Rate:
        return f.rate;
    case Form::Percent:
        return f.percent;
    }
    return nullptr;
}

// The live formulas of one payment row and what each gives from the figures it refers to, which
// are the schedule's own: a formula is written only where it gives the schedule's figure.
class Formulas
{
public:
    explicit Formulas(const LoanDocument &doc)
        : m_schedule(doc.schedule), m_cents(doc.roundToCents)
    {
        // The m and n of the engine's periodic rate.
        const RateBasis basis{doc.loanType, doc.compounding, doc.frequency, doc.periodsPerYearChoice};
        m_m = basis.compoundingsPerYear();
        m_n = basis.paymentsPerYear();
    }

    // The formula for `column` of schedule row `r` (spreadsheet line r), or empty to keep the
    // number. `previousPayment` is the payment row before (0: none), `previous` the row just above.
    QByteArray formula(int r, C column, int previousPayment) const
    {
        const ScheduleRow &row = m_schedule.row(r);
        const double lump = row.hasLumpSum ? row.lumpSum : 0;
        const QByteArray lumpTerm = row.hasLumpSum ? "+" + cell(C::LumpSum, r) : QByteArray();
        switch (column) {
        case C::OpeningBalance:
            if (previousPayment > 0 && same(row.opening, m_schedule.row(previousPayment).closing))
                return "=" + cell(C::EndingBalance, previousPayment);
            return {};
        case C::Interest: {
            const double rate = std::pow(1 + row.annualRate / m_m, m_m / m_n) - 1;
            const double raw = row.opening * rate;
            const QByteArray product = cell(C::OpeningBalance, r) + "*((1+" + cell(C::AnnualRate, r) + "/"
                + number17(m_m) + ")^(" + number17(m_m / m_n) + ")-1)";
            if (m_cents ? same(round2(raw), row.interest) : close(raw, row.interest))
                return m_cents ? "=ROUND(" + product + ",2)" : "=" + product;
            return {};
        }
        case C::Principal:
            if (same(row.payment + lump - row.interest, row.principal))
                return "=" + cell(C::Payment, r) + lumpTerm + "-" + cell(C::Interest, r);
            return {};
        case C::EndingBalance:
            if (same(row.opening - row.principal, row.closing))
                return "=" + cell(C::OpeningBalance, r) + "-" + cell(C::Principal, r);
            return {};
        case C::CumulativePayments: {
            const ScheduleRow &above = m_schedule.row(r - 1);
            if (above.kind == RowKind::Start && same(row.payment + lump, row.cumPayments))
                return "=" + cell(C::Payment, r) + lumpTerm;
            if (above.kind != RowKind::Start && same(above.cumPayments + row.payment + lump, row.cumPayments))
                return "=" + cell(C::CumulativePayments, r - 1) + "+" + cell(C::Payment, r) + lumpTerm;
            return {};
        }
        case C::CumulativeInterest:
        case C::CumulativePrincipal: {
            const bool interest = column == C::CumulativeInterest;
            const double own = interest ? row.interest : row.principal;
            const double total = interest ? row.cumInterest : row.cumPrincipal;
            const C ownColumn = interest ? C::Interest : C::Principal;
            if (previousPayment == 0)
                return same(own, total) ? "=" + cell(ownColumn, r) : QByteArray();
            const ScheduleRow &before = m_schedule.row(previousPayment);
            if (same((interest ? before.cumInterest : before.cumPrincipal) + own, total))
                return "=" + cell(column, previousPayment) + "+" + cell(ownColumn, r);
            return {};
        }
        default:
            return {};
        }
    }

private:
    // To the cent when the document rounds each period, else within the rounding of the sums.
    bool same(double a, double b) const { return m_cents ? std::fabs(a - b) < 0.0005 : close(a, b); }
    static bool close(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

    const Schedule &m_schedule;
    bool m_cents;
    double m_m = 0, m_n = 0;
};

// A summary figure as a spreadsheet holds it: money, a rate or a percentage, a date, a whole
// number, else the text.
void writeSummaryValue(lxw_workbook *book, lxw_worksheet *sheet, lxw_row_t line, const QString &text,
                       const DisplayFormat &format, const Formats &f)
{
    static const QRegularExpression percent(QStringLiteral("^-?[0-9]*\\.([0-9]+)%$"));
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    if (const auto m = percent.match(text); m.hasMatch()) {
        const double v = QLocale::c().toDouble(text.chopped(1)) / 100;
        // As many decimals as the summary shows (the periodic rate has 7 or 8).
        lxw_format *shown = workbook_add_format(book);
        format_set_num_format(shown, ("0." + QByteArray(m.captured(1).size(), '0') + "%").constData());
        worksheet_write_number(sheet, line, 1, v, shown);
    } else if (text.contains(QLatin1Char('$')) && format.parseNumber(text)) {
        worksheet_write_number(sheet, line, 1, *format.parseNumber(text), f.currency);
    } else if (const auto date = format.readDate(text); date && *date >= kFirstSerialDate) {
        worksheet_write_number(sheet, line, 1, *date, f.date);
    } else if (whole.match(text).hasMatch()) {
        worksheet_write_number(sheet, line, 1, QLocale::c().toDouble(text), f.whole);
    } else {
        worksheet_write_string(sheet, line, 1, text.toUtf8().constData(), nullptr);
    }
}

// The width in characters that shows every text of a column, from its title and its widest
// figure in the form a spreadsheet shows it.
double columnWidth(const Schedule &s, C column, const QString &title, const DisplayFormat &format)
{
    using Form = ScheduleField::Form;
    const Form form = Schedule::field(column).form;
    double widest = 0;
    for (int r = 1; r < s.rowCount(); ++r)
        if (Schedule::cellFilled(s.row(r), column))
            widest = std::max(widest, std::fabs(Schedule::cellNumber(s.row(r), column)));
    qsizetype chars = 10; // a date
    if (form == Form::Currency)
        chars = format.currency(-widest).size() + 1;
    else if (form == Form::Rate || form == Form::Percent)
        chars = format.fractionPercent(widest, form == Form::Rate ? 3 : 2).size() + 1;
    else if (form == Form::Period || form == Form::DayNumber)
        chars = QByteArray::number(qint64(widest)).size();
    // A title of several words wraps over two lines of the title row.
    qsizetype titleChars = 0;
    for (const QString &word : title.split(QLatin1Char(' ')))
        titleChars = std::max(titleChars, word.size());
    titleChars = std::max(titleChars, (title.size() + 1) / 2);
    return double(std::max({chars, titleChars, qsizetype(6)}) + 2);
}

QString translated(const char *context, const char *text, bool translate)
{
    return translate ? QCoreApplication::translate(context, text) : QString::fromLatin1(text);
}

// The C locale's numbers on this thread while it lives (uselocale), whatever the program's locale.
class CNumbers
{
public:
    CNumbers() : m_c(newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr))), m_previous(m_c ? uselocale(m_c) : nullptr) {}
    ~CNumbers()
    {
        if (m_c) {
            uselocale(m_previous);
            freelocale(m_c);
        }
    }
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    locale_t m_c;
    locale_t m_previous;
};

} // namespace

Expected<QByteArray> SpreadsheetExport::workbook(const LoanDocument &doc, const Options &options)
{
    // libxlsxwriter writes its numbers with the C library's printf, which follows the program's
    // locale: under fr_CA a cell held "0,0479", which no spreadsheet reads. The numbers of the
    // file are written in the C locale, on this thread only.
    const CNumbers cNumbers;
    const QTemporaryDir dir;
    if (!dir.isValid())
        return Refusal{QCoreApplication::translate("SpreadsheetExport", "No temporary folder can be made: %1.")
                           .arg(dir.errorString())};
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("schedule.xlsx")));
    const QByteArray temporary = QFile::encodeName(dir.path());
    lxw_workbook_options bookOptions{};
    bookOptions.constant_memory = LXW_TRUE; // rows go to disk as they are written
    bookOptions.tmpdir = const_cast<char *>(temporary.constData());
    lxw_workbook *book = workbook_new_opt(path.constData(), &bookOptions);
    if (!book)
        return Refusal{QCoreApplication::translate("SpreadsheetExport", "The workbook cannot be made.")};
    const Formats f = makeFormats(book);
    const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("yyyy-MM-dd"));

    const QByteArray scheduleName =
        translated("SpreadsheetExport", QT_TRANSLATE_NOOP("SpreadsheetExport", "Schedule"), options.translatedTitles)
            .toUtf8();
    lxw_worksheet *sheet = workbook_add_worksheet(book, scheduleName.constData());
    const Schedule &s = doc.schedule;
    for (const C column : kColumns) {
        const QString title =
            translated("ScheduleColumn", ColumnProperties::columnTable()[size_t(column)].title, options.translatedTitles);
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), columnWidth(s, column, title, format), nullptr);
        worksheet_write_string(sheet, 0, lxw_col_t(column), title.toUtf8().constData(), f.title);
    }
    worksheet_freeze_panes(sheet, 1, 0);

    const Formulas formulas(doc);
    int previousPayment = 0;
    for (int r = 1; r < s.rowCount(); ++r) {
        const ScheduleRow &row = s.row(r);
        const auto line = lxw_row_t(r);
        for (const C column : kColumns) {
            if (!Schedule::cellFilled(row, column))
                continue;
            const auto col = lxw_col_t(column);
            const ScheduleField::Form form = Schedule::field(column).form;
            // The grid shows a date's day; an old file's date may carry a fraction of one.
            const double v = form == ScheduleField::Form::Date ? std::floor(row.date) : Schedule::cellNumber(row, column);
            if (form == ScheduleField::Form::Date && v < kFirstSerialDate) {
                worksheet_write_string(sheet, line, col, format.formatDate(v).toUtf8().constData(), nullptr);
                continue;
            }
            // An amount that rounds to no cent is written as 0, as the grid shows it.
            const double value = form == ScheduleField::Form::Currency && std::fabs(v) < 0.005 ? 0.0 : v;
            const QByteArray formula =
                options.formulas && row.kind == RowKind::Payment ? formulas.formula(r, column, previousPayment) : QByteArray();
            if (!formula.isEmpty())
                worksheet_write_formula_num(sheet, line, col, formula.constData(), formatOf(f, form), value);
            else
                worksheet_write_number(sheet, line, col, value, formatOf(f, form));
        }
        if (row.kind == RowKind::Payment)
            previousPayment = r;
    }

    const QByteArray summaryName =
        translated("SpreadsheetExport", QT_TRANSLATE_NOOP("SpreadsheetExport", "Summary"), options.translatedTitles)
            .toUtf8();
    lxw_worksheet *summary = workbook_add_worksheet(book, summaryName.constData());
    auto rows = Summary::rows(doc, format);
    for (auto &row : OwningSummary::rows(doc, format))
        rows.push_back(std::move(row));
    qsizetype labelChars = 10;
    for (const auto &[label, text] : rows)
        labelChars = std::max(labelChars, label.size());
    worksheet_set_column(summary, 0, 0, double(labelChars + 2), nullptr);
    worksheet_set_column(summary, 1, 1, 24, nullptr);
    lxw_row_t line = 0;
    for (const auto &[label, text] : rows) {
        worksheet_write_string(summary, line, 0, label.toUtf8().constData(), nullptr);
        writeSummaryValue(book, summary, line, text, format, f);
        ++line;
    }

    if (const lxw_error e = workbook_close(book); e != LXW_NO_ERROR)
        return Refusal{QCoreApplication::translate("SpreadsheetExport", "The workbook cannot be written: %1.")
                           .arg(QString::fromUtf8(lxw_strerror(e)))};
    QFile file(dir.filePath(QStringLiteral("schedule.xlsx")));
    if (!file.open(QIODevice::ReadOnly))
        return Refusal{QCoreApplication::translate("SpreadsheetExport", "The workbook cannot be written: %1.")
                           .arg(file.errorString())};
    return file.readAll();
}

bool SpreadsheetExport::write(const QString &path, const LoanDocument &doc, const Options &options, QString *error)
{
    const Expected<QByteArray> bytes = workbook(doc, options);
    if (!bytes) {
        if (error)
            *error = bytes.message();
        return false;
    }
    return SafeSave::write(path, *bytes, error);
}
