// refinance: whether a new loan of the balance, the penalty and the fees pays within its term, as
// Tools > Refinance... shows it, for scripts: one Label<TAB>Value line for each figure.
#include "app/cli/penaltyoptions.h"

#include "core/appstate.h"
#include "core/loanlimits.h"
#include "refinance/refinanceplan.h"

#include <algorithm>

namespace {

// Turns the command line into a Refinance::Request, loads the loan and prints what Refinance::plan
// makes of the two. The typed values fill the request first; the document and the privilege limits
// of the settings store come after them, because whether the privilege is deducted depends on the
// options and on those limits together. Figures are printed once the plan stands, so a refused run
// leaves no partial report on the output. Wrong combinations of options end with the usage text,
// refused values with kRefused.
const QString kRefinanceUsage = QStringLiteral(
    "prentiva-cli refinance IN.pva --date DATE --rate PCT [--amortization YEARS] [--term PAYMENTS]\n"
    "                       [--penalty AMOUNT | [--variable] [--comparison-rate PCT | --posted-then PCT\n"
    "                       --posted-now PCT] [--no-privilege]] [--fees AMOUNT] [--locale NAME] [--date-format FMT]\n"
    "  DATE is yyyy-mm-dd, within the term; PCT the new annual rate in percent (4.59); YEARS the\n"
    "  new amortization (default: what is left); PAYMENTS the new term (default: the payments left\n"
    "  in the term); AMOUNT a plain number with a period (3500.00). Without --penalty the penalty\n"
    "  is computed as `prentiva-cli penalty` computes it from the same options.\n"
    "  Prints the old and the new payment, the penalty, the fees, the interest saved over the new\n"
    "  term, the break-even date (\"never\" within the term) and both balances at the end of it.");

} // namespace

int Cli::runRefinance(const QStringList &args)
{
    Options options;
    if (const auto status = parseCommandLine(args,
                                             QStringList{QStringLiteral("--date"), QStringLiteral("--rate"),
                                                         QStringLiteral("--amortization"), QStringLiteral("--term"),
                                                         QStringLiteral("--penalty"), QStringLiteral("--fees"),
                                                         QStringLiteral("--locale"), QStringLiteral("--date-format")}
                                                 + penaltyValueOptions(),
                                             penaltyFlags(), kRefinanceUsage, 1, options))
        return *status;
    const auto dateText = options.value(QStringLiteral("--date"));
    const auto rate = options.value(QStringLiteral("--rate"));
    // Kept as an optional, since its presence is compared below with that of the options for
    // computing a penalty. Equal answers are refused: `--penalty 3500 --variable` has both (true
    // == true), and a command line with neither has false == false, so it gets the usage text too.
    const auto penalty = options.value(QStringLiteral("--penalty"));
    // The penalty is given or computed: one way, and said.
    if (!dateText || !rate || (penalty.has_value() == hasPenaltyOptions(options)))
        return usage(kRefinanceUsage);

    // Every value is read before anything is loaded.
    Refinance::Request request;
    // Without an amount the request carries what is needed to compute the penalty. A kUsage status
    // has the usage text added here; another status is passed on as it is.
    if (!penalty)
        if (const auto status = readPenaltyOptions(options, request.penaltyRequest))
            return *status == kUsage ? usage(kRefinanceUsage) : *status;
    const auto date = isoDate(*dateText);
    if (!date) {
        printError(QStringLiteral("Option --date %1: '%1' is not a date (yyyy-mm-dd).").arg(*dateText));
        return kRefused;
    }
    request.date = *date;
    if (!plainNumber(QStringLiteral("--rate"), *rate, 3, request.annualRatePercent))
        return kRefused;
    // Set only when the option is given, so that otherwise the request keeps its own default,
    // which stands for the amortization that is left.
    if (const auto years = options.value(QStringLiteral("--amortization"))) {
        double value = 0;
        if (!plainNumber(QStringLiteral("--amortization"), *years, 3, value))
            return kRefused;
        request.amortizationYears = value;
    }
    // Read as a double and clamped before the conversion, because converting a double that does
    // not fit an int is undefined in C++. A term of 1000000000000 becomes kMaxPeriods + 1, one
    // above the limit.
    if (const auto term = options.value(QStringLiteral("--term"))) {
        double value = 0;
        if (!plainNumber(QStringLiteral("--term"), *term, 0, value))
            return kRefused;
        // A term beyond what an int holds is refused by the rules as any term beyond the limit.
        request.termPayments = int(std::clamp(value, -1.0, double(LoanLimits::kMaxPeriods) + 1));
    }
    if (penalty) {
        double value = 0;
        if (!plainNumber(QStringLiteral("--penalty"), *penalty, 2, value))
            return kRefused;
        request.penalty = value;
    }
    if (const auto fees = options.value(QStringLiteral("--fees")))
        if (!plainNumber(QStringLiteral("--fees"), *fees, 2, request.fees))
            return kRefused;

    // Settled before the load, which takes it, and used again for each amount and date printed
    // below.
    DisplayFormat format;
    if (!displayFormatFrom(options, format))
        return usage(kRefinanceUsage);
    Loaded loaded;
    if (!load(options.rest.first(), format, loaded))
        return kRefused;
    // Read once for two uses: the deduction switch below and the plan itself. The switch is an and
    // of both sides, so the options can turn the deduction off but cannot turn on what the
    // settings have off.
    const PrivilegeLimits limits = readPrivilegeLimits(*openSettingsStore());
    // Deducted as the user's Options say, unless --no-privilege.
    request.penaltyRequest.deductPrivilege = request.penaltyRequest.deductPrivilege && limits.deductFromPenalty;
    // Holds either the plan or the message of a refusal, so it is dereferenced only after the
    // test.
    const Expected<Refinance::Plan> plan = Refinance::plan(*loaded.doc, limits, request);
    if (!plan) {
        printError(plan.message());
        return kRefused;
    }
    printLine(QStringLiteral("Old Payment\t") + format.currency(plan->oldLoan.payment));
    printLine(QStringLiteral("New Payment\t") + format.currency(plan->newLoan.payment));
    printLine(QStringLiteral("Penalty\t") + format.currency(plan->penalty));
    printLine(QStringLiteral("Fees\t") + format.currency(plan->fees));
    printLine(QStringLiteral("Interest Saved over the Term\t") + format.currency(plan->breakEven.interestSaved));
    // A date of 0 means that no break-even date was found. It is tested first so that 0 is not
    // formatted as if it were a day.
    printLine(QStringLiteral("Break-Even Date\t")
              + (plan->breakEvenDate != 0 ? format.formatDate(plan->breakEvenDate) : QStringLiteral("never")));
    printLine(QStringLiteral("Balance at End of Term (old)\t") + format.currency(plan->oldLoan.balanceAtEndOfTerm));
    printLine(QStringLiteral("Balance at End of Term (new)\t") + format.currency(plan->newLoan.balanceAtEndOfTerm));
    return kOk;
}
