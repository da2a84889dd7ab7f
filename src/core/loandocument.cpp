#include "core/loandocument.h"

#include "core/centrounding.h"
#include "core/functions.h"
#include "core/loanlimits.h"
#include "core/progress.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <type_traits>

using namespace Functions;

namespace {

// Serves documents that were given no format. It is static because documents keep its address, and
// its fixed locale makes their number reading independent of the system's settings.
const DisplayFormat &defaultFormat()
{
    static const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    return format;
}

// The term in whole periods as the engine runs it: rounded half to even, and never outside
// 0..kMaxPeriods, so that no value can make the schedule allocate without bound.
qint32 termPeriods(double nper)
{
    if (!std::isfinite(nper) || nper <= 0)
        return 0;
    const double n = std::nearbyint(nper);
    return n > LoanLimits::kMaxPeriods ? LoanLimits::kMaxPeriods : qint32(n);
}

// Beyond this a balance (and the percent paid of a loan of one cent) would no longer be a
// finite number.
constexpr double kLargestBalance = 1e300;

// One change table consumed in date order by a cursor: the record to apply next and its date.
struct Cursor
{
    // The order of these members matters: `date` is initialized through valid(), which reads `n`
    // and `at`.
    const ChangeTable &table;
    int n;
    int at;
    DateValue date;

    // At record `from`, the first not applied yet (past the end: none left).
    Cursor(const ChangeTable &t, int from) : table(t), n(t.recordCount()), at(from), date(valid() ? t.date(from) : 0) {}
    bool valid() const { return at >= 1 && at <= n; }
    void advance()
    {
        // Past the last record `date` keeps its old value, so valid() has to be tested before the
        // date is used.
        ++at;
        if (valid())
            date = table.date(at);
    }
};

} // namespace

LoanDocument::LoanDocument(const DisplayFormat *format) : m_format(format ? format : &defaultFormat()) {}

void LoanDocument::setFormat(const DisplayFormat *format) { m_format = format ? format : &defaultFormat(); }

double LoanDocument::rateChangeRate(int record) const { return rateChanges.value(record, m_format->locale()) / 100; }

double LoanDocument::paymentChangeAmount(int record) const { return paymentChanges.value(record, m_format->locale()); }

double LoanDocument::lumpSumAmount(int record) const { return lumpSums.value(record, m_format->locale()); }

void LoanDocument::clearChangeTables()
{
    rateChanges.clear();
    paymentChanges.clear();
    lumpSums.clear();
    renewalDates.clear();
}

namespace {
// The three change tables with their kinds, of a document or of a const one.
template <typename Document>
auto tablesOf(Document &doc)
{
    using Table = std::conditional_t<std::is_const_v<Document>, const ChangeTable, ChangeTable>;
    return std::array<std::pair<ChangeKind, Table *>, 3>{{{ChangeKind::AnnualRate, &doc.rateChanges},
                                                          {ChangeKind::BasicPayment, &doc.paymentChanges},
                                                          {ChangeKind::LumpSum, &doc.lumpSums}}};
}
} // namespace

// Lists the records that CropHiddenGrids() would remove, using the same test, without changing
// anything.
std::vector<LoanDocument::OutsideRecord> LoanDocument::recordsOutside(const TermDates &term) const
{
    std::vector<OutsideRecord> outside;
    for (const auto &[kind, table] : tablesOf(*this))
        for (int r = 1; r <= table->recordCount(); ++r)
            if (!term.keeps(kind, table->date(r)))
                outside.push_back({kind, table->date(r), table->value(r, m_format->locale())});
    return outside;
}

void LoanDocument::cropChangeTables()
{
    const TermDates term = termDates();
    for (const auto &[kind, table] : tablesOf(*this)) {
        int r = 1;
        while (r <= table->recordCount()) {
            if (!term.keeps(kind, table->date(r)))
                table->removeRecord(r); // the next record moves into its place
            else
                ++r;
        }
    }
    std::erase_if(renewalDates, [&term](DateValue d) { return !term.keeps(ChangeKind::AnnualRate, d); });
}

bool LoanDocument::mayStopAChangeTable() const
{
    const TermDates term = termDates();
    const DateValue start = term.start();
    for (const ChangeTable *table : {&rateChanges, &paymentChanges})
        for (int r = 1; r <= table->recordCount(); ++r)
            if (!term.isDueDate(table->date(r)) || (r > 1 && table->date(r) == table->date(r - 1)))
                return true;
    for (int r = 1; r <= lumpSums.recordCount(); ++r) {
        const DateValue d = lumpSums.date(r);
        if (d <= start || (r > 1 && d == lumpSums.date(r - 1) && term.isDueDate(d)))
            return true;
    }
    return false;
}

// The constants of a computation, from the loan's parameters.
struct LoanDocument::Run
{
    double loanAmount = 0;
    qint32 periods = 0; // the term, in whole periods
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    DateValue firstDue = 0;
    double periodsPerYear = 0;
    qint64 progressMax = 0;
    int capacity = 0; // the most rows the schedule can have
    bool cents = false; // roundToCents
    qint32 lastAmortizationPeriod = 0; // with cents: the period that pays the residue (0: none)
};

LoanDocument::Run LoanDocument::prepareRun()
{
    Run run;
    run.loanAmount = loanAmount;
    run.periods = termPeriods(termPayments);
    run.frequency = frequency;
    run.firstDue = firstPaymentDue;
    lastPaymentDue = paymentDate(run.firstDue, run.frequency, run.periods);
    run.periodsPerYear = periodsPerYearOf(run.frequency, periodsPerYearChoice);
    run.progressMax = qint64(std::nearbyint(run.periods / 0.6));
    run.capacity = run.periods + rateChanges.recordCount() + paymentChanges.recordCount() + lumpSums.recordCount() + 2;
    run.cents = roundToCents;
    if (run.cents)
        run.lastAmortizationPeriod = CentRounding::amortizationPeriods(amortization, amortUnit, frequency);
    return run;
}

LoanDocument::EngineState LoanDocument::startState(const Run &run)
{
    EngineState s;
    s.balance = run.cents ? CentRounding::cents(run.loanAmount) : run.loanAmount;
    s.payment = roundAmount(basicPayment, 2);
    s.scheduledPayment = s.payment;
    s.annualRate = annualRate;
    s.periodicRate = periodicRateOf(s.annualRate, run.periodsPerYear, loanType, compounding);
    periodicRate = s.periodicRate;
    schedule.reset(1);
    schedule.reserve(run.capacity);
    appliedRows = {std::vector<int>(size_t(rateChanges.rowCount())),
                   std::vector<int>(size_t(paymentChanges.rowCount())), std::vector<int>(size_t(lumpSums.rowCount()))};
    return s;
}

void LoanDocument::calculate(ProgressSink *progressSink)
{
    ProgressSink &progress = progressSink ? *progressSink : NullProgress::instance();
    const Run run = prepareRun();
    EngineState s = startState(run);
    runPeriods(run, s, std::numeric_limits<DateValue>::infinity(), nullptr, progress);
    complete(run, s, progress);
}

bool LoanDocument::calculateThrough(CalculationSteps &steps, DateValue changedFrom, DateValue through)
{
    const Run run = prepareRun();
    EngineState s;
    if (steps.states.empty()) {
        s = startState(run);
        steps.states.reserve(size_t(run.periods / kStepEvery) + 2);
    } else {
        // The last period kept that is due before the first change: its state, and the rows
        // before it, are what a computation from the start would give again.
        auto first = std::lower_bound(steps.states.begin(), steps.states.end(), changedFrom,
                                      [](const EngineState &e, DateValue d) { return e.due < d; });
        if (first != steps.states.begin())
            --first;
        s = *first;
        steps.states.erase(first, steps.states.end());
        schedule.resize(s.row + 1);
        schedule.reserve(run.capacity);
        // The records applied before that period keep their rows; the others are applied again.
        auto keepApplied = [](std::vector<int> &rows, const ChangeTable &table, int firstNotApplied) {
            rows.resize(size_t(table.rowCount()));
            std::fill(rows.begin() + std::clamp(firstNotApplied, 1, table.rowCount()), rows.end(), 0);
        };
        keepApplied(appliedRows.annualRate, rateChanges, s.rateAt);
        keepApplied(appliedRows.basicPayment, paymentChanges, s.paymentAt);
        keepApplied(appliedRows.lumpSum, lumpSums, s.lumpAt);
    }
    const bool ended = runPeriods(run, s, through, &steps.states, NullProgress::instance());
    if (ended)
        complete(run, s, NullProgress::instance());
    else
        steps.states.push_back(s); // where the next computation goes on
    return ended;
}

bool LoanDocument::runPeriods(const Run &run, EngineState &s, DateValue through, std::vector<EngineState> *steps,
                              ProgressSink &progress)
{
    const ChangeTable &rateTable = rateChanges;
    const ChangeTable &paymentTable = paymentChanges;
    const ChangeTable &lumpTable = lumpSums;
    const double borrowed = run.loanAmount;
    const qint32 periods = run.periods;
    const PaymentFrequency frequency = run.frequency;
    const DateValue firstDue = run.firstDue;
    const double periodsPerYear = run.periodsPerYear;
    const qint64 progressMax = run.progressMax;
    // With cents the run carries its amounts in cents, whole numbers, so that every sum and
    // difference of them is exact and only a product (an interest, a credit) is rounded; the rows
    // and the state kept are in currency units, as without.
    const bool cents = run.cents;
    const double unit = cents ? 100 : 1;
    auto amountIn = [cents](double amount) { return cents ? CentRounding::inCents(amount) : amount; };
    auto product = [cents](double value) { return cents ? CentRounding::wholeCents(value) : value; };
    // (Within half a unit of the last place of the amount: a text or a sum in cents is exact.)
    auto shown = [cents](double value) { return cents ? value * 0.01 : value; };

    double balance = amountIn(s.balance), pending = amountIn(s.pending);
    double cumInterest = amountIn(s.cumInterest), cumPrincipal = amountIn(s.cumPrincipal),
           cumPayments = amountIn(s.cumPayments);
    double annualRate = s.annualRate, periodicRate = s.periodicRate, payment = amountIn(s.payment);
    double scheduled = amountIn(s.scheduledPayment);
    bool lastPayment = s.lastPayment;
    Cursor rates(rateTable, s.rateAt), payments(paymentTable, s.paymentAt), lumps(lumpTable, s.lumpAt);
    int row = s.row;
    qint32 i = s.period;
    auto keep = [&](qint32 period, DateValue due) {
        s = EngineState{row,
                        period,
                        due,
                        shown(balance),
                        shown(pending),
                        shown(cumInterest),
                        shown(cumPrincipal),
                        shown(cumPayments),
                        annualRate,
                        periodicRate,
                        shown(payment),
                        lastPayment,
                        rates.at,
                        payments.at,
                        lumps.at,
                        shown(scheduled)};
    };

    bool ended = true;
    for (; i <= periods; ++i) {
        const DateValue due = paymentDate(firstDue, frequency, i);
        if (steps) {
            if (i > 0 && due > through) {
                keep(i, due);
                ended = false;
                break;
            }
            if (i % kStepEvery == 0) {
                keep(i, due);
                steps->push_back(s);
            }
        }
        ++row;
        progress.setProgress(i, progressMax);
        const DateValue nextDue = paymentDate(firstDue, frequency, i + 1);
        ScheduleRow &r = schedule.append();
        r.kind = i == 0 ? RowKind::Start : RowKind::Payment;
        r.period = i;
        r.date = due;

        if (balance < 0.01 * unit) { // repaid: the row just started is dropped
            progress.setProgress(i, progressMax);
            r = ScheduleRow{};
            --row;
            break;
        }

        auto recordLumpSum = [&](ScheduleRow &on, double amount) {
            on.hasLumpSum = true;
            on.lumpSum = shown(amount);
            cumPayments += amount;
            appliedRows.lumpSum[size_t(lumps.at)] = row;
            on.cumPayments = shown(cumPayments);
            lumps.advance();
        };

        if (i > 0) {
            if (rates.valid() && rates.date == due) {
                annualRate = rateChangeRate(rates.at);
                periodicRate = periodicRateOf(annualRate, periodsPerYear, loanType, compounding);
                appliedRows.annualRate[size_t(rates.at)] = row;
                rates.advance();
            }
            if (payments.valid() && payments.date == due) {
                payment = amountIn(paymentChangeAmount(payments.at)); // as stored (with cents: to the cent)
                scheduled = payment;
                appliedRows.basicPayment[size_t(payments.at)] = row;
                payments.advance();
            }
            const double interest = product(balance * periodicRate);
            // Payments below the interest let the balance grow without end; at the rates the
            // limits allow it leaves the range of a double within a few thousand periods. The
            // run ends at the last period whose amounts (and percent paid) are still numbers.
            if (!(std::fabs(balance + interest) < kLargestBalance * unit
                  && std::fabs(cumInterest + interest) < kLargestBalance * unit)) {
                r = ScheduleRow{};
                --row;
                break;
            }
            // The payment of this period: lowered to what is owed when that is less. (Without
            // cents the lowered payment stays the payment in force, as it always has.)
            double paid = payment;
            bool lowered = false;
            if (balance + interest < payment) {
                paid = balance + interest;
                lowered = true;
                if (!cents) {
                    payment = paid;
                    lastPayment = true;
                }
            }
            if (lumps.valid() && lumps.date == due) {
                const double amount = amountIn(lumpSumAmount(lumps.at));
                pending += amount;
                recordLumpSum(r, amount);
            }
            // With cents the amortization's last period pays the residue the cents leave.
            if (cents && !lowered && i == run.lastAmortizationPeriod) {
                const double residue = balance + interest - paid - pending;
                if (residue > 0 && residue < paid)
                    paid += residue;
            }
            const double principal = paid + pending - interest;
            const double closing = balance - principal;
            pending = 0;
            cumInterest += interest;
            cumPrincipal += principal;
            cumPayments += paid;

            r.opening = shown(balance);
            r.annualRate = annualRate;
            r.interest = shown(interest);
            r.principal = shown(principal);
            r.closing = shown(closing);
            r.percentPaid = (borrowed - r.closing) / borrowed;
            r.cumInterest = shown(cumInterest);
            r.cumPrincipal = shown(cumPrincipal);
            r.payment = cents ? shown(paid) : lastPayment ? roundUp(payment, 2) : payment;
            r.cumPayments = shown(cumPayments);
            balance = closing;
        }

        // With cents a loan repaid takes no more lump sums: those dated before the next due date
        // are not paid (a statement shows none after the payoff).
        if (cents && i > 0 && !(balance >= 1))
            while (lumps.valid() && lumps.date > due && lumps.date < nextDue)
                lumps.advance();
        // Lump sums strictly between this due date and the next earn interest until the next one.
        while (lumps.valid() && lumps.date > due && lumps.date < nextDue) {
            ++row;
            ScheduleRow &lr = schedule.append();
            lr.kind = RowKind::LumpSum;
            lr.date = lumps.date;
            const double amount = amountIn(lumpSumAmount(lumps.at));
            const double days = std::round(nextDue - lumps.date);
            // The current annual rate compounded semi-annually, spread over 365 days, whatever
            // the loan's own compounding.
            const double dailyRate = std::pow(std::pow(1 + annualRate / 2, 2), 1.0 / 365) - 1;
            const double credit = product(amount * (std::pow(1 + dailyRate, days) - 1));
            lr.interest = -shown(credit);
            pending += amount + credit;
            // With cents the credit is interest not paid.
            if (cents)
                cumInterest -= credit;
            recordLumpSum(lr, amount);
        }
    }
    if (ended)
        keep(i, 0); // the period the run stopped at, for the results
    schedule.resize(row + 1); // without a row begun and dropped
    return ended;
}

void LoanDocument::complete(const Run &run, const EngineState &s, ProgressSink &progress)
{
    // The last period whose row was made: a record still waiting although the run passed its
    // date stopped its table.
    const qint32 last = s.period - 1;
    const Cursor rates(rateChanges, s.rateAt), payments(paymentChanges, s.paymentAt), lumps(lumpSums, s.lumpAt);
    stoppedRecords = {};
    if (last >= 1) {
        const DateValue lastDue = paymentDate(run.firstDue, run.frequency, last);
        if (rates.valid() && rates.date <= lastDue)
            stoppedRecords.annualRate = rates.at;
        if (payments.valid() && payments.date <= lastDue)
            stoppedRecords.basicPayment = payments.at;
    }
    if (last >= 0 && lumps.valid() && lumps.date < paymentDate(run.firstDue, run.frequency, last + 1))
        stoppedRecords.lumpSum = lumps.at;
    totalPayments = s.cumPayments;
    totalInterest = s.cumInterest;
    annualRateAtEndOfTerm = s.annualRate;
    paymentAtEndOfTerm = s.scheduledPayment;
    actualPeriods = last < 0 ? 0 : last;
    actualLastPaymentDate = paymentDate(run.firstDue, run.frequency, last < 0 ? 0 : last);
    progress.setProgressUpperBound(progress.progressUpperBound());
}

QString LoanDocument::invalidField() const
{
    auto finite = [](double v) { return std::isfinite(v); };
    auto finiteOrEmpty = [](const OptionalDouble &v) { return !v || std::isfinite(*v); };
    // The reader keeps a code's number as it stands in the file until it is checked here.
    if (!isKnown(loanType))
        return QCoreApplication::translate("LoanDocument", "LoanType: %1 is not a loan type code")
            .arg(codeNumber(loanType));
    if (!isKnown(compounding))
        return QCoreApplication::translate("LoanDocument", "Compounding: %1 is not a compounding code")
            .arg(codeNumber(compounding));
    if (!isKnown(frequency))
        return QCoreApplication::translate("LoanDocument", "FrequencyOfInstallment: %1 is not a payment frequency code")
            .arg(codeNumber(frequency));
    // Monthly loans always have 12 periods a year, whatever the choice holds.
    if (!isKnown(periodsPerYearChoice))
        return QCoreApplication::translate("LoanDocument", "PeriodsPerYearIndex: %1 is not a periods-per-year choice")
            .arg(codeNumber(periodsPerYearChoice));
    if (!isKnown(amortUnit))
        return QCoreApplication::translate("LoanDocument", "AmortizationUnit: %1 is not an amortization unit code")
            .arg(codeNumber(amortUnit));
    const std::pair<const char *, double> numbers[] = {
        {"LoanAmount", loanAmount},     {"AnnualRate", annualRate},        {"Amortization", amortization},
        {"BasicPayment", basicPayment}, {"NumberOfPeriods", termPayments}, {"FirstPaymentDue", firstPaymentDue}};
    for (const auto &[name, v] : numbers)
        if (!finite(v))
            return QCoreApplication::translate("LoanDocument", "%1: the value is not a finite number")
                .arg(QLatin1String(name));
    const std::pair<const char *, OptionalDouble> optionals[] = {
        {"PurchasePrice", purchasePrice}, {"DownPayment", downPayment}, {"CMHC", insurancePremium},
        {"PropertyTax", propertyTax},     {"HomeInsurance", homeInsurance}, {"HoaFees", hoaFees},
        {"HomeValue", homeValue},         {"PmiRate", pmiRate},         {"FinanceCharges", financeCharges}};
    for (const auto &[name, v] : optionals)
        if (!finiteOrEmpty(v))
            return QCoreApplication::translate("LoanDocument", "%1: the value is not a finite number")
                .arg(QLatin1String(name));
    // A term of 0 is what a file that stops before its term gives: it opens, with the notice.
    if (!LoanLimits::inRange(std::nearbyint(termPayments), 0, LoanLimits::kMaxPeriods))
        return QCoreApplication::translate("LoanDocument", "NumberOfPeriods: %1 is outside 0 to %2 periods")
            .arg(plainDecimal(termPayments))
            .arg(LoanLimits::kMaxPeriods);
    // The limits of the wizard's fields: within them every result stays a finite number.
    using namespace LoanLimits;
    const double downPaymentMax = downPaymentInPercent ? kMaxPercent : kMaxPrice;
    const std::tuple<const char *, OptionalDouble, double> ranges[] = {
        {"PurchasePrice", purchasePrice, kMaxPrice},   {"DownPayment", downPayment, downPaymentMax},
        {"CMHC", insurancePremium, kMaxPercent},       {"LoanAmount", loanAmount, kMaxAmount},
        {"AnnualRate", annualRate, kMaxPercent / 100}, {"Amortization", amortization, kMaxAmortization},
        {"BasicPayment", basicPayment, kMaxAmount},    {"PropertyTax", propertyTax, kMaxAmount},
        {"HomeInsurance", homeInsurance, kMaxAmount},  {"HoaFees", hoaFees, kMaxAmount},
        {"HomeValue", homeValue, kMaxPrice},           {"PmiRate", pmiRate, kMaxPercent / 100},
        {"FinanceCharges", financeCharges, kMaxAmount}};
    for (const auto &[name, v, max] : ranges)
        if (v && !inRange(*v, 0, max))
            return QCoreApplication::translate("LoanDocument", "%1: %2 is outside 0 to %3")
                .arg(QLatin1String(name), plainDecimal(*v), plainDecimal(max));
    if (title.size() > kMaxTextLength)
        return QCoreApplication::translate("LoanDocument", "Title: longer than %1 characters").arg(kMaxTextLength);
    if (writtenLength(comments) > kMaxTextLength)
        return QCoreApplication::translate("LoanDocument", "Comments: longer than %1 characters").arg(kMaxTextLength);
    if (!isHandledDate(firstPaymentDue))
        return QCoreApplication::translate("LoanDocument",
                                           "FirstPaymentDue: the date is outside the years 100 to 9999");
    const DateValue end = paymentDate(firstPaymentDue, frequency, qint32(std::nearbyint(termPayments)) + 1);
    if (!isHandledDate(end) || !isHandledDate(paymentDate(firstPaymentDue, frequency, 0)))
        return QCoreApplication::translate("LoanDocument", "NumberOfPeriods: the term ends after the year 9999");
    for (size_t k = 0; k < renewalDates.size(); ++k)
        if (!isHandledDate(renewalDates[k]))
            return QCoreApplication::translate("LoanDocument", "%1: record %2 has a date the program cannot handle")
                .arg(QStringLiteral("Renewals"))
                .arg(k + 1);
    const std::pair<const char *, const ChangeTable *> tables[] = {
        {"AnnualRates", &rateChanges}, {"BasicPayments", &paymentChanges}, {"LumpSums", &lumpSums}};
    for (const auto &[name, t] : tables)
        for (int r = 1; r <= t->recordCount(); ++r) {
            if (!isHandledDate(t->date(r)))
                return QCoreApplication::translate("LoanDocument", "%1: record %2 has a date the program cannot handle")
                    .arg(QLatin1String(name))
                    .arg(r);
            const double v = t->value(r, m_format->locale());
            if (!finite(v))
                return QCoreApplication::translate("LoanDocument",
                                                   "%1: record %2 has an amount that is not a finite number")
                    .arg(QLatin1String(name))
                    .arg(r);
            // As the in-cell box and the lump sums dialog take them: a rate in percent, a
            // payment or a lump sum either way.
            const double lo = t == &lumpSums ? -LoanLimits::kMaxLumpSum
                : t == &paymentChanges       ? -LoanLimits::kMaxAmount
                                             : 0;
            const double hi = t == &rateChanges ? LoanLimits::kMaxPercent
                : t == &lumpSums                ? LoanLimits::kMaxLumpSum
                                                : LoanLimits::kMaxAmount;
            if (!LoanLimits::inRange(v, lo, hi))
                return QCoreApplication::translate("LoanDocument", "%1: record %2 has %3, outside %4 to %5")
                    .arg(QLatin1String(name))
                    .arg(r)
                    .arg(plainDecimal(v), plainDecimal(lo), plainDecimal(hi));
        }
    return {};
}
