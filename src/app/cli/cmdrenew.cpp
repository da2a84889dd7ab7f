// renew: the loan renewed at the end of its term, as Edit > Renew at End of Term... does it, for
// scripts. The file is written only when the renewal is made; a loan with nothing owed at the end
// of its term, or a refused value, writes nothing.
#include "app/cli/clicommon.h"
#include "app/cli/jsonreport.h"

#include "core/loanlimits.h"
#include "documents/documentfile.h"
#include "renewal/renewal.h"

#include <algorithm>
#include <optional>

namespace {

const QString kRenewUsage = QStringLiteral(
    "prentiva-cli renew IN.pva -o OUT.pva --rate PCT [--term PAYMENTS] [--payment AMOUNT | --keep-payment]\n"
    "                   [--locale NAME] [--date-format FMT]\n"
    "  PCT is the new annual rate in percent (5.29); PAYMENTS the payments of the new term (by\n"
    "  default as many as the current term has); AMOUNT a plain number with a period (2500.00).\n"
    "  Without --payment or --keep-payment the payment is recomputed to keep the amortization.\n"
    "  Prints the renewal date, the annual rate, the payment and the balance at the end of the new term.");

} // namespace

const QStringList &Cli::renewOptionNames()
{
    static const QStringList names = {QStringLiteral("--rate"), QStringLiteral("--term"), QStringLiteral("--payment"),
                                      QStringLiteral("--keep-payment")};
    return names;
}

namespace {

// The renewal the options ask for, its term still to be set from the loan (`term` when given);
// false with the message when a value is refused.
bool readRequest(const Cli::Options &options, Renewal::Request &request, std::optional<double> &term)
{
    const auto payment = options.value(QStringLiteral("--payment"));
    if (!Cli::plainNumber(QStringLiteral("--rate"), options.value(QStringLiteral("--rate")).value_or(QString()), 3,
                          request.annualRatePercent))
        return false;
    if (const auto text = options.value(QStringLiteral("--term"))) {
        double value = 0;
        if (!Cli::plainNumber(QStringLiteral("--term"), *text, 0, value))
            return false;
        term = value;
    }
    if (payment) {
        if (!Cli::plainNumber(QStringLiteral("--payment"), *payment, 2, request.payment))
            return false;
        request.rule = Renewal::PaymentRule::Given;
    } else if (options.flag(QStringLiteral("--keep-payment"))) {
        request.rule = Renewal::PaymentRule::KeepPayment;
    }
    return true;
}

// The term of the new contract: the one given, else as many payments as the current term has. A
// term beyond what an int holds is refused by the rules as any term beyond the limit.
int termOf(const std::optional<double> &term, const Renewal::Start &start)
{
    return term ? int(std::min(*term, double(LoanLimits::kMaxPeriods) + 1)) : start.defaultTerm;
}

} // namespace

int Cli::renewDocument(const Options &options, LoanDocument &doc)
{
    if (!options.value(QStringLiteral("--rate"))) {
        printError(QStringLiteral("A renewal needs its rate."));
        return kUsage;
    }
    if (options.value(QStringLiteral("--payment")) && options.flag(QStringLiteral("--keep-payment"))) {
        printError(QStringLiteral("A renewal takes a payment or keeps the payment, not both."));
        return kUsage;
    }
    Renewal::Request request;
    std::optional<double> term;
    if (!readRequest(options, request, term))
        return kRefused;
    request.term = termOf(term, Renewal::startOf(doc));
    Renewal::Outcome outcome = Renewal::plan(doc, request);
    if (!outcome.ok()) {
        printError(outcome.refusal);
        return kRefused;
    }
    doc = std::move(outcome.renewed);
    return kOk;
}

int Cli::runRenew(const QStringList &args)
{
    Options options;
    if (const auto status =
            parseCommandLine(args,
                             {QStringLiteral("-o"), QStringLiteral("--rate"), QStringLiteral("--term"),
                              QStringLiteral("--payment"), QStringLiteral("--locale"), QStringLiteral("--date-format")},
                             {QStringLiteral("--keep-payment")}, kRenewUsage, 1, options))
        return *status;
    const auto out = options.value(QStringLiteral("-o"));
    if (!out || out->isEmpty() || !options.value(QStringLiteral("--rate"))
        || (options.value(QStringLiteral("--payment")) && options.flag(QStringLiteral("--keep-payment"))))
        return usage(kRenewUsage);

    // Every value is read before anything is loaded or written.
    Renewal::Request request;
    std::optional<double> term;
    if (!readRequest(options, request, term))
        return kRefused;

    DisplayFormat format;
    if (!displayFormatFrom(options, format))
        return usage(kRenewUsage);
    Loaded loaded;
    if (!load(options.rest.first(), format, loaded))
        return kRefused;
    const Renewal::Start start = Renewal::startOf(*loaded.doc);
    request.term = termOf(term, start);

    const Renewal::Outcome outcome = Renewal::plan(*loaded.doc, request);
    if (!outcome.ok()) {
        printError(outcome.refusal);
        return kRefused;
    }
    // Told, and the renewal made all the same (exit 0).
    if (!outcome.warning.isEmpty())
        printError(outcome.warning);
    printPrivilegeWarnings(outcome.renewed);
    // The report first: a failure to write it ("cannot write the output") leaves no file made.
    printLine(QStringLiteral("Renewal Date\t") + format.formatDate(start.renewalDate));
    printLine(QStringLiteral("Annual Rate\t") + format.rate3(request.annualRatePercent / 100));
    printLine(QStringLiteral("Payment\t") + format.currency(outcome.payment));
    printLine(QStringLiteral("Balance at End of Term\t") + format.currency(outcome.balanceAtEndOfTerm));
    Json::fact(QStringLiteral("output"), *out);
    if (!flushOutput())
        return kRefused;
    QString reason;
    if (!DocumentFile::write(*out, outcome.renewed, loaded.columns, loaded.print, &reason)) {
        printError(QStringLiteral("File '%1' cannot be saved: %2.").arg(*out, reason));
        return kRefused;
    }
    return kOk;
}
