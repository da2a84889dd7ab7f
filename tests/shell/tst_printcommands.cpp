// The main window's printing commands: the preview hides the toolbar and the menus and shows
// "Page 1 of n" in the status bar, and closing it brings them back; Export to PDF writes the
// pages to the file chosen and says why when it cannot. And the status bar's first panel, which
// the preview shares with the documents' cell status.
#include "core/appstate.h"
#include "editing/documenteditor.h"
#include "printing/pagesurface.h"
#include "shellfixture.h"
#include "ui/printing/pagesetupdialog.h"
#include "ui/printing/printpreviewwindow.h"
#include "ui/shell/commands/comparisoncommands.h"
#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/views/comparisonview.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

class tst_PrintCommands : public QObject, public ShellFixture<>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void previewHidesAndRestoresTheBars();
    void statusPanelFollowsTheWindowInFront();
    void previewKeepsTheMarkAndOnePanel();
    void pageSetupIsOneUndoStep();
    void summaryViewPrintsTheSummaryGrid();
    void exportToPdf();
    void comparisonPrintsItsTableAndChart();
    void exportToAnUnwritableFolder();
    void exportToSpreadsheet();
    void exportOverTheDocumentIsRefused_data();
    void exportOverTheDocumentIsRefused();
    void closedPreviewLeavesTheWindowsAsTheyWere_data();
    void closedPreviewLeavesTheWindowsAsTheyWere();

private:
    QLabel *panel() const { return m_main->findChild<QLabel *>(QStringLiteral("statusTextPanel")); }
    // Makes a cell of the active document's detailed grid current.
    void moveTo(int modelRow, int scheduleColumn)
    {
        ScheduleGrid *grid = m_main->activeDocument()->grid();
        grid->view()->setCurrentIndex(
            grid->model()->index(modelRow, grid->model()->displayColumnOf(ScheduleColumn(scheduleColumn))));
    }
};

void tst_PrintCommands::initTestCase() { useTemporarySettings(); }

void tst_PrintCommands::init()
{
    startMain();
    showWindows(); // the changed mark in the title of a maximised window
    QVERIFY(m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva")));
}

void tst_PrintCommands::cleanup() { stopMain(); }

void tst_PrintCommands::previewHidesAndRestoresTheBars()
{
    QVERIFY(m_main->toolBar()->isVisible());
    m_main->actions().printPreviewAction->trigger();
    PrintPreviewWindow *preview = PrintPreviewWindow::openPreview();
    QVERIFY(preview);
    QVERIFY(!m_main->toolBar()->isVisible());
    for (QAction *menu : m_main->menuBar()->actions())
        QVERIFY2(!menu->isVisible(), qPrintable(menu->text()));
    // The example's columns are wider than Letter: the status says where the others are.
    QCOMPARE(panel()->text(),
             QStringLiteral("Page 1 of %1 (columns 1 to 11 of 13; the rest continue on the next page)")
                 .arg(preview->surface().pageCount()));
    preview->close();
    QVERIFY(m_main->toolBar()->isVisible());
    int menus = 0;
    for (QAction *menu : m_main->menuBar()->actions())
        menus += menu->isVisible() ? 1 : 0;
    QCOMPARE(menus, 7); // File, Edit, View, Format, Tools, Window, Help
    QCOMPARE(panel()->text(), QString());
    QTRY_VERIFY(!PrintPreviewWindow::openPreview());
}

// "Updatable Cell" stayed with the summary view, a comparison in front and no document open.
void tst_PrintCommands::statusPanelFollowsTheWindowInFront()
{
    DocumentWindow *doc = m_main->activeDocument();
    moveTo(3, 8); // Payment
    QCOMPARE(panel()->text(), QStringLiteral("Updatable Cell"));
    moveTo(3, 2); // Opening Balance
    QCOMPARE(panel()->text(), QStringLiteral("Read Only Cell"));
    m_main->actions().summaryAction->trigger();
    QCOMPARE(panel()->text(), QString());
    m_main->actions().detailsAction->trigger();
    moveTo(4, 8);
    QCOMPARE(panel()->text(), QStringLiteral("Updatable Cell"));

    // A comparison in front; the cell moves of the document behind it do not show.
    QPointer<ComparisonWindow> comparison = m_main->findChild<ComparisonCommands *>()->open({doc}, true);
    QVERIFY(comparison);
    QCOMPARE(panel()->text(), QString());
    moveTo(5, 8);
    QCOMPARE(panel()->text(), QString());
    comparison->parentWidget()->close();
    QTRY_VERIFY(!comparison);

    // No document open.
    moveTo(6, 8);
    QCOMPARE(panel()->text(), QStringLiteral("Updatable Cell"));
    doc->subWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_main->documents().isEmpty());
    QCOMPARE(panel()->text(), QString());
}

// After Setup in the preview "Page 1 of 1" was drawn over "Updatable Cell", Close brought the
// old cell text back, and the title lost its "*" while the preview was open.
void tst_PrintCommands::previewKeepsTheMarkAndOnePanel()
{
    DocumentWindow *doc = m_main->activeDocument();
    doc->subWindow()->showMaximized();
    moveTo(3, 8);
    QCOMPARE(panel()->text(), QStringLiteral("Updatable Cell"));
    auto title = [this] { return m_main->windowHandle()->title(); };
    QVERIFY2(!title().contains(QLatin1Char('*')), qPrintable(title()));

    m_main->actions().printPreviewAction->trigger();
    PrintPreviewWindow *preview = PrintPreviewWindow::openPreview();
    QVERIFY(preview);
    const QString pages = panel()->text();
    QVERIFY2(pages.startsWith(QStringLiteral("Page 1 of %1").arg(preview->surface().pageCount())), qPrintable(pages));
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<PageSetupDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QCheckBox *>(QStringLiteral("gridLinesCheck"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    preview->setup();
    // One text in the first panel, which shows again once the progress bar is gone.
    QCOMPARE(m_main->statusBar()->currentMessage(), QString());
    QVERIFY(!panel()->isHidden());
    QCOMPARE(panel()->text(), pages);
    QVERIFY2(title().contains(QLatin1Char('*')), qPrintable(title())); // the page setup is a change

    preview->close();
    QTRY_VERIFY(!PrintPreviewWindow::openPreview());
    QCoreApplication::processEvents();
    QCOMPARE(panel()->text(), QString());
    QVERIFY(!panel()->isHidden());
    QVERIFY2(title().contains(QLatin1Char('*')), qPrintable(title()));

    // A preview of the changed document carries its mark from the start.
    m_main->actions().printPreviewAction->trigger();
    QVERIFY(PrintPreviewWindow::openPreview());
    QVERIFY2(title().contains(QLatin1Char('*')), qPrintable(title()));
    PrintPreviewWindow::openPreview()->close();
}

// Page Setup's OK marked the document changed beside its undo stack: Undo did not take it back,
// and undoing back to the saved state left the mark.
void tst_PrintCommands::pageSetupIsOneUndoStep()
{
    DocumentWindow *doc = m_main->activeDocument();
    const MainActions &a = m_main->actions();
    const bool gridLines = m_state->documentSlots.printOptions(doc->slot()).gridLines;
    QVERIFY(!doc->isWindowModified());
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<PageSetupDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QCheckBox *>(QStringLiteral("gridLinesCheck"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    a.pageSetupAction->trigger();
    QVERIFY(m_state->documentSlots.printOptions(doc->slot()).gridLines != gridLines);
    QVERIFY(doc->isWindowModified());
    QCOMPARE(a.undoAction->text(), QStringLiteral("&Undo Page Setup"));
    a.undoAction->trigger();
    QCOMPARE(m_state->documentSlots.printOptions(doc->slot()).gridLines, gridLines);
    QVERIFY2(!doc->isWindowModified(), "undone back to the file's page setup");
    a.redoAction->trigger();
    QVERIFY(m_state->documentSlots.printOptions(doc->slot()).gridLines != gridLines);
    QVERIFY(doc->isWindowModified());
}

void tst_PrintCommands::summaryViewPrintsTheSummaryGrid()
{
    m_main->activeDocument()->setView(DocumentWindow::View::Summary);
    m_main->actions().printPreviewAction->trigger();
    PrintPreviewWindow *preview = PrintPreviewWindow::openPreview();
    QVERIFY(preview);
    const PageSurface &s = preview->surface();
    QCOMPARE(s.pageCount(), 1);
    // Its first line is the heading row: no boxes; the other lines are boxed body rows.
    const auto &page = s.page(1);
    QStringList texts;
    bool headingBoxed = true, bodyBoxed = false;
    for (const auto &op : page.ops) {
        if (op.kind != PageSurface::OpKind::Text)
            continue;
        const QString text = s.opText(page, op);
        texts << text;
        if (text == "Loan Type")
            headingBoxed = op.frame;
        if (text == "Loan Amount")
            bodyBoxed = op.frame;
    }
    QVERIFY2(texts.contains("Loan Type") && texts.contains("Mortgage Loan"), qPrintable(texts.join('|')));
    QVERIFY(!headingBoxed);
    QVERIFY(bodyBoxed);
    QVERIFY(!texts.contains("Opening Balance"));
    preview->close();
}

void tst_PrintCommands::exportToPdf()
{
    const QString path = m_files.filePath("mortgage");
    m_dialogs.saveAnswers << path;
    m_main->actions().exportPdfAction->trigger();
    QCOMPARE(m_dialogs.saveDefaults.value(0), QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pdf"));
    QCOMPARE(m_dialogs.saveTitles.value(0), QStringLiteral("Export to PDF")); // it read "Save As"
    QVERIFY2(m_messages.boxes.isEmpty(), qPrintable(m_messages.boxes.value(0).text));
    QFile pdf(path + ".pdf"); // the extension the dialog left off
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QCOMPARE(m_dialogs.savedPaths, QStringList{path + ".pdf"});
}

// A comparison could be neither printed nor exported: File's print commands were off while it
// was in front.
void tst_PrintCommands::comparisonPrintsItsTableAndChart()
{
    QVERIFY(m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva")));
    QPointer<ComparisonWindow> comparison = m_main->findChild<ComparisonCommands *>()->open(m_main->documents(), false);
    QVERIFY(comparison);
    QCoreApplication::processEvents();
    const MainActions &a = m_main->actions();
    QVERIFY(a.printPreviewAction->isEnabled() && a.printAction->isEnabled() && a.exportPdfAction->isEnabled());
    QVERIFY(!a.pageSetupAction->isEnabled());

    a.printPreviewAction->trigger();
    PrintPreviewWindow *preview = PrintPreviewWindow::openPreview();
    QVERIFY(preview);
    QVERIFY(!preview->findChild<QPushButton *>(QStringLiteral("setupButton"))->isEnabled());
    const PageSurface &s = preview->surface();
    QStringList texts;
    int images = 0;
    for (int p = 1; p <= s.pageCount(); ++p)
        for (const auto &op : s.page(p).ops) {
            if (op.kind == PageSurface::OpKind::Text)
                texts << s.opText(s.page(p), op);
            images += op.kind == PageSurface::OpKind::Image ? 1 : 0;
        }
    // Titled as the window, a column per loan, a row per figure, then the chart.
    QCOMPARE(texts.value(0), comparison->windowTitle());
    for (const QString &text : {QStringLiteral("mortgage-changes.pva"), QStringLiteral("personal-loan.pva"),
                                QStringLiteral("Basic Payments"), QStringLiteral("Interest Paid")})
        QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" not in ") + texts.join('|')));
    QCOMPARE(images, 1);
    // The chart is drawn, not blank: each loan's line shows in its colour.
    const QImage chart = s.images().front().convertToFormat(QImage::Format_RGB32);
    for (int loan : {0, 1}) {
        const QColor colour = ComparisonView::lineColour(loan);
        bool drawn = false;
        for (int y = 0; y < chart.height() && !drawn; y += 2)
            for (int x = 0; x < chart.width() && !drawn; x += 2)
                drawn = chart.pixelColor(x, y) == colour;
        QVERIFY2(drawn, qPrintable(QStringLiteral("no line of loan %1").arg(loan)));
    }
    preview->close();
    QTRY_VERIFY(!PrintPreviewWindow::openPreview());

    const QString path = m_files.filePath("comparison.pdf");
    m_dialogs.saveAnswers << path;
    m_main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(comparison->parentWidget()));
    a.exportPdfAction->trigger();
    QVERIFY2(m_messages.boxes.isEmpty(), qPrintable(m_messages.boxes.value(0).text));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
}

void tst_PrintCommands::exportToAnUnwritableFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/out.pdf");
    m_dialogs.saveAnswers << path;
    m_main->actions().exportPdfAction->trigger();
    QCOMPARE(m_messages.boxes.size(), 1);
    QVERIFY2(m_messages.boxes[0].text.startsWith(QStringLiteral("File '%1' cannot be written: ").arg(path)),
             qPrintable(m_messages.boxes[0].text));
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QVERIFY2(m_dialogs.savedPaths.isEmpty(), "a failed export gives no dialog its folder");
}

// The workbook as a spreadsheet reads it: its sheets, and live formulas only when their file type
// was chosen, which the next export offers first.
void tst_PrintCommands::exportToSpreadsheet()
{
    m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    QAction *command = m_main->findChild<QAction *>(QStringLiteral("exportSpreadsheetAction"));
    QVERIFY(command && command->isEnabled());
    // The sheets' names and the number of formulas on the first, read by Python's zip reader.
    const auto contents = [](const QString &path) {
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import re, sys, zipfile\n"
                                     "z = zipfile.ZipFile(sys.argv[1])\n"
                                     "print(','.join(re.findall(r'<sheet name=\"([^\"]*)\"', "
                                     "z.read('xl/workbook.xml').decode())))\n"
                                     "print(z.read('xl/worksheets/sheet1.xml').decode().count('<f>'))"),
                      path});
        python.waitForFinished(30000);
        return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    };
    const QString sheets = QCoreApplication::translate("SpreadsheetExport", "Schedule") + QLatin1Char(',')
        + QCoreApplication::translate("SpreadsheetExport", "Summary");
    for (const int form : {1, 0}) {
        const QString path = m_files.filePath(QStringLiteral("loan%1.xlsx").arg(form));
        m_dialogs.saveAnswers << path;
        m_dialogs.saveTypeAnswers << form;
        command->trigger();
        QCOMPARE(m_messages.boxes.size(), 0);
        QCOMPARE(m_dialogs.savedPaths.last(), path);
        const QStringList lines = contents(path);
        QCOMPARE(lines.value(0), sheets);
        QCOMPARE(lines.value(1).toInt() > 0, form == 1);
    }
    QCOMPARE(m_dialogs.saveDefaults.first(), QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.xlsx"));
    QCOMPARE(m_dialogs.saveTypesShown, (QList<int>{0, 1}));
}

// Tile Horizontal, Print Preview, Close: the previewed window came back as a tiny "m..." window
// of about 120 by 100.
void tst_PrintCommands::closedPreviewLeavesTheWindowsAsTheyWere_data()
{
    QTest::addColumn<QString>("arrangement");
    QTest::newRow("tiled") << "tile";
    QTest::newRow("cascaded") << "cascade";
    QTest::newRow("maximised") << "maximise";
    QTest::newRow("alone, as opened") << "alone";
}

void tst_PrintCommands::closedPreviewLeavesTheWindowsAsTheyWere()
{
    QFETCH(QString, arrangement);
    m_main->resize(900, 700);
    if (arrangement != QLatin1String("alone"))
        m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva"));
    QCoreApplication::processEvents();
    if (arrangement == QLatin1String("tile"))
        m_main->actions().tileHorizontalAction->trigger();
    else if (arrangement == QLatin1String("cascade"))
        m_main->actions().cascadeAction->trigger();
    else if (arrangement == QLatin1String("maximise"))
        m_main->activeDocument()->subWindow()->showMaximized();
    QCoreApplication::processEvents();
    struct Placed
    {
        QMdiSubWindow *window;
        QRect geometry;
        Qt::WindowStates state;
    };
    QList<Placed> before;
    for (DocumentWindow *child : m_main->documents())
        before.append({child->subWindow(), child->subWindow()->geometry(), child->subWindow()->windowState()});
    QMdiSubWindow *previewed = m_main->activeDocument()->subWindow();

    m_main->actions().printPreviewAction->trigger();
    QVERIFY(PrintPreviewWindow::openPreview());
    PrintPreviewWindow::openPreview()->close();
    QTRY_VERIFY(!PrintPreviewWindow::openPreview());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (const Placed &p : before) {
        const QString name = p.window->windowTitle();
        QCOMPARE(p.window->windowState() & ~Qt::WindowActive, p.state & ~Qt::WindowActive);
        QVERIFY2(p.window->geometry() == p.geometry,
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, was %6,%7 %8x%9")
                                .arg(name)
                                .arg(p.window->x())
                                .arg(p.window->y())
                                .arg(p.window->width())
                                .arg(p.window->height())
                                .arg(p.geometry.x())
                                .arg(p.geometry.y())
                                .arg(p.geometry.width())
                                .arg(p.geometry.height())));
    }
    QCOMPARE(m_main->mdiArea()->activeSubWindow(), previewed);
}

void tst_PrintCommands::exportOverTheDocumentIsRefused_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("PDF, the document's own name") << "exportPdfAction" << false;
    QTest::newRow("PDF, a link to the document") << "exportPdfAction" << true;
    QTest::newRow("CSV, the document's own name") << "exportCsvAction" << false;
    QTest::newRow("CSV, a link to the document") << "exportCsvAction" << true;
    QTest::newRow("workbook, the document's own name") << "exportSpreadsheetAction" << false;
}

// Choosing the document itself (or a link to it) in the export dialog used to replace the
// document with the PDF or the CSV.
void tst_PrintCommands::exportOverTheDocumentIsRefused()
{
    QFETCH(QString, action);
    QFETCH(bool, throughLink);
    const QString document = m_files.filePath("loan.pva"), link = m_files.filePath("link.pdf");
    QFile::remove(document);
    QFile::remove(link);
    QVERIFY(QFile::copy(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"), document));
    QVERIFY(QFile::link(document, link));
    QFile original(document);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    m_main->lifecycle().openPath(document);
    QCOMPARE(m_main->activeDocument()->filePath(), document);

    const QString chosen = throughLink ? link : document;
    m_dialogs.saveAnswers << chosen;
    QAction *command = action == QLatin1String("exportPdfAction") ? m_main->actions().exportPdfAction
                                                                   : m_main->findChild<QAction *>(action);
    QVERIFY(command);
    command->trigger();
    QCOMPARE(m_messages.boxes.size(), 1);
    QVERIFY2(m_messages.boxes[0].text.startsWith(QStringLiteral("'%1' is the document itself: ").arg(chosen)),
             qPrintable(m_messages.boxes[0].text));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), bytes);
}

QTEST_MAIN(tst_PrintCommands)
#include "tst_printcommands.moc"
