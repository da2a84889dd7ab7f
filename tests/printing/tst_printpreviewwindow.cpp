// The preview window, the print command and the page setup dialog, driven through their
// widgets with a stand-in for the main window: paging and its buttons, the status text, the
// zoom list, the bars hidden while the preview is open, the page range of a print, Setup, and
// the dialog's buttons and margin check.
#include "core/messagesink.h"
#include "core/progress.h"
#include "printing/documenttables.h"
#include "printing/pagecomposer.h"
#include "printing/pagesetupmodel.h"
#include "schedulefixture.h"
#include "ui/printing/pagesetupdialog.h"
#include "ui/printing/printpreviewwindow.h"
#include "ui/printing/printcommands.h"
#include "ui/printing/printhost.h"
#include "ui/views/schedulegrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Collects the message texts instead of opening boxes, which would block a test until someone
// closed them. Titles and icons are dropped, and a question is answered with Cancel.
class Messages final : public MessageSink
{
public:
    QStringList texts;
    void message(const QString &text, const QString &, Icon) override { texts << text; }
    Answer askYesNoCancel(const QString &, const QString &, Icon) override { return Answer::Cancel; }
};

// What the preview sees of a main window; the test reads what was asked of it.
struct HostState
{
    QMdiArea *area = nullptr;
    bool barsVisible = true;
    QString status;
    Messages messages;
};

// A new Host is handed over with each preview or print call, while what it records goes to the
// shared HostState. The test can thus read the result after the Host is gone.
class Host final : public PrintHost
{
public:
    explicit Host(HostState &state) : m(state) {}
    // The MDI area plays both parts, main window and area, so no real main window is needed.
    QWidget *mainWindow() override { return m.area; }
    QMdiArea *mdiArea() override { return m.area; }
    void setBarsVisible(bool visible) override { m.barsVisible = visible; }
    void setStatusText(const QString &text) override { m.status = text; }
    ProgressSink &progress() override { return NullProgress::instance(); }
    MessageSink &messages() override { return m.messages; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }

private:
    // A reference, so the state must outlive the Host. It is a member of the test class and is
    // reset in init().
    HostState &m;
};

// The result of the wait is not looked at: if pdfinfo does not run, there is no "Pages:" line and
// the answer is -1.
int pdfPages(const QString &path)
{
    QProcess p;
    p.start("pdfinfo", {path});
    p.waitForFinished(30000);
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

// A test calls show() to build a document and its grid, then target() to describe them to the code
// under test. The preview, the print command and the dialog are driven through their buttons,
// boxes and keys.
class tst_PrintPreviewWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, and once for each data
    // row.
    void init();
    void cleanup();
    void onePageDocument();
    void pagingForwardAndBack();
    void pagingKeys_data();
    void pagingKeys();
    void firstLastAndPageBox();
    void zoomList();
    void closingRestoresTheMainWindow();
    void printPageRange();
    void printWithoutPreviewOffersNoSelection();
    void setupCancelLeavesThePages();
    void setupFromThePreviewHidesPrintButtons();
    void marginsTooBigKeepsTheDialogOpen();
    void marginsInTheLocalesUnit_data();
    void marginsInTheLocalesUnit();
    void commandLinePrintsThePagesOfThePreview();
    void headerDateFollowsTheDateFormat();

private:
    PrintTarget target();
    void show(int payments, int columnWidth = 800, const QString &dateFormat = {});

    // Declared before the area, so that the area and the grid in it are destroyed first; the grid
    // is built on the document and state held here.
    std::unique_ptr<ScheduleFixture> m_fixture;
    std::unique_ptr<QMdiArea> m_area;
    // Becomes null by itself when the subwindow is deleted.
    QPointer<QMdiSubWindow> m_docWindow;
    // Not owned here: the grid belongs to its subwindow. The pointer is stale after cleanup()
    // until show() sets it again.
    ScheduleGrid *m_grid = nullptr;
    HostState m_host;
};

void tst_PrintPreviewWindow::init()
{
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(1000, 800);
    // Clears the status, the messages and the bar flag, so that nothing one test recorded can
    // satisfy the next.
    m_host = {};
    m_host.area = m_area.get();
}

void tst_PrintPreviewWindow::cleanup()
{
    // The runner may hold references to local variables of the test that has just ended, so it has
    // to go before anything else can call it.
    PrintPreviewWindow::setPrintDialogRunner({});
    // The area goes before the fixture because its grid refers to the fixture's document.
    m_area.reset();
    m_fixture.reset();
    // Widgets closed with deleteLater() would otherwise wait for an event loop, and still count
    // among the top-level widgets below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto leaked = QApplication::topLevelWidgets();
    int visible = 0;
    // Hidden top-level widgets are tolerated; a window still on the screen fails the test that
    // left it.
    for (QWidget *w : leaked)
        visible += w->isVisible() ? 1 : 0;
    QCOMPARE(visible, 0);
}

// Builds the document, its grid and its subwindow. Widths, date format and print defaults are set
// before the calculation and the grid, so that both start from the final settings.
void tst_PrintPreviewWindow::show(int payments, int columnWidth, const QString &dateFormat)
{
    m_fixture = std::make_unique<ScheduleFixture>(100000, 0.06, 0, payments, 700);
    // The loop variable is a reference, so the widths in the fixture change and not copies of
    // them.
    for (auto &w : m_fixture->columns().widths)
        w = qint16(columnWidth);
    if (!dateFormat.isEmpty())
        m_fixture->state.format.setDateFormat(dateFormat);
    m_fixture->state.documentSlots.printOptions(m_fixture->doc->slot).applyDefaults();
    m_fixture->calculate();
    m_grid = new ScheduleGrid(*m_fixture->doc, m_fixture->state);
    // The grid is created after calculate() and so has to be told to take up the results.
    m_grid->refreshAfterCalculate(nullptr);
    // The area wraps the grid in a subwindow and takes ownership of both.
    m_docWindow = m_area->addSubWindow(m_grid);
    m_docWindow->setWindowTitle("loan.pva");
    m_area->show();
    m_docWindow->show();
}

// Fills the target with plain pointers into the fixture and the area. It stays valid until
// cleanup() or another show(), so the tests make a new one for each call.
PrintTarget tst_PrintPreviewWindow::target()
{
    PrintTarget t;
    t.state = &m_fixture->state;
    t.slot = m_fixture->doc->slot;
    t.doc = m_fixture->doc.get();
    t.visibleGrid = m_grid;
    t.caption = "loan.pva";
    t.window = m_docWindow;
    // The same grid serves as the visible and the detailed one.
    t.detailedGrid = m_grid;
    return t;
}

void tst_PrintPreviewWindow::onePageDocument()
{
    show(10);
    PrintPreviewWindow *preview = PrintPreviewWindow::showPrintPreview(target(), std::make_unique<Host>(m_host));
    QVERIFY(preview);
    QCOMPARE(preview->surface().pageCount(), 1);
    // With one page there is nowhere to go, so both buttons are off at once.
    QVERIFY(!preview->nextButton()->isEnabled());
    QVERIFY(!preview->previousButton()->isEnabled());
    QCOMPARE(m_host.status, "Page 1 of 1");
    QCOMPARE(preview->zoomList()->currentText(), "100%");
    QCOMPARE(preview->zoomList()->count(), 10);
    // The preview sits in a subwindow of the area, and that parent is what gets maximized.
    QVERIFY(preview->parentWidget()->isMaximized());
    preview->close();
}

void tst_PrintPreviewWindow::pagingForwardAndBack()
{
    show(150);
    PrintPreviewWindow *preview = PrintPreviewWindow::showPrintPreview(target(), std::make_unique<Host>(m_host));
    const int pages = preview->surface().pageCount();
    // With fewer than three pages there would be no middle page where both directions are open.
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QVERIFY(preview->nextButton()->isEnabled());
    // One click less than there are pages: with 5 pages, p runs from 2 to 5 and four clicks lead
    // from page 1 to 5.
    for (int p = 2; p <= pages; ++p)
        QTest::mouseClick(preview->nextButton(), Qt::LeftButton);
    QCOMPARE(preview->surface().currentPage(), pages);
    QVERIFY(!preview->nextButton()->isEnabled());
    QCOMPARE(m_host.status, QStringLiteral("Page %1 of %1").arg(pages));
    QTest::mouseClick(preview->previousButton(), Qt::LeftButton);
    QVERIFY(preview->nextButton()->isEnabled());
    // One step back has been made already. With 5 pages the preview is on page 4, and p = 4, 3, 2
    // gives the three clicks to page 1.
    for (int p = pages - 1; p > 1; --p)
        QTest::mouseClick(preview->previousButton(), Qt::LeftButton);
    QVERIFY(!preview->previousButton()->isEnabled());
    QCOMPARE(m_host.status, QStringLiteral("Page 1 of %1").arg(pages));
    // Only one preview at a time.
    QCOMPARE(PrintPreviewWindow::showPrintPreview(target(), std::make_unique<Host>(m_host)), preview);
    preview->close();
}

// A long preview could only be paged one page at a time, by its buttons: Page Down, Page Up,
// Home and End did nothing.
void tst_PrintPreviewWindow::pagingKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("page"); // 0: the last page, -1: the one before it
    QTest::newRow("Page Down: the next page") << QList<int>{Qt::Key_PageDown} << 2;
    QTest::newRow("Page Up on the first page stays") << QList<int>{Qt::Key_PageUp} << 1;
    QTest::newRow("End: the last page") << QList<int>{Qt::Key_End} << 0;
    QTest::newRow("End, Page Up") << QList<int>{Qt::Key_End, Qt::Key_PageUp} << -1;
    QTest::newRow("End, Page Down stays") << QList<int>{Qt::Key_End, Qt::Key_PageDown} << 0;
    QTest::newRow("End, Home: the first page") << QList<int>{Qt::Key_End, Qt::Key_Home} << 1;
}

void tst_PrintPreviewWindow::pagingKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, page);
    show(150);
    PrintPreviewWindow *preview = PrintPreviewWindow::showPrintPreview(target(), std::make_unique<Host>(m_host));
    const int pages = preview->surface().pageCount();
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    // Zero and negative values count from the end, as the number of pages is known only now: with
    // 5 pages, 0 gives 5 and -1 gives 4.
    const int expected = page > 0 ? page : pages + page;
    // setFocus() takes effect only in an active window, so the test waits for the activation.
    m_area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_area.get()));
    // From the Close button, where the focus is when the preview opens, and from the zoom list,
    // whose own Home and End would choose a zoom.
    for (QWidget *focus : {static_cast<QWidget *>(preview->findChild<QPushButton *>("closeButton")),
                           static_cast<QWidget *>(preview->zoomList())}) {
        // The round before ended on another page, so each round starts again from page 1.
        preview->goToPage(1);
        focus->setFocus();
        for (int key : keys)
            QTest::keyClick(focus, Qt::Key(key));
        QCOMPARE(preview->surface().currentPage(), expected);
        QCOMPARE(m_host.status, QStringLiteral("Page %1 of %2").arg(expected).arg(pages));
        // The surface, the status text and the page box must agree whichever way the page was
        // changed.
        QCOMPARE(preview->pageBox()->value(), expected);
    }
    // The keys were sent to the zoom list as well and must not have moved its selection.
    QCOMPARE(preview->zoomList()->currentText(), "100%");
    preview->close();
}

void tst_PrintPreviewWindow::firstLastAndPageBox()
{
    show(150);
    PrintPreviewWindow *preview = PrintPreviewWindow::showPrintPreview(target(), std::make_unique<Host>(m_host));
    const int pages = preview->surface().pageCount();
    QVERIFY(!preview->firstButton()->isEnabled());
    QTest::mouseClick(preview->lastButton(), Qt::LeftButton);
    QCOMPARE(preview->surface().currentPage(), pages);
    QVERIFY(!preview->lastButton()->isEnabled() && !preview->nextButton()->isEnabled());
    QTest::mouseClick(preview->firstButton(), Qt::LeftButton);
    QCOMPARE(preview->surface().currentPage(), 1);
    QVERIFY(preview->lastButton()->isEnabled());

    // A page typed into the box shows on Enter; a number beyond the pages shows the last one.
    QSpinBox *box = preview->pageBox();
    QCOMPARE(box->maximum(), pages);
    QCOMPARE(box->suffix(), QStringLiteral(" of %1").arg(pages));
    box->setFocus();
    // Selecting the old number first makes the typed digits replace it instead of being added to
    // it.
    box->selectAll();
    QTest::keyClicks(box, "3");
    QCOMPARE(preview->surface().currentPage(), 1); // not while typing
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(preview->surface().currentPage(), 3);
    QCOMPARE(m_host.status, QStringLiteral("Page 3 of %1").arg(pages));
    box->selectAll();
    QTest::keyClicks(box, "999");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(preview->surface().currentPage(), pages);
    preview->close();
}

void tst_PrintPreviewWindow::zoomList()
{
    show(10);
    PrintPreviewWindow *preview = PrintPreviewWindow::showPrintPreview(target(), std::make_unique<Host>(m_host));
    // The entry is found by its text, so the test does not depend on the order of the list.
    preview->zoomList()->setCurrentIndex(preview->zoomList()->findText("40%"));
    QCOMPARE(preview->surface().zoom(), 40);
    preview->close();
}

void tst_PrintPreviewWindow::closingRestoresTheMainWindow()
{
    show(150);
    // The row is read back below, because the grid may settle on another one than was asked for.
    m_grid->setTopRow(40);
    const int top = m_grid->topRow();
    const Qt::WindowStates state = m_docWindow->windowState();
    PrintPreviewWindow *preview = PrintPreviewWindow::showPrintPreview(target(), std::make_unique<Host>(m_host));
    QVERIFY(!m_host.barsVisible);
    // Scrolling behind the preview makes the restoring visible; without it the old row would
    // simply still be there.
    m_grid->setTopRow(1);
    QTest::keyClick(preview, Qt::Key_Escape);
    // The bars and the status text must be back as soon as the key is handled, without waiting for
    // the event loop.
    QVERIFY(m_host.barsVisible);
    QCOMPARE(m_host.status, QString());
    // The preview goes away later, through the event loop, so this check and the next one are
    // repeated until they hold or time out.
    QTRY_VERIFY(!PrintPreviewWindow::openPreview());
    QTRY_COMPARE(m_grid->topRow(), top);
    QCOMPARE(m_docWindow->windowState(), state);
}

void tst_PrintPreviewWindow::printPageRange()
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdfinfo is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath("range.pdf");
    show(250);
    bool selectionOffered = false;
    // The runner takes the place of the print dialog: it sets up the printer and returns true for
    // OK or false for Cancel. It holds the local variables by reference, so cleanup() removes it.
    PrintPreviewWindow::setPrintDialogRunner([&](QPrinter &printer, int pageCount, bool selection, QWidget *) {
        selectionOffered = selection;
        if (pageCount < 5)
            return false;
        // PDF output to a file makes the test independent of installed printers.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // Both calls are needed: the range mode tells the printer to use the limits, and the
        // limits are inclusive, so 2 to 3 makes two pages.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    });
    PrintPreviewWindow *preview = PrintPreviewWindow::showPrintPreview(target(), std::make_unique<Host>(m_host));
    // The same limit as in the runner, which cancels below five pages.
    QVERIFY(preview->surface().pageCount() >= 5);
    preview->printCommand();
    QVERIFY(selectionOffered); // from the preview, the page shown can be printed
    QCOMPARE(pdfPages(path), 2);
    preview->close();
}

void tst_PrintPreviewWindow::printWithoutPreviewOffersNoSelection()
{
    show(150);
    // The start values are the opposite of what is expected, so the checks can pass only if the
    // runner was really called.
    bool called = false, selectionOffered = true;
    int pages = 0;
    PrintPreviewWindow::setPrintDialogRunner([&](QPrinter &, int pageCount, bool selection, QWidget *) {
        called = true;
        selectionOffered = selection;
        pages = pageCount;
        return false; // Cancel: nothing is printed, no message
    });
    PrintPreviewWindow::printDocument(target(), std::make_unique<Host>(m_host));
    QVERIFY(called);
    QVERIFY(!selectionOffered);
    // The page count passed to the runner shows that the document was composed before the dialog
    // was asked.
    QVERIFY(pages >= 3);
    QVERIFY(m_host.messages.texts.isEmpty());
    QVERIFY(m_host.barsVisible);
    QVERIFY(!PrintPreviewWindow::openPreview());
}

void tst_PrintPreviewWindow::setupCancelLeavesThePages()
{
    show(400); // enough rows that Letter and Legal need different page counts
    PrintPreviewWindow *preview = PrintPreviewWindow::showPrintPreview(target(), std::make_unique<Host>(m_host));
    // Recomposing goes back to page 1, so staying on page 2 proves that it did not happen.
    QTest::mouseClick(preview->nextButton(), Qt::LeftButton);
    // setup() does not return while the dialog is open. The timer must be started before it and
    // fires in the dialog's own event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<PageSetupDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->reject();
    });
    preview->setup();
    QCOMPARE(preview->surface().currentPage(), 2); // not recomposed
    // A change recomposes and goes back to page 1.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<PageSetupDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QComboBox *>("paperCombo")->setCurrentIndex(1); // Legal
        dialog->findChild<QPushButton *>("okButton")->click();
    });
    // Read before setup(), which replaces the pages.
    const int before = preview->surface().pageCount();
    // Legal is 14 inches high and Letter 11. With very few pages the gain might not save a whole
    // one.
    QVERIFY(before >= 4);
    preview->setup();
    QCOMPARE(preview->surface().currentPage(), 1);
    QVERIFY2(preview->surface().pageCount() < before, "Legal pages hold more rows");

    // The close box after a change discards it like Cancel, and the preview composes again
    // (it stayed on its page): the same pages, from page 1.
    const int legal = preview->surface().pageCount();
    // Page 2 again, so that the return to page 1 below can be seen.
    QTest::mouseClick(preview->nextButton(), Qt::LeftButton);
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<PageSetupDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QComboBox *>("paperCombo")->setCurrentIndex(0); // Letter
        dialog->close();
    });
    preview->setup();
    QCOMPARE(preview->surface().currentPage(), 1);
    QCOMPARE(preview->surface().pageCount(), legal);
    // The record still holds the paper accepted with OK earlier; the Letter chosen before closing
    // never reached it.
    QCOMPARE(m_fixture->state.documentSlots.printOptions(m_fixture->doc->slot).paper, QPageSize::Legal);
    preview->close();
}

void tst_PrintPreviewWindow::setupFromThePreviewHidesPrintButtons()
{
    show(10);
    const int slot = m_fixture->doc->slot;
    for (bool fromPreview : {true, false}) {
        PageSetupModel model(m_fixture->state.documentSlots, slot);
        PageSetupDialog dialog(model, m_fixture->state.format, m_host.messages, "1/1/2000", 600, fromPreview);
        // isHidden() tells whether a button was hidden on purpose. isVisible() would be false for
        // both rounds, because the dialog is never shown.
        QCOMPARE(dialog.findChild<QPushButton *>("printButton")->isHidden(), fromPreview);
        QCOMPARE(dialog.findChild<QPushButton *>("printPreviewButton")->isHidden(), fromPreview);
        QCOMPARE(dialog.windowTitle(), "Page Setup");
        // The tab last used is the one shown next time.
        dialog.findChild<QTabWidget *>("tabs")->setCurrentIndex(3);
    }
    // lastTab counts from 1 and the tab widget from 0, so index 3 is stored as 4.
    QCOMPARE(PageSetupDialog::lastTab, 4);
    const PrintOptions before = m_fixture->state.documentSlots.printOptions(slot);
    PageSetupModel model(m_fixture->state.documentSlots, slot);
    PageSetupDialog dialog(model, m_fixture->state.format, m_host.messages, "1/1/2000", 600, false);
    QCOMPARE(dialog.findChild<QTabWidget *>("tabs")->currentIndex(), 3);
    // Position 3 is the default of 80 rows, so filling the slider has not altered the pending
    // value.
    QCOMPARE(dialog.findChild<QSlider *>("lineSpacingSlider")->value(), 3);
    dialog.findChild<QPushButton *>("okButton")->click();
    QCOMPARE(dialog.outcome(), PageSetupDialog::Outcome::Ok);
    QCOMPARE(m_fixture->state.documentSlots.printOptions(slot), before); // nothing touched, nothing changed
}

void tst_PrintPreviewWindow::marginsTooBigKeepsTheDialogOpen()
{
    show(10);
    const int slot = m_fixture->doc->slot;
    PageSetupModel model(m_fixture->state.documentSlots, slot);
    // A first column of 720 twips is just too wide: margins of 4 inches on both sides of a Letter
    // page leave 12240 - 11520 = 720, and the column must be narrower than that.
    PageSetupDialog dialog(model, m_fixture->state.format, m_host.messages, "1/1/2000", 720, false);
    dialog.show();
    auto *left = dialog.findChild<QLineEdit *>("marginLeftEdit");
    auto *right = dialog.findChild<QLineEdit *>("marginRightEdit");
    for (QLineEdit *box : {left, right}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "4");
    }
    dialog.findChild<QPushButton *>("okButton")->click();
    // The message goes to the recording sink, so click() returns and the test can go on.
    QCOMPARE(m_host.messages.texts, QStringList{"The Margins are too Big"});
    QVERIFY(dialog.isVisible());
    // A refused OK keeps what was typed in the pending copy, while the record still has its margin
    // of 0.25.
    QCOMPARE(model.pending().marginLeft, 4.0f);
    QCOMPARE(m_fixture->state.documentSlots.printOptions(slot).marginLeft, 0.25f);
    dialog.findChild<QPushButton *>("cancelButton")->click();
    QCOMPARE(m_fixture->state.documentSlots.printOptions(slot).changedInDialog, false);
}

// The margins showed a bare number: in inches where the paper is Letter, in centimetres
// elsewhere, each with its unit beside it; the file keeps inches.
void tst_PrintPreviewWindow::marginsInTheLocalesUnit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown"); // the left margin of 0.25 in
    QTest::addColumn<QString>("unit");
    // The record is kept in inches as a float: 2 typed as centimetres becomes 2 / 2.54, about
    // 0.787.
    QTest::addColumn<float>("typed2"); // the record once "2" is typed
    QTest::newRow("en_US: inches") << "en_US"
                                   << "0.25"
                                   << "in" << 2.0f;
    QTest::newRow("fr_CA: inches, the Letter paper's") << "fr_CA"
                                                       << "0,25"
                                                       << "in" << 2.0f;
    // 0.25 inches are 0.635 cm, shown with two decimals and the locale's comma as 0,64.
    QTest::newRow("fr_FR: centimetres") << "fr_FR"
                                        << "0,64"
                                        << "cm" << float(2 / 2.54);
    QTest::newRow("de_DE: centimetres") << "de_DE"
                                        << "0,64"
                                        << "cm" << float(2 / 2.54);
}

void tst_PrintPreviewWindow::marginsInTheLocalesUnit()
{
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    QFETCH(QString, unit);
    QFETCH(float, typed2);
    show(10);
    // Set before the dialog is built, since it is given the format in its constructor and fills
    // its boxes from it.
    m_fixture->state.format.setLocale(QLocale(locale));
    const int slot = m_fixture->doc->slot;
    PageSetupModel model(m_fixture->state.documentSlots, slot);
    PageSetupDialog dialog(model, m_fixture->state.format, m_host.messages, "1/1/2000", 600, false);
    dialog.show();
    auto *left = dialog.findChild<QLineEdit *>("marginLeftEdit");
    auto *top = dialog.findChild<QLineEdit *>("marginTopEdit");
    QCOMPARE(left->text(), shown);
    // The unit is part of the accessible name too, so a screen reader announces it with the box.
    QVERIFY2(left->accessibleName().endsWith(QStringLiteral("(%1)").arg(unit)), qPrintable(left->accessibleName()));
    QStringList units;
    // The labels are found by their text among the children of the box's parent, which holds all
    // four margins.
    for (QLabel *label : left->parentWidget()->findChildren<QLabel *>())
        if (label->text() == unit)
            units << label->text();
    QCOMPARE(units.size(), 4); // beside each margin
    // Just the top margin is typed into; the left one stays alone to show what OK does with an
    // untouched box.
    top->setFocus();
    top->selectAll();
    QTest::keyClicks(top, "2");
    dialog.findChild<QPushButton *>("okButton")->click();
    const PrintOptions &record = m_fixture->state.documentSlots.printOptions(slot);
    QCOMPARE(record.marginTop, typed2);
    // Reading the shown 0,64 cm back would give about 0.252 inches and change the file a little
    // each time OK is pressed.
    QCOMPARE(record.marginLeft, 0.25f); // untouched: not through a rounding to the unit shown
}

// The command line printed in DejaVu Sans, where every "08-May-2000" of a narrow "Date" column
// wrapped: 3215 pages where the preview had 1637.
void tst_PrintPreviewWindow::commandLinePrintsThePagesOfThePreview()
{
    // The wide date format in columns of 1000 twips makes wrapping depend on the font, so a
    // different font would change the page count.
    show(400, 1000, "dd-MMM-yyyy");
    PrintPreviewWindow *preview = PrintPreviewWindow::showPrintPreview(target(), std::make_unique<Host>(m_host));
    QVERIFY(preview);
    const PageSurface &desktop = preview->surface();
    // The command line's composition: the document's own tables, no window.
    const ScheduleTable table(*m_fixture->doc, m_fixture->columns(), m_fixture->state.format);
    PageSurface cli;
    // The input comes from the same target as the preview's, which leaves the way of composing as
    // the difference under test.
    QVERIFY(PageComposer(table, PrintCommands::compositionInput(target()), cli).composePages());
    // Checked before the loop, which asks both surfaces for the same page numbers.
    QCOMPARE(cli.pageCount(), desktop.pageCount());
    // QFontInfo reports the font really used after matching, not the family that was asked for.
    QCOMPARE(QFontInfo(cli.fonts().front()).family(), QStringLiteral("Liberation Sans"));
    for (int p = 1; p <= cli.pageCount(); ++p) {
        const auto &a = desktop.page(p), &b = cli.page(p);
        // The loop below uses one index for both lists, so they must be equally long.
        QCOMPARE(b.ops.size(), a.ops.size());
        for (size_t i = 0; i < a.ops.size(); ++i) {
            const QString where = QStringLiteral("page %1, drawing %2").arg(p).arg(i);
            QVERIFY2(desktop.opText(a, a.ops[i]) == cli.opText(b, b.ops[i]),
                     qPrintable(where + ": " + desktop.opText(a, a.ops[i]) + " / " + cli.opText(b, b.ops[i])));
            // Drawings are compared in order by position and width, so a shifted column is found
            // even where the texts agree.
            QVERIFY2(a.ops[i].x == b.ops[i].x && a.ops[i].y == b.ops[i].y && a.ops[i].w == b.ops[i].w,
                     qPrintable(where));
        }
    }
    preview->close();
}

// The header's date was the locale's short date ("25 Dec 2026") whatever the program showed.
void tst_PrintPreviewWindow::headerDateFollowsTheDateFormat()
{
    show(10, 800, "yyyy-MMM-dd");
    // A reference to the record itself: the choices must be in place before the preview opens and
    // composes its pages.
    PrintOptions &options = m_fixture->state.documentSlots.printOptions(m_fixture->doc->slot);
    options.headerChoice = HeaderFooterChoice::Date;
    options.footerChoice = HeaderFooterChoice::DateAndPage;
    const QString today = m_fixture->state.format.locale().toString(QDate::currentDate(), "yyyy-MMM-dd");
    PrintPreviewWindow *preview = PrintPreviewWindow::showPrintPreview(target(), std::make_unique<Host>(m_host));
    // The bars separate the left, centre and right parts. The date stands in the centre with
    // nothing beside it; in the footer, "Page 1" takes the right part.
    QCOMPARE(preview->surface().headerText(1), "|" + today + "|");
    QCOMPARE(preview->surface().footerText(1), "|" + today + "|Page 1");
    preview->close();
    // The page setup dialog's samples show the same date.
    PageSetupModel model(m_fixture->state.documentSlots, m_fixture->doc->slot);
    PageSetupDialog dialog(model, m_fixture->state.format, m_host.messages, "1/1/2000", 800, false);
    auto *header = dialog.findChild<QTableWidget *>("headerSample");
    QVERIFY(header);
    QStringList cells;
    // The cells are searched as a whole, so the check does not depend on the column in which the
    // sample puts the date.
    for (int c = 0; c < header->columnCount(); ++c)
        cells << header->item(0, c)->text();
    QVERIFY2(cells.contains(today), qPrintable(cells.join('|')));
}

// Supplies main() with the application object that the widgets need. The moc output is included
// after it because the test class is defined in this source and not in a header.
QTEST_MAIN(tst_PrintPreviewWindow)
#include "tst_printpreviewwindow.moc"
