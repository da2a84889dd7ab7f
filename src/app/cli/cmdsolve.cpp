// solve and new: the loan data wizard driven as a user drives it in a new document, without a
// display. solve prints the step-3 fields as the wizard shows them; new finishes the wizard and
// writes the document that Finish and a Save would write.
#include "app/cli/clicommon.h"
#include "app/cli/jsonreport.h"

#include "core/functions.h"
#include "core/loanlimits.h"
#include "documents/documentfile.h"
#include "wizard/loanwizardmodel.h"

#include <QRegularExpression>

#include <algorithm>

#include <cmath>

namespace {

using Field = LoanWizardModel::Field;
using Calc = LoanWizardModel::Calculated;

// Feeds command line values through LoanWizardModel, so that a script gets the results the wizard
// gives. Both commands run readInputs, which checks the options and fills an Inputs, and then
// driveToStep3, which enters them in the wizard step by step. From there solve prints the fields
// of step 3, while new goes on through the remaining steps, lets the wizard fill a LoanDocument,
// adds the costs of owning, calculates and saves. When the wizard cannot compute its field,
// whyNotSolved works out a reason from the same Inputs. The order of the wizard calls matters, as
// later steps build on earlier ones.
const QString kSolveUsage = QStringLiteral(
    "prentiva-cli solve [--loan personal|mortgage] [--compounding semi-annual|monthly|annual|quarterly "
    "(default semi-annual)] [--amount X] [--rate PERCENT] [--amortization N] [--unit years|months (default years)] "
    "[--frequency monthly|2-weeks-accelerated|2-weeks|weekly-accelerated|weekly] [--periods-per-year 0|1|2] "
    "[--payment X] [--calculate amount|rate|amortization|payment] [--locale NAME] [--help]");
const QString kNewUsage = QStringLiteral(
    "prentiva-cli new [the options of solve] [--first-due YYYY-MM-DD] [--periods N] [--title T] [--comments C] "
    "[--price X] [--down-percent P | --down-dollars D] [--premium P] [--rounding cents|exact] "
    "[--property-tax X] [--insurance X] [--hoa X] [--home-value X] [--pmi PCT] [--finance-charges X] [--help] "
    "-o FILE.pva");

// Handed to the parser as the options that take a value. solve uses this list alone and new joins
// it with kNewOptions, so a name added here is accepted by both commands and has to be read in
// readInputs, or it would be accepted without effect.
const QStringList kSolveOptions = {"--loan",         "--compounding", "--amount",    "--rate",
                                   "--amortization", "--unit",        "--frequency", "--periods-per-year",
                                   "--payment",      "--calculate",   "--locale"};
const QStringList kNewOptions = {"--first-due",    "--periods",      "--title",     "--comments",     "--price",
                                 "--down-percent", "--down-dollars", "--premium",   "--rounding",     "-o",
                                 "--property-tax", "--insurance",    "--hoa",       "--home-value",   "--pmi",
                                 "--finance-charges"};

// Declared ahead because owningOptions calls it before its definition below.
int badValue(const QString &text);

// The costs of owning and the finance charges new keeps in the document: plain numbers of 0 or
// more with at most `decimals` decimals (the PMI rate in percent); false with a message.
bool owningOptions(const Cli::Options &options, LoanDocument &doc)
{
    // One row for each option: the document field it fills, the decimals allowed, the largest
    // value as typed, and the divisor that turns the typed value into the stored one. The PMI rate
    // is typed in percent and stored as a fraction, so 0.55 becomes 0.55 / 100 = 0.0055; the
    // amounts are divided by 1.
    const struct
    {
        const char *name;
        OptionalDouble LoanDocument::*field;
        int decimals;
        double maximum;
        double scale;
    } costs[] = {{"--property-tax", &LoanDocument::propertyTax, 2, LoanLimits::kMaxAmount, 1},
                 {"--insurance", &LoanDocument::homeInsurance, 2, LoanLimits::kMaxAmount, 1},
                 {"--hoa", &LoanDocument::hoaFees, 2, LoanLimits::kMaxAmount, 1},
                 {"--home-value", &LoanDocument::homeValue, 2, LoanLimits::kMaxPrice, 1},
                 {"--pmi", &LoanDocument::pmiRate, 3, LoanLimits::kMaxPercent, 100},
                 {"--finance-charges", &LoanDocument::financeCharges, 2, LoanLimits::kMaxAmount, 1}};
    // Digits with an optional point and more digits. It refuses signs, exponents and separators,
    // such as -5, 1e3 and 1,000, and also .5 and 5. with a digit missing on one side. Since no
    // minus sign passes, the range test below needs only the maximum.
    static const QRegularExpression plain(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    // An option that was not given leaves its field as it was. Accepted values are stored one by
    // one, so after a refusal the document may already hold earlier ones; newDocument then returns
    // kUsage and runNew saves nothing.
    for (const auto &c : costs) {
        const auto text = options.value(QLatin1String(c.name));
        if (!text)
            continue;
        bool ok = plain.match(*text).hasMatch();
        const double v = ok ? QLocale::c().toDouble(*text, &ok) : 0;
        // Decimals are counted in the text, not in the number, so trailing zeros count too: 125.50
        // has 6 characters with the point at index 3, which gives 6 - 3 - 1 = 2, while 125.500
        // gives 3 and is refused for an amount. Without a point the index is -1 and the count is
        // skipped.
        const qsizetype point = text->indexOf(QLatin1Char('.'));
        if (!ok || v > c.maximum || (point >= 0 && text->size() - point - 1 > c.decimals)) {
            badValue(QStringLiteral("Value '%1' of %2 is not a number from 0 to %3 with at most %4 decimals.")
                         .arg(*text, QLatin1String(c.name), plainDecimal(c.maximum))
                         .arg(c.decimals));
            return false;
        }
        doc.*c.field = v / c.scale;
    }
    return true;
}

// The value an option's word stands for.
template <typename Value>
struct Choice
{
    const char *name;
    Value value;
};
const Choice<LoanType> kLoans[] = {{"personal", LoanType::Personal}, {"mortgage", LoanType::Mortgage}};
const Choice<Compounding> kCompoundings[] = {{"semi-annual", Compounding::SemiAnnual},
                                             {"monthly", Compounding::Monthly},
                                             {"annual", Compounding::Annual},
                                             {"quarterly", Compounding::Quarterly}};
const Choice<AmortUnit> kUnits[] = {{"years", AmortUnit::Years}, {"months", AmortUnit::Months}};
const Choice<PaymentFrequency> kFrequencies[] = {{"monthly", PaymentFrequency::Monthly},
                                                 {"2-weeks-accelerated", PaymentFrequency::TwoWeeksAccelerated},
                                                 {"2-weeks", PaymentFrequency::TwoWeeks},
                                                 {"weekly-accelerated", PaymentFrequency::WeeklyAccelerated},
                                                 {"weekly", PaymentFrequency::Weekly}};
const Choice<Calc> kCalculated[] = {{"amount", Calc::LoanAmount},
                                    {"rate", Calc::AnnualRate},
                                    {"amortization", Calc::Amortization},
                                    {"payment", Calc::BasicPayment}};
// Each period rounded to the cent, as a lender's statement (the default of a new document), or not.
const Choice<bool> kRoundings[] = {{"cents", true}, {"exact", false}};
// The choices are given by their numbers, as the wizard's list orders them.
const Choice<PeriodsPerYearChoice> kPeriodsPerYear[] = {{"0", PeriodsPerYearChoice::AverageYear},
                                                        {"1", PeriodsPerYearChoice::CalendarYear},
                                                        {"2", PeriodsPerYearChoice::WholeWeeks}};

// What the user enters, in the wizard's terms.
struct Inputs
{
    // The loan type and the calculated field have fixed defaults, so they are plain values. The
    // optional members stay empty when their option is not given, and driveToStep3 then skips the
    // matching wizard call, leaving what the wizard has.
    LoanType loanType = LoanType::Mortgage;
    std::optional<Compounding> compounding;
    std::optional<PaymentFrequency> frequency;
    std::optional<PeriodsPerYearChoice> periodsPerYear;
    std::optional<AmortUnit> unit;
    Calc calculated = Calc::BasicPayment;
    OptionalDouble amount, rate, amortization, payment;
    // new only
    std::optional<QString> title, comments;
    // readInputs fills these only for new. For solve they stay empty, so the checks on step 2 in
    // whyNotSolved do not fire.
    OptionalDouble price, downPercent, downDollars, premium, periods;
    std::optional<DateValue> firstDue;
    bool roundToCents = true;
};

// Prints the message and returns kUsage, so that a caller with an exit status can report and
// return in one statement.
int badValue(const QString &text)
{
    Cli::printError(text);
    return Cli::kUsage;
}

// A listed choice, or a message naming the choices.
template <typename Value, size_t N>
bool choose(const Cli::Options &options, const char *name, const Choice<Value> (&table)[N], std::optional<Value> &out)
{
    // The text must match a listed name exactly, upper and lower case included. When the option is
    // absent the result is true and `out` is left alone, so the caller can still tell a default
    // from a choice.
    const auto text = options.value(QLatin1String(name));
    if (!text)
        return true;
    // Collected while searching: if the loop ends without a match, the list holds all the names
    // for the message.
    QStringList names;
    for (const Choice<Value> &c : table) {
        if (*text == QLatin1String(c.name)) {
            out = c.value;
            return true;
        }
        names << QLatin1String(c.name);
    }
    badValue(QStringLiteral("Value '%1' of %2 is not one of: %3.")
                 .arg(*text, QLatin1String(name), names.join(QStringLiteral(", "))));
    return false;
}

// A number the wizard's field can hold: a plain decimal (a period as decimal point), within the
// field's range and with no more decimals than the field shows.
bool number(const Cli::Options &options, const char *name, const NumericFormat &field, OptionalDouble &out)
{
    // As with choose, an absent option is no error and leaves `out` empty.
    const auto text = options.value(QLatin1String(name));
    if (!text)
        return true;
    bool ok = false;
    const double v = QLocale::c().toDouble(text->trimmed(), &ok);
    // The test for a finite value is needed because QLocale can parse words such as inf and nan as
    // numbers. In the returns here the comma operator drops the status of badValue and yields
    // false, as this function reports success as a bool.
    if (!ok || !std::isfinite(v))
        return badValue(QStringLiteral("Value '%1' of %2 is not a number.").arg(*text, QLatin1String(name))), false;
    if (!field.inRange(v)) {
        const QLocale c = QLocale::c();
        return badValue(QStringLiteral("Value '%1' of %2 is outside the wizard's limits (%3 to %4).")
                            .arg(*text, QLatin1String(name), plainDecimal(field.minimum), plainDecimal(field.maximum))),
               false;
    }
    // Compares the value with what the field would keep of it. The tolerance absorbs the error of
    // binary fractions and grows with the value: it is 1e-9 up to 1, and 0.00025 for 250000.
    if (std::fabs(field.held(v) - v) > 1e-9 * std::max(1.0, std::fabs(v)))
        return badValue(QStringLiteral("Value '%1' of %2 has more than %3 decimals.")
                            .arg(*text, QLatin1String(name))
                            .arg(field.decimals)),
               false;
    out = v;
    return true;
}

// Reads and checks the options of solve (and those of new when `withNew`). Returns kOk or the
// exit status of the error already reported.
int readInputs(const Cli::Options &options, bool withNew, Inputs &in)
{
    // Read into optionals first because choose needs one to leave empty; the members of Inputs are
    // plain values, and the defaults are applied after the choices have been checked.
    std::optional<LoanType> loan;
    std::optional<Calc> calculated;
    // The chain stops at the first refusal, so the user sees one message and not one for each bad
    // option.
    if (!choose(options, "--loan", kLoans, loan) || !choose(options, "--compounding", kCompoundings, in.compounding)
        || !choose(options, "--unit", kUnits, in.unit) || !choose(options, "--frequency", kFrequencies, in.frequency)
        || !choose(options, "--periods-per-year", kPeriodsPerYear, in.periodsPerYear)
        || !choose(options, "--calculate", kCalculated, calculated))
        return Cli::kUsage;
    in.loanType = loan.value_or(LoanType::Mortgage);
    in.calculated = calculated.value_or(Calc::BasicPayment);
    // The limits and decimals come from the wizard's own field formats, so the command line
    // follows them if they change.
    if (!number(options, "--amount", LoanWizardModel::fieldFormat(Field::LoanAmount), in.amount)
        || !number(options, "--rate", LoanWizardModel::fieldFormat(Field::AnnualRate), in.rate)
        || !number(options, "--amortization", LoanWizardModel::fieldFormat(Field::Amortization), in.amortization)
        || !number(options, "--payment", LoanWizardModel::fieldFormat(Field::BasicPayment), in.payment))
        return Cli::kUsage;

    // Giving monthly explicitly for a personal loan is accepted; leaving the option out is fine
    // too, since driveToStep3 does not choose a compounding for such a loan.
    if (in.loanType == LoanType::Personal && in.compounding && *in.compounding != Compounding::Monthly)
        return badValue(QStringLiteral("A personal loan is always compounded monthly; --compounding must be monthly."));
    // A frequency that is not given counts as monthly, so `--periods-per-year 1` without
    // --frequency is refused.
    if (in.periodsPerYear && *in.periodsPerYear != PeriodsPerYearChoice::AverageYear
        && in.frequency.value_or(PaymentFrequency::Monthly) == PaymentFrequency::Monthly)
        return badValue(QStringLiteral("Monthly payments have 12 periods per year; --periods-per-year must be 0."));
    if (in.calculated == Calc::Amortization && in.unit == AmortUnit::Months)
        return badValue(QStringLiteral("A calculated amortization is given in years; --unit must be years."));
    // Pairs each field that can be calculated with the option that would give it. Since the
    // payment is calculated by default, `--payment 1500` without --calculate is refused: it would
    // compete with the computed value.
    const std::pair<Calc, const char *> givenCalculated[] = {{Calc::LoanAmount, "--amount"},
                                                             {Calc::AnnualRate, "--rate"},
                                                             {Calc::Amortization, "--amortization"},
                                                             {Calc::BasicPayment, "--payment"}};
    for (const auto &[calc, name] : givenCalculated)
        if (in.calculated == calc && options.value(QLatin1String(name)))
            return badValue(QStringLiteral("%1 cannot be given: it is the calculated field.").arg(QLatin1String(name)));

    // What follows concerns options that the parser accepts for new alone.
    if (!withNew)
        return Cli::kOk;
    // Both options state the same down payment, one as a share of the price and one as an amount,
    // so at most one may be given.
    if (options.value(QStringLiteral("--down-percent")) && options.value(QStringLiteral("--down-dollars")))
        return Cli::usage(kNewUsage);
    std::optional<bool> rounding;
    if (!choose(options, "--rounding", kRoundings, rounding))
        return Cli::kUsage;
    in.roundToCents = rounding.value_or(true);
    in.title = options.value(QStringLiteral("--title"));
    in.comments = options.value(QStringLiteral("--comments"));
    if ((in.title && !Cli::storableOption(QStringLiteral("--title"), *in.title))
        || (in.comments && !Cli::storableOption(QStringLiteral("--comments"), *in.comments)))
        return Cli::kUsage;
    if (!number(options, "--price", LoanWizardModel::fieldFormat(Field::PurchasePrice), in.price)
        || !number(options, "--down-percent", LoanWizardModel::fieldFormat(Field::DownPercent), in.downPercent)
        || !number(options, "--down-dollars", LoanWizardModel::fieldFormat(Field::DownDollars), in.downDollars)
        || !number(options, "--premium", LoanWizardModel::fieldFormat(Field::CMHC), in.premium)
        || !number(options, "--periods", LoanWizardModel::fieldFormat(Field::TermNper), in.periods))
        return Cli::kUsage;
    // The validity test comes first so that only a real calendar day is converted; 2025-02-30
    // fails there. The second test keeps to the range of years the date functions handle.
    if (const auto text = options.value(QStringLiteral("--first-due"))) {
        const QDate d = QDate::fromString(*text, Qt::ISODate);
        if (!d.isValid() || !Functions::isHandledDate(Functions::fromQDate(d)))
            return badValue(
                QStringLiteral("Value '%1' of --first-due is not a date YYYY-MM-DD between 0100-01-01 and 9999-12-31.")
                    .arg(*text));
        in.firstDue = Functions::fromQDate(d);
    }
    return Cli::kOk;
}

// Steps 1 to 3 as the user goes through them; step 2 only when `step2` (new).
void driveToStep3(LoanWizardModel &w, const Inputs &in, bool step2)
{
    // The default compounding is semi-annual whatever the locale (the desktop program takes the
    // locale's), so that a script gives the same loan on every machine.
    w.openNew(QString::number(codeNumber(Compounding::SemiAnnual)), QDate::currentDate());
    w.activate();
    // A personal loan takes no compounding choice: readInputs has let through nothing but monthly
    // for it. A mortgage without the option keeps the semi-annual value given to openNew.
    if (in.loanType == LoanType::Personal)
        w.choosePersonalLoan();
    else if (in.compounding)
        w.chooseCompounding(LoanWizardModel::mortgageCompoundingPosition(*in.compounding));
    // Leaves step 1. With solve, step 2 is then passed with nothing entered by the second call of
    // next below.
    w.next();
    if (step2) {
        if (in.title)
            w.editTitle(*in.title);
        if (in.comments) {
            // Line ends are brought to CR LF in two passes. The first reduces CR LF to LF, so that
            // the second does not turn an existing CR LF into CR CR LF; text that mixes both kinds
            // comes out uniform.
            QString text = *in.comments;
            text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            w.editComments(text);
        }
        if (in.price)
            w.editPurchasePrice(in.price);
        if (in.downPercent)
            w.editDownPercent(in.downPercent);
        if (in.downDollars)
            w.editDownDollars(in.downDollars);
        if (in.premium)
            w.editCMHC(in.premium);
    }
    // Moves on to step 3, carrying an amount borrowed that step 2 may have produced; a loan amount
    // given by --amount is entered after this and so comes later than that one.
    w.next();
    w.chooseCalculatedField(in.calculated);
    if (in.frequency)
        w.chooseFreqOfInst(*in.frequency);
    // Asked after the frequency has been chosen, so the answer is for that frequency. readInputs
    // lets a choice of 0 through with monthly payments, and it is skipped here when the wizard has
    // the list disabled.
    if (in.periodsPerYear && w.periodsPerYearEnabled())
        w.choosePeriodsPerYear(*in.periodsPerYear);
    // The wizard starts a personal loan in months; the command line's unit stays years, as
    // documented, so that scripts give the same loan.
    if (in.unit || in.loanType == LoanType::Personal)
        w.chooseAmortUnit(in.unit.value_or(AmortUnit::Years));
    // readInputs has already refused a value for the calculated field. The tests here and below
    // hold to the same rule, so that the field to be computed is not typed over.
    if (in.amount && in.calculated != Calc::LoanAmount)
        w.editLoanAmount(in.amount);
    if (in.rate && in.calculated != Calc::AnnualRate)
        w.editAnnualRate(in.rate);
    // Entered once the unit has been chosen, so that `--amortization 300 --unit months` is typed
    // into a field that already counts in months.
    if (in.amortization && in.calculated != Calc::Amortization)
        w.editAmortization(in.amortization);
    if (in.payment && in.calculated != Calc::BasicPayment)
        w.editBasicPayment(in.payment);
}

// Why the wizard could not leave step 3 (or fill the calculated field), in the user's terms.
QString whyNotSolved(const LoanWizardModel &w, const Inputs &in)
{
    using Functions::roundAmount;
    // Called after the wizard has failed to give a result; it explains a failure and does not
    // detect one. Causes are tried in order and the first that fits is returned: step 2, then
    // inputs that are missing, then the limits of the calculated field.
    const LoanWizardModel::Values &v = w.values();
    // Step 2 first: its amount borrowed becomes the loan amount.
    const double price = valueOrZero(in.price);
    // A down payment equal to the price passes. With a price of 300000, 300000 down is accepted
    // here and 320000 is reported.
    if (in.downDollars && in.price && *in.downDollars > price)
        return QStringLiteral("the down payment (%1) is above the purchase price (%2)")
            .arg(plainDecimal(*in.downDollars), plainDecimal(price));
    if (in.downPercent && *in.downPercent > 100)
        return QStringLiteral("the down payment (%1 %) is above the purchase price").arg(plainDecimal(*in.downPercent));
    // The range is named as the cause only when the price, a down payment and the premium were all
    // given. Otherwise the amount may be empty just because one of them is missing.
    if (in.price && !w.fieldValue(Field::AmountBorrowed) && (in.downDollars || in.downPercent) && in.premium)
        return QStringLiteral("the amount borrowed is outside 0 to %1").arg(plainDecimal(LoanLimits::kMaxPrice));

    QStringList missing;
    // The same order as `given` below, as the loop reads both arrays with one index; a change to
    // one needs the same change in the other.
    const std::pair<Calc, const char *> inputs[] = {{Calc::LoanAmount, "--amount"},
                                                    {Calc::AnnualRate, "--rate"},
                                                    {Calc::Amortization, "--amortization"},
                                                    {Calc::BasicPayment, "--payment"}};
    const OptionalDouble given[] = {in.amount, in.rate, in.amortization, in.payment};
    // The calculated field is not missed, and neither is a loan amount that the wizard already has
    // from step 2 without --amount.
    for (int i = 0; i < 4; ++i)
        if (inputs[i].first != in.calculated && !given[i]
            && !(inputs[i].first == Calc::LoanAmount && w.fieldValue(Field::LoanAmount)))
            missing << QLatin1String(inputs[i].second);
    if (!missing.isEmpty())
        return QStringLiteral("%1 not given").arg(missing.join(QStringLiteral(", ")));

    const double amount = valueOrZero(v.loanAmount), payment = valueOrZero(v.basicPayment);
    // The interest of a single period on the full amount: 200000 at a periodic rate of 0.004 is
    // 800.
    const double interest = amount * valueOrZero(v.periodicRate);
    switch (in.calculated) {
    case Calc::LoanAmount:
        return QStringLiteral("the loan amount these payments repay is above %1")
            .arg(plainDecimal(LoanLimits::kMaxAmount));
    case Calc::AnnualRate:
        // Even at a rate of 0 the payments must add up to the loan. With 300 payments of 600 the
        // total is 180000, so a loan of 200000 has no solution. Both sides are rounded to the cent
        // so that a tiny floating-point difference does not decide the message.
        if (roundAmount(payment * v.amortizationPeriods, 2) < roundAmount(amount, 2))
            return QStringLiteral("the payments add up to less than the loan amount: no interest rate repays it");
        return QStringLiteral("no interest rate up to %1 % gives this payment")
            .arg(plainDecimal(LoanLimits::kMaxPercent));
    case Calc::Amortization:
        // A payment that just covers the interest leaves the balance where it was, hence `<=`.
        // With 800.00 of interest in a period, a payment of 800.00 is reported here and 800.01 is
        // not. The cent rounding also makes the comparison agree with the two figures shown in the
        // message.
        if (roundAmount(payment, 2) <= roundAmount(interest, 2))
            return QStringLiteral("the payment (%1) is not above one period's interest (%2): the loan is never repaid")
                .arg(plainDecimal(roundAmount(payment, 2)), plainDecimal(roundAmount(interest, 2)));
        return QStringLiteral("the amortization is not between a tenth of a year and %1 years")
            .arg(plainDecimal(LoanLimits::kMaxAmortization));
    case Calc::BasicPayment:
        // An empty amortization and one of 0 are told alike: there are no periods to spread the
        // payment over.
        if (!w.fieldValue(Field::Amortization) || valueOrZero(v.amortization) == 0)
            return QStringLiteral("the amortization is 0");
        return QStringLiteral("the payment that repays the loan is above %1").arg(plainDecimal(LoanLimits::kMaxAmount));
    }
    return {};
}

// The order is that of the printed lines. The labels keep their colon for printing, and the
// messages cut it off with chopped(1), so a label without a final colon would lose a letter there.
const std::pair<Field, const char *> kStep3Fields[] = {{Field::LoanAmount, "Loan Amount:"},
                                                       {Field::AnnualRate, "Interest Rate:"},
                                                       {Field::Amortization, "Amortization:"},
                                                       {Field::BasicPayment, "Basic Payments:"}};

} // namespace

// Takes no file argument. The fields are printed before the result is checked, so a loan that
// cannot be solved still shows the entered values on the output, followed by an error and
// kRefused.
int Cli::runSolve(const QStringList &args)
{
    Options options;
    if (const auto status = parseCommandLine(args, kSolveOptions, {}, kSolveUsage, 0, options))
        return *status;
    DisplayFormat format;
    if (!displayFormatFrom(options, format))
        return kUsage;
    Inputs in;
    // This status is a plain int, so the test relies on kOk being 0, unlike the optional from the
    // parser, where a status that is present ends the command.
    if (const int status = readInputs(options, false, in))
        return status;
    LoanWizardModel w(format);
    driveToStep3(w, in, false);
    for (const auto &[field, label] : kStep3Fields)
        printLine(QLatin1String(label) + QLatin1Char('\t') + w.fieldText(field));
    printLine(QStringLiteral("Periodic Rate:\t") + w.fieldText(Field::PeriodicRate));
    printLine(QStringLiteral("Periods per Year:\t") + w.periodsPerYearItems().value(w.periodsPerYearIndex()));
    // Finds the row of the calculated field by pairing the two enumerations. The result is
    // dereferenced without a test for the end, which holds because each value in kCalculated has a
    // pair here; a new one needs its pair and its row in kStep3Fields.
    const auto calculated = std::find_if(std::begin(kStep3Fields), std::end(kStep3Fields), [&](const auto &f) {
        return (f.first == Field::LoanAmount && in.calculated == Calc::LoanAmount)
            || (f.first == Field::AnnualRate && in.calculated == Calc::AnnualRate)
            || (f.first == Field::Amortization && in.calculated == Calc::Amortization)
            || (f.first == Field::BasicPayment && in.calculated == Calc::BasicPayment);
    });
    if (!w.fieldValue(calculated->first)) {
        printError(QStringLiteral("%1 cannot be calculated: %2.")
                       .arg(QString::fromLatin1(calculated->second).chopped(1), whyNotSolved(w, in)));
        return kRefused;
    }
    return kOk;
}

// Fills `doc` from the options without saving it, and returns kOk or the status of an error
// already printed. On failure the document may be partly filled, so a caller should not use it.
int Cli::newDocument(const Options &options, const DisplayFormat &format, LoanDocument &doc)
{
    Inputs in;
    if (const int status = readInputs(options, true, in))
        return status;

    LoanWizardModel w(format);
    driveToStep3(w, in, true);
    // The wizard itself decides whether step 3 is complete. The loop below only gathers names for
    // the message, and it counts an amortization of 0 as empty, because that field has a value but
    // is no use for a loan.
    if (!w.nextEnabled()) {
        QStringList empty;
        for (const auto &[field, label] : kStep3Fields)
            if (!w.fieldValue(field) || (field == Field::Amortization && valueOrZero(w.values().amortization) == 0))
                empty << QString::fromLatin1(label).chopped(1);
        printError(QStringLiteral("The loan is incomplete, step 3 cannot be left: %1 empty or not computable: %2.")
                       .arg(empty.join(QStringLiteral(", ")), whyNotSolved(w, in)));
        return kUsage;
    }
    w.next();
    // Before the term: the full count follows the setting.
    w.chooseRoundToCents(in.roundToCents);
    // Without --first-due or --periods the wizard's own date and term stand.
    if (in.firstDue)
        w.editFirstPaymentDue(*in.firstDue);
    if (in.periods)
        w.editTermNper(in.periods);
    // The costs of owning are added after finish, into a document the wizard has already filled,
    // and are not read at all when finish fails.
    const auto outcome = w.finish(doc);
    if (outcome && !owningOptions(options, doc))
        return kUsage;
    if (!outcome) {
        // A term that has a value points to its dates as the cause; a term without one could not
        // be counted, and the user is told to give it.
        printError(w.fieldValue(Field::TermNper)
                       ? QStringLiteral("The loan cannot be finished: its term runs outside the years 100 to 9999.")
                       : QStringLiteral("The loan cannot be finished: the number of periods of its term is not "
                                        "computable; give --periods."));
        return kUsage;
    }
    // Done last, so that the schedule is computed from the complete set of fields.
    doc.calculate();
    return kOk;
}

// The names include -o, which belongs to kNewOptions, so a caller without an output file of its
// own has to allow for it. The list is built on the first call and the reference stays valid until
// the program ends.
const QStringList &Cli::newOptionNames()
{
    static const QStringList names = kSolveOptions + kNewOptions;
    return names;
}

// Makes the document in memory and writes it in the last step, so an error in the options leaves
// no file.
int Cli::runNew(const QStringList &args)
{
    Options options;
    if (const auto status = parseCommandLine(args, kSolveOptions + kNewOptions, {}, kNewUsage, 0, options))
        return *status;
    const auto path = options.value(QStringLiteral("-o"));
    // An empty path is treated like a missing one and refused before any value is read.
    if (!path || path->isEmpty())
        return usage(kNewUsage);
    DisplayFormat format;
    if (!displayFormatFrom(options, format))
        return kUsage;
    // The document is given the address of the format, which is declared before it and therefore
    // outlives it.
    LoanDocument doc(&format);
    doc.fileName = *path;
    if (const int status = newDocument(options, format, doc))
        return status;
    // A new document: the default column layout, widths at the columns' minimum (no grid
    // measures them here), and the page setup defaults.
    ColumnProperties columns;
    // Sets the layout first; the loop then gives each column its minimum width from the column
    // table, which is read with the same index as the widths.
    columns.setNewDocumentLayout();
    for (int i = 0; i < ColumnProperties::kColumns; ++i)
        columns.widths[size_t(i)] = ColumnProperties::columnTable()[size_t(i)].minWidth;
    PrintOptions print;
    print.applyNewDocumentDefaults();
    // Comes after the defaults, so that the paper of the chosen locale replaces the one they set.
    print.paper = PrintOptions::localPaper(format.locale());
    QString reason;
    if (!DocumentFile::write(*path, doc, columns, print, &reason)) {
        printError(QStringLiteral("File '%1' cannot be saved: %2.").arg(*path, reason));
        return kRefused;
    }
    // Reported only after the write has succeeded, so the output names a file that was written.
    Json::fact(QStringLiteral("output"), *path);
    return kOk;
}
