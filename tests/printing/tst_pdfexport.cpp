// PDF output of composed pages, read back with pdftotext and pdfinfo: header, footer, heading
// row on page 1, page count, a page range, and a failed export that leaves no file.
#include "printing/documenttables.h"
#include "printing/pagecomposer.h"
#include "printing/pagesurface.h"
#include "printing/pdfexport.h"
#include "schedulefixture.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the program's standard output. A failure comes back as a text in angle brackets with the
// error output, so the check that uses it fails and can show the reason.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // waitForFinished() is false after 30 seconds and also when the program could not be started.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Returns -1 when there is no "Pages:" line, which covers a failed run as well, since its text has
// none.
int pdfPages(const QString &path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    for (const QString &line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// 300 monthly payments: several Letter pages.
std::unique_ptr<ScheduleFixture> longMonthly()
{
    // 966.45 is the level payment for 150000 over 300 months at 0.5 % a month: 750 / (1 -
    // 1.005^-300).
    auto f = std::make_unique<ScheduleFixture>(150000, 0.06, 0, 300, 966.45);
    f->calculate();
    return f;
}

} // namespace

class tst_PdfExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pdfOfAFixture();
    void pageRange();
    void unwritableFolderLeavesNoFile();

private:
    QTemporaryDir m_dir;
};

void tst_PdfExport::initTestCase()
{
    // A skip in initTestCase() skips the whole class, so the tests below can rely on both
    // programs.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
    QVERIFY(m_dir.isValid());
}

void tst_PdfExport::pdfOfAFixture()
{
    auto f = longMonthly();
    ScheduleTable table(*f->doc, f->columns(), f->state.format);
    CompositionInput in;
    in.options.applyDefaults();
    in.options.orientation = PageOrientation::Landscape; // all 13 columns of 1000 twips fit
    in.options.repeatHeading = true;
    in.caption = QStringLiteral("loan.pva");
    PageSurface s;
    // The composer draws into the surface, so the page count and the export have meaning only
    // after it succeeds.
    QVERIFY(PageComposer(table, in, s).composePages());
    QVERIFY(s.pageCount() > 1);
    const QString path = m_dir.filePath("loan.pdf");
    QString reason;
    QVERIFY2(PdfExport::write(s, path, &reason), qPrintable(reason));
    QCOMPARE(pdfPages(path), s.pageCount());
    // PDF points are 20 twips: 15840 / 20 = 792 wide and 12240 / 20 = 612 high.
    QVERIFY2(run("pdfinfo", {path}).contains("792 x 612 pts"), "Letter landscape");

    // "-layout" keeps the text where it stands on the page, which the order checks below need; the
    // last "-" sends it to standard output.
    const QString page1 = run("pdftotext", {"-layout", "-f", "1", "-l", "1", path, "-"});
    QVERIFY2(page1.contains("Page 1"), qPrintable(page1.left(400)));
    QVERIFY2(page1.contains("loan.pva"), qPrintable(page1.right(400)));
    for (const char *heading : {"No.", "Opening", "Interest", "Cumulative"})
        QVERIFY2(page1.contains(heading), heading);
    // The expected text is made with the same format as the table, so the check follows the number
    // format in use.
    QVERIFY2(page1.contains(f->doc->schedule.cellText(2, ScheduleColumn::Payment, f->state.format)), "first payment");
    // The header comes before the heading row, the footer after the body.
    QVERIFY(page1.indexOf("Page 1") < page1.indexOf("Opening"));
    QVERIFY(page1.lastIndexOf("loan.pva")
            > page1.indexOf(f->doc->schedule.cellText(2, ScheduleColumn::Payment, f->state.format)));
    // First and last page are both the page count, so the text is that of the final page alone.
    const QString last =
        run("pdftotext", {"-f", QString::number(s.pageCount()), "-l", QString::number(s.pageCount()), path, "-"});
    QVERIFY2(last.contains(QStringLiteral("Page %1").arg(s.pageCount())), qPrintable(last.left(200)));
    QVERIFY2(last.contains("Opening"), "repeated heading on the last page");
}

void tst_PdfExport::pageRange()
{
    auto f = longMonthly();
    ScheduleTable table(*f->doc, f->columns(), f->state.format);
    CompositionInput in;
    in.options.applyDefaults();
    PageSurface s;
    QVERIFY(PageComposer(table, in, s).composePages());
    QVERIFY(s.pageCount() >= 5);
    const QString path = m_dir.filePath("range.pdf");
    {
        // The inner block destroys the writer, which finishes the file, before pdfinfo reads it.
        QPdfWriter writer(path);
        QVERIFY(s.printPages(writer, 2, 3));
    }
    QCOMPARE(pdfPages(path), 2);
    const QString text = run("pdftotext", {path, "-"});
    // The pages keep their numbers from the whole document and do not start again at 1.
    QVERIFY(text.contains("Page 2") && text.contains("Page 3"));
    // The line end after "Page 1" keeps the search from matching a number such as 10.
    QVERIFY(!text.contains("Page 1\n") && !text.contains("Page 4"));
}

void tst_PdfExport::unwritableFolderLeavesNoFile()
{
    PageSurface s;
    s.startDocument();
    s.printText("x");
    s.endDocument();
    // A folder that does not exist cannot be written by anyone, root included.
    const QString folder = m_dir.filePath("export");
    QVERIFY(QDir().mkdir(folder));
    // Two ways to fail: the parent folder is missing, and the path names a folder that exists.
    for (const QString &path : {folder + "/missing/out.pdf", folder}) {
        QString reason;
        QVERIFY2(!PdfExport::write(s, path, &reason), qPrintable(path));
        QVERIFY2(!reason.isEmpty(), qPrintable(path));
    }
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would also be
    // found.
    QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_MAIN(tst_PdfExport)
#include "tst_pdfexport.moc"
