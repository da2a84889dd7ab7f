// compare: two to four documents side by side, or one against itself without its changes, as
// the comparison window shows them.
#include "app/cli/clicommon.h"

#include "owningcosts/owningsummary.h"

#include "core/loancomparison.h"

#include <QFileInfo>

// Loads each file named on the command line, turns the loans into rows of labels and values, and
// prints them as tab-separated lines with one column per loan. Any file that does not load ends
// the run with kRefused before a line of the table is printed. With --without-changes the second
// column is a document derived in memory from the single file.
int Cli::runCompare(const QStringList &args)
{
    const QString line = QStringLiteral(
        "prentiva-cli compare A.pva B.pva [C.pva D.pva] [--without-changes] [--locale NAME] [--date-format FMT]");
    Options options;
    if (const auto status = parseCommandLine(args, {QStringLiteral("--locale"), QStringLiteral("--date-format")},
                                             {QStringLiteral("--without-changes")}, line, -1, options))
        return *status;
    const bool plain = options.flag(QStringLiteral("--without-changes"));
    const qsizetype files = options.rest.size();
    // The conditional binds looser than ||, so both limits belong to the branch without the flag:
    // one file alone passes only with --without-changes, and two files with it give the usage.
    if (plain ? files != 1 : files < LoanComparison::kMinLoans || files > LoanComparison::kMaxLoans)
        return usage(line);
    DisplayFormat format;
    if (!displayFormatFrom(options, format))
        return usage(line);

    // Owns the documents; loans below holds bare pointers to them, so this must live until the
    // last rows are made.
    std::vector<Loaded> loaded(static_cast<size_t>(files));
    std::vector<LoanComparison::Loan> loans;
    for (qsizetype i = 0; i < files; ++i) {
        if (!load(options.rest[i], format, loaded[size_t(i)]))
            return kRefused;
        loans.push_back({QFileInfo(options.rest[i]).fileName(), loaded[size_t(i)].doc.get()});
    }
    std::vector<LoanComparison::Row> rows;
    // Declared outside the branch because loans keeps its address, which comparisonRows reads
    // after the branch ends.
    LoanDocument withoutChanges;
    if (plain) {
        withoutChanges = LoanComparison::withoutChanges(*loans.front().doc);
        const LoanComparison::Loan other{loans.front().caption + QStringLiteral(" without changes"), &withoutChanges};
        rows = LoanComparison::savingsRows(loans.front(), other, format);
        // Added so that the owning rows and the header below get their second column too.
        loans.push_back(other);
    } else {
        rows = LoanComparison::rows(loans, format);
    }
    for (LoanComparison::Row &row : OwningSummary::comparisonRows(loans, format))
        rows.push_back(std::move(row));
    QStringList header;
    for (const LoanComparison::Loan &loan : loans)
        header << loan.caption;
    // The leading tab leaves the label column empty, so each caption stands over its own values.
    printLine(QLatin1Char('\t') + header.join(QLatin1Char('\t')));
    for (const LoanComparison::Row &row : rows)
        printLine(row.label + QLatin1Char('\t') + row.values.join(QLatin1Char('\t')));
    return kOk;
}
