// Every window and dialog read the way a screen reader reads it, as a user opens them: each tab,
// each wizard step, the summary, the comparison, the preview and each menu, through the
// accessible tree, the access keys and the Tab order. And the checker on small windows that each
// carry one fault, so that a pass means something.
#include "accessibilitychecker.h"
#include "core/appstate.h"
#include "fakes.h"
#include "ui/printing/printpreviewwindow.h"
#include "ui/shell/dialogs/messageboxsink.h"
#include "ui/shell/platform/apptranslation.h"
#include "ui/shell/platform/shellsettings.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/views/celleditor.h"
#include "ui/views/datedchart.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"
#include "ui/widgets/currentcellfocus.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/resultfield.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace AccessibilityChecker;

namespace {
// Each value is a row of everyWindowReadsWell_data and a case of checkSurface;
// resultsAreToldOnThemselves uses four of them again to pick its dialog. A new value needs both a
// row and a case: without the case checkSurface ends in the finding "no such surface".
enum class Surface
{
    // The one surface read without a document, so everyWindowReadsWell handles it itself and does
    // not pass it to checkSurface.
    MainWindowEmpty,
    DetailedView,
    SummaryView,
    HiddenTablesView,
    Comparison,
    PrintPreview,
    Help,
    LumpSums,
    PrepaymentPlan,
    Renewal,
    RateChange,
    Penalty,
    Refinance,
    OptionsColumns,
    OptionsFormatting,
    PageSetupPage,
    PageSetupMargins,
    PageSetupHeaderFooter,
    PageSetupSheet,
    WizardStep1,
    WizardStep2,
    WizardStep3,
    // Step 3 in its other state, where the rate is a result and no longer an entry. The tree, the
    // keys and the Tab order are read again there, as the fields change their roles.
    WizardStep3RateCalculated,
    WizardStep4,
    TimeLeft,
    About,
    CompareLoans,
    MessageBox,
    ChoiceBox,
};

// A planted fault: builds a window that carries it.
enum class Fault
{
    UnnamedButton,
    UnnamedEdit,
    // The combo does get an accessible name in the test, and the checker must still report it as
    // unlabelled.
    ComboNamedByItsValue,
    TwoFieldsSoundAlike,
    UnnamedTable,
    EmptyColumnHeader,
    HiddenColumnReadOut,
    UndescribedChart,
    // Brings a second finding with it: when Tab stays in the table, the controls after it are not
    // reached.
    ListTrapsTab,
    UnreachableResult,
    // Expects the same finding as UnreachableResult, since a disabled widget takes no focus
    // either.
    DisabledResult,
    TabOnUncheckedRadio,
    DuplicateAccessKey,
    LabelWithoutKey,
    ButtonWithoutKey,
    ArrowInName,
    GroupInGroup,
    RepeatedDescription,
};

// A planted fault in what a table tells as keys are pressed or an action is done, or in its rows.
enum class EventFault
{
    // Two views share one selection model, so one key press makes both of them report the new
    // current cell.
    OverlayTellsMovesAgain,
    MoveInSilence,
    // Differs from ResultInSilence only in that the table gets no CurrentCellFocus; both run the
    // same Done button check.
    FocusOnTheTable,
    ResultInSilence,
    NoRowHeaders,
};

// A planted fault in how a result computed as the user types is shown.
enum class ResultFault
{
    InALabel,
    Painted,
    PageTurnedInSilence,
    CheckInSilence,
};

// A figure drawn where it stands, which no reader can ask for.
class PaintedFigure : public QWidget
{
public:
    // Kept because painting comes later: update() only asks for a repaint, and paintEvent reads
    // the text from here.
    QString figure;
    // This overload hides QWidget::show() for calls made through a PaintedFigure, so the widget
    // itself is shown by its parent dialog. Nothing here sends an accessible event, which is the
    // fault wanted.
    void show(const QString &text)
    {
        figure = text;
        update();
    }

protected:
    // The text exists only as pixels: neither the widget's name nor its value follows it.
    void paintEvent(QPaintEvent *) override { QPainter(this).drawText(rect(), figure); }
};

// Picks the action run in editEndsOnTheEditedCell. The first two end on a cell of the schedule,
// the last on a cell inside the dialog.
enum class Edit
{
    TypedRate,
    WizardFinish,
    LumpSumAdd,
};

// A table that tells no move: its current cell changes without a focus event.
class SilentTable : public QTableView
{
protected:
    // QTableView's own override sends the accessible focus event for the new cell and then calls
    // QAbstractItemView's. Calling the grandparent directly keeps the current cell and its repaint
    // working and drops just the event, so a call to QTableView::currentChanged here would undo
    // the fault.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    }
};
} // namespace
// QTest::addColumn and QFETCH carry the values in a QVariant, which needs each enum known as a
// metatype. The macro has to stand at global scope, so it comes after the unnamed namespace is
// closed.
Q_DECLARE_METATYPE(Surface)
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(EventFault)
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(ResultFault)

class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this one once before all the tests, and init and cleanup around every data
    // row, so each row gets a fresh state and main window.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a test with its rows by the _data suffix: rename one of the two and the other
    // must follow.
    void everyWindowReadsWell_data();
    void everyWindowReadsWell();
    void menusHaveOneKeyPerItem();
    void gridMovesAreHeardOnce();
    void gridTellsRowsAndColumns();
    void previewTellsItsPage();
    void compareLoansTellsItsChecks();
    void progressBarTellsOnlyWhileShown();
    void comparisonOpensOnItsTable();
    void shadingColourIsReached();
    void calendarReadsWell();
    void resultsAreToldOnThemselves_data();
    void resultsAreToldOnThemselves();
    void editEndsOnTheEditedCell_data();
    void editEndsOnTheEditedCell();
    void checkerFindsPlantedFault_data();
    void checkerFindsPlantedFault();
    void tableCheckFindsPlantedFault_data();
    void tableCheckFindsPlantedFault();
    void resultCheckFindsPlantedFault_data();
    void resultCheckFindsPlantedFault();

private:
    static QStringList checkTitleBar(QWidget *dialog);
    // An empty list means the window reads well; the other helpers here follow the same
    // convention, so their results can simply be added up.
    QStringList checkWindow(QWidget *window, bool tabOrder = true);
    // `open` must block until the dialog is closed, as exec() does, because the check runs from a
    // timer inside that wait.
    QStringList inModal(const std::function<void()> &open, const std::function<void(QWidget *)> &ready = {});
    QStringList checkSurface(Surface surface);
    void openSecondLoan();

    // Removed from disk with the test object. It is declared first and so destroyed last, after
    // the state that may still use the directory.
    QTemporaryDir m_config;
    // Made once in initTestCase and held for the whole run, not for each test; null unless French
    // is asked for.
    std::unique_ptr<AppTranslation> m_translation; // tst_accessibility_fr: every window in French
    // The main window is built on a reference to this object, so the state must outlive it:
    // cleanup closes the window before the next init replaces the state.
    std::unique_ptr<AppState> m_state;
    // The main window holds the address of this and of m_files. init assigns fresh values to the
    // same objects, so the addresses stay the same from test to test.
    FakeMessages m_messages;
    FakeFiles m_files;
    // Created in init and handed to closeMainWindow in cleanup. Tests use it freely in between but
    // must not close it themselves.
    MainWindow *m_main = nullptr;
};

// A failure in here stops the whole run: Qt Test runs no test function after a failed
// initTestCase.
void tst_Accessibility::initTestCase()
{
    // Set before init first opens and clears the settings store: where the settings follow
    // XDG_CONFIG_HOME, the clearing then falls on the temporary directory and not on the user's
    // own settings.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    QVERIFY(m_config.isValid());
    // The same reading of the windows in the French translation: its access keys must not clash.
    if (qEnvironmentVariable("PRENTIVA_TEST_LANGUAGE") == QLatin1String("fr")) {
        // Done before any window is built, since widgets take their translated texts as they are
        // created.
        m_translation = std::make_unique<AppTranslation>(Language::French);
        QVERIFY2(m_translation->installed(), "the French translation is not in the resources");
    }
}

// The order matters: the settings are cleared before the state and the window are made, so that
// neither can start from what an earlier test stored.
void tst_Accessibility::init()
{
    openSettingsStore()->clear();
    m_state = std::make_unique<AppState>();
    // Empties the recorded boxes, so that a message read by everyWindowReadsWell comes from the
    // present row.
    m_messages = FakeMessages();
    m_files = FakeFiles();
    m_main = new MainWindow(*m_state, &m_messages, &m_files);
}

// Runs after a failed test as well, so the next one starts without the windows of this one.
void tst_Accessibility::cleanup()
{
    closeMainWindow(m_main);
    // The list holds hidden top-level windows too, so a dialog that was closed but not deleted is
    // found here as well.
    const QWidgetList leaked = QApplication::topLevelWidgets();
    // The test on isEmpty inside the message keeps first() off an empty list wherever the macro
    // builds its message on a pass too.
    QVERIFY2(leaked.isEmpty(),
             qPrintable(QStringLiteral("%1 top-level window(s) left, first %2")
                            .arg(leaked.size())
                            .arg(leaked.isEmpty() ? QString() : leaked.first()->objectName())));
}

// The three readings of one window in front, with the tree itself when something is wrong. The
// main window's Tab order is left out: its document grid keeps Tab, as a spreadsheet does.
QStringList tst_Accessibility::checkWindow(QWidget *window, bool tabOrder)
{
    // Keyboard focus and focus events only work in the active window, so it is asked for first and
    // then waited for. A window that stays inactive is reported at once, since its other readings
    // would tell nothing.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {QStringLiteral("window %1 never became active").arg(window->objectName())};
    // Lets layouts and queued updates finish, so that the tree is read as the user would find it.
    QCoreApplication::processEvents();
    // The names and roles first, then the access keys. Both only read the window, whereas the Tab
    // order check below moves the focus through it.
    QStringList findings = checkTree(window) + checkAccessKeys(window);
    if (tabOrder)
        findings += checkTabOrder(window);
    // The dump is added only beside a real finding, so a good window still gives an empty list.
    // Its "--- " start is what the planted fault tests use to leave it out when they look for
    // further findings.
    if (!findings.isEmpty())
        findings << QStringLiteral("--- the tree of %1:\n%2").arg(window->objectName(), dump(window));
    return findings;
}

// A dialog asks for no minimize or maximize button, and for a close button: on X11 a window that
// offers no function at all gets every button from the window manager.
QStringList tst_Accessibility::checkTitleBar(QWidget *dialog)
{
    // Reads the flags the dialog asks for, not the buttons a window manager draws, so the result
    // is the same on every desktop.
    const Qt::WindowFlags flags = dialog->windowFlags();
    QStringList findings;
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        findings << QStringLiteral("%1 asks for a minimize or maximize button").arg(dialog->objectName());
    // Only with CustomizeWindowHint does Qt stop adding its default title bar buttons. Plain
    // Qt::Dialog passes here, while Qt::Dialog with CustomizeWindowHint and WindowTitleHint alone
    // is reported.
    if ((flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowCloseButtonHint))
        findings << QStringLiteral("%1 offers no close button: the window manager gives it every button")
                        .arg(dialog->objectName());
    return findings;
}

// Runs `open`, which shows a modal dialog and waits for it; the dialog is readied by `ready`,
// checked, and closed.
QStringList tst_Accessibility::inModal(const std::function<void()> &open, const std::function<void(QWidget *)> &ready)
{
    // These locals are captured by reference in the timer's handler. That holds because `open`
    // does not return before the dialog is closed, and the timer dies with this function.
    QStringList findings;
    bool seen = false;
    QTimer poll;
    // Polled and not fired once, because the dialog may come up later than the first turn of the
    // event loop.
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        // activeModalWidget is null until the dialog shows, and the poll then simply tries again
        // 10 ms later.
        if (!dialog || seen)
            return;
        // Set, and the timer stopped, before anything else: `ready` and checkWindow run the event
        // loop themselves, and a second timeout there would check the same dialog again inside the
        // first check.
        seen = true;
        poll.stop();
        if (ready)
            ready(dialog);
        // Read after `ready`, so the findings belong to the tab or step that was asked for and not
        // to the one the dialog opens on.
        findings = checkWindow(dialog) + checkTitleBar(dialog);
        // Either way the modal wait ends and `open` returns. reject() leaves a dialog without
        // accepting what it holds.
        if (auto *d = qobject_cast<QDialog *>(dialog))
            d->reject();
        else
            dialog->close();
    });
    // Started before `open`, which blocks: a timer started after it would find the dialog already
    // gone.
    poll.start();
    open();
    // Reported as a finding, so that an action which opens nothing cannot pass as a window without
    // faults.
    if (!seen)
        findings << QStringLiteral("no dialog opened");
    return findings;
}

// Adds a document beside the one startUp opened, for the tests that need two loans.
// PRENTIVA_TEST_DATA has to be a string literal, since it is joined to the file name by the
// preprocessor.
void tst_Accessibility::openSecondLoan()
{
    m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva"));
}

// Brings up one surface the way a user does, through its action, and reads it. Except for the
// empty main window it expects a document to be open already, which everyWindowReadsWell sees to.
QStringList tst_Accessibility::checkSurface(Surface surface)
{
    const MainActions &a = m_main->actions();
    // Makes a `ready` step for inModal. The index is captured by value, because the inner function
    // runs after the outer call has returned.
    auto tab = [](int index) {
        return [index](QWidget *dialog) {
            if (auto *tabs = dialog->findChild<QTabWidget *>())
                tabs->setCurrentIndex(index);
        };
    };
    // Presses Next one time less than the step's number: wizardStep(3) clicks at k = 1 and k = 2,
    // and wizardStep(1) clicks nothing. Each click relies on the loan already having valid values,
    // or the wizard would stay where it is.
    auto wizardStep = [](int step) {
        return [step](QWidget *dialog) {
            for (int k = 1; k < step; ++k)
                dialog->findChild<QPushButton *>(QStringLiteral("nextButton"))->click();
        };
    };
    switch (surface) {
    // Not a pass: the caller reads the empty window itself before it comes here, and the case only
    // completes the switch.
    case Surface::MainWindowEmpty:
        return {};
    // Nothing is triggered: this is the view in which the opened document first stands.
    case Surface::DetailedView:
        return checkWindow(m_main, false);
    case Surface::SummaryView:
        a.summaryAction->trigger();
        return checkWindow(m_main, false);
    case Surface::HiddenTablesView:
        a.hiddenTablesAction->trigger();
        return checkWindow(m_main, false);
    case Surface::Comparison:
        m_main->findChild<QAction *>(QStringLiteral("compareWithoutChangesAction"))->trigger();
        return checkWindow(m_main, false);
    // The main window must still count as the active one while the preview is open, since
    // checkWindow waits for that. The preview's access keys are read apart from the main window's.
    case Surface::PrintPreview: {
        a.printPreviewAction->trigger();
        PrintPreviewWindow *preview = PrintPreviewWindow::openPreview();
        if (!preview)
            return {QStringLiteral("no preview opened")};
        QStringList findings = checkWindow(m_main, false) + checkAccessKeys(preview);
        // Closed only after both readings are done, and before cleanup closes the main window.
        preview->close();
        return findings;
    }
    // Not a modal dialog, so it is looked up by name among the top-level windows. It is left open:
    // closing the main window has to take it along, or cleanup reports it as left over.
    case Surface::Help: {
        a.helpContentsAction->trigger();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("helpWindow"))
                return checkWindow(top);
        return {QStringLiteral("no help window")};
    }
    case Surface::LumpSums:
        return inModal([&] { a.lumpSumsAction->trigger(); });
    case Surface::PrepaymentPlan:
        return inModal([&] { m_main->findChild<QAction *>(QStringLiteral("prepaymentPlanAction"))->trigger(); });
    case Surface::Renewal: {
        // A loan that leaves a balance at the end of its term.
        m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/five-year-mortgage.pva"));
        // Checked first because triggering a disabled action does nothing, and the result would
        // then read "no dialog opened" without telling why.
        auto *renew = m_main->findChild<QAction *>(QStringLiteral("renewAction"));
        if (!renew || !renew->isEnabled())
            return {QStringLiteral("Renew at End of Term is not offered")};
        return inModal([&] { renew->trigger(); });
    }
    case Surface::RateChange:
        return inModal([&] { m_main->findChild<QAction *>(QStringLiteral("changeRateAction"))->trigger(); });
    case Surface::Penalty:
        return inModal([&] { m_main->findChild<QAction *>(QStringLiteral("penaltyAction"))->trigger(); });
    case Surface::Refinance:
        return inModal([&] { m_main->findChild<QAction *>(QStringLiteral("refinanceAction"))->trigger(); });
    // The page is chosen by its position, so the numbers given to tab() here and in the page setup
    // cases must follow the order of the tabs in the dialogs.
    case Surface::OptionsColumns:
        return inModal([&] { a.optionsAction->trigger(); }, tab(0));
    case Surface::OptionsFormatting:
        return inModal([&] { a.optionsAction->trigger(); }, tab(1));
    case Surface::PageSetupPage:
        return inModal([&] { a.pageSetupAction->trigger(); }, tab(0));
    case Surface::PageSetupMargins:
        return inModal([&] { a.pageSetupAction->trigger(); }, tab(1));
    case Surface::PageSetupHeaderFooter:
        return inModal([&] { a.pageSetupAction->trigger(); }, tab(2));
    case Surface::PageSetupSheet:
        return inModal([&] { a.pageSetupAction->trigger(); }, tab(3));
    case Surface::WizardStep1:
        return inModal([&] { a.propertiesAction->trigger(); }, wizardStep(1));
    case Surface::WizardStep2:
        return inModal([&] { a.propertiesAction->trigger(); }, wizardStep(2));
    case Surface::WizardStep3:
        return inModal([&] { a.propertiesAction->trigger(); }, wizardStep(3));
    case Surface::WizardStep3RateCalculated:
        return inModal([&] { a.propertiesAction->trigger(); },
                       [&](QWidget *dialog) {
                           // Builds the step function and calls it on the spot: two clicks on
                           // Next, then the button that turns the rate into the result.
                           wizardStep(3)(dialog);
                           // Alt+2: the rate is the calculated field.
                           dialog->findChild<QToolButton *>(QStringLiteral("calculateAnnualRateButton"))->click();
                       });
    case Surface::WizardStep4:
        return inModal([&] { a.propertiesAction->trigger(); }, wizardStep(4));
    case Surface::TimeLeft:
        return inModal([&] { a.timeLeftAction->trigger(); });
    case Surface::About:
        return inModal([&] { a.aboutAction->trigger(); });
    // The second loan is opened first, before the action is triggered, so that there are two to
    // compare.
    case Surface::CompareLoans:
        openSecondLoan();
        return inModal([&] { m_main->findChild<QAction *>(QStringLiteral("compareLoansAction"))->trigger(); });
    // Uses the real message boxes and not m_messages, which shows none; the main window's own
    // messages still go to the fake.
    case Surface::MessageBox: {
        MessageBoxSink boxes(m_main);
        return inModal([&] { boxes.message(QStringLiteral("Date is out of range"), applicationTitle()); },
                       [](QWidget *box) {
                           // Read as an alert, so that its text is read out as it opens.
                           QAccessibleInterface *node = QAccessible::queryAccessibleInterface(box);
                           // A failed QCOMPARE returns from this function only. The test is marked
                           // as failed, while inModal still goes on to read the box and close it,
                           // so the run does not hang.
                           QCOMPARE(node->role(), QAccessible::AlertMessage);
                           QCOMPARE(node->text(QAccessible::Value), QStringLiteral("Date is out of range"));
                       });
    }
    case Surface::ChoiceBox: {
        // As Properties asks before it drops change records the new loan leaves out.
        MessageBoxSink boxes(m_main);
        // The answer is not used: inModal rejects the box once it is read, and only its reading
        // counts here.
        return inModal([&] {
            boxes.askChoice(QStringLiteral("These changes fall outside the new loan."), applicationTitle(),
                            MessageSink::Icon::Warning, QStringLiteral("&Continue"), QStringLiteral("Go &Back"),
                            MessageSink::Answer::No);
        });
    }
    }
    // Reached only by a value without a case above. It is returned as a finding, so that such a
    // row fails and does not pass unread.
    return {QStringLiteral("no such surface")};
}

// One row for each Surface. The row's name is what a failure shows, so it says where in the
// program the window is found.
void tst_Accessibility::everyWindowReadsWell_data()
{
    QTest::addColumn<Surface>("surface");
    QTest::newRow("main window, no document") << Surface::MainWindowEmpty;
    QTest::newRow("main window, detailed view") << Surface::DetailedView;
    QTest::newRow("main window, summary view") << Surface::SummaryView;
    QTest::newRow("main window, hidden grids") << Surface::HiddenTablesView;
    QTest::newRow("comparison without changes") << Surface::Comparison;
    QTest::newRow("print preview") << Surface::PrintPreview;
    QTest::newRow("help") << Surface::Help;
    QTest::newRow("lump sums") << Surface::LumpSums;
    QTest::newRow("prepayment plan") << Surface::PrepaymentPlan;
    QTest::newRow("renew at end of term") << Surface::Renewal;
    QTest::newRow("change rate") << Surface::RateChange;
    QTest::newRow("prepayment penalty") << Surface::Penalty;
    QTest::newRow("refinance") << Surface::Refinance;
    QTest::newRow("options, Columns Properties") << Surface::OptionsColumns;
    QTest::newRow("options, Formatting") << Surface::OptionsFormatting;
    QTest::newRow("page setup, Page") << Surface::PageSetupPage;
    QTest::newRow("page setup, Margins") << Surface::PageSetupMargins;
    QTest::newRow("page setup, Header / Footer") << Surface::PageSetupHeaderFooter;
    QTest::newRow("page setup, Sheet") << Surface::PageSetupSheet;
    QTest::newRow("wizard, step 1") << Surface::WizardStep1;
    QTest::newRow("wizard, step 2") << Surface::WizardStep2;
    QTest::newRow("wizard, step 3") << Surface::WizardStep3;
    QTest::newRow("wizard, step 3, the rate calculated") << Surface::WizardStep3RateCalculated;
    QTest::newRow("wizard, step 4") << Surface::WizardStep4;
    QTest::newRow("time left") << Surface::TimeLeft;
    QTest::newRow("about") << Surface::About;
    QTest::newRow("compare loans") << Surface::CompareLoans;
    QTest::newRow("message box") << Surface::MessageBox;
    QTest::newRow("message box with a choice") << Surface::ChoiceBox;
}

// Opens the loan unless the row is for the empty window, gathers all the findings for the surface,
// and fails if there is one.
void tst_Accessibility::everyWindowReadsWell()
{
    QFETCH(Surface, surface);
    m_main->startUp(surface == Surface::MainWindowEmpty ? QString()
                                                        : QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    // Without a document the surfaces would fail for the wrong reason. If the loan does not open,
    // the failure shows the first message the program wanted to give the user.
    QVERIFY2(surface == Surface::MainWindowEmpty || m_main->activeDocument(),
             qPrintable(m_messages.boxes.isEmpty() ? QString() : m_messages.boxes.first().text));
    const QStringList findings =
        surface == Surface::MainWindowEmpty ? checkWindow(m_main, false) : checkSurface(surface);
    // The whole list, which a failure message would cut short.
    for (const QString &finding : findings)
        qInfo().noquote() << finding;
    // Only the first finding goes in the failure, the whole list being printed above. value(0)
    // gives an empty string when there are no findings, where at(0) must not be called.
    QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
}

// Keys need to differ only among items shown together, so the bar is checked as one group and each
// menu as its own. The same letter may serve in two menus.
void tst_Accessibility::menusHaveOneKeyPerItem()
{
    m_main->startUp(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    openSecondLoan();
    // The second loan is open by now, so the Window menu has more than one window to list.
    QStringList findings = checkMenuItems(m_main->menuBar()->actions(), QStringLiteral("menu bar"));
    // The context menu hangs from no item of the menu bar, so it is put in by hand.
    QList<QMenu *> menus{m_main->contextMenu()};
    for (QAction *item : m_main->menuBar()->actions())
        if (item->menu())
            menus << item->menu();
    for (QMenu *menu : menus) {
        emit menu->aboutToShow(); // the Window menu lists its windows as it opens
        findings += checkMenu(menu);
    }
    // All the clashes are joined into the one message, as they are often mended together.
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
}

// Each move in the schedule is told once, on the cell of the table that shows: the fixed "No."
// column drawn over it is no second table to a listener.
void tst_Accessibility::gridMovesAreHeardOnce()
{
    m_main->startUp(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    // The view that scrolls and holds the focus; the column drawn over it must stay silent.
    QTableView *grid = m_main->activeDocument()->grid()->view();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    grid->setFocus();
    // Starts inside the table, before the keys are recorded, so that the first four each have a
    // cell to go to: Down to (3, 2), Right to (3, 3), Up to (2, 3) and Left back to (2, 2).
    grid->setCurrentIndex(grid->model()->index(2, 2));
    // After the single steps come the longer moves: Home, a page down, a move that extends the
    // selection, and Ctrl+Home. The last ones may change the current cell and the selection and
    // scroll the table in one press.
    const QStringList findings =
        checkKeyEvents({Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Home, Qt::Key_PageDown,
                        Qt::ShiftModifier | Qt::Key_Down, Qt::ControlModifier | Qt::Key_Home});
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
}

// A value is heard with its row (the period and its date), and the box an entry is typed in is
// named after its column.
void tst_Accessibility::gridTellsRowsAndColumns()
{
    m_main->startUp(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    ScheduleGrid *grid = m_main->activeDocument()->grid();
    QTableView *view = grid->view();
    QStringList findings = checkRowHeaders(view);
    // Asked through the accessible interface and not through the model, so that the test reads
    // what a listener is given.
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(view)->tableInterface();
    // The first payment: period 1, a month after the loan's start (10/1/1998).
    QCOMPARE(table->rowDescription(1),
             QStringLiteral("1, %1").arg(m_state->format.formatDate(Functions::fromQDate(QDate(1998, 11, 1)))));

    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    // The position on screen is looked up, since it depends on which columns the model shows; a
    // fixed number would break when they change.
    const int rate = grid->model()->displayColumnOf(ScheduleColumn::AnnualRate);
    view->setFocus();
    view->setCurrentIndex(grid->model()->index(4, rate));
    // Typing a digit on the cell is what opens the box, as a user would do it. The box is asked
    // for only afterwards.
    QTest::keyClick(view, Qt::Key_8);
    QLineEdit *box = m_main->activeDocument()->cellEditor()->cellEdit();
    QVERIFY(box->isVisible());
    // Compared with the title from the model and not with a fixed text, so the check holds in
    // French too.
    QCOMPARE(box->accessibleName(), grid->model()->title(rate));
    // The tree is read while the box is still open, so that the box itself is among what is
    // checked; Escape comes only after it.
    findings += checkTree(m_main);
    QTest::keyClick(box, Qt::Key_Escape);
    for (const QString &finding : findings)
        qInfo().noquote() << finding;
    QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
}

// The preview tells the page it shows on the control in use, keeps the focus on a control that
// says the page at the last page, closes by Return on Close, and keeps Ctrl+Tab from the
// document window behind it.
void tst_Accessibility::previewTellsItsPage()
{
    m_main->startUp(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    m_main->actions().printPreviewAction->trigger();
    // A QPointer, because closing the preview near the end may delete it: the pointer then turns
    // null and can still be tested.
    QPointer<PrintPreviewWindow> preview = PrintPreviewWindow::openPreview();
    QVERIFY(preview);
    auto *pages = preview->findChild<QSpinBox *>(QStringLiteral("pageBox"));
    // The upper limit of the page box is taken as the number of pages, so the test does not depend
    // on how the document happens to be paged.
    const int count = pages->maximum();
    // With three pages or more, page 2 is not the last one. In a shorter document the first step
    // would already take Next out of use.
    QVERIFY2(count >= 3, "a document of a few pages");
    auto *next = preview->findChild<QPushButton *>(QStringLiteral("nextButton"));
    // Builds the expected text through the program's own translation, so the same check serves the
    // French run.
    auto pageOf = [count](int page) {
        return QCoreApplication::translate("PageComposer", "Page %1 of %2").arg(page).arg(count);
    };
    QStringList findings;
    // Space on Next goes from page 1 to page 2, and the new page must be told on the control that
    // has the focus.
    next->setFocus();
    findings += checkToldOnFocus([&] { QTest::keyClick(next, Qt::Key_Space); }, pageOf(2));
    // Sent to whichever widget has the focus by now and not to Next, as a real key press would be.
    findings += checkToldOnFocus([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_End); }, pageOf(count));
    // Next again from the page before the last: Next goes out of use, the page stays heard.
    next->setFocus();
    // With three pages, End went to 3, Page Up goes back to 2, and Space on Next arrives at 3
    // again, this time by way of the button that goes out of use.
    QTest::keyClick(next, Qt::Key_PageUp);
    findings += checkToldOnFocus([&] { QTest::keyClick(next, Qt::Key_Space); }, pageOf(count));
    // May be null when no widget has the focus; isAncestorOf then gives false, and the message
    // below says "nothing".
    const QWidget *atLast = QApplication::focusWidget();
    if (!preview->isAncestorOf(atLast) || atLast->objectName() == QLatin1String("previousButton"))
        findings << QStringLiteral("focus lost: at the last page the focus went to %1")
                        .arg(atLast ? atLast->objectName() : QStringLiteral("nothing"));
    // The document behind is out of reach while the preview is open.
    QMdiSubWindow *front = m_main->mdiArea()->activeSubWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    if (m_main->mdiArea()->activeSubWindow() != front)
        findings << QStringLiteral("behind reached: Ctrl+Tab leaves the preview for the document window");
    auto *close = preview->findChild<QPushButton *>(QStringLiteral("closeButton"));
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    // Runs the event loop once, so that a close or deletion that was only queued has taken place.
    // Both a deleted and a hidden preview count as closed.
    QTest::qWait(0);
    if (preview && preview->isVisible())
        findings << QStringLiteral("not closed: Return on the focused Close leaves the preview open");
    for (const QString &finding : findings)
        qInfo().noquote() << finding;
    QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
}

// The calendar a date box opens on F4 has a name, named month buttons and the days' names as
// its column headers.
void tst_Accessibility::calendarReadsWell()
{
    // A window of its own with a single date box is enough here: no loan is opened.
    QWidget window;
    window.setObjectName(QStringLiteral("dateWindow"));
    auto *form = new QFormLayout(&window);
    auto *date = new DateEdit;
    // A fixed date, so that the same month is read whatever day the test runs.
    date->setDate(QDate(2027, 2, 1));
    form->addRow(QStringLiteral("&Date:"), date);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    date->setFocus();
    QTest::keyClick(date, Qt::Key_F4);
    QCalendarWidget *calendar = date->calendarWidget();
    // Waits for the calendar to be on screen and not for it to be active, since a popup need not
    // become the active window.
    QVERIFY(QTest::qWaitForWindowExposed(calendar));
    // The calendar reads as one table; its month buttons and its days are within.
    QStringList findings = checkTree(calendar);
    // These are the names Qt's own QCalendarWidget gives its parts. If a part is not found under
    // its name, that is a finding, so the loop cannot pass by checking nothing.
    for (const char *name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth", "qt_calendar_calendarview"})
        if (auto *part = calendar->findChild<QWidget *>(QLatin1String(name)))
            findings += checkTree(part);
        else
            findings << QStringLiteral("no %1 in the calendar").arg(QLatin1String(name));
    for (const QString &finding : findings)
        qInfo().noquote() << finding;
    QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
}

// The status bar's progress bar tells its values while it shows, and no drop to nought as it
// goes: it used to end every computation by telling "0".
void tst_Accessibility::progressBarTellsOnlyWhileShown()
{
    // Types a rate to start a computation, records the events while it runs, and then looks at
    // what the progress bar told and in which order.
    m_main->startUp(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    ScheduleGrid *grid = m_main->activeDocument()->grid();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    grid->view()->setFocus();
    grid->view()->setCurrentIndex(grid->model()->index(4, grid->model()->displayColumnOf(ScheduleColumn::AnnualRate)));
    // Made after the focus and the current cell are set, so that the log starts with the entry and
    // not with the moves that led to it.
    EventLog log;
    QTest::keyClick(grid->view(), Qt::Key_8);
    // Goes to the widget with the focus: after the digit that is the entry box and no longer the
    // table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QStringList told; // the bar's values, and "hidden" where it went
    for (const EventLog::Event &e : log.events)
        if (e.sender == QLatin1String("progressBar") && e.type == QAccessible::ValueChanged)
            told << e.text;
        else if (e.sender == QLatin1String("progressBar") && e.type == QAccessible::ObjectHide)
            told << QStringLiteral("hidden");
    // Comes before last() below, which needs a list that is not empty, and shows that the bar did
    // appear and go.
    QVERIFY2(told.contains(QStringLiteral("hidden")), qPrintable(told.join(QLatin1Char(' '))));
    QCOMPARE(told.last(), QStringLiteral("hidden"));
    // Looks at the entry just before the hiding: "40 100 hidden" passes, "100 0 hidden" does not.
    // If the bar told no value at all, the position is -1 and value() gives an empty string, which
    // passes.
    QVERIFY2(told.value(told.size() - 2) != QLatin1String("0"), qPrintable(told.join(QLatin1Char(' '))));
}

// Options' shading colour is reached by Tab and says the colour it shows.
void tst_Accessibility::shadingColourIsReached()
{
    m_main->startUp(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    // Both results are set inside the dialog's event loop and tested after it. If no dialog came
    // up they keep their first values, and the test fails.
    QString says;
    bool reached = false;
    // Queued before the action is triggered, because the trigger blocks: the function then runs
    // inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // The second tab must be in front before its controls are read; it is the one checkSurface
        // takes for Formatting.
        dialog->findChild<QTabWidget *>()->setCurrentIndex(1);
        auto *colour = dialog->findChild<QLineEdit *>(QStringLiteral("colorEdit"));
        reached = colour->focusPolicy() & Qt::TabFocus;
        // The description is what a reader says after the name. The widget shows the colour only
        // to the eye, so its parts have to be in this text.
        says = QAccessible::queryAccessibleInterface(colour)->text(QAccessible::Description);
        qobject_cast<QDialog *>(dialog)->reject();
    });
    m_main->actions().optionsAction->trigger();
    // The pattern that follows asks for exactly three groups of digits, in any language: "1, 2, 3"
    // matches, while "1, 2" and an empty text do not.
    QVERIFY(reached);
    // The three parts of the colour, whatever the words around them.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\D*\\d+\\D+\\d+\\D+\\d+\\D*$")).match(says).hasMatch(),
             qPrintable(says));
}

// A comparison opens with the focus on its table, which a reader then reads.
void tst_Accessibility::comparisonOpensOnItsTable()
{
    m_main->startUp(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    // The focus event has to land on the table with its name. The name is put through the
    // translation, so the expected text follows the language of the run.
    const QStringList findings = checkFocusAfter(
        [this] { m_main->findChild<QAction *>(QStringLiteral("compareWithoutChangesAction"))->trigger(); },
        QStringLiteral("Table \"%1\"").arg(QCoreApplication::translate("ComparisonView", "Comparison")));
    for (const QString &finding : findings)
        qInfo().noquote() << finding;
    QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
}

// Checking a loan in Compare Loans is heard as the item's state.
void tst_Accessibility::compareLoansTellsItsChecks()
{
    m_main->startUp(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    openSecondLoan();
    QStringList findings;
    bool seen = false;
    // Runs inside the dialog opened by the trigger further down, which does not return before
    // reject().
    QTimer::singleShot(0, this, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        // The keys and events count only once the dialog is active, so the check does not start
        // before that.
        if (!dialog || !QTest::qWaitForWindowActive(dialog))
            return;
        seen = true;
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("loansList"));
        list->setFocus();
        // An item has to be current before Space is pressed, since that key checks the current
        // item.
        list->setCurrentRow(0);
        findings = checkCheckTold(list, [list] { QTest::keyClick(list->viewport(), Qt::Key_Space); });
        qobject_cast<QDialog *>(dialog)->reject();
    });
    m_main->findChild<QAction *>(QStringLiteral("compareLoansAction"))->trigger();
    // Shows that the function in the dialog did run. Without this, findings would be empty and the
    // test would pass having checked nothing.
    QVERIFY(seen);
    for (const QString &finding : findings)
        qInfo().noquote() << finding;
    QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
}

// A result computed as the user types is a field of its own that a reader can go to, and its
// change is told on it: the wizard's basic payment and step 2's premium and amount borrowed, the
// renewal's results and term length, what the prepayment plan does.
void tst_Accessibility::resultsAreToldOnThemselves_data()
{
    // The `input` and `results` columns hold object names inside the dialog that `surface` opens.
    // They must be kept in step with the widgets there, as they are looked up by text.
    QTest::addColumn<Surface>("surface");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("wizard, the amortization")
        << Surface::WizardStep3 << QStringLiteral("amortizationEdit") << QStringLiteral("20")
        << QStringList{QStringLiteral("basicPaymentEdit")};
    // A single entry with two results, each of which has to be told on its own field.
    QTest::newRow("wizard, the down payment")
        << Surface::WizardStep2 << QStringLiteral("downPercentEdit") << QStringLiteral("10")
        << QStringList{QStringLiteral("insurancePremiumEdit"), QStringLiteral("amountBorrowedEdit")};
    QTest::newRow("renewal, the rate") << Surface::Renewal << QStringLiteral("annualRateEdit") << QStringLiteral("9")
                                       << QStringList{QStringLiteral("newPaymentLabel"),
                                                      QStringLiteral("newInterestLabel")};
    QTest::newRow("renewal, the term") << Surface::Renewal << QStringLiteral("termEdit") << QStringLiteral("24")
                                       << QStringList{QStringLiteral("termYearsLabel"),
                                                      QStringLiteral("termMonthsLabel")};
    QTest::newRow("prepayment plan, the amount")
        << Surface::PrepaymentPlan << QStringLiteral("amountEdit") << QStringLiteral("500")
        << QStringList{QStringLiteral("summaryLabel")};
}

// Opens the dialog for the row, types in one field, and checks that each named result told its
// change, can be reached and can be read.
void tst_Accessibility::resultsAreToldOnThemselves()
{
    QFETCH(Surface, surface);
    QFETCH(QString, input);
    QFETCH(QString, typed);
    QFETCH(QStringList, results);
    m_main->startUp(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    if (surface == Surface::Renewal)
        m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/five-year-mortgage.pva"));
    // The remaining two surfaces are steps of the wizard, which the Properties action opens.
    QAction *open = surface == Surface::Renewal ? m_main->findChild<QAction *>(QStringLiteral("renewAction"))
        : surface == Surface::PrepaymentPlan    ? m_main->findChild<QAction *>(QStringLiteral("prepaymentPlanAction"))
                                                : m_main->actions().propertiesAction;
    QStringList findings;
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        // Waits until the focus is inside the dialog, so that the dialog's own first focus cannot
        // come later and take the keys away from the field chosen below.
        if (!dialog || !QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }))
            return;
        seen = true;
        // Counts as in checkSurface: step 3 means two clicks. The dialogs without steps get 1 and
        // no click, so their nextButton is never looked for.
        const int step = surface == Surface::WizardStep2 ? 2 : surface == Surface::WizardStep3 ? 3 : 1;
        for (int k = 1; k < step; ++k)
            dialog->findChild<QPushButton *>(QStringLiteral("nextButton"))->click();
        auto *box = dialog->findChild<QLineEdit *>(input);
        box->setFocus();
        // The typed text has to replace the old one: over a field holding "25", typing "20" gives
        // "20" and not "2520".
        box->selectAll();
        // The keys go in one at a time, so a result may be computed and told for "2" before it is
        // for "20".
        findings = checkResultsTold(
            dialog, [&] { QTest::keyClicks(box, typed); }, results);
        // Each result is reached by Tab and reads its value.
        findings += checkTabOrder(dialog) + checkResultsReadable(dialog, results);
        qobject_cast<QDialog *>(dialog)->reject();
    });
    // Blocks until the function above rejects the dialog; the results are looked at only
    // afterwards.
    open->trigger();
    QVERIFY(seen);
    for (const QString &finding : findings)
        qInfo().noquote() << finding;
    QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
}

// After an entry the focus is on the cell it was typed in, and its new value is told: not on the
// table as a whole, which names no cell. The same after the wizard's Finish, and on the new row
// after the lump sums dialog's Add.
void tst_Accessibility::editEndsOnTheEditedCell_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<double>("value"); // of the cell with the focus (a rate), or of the new lump sum
    QTest::addColumn<bool>("changed"); // the focused cell's new text is told after its focus
    // The digit 8 typed in a rate cell means 8 percent, which the document keeps as 0.08.
    QTest::newRow("a rate typed in its cell") << Edit::TypedRate << 0.08 << true;
    // Here the rate is the same as before: the cell at row 4 is expected to read 7 percent after
    // the whole schedule is computed again.
    QTest::newRow("the wizard's Finish") << Edit::WizardFinish << 0.07 << true;
    // This row is checked inside the dialog, where the third column is not used.
    QTest::newRow("the lump sums dialog's Add") << Edit::LumpSumAdd << 1000.0 << false;
}

void tst_Accessibility::editEndsOnTheEditedCell()
{
    QFETCH(Edit, edit);
    QFETCH(double, value);
    QFETCH(bool, changed);
    // Two forms: for the lump sum the plain text of a cell, compared with the list's data;
    // otherwise the text as it is told, with the role in front and the spaces trimmed. Both go
    // through the state's own formats, so they follow its settings.
    const QString expected = edit == Edit::LumpSumAdd
        ? m_state->format.currency(value)
        : QStringLiteral("Cell \"%1\"").arg(m_state->format.rate3(value).simplified()); // as heard
    m_main->startUp(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    ScheduleGrid *grid = m_main->activeDocument()->grid();
    QTableView *view = grid->view();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    view->setFocus();
    // The cell the user is on before the entry. The rate and the Finish row must both end here
    // again, even though the table is computed anew in between.
    view->setCurrentIndex(grid->model()->index(4, grid->model()->displayColumnOf(ScheduleColumn::AnnualRate)));
    // Runs `act` on the modal dialog `open` shows.
    auto inDialog = [this](const std::function<void()> &open, const std::function<void(QWidget *)> &act) {
        // Queued first, then `open` blocks in the dialog and lets it run. `act` is captured by
        // value, so the queued function has its own copy.
        QTimer::singleShot(0, this, [act] {
            QWidget *dialog = QApplication::activeModalWidget();
            // Active, with its first control's focus.
            if (dialog && QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }))
                act(dialog);
        });
        open();
    };
    // Stays empty in the lump sums case, which does its check inside the switch; the test on `act`
    // after it then keeps those findings from being overwritten.
    std::function<void()> act;
    QStringList findings;
    switch (edit) {
    case Edit::TypedRate:
        act = [&] {
            // Opens the entry box with the 8 already in it. Return is then sent to that box, which
            // has the focus.
            QTest::keyClick(view, Qt::Key_8);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        break;
    case Edit::WizardFinish:
        act = [&] {
            inDialog([&] { m_main->actions().propertiesAction->trigger(); },
                     [](QWidget *wizard) {
                         // The same button serves all the steps: two clicks lead to step 3, and of
                         // the two after the entry the first leads to step 4 and the second is
                         // Finish.
                         auto *next = wizard->findChild<QPushButton *>(QStringLiteral("nextButton"));
                         next->click();
                         next->click();
                         // A smaller loan, computed again.
                         auto *amount = wizard->findChild<QLineEdit *>(QStringLiteral("loanAmountEdit"));
                         // Without this, the digits would be added to the loan amount already
                         // there.
                         amount->selectAll();
                         QTest::keyClicks(amount, QStringLiteral("90000"));
                         next->click();
                         next->click();
                     });
            m_main->activateWindow(); // as the window manager does once the dialog is gone
        };
        break;
    case Edit::LumpSumAdd:
        // The focus stays in the dialog: checked there, on the new row's first cell.
        inDialog([&] { m_main->actions().lumpSumsAction->trigger(); },
                 [&](QWidget *dialog) {
                     auto *amount = dialog->findChild<QLineEdit *>(QStringLiteral("amountEdit"));
                     auto *list = dialog->findChild<QTableWidget *>(QStringLiteral("lumpSumTable"));
                     // Read before Add is pressed, because the entry box may change afterwards;
                     // the new row's first cell has to show this date.
                     const QString date = dialog->findChild<QLineEdit *>(QStringLiteral("dateEdit"))->text();
                     amount->setFocus();
                     amount->selectAll();
                     QTest::keyClicks(amount, QStringLiteral("1000"));
                     // The focus event must name the date cell of the new row. A focus on the list
                     // as a whole would not match.
                     findings = checkFocusAfter(
                         [&] { dialog->findChild<QPushButton *>(QStringLiteral("addButton"))->click(); },
                         QStringLiteral("Cell \"%1\"").arg(date));
                     // The date alone could belong to another row, so the amount beside it, in
                     // column 1, is compared as well.
                     if (list->currentIndex().siblingAtColumn(1).data().toString() != expected)
                         findings << QStringLiteral("the current row is not the new lump sum");
                     qobject_cast<QDialog *>(dialog)->reject();
                 });
        break;
    }
    // For the two edits in the schedule the action runs only now, within the check that records
    // its events, and not while the switch prepares it.
    if (act)
        findings = checkFocusAfter(act, expected, changed);
    for (const QString &finding : findings)
        qInfo().noquote() << finding;
    QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0)));
}

// `expected` is the start of the finding that must appear. `alongside` is a second one that is
// allowed because the fault cannot be had without it.
void tst_Accessibility::checkerFindsPlantedFault_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("alongside"); // what the fault brings with it, or nothing
    QTest::newRow("a button without text or name") << Fault::UnnamedButton << QStringLiteral("unnamed:") << QString();
    QTest::newRow("an edit without label or name") << Fault::UnnamedEdit << QStringLiteral("unlabelled:") << QString();
    QTest::newRow("a combo box named only by its item")
        << Fault::ComboNamedByItsValue << QStringLiteral("unlabelled:") << QString();
    QTest::newRow("two fields that sound alike")
        << Fault::TwoFieldsSoundAlike << QStringLiteral("duplicate:") << QString();
    QTest::newRow("a table without a name") << Fault::UnnamedTable << QStringLiteral("unnamed table:") << QString();
    QTest::newRow("a column without a header")
        << Fault::EmptyColumnHeader << QStringLiteral("empty header:") << QString();
    QTest::newRow("a hidden column read out")
        << Fault::HiddenColumnReadOut << QStringLiteral("hidden column:") << QString();
    QTest::newRow("a chart without a description")
        << Fault::UndescribedChart << QStringLiteral("undescribed chart:") << QString();
    // The only row here with two findings: a table that keeps Tab also keeps it from the controls
    // after it.
    QTest::newRow("a table that keeps Tab")
        << Fault::ListTrapsTab << QStringLiteral("Tab trapped:") << QStringLiteral("not reached:");
    QTest::newRow("a result Tab cannot reach")
        << Fault::UnreachableResult << QStringLiteral("not reached:") << QString();
    QTest::newRow("a calculated field disabled")
        << Fault::DisabledResult << QStringLiteral("not reached:") << QString();
    QTest::newRow("Tab stops on the unchecked radio button")
        << Fault::TabOnUncheckedRadio << QStringLiteral("unchecked stop:") << QString();
    QTest::newRow("one key for two fields")
        << Fault::DuplicateAccessKey << QStringLiteral("duplicate key:") << QString();
    QTest::newRow("a label without a key") << Fault::LabelWithoutKey << QStringLiteral("no access key:") << QString();
    QTest::newRow("a button without a key") << Fault::ButtonWithoutKey << QStringLiteral("no access key:") << QString();
    QTest::newRow("an arrow read in a button's name")
        << Fault::ArrowInName << QStringLiteral("arrow in name:") << QString();
    QTest::newRow("a group inside a titled group")
        << Fault::GroupInGroup << QStringLiteral("group named by another:") << QString();
    QTest::newRow("a tool tip that repeats the name")
        << Fault::RepeatedDescription << QStringLiteral("repeated description:") << QString();
}

// Shows that the checker finds something: each fault must give its own finding and nothing beyond
// it. The second half matters as much, since a checker that reported everything would pass the
// first.
void tst_Accessibility::checkerFindsPlantedFault()
{
    QFETCH(Fault, fault);
    QFETCH(QString, expected);
    QFETCH(QString, alongside);
    // A small dialog that passes every check, then the one fault planted in it.
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("planted"));
    dialog.setWindowTitle(QStringLiteral("Planted"));
    auto *form = new QFormLayout(&dialog);
    auto *amount = new QLineEdit;
    form->addRow(QStringLiteral("&Amount:"), amount);
    auto *table = new QTableWidget(1, 2);
    table->setAccessibleName(QStringLiteral("Items"));
    table->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Amount")});
    // Qt's tables take Tab to move between cells by default, which is the very fault ListTrapsTab
    // turns back on.
    table->setTabKeyNavigation(false);
    // A row without a label, so the table's name can only come from setAccessibleName above.
    form->addRow(table);
    // Has no access key, and the rows allow no finding for it: the checker has to accept a plain
    // OK while it reports "Remove" in ButtonWithoutKey.
    auto *ok = new QPushButton(QStringLiteral("OK"));
    form->addRow(ok);

    switch (fault) {
    case Fault::UnnamedButton:
        // No text, no icon name and no accessible name: a reader would have only its role to say.
        form->addRow(new QToolButton);
        break;
    case Fault::UnnamedEdit:
        // Added without a label, so no label is tied to it as its buddy and nothing gives it a
        // name.
        form->addRow(new QLineEdit);
        break;
    case Fault::ComboNamedByItsValue: {
        auto *combo = new QComboBox;
        combo->addItems({QStringLiteral("Years"), QStringLiteral("Months")});
        combo->setAccessibleName(QStringLiteral("Unit")); // read as its item all the same
        form->addRow(combo);
        break;
    }
    case Fault::TwoFieldsSoundAlike:
        // Sounds the same as "&Amount:" but has M as its key and not A. With the same key there
        // would be a second finding, and the row allows none.
        form->addRow(QStringLiteral("A&mount:"), new QLineEdit);
        break;
    case Fault::UnnamedTable:
        table->setAccessibleName(QString());
        break;
    case Fault::EmptyColumnHeader:
        // The first header stays, so that only the second column is at fault.
        table->setHorizontalHeaderLabels({QStringLiteral("Date"), QString()});
        break;
    case Fault::HiddenColumnReadOut:
        table->setColumnCount(3);
        // The third column gets a proper header before it is hidden, so the finding can only be
        // about its being hidden.
        table->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Amount"), QStringLiteral("Day")});
        table->setColumnHidden(2, true);
        break;
    case Fault::UndescribedChart: {
        auto *chart = new DatedChart;
        // The name is given so that only the description is lacking.
        chart->setAccessibleName(QStringLiteral("Balance"));
        form->addRow(chart);
        break;
    }
    case Fault::ListTrapsTab:
        table->setTabKeyNavigation(true);
        break;
    case Fault::UnreachableResult: {
        auto *result = new QLineEdit(QStringLiteral("$700.42"));
        result->setReadOnly(true);
        // Read only and without focus, so Tab goes past it. Its label has no key, and the row
        // allows no finding for that, whereas the same kind of label in front of a field that
        // takes the focus is the fault in LabelWithoutKey.
        result->setFocusPolicy(Qt::NoFocus);
        form->addRow(QStringLiteral("Payment:"), result);
        break;
    }
    case Fault::DisabledResult: {
        auto *rate = new QLineEdit(QStringLiteral("7.000%"));
        // The label and its key are in order here; only being disabled keeps the field from the
        // Tab order.
        rate->setEnabled(false);
        form->addRow(QStringLiteral("&Rate:"), rate);
        break;
    }
    case Fault::TabOnUncheckedRadio: {
        // A parent of their own makes the two buttons one exclusive group, apart from the rest of
        // the dialog.
        auto *group = new QWidget;
        auto *rows = new QFormLayout(group);
        auto *first = new QRadioButton(QStringLiteral("&Weekly"));
        auto *second = new QRadioButton(QStringLiteral("M&onthly"));
        rows->addRow(first);
        rows->addRow(second);
        // The checked button is the second, so a Tab that comes to the first one stops on an
        // unchecked button.
        second->setChecked(true);
        form->addRow(group);
        break;
    }
    case Fault::DuplicateAccessKey:
        // Shares the key A with "&Amount:", but its name is another one, so the finding is about
        // the key alone.
        form->addRow(QStringLiteral("&All:"), new QLineEdit);
        break;
    case Fault::LabelWithoutKey:
        form->addRow(QStringLiteral("Rate:"), new QLineEdit);
        break;
    case Fault::ButtonWithoutKey:
        form->addRow(new QPushButton(QStringLiteral("Remove")));
        break;
    case Fault::ArrowInName:
        // Has its access key, so that only the arrow is left to report.
        form->addRow(new QPushButton(QStringLiteral("&Next >")));
        break;
    case Fault::RepeatedDescription:
        // Qt gives the tool tip as the accessible description when no description is set, so this
        // field would be heard as "Amount" twice.
        amount->setToolTip(QStringLiteral("Amount"));
        break;
    case Fault::GroupInGroup: {
        // Both boxes have a title of their own, and the inner one is a child of the outer, so the
        // nesting alone is at fault.
        auto *outer = new QGroupBox(QStringLiteral("Options:"));
        auto *inner = new QGroupBox(QStringLiteral("Sample:"), outer);
        (new QVBoxLayout(outer))->addWidget(inner);
        (new QVBoxLayout(inner))->addWidget(new QLabel(QStringLiteral("$700.42")));
        form->addRow(outer);
        break;
    }
    }
    dialog.show();
    // A known place to start from, with the focus on the first control of the form.
    amount->setFocus();
    const QStringList findings = checkWindow(&dialog);
    // The rest of the test looks at the other findings: the pattern "^(?!...)" keeps the lines
    // that do not begin with the expected text or with "--- ", the start of the tree dump.
    const QStringList matching = findings.filter(expected);
    QVERIFY2(
        !matching.isEmpty(),
        qPrintable(
            QStringLiteral("expected a finding \"%1\", found:\n%2").arg(expected, findings.join(QLatin1Char('\n')))));
    // The fault is reported, and nothing else is.
    QStringList others =
        findings.filter(QRegularExpression(QStringLiteral("^(?!%1|--- )").arg(QRegularExpression::escape(expected))));
    // An empty text must not go into the pattern: "^(?!)" matches no line at all, so every other
    // finding would be dropped and the test would pass whatever else was reported.
    if (!alongside.isEmpty())
        others =
            others.filter(QRegularExpression(QStringLiteral("^(?!%1)").arg(QRegularExpression::escape(alongside))));
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
}

// These findings come from the events sent and from the row headers, not from the tree, so they
// need a real table and real key presses.
void tst_Accessibility::tableCheckFindsPlantedFault_data()
{
    QTest::addColumn<EventFault>("fault");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("alongside"); // what the fault brings with it
    // The overlay brings two more findings, since it speaks as a table that should not be heard
    // and tells the selection again as well.
    QTest::newRow("a table laid over another tells each move again")
        << EventFault::OverlayTellsMovesAgain << QStringLiteral("focus twice:")
        << QStringList{QStringLiteral("hidden sender:"), QStringLiteral("selection twice:")};
    QTest::newRow("a move told to nobody")
        << EventFault::MoveInSilence << QStringLiteral("no focus event:") << QStringList();
    // When only the table has been told, the changed text of its cell has not been told either,
    // hence the second finding.
    QTest::newRow("the focus on a table, no cell") << EventFault::FocusOnTheTable << QStringLiteral("focus lost:")
                                                   << QStringList{QStringLiteral("silent result:")};
    QTest::newRow("a result changed in silence")
        << EventFault::ResultInSilence << QStringLiteral("silent result:") << QStringList();
    QTest::newRow("rows without headers")
        << EventFault::NoRowHeaders << QStringLiteral("empty row header:") << QStringList();
}

// As in checkerFindsPlantedFault, the expected finding must appear and no other but those listed
// alongside.
void tst_Accessibility::tableCheckFindsPlantedFault()
{
    QFETCH(EventFault, fault);
    QFETCH(QString, expected);
    QFETCH(QStringList, alongside);
    // A window whose table tells each move once and has its row headers, then the one fault
    // planted in it.
    QWidget window;
    window.setObjectName(QStringLiteral("planted"));
    auto *layout = new QVBoxLayout(&window);
    QStandardItemModel model(4, 3);
    // Each text holds its place, "2.1" for row 2 and column 1, so no two cells sound the same in
    // the log.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1.%2").arg(r).arg(c)));
    // The silence on a move is in the class itself, so it has to be chosen here; the switch
    // further down has nothing to add for it.
    QTableView *table = fault == EventFault::MoveInSilence ? new SilentTable : new QTableView;
    table->setObjectName(QStringLiteral("items"));
    table->setModel(&model);
    layout->addWidget(table);
    auto *done = new QPushButton(QStringLiteral("&Done"));
    layout->addWidget(done);
    // Done puts the focus on the table's current cell, whose text it has changed.
    const bool followed = fault != EventFault::FocusOnTheTable;
    // Asking for the table's CurrentCellFocus is what ties one to it. FocusOnTheTable differs from
    // the good window in just this line.
    if (followed)
        CurrentCellFocus::of(table);
    // From the starting cell (0, 1) these keys go to (1, 1) and then to (1, 2), both inside the
    // table of four rows and three columns.
    std::function<QStringList()> check = [] { return checkKeyEvents({Qt::Key_Down, Qt::Key_Right}); };
    auto checkDone = [&, followed] {
        return checkFocusAfter(
            [&, followed] {
                // The text changes first, then the focus moves, then the change is told.
                // checkFocusAfter is asked for a change told after the focus, so the telling must
                // stay last.
                model.setData(table->currentIndex(), QStringLiteral("new"));
                table->setFocus();
                if (followed && fault != EventFault::ResultInSilence)
                    CurrentCellFocus::of(table)->tell(QAccessible::NameChanged);
            },
            QStringLiteral("Cell \"new\""), true);
    };
    switch (fault) {
    case EventFault::OverlayTellsMovesAgain: {
        // As a fixed first column is drawn: a second view of the same cells, its other columns hidden.
        auto *overlay = new QTableView(table);
        overlay->setObjectName(QStringLiteral("overlay"));
        // The keys stay with the table below it. The overlay is heard only because it follows the
        // shared selection.
        overlay->setFocusPolicy(Qt::NoFocus);
        overlay->setModel(&model);
        // Must come after setModel, which gives a view a new selection model of its own. Sharing
        // the table's is what makes every move arrive in both views.
        overlay->setSelectionModel(table->selectionModel());
        overlay->setColumnHidden(1, true);
        overlay->setColumnHidden(2, true);
        break;
    }
    case EventFault::MoveInSilence:
        break;
    // Both use the Done check: in the one the table has no CurrentCellFocus, in the other it has
    // one but the new text is not told.
    case EventFault::FocusOnTheTable:
    case EventFault::ResultInSilence:
        check = checkDone;
        break;
    case EventFault::NoRowHeaders:
        // Empty labels take the place of the row numbers the model gives by default, and which
        // serve as the headers in the other cases.
        model.setVerticalHeaderLabels({QString(), QString(), QString(), QString()});
        break;
    }
    // The earlier check is captured by value, so the new function holds the old one and does not
    // call itself. The row headers are thus checked with every fault and must be in order in all
    // but NoRowHeaders.
    check = [check, table] { return check() + checkRowHeaders(table); };
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Set before the check begins, so this first move is not taken for one of the key presses. In
    // the Done check it is also the cell whose text changes.
    table->setCurrentIndex(model.index(0, 1));
    // The keys are pressed in the table; Done is pressed from its button.
    const bool byKeys = fault != EventFault::FocusOnTheTable && fault != EventFault::ResultInSilence;
    (byKeys ? static_cast<QWidget *>(table) : done)->setFocus();
    // For the Done check the focus starts on the button, because setting the focus on a widget
    // that already has it sends no focus event.
    const QStringList findings = check();
    QVERIFY2(
        !findings.filter(expected).isEmpty(),
        qPrintable(
            QStringLiteral("expected a finding \"%1\", found:\n%2").arg(expected, findings.join(QLatin1Char('\n')))));
    // The fault is reported, and nothing else is.
    QStringList others =
        findings.filter(QRegularExpression(QStringLiteral("^(?!%1|--- )").arg(QRegularExpression::escape(expected))));
    // Takes off one allowed start after another. With an empty list the loop does nothing and
    // every other finding counts, so no test for an empty text is needed.
    for (const QString &with : alongside)
        others = others.filter(QRegularExpression(QStringLiteral("^(?!%1)").arg(QRegularExpression::escape(with))));
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
}

// The findings about what a user hears while typing, turning a page or checking an item.
void tst_Accessibility::resultCheckFindsPlantedFault_data()
{
    QTest::addColumn<ResultFault>("fault");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("alongside"); // what the fault brings with it, or nothing
    // No other finding is allowed: a label's change counts as told, and what the checker holds
    // against it is that a reader cannot go to it.
    QTest::newRow("a result in a label") << ResultFault::InALabel << QStringLiteral("unread result:") << QString();
    // Painted text is both not told and not readable, so it gives two findings.
    QTest::newRow("a result painted") << ResultFault::Painted << QStringLiteral("silent result:")
                                      << QStringLiteral("unread result:");
    QTest::newRow("a page turned in silence")
        << ResultFault::PageTurnedInSilence << QStringLiteral("untold:") << QString();
    QTest::newRow("a check turned in silence")
        << ResultFault::CheckInSilence << QStringLiteral("untold check:") << QString();
}

// All four faults run through the same steps, so each of them also shows that the other three
// checks stay quiet on a good widget.
void tst_Accessibility::resultCheckFindsPlantedFault()
{
    QFETCH(ResultFault, fault);
    QFETCH(QString, expected);
    QFETCH(QString, alongside);
    // A dialog whose payment follows the amount typed and whose Next turns a page, each told as
    // it should be but for the one fault.
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("planted"));
    auto *form = new QFormLayout(&dialog);
    auto *amount = new QLineEdit;
    form->addRow(QStringLiteral("&Amount:"), amount);
    // Set by the case that builds the payment, so that the amount's handler below works the same
    // with a label, a painted figure or a ResultField.
    std::function<void(const QString &)> show;
    switch (fault) {
    case ResultFault::InALabel: {
        auto *payment = new QLabel;
        // Being selectable by mouse does not make a label a Tab stop, so it stays out of a
        // keyboard user's reach.
        payment->setTextInteractionFlags(Qt::TextSelectableByMouse);
        show = [payment](const QString &text) { payment->setText(text); };
        form->addRow(QStringLiteral("Payment:"), payment);
        // All the cases give this same name, by which the result checks below look up the widget.
        payment->setObjectName(QStringLiteral("payment"));
        break;
    }
    case ResultFault::Painted: {
        auto *payment = new PaintedFigure;
        // Named, so that what is found concerns its value and not its name.
        payment->setAccessibleName(QStringLiteral("Payment"));
        show = [payment](const QString &text) { payment->show(text); };
        form->addRow(payment);
        payment->setObjectName(QStringLiteral("payment"));
        break;
    }
    case ResultFault::PageTurnedInSilence:
    case ResultFault::CheckInSilence: {
        // The two faults below lie elsewhere, so the payment has to be the kind of field that
        // passes both result checks.
        auto *payment = new ResultField; // as it should be
        show = [payment](const QString &text) { payment->setResult(text); };
        form->addRow(QStringLiteral("Payment:"), payment);
        payment->setObjectName(QStringLiteral("payment"));
        break;
    }
    }
    // textEdited comes only from the user's typing, not from setText. `show` is copied into the
    // handler, and a typed 7 gives "7 a month".
    connect(amount, &QLineEdit::textEdited, &dialog,
            [show](const QString &text) { show(text + QStringLiteral(" a month")); });
    // A page turned, told on the button that turns it but where that is the fault.
    auto *next = new QPushButton(QStringLiteral("&Next"));
    auto *page = new QLabel(QStringLiteral("Page 1"));
    form->addRow(next, page);
    // The label alone turns to "Page 2", away from the focus. The new description puts the same
    // text on the button in use, where it is heard.
    connect(next, &QPushButton::clicked, &dialog, [next, page, fault] {
        page->setText(QStringLiteral("Page 2"));
        if (fault != ResultFault::PageTurnedInSilence)
            next->setAccessibleDescription(page->text());
    });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    amount->setFocus();
    // The same one name goes to both result checks.
    const QStringList payment{QStringLiteral("payment")};
    QStringList findings = checkResultsTold(
        &dialog, [&] { QTest::keyClicks(amount, QStringLiteral("7")); }, payment);
    // Only after the typing, since the payment is empty until then and has no value to be read.
    findings += checkResultsReadable(&dialog, payment); // once typed
    next->setFocus();
    findings += checkToldOnFocus([&] { QTest::keyClick(next, Qt::Key_Space); }, QStringLiteral("Page 2"));
    // A list of loans to check, its check told on the item but where that is the fault.
    auto *loans = new QListWidget;
    // The list joins the form after the steps above, so it takes no part in the result and page
    // checks.
    loans->setAccessibleName(QStringLiteral("Loans"));
    form->addRow(loans);
    // An item shows a check box only once it has a check state, so it is set to unchecked. This
    // comes before the connection below, so building the list tells nothing.
    for (const char *name : {"a.pva", "b.pva"})
        (new QListWidgetItem(QLatin1String(name), loans))->setCheckState(Qt::Unchecked);
    if (fault != ResultFault::CheckInSilence)
        connect(loans, &QListWidget::itemChanged, &dialog,
                [loans](QListWidgetItem *item) { CurrentCellFocus::tellChecked(loans, loans->indexFromItem(item)); });
    loans->setFocus();
    // Space acts on the current item, so the first one is made current before the check starts.
    loans->setCurrentRow(0);
    findings += checkCheckTold(loans, [loans] { QTest::keyClick(loans->viewport(), Qt::Key_Space); });
    QVERIFY2(
        !findings.filter(expected).isEmpty(),
        qPrintable(
            QStringLiteral("expected a finding \"%1\", found:\n%2").arg(expected, findings.join(QLatin1Char('\n')))));
    QStringList others =
        findings.filter(QRegularExpression(QStringLiteral("^(?!%1|--- )").arg(QRegularExpression::escape(expected))));
    // The same guard as in checkerFindsPlantedFault: an empty text in the pattern would throw away
    // all the other findings.
    if (!alongside.isEmpty())
        others =
            others.filter(QRegularExpression(QStringLiteral("^(?!%1)").arg(QRegularExpression::escape(alongside))));
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
}

// Makes the QApplication the widgets need and runs the slots. The .moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
