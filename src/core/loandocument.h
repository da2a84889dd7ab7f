#pragma once
// One loan: the parameters the wizard collects, the results of the last computation, the three
// change tables and the computed schedule. calculate() rebuilds the schedule and the
// results from the parameters and the change tables; it touches no widget, the views refresh
// themselves afterwards. The window that shows a document (DocumentWindow) owns it.
#include "core/changetable.h"
#include "core/displayformat.h"
#include "core/filestamp.h"
#include "core/schedule.h"
#include "core/termdates.h"
#include "core/types.h"

#include <QString>

#include <vector>

class ProgressSink;

class LoanDocument
{
public:
    // `format` supplies the locale of the change tables' value texts; it must outlive the document.
    explicit LoanDocument(const DisplayFormat *format = nullptr);

    // Loan parameters. The codes are enums and the down payment's unit a flag (the file keeps them
    // as numbers); the comment beside each gives the system's name of the field.
    LoanType loanType = LoanType::Personal; // gintLoanType
    Compounding compounding = Compounding::SemiAnnual; // gintCompounding
    QString title; // gstrTitle
    QString comments; // gstrComments: line breaks are CR LF
    OptionalDouble purchasePrice; // gvarPurchasePrice
    OptionalDouble downPayment; // gvarDownPayment: percent when downPaymentInPercent, else currency
    bool downPaymentInPercent = false; // gintDownPaymentUnit: -1 percent, 0 currency in the file
    OptionalDouble insurancePremium; // gvarCMHC: percent of (price - down payment)
    OptionalDouble amountBorrowed; // gvarAmountBorrowed: not stored in the file
    double loanAmount = 0; // gdblLoanAmount
    double annualRate = 0; // gdblAnnualRate: a fraction: 0.0725 is 7.25 %
    double amortization = 0; // glngAmortization: in amortUnit, may have a fraction
    AmortUnit amortUnit = AmortUnit::Years; // gintAmortUnit
    PaymentFrequency frequency = PaymentFrequency::Monthly; // gintFreqOfInst
    double basicPayment = 0; // gdblBasicPayment
    PeriodsPerYearChoice periodsPerYearChoice = PeriodsPerYearChoice::AverageYear; // gintPeriodsPerYearIndex
    // gintPeriodsPerYearIndexTmp: the choice last made for a two-weekly or weekly frequency, which
    // the wizard offers again when such a frequency is chosen.
    PeriodsPerYearChoice weeklyPeriodsPerYearChoice = PeriodsPerYearChoice::AverageYear;
    double periodsPerYear = 0; // gdblPeriodsPerYear
    double periodicRate = 0; // gdblPeriodicRate
    DateValue firstPaymentDue = 0; // gdtmFirstPaymentDue
    double termPayments = 0; // mdblNperTerm: payments in the term, a whole number
    DateValue lastPaymentDue = 0; // gdtmLastPaymentDue
    // "Round each period to the cent" (CentRounding): every amount of the schedule a whole number
    // of cents, as a lender's statement. Off for a file without the key, which computes as it
    // always has; new documents take the user's setting.
    bool roundToCents = false;
    // The costs of owning and the finance charges, each kept in the file only when set (a file
    // without them reads and writes as it always has): property tax and home insurance a year,
    // HOA or condo fees a month, the home's value (empty: the purchase price), the U.S. PMI rate
    // a year (a fraction of the loan), and the fees and points paid for the loan (for the APR).
    OptionalDouble propertyTax;
    OptionalDouble homeInsurance;
    OptionalDouble hoaFees;
    OptionalDouble homeValue;
    OptionalDouble pmiRate;
    OptionalDouble financeCharges;

    // Results of the last computation.
    double totalPayments = 0; // gdblTotalPayments
    double totalInterest = 0; // gdblTotalInterest
    double actualPeriods = 0; // gdblActualNumberOfPeriods
    DateValue actualLastPaymentDate = 0; // gdtmActualLastPaymentDate
    // The annual rate and the payment in force on the schedule's last row, the payment as the
    // schedule pays it before it is lowered to what is owed.
    double annualRateAtEndOfTerm = 0;
    double paymentAtEndOfTerm = 0;
    // The record of each change table (1..n) at which the last computation stopped applying that
    // table, 0 when none: a rate or payment change not on a due date or on the due date of the
    // record before it, a second lump sum on one payment date, a lump sum not after the start.
    // The engine's cursor waits on such a record for a date that never comes, so it and every
    // later record of its table are left out. Records dated after the loan is repaid are not
    // counted: they fall after the end.
    struct StoppedRecords
    {
        int annualRate = 0, basicPayment = 0, lumpSum = 0;
        bool any() const { return annualRate || basicPayment || lumpSum; }
    };
    StoppedRecords stoppedRecords;
    // The schedule row on which the last computation applied each record of each change table
    // (index = the record's row in its table, 1..n; 0: not applied). The change tables are the
    // engine's input and stay as they were; the colours of the detailed grid and the hidden
    // grids read the rows here.
    struct AppliedRows
    {
        std::vector<int> annualRate, basicPayment, lumpSum;
    };
    AppliedRows appliedRows;

    // File identity.
    QString pathName; // gstrPathName
    QString fileName; // gstrFileName
    int slot = 0;
    bool readWithNotice = false; // opened with the corruption notice: see DamagedSave
    FileStamp diskStamp; // the file as it was read or last written: see StaleSave
    FileStamp reloadDeclined; // a later version of it the user chose not to reload

    ChangeTable rateChanges; // gridAnnualRate
    ChangeTable paymentChanges; // gridBasicPayment
    ChangeTable lumpSums; // gridLumpSum
    Schedule schedule; // gridMain0
    // The due dates of the first payments of the terms a renewal began, in date order: a renewal
    // is a new contract, whose prepayment privileges count from it. The renewal's rate and
    // payment are ordinary records of the change tables.
    std::vector<DateValue> renewalDates;

    // Lookups over the change tables, `record` from 1 to n.
    DateValue rateChangeDate(int record) const { return rateChanges.date(record); }
    double rateChangeRate(int record) const; // column 1 / 100
    DateValue paymentChangeDate(int record) const { return paymentChanges.date(record); }
    double paymentChangeAmount(int record) const;
    DateValue lumpSumDate(int record) const { return lumpSums.date(record); }
    double lumpSumAmount(int record) const;

    // Empties the three change tables (and forgets the renewals).
    void clearChangeTables();
    // The dates on which this loan applies its change records (firstPaymentDue,
    // lastPaymentDue, frequency).
    TermDates termDates() const { return {firstPaymentDue, lastPaymentDue, frequency}; }
    // A record of a change table that a term does not apply.
    struct OutsideRecord
    {
        ChangeKind kind;
        DateValue date;
        double value; // the rate in percent, or an amount
    };
    // The records of the three tables (rates, payments, lump sums, each in date order) that
    // `term` leaves out.
    std::vector<OutsideRecord> recordsOutside(const TermDates &term) const;
    // Removes the records that this loan's own term leaves out (recordsOutside(termDates())), and
    // the renewals it no longer has a payment for.
    void cropChangeTables();

    // Whether a change table holds a record the engine could stop at (see StoppedRecords) if the
    // schedule reached its date; without one no computation stops a table (the tables in date
    // order, as the reader and every editor keep them). Reads the tables only.
    bool mayStopAChangeTable() const;

    // Computes the schedule and the results. Reports setProgress per period (the first 60 %
    // of the caller's span) and setProgressUpperBound once after the periods.
    void calculate(ProgressSink *progress = nullptr);

    // The engine's state at the start of a period.
    struct EngineState
    {
        int row = 0; // the schedule rows made so far
        qint32 period = 0;
        DateValue due = 0; // the period's due date
        double balance = 0, pending = 0, cumInterest = 0, cumPrincipal = 0, cumPayments = 0;
        double annualRate = 0, periodicRate = 0, payment = 0;
        bool lastPayment = false;
        int rateAt = 1, paymentAt = 1, lumpAt = 1; // the first record of each table not applied yet
        double scheduledPayment = 0; // the payment in force, never lowered
    };
    // What a computation in steps keeps between its steps: the state at the start of every
    // kStepEvery-th period it computed (about 120 bytes each), and where it stopped. A step starts
    // again at most that many periods before the change, which costs less than keeping the state
    // of every period of a long schedule (11 MB over 90000 periods, written on every full step).
    static constexpr int kStepEvery = 8;
    struct CalculationSteps
    {
        std::vector<EngineState> states;
    };
    // Computing in steps, for many changes in a row (prentiva-cli edit applies thousands): the
    // schedule is computed only as far as the payment row due on `through` (the whole of it for
    // +inf), starting again from the last period due before `changedFrom`, the earliest date of
    // a record changed since `steps` was last used (+inf: none), and keeping the rows before it;
    // with no steps yet it starts from the beginning. The rows are those Calculate makes, to the
    // bit. True when the run reached the end, and then the results are set too. Only the change
    // tables may change between the steps, and they stay in date order.
    bool calculateThrough(CalculationSteps &steps, DateValue changedFrom, DateValue through);

    // The first field whose value the engine cannot work with or the file cannot keep (a code
    // outside its table, a number that is not finite or lies outside the wizard's limits in
    // LoanLimits, a term of more than 90000 periods, a first payment date outside the dates the
    // program handles, a title or comments longer than the cap), as "Field: reason"; empty when
    // all are usable. The reader refuses such a file and the writer such a document.
    QString invalidField() const;

    const DisplayFormat &format() const { return *m_format; }
    void setFormat(const DisplayFormat *format);

private:
    struct Run;
    Run prepareRun();
    EngineState startState(const Run &run);
    // The periods from the state's on, until the end or, with `steps`, the first period due after
    // `through` (the state then is the one to go on from). True at the end.
    bool runPeriods(const Run &run, EngineState &state, DateValue through, std::vector<EngineState> *steps,
                    ProgressSink &progress);
    void complete(const Run &run, const EngineState &end, ProgressSink &progress);

    const DisplayFormat *m_format;
};
