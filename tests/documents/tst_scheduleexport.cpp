// The schedule's two CSV forms: plain for programs, in every locale the same bytes, and for a
// spreadsheet in the user's language, whose signs follow the locale. The car loan's first
// payment row is known from the plain form: 1200.00 at 6.000 % gives 6.00 of interest.
#include "core/appstate.h"
#include "core/columnproperties.h"
#include "core/loandocument.h"
#include "core/printoptions.h"
#include "documents/documentfile.h"
#include "documents/scheduleexport.h"

#include <QTest>

class tst_ScheduleExport : public QObject
{
    Q_OBJECT
private slots:
    void forms_data();
    void forms();
    void defaultForm_data();
    void defaultForm();
};

void tst_ScheduleExport::forms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("title"); // the title line
    QTest::addColumn<QString>("row"); // the first payment's line
    const QString plainTitle = "No.,Date,Opening Balance,Annual Rate,Interest,Principal,Ending Balance,Percent Paid,"
                               "Payment,Lump Sums,Cumulative Payments,Cumulative Interest,Cumulative Principal,"
                               "Day Number";
    const QString plainRow = "1,1999-01-15,1200.00,6.000,6.00,97.28,1102.72,8.11,103.28,,103.28,6.00,97.28,36175";
    const QString commaRow = "1;1999-01-15;1200,00;6,000;6,00;97,28;1102,72;8,11;103,28;;103,28;6,00;97,28;36175";
    const int plain = int(ScheduleExport::CsvForm::Plain), sheet = int(ScheduleExport::CsvForm::Spreadsheet);
    QTest::newRow("plain, fr_CA: as in C") << "fr_CA" << plain << plainTitle << plainRow;
    QTest::newRow("plain, de_DE: as in C") << "de_DE" << plain << plainTitle << plainRow;
    QTest::newRow("spreadsheet, fr_CA: semicolons, decimal commas")
        << "fr_CA" << sheet << QString(plainTitle).replace(',', ';') << commaRow;
    QTest::newRow("spreadsheet, de_DE: no group separator in 1200,00")
        << "de_DE" << sheet << QString(plainTitle).replace(',', ';') << commaRow;
    QTest::newRow("spreadsheet, en_US: commas and periods") << "en_US" << sheet << plainTitle << plainRow;
}

void tst_ScheduleExport::forms()
{
    QFETCH(QString, locale);
    QFETCH(int, form);
    QFETCH(QString, title);
    QFETCH(QString, row);
    AppState state;
    LoanDocument doc(&state.format);
    ColumnProperties columns;
    PrintOptions print;
    QVERIFY(
        DocumentFile::read(QStringLiteral(PRENTIVA_TEST_DATA "/../cli/data/carloan.pva"), doc, columns, print).ok());
    doc.calculate();
    const QByteArray csv = ScheduleExport::csv(doc, ScheduleExport::CsvForm(form), QLocale(locale));
    const bool spreadsheet = form == int(ScheduleExport::CsvForm::Spreadsheet);
    // A byte order mark, so that a spreadsheet reads the titles' accents; none in the plain form.
    QCOMPARE(csv.startsWith("\xEF\xBB\xBF"), spreadsheet);
    const QStringList lines = QString::fromUtf8(csv.mid(spreadsheet ? 3 : 0)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines[0], title);
    QCOMPARE(lines[2], row);
    if (!spreadsheet)
        QCOMPARE(csv, ScheduleExport::csv(doc)); // what prentiva-cli schedule --csv writes
}

void tst_ScheduleExport::defaultForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("spreadsheet");
    QTest::newRow("fr_CA") << "fr_CA" << true;
    QTest::newRow("fr_FR") << "fr_FR" << true;
    QTest::newRow("de_DE") << "de_DE" << true;
    QTest::newRow("en_US") << "en_US" << false;
    QTest::newRow("en_CA") << "en_CA" << false;
    QTest::newRow("C") << "C" << false;
}

void tst_ScheduleExport::defaultForm()
{
    QFETCH(QString, locale);
    QFETCH(bool, spreadsheet);
    QCOMPARE(ScheduleExport::defaultCsvForm(QLocale(locale)) == ScheduleExport::CsvForm::Spreadsheet, spreadsheet);
}

QTEST_GUILESS_MAIN(tst_ScheduleExport)
#include "tst_scheduleexport.moc"
