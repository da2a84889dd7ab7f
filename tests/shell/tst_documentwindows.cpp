// The main window's document windows as a user meets them: the close keys, which window is in
// front after New and Open, what a cancelled New leaves, refused files and the recent list,
// minimised windows and the Window menu, the changed mark, and where the main window opens.
#include "core/appstate.h"
#include "editing/documenteditor.h"
#include "shellfixture.h"
#include "ui/shell/platform/shellsettings.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/summaryview.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A file dialog that, like the real one, takes the activation while it is open.
class ActivatingFiles final : public FileChooser
{
public:
    QStringList answers;
    QString openFileName(const QString &) override
    {
        QWidget dialog;
        dialog.setWindowTitle(QStringLiteral("Open"));
        dialog.show();
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog))
            QTest::qFail("the stand-in file dialog never became active", __FILE__, __LINE__);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

const QString kData = QStringLiteral(PRENTIVA_TEST_DATA "/");

} // namespace

class tst_DocumentWindows : public QObject, public ShellFixture<ActivatingFiles>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closeKeysCloseTheDocument_data();
    void closeKeysCloseTheDocument();
    void newWindowComesToTheFront_data();
    void newWindowComesToTheFront();
    void cancelledNewLeavesWindowsAsTheyWere_data();
    void cancelledNewLeavesWindowsAsTheyWere();
    void recentFilesAfterARefusedOpen_data();
    void recentFilesAfterARefusedOpen();
    void arrangingKeepsEveryWindowInSight_data();
    void arrangingKeepsEveryWindowInSight();
    void windowMenuRestoresMinimisedDocument();
    void changedMarkInTitle();
    void placementInsideTheScreen_data();
    void placementInsideTheScreen();
    void arrowKeysMoveInTheGridAtOnce_data();
    void arrowKeysMoveInTheGridAtOnce();
    void newWindowShowsItsColumns_data();
    void newWindowShowsItsColumns();
    void documentsAsTabs();

private:
    DocumentWindow *newDoc();
    QMdiArea *area() const { return m_main->mdiArea(); }
    // The window the user sees at `pos` of the MDI area's viewport belongs to `window`.
    bool topmostAt(QMdiSubWindow *window, QPoint pos) const
    {
        QWidget *hit = area()->viewport()->childAt(pos);
        return hit && (hit == window || window->isAncestorOf(hit));
    }
    bool titleBarInSight(QMdiSubWindow *window) const
    {
        const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        const QRect g = window->geometry();
        return area()->viewport()->rect().contains(g.topLeft() + QPoint(20, title / 2))
            && topmostAt(window, g.topLeft() + QPoint(20, title / 2));
    }
};

void tst_DocumentWindows::initTestCase() { useTemporarySettings(); }

// A new user sees the documents as tabs: one per document and comparison, closable and movable;
// Ctrl+Tab goes from one to the next; the window arrangements show windows again, which the next
// start keeps.
void tst_DocumentWindows::documentsAsTabs()
{
    stopMain();
    startMain(); // a new user's store: tabs
    const MainActions &a = m_main->actions();
    QVERIFY(a.tabsAction->isChecked());
    QCOMPARE(area()->viewMode(), QMdiArea::TabbedView);
    QVERIFY(area()->tabsClosable() && area()->tabsMovable());
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    DocumentWindow *first = newDoc();
    DocumentWindow *second = newDoc();
    QVERIFY(first && second);
    auto *tabs = area()->findChild<QTabBar *>();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(area()->activeSubWindow(), second->subWindow());
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyPress(focus, Qt::Key_Control);
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    QTRY_COMPARE(area()->activeSubWindow(), first->subWindow());
    m_main->findChild<QAction *>(QStringLiteral("compareWithoutChangesAction"))->trigger();
    QCOMPARE(tabs->count(), 3);

    a.cascadeAction->trigger();
    QCOMPARE(area()->viewMode(), QMdiArea::SubWindowView);
    QVERIFY(!a.tabsAction->isChecked());
    QVERIFY(!ShellSettings(openSettingsStore()).documentTabs());
    a.tabsAction->trigger();
    QCOMPARE(area()->viewMode(), QMdiArea::TabbedView);
    QVERIFY(ShellSettings(openSettingsStore()).documentTabs());
    m_messages.answers = {MessageSink::Answer::No, MessageSink::Answer::No};
}

void tst_DocumentWindows::init()
{
    startMain();
    showWindows();
    m_main->resize(760, 540);
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

void tst_DocumentWindows::cleanup() { stopMain(); }

DocumentWindow *tst_DocumentWindows::newDoc()
{
    DocumentWindow *child = m_main->lifecycle().newDocument();
    QCoreApplication::processEvents();
    return child;
}

// Each Ctrl+W printed "Ambiguous shortcut overload" (the window's system menu claimed it too)
// and closed nothing.
void tst_DocumentWindows::closeKeysCloseTheDocument_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << false;
    QTest::newRow("Ctrl+W, maximised") << int(Qt::Key_W) << true;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << false;
    QTest::newRow("Ctrl+F4, maximised") << int(Qt::Key_F4) << true;
}

void tst_DocumentWindows::closeKeysCloseTheDocument()
{
    QFETCH(int, key);
    QFETCH(bool, maximised);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
    DocumentWindow *first = newDoc();
    DocumentWindow *second = newDoc();
    QVERIFY(first && second);
    if (maximised)
        second->subWindow()->showMaximized();
    QCOMPARE(m_main->activeDocument(), second);
    QTRY_VERIFY(second->isAncestorOf(QApplication::focusWidget()));
    m_messages.answers = {MessageSink::Answer::No}; // the new document is changed: the prompt asks
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_messages.boxes.size(), 1);
    QVERIFY(m_messages.boxes.first().text.contains(QStringLiteral("Untitled2")));
    QCOMPARE(m_main->documents(), QList<DocumentWindow *>{first});
}

// A document opened while another was open stayed behind it once the main window had the
// focus back from the dialog: the old title and grid showed, the new one only in the Window menu.
void tst_DocumentWindows::newWindowComesToTheFront_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("childState");
    for (int state : {0, 2}) {
        const char *suffix = state ? ", maximised" : "";
        QTest::addRow("Open dialog%s", suffix) << "open" << state;
        QTest::addRow("recent file%s", suffix) << "recent" << state;
        QTest::addRow("New%s", suffix) << "new" << state;
    }
}

void tst_DocumentWindows::newWindowComesToTheFront()
{
    QFETCH(QString, how);
    QFETCH(int, childState);
    m_main->settings().setChildWindowState(qint16(childState));
    m_main->lifecycle().openPath(kData + QStringLiteral("personal-loan.pva"));
    DocumentWindow *old = m_main->activeDocument();
    QVERIFY(old);
    old->grid()->view()->setFocus();
    if (how == QLatin1String("open")) {
        m_dialogs.answers = {kData + QStringLiteral("mortgage-changes.pva")};
        m_main->actions().openAction->trigger();
    } else if (how == QLatin1String("recent")) {
        m_main->updateRecentFiles(kData + QStringLiteral("mortgage-changes.pva"), RecentFiles::OpenOutcome::Opened);
        m_main->actions().recentFileActions[1]->trigger();
    } else {
        // The wizard takes the activation as the file dialog does.
        m_main->lifecycle().setWizardRunner([this](LoanDocument &doc, bool edit, QWidget *parent) {
            QWidget dialog;
            dialog.show();
            dialog.activateWindow();
            if (!QTest::qWaitForWindowActive(&dialog))
                QTest::qFail("the stand-in wizard never became active", __FILE__, __LINE__);
            return m_wizard(doc, edit, parent);
        });
        m_main->actions().newAction->trigger();
    }
    QCOMPARE(m_main->documents().size(), 2);
    DocumentWindow *fresh = m_main->documents().last();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QCoreApplication::processEvents();
    QCOMPARE(area()->activeSubWindow(), fresh->subWindow());
    QCOMPARE(m_main->activeDocument(), fresh);
    QCOMPARE(area()->subWindowList(QMdiArea::StackingOrder).last(), fresh->subWindow());
    QVERIFY2(fresh->isAncestorOf(QApplication::focusWidget()), "the keys go to the new document");
}

// Cancelling New after Tile brought the other windows back maximised and made another current.
void tst_DocumentWindows::cancelledNewLeavesWindowsAsTheyWere_data()
{
    QTest::addColumn<int>("childState");
    QTest::newRow("new windows open normal") << 0;
    QTest::newRow("new windows open maximised") << 2;
}

void tst_DocumentWindows::cancelledNewLeavesWindowsAsTheyWere()
{
    QFETCH(int, childState);
    for (int i = 0; i < 3; ++i)
        QVERIFY(newDoc());
    m_main->actions().tileVerticalAction->trigger();
    area()->setActiveSubWindow(m_main->documents().at(1)->subWindow());
    QList<QRect> before;
    for (DocumentWindow *child : m_main->documents())
        before << child->subWindow()->geometry();
    m_main->settings().setChildWindowState(qint16(childState));
    m_wizard.cancel = true;
    QCOMPARE(m_main->lifecycle().newDocument(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(m_main->documents().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QMdiSubWindow *window = m_main->documents().at(i)->subWindow();
        QVERIFY2(!window->isMaximized(), qPrintable(QString::number(i)));
        QCOMPARE(window->geometry(), before.at(i));
    }
    QCOMPARE(m_main->activeDocument(), m_main->documents().at(1));
    QCOMPARE(area()->activeSubWindow(), m_main->documents().at(1)->subWindow());
}

// A readme, a binary file or an empty file that was refused used to go on the recent list; a
// listed file that is refused keeps its place (it used to leave the list).
void tst_DocumentWindows::recentFilesAfterARefusedOpen_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("listedBefore");
    QTest::newRow("readme.txt") << QByteArray("Read me first.\r\nPrentiva keeps loans in .pva files.\r\n") << false;
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
                                          20)
                            << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("listed, now empty: kept") << QByteArray() << true;
}

void tst_DocumentWindows::recentFilesAfterARefusedOpen()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, listedBefore);
    const QString path = m_files.filePath(QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const QString other = kData + QStringLiteral("personal-loan.pva");
    m_main->updateRecentFiles(other, RecentFiles::OpenOutcome::Opened);
    if (listedBefore)
        m_main->updateRecentFiles(path, RecentFiles::OpenOutcome::Opened);
    m_dialogs.answers = {path};
    m_main->actions().openAction->trigger();
    QVERIFY(m_main->lifecycle().gblnOpenFailed);
    QCOMPARE(m_messages.boxes.size(), 1); // the user is told why
    QCOMPARE(m_main->recentFiles(), listedBefore ? (QStringList{path, other}) : QStringList{other});
    QCOMPARE(m_main->actions().recentFileActions[2]->isVisible(), listedBefore);
}

// Tile covered the icons of minimised windows; Arrange Icons left some behind the normal
// windows; Cascade with the active window in the middle hid the title bars after it.
void tst_DocumentWindows::arrangingKeepsEveryWindowInSight_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Tile Horizontal") << "tileH";
    QTest::newRow("Tile Vertical") << "tileV";
    QTest::newRow("Cascade") << "cascade";
    QTest::newRow("Arrange Icons") << "icons";
}

void tst_DocumentWindows::arrangingKeepsEveryWindowInSight()
{
    QFETCH(QString, command);
    for (int i = 0; i < 7; ++i)
        QVERIFY(newDoc());
    const QList<DocumentWindow *> docs = m_main->documents();
    QList<QMdiSubWindow *> icons, normal;
    for (int i = 0; i < docs.size(); ++i)
        (i % 2 ? icons : normal) << docs.at(i)->subWindow();
    for (QMdiSubWindow *w : icons)
        w->showMinimized();
    // The active window in the middle of the list.
    area()->setActiveSubWindow(normal.at(1));
    QCoreApplication::processEvents();
    const MainActions &a = m_main->actions();
    QAction *action = command == QLatin1String("tileH") ? a.tileHorizontalAction
        : command == QLatin1String("tileV")             ? a.tileVerticalAction
        : command == QLatin1String("cascade")           ? a.cascadeAction
                                                        : a.arrangeIconsAction;
    action->trigger();
    QCoreApplication::processEvents();
    const QRect viewport = area()->viewport()->rect();
    for (QMdiSubWindow *icon : icons) {
        QVERIFY2(icon->isMinimized(), "icons stay icons");
        QVERIFY2(viewport.contains(icon->geometry()), qPrintable(icon->windowTitle()));
        QVERIFY2(topmostAt(icon, icon->geometry().center()),
                 qPrintable(QStringLiteral("%1 is covered").arg(icon->windowTitle())));
    }
    if (command == QLatin1String("icons"))
        return;
    for (QMdiSubWindow *window : normal) {
        QVERIFY2(titleBarInSight(window),
                 qPrintable(QStringLiteral("title bar of %1 hidden").arg(window->windowTitle())));
        for (QMdiSubWindow *icon : icons)
            QVERIFY2(!window->geometry().intersects(icon->geometry()),
                     qPrintable(QStringLiteral("%1 covers %2").arg(window->windowTitle(), icon->windowTitle())));
    }
    QCOMPARE(area()->activeSubWindow(), normal.at(1));
}

// Choosing a minimised document in the Window menu activated it but left it minimised.
void tst_DocumentWindows::windowMenuRestoresMinimisedDocument()
{
    QVERIFY(newDoc());
    DocumentWindow *second = newDoc();
    second->subWindow()->showMinimized();
    area()->setActiveSubWindow(m_main->documents().first()->subWindow());
    QMenu *windowMenu = nullptr;
    for (QAction *item : m_main->menuBar()->actions())
        if (item->text() == QLatin1String("&Window"))
            windowMenu = item->menu();
    QVERIFY(windowMenu);
    emit windowMenu->aboutToShow();
    QAction *entry = nullptr;
    for (QAction *item : windowMenu->actions())
        if (item->text() == QLatin1String("&2 Untitled2"))
            entry = item;
    QVERIFY(entry);
    entry->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!second->subWindow()->isMinimized());
    QCOMPARE(area()->activeSubWindow(), second->subWindow());
    QCOMPARE(m_main->activeDocument(), second);
}

// The title bar marks an unsaved document; the caption itself stays as it is (printing uses it).
void tst_DocumentWindows::changedMarkInTitle()
{
    DocumentWindow *child = newDoc();
    QVERIFY(child);
    QCOMPARE(child->caption(), QStringLiteral("Untitled1"));
    QVERIFY(child->isWindowModified());
    QVERIFY(child->subWindow()->isWindowModified());
    child->subWindow()->showMaximized();
    QCoreApplication::processEvents();
    QVERIFY2(m_main->windowTitle().contains(QStringLiteral("Untitled1")), qPrintable(m_main->windowTitle()));
    QVERIFY2(m_main->isWindowModified(), "the main window's title carries the mark of a maximised document");
    // A command that leaves the document saved takes the mark away.
    child->editor()->undoStack()->setClean();
    m_main->actions().detailsAction->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!child->isWindowModified());
    QVERIFY(!m_main->isWindowModified());
    // A cell edit marks it at once, with no menu command after it; its undo takes the mark away.
    child->editor()->undoStack()->setClean();
    child->showChangedMark();
    QVERIFY(!child->isWindowModified());
    child->editor()->editCell(5, CellEditRules::EditColumn::AnnualRate, 7.5);
    QVERIFY(child->isWindowModified());
    child->editor()->undoStack()->undo();
    QVERIFY(!child->isWindowModified());
    // AutoFit marks it again.
    m_main->actions().autoFitAction->trigger();
    QCoreApplication::processEvents();
    QVERIFY(child->isWindowModified());
    QCOMPARE(child->caption(), QStringLiteral("Untitled1"));
}

// A placement stored far off every screen (left and top -5000, width -800) left only a corner
// with the title bar and menus out of reach; one larger than the screen ran past its bottom.
void tst_DocumentWindows::placementInsideTheScreen_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("off every screen, negative width") << "-75000"
                                                      << "-75000"
                                                      << "-12000"
                                                      << "6500";
    QTest::newRow("off to the bottom right") << "900000"
                                             << "900000"
                                             << "6500"
                                             << "6500";
    QTest::newRow("larger than the screen") << "0"
                                            << "0"
                                            << "60000"
                                            << "60000";
    QTest::newRow("past the bottom edge") << "3000"
                                          << "7000"
                                          << "6500"
                                          << "6500";
}

void tst_DocumentWindows::placementInsideTheScreen()
{
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QVERIFY(m_main->close());
    auto store = openSettingsStore();
    store->setValue(QStringLiteral("Settings/MainLeft"), left);
    store->setValue(QStringLiteral("Settings/MainTop"), top);
    store->setValue(QStringLiteral("Settings/MainWidth"), width);
    store->setValue(QStringLiteral("Settings/MainHeight"), height);
    store->sync();
    delete m_main;
    m_main = new MainWindow(*m_state, &m_messages, &m_dialogs);
    m_main->startUp(QString());
    const QRect available = m_main->screen()->availableGeometry();
    // The frame, title bar included, is on the screen.
    const QRect withTitle = m_main->frameGeometry();
    QVERIFY2(available.contains(withTitle),
             qPrintable(QStringLiteral("window at %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(withTitle.x())
                            .arg(withTitle.y())
                            .arg(withTitle.width())
                            .arg(withTitle.height())
                            .arg(available.width())
                            .arg(available.height())));
    QVERIFY2(m_main->width() >= 200 && m_main->height() >= 150, "more than a corner");
}

// After Open or Tile the keys went to the document window itself: the arrow keys did nothing
// until Tab put the focus in the grid.
void tst_DocumentWindows::arrowKeysMoveInTheGridAtOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Open") << "open";
    QTest::newRow("Tile Horizontal") << "tile";
    QTest::newRow("Cascade") << "cascade";
    QTest::newRow("Window menu") << "menu";
    QTest::newRow("summary view, Tile") << "summary";
}

void tst_DocumentWindows::arrowKeysMoveInTheGridAtOnce()
{
    QFETCH(QString, command);
    m_main->lifecycle().openPath(kData + QStringLiteral("personal-loan.pva"));
    m_dialogs.answers = {kData + QStringLiteral("mortgage-changes.pva")};
    m_main->actions().openAction->trigger();
    QCOMPARE(m_main->documents().size(), 2);
    m_main->activateWindow(); // back from the file dialog
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    DocumentWindow *front = m_main->documents().last();
    if (command == QLatin1String("tile")) {
        m_main->actions().tileHorizontalAction->trigger();
    } else if (command == QLatin1String("cascade")) {
        m_main->actions().cascadeAction->trigger();
    } else if (command == QLatin1String("menu")) {
        front = m_main->documents().first();
        QMenu *windowMenu = nullptr;
        for (QAction *item : m_main->menuBar()->actions())
            if (item->text() == QLatin1String("&Window"))
                windowMenu = item->menu();
        emit windowMenu->aboutToShow();
        for (QAction *item : windowMenu->actions())
            if (item->text().endsWith(QLatin1String("personal-loan.pva")))
                item->trigger();
    } else if (command == QLatin1String("summary")) {
        m_main->actions().summaryAction->trigger();
        m_main->actions().tileHorizontalAction->trigger();
    }
    QCoreApplication::processEvents();
    QCOMPARE(m_main->activeDocument(), front);
    QTableView *grid = command == QLatin1String("summary") ? front->summary()->view() : front->grid()->view();
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    const int row = grid->currentIndex().row();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY2(grid->currentIndex().row() > row, qPrintable(QStringLiteral("row %1 stays current").arg(row)));
}

// A document opened at the same small size whatever the room (5 of 13 columns in sight, even
// in a maximised main window).
void tst_DocumentWindows::newWindowShowsItsColumns_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QSize>("mainSize");
    QTest::newRow("opened, room for every column") << "open" << QSize(1500, 800);
    QTest::newRow("new, room for every column") << "new" << QSize(1500, 800);
    QTest::newRow("opened, small main window") << "open" << QSize(600, 420);
}

void tst_DocumentWindows::newWindowShowsItsColumns()
{
    QFETCH(QString, how);
    QFETCH(QSize, mainSize);
    m_main->resize(mainSize);
    QCoreApplication::processEvents();
    DocumentWindow *child = how == QLatin1String("new")
        ? newDoc()
        : m_main->lifecycle().readIntoWindow(kData + QStringLiteral("personal-loan.pva"));
    QVERIFY(child);
    QCoreApplication::processEvents();
    const QRect area = this->area()->viewport()->rect();
    const QRect g = child->subWindow()->geometry();
    QVERIFY2(area.contains(g),
             qPrintable(QStringLiteral("window at %1,%2 %3x%4 in an area of %5x%6")
                            .arg(g.x())
                            .arg(g.y())
                            .arg(g.width())
                            .arg(g.height())
                            .arg(area.width())
                            .arg(area.height())));
    QTableView *grid = child->grid()->view();
    if (mainSize.width() >= 1400)
        QVERIFY2(grid->horizontalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("%1 px of columns in a grid %2 wide")
                                .arg(grid->horizontalHeader()->length())
                                .arg(grid->viewport()->width())));
    else
        QCOMPARE(g.width(), area.width());
}

QTEST_MAIN(tst_DocumentWindows)
#include "tst_documentwindows.moc"
