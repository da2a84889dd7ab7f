/*
 * Builds the application's main window and routes each command to the helper that carries it out.
 * The constructor creates the actions first, because the start panel, menus and toolbar share
 * those same objects, and then the status bar, which also receives the progress of long
 * operations. Documents live as sub-windows of an MDI area that swaps places with a start panel,
 * and m_documents, m_activeDocument and the undo group have to change together as windows open,
 * come to the front and close. After each such change updateMenus recomputes what is enabled, so a
 * new command needs its rule there. Callers add a document window with addDocumentWindow before
 * showing it with showDocumentWindow, and startUp restores the saved placement and settings before
 * a file from the command line is opened.
 */
#include "ui/shell/windows/mainwindow.h"
#include "ui/shell/resources/shellresources.h"

#include "core/appstate.h"
#include "core/columnproperties.h"
#include "editing/documenteditor.h"
#include "ui/printing/printpreviewwindow.h"
#include "ui/printing/printcommands.h"
#include "ui/shell/commands/comparisoncommands.h"
#include "ui/shell/commands/editcommands.h"
#include "ui/shell/commands/affordabilitycommand.h"
#include "ui/shell/commands/exportcommand.h"
#include "ui/shell/commands/spreadsheetexportcommand.h"
#include "ui/shell/commands/mainprinthost.h"
#include "ui/shell/commands/optionscommand.h"
#include "ui/shell/commands/prepaymentcommand.h"
#include "ui/shell/commands/loantoolscommands.h"
#include "ui/shell/commands/ratechangecommand.h"
#include "ui/shell/commands/renewcommand.h"
#include "ui/shell/dialogs/contexthelp.h"
#include "ui/shell/dialogs/dialogfilechooser.h"
#include "ui/shell/dialogs/aboutdialog.h"
#include "ui/shell/dialogs/timeleftdialog.h"
#include "ui/shell/dialogs/helpwindow.h"
#include "ui/shell/dialogs/messageboxsink.h"
#include "ui/shell/platform/shellsettings.h"
#include "ui/shell/windows/cellstatuspanel.h"
#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/hiddenmenuitems.h"
#include "ui/shell/windows/mainplacement.h"
#include "ui/shell/windows/mainstatusbar.h"
#include "ui/shell/windows/mdiarrangement.h"
#include "ui/shell/windows/startpanel.h"
#include "ui/views/schedulegrid.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUndoGroup>

namespace {
// Serves as the window title, set in the constructor and again in startUp, and as the caption of
// the message shown when the user guide is not found.
const QString kMainCaption = QStringLiteral("Prentiva");

// The desktop theme's icon wins, and the bundled SVG is the fallback when the theme has none. For
// example ("document-new", "new") falls back to ":/icons/new.svg".
QIcon themedIcon(const char *themeName, const char *bundled)
{
    return QIcon::fromTheme(QLatin1String(themeName),
                            QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(bundled))));
}
} // namespace

// A null messages or files argument makes the window create and own a message box sink or file
// dialog chooser. An object passed in stays the caller's and is kept as a plain pointer, so it has
// to outlive the window's use of it.
MainWindow::MainWindow(AppState &state, MessageSink *messages, FileChooser *files, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_settings(std::make_unique<ShellSettings>()), m_lifecycle(state, *this)
{
    // Comes ahead of the first ":/icons/" path loaded further down.
    initShellResources();
    setObjectName(QStringLiteral("mainWindow"));
    if (!messages) {
        m_ownMessages = std::make_unique<MessageBoxSink>(this);
        messages = m_ownMessages.get();
    }
    if (!files) {
        m_ownFiles = std::make_unique<DialogFileChooser>(this);
        files = m_ownFiles.get();
    }
    m_messages = messages;
    m_files = files;

    setWindowTitle(kMainCaption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/prentiva.svg")));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The slot reads m_comparison, which is created further down. This works because the area is
    // still empty here, so no activation can arrive before the constructor has gone on to create
    // it.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainWindow::documentActivated);
    MdiArrangement::claimCloseKeys(m_mdi);

    // The order from here on matters. The start panel takes the new, open and affordability
    // actions, the menus take the actions of the command objects built below, and updateMenus at
    // the end touches the toolbar's hidden tables button, so each has to exist before its user.
    createActions();
    // The loan worked out by the affordability command becomes a new document, and its properties
    // dialog opens at once. When no document could be made, newDocumentFrom returns null and
    // nothing opens.
    m_affordability = new AffordabilityCommand(
        *this, m_state,
        [this](const LoanDocument &loan) {
            if (DocumentWindow *child = m_lifecycle.newDocumentFrom(loan))
                m_lifecycle.editProperties(*child);
        },
        this);
    createStartPanel();
    m_comparison = new ComparisonCommands(*this, this);
    m_export = new ExportCommand(*this, this);
    m_spreadsheetExport = new SpreadsheetExportCommand(*this, this);
    m_prepayment = new PrepaymentCommand(*this, m_state.privileges, this);
    m_renew = new RenewCommand(*this, this);
    m_rateChange = new RateChangeCommand(*this, this);
    m_tools = new LoanToolsCommands(*this, m_state.privileges, this);
    // Gives the tools a way to show a result beside its source: the loan becomes a document of its
    // own, which is then compared with the one it came from. Without a new document no comparison
    // is opened.
    m_tools->setCompare([this](DocumentWindow *from, const LoanDocument &loan) {
        if (DocumentWindow *fresh = m_lifecycle.newDocumentFrom(loan))
            m_comparison->open({from, fresh}, false);
    });
    createMenus();
    createToolBar();
    createStatusBar();
    // F1 in a dialog: its chapter of the guide.
    qApp->installEventFilter(new ContextHelp(this));
    // The toolbar and the keys use these actions without a menu being opened, so a clipboard
    // change has to rerun the rules by itself for Paste to follow it.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::updateMenus);
    // Back from another program, the document in front may offer to reload its file.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState now) {
        if (now == Qt::ApplicationActive)
            offerReload();
    });
    // Applies the rules once to the empty window, so that the document commands on the toolbar
    // start out disabled.
    updateMenus();
}

MainWindow::~MainWindow()
{
    // The document windows give their slots back before the settings and sinks go, unheard.
    disconnect(m_mdi, nullptr, this, nullptr);
    // subWindowList returns a list of its own, so deleting the windows does not disturb the loop.
    // Each deletion takes the document widget inside the sub-window with it.
    const auto windows = m_mdi->subWindowList();
    for (QMdiSubWindow *window : windows)
        delete window;
    // The pointers left in the list refer to widgets deleted just above.
    m_documents.clear();
}

// ---------------------------------------------------------------------------------------------
// Commands, menus, toolbar, status bar: what each command does is wired here, carried out elsewhere

void MainWindow::createActions()
{
    // The slots connected below capture this and go through m_actions, not through this local
    // reference.
    MainActions &a = m_actions;
    // Makes an action owned by the window, with a key only when one is given. A key works once the
    // action sits in a menu or on a widget, which createMenus sees to for most of them and
    // addAction for the hidden tables command.
    auto make = [this](const QString &text, const QKeySequence &shortcut = {}) {
        auto *action = new QAction(text, this);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        return action;
    };

    // A command that opens a dialog ends with "...".
    a.newAction = make(tr("&New..."), QKeySequence(Qt::CTRL | Qt::Key_N));
    a.openAction = make(tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    a.closeAction = make(tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W));
    // setShortcuts replaces the key given to make, so Ctrl+W has to be listed again. It stays
    // first because the first key is the one a menu shows.
    a.closeAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});
    a.saveAction = make(tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.saveAsAction = make(tr("Save &As..."));
    a.propertiesAction = make(tr("Propert&ies..."), QKeySequence(Qt::CTRL | Qt::Key_I));
    a.pageSetupAction = make(tr("Page Set&up..."));
    a.printPreviewAction = make(tr("Print Pre&view"));
    a.printAction = make(tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    a.exportPdfAction = make(tr("Export to P&DF..."));
    a.exitAction = make(tr("E&xit"));
    // Slot 0 is the separator above the recent files and slots 1 to 8 are the files, so the index
    // of a slot is also the number shown in the menu.
    a.recentFileActions[0] = new QAction(this);
    a.recentFileActions[0]->setSeparator(true);
    for (int k = 1; k <= 8; ++k) {
        a.recentFileActions[size_t(k)] = make(QString());
        // The path is read from the action's data when it is triggered. refreshRecentFilesMenu can
        // therefore give a slot another file without connecting it again.
        connect(a.recentFileActions[size_t(k)], &QAction::triggered, this,
                [this, k] { m_lifecycle.openPath(m_actions.recentFileActions[size_t(k)]->data().toString()); });
    }
    // Separator and file slots stay hidden until refreshRecentFilesMenu knows the stored list.
    for (QAction *item : a.recentFileActions)
        item->setVisible(false);

    // Undo and Redo follow the active document's stack, named after its change.
    m_undoGroup = new QUndoGroup(this);
    // The undo group sets the text and the enabled state of this action and of Redo from its
    // active stack. That is why updateMenus leaves them alone, and why each change of the front
    // document has to call setActiveStack.
    a.undoAction = m_undoGroup->createUndoAction(this, tr("&Undo"));
    a.undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    a.redoAction = m_undoGroup->createRedoAction(this, tr("&Redo"));
    a.redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    a.cutAction = make(tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    a.copyAction = make(tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    a.pasteAction = make(tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    a.selectAllAction = make(tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    a.lumpSumsAction = make(tr("&Lump Sums..."), QKeySequence(Qt::CTRL | Qt::Key_L));

    a.detailsAction = make(tr("&Details"));
    a.summaryAction = make(tr("&Summary"));
    a.toolbarAction = make(tr("&Toolbar"));
    a.statusBarAction = make(tr("Status &Bar"));
    a.timeLeftAction = make(tr("T&ime Left to Amortize..."));
    a.optionsAction = make(tr("&Options..."));
    for (QAction *check : {a.detailsAction, a.summaryAction, a.toolbarAction, a.statusBarAction})
        check->setCheckable(true);
    a.detailsAction->setChecked(true);
    a.toolbarAction->setChecked(true);
    a.statusBarAction->setChecked(true);
    // An action group is exclusive by default: checking Details unchecks Summary, and a click on
    // the checked one leaves it checked.
    m_viewGroup = new QActionGroup(this);
    m_viewGroup->addAction(a.detailsAction);
    m_viewGroup->addAction(a.summaryAction);

    a.alignLeftAction = make(tr("Align &Left"));
    a.centerAction = make(tr("&Center"));
    a.alignRightAction = make(tr("Align &Right"));
    // No key of its own: Ctrl+A selects all, as everywhere; Alt+O, A reaches it.
    a.autoFitAction = make(tr("&AutoFit Columns"));

    a.cascadeAction = make(tr("&Cascade"));
    a.tileHorizontalAction = make(tr("Tile &Horizontal"));
    a.tileVerticalAction = make(tr("Tile &Vertical"));
    a.arrangeIconsAction = make(tr("&Arrange Icons"));
    a.tabsAction = make(tr("&Tabs"));
    a.tabsAction->setCheckable(true);

    a.helpContentsAction = make(tr("&Contents"));
    // Takes the platform's standard help key instead of naming one.
    a.helpThisWindowAction = make(tr("Help on This &Window"), QKeySequence(QKeySequence::HelpContents));
    a.aboutAction = make(tr("&About Prentiva..."));

    // updateMenus disables this action when no document is in front, and the shortcut goes dead
    // with it.
    a.hiddenTablesAction = make(tr("Toggle Hidden Grids"), QKeySequence(Qt::CTRL | Qt::Key_G));
    // The Debug menu is never on the menu bar; its shortcut works through the window.
    addAction(a.hiddenTablesAction);

    // The pop-up menu has actions of its own, since some of its texts and access keys differ from
    // the menu bar's. They carry no shortcuts: the same key on two enabled actions in one window
    // would be ambiguous to Qt, and neither would run.
    a.contextUndoAction = m_undoGroup->createUndoAction(this, tr("&Undo"));
    a.contextCutAction = make(tr("Cu&t"));
    a.contextCopyAction = make(tr("&Copy"));
    a.contextPasteAction = make(tr("&Paste"));
    a.contextLumpSumsAction = make(tr("&Lump Sum..."));
    // The second argument tells translators this entry from the menu bar's identical text, so the
    // two can be translated with different access keys.
    a.contextAutoFitAction = make(tr("&AutoFit Columns", "pop-up menu"));
    a.contextTimeLeftAction = make(tr("T&ime Left to Amortize...")); // T is Cut's
    a.contextDetailedViewAction = make(tr("&Detailed View"));
    a.contextSummaryViewAction = make(tr("&Summary View"));
    a.contextDetailedViewAction->setCheckable(true);
    a.contextSummaryViewAction->setCheckable(true);
    a.contextDetailedViewAction->setChecked(true);
    // This group is exclusive within the pop-up pair and knows nothing of m_viewGroup.
    // updateViewChecks keeps the two pairs in step.
    auto *contextGroup = new QActionGroup(this);
    contextGroup->addAction(a.contextDetailedViewAction);
    contextGroup->addAction(a.contextSummaryViewAction);

    // What each command does.
    connect(a.newAction, &QAction::triggered, this, [this] { m_lifecycle.newDocument(); });
    connect(a.openAction, &QAction::triggered, this, [this] { m_lifecycle.openDocument(); });
    connect(a.closeAction, &QAction::triggered, this, [this] {
        // The window in front: a comparison closes itself, a document through the close prompt.
        QMdiSubWindow *front = m_mdi->activeSubWindow();
        // The comparison is tested first because m_activeDocument keeps pointing to the last
        // document while a comparison is in front. Without this test, Close would close that
        // document instead of the window the user sees.
        if (front && qobject_cast<ComparisonWindow *>(front->widget()))
            front->close();
        else if (m_activeDocument)
            m_activeDocument->subWindow()->close();
    });
    connect(a.saveAction, &QAction::triggered, this, [this] {
        if (m_activeDocument)
            m_lifecycle.save(*m_activeDocument);
    });
    connect(a.saveAsAction, &QAction::triggered, this, [this] {
        if (m_activeDocument)
            m_lifecycle.saveAs(*m_activeDocument);
    });
    connect(a.propertiesAction, &QAction::triggered, this, [this] {
        if (m_activeDocument)
            m_lifecycle.editProperties(*m_activeDocument);
    });
    connect(a.pageSetupAction, &QAction::triggered, this, &MainWindow::showPageSetup);
    connect(a.printPreviewAction, &QAction::triggered, this, &MainWindow::showPrintPreview);
    connect(a.printAction, &QAction::triggered, this, &MainWindow::printDocument);
    connect(a.exportPdfAction, &QAction::triggered, this, &MainWindow::exportPdf);
    // Exit takes the same way as the window's close button, through closeEvent and its questions
    // about changed documents.
    connect(a.exitAction, &QAction::triggered, this, &QWidget::close);

    // From here on, a command found both in the menu bar and in the pop-up menu connects its two
    // actions to one slot, so both entries do the same work.
    for (QAction *copy : {a.copyAction, a.contextCopyAction})
        connect(copy, &QAction::triggered, this, &MainWindow::copySelection);
    for (QAction *paste : {a.pasteAction, a.contextPasteAction})
        connect(paste, &QAction::triggered, this, &MainWindow::pasteNumber);
    connect(a.selectAllAction, &QAction::triggered, this, [this] { EditCommands::selectAll(m_activeDocument); });
    for (QAction *lumpSums : {a.lumpSumsAction, a.contextLumpSumsAction})
        connect(lumpSums, &QAction::triggered, this, &MainWindow::showLumpSums);

    for (QAction *details : {a.detailsAction, a.contextDetailedViewAction})
        connect(details, &QAction::triggered, this, [this] { setView(int(DocumentWindow::View::Detailed)); });
    for (QAction *summary : {a.summaryAction, a.contextSummaryViewAction})
        connect(summary, &QAction::triggered, this, [this] { setView(int(DocumentWindow::View::Summary)); });
    // triggered passes on the new check state, and unlike toggled it is not emitted by setChecked.
    // Code can therefore correct a check mark without running the command.
    connect(a.toolbarAction, &QAction::triggered, this, [this](bool on) { m_toolBar->setVisible(on); });
    connect(a.statusBarAction, &QAction::triggered, this, [this](bool on) { statusBar()->setVisible(on); });
    for (QAction *timeLeft : {a.timeLeftAction, a.contextTimeLeftAction})
        connect(timeLeft, &QAction::triggered, this, &MainWindow::showTimeLeft);
    connect(a.optionsAction, &QAction::triggered, this, &MainWindow::showOptions);

    const std::pair<QAction *, Qt::AlignmentFlag> alignments[] = {
        {a.alignLeftAction, Qt::AlignLeft}, {a.centerAction, Qt::AlignHCenter}, {a.alignRightAction, Qt::AlignRight}};
    // The init-capture gives the lambda a variable of its own, because C++17 does not allow a
    // structured binding to be captured by its bare name.
    for (const auto &[item, alignment] : alignments)
        connect(item, &QAction::triggered, this,
                [this, alignment = alignment] { EditCommands::setColumnAlignment(m_activeDocument, alignment); });
    for (QAction *autoFit : {a.autoFitAction, a.contextAutoFitAction})
        connect(autoFit, &QAction::triggered, this, &MainWindow::autoFitColumns);

    // Arranging needs free windows, so this command and the three after it leave the tabbed view
    // first. showDocumentTabs also unchecks Tabs and stores the change.
    connect(a.cascadeAction, &QAction::triggered, this, [this] {
        showDocumentTabs(false);
        MdiArrangement::cascade(m_mdi);
    });
    // The menu's word and the argument are opposites: Tile Horizontal passes Qt::Vertical, and
    // Tile Vertical below passes Qt::Horizontal.
    connect(a.tileHorizontalAction, &QAction::triggered, this, [this] {
        showDocumentTabs(false);
        MdiArrangement::tile(m_mdi, Qt::Vertical);
    });
    connect(a.tileVerticalAction, &QAction::triggered, this, [this] {
        showDocumentTabs(false);
        MdiArrangement::tile(m_mdi, Qt::Horizontal);
    });
    connect(a.arrangeIconsAction, &QAction::triggered, this, [this] {
        showDocumentTabs(false);
        MdiArrangement::arrangeIcons(m_mdi);
    });
    // The action's new check state arrives as the slot's argument, so one entry switches the tabs
    // both on and off.
    connect(a.tabsAction, &QAction::triggered, this, &MainWindow::showDocumentTabs);

    connect(a.helpContentsAction, &QAction::triggered, this, [this] { showHelp(QString()); });
    connect(a.helpThisWindowAction, &QAction::triggered, this, [this] { showHelp(ContextHelp::chapterOf(this)); });
    connect(a.aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    connect(a.hiddenTablesAction, &QAction::triggered, this, &MainWindow::toggleHiddenTables);

    // An icon is set on the shared action and so appears in the menu as well as on the toolbar
    // button.
    a.newAction->setIcon(themedIcon("document-new", "new"));
    a.openAction->setIcon(themedIcon("document-open", "open"));
    a.saveAction->setIcon(themedIcon("document-save", "save"));
    a.printAction->setIcon(themedIcon("document-print", "print"));
    a.printPreviewAction->setIcon(themedIcon("document-print-preview", "printpreview"));
    a.copyAction->setIcon(themedIcon("edit-copy", "copy"));
    a.alignLeftAction->setIcon(themedIcon("format-justify-left", "left"));
    a.centerAction->setIcon(themedIcon("format-justify-center", "center"));
    a.alignRightAction->setIcon(themedIcon("format-justify-right", "right"));
    a.detailsAction->setIcon(themedIcon("view-list-details", "detailedview"));
    a.summaryAction->setIcon(themedIcon("view-statistics", "summaryview"));
}

// Needs the actions and all the command objects in place, since their entries are mixed in among
// the window's own. updateWindowMenu, called below, asks m_comparison for its actions too.
void MainWindow::createMenus()
{
    MainActions &a = m_actions;
    QMenuBar *bar = menuBar();

    m_fileMenu = bar->addMenu(tr("&File"));
    m_fileMenu->addActions({a.newAction, a.openAction, a.closeAction});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({a.saveAction, a.saveAsAction, m_export->action(), m_spreadsheetExport->action()});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({a.propertiesAction, m_affordability->action()});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({a.pageSetupAction, a.printPreviewAction, a.printAction, a.exportPdfAction});
    // Slot 0, the separator, goes in with the files. Since refreshRecentFilesMenu hides it when
    // the list is empty, no stray line is left above Exit.
    for (QAction *item : a.recentFileActions)
        m_fileMenu->addAction(item);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(a.exitAction);

    m_editMenu = bar->addMenu(tr("&Edit"));
    m_editMenu->addActions({a.undoAction, a.redoAction});
    m_editMenu->addSeparator();
    m_editMenu->addActions({a.cutAction, a.copyAction, a.pasteAction, a.selectAllAction});
    m_editMenu->addSeparator();
    m_editMenu->addActions({a.lumpSumsAction, m_prepayment->action(), m_rateChange->action(), m_renew->action()});
    connect(m_editMenu, &QMenu::aboutToShow, this, &MainWindow::updateMenus); // the balance follows the edits

    m_viewMenu = bar->addMenu(tr("&View"));
    m_viewMenu->addActions({a.detailsAction, a.summaryAction});
    m_viewMenu->addSeparator();
    m_viewMenu->addActions({a.toolbarAction, a.statusBarAction});
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(a.timeLeftAction);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(a.optionsAction);

    m_formatMenu = bar->addMenu(tr("F&ormat"));
    m_formatMenu->addActions({a.alignLeftAction, a.centerAction, a.alignRightAction});
    m_formatMenu->addSeparator();
    m_formatMenu->addAction(a.autoFitAction);

    QMenu *toolsMenu = bar->addMenu(tr("&Tools"));
    toolsMenu->addActions({m_tools->penaltyAction(), m_tools->refinanceAction()});

    m_windowMenu = bar->addMenu(tr("&Window"));
    // The open windows and their names change between two openings, so the list is rebuilt each
    // time. The direct call below fills the menu before it is first opened.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);
    updateWindowMenu();

    m_helpMenu = bar->addMenu(tr("&Help"));
    m_helpMenu->addActions({a.helpContentsAction, a.helpThisWindowAction});
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(a.aboutAction);

    // Hidden menus: the diagnostic one and the documents' pop-up menu.
    m_debugMenu = new QMenu(tr("Debug"), this);
    // The menu itself is not shown from here; the action's shortcut works because createActions
    // also added the action to the window.
    m_debugMenu->addAction(a.hiddenTablesAction);
    m_contextMenu = new QMenu(QStringLiteral("&Context1"), this);
    m_contextMenu->addAction(a.contextUndoAction);
    m_contextMenu->addSeparator();
    m_contextMenu->addActions({a.contextCutAction, a.contextCopyAction, a.contextPasteAction});
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(a.contextLumpSumsAction);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(a.contextAutoFitAction);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(a.contextTimeLeftAction);
    m_contextMenu->addSeparator();
    m_contextMenu->addActions({a.contextDetailedViewAction, a.contextSummaryViewAction});

    // The Help menu is left out because updateMenus changes none of its items.
    for (QMenu *menu : {m_fileMenu, m_editMenu, m_viewMenu, m_formatMenu, toolsMenu, m_windowMenu, m_contextMenu}) {
        // The state is refreshed just before a menu appears. The connection to triggered below is
        // queued, so the rules run from the event loop after the command's own slot and see its
        // result, not the state before it.
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateMenus);
        // After each command (menu, key or toolbar) the rules apply again.
        connect(menu, &QMenu::triggered, this, &MainWindow::updateMenus, Qt::QueuedConnection);
    }
}

// Runs after m_affordability is created, because the panel is given that command's action along
// with New and Open.
void MainWindow::createStartPanel()
{
    // The empty main window shows the start panel; the documents' area takes its place while
    // documents are open.
    m_start = new StartPanel(m_actions.newAction, m_actions.openAction, m_affordability->action());
    m_start->setExamples(StartPanel::examplesFor(QCoreApplication::applicationDirPath()));
    connect(m_start, &StartPanel::openRequested, this, [this](const QString &path) { m_lifecycle.openPath(path); });
    // The first page added to a stacked widget becomes the current one, so the window begins with
    // the start panel.
    m_central = new QStackedWidget(this);
    m_central->addWidget(m_start);
    m_central->addWidget(m_mdi);
    setCentralWidget(m_central);
}

// Chooses the page from m_documents alone, so a caller has to update that list first, as
// documentClosed does. The way back to the documents' area is normally taken by addDocumentWindow,
// before the list has grown.
void MainWindow::showStartPanel()
{
    const bool empty = m_documents.isEmpty();
    QWidget *shown = empty ? static_cast<QWidget *>(m_start) : m_mdi;
    // Leaves the focus where it is when the right page is already up, for instance when one of
    // several documents closes.
    if (m_central->currentWidget() == shown)
        return;
    m_central->setCurrentWidget(shown);
    // The panel asks for the keyboard only while this window is the active one.
    if (empty && isActiveWindow())
        m_start->setFocus();
}

void MainWindow::createToolBar()
{
    MainActions &a = m_actions;
    m_toolBar = new QToolBar(tr("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(22, 22));
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    // DebugGrid is a button of its own: never enabled, while Ctrl+G still works.
    m_hiddenTablesButton = new QAction(QIcon(QStringLiteral(":/icons/debuggrid.svg")), QString(), this);
    m_hiddenTablesButton->setObjectName(QStringLiteral("hiddenTablesButton"));
    connect(m_hiddenTablesButton, &QAction::triggered, this, &MainWindow::toggleHiddenTables);

    // Buttons 1 to 17, each with its key and tip; no command: a separator.
    struct Button
    {
        // Null stands for a separator, and the loop then reads neither key nor tip.
        QAction *command;
        // The key is kept as the action's data and is not translated. The tip is English source
        // text marked with QT_TR_NOOP and translated by tr when the button is made.
        const char *key, *tip;
    };
    // The length comes from MainActions::toolBarButtons, so the two cannot disagree. One entry too
    // many does not compile, while a missing one leaves a null command at the end, which the loop
    // turns into a separator.
    const std::array<Button, std::tuple_size_v<decltype(a.toolBarButtons)>> buttons{{
        {a.newAction, "New", QT_TR_NOOP("New")},
        {a.openAction, "Open", QT_TR_NOOP("Open")},
        {a.saveAction, "Save", QT_TR_NOOP("Save")},
        {nullptr, "", ""},
        {a.printAction, "Print", QT_TR_NOOP("Print")},
        {a.printPreviewAction, "PrintPreview", QT_TR_NOOP("Show the pages as they will print")},
        {nullptr, "", ""},
        {a.copyAction, "Copy", QT_TR_NOOP("Copy")},
        {nullptr, "", ""},
        {a.alignLeftAction, "Left", QT_TR_NOOP("Align the selected columns left")},
        {a.centerAction, "Center", QT_TR_NOOP("Center the selected columns")},
        {a.alignRightAction, "Right", QT_TR_NOOP("Align the selected columns right")},
        {nullptr, "", ""},
        {a.detailsAction, "DetailedView", QT_TR_NOOP("Detailed View")},
        {a.summaryAction, "SummaryView", QT_TR_NOOP("Summary View")},
        {nullptr, "", ""},
        {m_hiddenTablesButton, "DebugGrid", ""},
    }};
    for (size_t i = 0; i < buttons.size(); ++i) {
        QAction *button = buttons[i].command;
        if (button) {
            button->setData(QString::fromLatin1(buttons[i].key));
            // The tip says more than the name (its key, or what it does): a screen reader reads
            // it as the button's description, after the name.
            const QString key = button->shortcut().toString(QKeySequence::NativeText);
            // With Ctrl+N as its key, New gets the tip "New (Ctrl+N)", in the platform's own way
            // of writing keys. Align Left has no key and shows its tip alone.
            button->setToolTip(key.isEmpty() || !*buttons[i].tip ? tr(buttons[i].tip)
                                                                 : tr("%1 (%2)").arg(tr(buttons[i].tip), key));
        } else {
            button = new QAction(this);
            button->setSeparator(true);
        }
        // Separators are recorded as well, so an index is the position on the toolbar: 0 is New, 3
        // the first separator and 16 the hidden tables button.
        a.toolBarButtons[i] = button;
        m_toolBar->addAction(button);
    }
    m_hiddenTablesButton->setEnabled(false);
    // The action has an icon but no text, so the button needs a name for screen readers.
    // widgetForAction finds the button only after the action has been added to the toolbar.
    m_toolBar->widgetForAction(m_hiddenTablesButton)->setAccessibleName(tr("Toggle Hidden Grids"));
}

void MainWindow::createStatusBar()
{
    // statusBar() creates the bar on its first call. MainStatusBar keeps a reference to
    // m_state.format, so a display format read later shows at the next tick of its clock.
    m_status = new MainStatusBar(statusBar(), m_state.format, this);
    // Writes into the same text panel as setStatusText, so the later of the two writers is the one
    // seen.
    m_cellStatus = new CellStatusPanel(m_mdi, m_status->textPanel(), this);
}

// Holds the enabling rules in one place and can be called at any time after construction, as it
// derives everything from the current state. With a document open but a comparison in front, docs
// is true and doc is false: Close, the print commands and the window arrangement stay enabled,
// while Save, Copy and Lump Sums are disabled.
void MainWindow::updateMenus()
{
    const MainActions &a = m_actions;
    const bool docs = hasDocuments();
    // The document commands act on the document in front: none while a comparison is.
    const bool doc = docs && !m_comparison->inFront();
    a.closeAction->setEnabled(docs);
    for (QAction *item : {a.saveAction, a.saveAsAction, a.propertiesAction, a.pageSetupAction})
        item->setEnabled(doc);
    // A comparison in front prints too.
    for (QAction *item : {a.printPreviewAction, a.printAction, a.exportPdfAction})
        item->setEnabled(docs);
    // Cut stays in the menus but is disabled on every pass, and no slot is connected to it.
    for (QAction *never : {a.cutAction, a.contextCutAction})
        never->setEnabled(false);
    for (QAction *item :
         {a.copyAction, a.selectAllAction, a.lumpSumsAction, a.contextCopyAction, a.contextLumpSumsAction})
        item->setEnabled(doc);
    // The order of the test matters: canPaste is asked about m_activeDocument only when a document
    // is in front.
    const bool paste = doc && EditCommands::canPaste(m_activeDocument);
    a.pasteAction->setEnabled(paste);
    a.contextPasteAction->setEnabled(paste);
    for (QAction *item : {a.detailsAction, a.summaryAction, a.timeLeftAction, a.optionsAction})
        item->setEnabled(doc);
    if (docs)
        updateViewChecks();
    for (QAction *item : {a.alignLeftAction, a.centerAction, a.alignRightAction, a.autoFitAction,
                          a.hiddenTablesAction})
        item->setEnabled(doc);
    for (QAction *item :
         {a.cascadeAction, a.tileHorizontalAction, a.tileVerticalAction, a.arrangeIconsAction})
        item->setEnabled(docs);
    // Receives both flags, since a comparison in front makes them differ.
    m_comparison->setEnabled(docs, doc);
    m_export->action()->setEnabled(doc);
    m_spreadsheetExport->action()->setEnabled(doc);
    m_prepayment->action()->setEnabled(doc);
    m_renew->updateEnabled(doc);
    m_rateChange->updateEnabled(doc);
    m_tools->setEnabled(doc);
    // The toolbar shares these commands; its DebugGrid button stays disabled.
    m_hiddenTablesButton->setEnabled(false);
}

void MainWindow::updateViewChecks()
{
    // m_activeDocument is null after the active document has closed and until another is
    // activated, even if other documents are open. The check marks then stay as they are.
    if (!m_activeDocument)
        return;
    const bool detailed = m_activeDocument->currentView() == DocumentWindow::View::Detailed;
    // setChecked does not emit triggered, so correcting the marks does not call setView again.
    m_actions.detailsAction->setChecked(detailed);
    m_actions.summaryAction->setChecked(!detailed);
    m_actions.contextDetailedViewAction->setChecked(detailed);
    m_actions.contextSummaryViewAction->setChecked(!detailed);
}

void MainWindow::updateWindowMenu()
{
    const MainActions &a = m_actions;
    // clear deletes the entries the menu itself created for the windows at the last opening. The
    // arrangement actions belong to the main window, so they survive and are added again.
    m_windowMenu->clear();
    m_windowMenu->addActions({a.cascadeAction, a.tileHorizontalAction, a.tileVerticalAction,
                              a.arrangeIconsAction, a.tabsAction});
    m_windowMenu->addSeparator();
    m_windowMenu->addActions(m_comparison->actions());
    // With no documents the menu ends after the comparison commands, without a separator hanging
    // below them.
    if (m_documents.isEmpty())
        return;
    m_windowMenu->addSeparator();
    int number = 1;
    for (QMdiSubWindow *window : m_mdi->subWindowList()) {
        // The documents, and the comparisons among them.
        auto *child = qobject_cast<DocumentWindow *>(window->widget());
        // A document is listed only while it is in m_documents, so one that documentClosed has
        // already removed is skipped even if its sub-window still exists. Any other window has to
        // be a comparison.
        if (child ? !m_documents.contains(child) : !qobject_cast<ComparisonWindow *>(window->widget()))
            continue;
        QString caption = child ? child->windowName() : qobject_cast<ComparisonWindow *>(window->widget())->caption();
        // A single ampersand would be taken as the mark of an access key, so "A&B" becomes "A&&B"
        // and is shown as "A&B".
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The digits 1 to 9 become access keys, and from 10 on the number is plain text. The
        // caption is filled in last, so a "%1" in a file name is not mistaken for a placeholder.
        const QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(caption)
                                         : QStringLiteral("%1 %2").arg(number).arg(caption);
        // The sub-window is the context object of the connection. If it is destroyed while the
        // entry still exists, the connection goes with it and the lambda cannot run on a dead
        // pointer.
        QAction *item =
            m_windowMenu->addAction(text, window, [this, window] { MdiArrangement::showChosen(m_mdi, window); });
        item->setCheckable(true);
        item->setChecked(window == m_mdi->activeSubWindow());
        // Counts listed windows only, so a skipped one leaves no gap in the numbers.
        ++number;
    }
}

// Valid once createStatusBar has run, since it dereferences m_status.
ProgressSink &MainWindow::progress() { return *m_status; }

void MainWindow::setStatusText(const QString &text) { m_status->setStatusText(text); }

void MainWindow::showContextMenu(const QPoint &globalPos, ContextMenu items)
{
    // The summary offers the edit and view items only.
    const MainActions &a = m_actions;
    // This object lives until the function returns and so spans exec, which blocks while the menu
    // is open. The document's other view passes an empty list and gets the full menu.
    HiddenMenuItems summaryOnly(
        m_contextMenu,
        items == ContextMenu::Summary
            ? QList<QAction *>{a.contextLumpSumsAction, a.contextAutoFitAction, a.contextTimeLeftAction}
            : QList<QAction *>{});
    updateMenus();
    m_contextMenu->exec(globalPos);
}

// ---------------------------------------------------------------------------------------------
// Start-up, placement, shutdown

void MainWindow::startUp(const QString &commandLinePath)
{
    // Resizes while the placement is restored are not recorded.
    m_loading = true;
    // Moves and resizes the window. m_loading keeps resizeEvent from storing these intermediate
    // sizes over the placement being read.
    MainPlacement::restore(this, *m_settings);
    m_loading = false;
    setWindowTitle(kMainCaption);
    // Has to come before the steps below that depend on it: the default paper follows the locale
    // of the format, and the clock panel shows its date in that format.
    m_settings->readDisplaySettings(m_state);
    // Done before the window is shown and before any file is opened, because showDocumentWindow
    // picks the state of a new window according to the tab mode.
    showDocumentTabs(m_settings->documentTabs());
    m_state.documentSlots.setNewDocumentPaper(PrintOptions::localPaper(m_state.format.locale()));
    m_status->showClock();
    show();
    if (m_documents.isEmpty())
        m_start->setFocus();
    refreshRecentFilesMenu();
    updateMenus();
    // Opened last, when the window is up and the settings are in force. A relative path is
    // resolved against the current directory and tidied: with /home/u as the current directory,
    // "../x" becomes "/home/x". An absolute path keeps its place.
    if (!commandLinePath.isEmpty())
        m_lifecycle.openPath(QDir::cleanPath(QDir::current().absoluteFilePath(commandLinePath)));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Each resize of the visible window is stored at once. A move alone does not come through here
    // and is recorded with the next resize or by closeEvent.
    if (!m_loading && isVisible())
        MainPlacement::store(this, *m_settings);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every changed document is asked about before any window closes; a Cancel keeps the
    // application running with every window open.
    if (!m_lifecycle.closeAll(m_documents)) {
        // Ignoring the event is what keeps the window open; nothing has been stored at this point.
        event->ignore();
        return;
    }
    // Stored after the questions, so it records the window as it stands when closing is certain.
    // The sync below then writes the settings out at once instead of leaving it to a later moment.
    MainPlacement::store(this, *m_settings);
    m_settings->store().sync();
    // The help window is kept from its first use, so it may still be open and is closed along with
    // this one.
    if (m_help)
        m_help->close();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// The window list

void MainWindow::addDocumentWindow(DocumentWindow *child)
{
    // Puts the area on show before the window is added; until the first document it lies behind
    // the start panel.
    m_central->setCurrentWidget(m_mdi);
    QMdiSubWindow *window = m_mdi->addSubWindow(child);
    // Closing the sub-window deletes it together with the document widget inside. Every pointer
    // kept here, in m_documents, the undo group and m_activeDocument, therefore has to be dropped
    // in documentClosed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/detailedview.svg")));
    // Has to happen before the window is activated, because documentActivated passes over a
    // document that is not in this list.
    m_documents.append(child);
    m_cellStatus->watch(child);
    // Adding a stack does not make it the active one; showDocumentWindow or documentActivated does
    // that.
    m_undoGroup->addStack(child->editor()->undoStack());
    m_activeDocument = child;
    connect(child, &DocumentWindow::closed, this, &MainWindow::documentClosed);
}

// Expects a child already passed to addDocumentWindow, since it uses the sub-window made there. A
// new window takes the state stored when a document was last closed.
void MainWindow::showDocumentWindow(DocumentWindow *child)
{
    QMdiSubWindow *window = child->subWindow();
    const StoredWindowState state = MdiArrangement::showsTabs(m_mdi)
        ? StoredWindowState::Normal // a tab: the area shows it whole
        : StoredWindowState(m_settings->childWindowState());
    switch (state) {
    case StoredWindowState::Minimised:
        window->showMinimized();
        break;
    case StoredWindowState::Maximised:
        window->showMaximized();
        break;
    case StoredWindowState::Normal:
        window->show();
        break;
    }
    // The activation signal may set the same things through documentActivated. They are set here
    // as well, so the new document is the active one whether or not that signal arrives.
    m_mdi->setActiveSubWindow(window);
    m_activeDocument = child;
    m_undoGroup->setActiveStack(child->editor()->undoStack());
    updateViewChecks();
}

// Runs the activation steps again for the window already in front, for callers that changed
// something without a switch of windows. With no active sub-window it passes null.
void MainWindow::activateFrontDocument() { documentActivated(m_mdi->activeSubWindow()); }

// Handles three cases. A listed document becomes the active one; a comparison only takes the undo
// stack away; with no window at all, m_activeDocument is left as it was. It is kept in the last
// two cases, so whether a document is really in front is decided in updateMenus.
void MainWindow::documentActivated(QMdiSubWindow *window)
{
    auto *child = window ? qobject_cast<DocumentWindow *>(window->widget()) : nullptr;
    if (child && m_documents.contains(child)) {
        m_activeDocument = child;
        m_undoGroup->setActiveStack(child->editor()->undoStack());
        updateViewChecks();
    } else if (m_comparison->inFront()) {
        m_undoGroup->setActiveStack(nullptr); // Undo names no change of a document out of sight
    }
    updateMenus(); // the keys follow the window in front, no menu opened
    if (child)
        offerReload();
}

void MainWindow::offerReload()
{
    // Once the activation is over, and never over a dialog or the print preview.
    QTimer::singleShot(0, this, [this] {
        // These tests run when the timer fires, not when offerReload is called. The document may
        // have closed in between, which is why m_activeDocument is read here and may be null.
        if (m_activeDocument && !QApplication::activeModalWidget() && !PrintPreviewWindow::openPreview())
            m_lifecycle.offerReload(*m_activeDocument);
    });
}

// The paths go to openPath as they are. Unlike startUp, nothing here resolves them against a
// directory.
void MainWindow::openHandedOver(const QStringList &paths)
{
    for (const QString &path : paths)
        m_lifecycle.openPath(path);
    // Only a minimised window is restored, so one that is maximised and in view keeps its size.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// The window has given its slot back.
void MainWindow::documentClosed(DocumentWindow *child)
{
    // The child still exists while this slot runs: its undo stack and sub-window are read below.
    // It has to leave the list first, because showStartPanel judges by that list whether any
    // document remains.
    m_documents.removeAll(child);
    m_undoGroup->removeStack(child->editor()->undoStack());
    // Cleared before updateMenus runs, so that no rule or command reaches the closing document. A
    // later activation names the next one.
    if (m_activeDocument == child)
        m_activeDocument = nullptr;
    // A tab is always shown whole: the state kept is that of a window.
    if (QMdiSubWindow *window = child->subWindow(); window && !MdiArrangement::showsTabs(m_mdi))
        m_settings->setChildWindowState(MainPlacement::storedState(window));
    m_cellStatus->frontChanged();
    showStartPanel();
    updateMenus();
}

// ---------------------------------------------------------------------------------------------
// Recent files

void MainWindow::updateRecentFiles(const QString &path, RecentFiles::OpenOutcome outcome)
{
    // The list is loaded, changed and saved on each call instead of being kept in a member, so the
    // settings store holds the one copy that the menu and recentFiles read.
    RecentFiles list;
    list.load(m_settings->store());
    list.update(path, outcome);
    list.save(m_settings->store());
    refreshRecentFilesMenu();
}

QStringList MainWindow::recentFiles() const
{
    RecentFiles list;
    list.load(m_settings->store());
    return list.paths();
}

// Shows the stored list in the File menu and on the start panel. With three entries, slots 1 to 3
// are filled and visible, 4 to 8 are emptied and hidden, and the separator shows. Entries beyond
// the eighth do not reach the menu.
void MainWindow::refreshRecentFilesMenu()
{
    const QStringList entries = recentFiles();
    m_actions.recentFileActions[0]->setVisible(!entries.isEmpty());
    m_start->setRecentFiles(entries);
    for (int k = 1; k <= 8; ++k) {
        QAction *item = m_actions.recentFileActions[size_t(k)];
        // Slot k shows entry k - 1, so this test also keeps at() within the list.
        const bool used = k <= entries.size();
        const QString path = used ? entries.at(k - 1) : QString();
        // Only the caption uses the platform's separators; the data keeps the path as stored,
        // which is what openPath receives.
        QString caption = QDir::toNativeSeparators(path);
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        item->setText(QStringLiteral("&%1 %2").arg(k).arg(caption)); // numbered, with access keys
        item->setData(path);
        item->setVisible(used);
    }
}

// ---------------------------------------------------------------------------------------------
// View, format and window commands

void MainWindow::setView(int view)
{
    // Without an active document the view does not change, but updateMenus still runs. With one,
    // it sets the check marks of both menus to the view actually shown.
    if (m_activeDocument)
        m_activeDocument->setView(DocumentWindow::View(view));
    updateMenus(); // Paste follows the view
}

void MainWindow::showDocumentTabs(bool tabs)
{
    // Done even when the mode stays the same, because callers other than the Tabs entry have not
    // touched the check mark. setChecked emits no triggered signal, so this does not come back
    // here.
    m_actions.tabsAction->setChecked(tabs);
    // The area is switched and the setting written only on a real change, so calling this before
    // each arrangement costs nothing when the windows are already free.
    if (MdiArrangement::showsTabs(m_mdi) != tabs) {
        MdiArrangement::showAsTabs(m_mdi, tabs);
        m_settings->setDocumentTabs(tabs);
    }
}

void MainWindow::autoFitColumns() { EditCommands::autoFitColumns(m_activeDocument, progress()); }

void MainWindow::toggleHiddenTables()
{
    if (m_activeDocument)
        m_activeDocument->toggleHiddenTables();
}

// Commands whose dialogs come with their subsystems; they plug in here.
void MainWindow::showPageSetup()
{
    // Page setup works on documents alone, so unlike the three print commands below it does not
    // ask for the comparison in front. Each call hands over a host of its own, whose ownership
    // moves to the print code.
    if (m_activeDocument)
        PrintCommands::showPageSetup(MainPrintHost::target(m_state, *m_activeDocument),
                                     std::make_unique<MainPrintHost>(*this));
}
void MainWindow::showPrintPreview()
{
    // inFront is given both the last active document and the comparison in front, since
    // m_activeDocument alone does not tell which of them the user sees. When it yields no target,
    // nothing happens; printing and the PDF export work the same way.
    if (const auto target = MainPrintHost::inFront(m_state, m_activeDocument, m_comparison->front()))
        PrintCommands::showPrintPreview(*target, std::make_unique<MainPrintHost>(*this));
}
void MainWindow::printDocument()
{
    if (const auto target = MainPrintHost::inFront(m_state, m_activeDocument, m_comparison->front()))
        PrintCommands::printDocument(*target, std::make_unique<MainPrintHost>(*this));
}
void MainWindow::exportPdf()
{
    if (const auto target = MainPrintHost::inFront(m_state, m_activeDocument, m_comparison->front()))
        PrintCommands::exportPdf(*target, std::make_unique<MainPrintHost>(*this));
}
void MainWindow::copySelection() { EditCommands::copySelection(m_activeDocument); }
void MainWindow::pasteNumber() { EditCommands::pasteNumber(m_activeDocument); }
void MainWindow::showLumpSums() { EditCommands::showLumpSums(m_activeDocument, *m_messages, m_state.privileges, this); }
void MainWindow::showOptions()
{
    // Takes the whole document list besides the active document, and the progress sink for the
    // work that follows.
    if (m_activeDocument)
        OptionsCommand::run(m_state, *m_settings, *m_activeDocument, m_documents, progress(), *m_messages, this);
}

void MainWindow::showTimeLeft()
{
    if (!m_activeDocument)
        return;
    // Begins from the row the user is on in the schedule. exec blocks with a modal dialog, and
    // while it is open offerReload holds back its question.
    TimeLeftDialog dialog(m_activeDocument->doc(), m_state.format, m_activeDocument->grid()->currentRow(), *m_messages,
                       this);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Help

void MainWindow::showHelp(const QString &chapter)
{
    // Looked up on every call, so a guide that appears while the program runs is found at the next
    // try. Without the file a message is shown and no help window is made.
    if (!QFileInfo::exists(HelpWindow::userGuidePath())) {
        m_messages->message(tr("Unable to display Help Contents. There is no Help associated with this project."),
                            kMainCaption, MessageSink::Icon::Information);
        return;
    }
    // Created at the first request and reused after that, so a later request changes the chapter
    // in the same window.
    if (!m_help)
        m_help = new HelpWindow(this);
    // The chapter is an empty string when the request came from Help Contents, and the one found
    // by ContextHelp::chapterOf for Help on This Window.
    m_help->showChapter(chapter);
}

void MainWindow::showAbout()
{
    AboutDialog about(this);
    about.exec();
}
