// The summary view inside a document window: the view switch from the View menu, the pop-up
// menu and the toolbar, the visible grid, the rebuild after a computation, and the summary's
// pop-up menu without the detailed grid's items.
#include "core/appstate.h"
#include "shellfixture.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/shell/windows/hiddenmenuitems.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/summarychart.h"
#include "ui/views/summarymodel.h"
#include "ui/views/summaryview.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {
// The captions of the visible items of a menu, "-" for a separator.
QStringList visibleItems(const QMenu *menu)
{
    QStringList items;
    for (const QAction *a : menu->actions()) {
        if (a->isVisible())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return items;
}

const QStringList kFullMenu = {"&Undo",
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
const QStringList kSummaryMenu = {"&Undo", "-", "Cu&t", "&Copy", "&Paste", "-", "&Detailed View", "&Summary View"};
} // namespace

class tst_SummaryViewShell : public QObject, public ShellFixture<>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hiddenMenuItems();
    void viewSwitch_data();
    void viewSwitch();
    void summaryRebuiltAfterComputation();
    void summaryContextMenu();
    void clickOnChartActivatesWindow();
};

void tst_SummaryViewShell::initTestCase() { useTemporarySettings(); }

void tst_SummaryViewShell::init() { startMain(Texts::UnitedStates); }

void tst_SummaryViewShell::cleanup() { stopMain(); }

void tst_SummaryViewShell::hiddenMenuItems()
{
    QMenu menu;
    QAction *a = menu.addAction(QStringLiteral("A"));
    menu.addSeparator();
    QAction *b = menu.addAction(QStringLiteral("B"));
    QAction *c = menu.addAction(QStringLiteral("C")); // no separator before it
    c->setVisible(false); // hidden by someone else: stays hidden
    menu.addSeparator();
    QAction *d = menu.addAction(QStringLiteral("D"));
    {
        HiddenMenuItems hidden(&menu, {b, c, d});
        QCOMPARE(visibleItems(&menu), (QStringList{"A"}));
    }
    QCOMPARE(visibleItems(&menu), (QStringList{"A", "-", "B", "-", "D"}));
    Q_UNUSED(a);
    HiddenMenuItems none(nullptr, {b});
    QVERIFY(b->isVisible());
}

void tst_SummaryViewShell::viewSwitch_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("View menu") << "menu";
    QTest::newRow("pop-up menu") << "popup";
    QTest::newRow("toolbar") << "toolbar";
}

void tst_SummaryViewShell::viewSwitch()
{
    QFETCH(QString, from);
    DocumentWindow *child = m_main->lifecycle().newDocument();
    QVERIFY(child);
    const MainActions &a = m_main->actions();
    QCOMPARE(child->currentView(), DocumentWindow::View::Detailed);
    QCOMPARE(child->visibleGrid(), static_cast<DocumentGrid *>(child->grid()));

    auto trigger = [&](bool summary) {
        if (from == QLatin1String("menu"))
            (summary ? a.summaryAction : a.detailsAction)->trigger();
        else if (from == QLatin1String("popup"))
            (summary ? a.contextSummaryViewAction : a.contextDetailedViewAction)->trigger();
        else
            qobject_cast<QToolButton *>(
                m_main->toolBar()->widgetForAction(summary ? a.summaryAction : a.detailsAction))
                ->click();
    };
    trigger(true);
    QCOMPARE(child->currentView(), DocumentWindow::View::Summary);
    DocumentGrid *visible = child->visibleGrid();
    QCOMPARE(visible, static_cast<DocumentGrid *>(child->summary()));
    QCOMPARE(visible->hasHeadingRow(), false);
    QCOMPARE(visible->view()->objectName(), QStringLiteral("summaryGrid"));
    QVERIFY(child->summary()->isVisibleTo(child));
    QVERIFY(!child->grid()->isVisibleTo(child));
    // The View menu, the pop-up menu and the toolbar group agree.
    QVERIFY(a.summaryAction->isChecked() && !a.detailsAction->isChecked());
    QVERIFY(a.contextSummaryViewAction->isChecked() && !a.contextDetailedViewAction->isChecked());
    QVERIFY(qobject_cast<QToolButton *>(m_main->toolBar()->widgetForAction(a.summaryAction))->isChecked());

    trigger(false);
    QCOMPARE(child->currentView(), DocumentWindow::View::Detailed);
    QCOMPARE(child->visibleGrid(), static_cast<DocumentGrid *>(child->grid()));
    QVERIFY(a.detailsAction->isChecked() && a.contextDetailedViewAction->isChecked());
    QVERIFY(!child->summary()->isVisibleTo(child));

    // A second window opens in the detailed view; activating the first shows its summary checked.
    trigger(true);
    DocumentWindow *second = m_main->lifecycle().newDocument();
    QCOMPARE(second->currentView(), DocumentWindow::View::Detailed);
    QVERIFY(a.detailsAction->isChecked());
    m_main->mdiArea()->setActiveSubWindow(child->subWindow());
    QCOMPARE(child->currentView(), DocumentWindow::View::Summary);
    QVERIFY(a.summaryAction->isChecked() && a.contextSummaryViewAction->isChecked());
}

void tst_SummaryViewShell::summaryRebuiltAfterComputation()
{
    DocumentWindow *child = m_main->lifecycle().newDocument();
    QVERIFY(child);
    SummaryModel *summary = child->summary()->model();
    QCOMPARE(summary->text(2, 1), QStringLiteral("$100,000.00"));
    QCOMPARE(child->summary()->chartTable().size(), size_t(51));
    child->doc().loanAmount = 90000;
    child->recompute(m_main->progress());
    QCOMPARE(summary->text(2, 1), QStringLiteral("$90,000.00"));
    QCOMPARE(child->summary()->chartTable().back().balance, QStringLiteral("$0.00"));
}

void tst_SummaryViewShell::summaryContextMenu()
{
    DocumentWindow *child = m_main->lifecycle().newDocument();
    QVERIFY(child);
    m_main->actions().summaryAction->trigger();
    QMenu *menu = m_main->contextMenu();
    QStringList shown;
    auto readAndClose = [&] {
        QTimer::singleShot(0, menu, [&] {
            shown = visibleItems(menu);
            menu->close();
        });
    };
    // A right-click on the summary grid, and one on the frame under the chart.
    SummaryView *view = child->summary();
    for (QWidget *target : {view->view()->viewport(), view->container()}) {
        shown.clear();
        readAndClose();
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        QCOMPARE(shown, kSummaryMenu);
        QCOMPARE(visibleItems(menu), kFullMenu);
    }
    // The detailed grid's pop-up menu afterwards shows every item.
    m_main->actions().detailsAction->trigger();
    shown.clear();
    readAndClose();
    QWidget *grid = child->grid()->view()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), grid->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(grid, &event);
    QCOMPARE(shown, kFullMenu);
}

void tst_SummaryViewShell::clickOnChartActivatesWindow()
{
    m_main->resize(900, 700);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    DocumentWindow *first = m_main->lifecycle().newDocument();
    m_main->actions().summaryAction->trigger();
    DocumentWindow *second = m_main->lifecycle().newDocument();
    QVERIFY(first && second);
    m_main->mdiArea()->tileSubWindows();
    QCOMPARE(m_main->activeDocument(), second);
    // A click where the chart is: the chart lets it through to the frame of the first window.
    SummaryView *view = first->summary();
    QWidget *frame = view->container();
    const QPoint onChart = view->chart()->geometry().center();
    QCOMPARE(frame->childAt(onChart), nullptr);
    QTest::mouseClick(frame, Qt::LeftButton, {}, onChart);
    QCOMPARE(m_main->activeDocument(), first);
}

QTEST_MAIN(tst_SummaryViewShell)
#include "tst_summaryviewshell.moc"
