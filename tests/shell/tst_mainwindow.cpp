// Widget tests of the main window: enabling rules, the document lifecycle through the fake
// seams (close prompt, failed saves, recent files), the progress bar and the hidden grids.
#include "core/appstate.h"
#include "core/functions.h"
#include "documents/documentfile.h"
#include "editing/documenteditor.h"
#include "shellfixture.h"
#include "ui/shell/dialogs/helpwindow.h"
#include "ui/shell/platform/shellsettings.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/shell/windows/hiddentablesview.h"
#include "ui/shell/windows/mainstatusbar.h"
#include "ui/shell/windows/startpanel.h"
#include "ui/views/documentgrid.h"
#include "ui/views/schedulegrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <memory>

#include <cstdio>

// Drives a MainWindow through its actions, key events and document lifecycle while fakes stand in
// for the message boxes, the file dialogs and the loan wizard. A test queues answers in
// m_messages.answers or m_dialogs before it acts, then reads the recorded boxes and proposals to
// see what was asked. init() starts the window and cleanup() stops it around every run. Several
// tests delete m_main and build another on the same m_state to imitate the next start; what must
// survive that, such as the placement and the recent files, is read back from the settings store.
class tst_MainWindow : public QObject, public ShellFixture<>
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around every data row, not once for a whole table, so rows
    // do not share a main window.
    void init();
    void cleanup();

    void menuItems_data();
    void menuItems();
    void enablingWithoutDocuments();
    void enablingWithDocument();
    void pasteFollowsClipboard();
    void closingLastDocumentLeavesNewAndOpen();
    void untitledNumberingReusesFreedSlot();
    void wizardCancelLeavesNoWindow();
    void closePrompt_data();
    void closePrompt();
    void failedSaveKeepsWindowAndChanges();
    void saveAsFailureLeavesExistingFileAndRecentList();
    void askSaveFileNameExtension_data();
    void askSaveFileNameExtension();
    void saveAsProposesTheTitle_data();
    void saveAsProposesTheTitle();
    void exitStopsAtCancel();
    void exitAsksBeforeClosingAnything();
    void openMissingFileRemovesRecentEntry();
    void openFile_data();
    void openFile();
    void commandLinePathOpensLikeRecentFile();
    void commandLineRelativePathIsListedOnce();
    void toolbarHasNoFramePopupMenu();
    void recentFilesMenuFollowsList();
    void propertiesTitleEditMarksChangedWithoutRecompute();
    void progressBarTakesStatusBarPlace();
    void toggleHiddenTables();
    void autoFitKeepsTopRowAndMarksChanged();
    void ctrlASelectsTheWholeGrid();
    void startPanelInAnEmptyWindow();
    void f1OpensTheChapterOfTheWindowInFront();
    void placementRoundTrip();
    void maximisedKeepsNormalPlacement();
    void placementOffEveryScreenStartsAtDefault();
    void damagedFileFirstSaveAsks_data();
    void damagedFileFirstSaveAsks();
    void damagedFileSavedOnCloseAsks();
    void saveAfterAnotherProgramWroteTheFileAsks_data();
    void saveAfterAnotherProgramWroteTheFileAsks();
    void changedFileOffersReloadWhenInFront();
    void defaultsFromTheLocale_data();
    void defaultsFromTheLocale();

private:
    DocumentWindow *newDoc();
    // Buttons are numbered from 1 and separators count, so button 3 is toolBarButtons[2]. The
    // number must be 1 or more, since 0 would wrap round to a huge index. The result is null for
    // an action that has no widget on the bar.
    QWidget *toolButton(int button) const
    {
        return m_main->toolBar()->widgetForAction(m_main->actions().toolBarButtons[size_t(button - 1)]);
    }
    // Closes the window as its close button would, then deletes it now rather than at the next
    // turn of the event loop. After an accepted close `child` is no longer valid. A refused close
    // is not reported, so the answer to a prompt must be queued before the call.
    void closeWindow(DocumentWindow *child)
    {
        child->subWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The sample car loan written to `path` by another program, with a lump sum of `amount` on
    // 15 March 2027: over the file in place, or as a new file put in its place (as a safe save
    // does). Returns the bytes written.
    static QByteArray writeElsewhere(const QString &path, bool inPlace, int amount)
    {
        // The bytes come from the sample, not from `path`, so whatever the document under test has
        // saved there is gone afterwards.
        QFile source(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva"));
        if (!source.open(QIODevice::ReadOnly))
            return {};
        QByteArray bytes = source.readAll();
        // The file holds the date as a whole day number, hence the integer type before it is
        // turned into text.
        const qint64 day = qint64(Functions::fromQDate(QDate(2027, 3, 15)));
        // The section line goes from 0 to 1 as its one record is added below it. The text must
        // match with its \r\n line end: replace() changes nothing when it finds no match, and the
        // result would be the plain sample without a lump sum.
        bytes.replace("\"[LumpSums]\",2,0\r\n",
                      "\"[LumpSums]\",2,1\r\n\"Date\"," + QByteArray::number(day) + "\r\n\"Amount\","
                          + QByteArray::number(amount) + "\r\n");
        // Written over in place, the file stays the same one with new contents. Otherwise the
        // bytes go to a second file beside it, which then takes over the name.
        QFile out(inPlace ? path : path + QStringLiteral(".new"));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
            return {};
        // Closed before the rename, so that the buffered bytes are in the file by the time it
        // takes the name.
        out.close();
        // The C function replaces a file that already has the name; QFile::rename() refuses to do
        // so.
        if (!inPlace
            && ::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
            return {};
        return bytes;
    }
    // A file that is missing or cannot be opened gives an empty array, so comparing the result
    // with bytes known not to be empty fails, as it should, instead of stopping the test.
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The document window `child` comes to the front again, after `other` was.
    void bringToFront(DocumentWindow *other, DocumentWindow *child)
    {
        // The other window goes first because activating the one already in front changes nothing,
        // and no activation would be noticed.
        m_main->mdiArea()->setActiveSubWindow(other->subWindow());
        m_main->mdiArea()->setActiveSubWindow(child->subWindow());
        // Runs what the activation has queued. A question may still come later than this, so
        // callers wait for it themselves.
        QCoreApplication::processEvents();
    }
};

// Qt Test calls this once, before the first init(), so no main window is started ahead of it.
void tst_MainWindow::initTestCase() { useTemporarySettings(); }

void tst_MainWindow::init() { startMain(); }

void tst_MainWindow::cleanup() { stopMain(); }

// Makes a document through the same call as the New command, with the fake wizard answering. Its
// document counts as changed from the start, so closing it asks unless the undo stack is set clean
// first. The result can be null, and a schedule of one row or none only warns: QVERIFY cannot be
// used in a function that returns a value, so the callers check.
DocumentWindow *tst_MainWindow::newDoc()
{
    DocumentWindow *child = m_main->lifecycle().newDocument();
    if (!child || child->doc().schedule.rowCount() <= 1)
        qWarning("New gave no computed document");
    return child;
}

// The rows hold whole menus, in order, with separators and the & of the access keys, so adding,
// moving or renaming an item means changing its row here. Items that are hidden in a window
// without documents or recent files do not appear.
void tst_MainWindow::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items"); // caption, a tab and the shortcut; "-" a separator
    QTest::newRow("File") << QStringLiteral("&File")
                          << QStringList{"&New...\tCtrl+N",
                                         "&Open...\tCtrl+O",
                                         "&Close\tCtrl+W",
                                         "-",
                                         "&Save\tCtrl+S",
                                         "Save &As...",
                                         "&Export Schedule as CSV...",
                                         "Export Schedule as Spreads&heet...",
                                         "-",
                                         "Propert&ies...\tCtrl+I",
                                         "A&ffordability...",
                                         "-",
                                         "Page Set&up...",
                                         "Print Pre&view",
                                         "&Print...\tCtrl+P",
                                         "Export to P&DF...",
                                         "-",
                                         "E&xit"};
    QTest::newRow("Edit")
        << QStringLiteral("&Edit")
        << QStringList{
               "&Undo\tCtrl+Z",           "&Redo\tCtrl+Shift+Z", "-", "Cu&t\tCtrl+X",          "&Copy\tCtrl+C",
               "&Paste\tCtrl+V",          "Select &All\tCtrl+A", "-", "&Lump Sums...\tCtrl+L", "Prepay&ment Plan...",
               "C&hange Rate...",         "Re&new at End of Term..."};
    QTest::newRow("View")
        << QStringLiteral("&View")
        << QStringList{"&Details", "&Summary",   "-", "&Toolbar", "Status &Bar", "-", "T&ime Left to Amortize...",
                       "-",        "&Options..."};
    QTest::newRow("Format") << QStringLiteral("F&ormat")
                            << QStringList{"Align &Left", "&Center", "Align &Right", "-", "&AutoFit Columns"};
    QTest::newRow("Tools") << QStringLiteral("&Tools") << QStringList{"Prepayment &Penalty...", "&Refinance..."};
    QTest::newRow("Window") << QStringLiteral("&Window")
                            << QStringList{"&Cascade",
                                           "Tile &Horizontal",
                                           "Tile &Vertical",
                                           "&Arrange Icons",
                                           "&Tabs",
                                           "-",
                                           "Co&mpare Loans...",
                                           "Compare &with this loan without its changes"};
    QTest::newRow("Help") << QStringLiteral("&Help")
                          << QStringList{"&Contents", "Help on This &Window\tF1", "-", "&About Prentiva..."};
    // An empty menu title stands for the pop-up menu of the document. Its items are actions of
    // their own and carry no shortcut: in Qt the same key on two enabled actions of a window is
    // ambiguous and triggers neither.
    QTest::newRow("pop-up") << QString()
                            << QStringList{"&Undo",
                                           "-",
                                           "Cu&t",
                                           "&Copy",
                                           "&Paste",
                                           "-",
                                           "&Lump Sum...",
                                           "-",
                                           "&AutoFit Columns",
                                           "-",
                                           "T&ime Left to Amortize...",
                                           "-",
                                           "&Detailed View",
                                           "&Summary View"};
}

void tst_MainWindow::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    // For a named menu this starts as null and the loop below fills it in. For the pop-up it is
    // set already, and the loop leaves it alone.
    QMenu *shown = menu.isEmpty() ? m_main->contextMenu() : nullptr;
    for (QAction *title : m_main->menuBar()->actions())
        if (!shown && title->text() == menu)
            shown = title->menu();
    // A title that differs in a single character, the & included, ends the test here, before the
    // null menu is used.
    QVERIFY2(shown, qPrintable(menu));
    QStringList actual;
    for (QAction *item : shown->actions()) {
        if (!item->isVisible())
            continue; // the recent files, none yet
        if (item->isSeparator()) {
            actual << QStringLiteral("-");
            continue;
        }
        // PortableText spells keys the same on every platform and in every language, so "Ctrl+N"
        // in a row matches anywhere.
        const QString keys = item->shortcut().toString(QKeySequence::PortableText);
        actual << (keys.isEmpty() ? item->text() : item->text() + QLatin1Char('\t') + keys);
    }
    QCOMPARE(actual, items);
}

// With no document open, just what can start or leave the program, or change the frame, may be
// enabled; every command that would need a document must be off, in the menus and on the toolbar.
void tst_MainWindow::enablingWithoutDocuments()
{
    m_main->updateMenus();
    const MainActions &a = m_main->actions();
    for (QAction *on : {a.newAction, a.openAction, a.exitAction, a.toolbarAction, a.statusBarAction})
        QVERIFY2(on->isEnabled(), qPrintable(on->text()));
    for (QAction *off : {a.closeAction,         a.saveAction,         a.saveAsAction,    a.propertiesAction,
                         a.pageSetupAction,     a.printPreviewAction, a.printAction,     a.undoAction,
                         a.cutAction,           a.copyAction,         a.pasteAction,     a.lumpSumsAction,
                         a.detailsAction,       a.summaryAction,      a.timeLeftAction,  a.optionsAction,
                         a.alignLeftAction, a.autoFitAction,    a.cascadeAction, a.arrangeIconsAction})
        QVERIFY2(!off->isEnabled(), qPrintable(off->text()));
    for (int button = 1; button <= 17; ++button) {
        QWidget *widget = toolButton(button);
        // Separators hold a place in the numbering but have no enabled state to check, so they are
        // passed over.
        if (a.toolBarButtons[size_t(button - 1)]->isSeparator())
            continue;
        QVERIFY2(widget, qPrintable(QStringLiteral("button %1 has no widget").arg(button)));
        // Buttons 1 and 2 are New and Open: the comparison expects true for those two and false
        // from button 3 on.
        QCOMPARE(widget->isEnabled(), button <= 2);
    }
}

void tst_MainWindow::enablingWithDocument()
{
    QVERIFY(newDoc());
    m_main->updateMenus();
    const MainActions &a = m_main->actions();
    for (QAction *on : {a.closeAction, a.saveAction, a.saveAsAction, a.propertiesAction, a.printAction,
                        a.copyAction, a.lumpSumsAction, a.detailsAction, a.timeLeftAction, a.autoFitAction,
                        a.tileVerticalAction, a.contextCopyAction, a.contextLumpSumsAction})
        QVERIFY2(on->isEnabled(), qPrintable(on->text()));
    // A new document counts as changed, yet there is no edit to take back, so Undo must be off.
    // The changed mark and the undo list must not be taken for the same thing.
    for (QAction *off : {a.undoAction, a.cutAction, a.contextUndoAction, a.contextCutAction})
        QVERIFY2(!off->isEnabled(), qPrintable(off->text()));
    // The menu bar and the pop-up have separate actions for the same view, so both check marks are
    // looked at; one could lag behind the other.
    QVERIFY(a.detailsAction->isChecked());
    QVERIFY(a.contextDetailedViewAction->isChecked());
    for (int button = 1; button <= 17; ++button) {
        if (a.toolBarButtons[size_t(button - 1)]->isSeparator())
            continue;
        QCOMPARE(toolButton(button)->isEnabled(), button != 17); // DebugGrid never
    }
    // The keys are the data of the button actions with the separators left out. The lambda is
    // called on the spot so that the finished list can be const.
    const QStringList keys = [&] {
        QStringList k;
        for (QAction *b : a.toolBarButtons)
            if (!b->isSeparator())
                k << b->data().toString();
        return k;
    }();
    QCOMPARE(keys,
             (QStringList{"New", "Open", "Save", "Print", "PrintPreview", "Copy", "Left", "Center", "Right",
                          "DetailedView", "SummaryView", "DebugGrid"}));
    // The index counts separators: Print Preview is the fifth key in the list above but has index
    // 5, the sixth place.
    QCOMPARE(a.toolBarButtons[5]->toolTip(), QStringLiteral("Show the pages as they will print"));
    QCOMPARE(a.toolBarButtons[0]->toolTip(), QStringLiteral("New (Ctrl+N)")); // with its key
    // QAction::toolTip() falls back on the action's text when no tip is set, so an empty result
    // means that the text is empty too.
    QCOMPARE(a.toolBarButtons[16]->toolTip(), QString());
}

// The first checks need a clipboard without text, and the text set further down stays there when
// the test ends. A test that copies something must therefore come after this one in the class.
void tst_MainWindow::pasteFollowsClipboard()
{
    QVERIFY(newDoc());
    const MainActions &a = m_main->actions();
    // Qt emits this signal just before a menu opens. Emitting it by hand brings the enabled states
    // up to date without showing a menu that someone would have to close.
    emit m_main->contextMenu()->aboutToShow();
    QVERIFY2(!a.pasteAction->isEnabled(), "empty clipboard");
    QVERIFY(!a.contextPasteAction->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("7.25%"));
    emit m_main->contextMenu()->aboutToShow();
    QVERIFY(a.pasteAction->isEnabled());
    QVERIFY(a.contextPasteAction->isEnabled());
    // The pop-up's view and fitting items are always offered.
    QVERIFY(a.contextAutoFitAction->isEnabled());
    QVERIFY(a.contextTimeLeftAction->isEnabled());
}

void tst_MainWindow::closingLastDocumentLeavesNewAndOpen()
{
    DocumentWindow *first = newDoc();
    DocumentWindow *second = newDoc();
    QVERIFY(first && second);
    // Both documents are new and so changed, and each close uses up one answer.
    m_messages.answers = {MessageSink::Answer::No, MessageSink::Answer::No};
    closeWindow(second);
    // One document is still open, so the document commands stay on; only closing the last one may
    // turn them off.
    QVERIFY(toolButton(3)->isEnabled());
    closeWindow(first);
    QVERIFY(m_main->documents().isEmpty());
    QVERIFY(!toolButton(3)->isEnabled());
    QVERIFY(toolButton(1)->isEnabled() && toolButton(2)->isEnabled());
    QCOMPARE(m_main->activeDocument(), nullptr);
}

void tst_MainWindow::untitledNumberingReusesFreedSlot()
{
    QStringList captions;
    QList<DocumentWindow *> children;
    for (int i = 0; i < 3; ++i) {
        children << newDoc();
        captions << children.last()->caption();
    }
    QCOMPARE(captions, (QStringList{"Untitled1", "Untitled2", "Untitled3"}));
    // Until the first save the file name is just the caption, without a folder or an extension.
    QCOMPARE(children[1]->doc().fileName, QStringLiteral("Untitled2"));
    // Slots count from 1, in step with the number in the caption.
    QCOMPARE(children[1]->doc().slot, 2);
    m_messages.answers = {MessageSink::Answer::No};
    // Frees slot 1 while 2 and 3 are still held. The next document must take 1 again, so the count
    // stays at 3; a counter that merely went up would give Untitled4 and a fourth slot.
    closeWindow(children[0]);
    QVERIFY(m_state->documentSlots.state(1).vacant);
    QCOMPARE(newDoc()->caption(), QStringLiteral("Untitled1"));
    QCOMPARE(m_state->documentSlots.count(), 3);
}

// A cancelled wizard must leave nothing behind: no document, no empty window in the area, no
// prompt and no slot in use.
void tst_MainWindow::wizardCancelLeavesNoWindow()
{
    m_wizard.cancel = true;
    QCOMPARE(m_main->lifecycle().newDocument(), nullptr);
    // A window given up may be waiting for its deferred deletion; this carries it out, so that the
    // list of subwindows below shows the final state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_main->documents().isEmpty());
    // Looked at apart from documents(), which would not show an empty window left in the area.
    QVERIFY(m_main->mdiArea()->subWindowList().isEmpty());
    QVERIFY2(m_messages.boxes.isEmpty(), "no prompt for a cancelled New");
    QVERIFY(m_state->documentSlots.state(1).vacant);
    // Only the window given up closed unasked: the next new document is asked about.
    m_wizard.cancel = false;
    DocumentWindow *next = newDoc();
    QVERIFY(next);
    // No answer is queued for this prompt, and the fake then acts as Cancel. That the close is
    // refused proves that the question was asked.
    QVERIFY2(!next->subWindow()->close(), "Cancel of the close prompt keeps it open");
    QCOMPARE(m_messages.boxes.size(), 1);
    m_messages.answers = {MessageSink::Answer::No};
    closeWindow(next);
}

void tst_MainWindow::closePrompt_data()
{
    // A window can close without being saved, as it does after No, so "closes" and "saved" are
    // separate columns. An answer of -1 queues nothing, for the row that expects no prompt.
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("dialogAnswer"); // "" the save dialog is cancelled, "ok" a good path
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");

    QTest::newRow("unchanged closes without asking") << false << -1 << "" << true << false;
    QTest::newRow("No closes without saving") << true << int(MessageSink::Answer::No) << "" << true << false;
    QTest::newRow("Cancel keeps it open") << true << int(MessageSink::Answer::Cancel) << "" << false << false;
    QTest::newRow("Yes, save dialog cancelled keeps it open")
        << true << int(MessageSink::Answer::Yes) << "" << false << false;
    QTest::newRow("Yes, saved under the chosen name closes")
        << true << int(MessageSink::Answer::Yes) << "ok" << true << true;
}

void tst_MainWindow::closePrompt()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(QString, dialogAnswer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);

    DocumentWindow *child = newDoc();
    QVERIFY(child);
    // A new document is changed already, so the unchanged row has to be made by declaring the
    // present state clean.
    if (!changed)
        child->editor()->undoStack()->setClean();
    if (answer >= 0)
        m_messages.answers = {MessageSink::Answer(answer)};
    // The name has no extension on purpose: the fake dialog returns "closed", and the file must
    // turn up as "closed.pva".
    const QString path = m_files.filePath(QStringLiteral("closed"));
    if (!dialogAnswer.isEmpty())
        m_dialogs.saveAnswers = {path};

    // close() returns false when the window refuses, which is how Cancel, or a cancelled save
    // dialog after Yes, reaches the caller. The window must not be used again after an accepted
    // close.
    const bool closed = child->subWindow()->close();
    QCOMPARE(closed, closes);
    QCOMPARE(m_main->documents().isEmpty(), closes);
    if (changed) {
        QVERIFY(!m_messages.boxes.isEmpty());
        const FakeMessages::Box &box = m_messages.boxes.first();
        QCOMPARE(box.text, QStringLiteral("Do you want to save the changes you made to 'Untitled1'?"));
        QCOMPARE(box.title, QStringLiteral("Prentiva"));
        QCOMPARE(box.icon, MessageSink::Icon::Information);
        QVERIFY(box.question);
    } else {
        QVERIFY(m_messages.boxes.isEmpty());
    }
    // The dialog is to propose the title the wizard gave the loan, not the caption "Untitled1"
    // that the prompt shows.
    if (answer == int(MessageSink::Answer::Yes))
        QCOMPARE(m_dialogs.saveDefaults, QStringList{"Sample.pva"}); // the loan's title
    // A name without any period gets the extension.
    QCOMPARE(QFile::exists(path + QLatin1String(".pva")), saved);
    // The one box is the close prompt itself: a save that works reports nothing more.
    if (saved) {
        QCOMPARE(m_main->recentFiles(), QStringList{path + QLatin1String(".pva")});
        QCOMPARE(m_messages.boxes.size(), 1);
    }
}

void tst_MainWindow::failedSaveKeepsWindowAndChanges()
{
    // Regression: the close prompt closed the window even when its save failed.
    DocumentWindow *child = newDoc();
    QVERIFY(child);
    // An ordinary file in the place of a folder makes the save fail whatever rights the user
    // running the test has; a write-protected folder would not stop an administrator.
    QFile blocker(m_files.filePath(QStringLiteral("notadir")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = blocker.fileName() + QLatin1String("/loan.pva"); // its folder is a file
    m_messages.answers = {MessageSink::Answer::Yes};
    m_dialogs.saveAnswers = {path};

    // The Yes leads to a save that fails, and the failure must travel back through the prompt to
    // refuse the close. If it were dropped on the way, the window would go and the loan with it.
    QVERIFY2(!child->subWindow()->close(), "the window must stay open");
    QCOMPARE(m_main->documents().size(), 1);
    QVERIFY(child->editor()->isChanged());
    // A failed save must not turn the document into a named one: its slot stays untitled and its
    // caption stays as it was, so the next Save asks for a name again.
    QVERIFY(m_state->documentSlots.state(child->slot()).untitled);
    QCOMPARE(child->caption(), QStringLiteral("Untitled1"));
    // The first box is the close prompt, the second the report of the failure, which has to name
    // the path that could not be written.
    QCOMPARE(m_messages.boxes.size(), 2);
    const FakeMessages::Box &failure = m_messages.boxes.at(1);
    QVERIFY2(failure.text.contains(path), qPrintable(failure.text));
    QCOMPARE(failure.title, QStringLiteral("Prentiva 3.0"));
    QVERIFY(m_main->recentFiles().isEmpty());

    // Closing again asks again; No now discards.
    m_messages.answers = {MessageSink::Answer::No};
    // The failed attempt leaves no trace in the prompt: it asks again, and now No closes the
    // window without a file.
    QVERIFY(child->subWindow()->close());
}

// Three saves in a row: one over an existing file that works, one into a folder that does not
// exist, and one onto a folder. After the second the document must still belong to the first file.
void tst_MainWindow::saveAsFailureLeavesExistingFileAndRecentList()
{
    // Regression: Save As deleted the existing file before the new one was written.
    DocumentWindow *child = newDoc();
    QVERIFY(child);
    const QString target = m_files.filePath(QStringLiteral("keep.pva"));
    {
        QFile existing(target);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("previous contents");
    }
    // A first Save As to a good path, then one that cannot be written.
    m_dialogs.saveAnswers = {target};
    QVERIFY(m_main->lifecycle().saveAs(*child));
    QCOMPARE(child->caption(), QStringLiteral("keep.pva"));
    QVERIFY(!child->editor()->isChanged());
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray contents = written.readAll();
    // The old text is gone and a document is there in its place. The section name is accepted with
    // or without quotes.
    QVERIFY(contents.startsWith("\"[Application]\"") || contents.startsWith("[Application]"));
    written.close();

    // Makes the document count as changed without an edit: the undo stack then has no clean state
    // at all. The check after the failed save needs this, to see that the failure does not mark
    // the document as saved.
    child->editor()->undoStack()->resetClean(); // changed since
    const QString bad = m_files.filePath(QStringLiteral("missing/dir/other.pva"));
    m_dialogs.saveAnswers = {bad};
    QVERIFY(!m_main->lifecycle().saveAs(*child));
    QCOMPARE(child->caption(), QStringLiteral("keep.pva"));
    // The name changes only once the file is written. If it changed earlier, the next plain Save
    // would go to a path that does not work.
    QCOMPARE(child->doc().fileName, target);
    QVERIFY(child->editor()->isChanged());
    QCOMPARE(m_main->recentFiles(), QStringList{target});
    QVERIFY(m_messages.boxes.last().text.contains(bad));
    // Only the save that worked may give the next dialog its folder.
    QCOMPARE(m_dialogs.savedPaths, QStringList{target});
    QCOMPARE(m_dialogs.saveTitles, (QStringList{"Save As", "Save As"}));
    // The reason is a sentence of its own (it read "could not be saved.\nit is a folder").
    const QString folder = m_files.filePath(QStringLiteral("folder.pva"));
    // A folder that already has the chosen name cannot be replaced by a file, whatever its
    // extension says.
    QVERIFY(QDir().mkdir(folder));
    m_dialogs.saveAnswers = {folder};
    QVERIFY(!m_main->lifecycle().saveAs(*child));
    const QStringList lines = m_messages.boxes.last().text.split('\n');
    // value(1) gives an empty string when the message has a single line, so the comparison fails
    // with both texts shown, where at(1) would stop the program.
    QCOMPARE(lines.value(1), QStringLiteral("It is a folder."));
}

// What counts is a period in the file name, after the last slash. "/home/jean.tremblay/home" has
// one in a folder and still gets ".pva", while "home.txt" is left alone.
void tst_MainWindow::askSaveFileNameExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no period anywhere gets .pva") << "/loans/home"
                                                  << "/loans/home.pva";
    // Used to be written without an extension, which the Open dialog does not list.
    QTest::newRow("a period in a folder only: .pva too") << "/home/jean.tremblay/home"
                                                         << "/home/jean.tremblay/home.pva";
    QTest::newRow("own extension kept") << "/loans/home.txt"
                                        << "/loans/home.txt";
    QTest::newRow("cancelled gives nothing") << ""
                                             << "";
}

void tst_MainWindow::askSaveFileNameExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    m_dialogs.saveAnswers = {chosen};
    // The proposed name passed in has no part in the result: what comes back is the name chosen,
    // completed, or nothing after a cancelled dialog.
    QCOMPARE(m_main->lifecycle().askSaveFileName(QStringLiteral("Untitled1.pva")), expected);
}

void tst_MainWindow::saveAsProposesTheTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("the title") << "Maple Street"
                               << "Maple Street.pva";
    QTest::newRow("no title: the caption") << ""
                                           << "Untitled1.pva";
    // The leading periods and the space after them go, and both kinds of slash become hyphens, so
    // ".. 12/34 Main\Street" gives "12-34 Main-Street". Left in, a slash would make the title name
    // a folder.
    QTest::newRow("folder separators and a leading period") << ".. 12/34 Main\\Street"
                                                            << "12-34 Main-Street.pva";
    // Spaces alone count as no title; otherwise the proposal would be a blank name with an
    // extension.
    QTest::newRow("only spaces: the caption") << "   "
                                              << "Untitled1.pva";
}

void tst_MainWindow::saveAsProposesTheTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, proposed);
    DocumentWindow *child = newDoc();
    QVERIFY(child);
    child->doc().title = title;
    // No answer is queued, so the fake dialog is cancelled. It still records the name it was
    // offered, which is what the test wants to see.
    QVERIFY(!m_main->lifecycle().saveAs(*child)); // the dialog cancelled
    QCOMPARE(m_dialogs.saveDefaults, QStringList{proposed});
    // A document saved once proposes its own file.
    const QString path = m_files.filePath(QStringLiteral("saved.pva"));
    m_dialogs.saveAnswers = {path};
    QVERIFY(m_main->lifecycle().saveAs(*child));
    // The one answer went to the save before, so this dialog is cancelled again. Its proposal is
    // now the full path of the file and no longer comes from the title.
    QVERIFY(!m_main->lifecycle().saveAs(*child));
    QCOMPARE(m_dialogs.saveDefaults.last(), path);
}

void tst_MainWindow::exitStopsAtCancel()
{
    QVERIFY(newDoc());
    QVERIFY(newDoc());
    // One answer is enough here: Cancel at the first prompt ends the exit, so the second document
    // is never asked about.
    m_messages.answers = {MessageSink::Answer::Cancel};
    QVERIFY2(!m_main->close(), "Cancel keeps the application running");
    QCOMPARE(m_main->documents().size(), 2);
    m_messages.answers = {MessageSink::Answer::No, MessageSink::Answer::No};
    QVERIFY(m_main->close());
    QVERIFY(m_main->documents().isEmpty());
}

// Regression: Exit closed the unchanged documents and the comparisons before it asked about the
// changed ones, and a Cancel at the second prompt left only the windows not yet reached.
void tst_MainWindow::exitAsksBeforeClosingAnything()
{
    // Takes slot 1. The file opened next takes slot 2 and the second new document slot 3, which is
    // why the prompts name Untitled1 and Untitled3.
    DocumentWindow *first = newDoc();
    QVERIFY(first);
    DocumentWindow *opened = m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva"));
    QVERIFY(opened && !opened->editor()->isChanged());
    QVERIFY(newDoc());
    // Opens a comparison, a window in the area that is no document: three documents and the
    // comparison make four windows. The action is looked up by its object name, so renaming it
    // breaks this line.
    m_main->findChild<QAction *>(QStringLiteral("compareWithoutChangesAction"))->trigger();
    const int windows = int(m_main->mdiArea()->subWindowList().size());
    QCOMPARE(windows, 4);
    // No for Untitled1, then Cancel for Untitled3. The opened file is unchanged and must not raise
    // a prompt between the two.
    m_messages.answers = {MessageSink::Answer::No, MessageSink::Answer::Cancel};
    QVERIFY2(!m_main->close(), "Cancel keeps the application running");
    QCOMPARE(m_messages.boxes.size(), 2);
    QVERIFY(m_messages.boxes.at(0).text.contains(QLatin1String("'Untitled1'")));
    QVERIFY(m_messages.boxes.at(1).text.contains(QLatin1String("'Untitled3'"))); // slot 2 holds the file
    QCOMPARE(m_main->documents().size(), 3);
    QCOMPARE(int(m_main->mdiArea()->subWindowList().size()), windows);
    // A No given during an exit is held back until all the questions are answered. Carried out at
    // once, it would lose this document although the exit was called off.
    QVERIFY2(first->editor()->isChanged(), "a No before the Cancel discards nothing yet");

    // Answered for both, everything closes with no second prompt.
    m_messages.boxes.clear();
    // The exit starts over and asks about both again: the No given before the Cancel is not
    // remembered.
    m_messages.answers = {MessageSink::Answer::No, MessageSink::Answer::No};
    QVERIFY(m_main->close());
    QCOMPARE(m_messages.boxes.size(), 2);
    QVERIFY(m_main->documents().isEmpty());
}

void tst_MainWindow::openMissingFileRemovesRecentEntry()
{
    const QString missing = m_files.filePath(QStringLiteral("gone.pva"));
    // Puts a path on the list although no such file exists; the list takes the caller's word that
    // it was opened.
    m_main->updateRecentFiles(missing, RecentFiles::OpenOutcome::Opened);
    QCOMPARE(m_main->recentFiles(), QStringList{missing});
    m_main->lifecycle().openPath(missing);
    QVERIFY(m_main->lifecycle().gblnOpenFailed);
    QVERIFY(m_main->documents().isEmpty());
    QCOMPARE(m_messages.boxes.size(), 1);
    QCOMPARE(m_messages.boxes.first().text, QStringLiteral("File '%1' does not exist.").arg(missing));
    QCOMPARE(m_messages.boxes.first().title, QStringLiteral("Prentiva 3.0"));
    QVERIFY(m_main->recentFiles().isEmpty());
    // Index 0 is not an entry: it shows while the list has entries and hides with the last one,
    // while the files have indexes from 1.
    QVERIFY(!m_main->actions().recentFileActions[0]->isVisible());
}

void tst_MainWindow::openFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message"); // %1 is the path
    QTest::newRow("mortgage with changes") << "mortgage-changes.pva" << true << "";
    // A damaged file can still open, with a notice, so this row expects both a document and a
    // message; the empty file gives a message and no document.
    QTest::newRow("unknown keys: one corruption notice")
        << "unknown-keys.pva" << true << "Corruption was detected while reading this file";
    QTest::newRow("empty file refused")
        << "hostile-empty.pva" << false
        << "File '%1' cannot be opened, because it is in the wrong format or is corrupted.";
}

void tst_MainWindow::openFile()
{
    QFETCH(QString, file);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    const QString path = QStringLiteral(PRENTIVA_TEST_DATA "/") + file;
    m_dialogs.openAnswers = {path};
    // Goes through the Open command and its dialog rather than calling openPath(), so the step
    // from the chosen name to the document is tested too.
    m_main->actions().openAction->trigger();
    QCOMPARE(m_main->lifecycle().gblnOpenFailed, !opens);
    QCOMPARE(m_main->documents().size(), opens ? 1 : 0);
    if (message.isEmpty()) {
        // value(0) gives a default box when the list is empty. The description may be built even
        // when the check passes, so it must not reach into an empty list.
        QVERIFY2(m_messages.boxes.isEmpty(), qPrintable(m_messages.boxes.value(0).text));
    } else {
        QCOMPARE(m_messages.boxes.size(), 1);
        // For a row whose message has no %1, arg() returns the text unchanged and writes a warning
        // to the output.
        QCOMPARE(m_messages.boxes.first().text, message.arg(path));
        QCOMPARE(m_messages.boxes.first().title, QStringLiteral("Prentiva 3.0"));
    }
    // A refused file used to join the recent list.
    QCOMPARE(m_main->recentFiles(), opens ? QStringList{path} : QStringList{});
    // A refused file has no window, so nothing below applies to it.
    if (!opens)
        return;
    DocumentWindow *child = m_main->activeDocument();
    QVERIFY(child);
    QCOMPARE(child->caption(), file);
    QCOMPARE(child->doc().fileName, path);
    QVERIFY(!child->editor()->isChanged());
    QVERIFY(!m_state->documentSlots.state(child->slot()).untitled);
    QVERIFY2(child->doc().schedule.rowCount() > 2, "the document is computed");
    QVERIFY(m_main->toolBar()->widgetForAction(m_main->actions().saveAction)->isEnabled());
    // Opening computes the schedule, and the progress bar must not be left on screen once that is
    // done.
    QVERIFY(!m_main->status().progressBarVisible());
}

void tst_MainWindow::commandLinePathOpensLikeRecentFile()
{
    // The window from init() has already been started, and a path on the command line belongs to a
    // first start, so a new window is built and started with it.
    delete m_main;
    m_main = new MainWindow(*m_state, &m_messages, &m_dialogs);
    const QString path = QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva");
    m_main->startUp(path);
    QCOMPARE(m_main->documents().size(), 1);
    QCOMPARE(m_main->activeDocument()->caption(), QStringLiteral("personal-loan.pva"));
    QCOMPARE(m_main->recentFiles(), QStringList{path});
    QCOMPARE(m_main->actions().recentFileActions[1]->data().toString(), path);
}

// "./loan.pva" and "sub/../loan.pva" used to go into the recent list as written, next to the
// same file opened by the Open dialog.
void tst_MainWindow::commandLineRelativePathIsListedOnce()
{
    const QString folder = QStringLiteral(PRENTIVA_TEST_DATA);
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("personal-loan.pva"));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    // Restores the working folder even when a check fails: a failing QVERIFY or QCOMPARE returns
    // from the function at once, and later tests would run in the wrong folder.
    const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
    // Three spellings of one file. The second goes up and back down again, so the test data must
    // lie in a folder called "data".
    for (const QString &argument :
         {QStringLiteral("./personal-loan.pva"), QStringLiteral("../data/personal-loan.pva"), path}) {
        delete m_main;
        m_main = new MainWindow(*m_state, &m_messages, &m_dialogs);
        m_main->startUp(argument);
        QVERIFY2(m_main->activeDocument(), qPrintable(argument));
        QCOMPARE(m_main->activeDocument()->caption(), QStringLiteral("personal-loan.pva"));
        // Whatever the spelling, the document holds the absolute path. A relative one would point
        // elsewhere as soon as the working folder changed.
        QCOMPARE(m_main->activeDocument()->doc().fileName, path);
    }
    // Checked after three starts that share one settings store: a spelling kept as written would
    // show up here as a further entry.
    QCOMPARE(m_main->recentFiles(), QStringList{path});
}

// The frame's own pop-up menu (right click on the toolbar or the menu bar) could hide the
// toolbar behind the back of View > Toolbar, whose check mark then lied.
void tst_MainWindow::toolbarHasNoFramePopupMenu()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    bool popupShown = false;
    // Set up before the event is sent, because a menu opened with exec() would hold the test
    // inside sendEvent(). The timer then fires in the menu's own event loop, notes the menu and
    // closes it, so the test fails instead of hanging.
    QTimer::singleShot(0, m_main, [&popupShown] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popupShown = true;
            popup->close();
        }
    });
    QToolBar *bar = m_main->toolBar();
    // Two pixels from the right end and at half height, away from the buttons at the left, so that
    // the bar itself gets the event.
    const QPoint pos(bar->width() - 2, bar->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, bar->mapToGlobal(pos));
    QCoreApplication::sendEvent(bar, &event);
    // Runs the timer if no menu held up the call. It must fire before the function ends, since it
    // writes to a local variable.
    QCoreApplication::processEvents();
    QVERIFY2(!popupShown, "a pop-up menu opened on the toolbar");
    QVERIFY(bar->isVisible());
    QVERIFY(m_main->actions().toolbarAction->isChecked());
}

// Used to leave a document whose title alone changed marked unchanged, so closing lost the edit.
void tst_MainWindow::propertiesTitleEditMarksChangedWithoutRecompute()
{
    m_main->startUp(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva"));
    DocumentWindow *child = m_main->activeDocument();
    QVERIFY(child);
    QVERIFY(!child->editor()->isChanged());
    // The row count is compared again after the edit; a new title must not alter the schedule.
    const int rows = child->doc().schedule.rowCount();
    // Lets the fake wizard change the title alone, the one edit that touches nothing the schedule
    // is computed from.
    m_wizard.titleOnly = true;
    m_main->lifecycle().editProperties(*child);
    QCOMPARE(child->doc().title, QStringLiteral("Renamed"));
    QVERIFY(child->editor()->isChanged());
    QCOMPARE(child->doc().schedule.rowCount(), rows);
    // The document is still open and changed when the test ends, so an answer is left for a prompt
    // on closing it.
    m_messages.answers = {MessageSink::Answer::No};
}

void tst_MainWindow::recentFilesMenuFollowsList()
{
    QStringList paths;
    // Nine files for a list that holds eight, so that the oldest one has to drop out.
    for (int i = 1; i <= 9; ++i)
        paths << QStringLiteral("/loans/loan%1.pva").arg(i);
    for (const QString &path : paths)
        m_main->updateRecentFiles(path, RecentFiles::OpenOutcome::Opened);
    const MainActions &a = m_main->actions();
    QVERIFY(a.recentFileActions[0]->isVisible());
    for (int k = 1; k <= 8; ++k) {
        QVERIFY(a.recentFileActions[size_t(k)]->isVisible());
        // loan9 was opened last and comes first: k = 1 reads paths.at(8), which is loan9, and k =
        // 8 reads paths.at(1), which is loan2. loan1 is gone.
        QCOMPARE(a.recentFileActions[size_t(k)]->data().toString(), paths.at(9 - k)); // most recent first
    }
    // Reopening an entry in another letter case moves it to the top, once.
    m_main->updateRecentFiles(QStringLiteral("/LOANS/loan4.pva"), RecentFiles::OpenOutcome::Opened);
    // The entry takes the new spelling, and the size stays at eight because the old spelling went.
    // Paths that differ only in letter case count as the same file here.
    QCOMPARE(m_main->recentFiles().first(), QStringLiteral("/LOANS/loan4.pva"));
    QCOMPARE(m_main->recentFiles().size(), 8);
    QCOMPARE(a.recentFileActions[1]->text(), QStringLiteral("&1 /LOANS/loan4.pva")); // numbered as access keys
    // With loan4 moved to the top the order is 4, 9, 8, 7, 6, 5, 3, 2, so loan2 is still the
    // eighth.
    QCOMPARE(a.recentFileActions[8]->text(), QStringLiteral("&8 /loans/loan2.pva"));
    // The list is the store's: a new main window shows the same.
    QCOMPARE(openSettingsStore()->value(QStringLiteral("Recent Files/RecentFile1")).toString(),
             QStringLiteral("/LOANS/loan4.pva"));
}

void tst_MainWindow::progressBarTakesStatusBarPlace()
{
    // Starts from a hidden status bar, the harder case: the progress bar has to be seen even when
    // the user has turned the bar off.
    m_main->actions().statusBarAction->trigger(); // hide the status bar
    QVERIFY(m_main->statusBar()->isHidden());
    m_main->status().showProgressBar(true);
    QVERIFY(m_main->status().progressBarVisible());
    QVERIFY(!m_main->statusBar()->isHidden());
    // A phase runs from the value reached so far up to this bound. The first starts at 0 and ends
    // at 80, so 50 of 100 steps give 40.
    m_main->status().setProgressUpperBound(80);
    m_main->status().setProgress(50, 100);
    QCOMPARE(m_main->status().progressValue(), 40);
    // The second phase starts at the 40 now shown, not at the 80 the first was meant to reach:
    // half of the way to 100 is 30, and 40 + 30 = 70.
    m_main->status().setProgressUpperBound(100);
    m_main->status().setProgress(1, 2);
    QCOMPARE(m_main->status().progressValue(), 70); // from 40 halfway to 100
    m_main->status().showProgressBar(false);
    QVERIFY(!m_main->status().progressBarVisible());
    QVERIFY2(!m_main->statusBar()->isHidden(), "the status bar comes back after a phase");
    QVERIFY2(!m_main->actions().statusBarAction->isChecked(), "while its menu item stays unchecked");
    // Back to 0, so the next computation does not start its first phase from an old value.
    QCOMPARE(m_main->status().progressValue(), 0);
}

void tst_MainWindow::toggleHiddenTables()
{
    DocumentWindow *child = newDoc();
    QVERIFY(child);
    QVERIFY(!child->hiddenTablesVisible());
    m_main->actions().hiddenTablesAction->trigger();
    QVERIFY(child->hiddenTablesVisible());
    QTableView *scheduleView = child->hiddenTables()->scheduleView();
    // The view shows every row of the schedule, so its model must follow the schedule's own count,
    // the row with index 0 included.
    QCOMPARE(scheduleView->model()->rowCount(), child->doc().schedule.rowCount());
    QCOMPARE(scheduleView->model()->columnCount(), 14);
    // The tables are for looking at: a value typed here would bypass the editor and its undo list.
    QCOMPARE(scheduleView->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(scheduleView->model()->index(1, 0).data().toString(), QStringLiteral("0"));
    QCOMPARE(child->hiddenTables()->annualRateView()->model()->columnCount(), 4);
    m_main->actions().hiddenTablesAction->trigger();
    QVERIFY(!child->hiddenTablesVisible());
}

void tst_MainWindow::autoFitKeepsTopRowAndMarksChanged()
{
    DocumentWindow *child = newDoc();
    QVERIFY(child);
    QVERIFY(!m_main->lifecycle().saveAs(*child)); // dialog cancelled: still untitled and changed
    // Set clean so that the changed mark found after AutoFit can only come from AutoFit.
    child->editor()->undoStack()->setClean();
    // Events still waiting run first, so that a late layout does not move the grid after its top
    // row is set.
    QCoreApplication::processEvents();
    child->grid()->setTopRow(200);
    // Proves that the schedule is long enough to scroll to row 200. Without this check the same
    // comparison after AutoFit could fail for a reason that has nothing to do with AutoFit.
    QCOMPARE(child->grid()->topRow(), 200);
    m_main->actions().autoFitAction->trigger();
    QCOMPARE(child->grid()->topRow(), 200);
    QVERIFY(child->editor()->isChanged());
    QVERIFY(!m_main->status().progressBarVisible());
    m_messages.answers = {MessageSink::Answer::No};
}

// Regression: Ctrl+A ran AutoFit Columns, which marked the document changed, instead of selecting.
void tst_MainWindow::ctrlASelectsTheWholeGrid()
{
    // An opened file starts unchanged, so AutoFit running by mistake would show up as a change; a
    // new document is changed already and would hide it.
    DocumentWindow *child = m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva"));
    QVERIFY(child);
    m_main->show();
    QApplication::setActiveWindow(m_main);
    // A shortcut works only in the active window and with the focus in the right widget, so both
    // are waited for before the key is sent.
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QTableView *grid = child->grid()->view();
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QVERIFY2(!child->editor()->isChanged(), "no AutoFit");
    const QAbstractItemModel *model = grid->model();
    // Rows times columns means that every cell is selected, not just the rows in view or the
    // current column.
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), model->rowCount() * model->columnCount());
    // The summary too.
    m_main->actions().summaryAction->trigger();
    m_main->actions().selectAllAction->trigger();
    // visibleGrid() is asked after the switch to the summary, so it gives the summary's table;
    // grid() is the schedule's, tested above.
    QTableView *summary = child->visibleGrid()->view();
    QCOMPARE(summary->selectionModel()->selectedIndexes().size(),
             summary->model()->rowCount() * summary->model()->columnCount());
}

// An empty main window showed grey: it shows New Loan..., Open..., the recent files and the
// examples, each reached by Tab, until a document opens and again once the last one closes.
void tst_MainWindow::startPanelInAnEmptyWindow()
{
    StartPanel *panel = m_main->startPanel();
    QVERIFY(panel->isVisible());
    QVERIFY(!m_main->mdiArea()->isVisible());
    const QStringList examples = panel->examples();
    // cleanPath() works out the ".." parts of the text without looking at the disk. The panel has
    // to list its examples in the same form for this to match.
    QVERIFY2(examples.contains(QDir::cleanPath(QStringLiteral(PRENTIVA_TEST_DATA "/../../examples/mortgage.pva"))),
             qPrintable(examples.join(", ")));
    QApplication::setActiveWindow(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    panel->setFocus();
    // Focus given to the panel has to land on its first button, so that the keyboard works there
    // without the mouse.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("startNewButton"));
    // Space presses the button that has the focus, so this goes the way a keyboard user would,
    // through the wizard to a computed document.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // New Loan...
    QCOMPARE(m_wizard.runs, 1);
    QCOMPARE(m_main->documents().size(), 1);
    QVERIFY(!panel->isVisible());
    QVERIFY(m_main->mdiArea()->isVisible());
    // The new document counts as changed, and its close asks; without this answer it would stay
    // open and the panel hidden.
    m_messages.answers = {MessageSink::Answer::No};
    closeWindow(m_main->documents().first());
    QVERIFY(panel->isVisible());

    // An example by the keyboard: Tab past Open... and How Much Can I Borrow... to the files, Space
    // opens it; the recent list
    // follows.
    panel->setFocus();
    // The focus may be on the panel or on something inside it. The Tab that follows goes to
    // whichever widget has it, so the test waits for either.
    QTRY_VERIFY(panel->hasFocus() || panel->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("startOpenButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("startAffordButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *example = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    QVERIFY(example);
    // The first file button is the first example, numbered 1, because nothing has been opened from
    // a file yet and the recent list is empty.
    QCOMPARE(example->text(), QStringLiteral("&1 ") + QFileInfo(examples.first()).fileName());
    QTest::keyClick(example, Qt::Key_Space);
    QCOMPARE(m_main->documents().size(), 1);
    QCOMPARE(m_main->documents().first()->filePath(), examples.first());
    // No answer is queued: the example was opened and not edited, so it must close without a
    // prompt.
    closeWindow(m_main->documents().first());
    QCOMPARE(panel->recentFiles(), QStringList{examples.first()});
}

// F1 did nothing: it opens the guide at the chapter of the window in front, also in a dialog.
void tst_MainWindow::f1OpensTheChapterOfTheWindowInFront()
{
    m_main->show();
    QApplication::setActiveWindow(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    // Returns the part after # in the address the help shows, looking for a help window that
    // belongs to `owner`. Without a visible one it returns a readable text, so a failed comparison
    // says what is wrong.
    auto chapterShown = [](QWidget *owner) {
        const auto *help = owner->findChild<HelpWindow *>();
        return help && help->isVisible() ? help->browser()->source().fragment() : QStringLiteral("no help window");
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(chapterShown(m_main), QStringLiteral("documents"));
    DocumentWindow *child = m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva"));
    QVERIFY(child);
    // The help window may have come to the front, so the main window is made active again before
    // the next key is sent.
    QApplication::setActiveWindow(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QTest::keyClick(child->grid()->view(), Qt::Key_F1);
    QCOMPARE(chapterShown(m_main), QStringLiteral("schedule"));
    m_main->actions().summaryAction->trigger();
    // The menu command must lead to the same place as the key, and to the chapter of the view now
    // shown: the summary, no longer the schedule.
    m_main->actions().helpThisWindowAction->trigger();
    QCOMPARE(chapterShown(m_main), QStringLiteral("summary"));

    // In a modal dialog: a help window of the dialog, which the dialog does not block.
    QString inDialog;
    // The dialog holds up the trigger() below until it is closed, so the key press and the check
    // have to run from a timer inside the dialog's event loop. The captured variables stay valid
    // because trigger() has not returned yet.
    QTimer::singleShot(0, [&inDialog, &chapterShown] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_F1);
        // The search starts from the dialog: a modal dialog blocks the other windows but not its
        // own children, so a help window owned by the main window could not be used here.
        inDialog = chapterShown(dialog);
        // Ends the dialog; without it trigger() would not return and the test would hang.
        qobject_cast<QDialog *>(dialog)->reject();
    });
    m_main->actions().lumpSumsAction->trigger();
    QCOMPARE(inDialog, QStringLiteral("lumpsums"));
}

void tst_MainWindow::placementRoundTrip()
{
    // First start on an empty store: over most of the screen (it was 433 by 433 on any screen).
    const QRect available = m_main->screen()->availableGeometry();
    QVERIFY2(available.contains(m_main->frameGeometry()), "the frame lies on the screen");
    // Multiplied before dividing, as these are whole numbers: on an 800 by 600 area the frame must
    // be at least 680 by 510.
    QVERIFY2(m_main->frameGeometry().width() >= available.width() * 85 / 100
                 && m_main->frameGeometry().height() >= available.height() * 85 / 100,
             qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                            .arg(m_main->width())
                            .arg(m_main->height())
                            .arg(available.width())
                            .arg(available.height())));
    // geometry() leaves out the window frame. Mixing it up with the position including the frame
    // when storing or restoring would shift the window by the frame's size at every start.
    const QRect first = m_main->geometry();
    QVERIFY(m_main->close());
    // Closing stores the placement as it was, and the next start opens there, without drift.
    delete m_main;
    m_main = new MainWindow(*m_state, &m_messages, &m_dialogs);
    m_main->startUp(QString());
    QCOMPARE(m_main->geometry(), first);
    QVERIFY(m_main->close());

    // The second round uses a place and size set by the test. The first used the default, which a
    // start that ignored the store would give as well.
    m_main->move(150, 120);
    m_main->resize(560, 400); // inside the 800 x 600 offscreen screen with its frame
    m_main->show();
    QVERIFY(m_main->close());
    delete m_main;
    m_main = new MainWindow(*m_state, &m_messages, &m_dialogs);
    m_main->startUp(QString());
    QCOMPARE(m_main->pos(), QPoint(150, 120));
    QCOMPARE(m_main->size(), QSize(560, 400));
    // The stored state is "0" for a normal window; the next test finds "2" for a maximised one.
    QCOMPARE(openSettingsStore()->value(QStringLiteral("Settings/MainWinState")).toString(), QStringLiteral("0"));
}

void tst_MainWindow::maximisedKeepsNormalPlacement()
{
    m_main->move(90, 80);
    m_main->resize(640, 480);
    QVERIFY(m_main->close());
    // The width of the normal window, as stored before maximising, to compare with what the second
    // close stores.
    const QString width = openSettingsStore()->value(QStringLiteral("Settings/MainWidth")).toString();
    m_main->showMaximized();
    QVERIFY(m_main->close());
    QCOMPARE(openSettingsStore()->value(QStringLiteral("Settings/MainWinState")).toString(), QStringLiteral("2"));
    // Closing a maximised window must not store the width of the screen: the old width has to be
    // there for when the user restores the window.
    QCOMPARE(openSettingsStore()->value(QStringLiteral("Settings/MainWidth")).toString(), width);
    delete m_main;
    m_main = new MainWindow(*m_state, &m_messages, &m_dialogs);
    m_main->startUp(QString());
    QVERIFY(m_main->isMaximized());
}

// A placement left from a monitor that is gone used to open the window out of sight.
void tst_MainWindow::placementOffEveryScreenStartsAtDefault()
{
    // Closing stores a complete placement, and the lines below spoil just its position, so the
    // size and the state remain plausible.
    QVERIFY(m_main->close());
    delete m_main;
    auto store = openSettingsStore();
    store->setValue(QStringLiteral("Settings/MainLeft"), QStringLiteral("900000"));
    store->setValue(QStringLiteral("Settings/MainTop"), QStringLiteral("-90000"));
    // Writes the values out before the new window opens the store and reads its placement.
    store->sync();
    m_main = new MainWindow(*m_state, &m_messages, &m_dialogs);
    m_main->startUp(QString());
    const double dpi = m_main->logicalDpiX();
    // The default position is 1000 units of 1/1440 inch from each edge, turned into pixels: at 96
    // dots per inch 1000 * 96 / 1440 = 66.7, rounded to 67.
    QCOMPARE(m_main->pos(), QPoint(qRound(1000 * dpi / 1440), qRound(1000 * double(m_main->logicalDpiY()) / 1440)));
}

void tst_MainWindow::damagedFileFirstSaveAsks_data()
{
    // At most one of the last two columns is true: a save goes either to the original or to the
    // copy, and Cancel leaves both alone.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("originalReplaced");
    QTest::addColumn<bool>("copyWritten");
    QTest::newRow("Yes replaces the original") << int(MessageSink::Answer::Yes) << true << false;
    QTest::newRow("No saves under another name") << int(MessageSink::Answer::No) << false << true;
    QTest::newRow("Cancel saves nothing") << int(MessageSink::Answer::Cancel) << false << false;
}

void tst_MainWindow::damagedFileFirstSaveAsks()
{
    // Regression: Save wrote what could be read of a damaged file over it without a word.
    QFETCH(int, answer);
    QFETCH(bool, originalReplaced);
    QFETCH(bool, copyWritten);
    const QString path = m_files.filePath(QStringLiteral("damaged.pva"));
    const QString copy = m_files.filePath(QStringLiteral("copy.pva"));
    // The rows use the same two names, so files left by the row before are removed first; an old
    // copy would make the last checks pass or fail wrongly.
    QFile::remove(path);
    QFile::remove(copy);
    QByteArray damaged;
    {
        QFile source(QStringLiteral(PRENTIVA_TEST_DATA "/hostile-compounding-letter.pva"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        damaged = source.readAll();
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    DocumentWindow *child = m_main->lifecycle().readIntoWindow(path);
    QVERIFY(child);
    // Reading a damaged file may bring up boxes of its own. They are cleared so that the first box
    // below is the question asked by the save.
    m_messages.boxes.clear();
    m_messages.answers = {MessageSink::Answer(answer)};
    // Queued in every row, though only No may lead to the dialog. If Yes or Cancel opened it too,
    // the copy would exist and the check on it would fail.
    m_dialogs.saveAnswers = {copy};
    QCOMPARE(m_main->lifecycle().save(*child), originalReplaced || copyWritten);
    QCOMPARE(m_messages.defaults, QList<MessageSink::Answer>{MessageSink::Answer::No}); // Save As by default
    QVERIFY2(m_messages.boxes.first().text.contains(QDir::toNativeSeparators(path)),
             qPrintable(m_messages.boxes.first().text));
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // Compared byte by byte with what was read at the start: after No and Cancel the damaged file
    // must be exactly as it was, since it may hold data that could not be read.
    QCOMPARE(original.readAll() != damaged, originalReplaced);
    QCOMPARE(QFile::exists(copy), copyWritten);
    // Once saved, the document is an ordinary one: the next Save does not ask.
    if (originalReplaced || copyWritten) {
        m_messages.boxes.clear();
        QVERIFY(m_main->lifecycle().save(*child));
        QVERIFY(m_messages.boxes.isEmpty());
    }
    closeWindow(child);
}

void tst_MainWindow::damagedFileSavedOnCloseAsks()
{
    // Regression: the close prompt's Yes wrote what could be read over the damaged file.
    const QString path = m_files.filePath(QStringLiteral("damaged-close.pva"));
    QFile::remove(path);
    // QFile::copy() does not write over an existing file, hence the removal before it.
    QVERIFY(QFile::copy(QStringLiteral(PRENTIVA_TEST_DATA "/hostile-compounding-letter.pva"), path));
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray damaged = original.readAll();
    original.close();
    DocumentWindow *child = m_main->lifecycle().readIntoWindow(path);
    QVERIFY(child);
    // Only a changed document asks on closing, so the change is declared here without touching the
    // loan.
    child->editor()->undoStack()->resetClean(); // changed since it was opened
    m_messages.boxes.clear();
    // Save the changes? Yes. Replace the original? Cancel: the window stays, the file too.
    m_messages.answers = {MessageSink::Answer::Yes, MessageSink::Answer::Cancel};
    // One close raises two questions, and a Cancel at the second must refuse the whole close, just
    // as one at the first does.
    QVERIFY(!child->subWindow()->close());
    QCOMPARE(m_messages.boxes.size(), 2);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), damaged);
    original.close();
    // Yes, then No: saved under another name, the original kept.
    const QString copy = m_files.filePath(QStringLiteral("damaged-copy.pva"));
    // Yes wants the changes kept and No keeps them out of the original, so the save goes on to the
    // dialog and the window closes once the copy is written.
    m_messages.answers = {MessageSink::Answer::Yes, MessageSink::Answer::No};
    m_dialogs.saveAnswers = {copy};
    QVERIFY(child->subWindow()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QFile::exists(copy));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), damaged);
    // The recent list leads with the file that was written, so the user finds the copy there.
    QCOMPARE(m_main->recentFiles().first(), copy);
}

// Save wrote over a file another program had changed since it was opened: the other program's
// lump sum was lost without a word.
void tst_MainWindow::saveAfterAnotherProgramWroteTheFileAsks_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<int>("answer");
    // A replaced file is a new file under the old name, while one written in place is the same
    // file with new contents. A check that notices one kind could miss the other, so the rows
    // cover both.
    QTest::newRow("replaced; Overwrite") << false << int(MessageSink::Answer::Yes);
    QTest::newRow("replaced; Save As") << false << int(MessageSink::Answer::No);
    QTest::newRow("replaced; Cancel") << false << int(MessageSink::Answer::Cancel);
    QTest::newRow("written over in place; Overwrite") << true << int(MessageSink::Answer::Yes);
}

void tst_MainWindow::saveAfterAnotherProgramWroteTheFileAsks()
{
    QFETCH(bool, inPlace);
    QFETCH(int, answer);
    const auto chosen = MessageSink::Answer(answer);
    const QString path = m_files.filePath(QStringLiteral("shared.pva"));
    const QString copy = m_files.filePath(QStringLiteral("shared-copy.pva"));
    QFile::remove(path);
    QFile::remove(copy);
    QVERIFY(QFile::copy(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva"), path));
    DocumentWindow *child = m_main->lifecycle().openPath(path);
    QVERIFY(child);
    // The edit comes before the other program's write, so that both sides have a change and saving
    // would lose one of them.
    QVERIFY(child->editor()->editCell(5, CellEditRules::EditColumn::LumpSum, 1000) != CellEditRules::Outcome::NoChange);
    // Keeps the other program's exact bytes, so that the checks below can tell whether they are
    // still in the file.
    const QByteArray theirs = writeElsewhere(path, inPlace, 5555);
    QVERIFY(!theirs.isEmpty());

    m_messages.boxes.clear();
    m_messages.answers = {chosen};
    m_dialogs.saveAnswers = {copy};
    const bool saved = m_main->lifecycle().save(*child);
    QCOMPARE(m_messages.boxes.size(), 1);
    QCOMPARE(m_messages.boxes.first().text,
             QStringLiteral("The file has been changed by another program since it was opened. Overwrite it, Save "
                            "As, or Cancel?"));
    // The default button is the one that loses nothing: pressing Enter without reading leads to
    // Save As.
    QCOMPARE(m_messages.defaults, QList<MessageSink::Answer>{MessageSink::Answer::No}); // Save As by default
    QCOMPARE(saved, chosen != MessageSink::Answer::Cancel);
    // The other program's bytes survive unless the user chose Overwrite: false for Yes, true for
    // No and for Cancel.
    QCOMPARE(contents(path) == theirs, chosen != MessageSink::Answer::Yes);
    // Only No writes the copy. The dialog's answer is queued in every row, so a dialog opened by
    // mistake would leave a file here.
    QCOMPARE(QFile::exists(copy), chosen == MessageSink::Answer::No);
    QCOMPARE(child->editor()->isChanged(), !saved); // Cancel keeps the window and its changes
    // Its own save is no change by another program: the next Save writes unasked.
    if (saved) {
        // The save has to renew what the document remembers about its file. Otherwise it would
        // take its own write for another program's and ask at every Save.
        m_messages.boxes.clear();
        QVERIFY(child->editor()->editCell(6, CellEditRules::EditColumn::LumpSum, 800)
                != CellEditRules::Outcome::NoChange);
        QVERIFY(m_main->lifecycle().save(*child));
        QVERIFY(m_messages.boxes.isEmpty());
    }
    // After Cancel the document still has its changes and the close asks; the rows that saved have
    // nothing left to ask about.
    m_messages.answers = {MessageSink::Answer::No};
    closeWindow(child);
}

// A document left unchanged while another program changed its file kept showing the old file.
void tst_MainWindow::changedFileOffersReloadWhenInFront()
{
    const QString path = m_files.filePath(QStringLiteral("reloaded.pva"));
    QFile::remove(path);
    QVERIFY(QFile::copy(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva"), path));
    // Reload replaces the window, so the pointer has to turn null by itself when the old one is
    // deleted; the test waits for that further down.
    QPointer<DocumentWindow> child = m_main->lifecycle().openPath(path);
    // A second document to switch to and back from, as the question comes when a window returns to
    // the front.
    DocumentWindow *other = m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/five-year-mortgage.pva"));
    QVERIFY(child && other);
    const QString question = QStringLiteral(
        "'reloaded.pva' has been changed by another program since it was opened.\nReload it from the file?");

    // Kept: not offered again for that change.
    QVERIFY(!writeElsewhere(path, false, 5555).isEmpty());
    m_messages.boxes.clear();
    m_messages.answers = {MessageSink::Answer::No};
    bringToFront(other, child);
    // The question may appear a little after the activation, so the count is waited for and not
    // read once.
    QTRY_COMPARE(m_messages.boxes.size(), 1);
    QCOMPARE(m_messages.boxes.first().text, question);
    bringToFront(other, child);
    // Shows that nothing comes: QTRY_COMPARE would pass at once while the count is still 1, so a
    // fixed wait gives a late question the time to appear.
    QTest::qWait(50);
    QCOMPARE(m_messages.boxes.size(), 1);
    // After No the document in memory is the one opened at first, without the lump sum now in the
    // file.
    QCOMPARE(child->doc().lumpSums.recordCount(), 0);

    // The next change is offered; Reload shows the file in the window's place.
    QVERIFY(!writeElsewhere(path, false, 6666).isEmpty());
    m_messages.answers = {MessageSink::Answer::Yes};
    // Taken before the reload, since the old window is gone afterwards; the new one has to appear
    // in the same place and size.
    const QRect place = child->subWindow()->geometry();
    bringToFront(other, child);
    // The boxes have not been cleared since the first question, so the second makes two.
    QTRY_COMPARE(m_messages.boxes.size(), 2);
    QTRY_VERIFY(!child);
    // Still two documents: the reloaded one takes the old one's place and is not added beside it.
    QCOMPARE(m_main->documents().size(), 2);
    DocumentWindow *reloaded = m_main->activeDocument();
    QVERIFY(reloaded && reloaded != other);
    QCOMPARE(reloaded->doc().fileName, path);
    QCOMPARE(reloaded->windowName(), QStringLiteral("reloaded.pva")); // it was named after the last file opened
    // Records count from 1. The amount is that of the latest write, 6666, and not the 5555 that
    // was turned down before.
    QCOMPARE(reloaded->doc().lumpSumAmount(1), 6666.0);
    QCOMPARE(reloaded->subWindow()->geometry(), place);
    QVERIFY(!reloaded->editor()->isChanged());

    // A window with changes of its own does not offer: its Save asks instead.
    QVERIFY(reloaded->editor()->editCell(5, CellEditRules::EditColumn::LumpSum, 1000)
            != CellEditRules::Outcome::NoChange);
    QVERIFY(!writeElsewhere(path, true, 7777).isEmpty());
    bringToFront(other, reloaded);
    QTest::qWait(50);
    // The count stays at two: offering a reload to a window with unsaved edits could throw them
    // away with one click.
    QCOMPARE(m_messages.boxes.size(), 2);
    m_messages.answers = {MessageSink::Answer::No, MessageSink::Answer::No};
    closeWindow(reloaded);
    closeWindow(other);
}

void tst_MainWindow::defaultsFromTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stored"); // the stored date format, empty for none
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("en_US") << "en_US"
                           << ""
                           << "M/d/yyyy" << QPageSize::Letter;
    QTest::newRow("en_GB") << "en_GB"
                           << ""
                           << "dd/MM/yyyy" << QPageSize::A4;
    QTest::newRow("fr_CA") << "fr_CA"
                           << ""
                           << "yyyy-MM-dd" << QPageSize::Letter;
    QTest::newRow("de_DE") << "de_DE"
                           << ""
                           << "dd.MM.yyyy" << QPageSize::A4;
    // A format the user has stored wins over the locale's, but the paper still follows the locale,
    // so the two defaults are settled apart.
    QTest::newRow("en_GB, a stored format wins") << "en_GB"
                                                 << "dd-MMM-yyyy"
                                                 << "dd-MMM-yyyy" << QPageSize::A4;
}

// At a first start the date format, the status bar's date and a new document's paper are the
// user's locale's. The status bar showed 25/12/2026 beside a grid's 8/1/2024 in en_GB, and new
// documents had Letter paper in Britain and Germany.
void tst_MainWindow::defaultsFromTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, stored);
    QFETCH(QString, dateFormat);
    QFETCH(QPageSize::PageSizeId, paper);
    // The window was built with a reference to the state object, so it has to go before the state
    // is replaced below.
    closeMainWindow(m_main);
    if (!stored.isEmpty())
        openSettingsStore()->setValue(QStringLiteral("Settings/DateFormatString"), stored);
    m_state = std::make_unique<AppState>();
    // Set before the window starts, because the date format, the status bar and the paper all take
    // their defaults from it during or after the start.
    m_state->format.setLocale(QLocale(locale));
    m_main = startMainWindow(*m_state, m_messages, m_dialogs, m_wizard);
    QCOMPARE(m_state->format.dateFormat(), dateFormat);
    QString shownDate;
    // The date panel is found by its tool tip. If no label has it, the text stays empty and the
    // comparison below fails.
    for (QLabel *panel : m_main->statusBar()->findChildren<QLabel *>())
        if (panel->toolTip() == QLatin1String("Current Date"))
            shownDate = panel->text();
    // The panel has to use the format chosen above with the locale's own names, so that a format
    // with MMM shows the month in that language.
    QCOMPARE(shownDate, QLocale(locale).toString(QDate::currentDate(), dateFormat));
    DocumentWindow *child = newDoc();
    QVERIFY(child);
    // Paper is kept for each document slot, so it is looked up by the slot the new document got.
    QCOMPARE(m_state->documentSlots.printOptions(child->slot()).paper, paper);
}

// Starts a QApplication, which the widgets need; the tests run in the order they are declared in
// the class.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
