// The .pva reader and writer: byte-exact round trips of hand-written files, the edge cases of
// the format, the refusals with their exact texts, hostile files, and safe writing.
#include "core/columnproperties.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/loanlimits.h"
#include "core/printoptions.h"
#include "core/summary.h"
#include "documents/documentfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using DocumentFile::ReadResult;
using Status = DocumentFile::ReadResult::Status;

namespace {

QString dataPath(const QString &name) { return QStringLiteral(PRENTIVA_TEST_DATA "/") + name; }

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

struct Loaded
{
    explicit Loaded(const DisplayFormat *format) : doc(format) {}
    LoanDocument doc;
    ColumnProperties columns;
    PrintOptions print;
    ReadResult result;
    QByteArray resaved() const { return DocumentFile::serialize(doc, columns, print); }
};

const DisplayFormat &usFormat()
{
    static const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    return format;
}

// The C library's numbers in a decimal-comma locale while the object lives, as the desktop
// program has them once QApplication has set the locale from a French or German environment.
class DecimalCommaProcessLocale
{
public:
    DecimalCommaProcessLocale() : m_before(std::setlocale(LC_NUMERIC, nullptr))
    {
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~DecimalCommaProcessLocale() { std::setlocale(LC_NUMERIC, m_before.constData()); }
    bool active() const { return m_active; }

private:
    QByteArray m_before;
    bool m_active = false;
};

// The default print options as a file without them would give.
PrintOptions defaultPrint()
{
    PrintOptions p;
    p.applyDefaults();
    p.defaultsApplied = false;
    return p;
}

} // namespace

class tst_DocumentFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    std::unique_ptr<Loaded> load(const QString &path, const DisplayFormat &format = usFormat())
    {
        auto l = std::make_unique<Loaded>(&format);
        l->result = DocumentFile::read(path, l->doc, l->columns, l->print);
        return l;
    }
    // A file made from bytes, in the test's own folder.
    QString fileWith(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // The mortgage fixture with one piece replaced.
    QString variant(const QString &name, const QByteArray &from, const QByteArray &to)
    {
        QByteArray bytes = bytesOf(dataPath(QStringLiteral("mortgage-changes.pva")));
        if (!bytes.contains(from))
            qFatal("fixture lacks %s", from.constData());
        return fileWith(name, bytes.replace(from, to));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("mortgage with a rate change, a payment change and two lump sums")
            << dataPath("mortgage-changes.pva");
        QTest::newRow("personal loan, title with commas and quotes, no changes") << dataPath("personal-loan.pva");
        QTest::newRow("empty title and comments") << dataPath("empty-title-comments.pva");
        QTest::newRow("three-line comments: a, empty, b") << dataPath("three-line-comments.pva");
        QTest::newRow("weekly, hidden columns, landscape, Windows-1252 text, dated fraction")
            << dataPath("weekly-landscape.pva");
        QTest::newRow("example mortgage") << QStringLiteral(PRENTIVA_EXAMPLES "/mortgage.pva");
        QTest::newRow("example personal loan") << QStringLiteral(PRENTIVA_EXAMPLES "/personal.pva");
        QTest::newRow("the costs of owning and the finance charges, kept only when set")
            << dataPath("owning-costs.pva");
        QTest::newRow("a withdrawal: negative lump sum")
            << variant(QStringLiteral("withdrawal.pva"), "\"Amount\",2500\r", "\"Amount\",-2500.5\r");
    }
    void roundTrip()
    {
        QFETCH(QString, path);
        const QByteArray original = bytesOf(path);
        QVERIFY2(!original.isEmpty(), qPrintable(path));
        const auto l = load(path);
        QCOMPARE(l->result.status, Status::Ok);
        QCOMPARE(l->result.message, QString());
        QCOMPARE(l->resaved(), original);
        // The same bytes whatever the user's locale: the change tables hold locale texts. In
        // Arabic and Persian a negative amount could not be read back, so the file was refused.
        for (const char *name : {"de_DE", "sv_SE", "ar_EG", "fa_IR"}) {
            const DisplayFormat user{QLocale(QLatin1String(name))};
            const auto g = load(path, user);
            QVERIFY2(g->result.message.isEmpty(),
                     qPrintable(QLatin1String(name) + QStringLiteral(": ") + g->result.message));
            QVERIFY2(g->resaved() == original, name);
        }
        // Nor does the process locale count: every file used to be refused under a decimal comma
        // ("CMHC: 3,10000000000000 is outside 0 to 1000").
        {
            const DecimalCommaProcessLocale comma;
            QVERIFY2(comma.active(), "the locale de_DE.UTF-8 is not generated (scripts/install-deps.sh generates it)");
            const auto c = load(path);
            QCOMPARE(c->result.message, QString());
            QCOMPARE(c->resaved(), original);
        }
        // And what was read can be computed.
        l->doc.calculate();
        QVERIFY(l->doc.schedule.rowCount() > 2);
    }

    void readsTheMortgage()
    {
        const auto l = load(dataPath("mortgage-changes.pva"));
        QCOMPARE(l->result.status, Status::Ok);
        const LoanDocument &d = l->doc;
        QCOMPARE(d.loanType, LoanType::Mortgage);
        QCOMPARE(d.compounding, Compounding::SemiAnnual);
        QCOMPARE(d.title, QStringLiteral("Home mortgage"));
        QCOMPARE(d.comments, QStringLiteral("First home, 20 % down.\r\nFive-year term, then renewal."));
        QCOMPARE(d.purchasePrice, OptionalDouble(125000));
        QCOMPARE(d.downPayment, OptionalDouble(20));
        QCOMPARE(d.downPaymentInPercent, true);
        QCOMPARE(d.insurancePremium, OptionalDouble(0));
        QCOMPARE(d.loanAmount, 100000.0);
        QCOMPARE(d.annualRate, 0.07);
        QCOMPARE(d.amortization, 25.0);
        QCOMPARE(d.basicPayment, 700.42);
        QCOMPARE(d.firstPaymentDue, Functions::fromQDate(QDate(1998, 11, 1)));
        QCOMPARE(d.termPayments, 300.0);
        // Change tables: day number, value in the locale, date as displayed.
        QCOMPARE(d.rateChanges.recordCount(), 1);
        QCOMPARE(d.rateChanges.cell(1, 2), QStringLiteral("36831"));
        QCOMPARE(d.rateChanges.cell(1, 1), QStringLiteral("6.5"));
        QCOMPARE(d.rateChanges.cell(1, 0), QStringLiteral("11/1/2000"));
        QCOMPARE(d.rateChangeRate(1), 0.065);
        QCOMPARE(d.paymentChanges.recordCount(), 1);
        QCOMPARE(d.paymentChangeAmount(1), 800.0);
        QCOMPARE(d.lumpSums.recordCount(), 2);
        QCOMPARE(d.lumpSumDate(2), Functions::fromQDate(QDate(2002, 3, 15)));
        QCOMPARE(d.lumpSumAmount(2), 2500.0);
        // Layout and page setup.
        QCOMPARE(l->columns.titles[2], QStringLiteral("Opening Balance"));
        QCOMPARE(l->columns.widths[0], qint16(600));
        QCOMPARE(l->columns.positions[12], std::optional<int>(12));
        QCOMPARE(l->print, defaultPrint());

        l->doc.calculate();
        const Schedule &s = l->doc.schedule;
        QCOMPARE(s.row(2).payment, 700.42);
        int lumpRows = 0;
        for (int r = 1; r < s.rowCount(); ++r)
            lumpRows += s.row(r).kind == RowKind::LumpSum;
        QCOMPARE(lumpRows, 1); // the other lump sum falls on a due date
        QVERIFY2(std::abs(s.row(s.rowCount() - 1).closing) < 0.005, "the loan is repaid");
    }

    void readsTheSameDocument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("sections reordered, page setup first") << dataPath("reordered-sections.pva") << QString();
        QTest::newRow("written by another version") << dataPath("other-version.pva") << QString();
        QTest::newRow("unknown keys: one notice for all")
            << dataPath("unknown-keys.pva") << DocumentFile::corruptionMessage();
        QTest::newRow("LF line ends") << QString() << QString();
        QTest::newRow("reader-friendly forms: spaces, quoted numbers, #NULL#")
            << QStringLiteral("friendly") << QString();
    }
    void readsTheSameDocument()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        const QByteArray canonical = bytesOf(dataPath("mortgage-changes.pva"));
        if (path.isEmpty()) {
            path = fileWith("lf.pva", QByteArray(canonical).replace("\r\n", "\n"));
        } else if (path == QLatin1String("friendly")) {
            QByteArray b = canonical;
            b.replace("\"LoanAmount\",100000", "  \"LoanAmount\", \"100000\"");
            b.replace("\"LoanType\",1", "LoanType,1");
            path = fileWith("friendly.pva", b);
        }
        const auto l = load(path);
        QCOMPARE(l->result.status, Status::Ok);
        QCOMPARE(l->result.message, message);
        QCOMPARE(l->resaved(), canonical);
    }

    void absentAndNullOptionals()
    {
        const QString path = variant("null.pva", "\"PurchasePrice\",125000", "\"PurchasePrice\",#NULL#");
        const auto l = load(path);
        QCOMPARE(l->result.status, Status::Ok);
        QVERIFY(!l->doc.purchasePrice.has_value());
        QVERIFY(l->resaved().contains("\"PurchasePrice\",\r\n\"DownPayment\",20\r\n"));
    }

    void headerTextWithQuote()
    {
        // The quote ends the item: the rest of the line is read as further keys.
        const auto l = load(dataPath("header-quote.pva"));
        QCOMPARE(l->result.status, Status::Ok);
        QCOMPARE(l->result.message, DocumentFile::corruptionMessage());
        QCOMPARE(l->print.headerLeft, QStringLiteral("say "));
        QCOMPARE(l->print.headerCenter, QStringLiteral(" "));
        QCOMPARE(l->print.lineSpacing.twips, qint16(80));
        QCOMPARE(l->doc.loanAmount, 100000.0);
    }

    // What the writer produces for single values and layouts.
    void writerForms_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("no changes: three empty tables in a row")
            << "none"
            << QByteArray("\"[AnnualRates]\",2,0\r\n\"[BasicPayments]\",2,0\r\n\"[LumpSums]\",2,0\r\n\"["
                          "ColumnsProperties]\",4,13\r\n");
        QTest::newRow("empty title and comments")
            << "empty" << QByteArray("\"Title\",0\r\n\r\n\"Comments\",0\r\n\r\n\"PurchasePrice\",\r\n");
        QTest::newRow("worked example: 4-letter title, comments of 5 and 6 letters")
            << "worked" << QByteArray("\"Title\",4\r\nHome\r\n\"Comments\",13\r\nabcde\r\nabcdef\r\n\"PurchasePrice\"");
        QTest::newRow("three-line comments a, empty, b")
            << "three" << QByteArray("\"Comments\",6\r\na\r\n\r\nb\r\n\"PurchasePrice\"");
        QTest::newRow("bare LF and lone CR breaks are written CR LF")
            << "lf" << QByteArray("\"Comments\",7\r\na\r\nb\r\nc\r\n\"PurchasePrice\"");
        QTest::newRow("a title with a break is written on one line")
            << "title-break" << QByteArray("\"Title\",3\r\na b\r\n\"Comments\"");
        QTest::newRow("characters outside the code page become '?'")
            << "unencodable" << QByteArray("\"Title\",4\r\n?\xe9?\x80\r\n");
        QTest::newRow("title with commas and quotes is raw") << "quotes" << QByteArray("\"Title\",8\r\na,\"b\", c\r\n");
        QTest::newRow("annual rate as a fraction, a rate change in percent")
            << "rates" << QByteArray("\"AnnualRate\",0.0725\r\n");
        QTest::newRow("rate change amount 7.25, whole day number")
            << "rates" << QByteArray("\"Date\",36161\r\n\"Amount\",7.25\r\n");
        QTest::newRow("flag -1") << "rates" << QByteArray("\"DownPaymentUnit\",-1\r\n");
        QTest::newRow("rounding off: 17 loan items, no key")
            << "none" << QByteArray("\"[LoanData]\",17,1\r\n\"LoanType\"");
        QTest::newRow("rounding to the cent: an 18th item after the term")
            << "cents" << QByteArray("\"[LoanData]\",18,1\r\n\"LoanType\"");
        QTest::newRow("a renewed loan: its renewals after the change tables")
            << "renewed"
            << QByteArray("\"[LumpSums]\",2,0\r\n\"[Renewals]\",1,2\r\n\"Date\",36161\r\n\"Date\",37987\r\n\"["
                          "ColumnsProperties]\"");
        QTest::newRow("rounding to the cent is -1")
            << "cents" << QByteArray("\"NumberOfPeriods\",0\r\n\"RoundToCents\",-1\r\n\"[AnnualRates]\"");
        QTest::newRow("absent optional value") << "rates" << QByteArray("\"PurchasePrice\",\r\n");
        QTest::newRow("first payment due 1 November 1998")
            << "rates" << QByteArray("\"FirstPaymentDue\",#1998-11-01#\r\n");
        QTest::newRow("a date with a time of day")
            << "time" << QByteArray("\"FirstPaymentDue\",#1998-11-01 12:00:00#\r\n");
        QTest::newRow("15 significant digits") << "digits" << QByteArray("\"LoanAmount\",123456.789012346\r\n");
        QTest::newRow("tiny doubles in exponent form")
            << "digits" << QByteArray("\"AnnualRate\",1E-07\r\n\"Amortization\",9999\r\n");
        QTest::newRow("singles with 7 digits")
            << "print" << QByteArray("\"MarginTop\",0.3\r\n\"MarginBottom\",0.1234568\r\n");
        QTest::newRow("portrait is #TRUE#") << "none" << QByteArray("\"Orientation\",#TRUE#\r\n");
        QTest::newRow("landscape is #FALSE#") << "print" << QByteArray("\"Orientation\",#FALSE#\r\n");
        QTest::newRow("a quote in a header text cannot be written")
            << "print" << QByteArray("\"HeaderLeft\",\"say 'hi'\"\r\n");
        QTest::newRow("page setup header reads 25 for 26 lines")
            << "none" << QByteArray("\"[PrintOptions]\",25,1\r\n\"Orientation\"");
        QTest::newRow("last line ends CR LF") << "none" << QByteArray("\"TitleComments\",0\r\n");
    }
    void writerForms()
    {
        QFETCH(QString, change);
        QFETCH(QByteArray, expected);
        LoanDocument doc(&usFormat());
        ColumnProperties columns;
        columns.setNewDocumentLayout();
        PrintOptions print;
        print.applyDefaults();
        doc.firstPaymentDue = Functions::fromQDate(QDate(1998, 11, 1));
        if (change == QLatin1String("worked")) {
            doc.title = "Home";
            doc.comments = "abcde\r\nabcdef";
        } else if (change == QLatin1String("three")) {
            doc.comments = "a\r\n\r\nb";
        } else if (change == QLatin1String("lf")) {
            doc.comments = "a\nb\rc";
        } else if (change == QLatin1String("title-break")) {
            doc.title = "a\r\nb";
        } else if (change == QLatin1String("unencodable")) {
            doc.title = QString::fromUtf8("中é\U0001F600€");
        } else if (change == QLatin1String("quotes")) {
            doc.title = "a,\"b\", c";
        } else if (change == QLatin1String("rates")) {
            doc.annualRate = 0.0725;
            doc.downPaymentInPercent = true;
            doc.rateChanges.addRecord("1/1/1999", "7.25", 36161);
        } else if (change == QLatin1String("cents")) {
            doc.roundToCents = true;
        } else if (change == QLatin1String("renewed")) {
            doc.renewalDates = {36161, 37987};
        } else if (change == QLatin1String("time")) {
            doc.firstPaymentDue += 0.5;
        } else if (change == QLatin1String("digits")) {
            doc.loanAmount = 123456.78901234567;
            doc.annualRate = 1e-7;
            doc.amortization = 9999;
        } else if (change == QLatin1String("print")) {
            print.orientation = PageOrientation::Landscape;
            print.marginTop = 0.3f;
            print.marginBottom = 0.12345678f;
            print.headerLeft = "say \"hi\"";
        }
        const QByteArray bytes = DocumentFile::serialize(doc, columns, print);
        QVERIFY2(bytes.contains(expected), bytes.constData());
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QCOMPARE(bytes.count("\"RecordNo\""), 13);

        // Whatever was written reads back to the same bytes.
        const auto l = load(fileWith("forms.pva", bytes));
        QCOMPARE(l->result.status, Status::Ok);
        QCOMPARE(l->result.message, QString());
        QCOMPARE(l->resaved(), bytes);
        QCOMPARE(l->doc.roundToCents, doc.roundToCents);
        QCOMPARE(l->doc.renewalDates, doc.renewalDates);
        QCOMPARE(bytes.contains("[Renewals]"), !doc.renewalDates.empty());
        QCOMPARE(bytes.contains("RoundToCents"), doc.roundToCents);
        if (change == QLatin1String("lf"))
            QCOMPARE(l->doc.comments, QStringLiteral("a\r\nb\r\nc"));
        if (change == QLatin1String("three"))
            QCOMPARE(l->doc.comments, doc.comments);
        if (change == QLatin1String("time"))
            QCOMPARE(l->doc.firstPaymentDue, doc.firstPaymentDue);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // %1 is the path
        const QString wrong =
            QStringLiteral("File '%1' cannot be opened, because it is in the wrong format or is corrupted.");
        QTest::newRow("missing file") << m_dir.filePath("none.pva") << int(Status::Missing)
                                      << "File '%1' does not exist.";
        QTest::newRow("empty file") << dataPath("hostile-empty.pva") << int(Status::WrongFormat) << wrong;
        QTest::newRow("binary junk") << dataPath("hostile-junk.pva") << int(Status::WrongFormat) << wrong;
        QTest::newRow("first item is not [Application]")
            << QStringLiteral("loandata-first") << int(Status::WrongFormat) << wrong;
        QTest::newRow("a folder") << m_dir.path() << int(Status::Unreadable)
                                  << "File '%1' cannot be opened: it is a folder.";
        QTest::newRow("term of 1e9 periods")
            << dataPath("hostile-term-1e9.pva") << int(Status::Invalid)
            << "File '%1' cannot be opened: NumberOfPeriods: 1000000000 is outside 0 to 90000 periods.";
        QTest::newRow("NaN rate") << dataPath("hostile-nan.pva") << int(Status::Invalid)
                                  << "File '%1' cannot be opened: AnnualRate: the value is not a finite number.";
        QTest::newRow("frequency code 9")
            << dataPath("hostile-bad-codes.pva") << int(Status::Invalid)
            << "File '%1' cannot be opened: FrequencyOfInstallment: 9 is not a payment frequency code.";
        QTest::newRow("first payment in the year 20000")
            << dataPath("hostile-year-20000.pva") << int(Status::Invalid)
            << "File '%1' cannot be opened: FirstPaymentDue: the date is outside the years 100 to 9999.";
        QTest::newRow("lump sum of infinity")
            << QStringLiteral("inf-lump") << int(Status::Invalid)
            << "File '%1' cannot be opened: LumpSums: record 2 has an amount that is not a finite number.";
        // Absurd but finite values used to open and show "inf%", "NaN" or 300-digit money.
        QTest::newRow("annual rate 1e308") << dataPath("hostile-rate-1e308.pva") << int(Status::Invalid)
                                           << "File '%1' cannot be opened: AnnualRate: 1E+308 is outside 0 to 10.";
        QTest::newRow("annual rate -2") << dataPath("hostile-rate-negative.pva") << int(Status::Invalid)
                                        << "File '%1' cannot be opened: AnnualRate: -2 is outside 0 to 10.";
        QTest::newRow("loan amount of the largest double")
            << dataPath("hostile-amount-max-double.pva") << int(Status::Invalid)
            << "File '%1' cannot be opened: LoanAmount: 1.79769313486232E+308 is outside 0 to 9999999999.99.";
        QTest::newRow("loan amount -1e308")
            << dataPath("hostile-amount-negative.pva") << int(Status::Invalid)
            << "File '%1' cannot be opened: LoanAmount: -1E+308 is outside 0 to 9999999999.99.";
        QTest::newRow("rate change of 1e300 %")
            << dataPath("hostile-rate-change-1e300.pva") << int(Status::Invalid)
            << "File '%1' cannot be opened: AnnualRates: record 1 has 1E+300, outside 0 to 1000.";
        QTest::newRow("lump sum of 1e12")
            << dataPath("hostile-lump-1e12.pva") << int(Status::Invalid)
            << "File '%1' cannot be opened: LumpSums: record 2 has 1000000000000, outside -9000000000 to 9000000000.";
        QTest::newRow("a renewal in the year 20000")
            << QStringLiteral("renewal") << int(Status::Invalid)
            << "File '%1' cannot be opened: Renewals: record 1 has a date the program cannot handle.";
        QTest::newRow("premium of 5000 %") << QStringLiteral("premium") << int(Status::Invalid)
                                           << "File '%1' cannot be opened: CMHC: 5000 is outside 0 to 1000.";
        QTest::newRow("amortization of 90000")
            << QStringLiteral("amortization") << int(Status::Invalid)
            << "File '%1' cannot be opened: Amortization: 90000 is outside 0 to 9999.";
        QTest::newRow("payment just above the limit")
            << QStringLiteral("payment") << int(Status::Invalid)
            << "File '%1' cannot be opened: BasicPayment: 10000000000 is outside 0 to 9999999999.99.";
        QTest::newRow("a FIFO")
            << QStringLiteral("fifo") << int(Status::Unreadable)
            << "File '%1' cannot be opened: it is not a regular file (a FIFO, a device or a socket).";
    }
    void refusals()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, message);
        if (path == QLatin1String("loandata-first"))
            path = fileWith("loandata-first.pva", "\"[LoanData]\",17,1\r\n\"[Application]\",1,1\r\n");
        else if (path == QLatin1String("inf-lump"))
            path = variant("inf-lump.pva", "\"Amount\",2500", "\"Amount\",Infinity");
        else if (path == QLatin1String("renewal"))
            path = variant("renewal.pva", "\"[ColumnsProperties]\"",
                           "\"[Renewals]\",1,1\r\n\"Date\",6575000\r\n\"[ColumnsProperties]\"");
        else if (path == QLatin1String("premium"))
            path = variant("premium.pva", "\"CMHC\",0", "\"CMHC\",5000");
        else if (path == QLatin1String("amortization"))
            path = variant("amortization.pva", "\"Amortization\",25", "\"Amortization\",90000");
        else if (path == QLatin1String("payment"))
            path = variant("payment.pva", "\"BasicPayment\",700.42", "\"BasicPayment\",9999999999.9999999");
        else if (path == QLatin1String("fifo")) {
            path = m_dir.filePath("fifo.pva");
            QFile::remove(path);
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0); // reading it must not block
        }
        const auto l = load(path);
        QCOMPARE(int(l->result.status), status);
        QCOMPARE(l->result.message, message.arg(path));
    }

    // A value the reader cannot take ends the reading there; what was read stays, and the user
    // is told the file is damaged.
    void stopsEarly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("lumpSums");
        QTest::addColumn<double>("loanAmount");
        QTest::addColumn<qint16>("firstWidth");
        QTest::newRow("truncated inside a lump-sum record")
            << dataPath("hostile-truncated.pva") << 1 << 100000.0 << qint16(400);
        QTest::newRow("table count of two billion")
            << dataPath("hostile-huge-count.pva") << 0 << 100000.0 << qint16(400);
        QTest::newRow("comments length of two billion")
            << dataPath("hostile-huge-length.pva") << 0 << 0.0 << qint16(400);
        QTest::newRow("table count 32767") << QStringLiteral("count-32767") << 0 << 100000.0 << qint16(400);
        QTest::newRow("amount that is no number") << QStringLiteral("abc") << 0 << 0.0 << qint16(400);
        QTest::newRow("fourteen column records") << QStringLiteral("fourteen") << 2 << 100000.0 << qint16(600);
        QTest::newRow("width beyond 16 bits") << QStringLiteral("wide") << 2 << 100000.0 << qint16(400);
        QTest::newRow("a 2 MiB line") << QStringLiteral("long-line") << 0 << 0.0 << qint16(400);
    }
    void stopsEarly()
    {
        QFETCH(QString, path);
        QFETCH(int, lumpSums);
        QFETCH(double, loanAmount);
        QFETCH(qint16, firstWidth);
        if (path == QLatin1String("count-32767"))
            path = variant("count.pva", "\"[LumpSums]\",2,2", "\"[LumpSums]\",2,32767");
        else if (path == QLatin1String("abc"))
            path = variant("abc.pva", "\"LoanAmount\",100000", "\"LoanAmount\",abc");
        else if (path == QLatin1String("fourteen"))
            path = variant("fourteen.pva", "\"[ColumnsProperties]\",4,13", "\"[ColumnsProperties]\",4,14");
        else if (path == QLatin1String("wide"))
            path = variant("wide.pva", "\"Width\",600", "\"Width\",40000");
        else if (path == QLatin1String("long-line"))
            path = variant("long.pva", "Home mortgage", QByteArray(2 * 1024 * 1024, 'x'));
        const auto l = load(path);
        QCOMPARE(l->result.status, Status::Ok);
        QCOMPARE(l->result.message, DocumentFile::corruptionMessage());
        QCOMPARE(l->doc.lumpSums.recordCount(), lumpSums);
        QCOMPARE(l->doc.loanAmount, loanAmount);
        QCOMPARE(l->columns.widths[0], firstWidth);
        QVERIFY(l->columns.positionsValid());
        QCOMPARE(l->print, defaultPrint()); // the page setup comes after the point of the stop
        l->doc.calculate();
    }

    // Files that end or break off inside the loan data used to open as if whole, with a rate of
    // .000% and a first payment in 1899.
    void incompleteLoanGetsTheNotice_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("cut before FirstPaymentDue") << dataPath("hostile-cut-in-loan-data.pva");
        QTest::newRow("compounding O for 0") << dataPath("hostile-compounding-letter.pva");
        QTest::newRow("no loan data at all") << QStringLiteral("header-only");
    }
    void incompleteLoanGetsTheNotice()
    {
        QFETCH(QString, path);
        if (path == QLatin1String("header-only"))
            path = fileWith("header-only.pva", "\"[Application]\",1,1\r\n\"Version\",\"3.3.1\"\r\n");
        const auto l = load(path);
        QCOMPARE(l->result.status, Status::Ok);
        QCOMPARE(l->result.message, DocumentFile::corruptionMessage());
    }

    // Two lines of 999,999 characters under a small stored length used to give comments of two
    // million characters, which the writer wrote and the reader then refused.
    void overlongCommentsAreCutAndReadBack()
    {
        const QByteArray line(999999, 'c');
        const QString path =
            variant("long-comments.pva", "\"Comments\",53\r\nFirst home, 20 % down.\r\nFive-year term, then renewal.",
                    "\"Comments\",1000000\r\n" + line + "\r\n" + line);
        const auto l = load(path);
        QCOMPARE(l->result.status, Status::Ok);
        QCOMPARE(l->result.message, DocumentFile::corruptionMessage());
        QVERIFY(l->doc.comments.size() <= LoanLimits::kMaxTextLength);
        QVERIFY(l->doc.comments.startsWith(QString::fromLatin1(line)));
        const QString saved = m_dir.filePath("long-comments-saved.pva");
        QString error;
        QVERIFY2(DocumentFile::write(saved, l->doc, l->columns, l->print, &error), qPrintable(error));
        const auto again = load(saved);
        QCOMPARE(again->result.status, Status::Ok);
        QCOMPARE(again->result.message, QString());
        QCOMPARE(again->doc.comments, l->doc.comments);
    }

    // Whatever the writer writes reads back: a value outside the limits is refused before it
    // reaches the file, and the earlier file stays.
    void writerRefusesWhatCannotReadBack_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("reason");
        QTest::newRow("largest double as the amount") << "amount"
                                                      << "LoanAmount: 1.79769313486232E+308 is outside";
        QTest::newRow("comments past the cap") << "comments"
                                               << "Comments: longer than 1048576 characters";
        QTest::newRow("title past the cap") << "title"
                                            << "Title: longer than 1048576 characters";
    }
    void writerRefusesWhatCannotReadBack()
    {
        QFETCH(QString, field);
        QFETCH(QString, reason);
        const auto l = load(dataPath("mortgage-changes.pva"));
        if (field == QLatin1String("amount"))
            l->doc.loanAmount = 1.7976931348623157e308;
        else if (field == QLatin1String("comments"))
            l->doc.comments = QString(999999, 'c') + "\r\n" + QString(999999, 'c');
        else
            l->doc.title = QString(LoanLimits::kMaxTextLength + 1, 't');
        const QString path = fileWith("refused.pva", "earlier");
        QString error;
        QVERIFY(!DocumentFile::write(path, l->doc, l->columns, l->print, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(bytesOf(path), QByteArray("earlier"));
    }

    // Saving onto a FIFO or a device used to replace it with a regular file.
    void writerNeverReplacesASpecialFile()
    {
        const auto l = load(dataPath("personal-loan.pva"));
        const QString fifo = m_dir.filePath("save-fifo.pva");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QString error;
        QVERIFY(!DocumentFile::write(fifo, l->doc, l->columns, l->print, &error));
        QCOMPARE(error, QStringLiteral("it is not a regular file"));
        struct stat st
        {};
        QCOMPARE(lstat(QFile::encodeName(fifo).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        QVERIFY(!DocumentFile::write(QStringLiteral("/dev/null"), l->doc, l->columns, l->print, &error));
        QCOMPARE(lstat("/dev/null", &st), 0);
        QVERIFY(S_ISCHR(st.st_mode));
    }

    // Saving over a file used to give it the saver's ownership and the default mode.
    void replacingKeepsOwnerGroupAndMode()
    {
        const auto l = load(dataPath("mortgage-changes.pva"));
        const QString path = fileWith("owned.pva", "earlier");
        const QByteArray native = QFile::encodeName(path);
        const bool root = geteuid() == 0;
        if (root)
            QCOMPARE(chown(native.constData(), 4321, 4321), 0);
        QCOMPARE(chmod(native.constData(), 0444), 0);
        QString error;
        QVERIFY2(DocumentFile::write(path, l->doc, l->columns, l->print, &error), qPrintable(error));
        struct stat st
        {};
        QCOMPARE(stat(native.constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0444));
        if (root) {
            QCOMPARE(st.st_uid, uid_t(4321));
            QCOMPARE(st.st_gid, gid_t(4321));
        }
        QCOMPARE(bytesOf(path), bytesOf(dataPath("mortgage-changes.pva")));
    }

    // No text the program shows of any fixture, hostile or not, holds inf, nan or Infinity:
    // not a schedule cell, a summary line, a chart text nor a message.
    void noShownTextIsNonFinite()
    {
        static const QRegularExpression nonFinite(QStringLiteral("\\b(inf|nan|infinity)\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        const QStringList fixtures =
            QDir(QStringLiteral(PRENTIVA_TEST_DATA)).entryList({QStringLiteral("*.pva")}, QDir::Files);
        QVERIFY(fixtures.size() > 20);
        int opened = 0;
        for (const QString &name : fixtures) {
            const auto l = load(dataPath(name));
            const QString message =
                QString(l->result.message).remove(dataPath(name)); // the file's own name may say "nan"
            QVERIFY2(!message.contains(nonFinite), qPrintable(name + ": " + message));
            if (!l->result.ok())
                continue;
            ++opened;
            l->doc.calculate();
            const Schedule &s = l->doc.schedule;
            for (int r = 0; r < s.rowCount(); ++r)
                for (int c = 0; c < Schedule::kColumns; ++c) {
                    const QString text = s.cellText(r, ScheduleColumn(c), usFormat());
                    QVERIFY2(!text.contains(nonFinite),
                             qPrintable(QStringLiteral("%1 row %2 column %3: %4").arg(name).arg(r).arg(c).arg(text)));
                }
            for (const auto &[label, value] : Summary::rows(l->doc, usFormat()))
                QVERIFY2(!value.contains(nonFinite), qPrintable(name + ": " + label + " " + value));
            for (const Summary::ChartPoint &p : Summary::chartPoints(l->doc, usFormat()))
                QVERIFY2(!(p.balance + p.cumInterest).contains(nonFinite) && std::isfinite(p.balanceValue)
                             && std::isfinite(p.cumInterestValue),
                         qPrintable(name + ": chart " + p.balance + " " + p.cumInterest));
        }
        QVERIFY(opened > 10);
    }

    // The fuzz target parses bytes in memory: every fixture parses as the file reads, to the same
    // status, message and document, and the size cap holds for bytes as for a file.
    void bytesParseAsTheirFileReads()
    {
        const QStringList fixtures =
            QDir(QStringLiteral(PRENTIVA_TEST_DATA)).entryList({QStringLiteral("*.pva")}, QDir::Files);
        QVERIFY(fixtures.size() > 20);
        for (const QString &name : fixtures) {
            const auto file = load(dataPath(name));
            Loaded bytes(&usFormat());
            bytes.result =
                DocumentFile::parse(bytesOf(dataPath(name)), dataPath(name), bytes.doc, bytes.columns, bytes.print);
            QVERIFY2(bytes.result.status == file->result.status, qPrintable(name));
            QCOMPARE(bytes.result.message, file->result.message);
            if (file->result.ok())
                QVERIFY2(bytes.resaved() == file->resaved(), qPrintable(name));
        }

        const QByteArray document = bytesOf(dataPath("mortgage-changes.pva"));
        // Spaces after the last item are skipped, as far as the cap; one more, beyond it, is the notice.
        const QByteArray atTheCap =
            document + QByteArray(qsizetype(DocumentFile::kMaxFileBytes) - document.size(), ' ');
        for (const auto &[bytes, notice] : {std::pair(atTheCap, false), std::pair(atTheCap + ' ', true)}) {
            Loaded l(&usFormat());
            l.result = DocumentFile::parse(bytes, QStringLiteral("capped.pva"), l.doc, l.columns, l.print);
            QCOMPARE(l.result.status, Status::Ok);
            QCOMPARE(l.result.message, notice ? DocumentFile::corruptionMessage() : QString());
        }
    }

    void hugeFileIsReadOnlyUpToTheLimit()
    {
        // A document followed by 66 MiB of junk lines: read in one pass up to the limit.
        const QString path = m_dir.filePath("huge.pva");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytesOf(dataPath("mortgage-changes.pva")));
            const QByteArray junk = QByteArray(1024 * 1024 - 2, 'x') + "\r\n";
            for (int i = 0; i < 66; ++i)
                QCOMPARE(f.write(junk), junk.size());
        }
        QVERIFY(QFileInfo(path).size() > DocumentFile::kMaxFileBytes);
        const auto l = load(path);
        QCOMPARE(l->result.status, Status::Ok);
        QCOMPARE(l->result.message, DocumentFile::corruptionMessage());
        QCOMPARE(l->resaved(), bytesOf(dataPath("mortgage-changes.pva")));
        QFile::remove(path);
    }

    void repairsLayoutAndPageSetup_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("note");
        QTest::newRow("two columns at one position") << dataPath("hostile-bad-layout.pva") << "column layout";
        QTest::newRow("paper code 99") << dataPath("hostile-bad-page.pva") << "Page setup";
        QTest::newRow("negative width") << QStringLiteral("negative-width") << "column layout";
        QTest::newRow("alignment 3") << QStringLiteral("alignment") << "column layout";
        QTest::newRow("NaN margin") << QStringLiteral("nan-margin") << "Page setup";
    }
    void repairsLayoutAndPageSetup()
    {
        QFETCH(QString, path);
        QFETCH(QString, note);
        if (path == QLatin1String("negative-width"))
            path = variant("negative.pva", "\"Width\",1100", "\"Width\",-5");
        else if (path == QLatin1String("alignment"))
            path = variant("alignment.pva", "\"Alignment\",4", "\"Alignment\",3");
        else if (path == QLatin1String("nan-margin"))
            path = variant("margin.pva", "\"MarginTop\",0.5", "\"MarginTop\",nan");
        const auto l = load(path);
        QCOMPARE(l->result.status, Status::Ok);
        QVERIFY2(l->result.message.startsWith(DocumentFile::corruptionMessage()) && l->result.message.contains(note),
                 qPrintable(l->result.message));
        QVERIFY(l->columns.positionsValid());
        for (int i = 0; i < ColumnProperties::kColumns; ++i) {
            QVERIFY(l->columns.widths[size_t(i)] >= 0);
            const auto alignment = l->columns.alignments[size_t(i)];
            QVERIFY2(alignment == 1 || alignment == 4 || alignment == 7,
                     qPrintable(QStringLiteral("column %1 has alignment %2").arg(i).arg(alignment)));
        }
        QCOMPARE(PrintOptions::paperAt(PrintOptions::paperPosition(l->print.paper)), l->print.paper); // one offered
        QVERIFY(std::isfinite(l->print.marginTop));
        QCOMPARE(l->doc.lumpSums.recordCount(), 2);
    }

    void printOptionsOutsideTheDialogsLimits_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected"); // the value the page setup uses, as the file writes it
        QTest::addColumn<bool>("notice");
        // Each used to print as if it were another value (5 % at 100 %), without a word.
        QTest::newRow("scaling 5 %") << "\"Scaling\",5"
                                     << "Scaling" << 10.0 << true;
        QTest::newRow("scaling 0 %") << "\"Scaling\",0"
                                     << "Scaling" << 10.0 << true;
        QTest::newRow("scaling 32767 %") << "\"Scaling\",32767"
                                         << "Scaling" << 400.0 << true;
        QTest::newRow("negative margin") << "\"MarginTop\",-1"
                                         << "MarginTop" << 0.0 << true;
        QTest::newRow("margin of 150 in.") << "\"MarginTop\",150"
                                           << "MarginTop" << 100.0 << true;
        QTest::newRow("NaN margin") << "\"MarginTop\",nan"
                                    << "MarginTop" << 0.5 << true;
        QTest::newRow("gridlines 5") << "\"GridLines\",5"
                                     << "GridLines" << 1.0 << true;
        QTest::newRow("spacing 0") << "\"RowsPerPage\",0"
                                   << "RowsPerPage" << 20.0 << true;
        QTest::newRow("spacing 1440") << "\"RowsPerPage\",1440"
                                      << "RowsPerPage" << 140.0 << true;
        QTest::newRow("header choice 9") << "\"HeaderListIndex\",9"
                                         << "HeaderListIndex" << 7.0 << true;
        QTest::newRow("paper code 0") << "\"PageSize\",0"
                                      << "PageSize" << 1.0 << true;
        QTest::newRow("a check box of #TRUE# is off") << "\"CenterVertically\",#TRUE#"
                                                      << "CenterVertically" << 0.0 << true;
        QTest::newRow("footer choice -3") << "\"FooterListIndex\",-3"
                                          << "FooterListIndex" << 0.0 << true;
        // The orientation has no limits: any number but 0 is portrait.
        QTest::newRow("orientation 1 is portrait") << "\"Orientation\",1"
                                                   << "Orientation" << -1.0 << false;
        // Only the last value of a key counts.
        QTest::newRow("gridlines 5, then 1") << "\"GridLines\",5\r\n\"GridLines\",1"
                                             << "GridLines" << 1.0 << false;
    }
    void printOptionsOutsideTheDialogsLimits()
    {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(double, expected);
        QFETCH(bool, notice);
        const QByteArray from = bytesOf(dataPath("mortgage-changes.pva"));
        const qsizetype at = from.indexOf("\"" + key.toLatin1() + "\",");
        QVERIFY(at > 0);
        QByteArray bytes = from;
        bytes.replace(at, from.indexOf('\r', at) - at, item.toLatin1());
        const QString path = fileWith("limits.pva", bytes);
        const auto l = load(path);
        QCOMPARE(l->result.status, Status::Ok);
        if (notice)
            QVERIFY2(l->result.message.startsWith(DocumentFile::corruptionMessage())
                         && l->result.message.contains("Page setup values outside the page setup's limits"),
                     qPrintable(l->result.message));
        else
            QCOMPARE(l->result.message, QString());
        const PrintOptions &p = l->print;
        const std::map<QString, double> read = {{"Scaling", p.scaling},
                                                {"MarginTop", p.marginTop},
                                                {"GridLines", p.gridLines},
                                                {"CenterVertically", p.centerVertically},
                                                {"RowsPerPage", p.lineSpacing.twips},
                                                {"HeaderListIndex", double(p.headerChoice)},
                                                {"FooterListIndex", double(p.footerChoice)},
                                                {"Orientation", p.orientation == PageOrientation::Portrait ? -1 : 0},
                                                {"PageSize", PrintOptions::paperPosition(p.paper) + 1}};
        QCOMPARE(read.at(key), expected);
    }

    void recordsThatStopTheirTable_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("note"); // empty: the file opens without one
        // These used to open without a word, every later record of the table left out.
        QTest::newRow("two lump sums on one payment date")
            << QByteArray("\"Date\",37330") << QByteArray("\"Date\",36465")
            << "The lump sum of 2500 dated 1999-11-01 falls on the payment date of the lump sum before it: the "
               "schedule "
               "leaves it and every lump sum after it out.";
        QTest::newRow("a rate change between due dates") << QByteArray("\"Date\",36831") << QByteArray("\"Date\",36845")
                                                         << "The rate change of 6.5% dated 2000-11-15 is not on a due "
                                                            "date: the schedule leaves it and every rate change "
                                                            "after it out.";
        QTest::newRow("a rate change after the loan's end")
            << QByteArray("\"Date\",36831") << QByteArray("\"Date\",50000") << QString();
    }
    void recordsThatStopTheirTable()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, note);
        const auto l = load(variant("stopped.pva", from, to));
        QCOMPARE(l->result.status, Status::Ok);
        QCOMPARE(l->result.message,
                 note.isEmpty() ? QString() : DocumentFile::corruptionMessage() + QLatin1Char('\n') + note);
        QCOMPARE(l->doc.readWithNotice, !note.isEmpty());
    }

    void periodsChoiceRememberedForWeekly()
    {
        const QString path =
            variant("weekly.pva", "\"FrequencyOfInstallment\",0\r\n", "\"FrequencyOfInstallment\",4\r\n");
        QByteArray b = bytesOf(path);
        fileWith("weekly.pva", b.replace("\"PeriodsPerYearIndex\",0", "\"PeriodsPerYearIndex\",2"));
        const auto l = load(path);
        QCOMPARE(l->result.status, Status::Ok);
        QCOMPARE(l->doc.weeklyPeriodsPerYearChoice, PeriodsPerYearChoice::WholeWeeks);
    }

    void unsortedRecordsAreSorted()
    {
        const QString path =
            variant("unsorted.pva", "\"Date\",36465\r\n\"Amount\",5000\r\n\"Date\",37330\r\n\"Amount\",2500",
                    "\"Date\",37330\r\n\"Amount\",2500\r\n\"Date\",36465\r\n\"Amount\",5000");
        const auto l = load(path);
        QCOMPARE(l->result.status, Status::Ok);
        QCOMPARE(l->doc.lumpSumDate(1), 36465.0);
        QCOMPARE(l->resaved(), bytesOf(dataPath("mortgage-changes.pva")));
    }

    void writeAndReadBack()
    {
        const auto l = load(dataPath("mortgage-changes.pva"));
        const QString path = m_dir.filePath("saved.pva");
        QString error;
        QVERIFY2(DocumentFile::write(path, l->doc, l->columns, l->print, &error), qPrintable(error));
        QCOMPARE(bytesOf(path), bytesOf(dataPath("mortgage-changes.pva")));
    }

    void failedWriteKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("folder does not exist") << "no-folder";
        QTest::newRow("path is a folder") << "folder";
        QTest::newRow("file size limit hit while writing") << "size-limit";
        QTest::newRow("read-only folder") << "read-only";
    }
    void failedWriteKeepsTheEarlierFile()
    {
        QFETCH(QString, how);
        const auto l = load(dataPath("mortgage-changes.pva"));
        QString path;
        QString error;
        bool written = true;
        if (how == QLatin1String("no-folder")) {
            path = m_dir.filePath("no/such/folder/x.pva");
            written = DocumentFile::write(path, l->doc, l->columns, l->print, &error);
            QVERIFY(!QFile::exists(path));
        } else if (how == QLatin1String("folder")) {
            path = m_dir.filePath("a-folder.pva");
            QVERIFY(QDir().mkpath(path));
            written = DocumentFile::write(path, l->doc, l->columns, l->print, &error);
            QVERIFY(QFileInfo(path).isDir());
        } else {
            const QString folder = m_dir.filePath(how);
            QVERIFY(QDir().mkpath(folder));
            path = folder + "/earlier.pva";
            const QByteArray earlier = "\"[Application]\",1,1\r\n\"Version\",\"3.3.1\"\r\n";
            fileWith(how + "/earlier.pva", earlier);
            if (how == QLatin1String("size-limit")) {
                // The file system fills up half way: the limit makes the write itself fail.
                rlimit saved{};
                QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
                const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
                rlimit small = saved;
                small.rlim_cur = 512;
                QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
                written = DocumentFile::write(path, l->doc, l->columns, l->print, &error);
                setrlimit(RLIMIT_FSIZE, &saved);
                std::signal(SIGXFSZ, oldHandler);
            } else {
                if (geteuid() == 0)
                    QSKIP("the superuser may write into a read-only folder");
                QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
                written = DocumentFile::write(path, l->doc, l->columns, l->print, &error);
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            }
            QCOMPARE(bytesOf(path), earlier);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier.pva"});
        }
        QVERIFY(!written);
        QVERIFY2(!error.isEmpty(), "the system's reason is given");
    }
};

QTEST_GUILESS_MAIN(tst_DocumentFile)
#include "tst_documentfile.moc"
