// renew: the loan renewed at the end of its term, as Edit > Renew at End of Term... does it, for
// scripts. The file is written only when the renewal is made; a loan with nothing owed at the end
// of its term, or a refused value, writes nothing.
#include "app/cli/clicommon.h"
#include "app/cli/jsonreport.h"

#include "core/loanlimits.h"
#include "documents/documentfile.h"
#include "renewal/renewal.h"

#include <algorithm>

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

int Cli::renewDocument(const Options &options, LoanDocument &doc)
{
    const auto rate = options.value(QStringLiteral("--rate"));
    const auto term = options.value(QStringLiteral("--term"));
    const auto payment = options.value(QStringLiteral("--payment"));
    const bool keepPayment = options.flag(QStringLiteral("--keep-payment"));
    if (!rate) {
        printError(QStringLiteral("A renewal needs its rate."));
        return kUsage;
    }
    if (payment && keepPayment) {
        printError(QStringLiteral("A renewal takes a payment or keeps the payment, not both."));
        return kUsage;
    }
    Renewal::Request request;
    if (!plainNumber(QStringLiteral("--rate"), *rate, 3, request.annualRatePercent))
        return kRefused;
    double termValue = 0;
    if (term && !plainNumber(QStringLiteral("--term"), *term, 0, termValue))
        return kRefused;
    if (payment) {
        if (!plainNumber(QStringLiteral("--payment"), *payment, 2, request.payment))
            return kRefused;
        request.rule = Renewal::PaymentRule::Given;
    } else if (keepPayment) {
        request.rule = Renewal::PaymentRule::KeepPayment;
    }
    const Renewal::Start start = Renewal::startOf(doc);
    request.term = term ? int(std::min(termValue, double(LoanLimits::kMaxPeriods) + 1)) : start.defaultTerm;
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
    const auto rate = options.value(QStringLiteral("--rate"));
    const auto term = options.value(QStringLiteral("--term"));
    const auto payment = options.value(QStringLiteral("--payment"));
    const bool keepPayment = options.flag(QStringLiteral("--keep-payment"));
    if (!out || out->isEmpty() || !rate || (payment && keepPayment))
        return usage(kRenewUsage);

    // Every value is read before anything is loaded or written.
    Renewal::Request request;
    if (!plainNumber(QStringLiteral("--rate"), *rate, 3, request.annualRatePercent))
        return kRefused;
    double termValue = 0;
    if (term && !plainNumber(QStringLiteral("--term"), *term, 0, termValue))
        return kRefused;
    if (payment) {
        if (!plainNumber(QStringLiteral("--payment"), *payment, 2, request.payment))
            return kRefused;
        request.rule = Renewal::PaymentRule::Given;
    } else if (keepPayment) {
        request.rule = Renewal::PaymentRule::KeepPayment;
    }

    DisplayFormat format;
    if (!displayFormatFrom(options, format))
        return usage(kRenewUsage);
    Loaded loaded;
    if (!load(options.rest.first(), format, loaded))
        return kRefused;
    const Renewal::Start start = Renewal::startOf(*loaded.doc);
    // A term beyond what an int holds is refused by the rules as any term beyond the limit.
    request.term = term ? int(std::min(termValue, double(LoanLimits::kMaxPeriods) + 1)) : start.defaultTerm;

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
