// afford: how much a buyer can borrow and the dearest home their down payment buys, under a
// country's qualifying rules, for scripts. Nothing is read or written: every figure comes from the
// options, and nothing of them is kept.
#include "app/cli/clicommon.h"

#include "affordability/affordability.h"

#include <QRegularExpression>


namespace {

// Holds neither the leading "usage: " nor a final line end, which parseCommandLine and usage add.
// The option names and defaults told here are repeated by hand in runAfford, so a change in one
// needs the same change in the other.
const QString kAffordUsage = QStringLiteral(
    "prentiva-cli afford --income X --down X --rate PCT [--debts X] [--property-tax X] [--heating X]\n"
    "                    [--condo-fees X] [--insurance X] [--pmi PCT] [--amortization YEARS]\n"
    "                    [--rules ca|us|us-fha] [--locale NAME]\n"
    "  --income: the gross income a year; --debts: the other debts' payments a month; --property-tax\n"
    "  and --insurance (home insurance, U.S.) a year; --heating (Canada) and --condo-fees (condo or\n"
    "  HOA fees) a month; --down: the down payment; --rate: the contract rate in percent; --pmi: the\n"
    "  U.S. PMI premium a year in percent of the loan (conventional rules). Amounts are plain numbers\n"
    "  with a period (2500.00). --rules: Canada's stress test and GDS / TDS (ca), U.S. conventional\n"
    "  28 % / 36 % (us) or FHA 31 % / 43 % (us-fha); by default Canada's in a Canadian locale, else\n"
    "  the U.S. conventional rules. --amortization: 25 years by default in Canada, 30 in the U.S.\n"
    "  Prints the qualifying rate, the maximum loan, the maximum price, the two ratios at that maximum\n"
    "  and the limit that stops it.");

// A plain number in C, not below 0, with at most `decimals` decimals; false with a message naming
// the option.
bool plainAmount(const QString &option, const QString &text, int decimals, double &out)
{
    // Cli::plainNumber would accept a minus sign, so the sign is ruled out first. What passes here
    // also has the form plainNumber wants, which leaves it to check the size and the number of
    // decimals.
    static const QRegularExpression amount(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (!amount.match(text).hasMatch()) {
        Cli::printError(QStringLiteral("Option %1 %2: '%2' is not a number of 0 or more.").arg(option, text));
        return false;
    }
    return Cli::plainNumber(option, text, decimals, out);
}

QString limitName(Affordability::Limit limit)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when Limit grows. The empty text is only for a value outside the enumeration.
    switch (limit) {
    case Affordability::Limit::HousingRatio:
        return QStringLiteral("Housing Ratio");
    case Affordability::Limit::TotalDebtRatio:
        return QStringLiteral("Total Debt Ratio");
    case Affordability::Limit::MinimumDownPayment:
        return QStringLiteral("Minimum Down Payment");
    case Affordability::Limit::LargestLoan:
        return QStringLiteral("Largest Loan");
    }
    return {};
}

} // namespace

// Works in three stages: options to text, text to an Affordability::Input, and the computed
// maximum to lines. Missing or unknown options and a bad --locale or --rules end with the usage
// text and status 2; an amount that cannot be read, or an input the calculation refuses, ends with
// status 1 and a message alone.
int Cli::runAfford(const QStringList &args)
{
    using Affordability::RuleSet;
    // Used twice: as option names for the parser, and by position with `fields` below.
    const QStringList amounts = {QStringLiteral("--income"),       QStringLiteral("--debts"),
                                 QStringLiteral("--property-tax"), QStringLiteral("--heating"),
                                 QStringLiteral("--condo-fees"),   QStringLiteral("--insurance"),
                                 QStringLiteral("--down")};
    Options options;
    // The count of 0 refuses any argument that is not an option, since this command takes no file.
    // The list of flags is empty because parseCommandLine adds --json itself.
    if (const auto status = parseCommandLine(
            args,
            amounts
                + QStringList{QStringLiteral("--rate"), QStringLiteral("--pmi"), QStringLiteral("--amortization"),
                              QStringLiteral("--rules"), QStringLiteral("--locale")},
            {}, kAffordUsage, 0, options))
        return *status;
    const auto income = options.value(QStringLiteral("--income"));
    const auto down = options.value(QStringLiteral("--down"));
    const auto rate = options.value(QStringLiteral("--rate"));
    // Only their presence is checked here. An income of 0 passes this test and the amount check,
    // and is left for Affordability::maximum to refuse.
    if (!income || !down || !rate)
        return usage(kAffordUsage);

    DisplayFormat format;
    // --date-format is not among the options accepted above, so the date format follows from the
    // locale.
    if (!displayFormatFrom(options, format))
        return usage(kAffordUsage);

    Affordability::Input in;
    const bool canadian = format.locale().territory() == QLocale::Canada;
    in.rules = canadian ? RuleSet::Canada : RuleSet::UsConventional;
    if (const auto rules = options.value(QStringLiteral("--rules"))) {
        if (*rules == QLatin1String("ca")) {
            in.rules = RuleSet::Canada;
        } else if (*rules == QLatin1String("us")) {
            in.rules = RuleSet::UsConventional;
        } else if (*rules == QLatin1String("us-fha")) {
            in.rules = RuleSet::UsFha;
        } else {
            // The message names the bad value first, and the usage text follows it.
            printError(QStringLiteral("Option --rules %1: choose ca, us or us-fha.").arg(*rules));
            return usage(kAffordUsage);
        }
    }
    // Taken from the rules finally chosen, not from the locale: "--rules us" under a Canadian
    // locale gets monthly compounding and 30 years.
    const bool canada = in.rules == RuleSet::Canada;
    // A fixed Canadian rate compounds twice a year; the U.S. rule sets compound monthly themselves.
    in.compounding = canada ? Compounding::SemiAnnual : Compounding::Monthly;
    // Set before --amortization is read, so the option replaces it when given and the default
    // stays otherwise.
    in.amortizationYears = canada ? 25 : 30;

    // Entry i receives the value of amounts[i], from --income to --down. The two lists must keep
    // the same order and length: a swap would still compile and put, say, the heating cost in the
    // property tax.
    double *const fields[] = {&in.annualIncome, &in.monthlyDebts,   &in.propertyTax, &in.heating,
                              &in.condoFees,    &in.homeInsurance, &in.downPayment};
    // An option not given leaves its field at 0. Two decimals are the limit, so 85000.50 is read
    // and 85000.505 is refused.
    for (qsizetype i = 0; i < amounts.size(); ++i)
        if (const auto v = options.value(amounts[i]); v && !plainAmount(amounts[i], *v, 2, *fields[i]))
            return kRefused;
    double percent = 0;
    if (!plainAmount(QStringLiteral("--rate"), *rate, 3, percent))
        return kRefused;
    // Options are in percent and Input takes fractions: 5.125 becomes 0.05125, with three decimals
    // the most accepted.
    in.contractRate = percent / 100;
    if (const auto pmi = options.value(QStringLiteral("--pmi"))) {
        // `percent` can be used again because the contract rate has already been stored from it.
        // --pmi is read under every rule set, though Input gives it a meaning only for the
        // conventional one.
        if (!plainAmount(QStringLiteral("--pmi"), *pmi, 3, percent))
            return kRefused;
        in.pmiRate = percent / 100;
    }
    // Two decimals allow part years, such as 22.5.
    if (const auto years = options.value(QStringLiteral("--amortization"));
        years && !plainAmount(QStringLiteral("--amortization"), *years, 2, in.amortizationYears))
        return kRefused;

    // The ranges are judged there rather than here, and its message is printed as it is. No result
    // line has been printed yet, so a refusal leaves no partial report.
    const Expected<Affordability::Maximum> maximum = Affordability::maximum(in);
    if (!maximum) {
        printError(maximum.message());
        return kRefused;
    }
    // Each line is a label, a tab and a value, so a script can split it at the tab. In JSON mode
    // printLine collects these same lines, so a changed label or separator affects both forms of
    // the report.
    printLine(QStringLiteral("Qualifying Rate\t") + format.rate3(maximum->qualifyingRate));
    printLine(QStringLiteral("Maximum Loan\t") + format.currency(maximum->loan));
    printLine(QStringLiteral("Maximum Price\t") + format.currency(maximum->price));
    printLine(QStringLiteral("Housing Ratio\t") + format.percent(maximum->housingRatio));
    printLine(QStringLiteral("Total Debt Ratio\t") + format.percent(maximum->totalDebtRatio));
    printLine(QStringLiteral("Limit\t") + limitName(maximum->limit));
    return kOk;
}
