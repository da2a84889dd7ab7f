#include "loandocument.h"

#include "functions.h"
#include "loanlimits.h"
#include "progress.h"

#include <array>
#include <cmath>
#include <tuple>
#include <type_traits>

using namespace Functions;

namespace {

const DisplayFormat &defaultFormat()
{
    static const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    return format;
}

// The term in whole periods as the engine runs it: rounded half to even, and never outside
// 0..MaxPeriods, so that no value can make the schedule allocate without bound.
qint32 termPeriods(double nper)
{
    if (!std::isfinite(nper) || nper <= 0)
        return 0;
    const double n = std::nearbyint(nper);
    return n > LoanCode::MaxPeriods ? LoanCode::MaxPeriods : qint32(n);
}

// Beyond this a balance (and the percent paid of a loan of one cent) would no longer be a
// finite number.
constexpr double kLargestBalance = 1e300;

// One change table consumed in date order by a cursor: the record to apply next and its date.
struct Cursor
{
    const ChangeTable &table;
    int n;
    int at;
    DateValue date;

    explicit Cursor(const ChangeTable &t) : table(t), n(t.recordCount()), at(n > 0 ? 1 : 0), date(at ? t.date(1) : 0) {}
    bool valid() const { return at >= 1 && at <= n; }
    void advance()
    {
        ++at;
        if (valid())
            date = table.date(at);
    }
};

} // namespace

LoanDocument::LoanDocument(const DisplayFormat *format) : m_format(format ? format : &defaultFormat()) {}

void LoanDocument::setFormat(const DisplayFormat *format) { m_format = format ? format : &defaultFormat(); }

double LoanDocument::GetAnnualRate(int intRecordNo) const { return gridAnnualRate.value(intRecordNo, m_format->locale()) / 100; }

double LoanDocument::GetBasicPayment(int intRecordNo) const { return gridBasicPayment.value(intRecordNo, m_format->locale()); }

double LoanDocument::GetLumpSumAmount(int intRecordNo) const { return gridLumpSum.value(intRecordNo, m_format->locale()); }

void LoanDocument::ClearHiddenGrids()
{
    gridAnnualRate.clear();
    gridBasicPayment.clear();
    gridLumpSum.clear();
}

namespace {
// The three change tables with their kinds, of a document or of a const one.
template<typename Document> auto tablesOf(Document &doc)
{
    using Table = std::conditional_t<std::is_const_v<Document>, const ChangeTable, ChangeTable>;
    return std::array<std::pair<ChangeKind, Table *>, 3>{{{ChangeKind::AnnualRate, &doc.gridAnnualRate},
                                                          {ChangeKind::BasicPayment, &doc.gridBasicPayment},
                                                          {ChangeKind::LumpSum, &doc.gridLumpSum}}};
}
} // namespace

std::vector<LoanDocument::OutsideRecord> LoanDocument::recordsOutside(const TermDates &term) const
{
    std::vector<OutsideRecord> outside;
    for (const auto &[kind, table] : tablesOf(*this))
        for (int r = 1; r <= table->recordCount(); ++r)
            if (!term.keeps(kind, table->date(r)))
                outside.push_back({kind, table->date(r), table->value(r, m_format->locale())});
    return outside;
}

void LoanDocument::CropHiddenGrids()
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
}

void LoanDocument::Calculate(ProgressSink *progressSink)
{
    ProgressSink &progress = progressSink ? *progressSink : NullProgress::instance();
    ChangeTable &rateTable = gridAnnualRate;
    ChangeTable &paymentTable = gridBasicPayment;
    ChangeTable &lumpTable = gridLumpSum;

    // Preparation.
    const double L = gdblLoanAmount;
    double payment = RoundAmount(gdblBasicPayment, 2);
    const qint32 N = termPeriods(mdblNperTerm);
    const int frequency = gintFreqOfInst;
    const DateValue firstDue = gdtmFirstPaymentDue;
    gdtmLastPaymentDue = GetPaymentDate(firstDue, frequency, N);
    const double periodsPerYear = GetPeriodsPerYear(gintLoanType, frequency, gintPeriodsPerYearIndex);
    double annualRate = gdblAnnualRate;
    double periodicRate = GetPeriodicRate(annualRate, periodsPerYear, gintLoanType, gintCompounding);
    gdblPeriodicRate = periodicRate;

    double balance = L;
    double pending = 0;
    double cumInterest = 0, cumPrincipal = 0, cumPayments = 0;
    bool lastPayment = false;

    Cursor rates(rateTable), payments(paymentTable), lumps(lumpTable);
    gridMain0.reset(N + rates.n + payments.n + lumps.n + 2);
    const qint64 progressMax = qint64(std::nearbyint(N / 0.6));

    int row = 0;
    qint32 i = 0;
    for (i = 0; i <= N; ++i) {
        ++row;
        progress.SetProgressBar(i, progressMax);
        const DateValue due = GetPaymentDate(firstDue, frequency, i);
        const DateValue nextDue = GetPaymentDate(firstDue, frequency, i + 1);
        ScheduleRow &r = gridMain0.row(row);
        r = ScheduleRow{};
        r.kind = i == 0 ? RowKind::Start : RowKind::Payment;
        r.period = i;
        r.date = due;

        if (balance < 0.01) { // repaid: the row just started is dropped
            progress.SetProgressBar(i, progressMax);
            r = ScheduleRow{};
            --row;
            break;
        }

        auto recordLumpSum = [&](ScheduleRow &on, double amount) {
            on.hasLumpSum = true;
            on.lumpSum = amount;
            cumPayments += amount;
            lumpTable.setCell(lumps.at, 3, QString::number(row));
            on.cumPayments = cumPayments;
            lumps.advance();
        };

        if (i > 0) {
            if (rates.valid() && rates.date == due) {
                annualRate = GetAnnualRate(rates.at);
                periodicRate = GetPeriodicRate(annualRate, periodsPerYear, gintLoanType, gintCompounding);
                rateTable.setCell(rates.at, 3, QString::number(row));
                rates.advance();
            }
            if (payments.valid() && payments.date == due) {
                payment = GetBasicPayment(payments.at); // as stored, not rounded again
                paymentTable.setCell(payments.at, 3, QString::number(row));
                payments.advance();
            }
            const double interest = balance * periodicRate;
            // Payments below the interest let the balance grow without end; at the rates the
            // limits allow it leaves the range of a double within a few thousand periods. The
            // run ends at the last period whose amounts (and percent paid) are still numbers.
            if (!(std::fabs(balance + interest) < kLargestBalance && std::fabs(cumInterest + interest) < kLargestBalance)) {
                r = ScheduleRow{};
                --row;
                break;
            }
            if (balance + interest < payment) {
                payment = balance + interest;
                lastPayment = true;
            }
            if (lumps.valid() && lumps.date == due) {
                const double amount = GetLumpSumAmount(lumps.at);
                pending += amount;
                recordLumpSum(r, amount);
            }
            const double principal = payment + pending - interest;
            const double closing = balance - principal;
            pending = 0;
            cumInterest += interest;
            cumPrincipal += principal;
            cumPayments += payment;

            r.opening = balance;
            r.annualRate = annualRate;
            r.interest = interest;
            r.principal = principal;
            r.closing = closing;
            r.percentPaid = (L - closing) / L;
            r.cumInterest = cumInterest;
            r.cumPrincipal = cumPrincipal;
            r.payment = lastPayment ? RoundUp(payment, 2) : payment;
            r.cumPayments = cumPayments;
            balance = closing;
        }

        // Lump sums strictly between this due date and the next earn interest until the next one.
        while (lumps.valid() && lumps.date > due && lumps.date < nextDue) {
            ++row;
            ScheduleRow &lr = gridMain0.row(row);
            lr = ScheduleRow{};
            lr.kind = RowKind::LumpSum;
            lr.date = lumps.date;
            const double amount = GetLumpSumAmount(lumps.at);
            const double days = std::round(nextDue - lumps.date);
            // The current annual rate compounded semi-annually, spread over 365 days, whatever
            // the loan's own compounding.
            const double dailyRate = std::pow(std::pow(1 + annualRate / 2, 2), 1.0 / 365) - 1;
            const double credit = amount * (std::pow(1 + dailyRate, days) - 1);
            lr.interest = -credit;
            pending += amount + credit;
            recordLumpSum(lr, amount);
        }
    }

    // Completion.
    gdblTotalPayments = cumPayments;
    gdblTotalInterest = cumInterest;
    const qint32 made = i - 1;
    gdblActualNumberOfPeriods = made < 0 ? 0 : made;
    gdtmActualLastPaymentDate = GetPaymentDate(firstDue, frequency, made < 0 ? 0 : made);
    progress.SetProgressBarUbound(progress.ProgressBarUbound());
    gridMain0.resize(row + 1);
}

QString LoanDocument::invalidField() const
{
    auto finite = [](double v) { return std::isfinite(v); };
    auto optFinite = [](const OptionalDouble &v) { return !v || std::isfinite(*v); };
    if (gintLoanType != 0 && gintLoanType != 1)
        return QStringLiteral("LoanType: %1 is not a loan type code").arg(gintLoanType);
    if (gintCompounding < 0 || gintCompounding > 3)
        return QStringLiteral("Compounding: %1 is not a compounding code").arg(gintCompounding);
    if (gintFreqOfInst < 0 || gintFreqOfInst > 4)
        return QStringLiteral("FrequencyOfInstallment: %1 is not a payment frequency code").arg(gintFreqOfInst);
    // Monthly loans always have 12 periods a year, whatever the choice holds.
    if (gintPeriodsPerYearIndex < 0 || gintPeriodsPerYearIndex > 2)
        return QStringLiteral("PeriodsPerYearIndex: %1 is not a periods-per-year choice").arg(gintPeriodsPerYearIndex);
    if (gintAmortUnit != 0 && gintAmortUnit != 1)
        return QStringLiteral("AmortizationUnit: %1 is not an amortization unit code").arg(gintAmortUnit);
    const std::pair<const char *, double> numbers[] = {{"LoanAmount", gdblLoanAmount},   {"AnnualRate", gdblAnnualRate},
                                                       {"Amortization", glngAmortization}, {"BasicPayment", gdblBasicPayment},
                                                       {"NumberOfPeriods", mdblNperTerm},  {"FirstPaymentDue", gdtmFirstPaymentDue}};
    for (const auto &[name, v] : numbers)
        if (!finite(v))
            return QStringLiteral("%1: the value is not a finite number").arg(QLatin1String(name));
    const std::pair<const char *, OptionalDouble> optionals[] = {
        {"PurchasePrice", gvarPurchasePrice}, {"DownPayment", gvarDownPayment}, {"CMHC", gvarCMHC}};
    for (const auto &[name, v] : optionals)
        if (!optFinite(v))
            return QStringLiteral("%1: the value is not a finite number").arg(QLatin1String(name));
    // A term of 0 is what a file that stops before its term gives: it opens, with the notice.
    if (!LoanLimits::inRange(std::nearbyint(mdblNperTerm), 0, LoanLimits::MaxPeriods))
        return QStringLiteral("NumberOfPeriods: %1 is outside 0 to %2 periods").arg(plainDecimal(mdblNperTerm)).arg(LoanLimits::MaxPeriods);
    // The limits of the wizard's fields: within them every result stays a finite number.
    using namespace LoanLimits;
    const double downPaymentMax = gintDownPaymentUnit == -1 ? MaxPercent : MaxPrice;
    const std::tuple<const char *, OptionalDouble, double> ranges[] = {
        {"PurchasePrice", gvarPurchasePrice, MaxPrice},  {"DownPayment", gvarDownPayment, downPaymentMax},
        {"CMHC", gvarCMHC, MaxPercent},                  {"LoanAmount", gdblLoanAmount, MaxAmount},
        {"AnnualRate", gdblAnnualRate, MaxPercent / 100}, {"Amortization", glngAmortization, MaxAmortization},
        {"BasicPayment", gdblBasicPayment, MaxAmount}};
    for (const auto &[name, v, max] : ranges)
        if (v && !inRange(*v, 0, max))
            return QStringLiteral("%1: %2 is outside 0 to %3").arg(QLatin1String(name), plainDecimal(*v), plainDecimal(max));
    if (gstrTitle.size() > MaxTextLength)
        return QStringLiteral("Title: longer than %1 characters").arg(MaxTextLength);
    if (writtenLength(gstrComments) > MaxTextLength)
        return QStringLiteral("Comments: longer than %1 characters").arg(MaxTextLength);
    if (!IsHandledDate(gdtmFirstPaymentDue))
        return QStringLiteral("FirstPaymentDue: the date is outside the years 100 to 9999");
    const DateValue end = GetPaymentDate(gdtmFirstPaymentDue, gintFreqOfInst, qint32(std::nearbyint(mdblNperTerm)) + 1);
    if (!IsHandledDate(end) || !IsHandledDate(GetPaymentDate(gdtmFirstPaymentDue, gintFreqOfInst, 0)))
        return QStringLiteral("NumberOfPeriods: the term ends after the year 9999");
    const std::pair<const char *, const ChangeTable *> tables[] = {
        {"AnnualRates", &gridAnnualRate}, {"BasicPayments", &gridBasicPayment}, {"LumpSums", &gridLumpSum}};
    for (const auto &[name, t] : tables)
        for (int r = 1; r <= t->recordCount(); ++r) {
            if (!IsHandledDate(t->date(r)))
                return QStringLiteral("%1: record %2 has a date the program cannot handle").arg(QLatin1String(name)).arg(r);
            const double v = t->value(r, m_format->locale());
            if (!finite(v))
                return QStringLiteral("%1: record %2 has an amount that is not a finite number").arg(QLatin1String(name)).arg(r);
            // As the in-cell box and the lump sums dialog take them: a rate in percent, a
            // payment or a lump sum either way.
            const double lo = t == &gridLumpSum ? -LoanLimits::MaxLumpSum : t == &gridBasicPayment ? -LoanLimits::MaxAmount : 0;
            const double hi = t == &gridAnnualRate ? LoanLimits::MaxPercent : t == &gridLumpSum ? LoanLimits::MaxLumpSum : LoanLimits::MaxAmount;
            if (!LoanLimits::inRange(v, lo, hi))
                return QStringLiteral("%1: record %2 has %3, outside %4 to %5")
                    .arg(QLatin1String(name))
                    .arg(r)
                    .arg(plainDecimal(v), plainDecimal(lo), plainDecimal(hi));
        }
    return {};
}
