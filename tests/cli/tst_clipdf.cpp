// prentiva-cli pdf: the schedule or the summary of a document in a PDF, read back with pdftotext;
// the messages and exit codes of the other commands; an unwritable OUT leaves no file.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The outcome of one finished child process. The code starts at -1, which no test here expects, so
// a Run that was never filled can't pass for a success or for a refusal.
struct Run
{
    int code = -1;
    QString out, err;
};

// Starts a program and blocks until it ends, for at most 60 seconds. QProcess collects both output
// channels while it waits, so a child that prints a lot is not held up by a full pipe, and the
// texts are read only after the wait.
Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, so the child does not take its formats
    // from the locale of the machine the suite runs on.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the tool needs no display of its own
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(60000);
    // The braces fill Run in the order its fields are declared. out and err have the same type, so
    // swapping them in the struct would compile and silently exchange the two texts.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

Run cli(const QStringList &args) { return run(QStringLiteral(PRENTIVA_CLI), args); }

// CLI_DATA is a string literal from the build, joined to the file name by the compiler. schedule()
// also searches the PDF for this folder, which must not be printed.
const QString carLoan = QStringLiteral(CLI_DATA "/carloan.pva");
const QString narrowDates = QStringLiteral(PRENTIVA_TEST_DATA "/date-1000-twips.pva");

// Takes the count from the pdfinfo line that starts with "Pages:". For "Pages:   3", mid(6) drops
// the six characters of the label, trimming leaves "3" and the result is 3. The colon keeps "Page
// size:" from matching. Without such a line the result is -1.
int pdfPages(const QString &path)
{
    const Run info = run("pdfinfo", {path});
    for (const QString &line : info.out.split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}
} // namespace

// Qt Test runs each private slot as a test, initTestCase() before the others. A slot whose name
// ends in _data is not a test itself: it fills the rows for the slot of the same name, which then
// runs once per row.
class tst_CliPdf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void schedule();
    void summary();
    void refusals_data();
    void refusals();
    void unwritableOutLeavesNoFile();
    void help_data();
    void help();
    void outputThatIsTheDocument_data();
    void outputThatIsTheDocument();
    void datesDoNotLengthenThePages();
    void footerDateFollowsTheDateFormat();

private:
    // Shared by the tests and deleted with the object. Each test uses file names of its own in it,
    // so no test can mistake the PDF of another for its result.
    QTemporaryDir m_dir;
};

void tst_CliPdf::initTestCase()
{
    // A skip in initTestCase() skips the whole class. Only pdftotext is looked for, but pdfinfo
    // and pdffonts, which later tests run, come from the same poppler-utils.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("poppler-utils (pdftotext) are not installed");
}

void tst_CliPdf::schedule()
{
    const QString out = m_dir.filePath("car.pdf");
    const Run r = cli({"pdf", carLoan, out});
    // Compared before the exit code, so that a failure shows what the tool said and not just a
    // number.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    // -layout keeps the columns side by side as on the page, and "-" sends the text to standard
    // output, where run() collects it.
    const Run text = run("pdftotext", {"-layout", out, "-"});
    QCOMPARE(text.code, 0);
    // The default page setup: the page number in the header, the file name without its folder
    // in the footer, the column titles, the first payment.
    QVERIFY2(text.out.contains("Page 1"), qPrintable(text.out.left(300)));
    // A failure prints the end of the text, where the footer of the last page stands; the check
    // for "Page 1" prints the beginning for the header.
    QVERIFY2(text.out.contains("carloan.pva") && !text.out.contains(CLI_DATA), qPrintable(text.out.right(300)));
    QVERIFY(text.out.contains("No."));
    QVERIFY(text.out.contains("$103.28"));
    QVERIFY(text.out.contains("1/15/1999"));
    // A finished export leaves nothing under the output's name with .tmp added.
    QVERIFY(!QFile::exists(out + ".tmp"));
}

void tst_CliPdf::summary()
{
    const QString out = m_dir.filePath("car-summary.pdf");
    // The exit code alone would not show that the options took effect, so the text is searched for
    // a label of the summary, for the date in the requested form and for a title that must be
    // absent.
    const Run r = cli({"pdf", carLoan, out, "--summary", "--date-format", "yyyy-MM-dd"});
    QCOMPARE(r.code, 0);
    const Run text = run("pdftotext", {"-layout", out, "-"});
    QVERIFY2(text.out.contains("Loan Type") && text.out.contains("Personal Loan"), qPrintable(text.out));
    // The day schedule() finds as 1/15/1999, now in the form given to --date-format.
    QVERIFY2(text.out.contains("1999-01-15"), qPrintable(text.out));
    QVERIFY(!text.out.contains("Opening Balance"));
}

// Code 2 goes with a command line the tool cannot accept, such as a missing argument, an unknown
// option or an unknown locale. Code 1 goes with an accepted command line whose file cannot be
// used.
void tst_CliPdf::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("no output") << QStringList{"pdf", carLoan} << 2 << "usage: prentiva-cli pdf FILE.pva OUT.pdf";
    QTest::newRow("unknown option") << QStringList{"pdf", carLoan, "x.pdf", "--landscape"} << 2
                                    << "Unknown option --landscape.";
    QTest::newRow("missing file") << QStringList{"pdf", "/nonexistent/x.pva", "x.pdf"} << 1
                                  << "File '/nonexistent/x.pva' does not exist.";
    QTest::newRow("unknown locale") << QStringList{"pdf", carLoan, "x.pdf", "--locale", "xx_YY"} << 2
                                    << "Unknown locale 'xx_YY'.";
}

void tst_CliPdf::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const Run r = cli(args);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // x.pdf is a relative name. The child inherits the working directory of the test, so this
    // looks exactly where the tool would have written it.
    QVERIFY(!QFile::exists("x.pdf"));
}

void tst_CliPdf::unwritableOutLeavesNoFile()
{
    const QString folder = m_dir.filePath("out");
    QVERIFY(QDir().mkdir(folder));
    // Only "out" is created. Its subfolder "missing" does not exist, so no file can be created at
    // this path.
    const QString out = folder + "/missing/car.pdf";
    const Run r = cli({"pdf", carLoan, out});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith(QStringLiteral("File '%1' cannot be written: ").arg(out)), qPrintable(r.err));
    // Hidden is needed to see a leftover whose name starts with a dot. NoDotAndDotDot is needed
    // because "." and ".." would otherwise keep the list from ever being empty.
    QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

    // A FIFO is not replaced by the PDF.
    const QString fifo = folder + "/pipe.pdf";
    // Nothing reads from this pipe, so a plain open for writing would block. The tool has to look
    // at the kind of file first to answer at all.
    QVERIFY2(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0, std::strerror(errno));
    const Run onFifo = cli({"pdf", carLoan, fifo});
    QCOMPARE(onFifo.code, 1);
    QVERIFY2(onFifo.err.contains(QStringLiteral("it is not a regular file")), qPrintable(onFifo.err));
    // isFile() is true only for a regular file, which is what a PDF renamed over the pipe would
    // be.
    QVERIFY(!QFileInfo(fifo).isFile());
}

void tst_CliPdf::help_data()
{
    QTest::addColumn<QStringList>("args");
    // Each used to be "Unknown option --help." with exit 2.
    QTest::newRow("alone") << QStringList{"pdf", "--help"};
    // The same arguments without --help are the "no output" row of refusals_data() and exit with
    // 2. The request for help comes before the check for OUT.
    QTest::newRow("after the document") << QStringList{"pdf", carLoan, "--help"};
    // Without -h this is a complete command that would write x.pdf, hence the check in help() that
    // no such file appears.
    QTest::newRow("after both files") << QStringList{"pdf", carLoan, "x.pdf", "-h"};
}

void tst_CliPdf::help()
{
    QFETCH(QStringList, args);
    const Run r = cli(args);
    // Help that was asked for goes to standard output with exit 0, while the usage text of a
    // refusal goes to standard error.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.startsWith(QStringLiteral("usage: prentiva-cli pdf FILE.pva OUT.pdf")), qPrintable(r.out));
    QVERIFY(!QFile::exists("x.pdf"));
}

void tst_CliPdf::outputThatIsTheDocument_data()
{
    // Placeholders are needed because the paths are known only when a row runs and has its own
    // temporary folder.
    QTest::addColumn<QStringList>("args"); // DOC is a copy of the car loan, SAME another name of it
    QTest::addColumn<QString>("same"); // how SAME names it
    QTest::addColumn<int>("code");
    // The PDF used to replace the document, with exit 0.
    QTest::newRow("pdf over the document") << QStringList{"pdf", "DOC", "DOC"} << "" << 1;
    QTest::newRow("pdf through another path") << QStringList{"pdf", "DOC", "SAME"} << "dotted" << 1;
    QTest::newRow("pdf through a symbolic link") << QStringList{"pdf", "DOC", "SAME"} << "symlink" << 1;
    // A hard link has nothing to resolve: both names are equal entries for one inode. Comparing
    // paths, even canonical ones, cannot find this case; only the identity of the file can.
    QTest::newRow("pdf through a hard link") << QStringList{"pdf", "DOC", "SAME"} << "hardlink" << 1;
    // A document written over itself stays allowed.
    QTest::newRow("resave over itself") << QStringList{"resave", "DOC", "SAME"} << "symlink" << 0;
    QTest::newRow("edit over itself") << QStringList{"edit", "DOC", "-o", "DOC"} << "" << 0;
}

void tst_CliPdf::outputThatIsTheDocument()
{
    QFETCH(QStringList, args);
    QFETCH(QString, same);
    QFETCH(int, code);
    // A new folder for each row, so the copy of the document is fresh and the links of one row
    // cannot get in the way of the next.
    QTemporaryDir dir;
    const QString doc = dir.filePath("car.pva");
    QVERIFY(QFile::copy(carLoan, doc));
    QString other = doc;
    // The path leads through "sub/..", which the system resolves only if sub exists, so the folder
    // is made as well. The result names the same file as doc but differs from it as a string.
    if (same == "dotted")
        other = dir.path() + "/./sub/../car.pva", QDir(dir.path()).mkdir("sub");
    else if (same == "symlink")
        QVERIFY(QFile::link(doc, other = dir.filePath("link.pdf")));
    else if (same == "hardlink")
        QCOMPARE(
            ::link(QFile::encodeName(doc).constData(), QFile::encodeName(other = dir.filePath("hard.pdf")).constData()),
            0);
    // The anchors limit the replacement to arguments that are exactly the placeholder, so a path
    // that happens to contain these letters stays as it is.
    args.replaceInStrings(QRegularExpression("^DOC$"), doc);
    args.replaceInStrings(QRegularExpression("^SAME$"), other);
    QFile before(doc);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    const Run r = cli(args);
    QCOMPARE(r.code, code);
    // Only refused rows must leave the document byte for byte as it was. The rows with exit 0
    // write it again, so their bytes are not compared.
    if (code == 1) {
        // The message repeats OUT as it was given, link or dotted path, and not its resolved form.
        // Passing both names in one arg() call also keeps a "%2" inside the first path from being
        // replaced.
        QCOMPARE(r.err,
                 QStringLiteral(
                     "File '%1' is the document '%2' itself: the PDF would replace it. Give the PDF another name.\n")
                     .arg(other, doc));
        // Opened again by name after the run, so a file put in the document's place would be read
        // here and differ.
        QVERIFY(before.open(QIODevice::ReadOnly));
        QCOMPARE(before.readAll(), bytes);
    }
}

// The tool printed in DejaVu Sans, not in the grid's font: every "30-Oct-2026" of a 1000-twip
// "Date" column wrapped and the schedule took twice the pages the preview shows.
void tst_CliPdf::datesDoNotLengthenThePages()
{
    const QString numeric = m_dir.filePath("numeric.pdf"), named = m_dir.filePath("named.pdf");
    QCOMPARE(cli({"pdf", narrowDates, numeric}).code, 0);
    QCOMPARE(cli({"pdf", narrowDates, named, "--date-format", "dd-MMM-yyyy"}).code, 0);
    // Same document, same rows: if a named month made dates wrap, the rows would grow taller and
    // named.pdf would need more pages.
    QCOMPARE(pdfPages(named), pdfPages(numeric));
    // pdffonts may list an embedded subset with a prefix before the font name, so the names are
    // searched for and not compared whole.
    const Run fonts = run("pdffonts", {named});
    QVERIFY2(fonts.out.contains("LiberationSans") && !fonts.out.contains("DejaVu"), qPrintable(fonts.out));
}

// The footer's date was the locale's short date whatever --date-format said.
void tst_CliPdf::footerDateFollowsTheDateFormat()
{
    QFile source(narrowDates);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    // replace() does nothing when the text is not found, and the test would then run on a footer
    // without the date. The line end in the pattern makes sure that 2 is the whole value.
    QVERIFY(bytes.contains("\"FooterListIndex\",2\r\n"));
    bytes.replace("\"FooterListIndex\",2\r\n", "\"FooterListIndex\",3\r\n"); // Date
    const QString in = m_dir.filePath("dated.pva"), out = m_dir.filePath("dated.pdf");
    QFile copy(in);
    QVERIFY2(copy.open(QIODevice::WriteOnly), qPrintable(copy.errorString()));
    QCOMPARE(copy.write(bytes), bytes.size());
    // Closing flushes the buffered bytes, so the tool started next reads the complete document.
    copy.close();
    QCOMPARE(cli({"pdf", in, out, "--date-format", "yyyy-MM-dd"}).code, 0);
    const Run text = run("pdftotext", {"-l", "1", out, "-"});
    // Qt::ISODate writes yyyy-MM-dd, the same form the option asks for.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QVERIFY2(text.out.contains(today), qPrintable(text.out.right(200)));
}

// The guiless main creates a QCoreApplication, so the suite needs no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_CliPdf)
#include "tst_clipdf.moc"
