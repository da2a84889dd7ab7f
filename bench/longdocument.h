#pragma once
// The benchmarks' long document: 90000 weekly payments that repay 250,000 at 0.26 % a year about
// the end of the term. The amortization (1731 years) and the last payment date (year 3755) stay
// within the program's limits, and every amount stays an ordinary amount.
#include "core/appstate.h"
#include "core/columnproperties.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/printoptions.h"
#include "documents/documentfile.h"

#include <QDate>
#include <QString>

inline void fillLongWeeklyLoan(LoanDocument &doc)
{
    doc.loanType = LoanType::Mortgage;
    doc.compounding = Compounding::SemiAnnual;
    doc.loanAmount = 250000;
    doc.annualRate = 0.0026;
    doc.amortization = 1731;
    doc.amortUnit = AmortUnit::Years;
    doc.frequency = PaymentFrequency::Weekly;
    doc.periodsPerYearChoice = PeriodsPerYearChoice::AverageYear;
    doc.firstPaymentDue = Functions::fromQDate(QDate(2025, 1, 1));
    doc.termPayments = 90000;
    doc.basicPayment = 12.64;
    doc.title = QStringLiteral("Long weekly schedule");
    doc.calculate();
    // The lowest payment in cents that still repays within the term, found from above.
    while (doc.schedule.rowCount() < 90002 && doc.basicPayment > 12.5) {
        doc.basicPayment -= 0.01;
        doc.calculate();
    }
}

// The long document as a file, DIR/long.pva, with a new document's column layout and page setup.
inline QString writeLongDocumentFile(const QString &dir)
{
    AppState state;
    LoanDocument doc(&state.format);
    fillLongWeeklyLoan(doc);
    ColumnProperties columns;
    columns.setTitles();
    columns.setNewDocumentLayout();
    PrintOptions print;
    print.applyDefaults();
    const QString path = dir + QStringLiteral("/long.pva");
    QString error;
    if (!DocumentFile::write(path, doc, columns, print, &error))
        qFatal("cannot write the benchmark document: %s", qPrintable(error));
    return path;
}
