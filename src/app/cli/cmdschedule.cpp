// schedule, summary and time-left: what the document windows show, as text.
#include "clicommon.h"

#include "functions.h"
#include "messagesink.h"
#include "summary.h"
#include "timeleft.h"

#include <QDate>

namespace {

const QStringList kFormatOptions = {QStringLiteral("--locale"), QStringLiteral("--date-format")};

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A schedule cell for spreadsheets: amounts with two decimals and rates as the percent shown,
// with a period decimal point; dates as yyyy-mm-dd.
QString csvCell(const ScheduleRow &row, int column)
{
    if (!Schedule::cellFilled(row, column))
        return {};
    auto amount = [](double v) { return QString::number(std::abs(v) < 0.005 ? 0.0 : v, 'f', 2); };
    switch (column) {
    case 0: return QString::number(row.period);
    case 1: return Functions::ToQDate(row.date).toString(Qt::ISODate);
    case 2: return amount(row.opening);
    case 3: return QString::number(row.annualRate * 100, 'f', 3);
    case 4: return amount(row.interest);
    case 5: return amount(row.principal);
    case 6: return amount(row.closing);
    case 7: return QString::number(row.percentPaid * 100, 'f', 2);
    case 8: return amount(row.payment);
    case 9: return amount(row.lumpSum);
    case 10: return amount(row.cumPayments);
    case 11: return amount(row.cumInterest);
    case 12: return amount(row.cumPrincipal);
    case 13: return plainDecimal(row.date);
    }
    return {};
}

bool prepare(const QStringList &args, const QStringList &withValue, const QStringList &flags, const QString &usageLine,
             Cli::Options &options, DisplayFormat &format, Cli::Loaded &loaded, int &exitCode)
{
    if (const auto status = Cli::parseCommandLine(args, withValue, flags, usageLine, 1, options)) {
        exitCode = *status;
        return false;
    }
    if (!Cli::displayFormatFrom(options, format)) {
        exitCode = Cli::usage(usageLine);
        return false;
    }
    if (!Cli::load(options.rest.first(), format, loaded)) {
        exitCode = Cli::kRefused;
        return false;
    }
    return true;
}

} // namespace

int Cli::runSchedule(const QStringList &args)
{
    const QString line = QStringLiteral("prentiva-cli schedule FILE.pva [--locale NAME] [--date-format FMT] [--csv]");
    Options options;
    DisplayFormat format;
    Loaded loaded;
    int code = kOk;
    if (!prepare(args, kFormatOptions, {QStringLiteral("--csv")}, line, options, format, loaded, code))
        return code;
    const bool csv = options.flag(QStringLiteral("--csv"));
    QStringList titles;
    for (int c = 0; c < ColumnProperties::kColumns; ++c)
        titles << ColumnProperties::defaultTitle(c);
    titles << QStringLiteral("Day");
    const Schedule &s = loaded.doc->gridMain0;
    QString out;
    out.reserve(s.rowCount() * 160);
    const QString separator = csv ? QStringLiteral(",") : QStringLiteral("\t");
    const QString end = csv ? QStringLiteral("\r\n") : QStringLiteral("\n");
    if (csv) {
        for (QString &t : titles)
            t = csvField(t);
    }
    out += titles.join(separator) + end;
    for (int r = 1; r < s.rowCount(); ++r) {
        for (int c = 0; c < Schedule::kColumns; ++c) {
            if (c)
                out += separator;
            out += csv ? csvField(csvCell(s.row(r), c)) : s.cellText(r, c, format);
        }
        out += end;
    }
    const QByteArray bytes = out.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return kOk;
}

int Cli::runSummary(const QStringList &args)
{
    const QString line = QStringLiteral("prentiva-cli summary FILE.pva [--locale NAME] [--date-format FMT]");
    Options options;
    DisplayFormat format;
    Loaded loaded;
    int code = kOk;
    if (!prepare(args, kFormatOptions, {}, line, options, format, loaded, code))
        return code;
    for (const auto &[label, value] : Summary::rows(*loaded.doc, format))
        printLine(label + QLatin1Char('\t') + value);
    return kOk;
}

int Cli::runTimeLeft(const QStringList &args)
{
    const QString line = QStringLiteral("prentiva-cli time-left FILE.pva --date DATE [--locale NAME] [--date-format FMT]");
    Options options;
    DisplayFormat format;
    Loaded loaded;
    int code = kOk;
    if (!prepare(args, kFormatOptions + QStringList{QStringLiteral("--date")}, {}, line, options, format, loaded, code))
        return code;
    const auto dateText = options.value(QStringLiteral("--date"));
    if (!dateText)
        return usage(line);
    std::optional<DateValue> date;
    const QDate iso = QDate::fromString(*dateText, Qt::ISODate);
    if (iso.isValid())
        date = Functions::FromQDate(iso);
    else if (const QDate shown = format.locale().toDate(*dateText, format.dateFormat()); shown.isValid())
        date = Functions::FromQDate(shown);
    if (!date) {
        printError(QStringLiteral("'%1' is not a date: give it as yyyy-mm-dd or as %2.").arg(*dateText, format.dateFormat()));
        return usage(line);
    }
    const int row = TimeLeft::rowOfDate(*loaded.doc, *date);
    if (row == 0) {
        printError(QStringLiteral("No row of the schedule falls on %1.").arg(format.FormatDate(*date)));
        return kRefused;
    }
    const TimeLeft::Result result = TimeLeft::compute(*loaded.doc, row, format);
    switch (result.status) {
    case TimeLeft::Result::Status::PaymentTooLow:
        printError(TimeLeft::tooLowMessage());
        return kRefused;
    case TimeLeft::Result::Status::NoPaymentRow:
        printError(QStringLiteral("No payment follows %1 in the schedule.").arg(format.FormatDate(*date)));
        return kRefused;
    case TimeLeft::Result::Status::Ok:
        break;
    }
    printLine(QStringLiteral("Payments Left:\t") + result.payments);
    printLine(QStringLiteral("Years Left:\t") + result.years);
    printLine(QStringLiteral("Last Payment Due:\t") + result.lastPayment);
    return kOk;
}
