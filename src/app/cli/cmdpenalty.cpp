// penalty: what repaying a closed mortgage on a date costs, as Tools > Prepayment Penalty... shows
// it, for scripts: one Label<TAB>Value line for each figure.
#include "app/cli/penaltyoptions.h"

#include "core/appstate.h"

namespace {

// Works out the cost of repaying a loan on a date and prints it as label and value lines. The rate
// options are first turned into a PenaltyQuote::Request, apart from the command itself, so that
// their rules stand in one place. The command then adds the date, loads the document, applies the
// user's privilege settings and asks PenaltyQuote for the figures. Options are checked before the
// document is loaded, so a wrong command line is answered without opening it.
const QString kPenaltyUsage =
    QStringLiteral("prentiva-cli penalty IN.pva --date DATE [--variable] [--comparison-rate PCT | --posted-then PCT "
                   "--posted-now PCT]\n"
                   "                     [--no-privilege] [--locale NAME] [--date-format FMT]\n"
                   "  DATE is yyyy-mm-dd, within the term; PCT an annual rate in percent (5.29).\n"
                   "  A fixed rate needs the comparison rate, or the posted rates at signing and now; --variable\n"
                   "  takes three months' interest. The lump-sum privilege not yet used in the loan year comes\n"
                   "  off the balance unless --no-privilege. Prints the balance on the date, the months left in\n"
                   "  the term, three months' interest, the interest rate differential, the privilege deducted\n"
                   "  and the penalty.");

} // namespace

// Both the parser in runPenalty and hasPenaltyOptions take their names from here; a new rate
// option must also be handled in readPenaltyOptions, or it is accepted and then ignored.
QStringList Cli::penaltyValueOptions()
{
    return {QStringLiteral("--comparison-rate"), QStringLiteral("--posted-then"), QStringLiteral("--posted-now")};
}

QStringList Cli::penaltyFlags() { return {QStringLiteral("--variable"), QStringLiteral("--no-privilege")}; }

// Tells only whether one of these options was given, not whether they fit together; --date does
// not count.
bool Cli::hasPenaltyOptions(const Options &options)
{
    for (const QString &name : penaltyValueOptions() + penaltyFlags())
        if (options.names.contains(name))
            return true;
    return false;
}

// Returns nothing on success, kUsage when the options do not fit together and kRefused when a rate
// is not accepted. The usage text is left to the caller. On failure the request may already be
// partly filled, so it must not be used then.
std::optional<int> Cli::readPenaltyOptions(const Options &options, PenaltyQuote::Request &out)
{
    using namespace PrepaymentPenalty;
    const auto given = options.value(QStringLiteral("--comparison-rate"));
    const auto then = options.value(QStringLiteral("--posted-then"));
    const auto now = options.value(QStringLiteral("--posted-now"));
    out.deductPrivilege = !options.flag(QStringLiteral("--no-privilege"));
    if (options.flag(QStringLiteral("--variable"))) {
        // Three months' interest only: a comparison rate would say nothing.
        if (given || then || now)
            return kUsage;
        out.rateType = RateType::Variable;
        return std::nullopt;
    }
    out.rateType = RateType::Fixed;
    // A fixed rate takes exactly one of two forms: --comparison-rate alone, or both posted rates.
    // --posted-then 6.5 alone, a comparison rate beside a posted one, or no rate at all matches
    // neither branch and ends in kUsage.
    if (given && !then && !now) {
        out.comparison = ComparisonMethod::Given;
        return plainNumber(QStringLiteral("--comparison-rate"), *given, 3, out.comparisonRatePercent)
            ? std::nullopt
            : std::optional<int>(kRefused);
    }
    if (!given && then && now) {
        out.comparison = ComparisonMethod::PostedRate;
        if (!plainNumber(QStringLiteral("--posted-then"), *then, 3, out.postedRateAtSigningPercent)
            || !plainNumber(QStringLiteral("--posted-now"), *now, 3, out.postedRateNowPercent))
            return kRefused;
        return std::nullopt;
    }
    return kUsage;
}

int Cli::runPenalty(const QStringList &args)
{
    Options options;
    if (const auto status = parseCommandLine(
            args,
            QStringList{QStringLiteral("--date"), QStringLiteral("--locale"), QStringLiteral("--date-format")}
                + penaltyValueOptions(),
            penaltyFlags(), kPenaltyUsage, 1, options))
        return *status;
    const auto dateText = options.value(QStringLiteral("--date"));
    if (!dateText)
        return usage(kPenaltyUsage);
    PenaltyQuote::Request request;
    // kUsage becomes the usage text here because readPenaltyOptions prints none; a refused number
    // passes through as it is.
    if (const auto status = readPenaltyOptions(options, request))
        return *status == kUsage ? usage(kPenaltyUsage) : *status;
    const auto date = isoDate(*dateText);
    if (!date) {
        printError(QStringLiteral("Option --date %1: '%1' is not a date (yyyy-mm-dd).").arg(*dateText));
        return kRefused;
    }
    // Only the form of the date has been checked so far; a request that cannot be quoted comes
    // back as the message of the quote below.
    request.date = *date;

    DisplayFormat format;
    if (!displayFormatFrom(options, format))
        return usage(kPenaltyUsage);
    Loaded loaded;
    if (!load(options.rest.first(), format, loaded))
        return kRefused;
    // These limits come from the user's settings, not from the document, so the same file and
    // options can give another penalty under other settings.
    const PrivilegeLimits limits = readPrivilegeLimits(*openSettingsStore());
    // Deducted as the user's Options say, unless --no-privilege.
    request.deductPrivilege = request.deductPrivilege && limits.deductFromPenalty;
    const Expected<PenaltyQuote::Quote> quote = PenaltyQuote::quote(*loaded.doc, limits, request);
    if (!quote) {
        printError(quote.message());
        return kRefused;
    }
    const PrepaymentPenalty::Breakdown &b = quote->breakdown;
    // No figure is printed until the quote has succeeded, so a script gets all six lines or none
    // of them.
    printLine(QStringLiteral("Balance on Date\t") + format.currency(b.balance));
    printLine(QStringLiteral("Months Left in Term\t") + QString::number(quote->input.monthsLeft));
    printLine(QStringLiteral("Three Months' Interest\t") + format.currency(b.threeMonthsInterest));
    printLine(QStringLiteral("Interest Rate Differential\t") + format.currency(b.interestRateDifferential));
    printLine(QStringLiteral("Privilege Deducted\t") + format.currency(b.privilegeDeducted));
    printLine(QStringLiteral("Penalty\t") + format.currency(b.penalty));
    return kOk;
}
