// edit: changes of rates, payments and lump sums on a document, for scripts. Each option is
// applied as the grid applies an entry typed into that row's cell, or as the lump sums dialog's
// Add does, through the same editing rules (BatchEdit, without an undo history); the file is
// written once at the end, and not at all when an option is refused.
#include "app/cli/clicommon.h"
#include "app/cli/jsonreport.h"

#include "core/functions.h"
#include "documents/documentfile.h"
#include "editing/batchedit.h"
#include "editing/celleditrules.h"
#include "editing/lumpsumlist.h"
#include "prepayment/prepaymentplan.h"
#include "ratechange/ratechange.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace {

const QString kEditUsage = QStringLiteral(
    "prentiva-cli edit IN.pva -o OUT.pva [--rate DATE=PCT]... [--rate-reset DATE=PCT]... [--payment DATE=AMOUNT]...\n"
    "    [--lump-sum DATE=AMOUNT]... [--lump-sum-plan FIRST,MONTHS,AMOUNT[,LAST]]...\n"
    "    [--payment-increase-plan FIRST,MONTHS,PCT[,LAST]]...\n"
    "  DATE is yyyy-mm-dd; PCT a percent (7.25); AMOUNT a plain number with a period (1500.50).\n"
    "  --rate and --payment change the payment row due on DATE; --lump-sum adds or replaces the\n"
    "  lump sum dated DATE. An empty value (--rate 2025-06-01=) deletes that record.\n"
    "  --rate-reset DATE=PCT changes the rate on DATE and the payment to the one that ends the loan\n"
    "  when its amortization ends (a rate record and a payment record on DATE).\n"
    "  --lump-sum-plan FIRST,MONTHS,AMOUNT[,LAST] adds a lump sum on FIRST and every MONTHS months\n"
    "  after it up to LAST (default: the last payment date); --payment-increase-plan\n"
    "  FIRST,MONTHS,PCT[,LAST] raises the payment in force by PCT on the payment row due on or after\n"
    "  each such date. Dates no lump sum or payment falls on are left out (told on stderr).");

// One option as parsed, before a document is loaded. Either plan is set and date and value are
// unused, or date is set and value holds the new number or is empty.
struct Change
{
    QString option, argument;
    DateValue date = 0;
    std::optional<double> value; // empty: delete
    std::optional<PrepaymentPlan::Series> plan; // --lump-sum-plan, --payment-increase-plan
};

// Separates the comma-separated options from the DATE=VALUE ones, for the parser as it picks a
// syntax.
bool isPlan(const QString &option)
{
    return option == QLatin1String("--lump-sum-plan") || option == QLatin1String("--payment-increase-plan");
}

// The result is always false, so a caller can report and fail in one return statement. The option
// and argument of the change must be filled in by then, since the message quotes them.
bool refuse(const Change &c, const QString &why)
{
    Cli::printError(QStringLiteral("Option %1 %2: %3").arg(c.option, c.argument, why));
    return false;
}

// FIRST,MONTHS,VALUE[,LAST]: the value an amount of the lump sums dialog or a percent.
bool parsePlan(const QString &option, const QString &argument, Change &out)
{
    out.option = option;
    out.argument = argument;
    const bool lumpSums = option == QLatin1String("--lump-sum-plan");
    const QStringList parts = argument.split(QLatin1Char(','));
    if (parts.size() != 3 && parts.size() != 4)
        return refuse(out,
                      lumpSums ? QStringLiteral("expected FIRST,MONTHS,AMOUNT[,LAST].")
                               : QStringLiteral("expected FIRST,MONTHS,PCT[,LAST]."));
    PrepaymentPlan::Series series;
    for (const int i : {0, 3}) {
        if (i >= parts.size())
            continue;
        const auto date = Cli::isoDate(parts[i].trimmed());
        if (!date)
            return refuse(out, QStringLiteral("'%1' is not a date (yyyy-mm-dd).").arg(parts[i].trimmed()));
        (i == 0 ? series.first : series.last) = *date;
    }
    if (series.last != 0 && series.last < series.first)
        return refuse(out, QStringLiteral("the last date is before the first."));
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    const QString months = parts[1].trimmed();
    bool ok = whole.match(months).hasMatch();
    series.months = ok ? QLocale::c().toInt(months, &ok) : 0;
    if (!ok || series.months < 1 || series.months > PrepaymentPlan::kMaxMonths)
        return refuse(out,
                      QStringLiteral("'%1' is not a whole number of months from 1 to %2.")
                          .arg(months)
                          .arg(PrepaymentPlan::kMaxMonths));
    static const QRegularExpression plain(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QString text = parts[2].trimmed();
    ok = plain.match(text).hasMatch();
    const double v = ok ? QLocale::c().toDouble(text, &ok) : 0;
    const int decimals = lumpSums ? 2 : 3;
    const double maximum = lumpSums ? LumpSumList::kMaxAmount : PrepaymentPlan::kMaxIncreasePercent;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (!ok || !std::isfinite(v))
        return refuse(out, QStringLiteral("'%1' is not a number.").arg(text));
    if (point >= 0 && text.size() - point - 1 > decimals)
        return refuse(out, QStringLiteral("'%1' has more than %2 decimals.").arg(text).arg(decimals));
    if (!(v > 0 && v <= maximum))
        return refuse(out, QStringLiteral("'%1' is not more than 0 and at most %2.").arg(text, plainDecimal(maximum)));
    series.value = v;
    out.plan = series;
    return true;
}

// DATE=VALUE with the value read as the box of the column would take it.
bool parseChange(const QString &option, const QString &argument, Change &out)
{
    if (isPlan(option))
        return parsePlan(option, argument, out);
    out.option = option;
    out.argument = argument;
    const qsizetype eq = argument.indexOf(QLatin1Char('='));
    if (eq < 0)
        return refuse(out, QStringLiteral("expected DATE=VALUE."));
    const auto date = Cli::isoDate(argument.left(eq));
    if (!date)
        return refuse(out, QStringLiteral("'%1' is not a date (yyyy-mm-dd).").arg(argument.left(eq)));
    out.date = *date;
    const QString text = argument.mid(eq + 1).trimmed();
    const bool reset = option == QLatin1String("--rate-reset");
    if (text.isEmpty())
        return !reset || refuse(out, QStringLiteral("expected DATE=PCT."));
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    bool ok = plain.match(text).hasMatch();
    const double v = ok ? QLocale::c().toDouble(text, &ok) : 0;
    if (!ok || !std::isfinite(v))
        return refuse(out, QStringLiteral("'%1' is not a number.").arg(text));
    using CellEditRules::EditColumn;
    const EditColumn column = option == QLatin1String("--rate") || reset ? EditColumn::AnnualRate
        : option == QLatin1String("--payment")                           ? EditColumn::Payment
                                                                         : EditColumn::LumpSum;
    const NumericFormat box = CellEditRules::boxFormat(column);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0 && text.size() - point - 1 > box.decimals)
        return refuse(out, QStringLiteral("'%1' has more than %2 decimals.").arg(text).arg(box.decimals));
    if (!box.inRange(v))
        return refuse(out,
                      QStringLiteral("'%1' is not between %2 and %3.")
                          .arg(text, plainDecimal(box.minimum), plainDecimal(box.maximum)));
    if (column == EditColumn::LumpSum && v == 0)
        return refuse(out, QStringLiteral("a lump sum of 0 is none; an empty value removes one."));
    out.value = v;
    return true;
}

// The lump sums each --lump-sum-plan wrote, for the one that repays the loan (lowered once every
// option is applied).
struct WrittenPlan
{
    // Both members go to lowerRepayingLumpSum: the outcome of adding the plan and the amount that
    // was asked for.
    PrepaymentPlan::Added added;
    double amount = 0;
};

bool apply(BatchEdit &edit, const Change &c, std::vector<WrittenPlan> &plans)
{
    using CellEditRules::EditColumn;
    if (c.plan) {
        const bool lumpSums = c.option == QLatin1String("--lump-sum-plan");
        const PrepaymentPlan::Added added =
            lumpSums ? PrepaymentPlan::addLumpSums(edit, *c.plan) : PrepaymentPlan::addPaymentIncreases(edit, *c.plan);
        if (lumpSums)
            plans.push_back({added, c.plan->value});
        // Left out, as the plan dialog says: not refused, the rest of the plan is written.
        if (added.leftOut)
            Cli::printError(QStringLiteral("Option %1 %2: %3 of %4 dates left out (%5).")
                                .arg(c.option, c.argument)
                                .arg(added.leftOut)
                                .arg(added.leftOut + added.added)
                                .arg(lumpSums
                                         ? QStringLiteral("lump sums from %1 to %2 only")
                                               .arg(Functions::toQDate(edit.minLumpSumDate()).toString(Qt::ISODate),
                                                    Functions::toQDate(edit.maxLumpSumDate()).toString(Qt::ISODate))
                                         : QStringLiteral("no payment due on or after them")));
        return true;
    }
    if (c.option == QLatin1String("--lump-sum")) {
        if (!edit.setLumpSum(c.date, c.value))
            return refuse(c,
                          QStringLiteral("%1 (%2 to %3).")
                              .arg(LumpSumList::outOfRangeMessage(),
                                   Functions::toQDate(edit.minLumpSumDate()).toString(Qt::ISODate),
                                   Functions::toQDate(edit.maxLumpSumDate()).toString(Qt::ISODate)));
        return true;
    }
    if (c.option == QLatin1String("--rate-reset")) {
        // The rate record, then the payment that ends the loan when its amortization ends, for
        // the balance the changes before this one leave on that date.
        const int row = edit.paymentRow(c.date);
        if (row == 0)
            return refuse(
                c, QStringLiteral("no payment is due on %1.").arg(Functions::toQDate(c.date).toString(Qt::ISODate)));
        const Expected<double> payment = RateChange::resetPayment(edit.document(), row, *c.value);
        if (!payment)
            return refuse(c, payment.message());
        edit.editPaymentCell(c.date, EditColumn::AnnualRate, c.value);
        edit.editPaymentCell(c.date, EditColumn::Payment, *payment);
        return true;
    }
    const EditColumn column = c.option == QLatin1String("--rate") ? EditColumn::AnnualRate : EditColumn::Payment;
    if (!edit.editPaymentCell(c.date, column, c.value))
        return refuse(c,
                      QStringLiteral("no payment is due on %1.").arg(Functions::toQDate(c.date).toString(Qt::ISODate)));
    return true;
}

} // namespace

namespace {

const QStringList kChangeOptions = {QStringLiteral("--rate"), QStringLiteral("--rate-reset"), QStringLiteral("--payment"), QStringLiteral("--lump-sum"),
                                    QStringLiteral("--lump-sum-plan"), QStringLiteral("--payment-increase-plan")};

// The changes the options ask for, in their order; false when one is refused (told).
bool readChanges(const Cli::Options &options, QList<Change> &changes)
{
    for (qsizetype i = 0; i < options.names.size(); ++i) {
        const QString &name = options.names[i];
        if (!kChangeOptions.contains(name))
            continue;
        Change c;
        if (!parseChange(name, options.values[i].value_or(QString()), c))
            return false;
        changes << c;
    }
    return true;
}

// Each change applies to the schedule the ones before it left; nothing is kept to undo it.
bool applyChanges(LoanDocument &doc, const DisplayFormat &format, const QList<Change> &changes)
{
    BatchEdit edit(doc, format);
    std::vector<WrittenPlan> plans;
    for (const Change &c : changes)
        if (!apply(edit, c, plans))
            return false;
    // As the plan dialog does: a plan's lump sum larger than what the loan owes where it repays
    // it becomes the amount that repays it, so that the schedule does not end below zero.
    for (WrittenPlan &p : plans)
        if (PrepaymentPlan::lowerRepayingLumpSum(edit, p.added, p.amount))
            break;
    edit.finish();
    return true;
}

} // namespace

const QStringList &Cli::editOptionNames() { return kChangeOptions; }

int Cli::editDocument(const Options &options, const DisplayFormat &format, LoanDocument &doc)
{
    QList<Change> changes;
    if (!readChanges(options, changes) || !applyChanges(doc, format, changes))
        return kRefused;
    return kOk;
}

int Cli::runEdit(const QStringList &args)
{
    Options options;
    if (const auto status = parseCommandLine(
            args,
            QStringList{QStringLiteral("-o")} + kChangeOptions, {}, kEditUsage, 1, options))
        return *status;
    const auto out = options.value(QStringLiteral("-o"));
    if (!out || out->isEmpty())
        return usage(kEditUsage);

    // Every option is read before anything is loaded or written.
    QList<Change> changes;
    if (!readChanges(options, changes))
        return kRefused;

    // The user's locale and its date format, for the warnings.
    DisplayFormat format;
    if (!displayFormatFrom(options, format))
        return usage(kEditUsage);
    Loaded loaded;
    if (!load(options.rest.first(), format, loaded))
        return kRefused;
    if (!applyChanges(*loaded.doc, format, changes))
        return kRefused;
    // Beyond the prepayment privileges: told, as the desktop tells it, and written all the same.
    printPrivilegeWarnings(*loaded.doc);

    QString reason;
    if (!DocumentFile::write(*out, *loaded.doc, loaded.columns, loaded.print, &reason)) {
        printError(QStringLiteral("File '%1' cannot be saved: %2.").arg(*out, reason));
        return kRefused;
    }
    Json::fact(QStringLiteral("output"), *out);
    return kOk;
}
