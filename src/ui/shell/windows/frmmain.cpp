#include "ui/shell/windows/frmmain.h"
#include "ui/shell/resources/shellresources.h"

#include "core/appstate.h"
#include "core/columnproperties.h"
#include "editing/documenteditor.h"
#include "ui/printing/frmprintpreview.h"
#include "ui/printing/printcommands.h"
#include "ui/shell/commands/comparisoncommands.h"
#include "ui/shell/commands/editcommands.h"
#include "ui/shell/commands/exportcommand.h"
#include "ui/shell/commands/mainprinthost.h"
#include "ui/shell/commands/optionscommand.h"
#include "ui/shell/commands/prepaymentcommand.h"
#include "ui/shell/commands/renewcommand.h"
#include "ui/shell/dialogs/contexthelp.h"
#include "ui/shell/dialogs/dialogfilechooser.h"
#include "ui/shell/dialogs/frmabout.h"
#include "ui/shell/dialogs/frmtimeleft.h"
#include "ui/shell/dialogs/helpwindow.h"
#include "ui/shell/dialogs/messageboxsink.h"
#include "ui/shell/platform/shellsettings.h"
#include "ui/shell/windows/cellstatuspanel.h"
#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/frmchild.h"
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
const QString kMainCaption = QStringLiteral("Prentiva");

QIcon themedIcon(const char *themeName, const char *bundled)
{
    return QIcon::fromTheme(QLatin1String(themeName),
                            QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(bundled))));
}
} // namespace

frmMain::frmMain(AppState &state, MessageSink *messages, FileChooser *files, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_settings(std::make_unique<ShellSettings>()), m_lifecycle(state, *this)
{
    initShellResources();
    setObjectName(QStringLiteral("frmMain"));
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
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmMain::documentActivated);
    MdiArrangement::claimCloseKeys(m_mdi);

    createActions();
    createStartPanel();
    m_comparison = new ComparisonCommands(*this, this);
    m_export = new ExportCommand(*this, this);
    m_prepayment = new PrepaymentCommand(*this, m_state.privileges, this);
    m_renew = new RenewCommand(*this, this);
    createMenus();
    createToolBar();
    createStatusBar();
    // F1 in a dialog: its chapter of the guide.
    qApp->installEventFilter(new ContextHelp(this));
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &frmMain::updateMenus);
    // Back from another program, the document in front may offer to reload its file.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState now) {
        if (now == Qt::ApplicationActive)
            offerReload();
    });
    updateMenus();
}

frmMain::~frmMain()
{
    // The document windows give their slots back before the settings and sinks go, unheard.
    disconnect(m_mdi, nullptr, this, nullptr);
    const auto windows = m_mdi->subWindowList();
    for (QMdiSubWindow *window : windows)
        delete window;
    m_documents.clear();
}

// ---------------------------------------------------------------------------------------------
// Commands, menus, toolbar, status bar: what each command does is wired here, carried out elsewhere

void frmMain::createActions()
{
    MainActions &a = m_actions;
    auto make = [this](const QString &text, const QKeySequence &shortcut = {}) {
        auto *action = new QAction(text, this);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        return action;
    };

    // A command that opens a dialog ends with "...".
    a.mnuFileNew = make(tr("&New..."), QKeySequence(Qt::CTRL | Qt::Key_N));
    a.mnuFileOpen = make(tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    a.mnuFileClose = make(tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W));
    a.mnuFileClose->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});
    a.mnuFileSave = make(tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.mnuFileSaveAs = make(tr("Save &As..."));
    a.mnuFileProperties = make(tr("Propert&ies..."), QKeySequence(Qt::CTRL | Qt::Key_I));
    a.mnuFilePageSetup = make(tr("Page Set&up..."));
    a.mnuFilePrintPreview = make(tr("Print Pre&view"));
    a.mnuFilePrint = make(tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    a.mnuFileExportPdf = make(tr("Export to P&DF..."));
    a.mnuFileExit = make(tr("E&xit"));
    a.mnuFileRecentFile[0] = new QAction(this);
    a.mnuFileRecentFile[0]->setSeparator(true);
    for (int k = 1; k <= 8; ++k) {
        a.mnuFileRecentFile[size_t(k)] = make(QString());
        connect(a.mnuFileRecentFile[size_t(k)], &QAction::triggered, this,
                [this, k] { m_lifecycle.OpenFilePath(m_actions.mnuFileRecentFile[size_t(k)]->data().toString()); });
    }
    for (QAction *item : a.mnuFileRecentFile)
        item->setVisible(false);

    // Undo and Redo follow the active document's stack, named after its change.
    m_undoGroup = new QUndoGroup(this);
    a.mnuEditUndo = m_undoGroup->createUndoAction(this, tr("&Undo"));
    a.mnuEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    a.mnuEditRedo = m_undoGroup->createRedoAction(this, tr("&Redo"));
    a.mnuEditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    a.mnuEditCut = make(tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    a.mnuEditCopy = make(tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    a.mnuEditPaste = make(tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    a.mnuEditSelectAll = make(tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    a.mnuEditLumpSums = make(tr("&Lump Sums..."), QKeySequence(Qt::CTRL | Qt::Key_L));

    a.mnuViewDetails = make(tr("&Details"));
    a.mnuViewSummary = make(tr("&Summary"));
    a.mnuViewToolbar = make(tr("&Toolbar"));
    a.mnuViewStatusBar = make(tr("Status &Bar"));
    a.mnuViewTimeLeft = make(tr("T&ime Left to Amortize..."));
    a.mnuViewOptions = make(tr("&Options..."));
    for (QAction *check : {a.mnuViewDetails, a.mnuViewSummary, a.mnuViewToolbar, a.mnuViewStatusBar})
        check->setCheckable(true);
    a.mnuViewDetails->setChecked(true);
    a.mnuViewToolbar->setChecked(true);
    a.mnuViewStatusBar->setChecked(true);
    m_viewGroup = new QActionGroup(this);
    m_viewGroup->addAction(a.mnuViewDetails);
    m_viewGroup->addAction(a.mnuViewSummary);

    a.mnuFormatJustifyLeft = make(tr("Align &Left"));
    a.mnuFormatJustifyCenter = make(tr("&Center"));
    a.mnuFormatJustifyRight = make(tr("Align &Right"));
    // No key of its own: Ctrl+A selects all, as everywhere; Alt+O, A reaches it.
    a.mnuFormatAutoFit = make(tr("&AutoFit Columns"));

    a.mnuWindowCascade = make(tr("&Cascade"));
    a.mnuWindowTileHorizontal = make(tr("Tile &Horizontal"));
    a.mnuWindowTileVertical = make(tr("Tile &Vertical"));
    a.mnuWindowArrangeIcons = make(tr("&Arrange Icons"));
    a.mnuWindowTabs = make(tr("&Tabs"));
    a.mnuWindowTabs->setCheckable(true);

    a.mnuHelpContents = make(tr("&Contents"));
    a.mnuHelpThisWindow = make(tr("Help on This &Window"), QKeySequence(QKeySequence::HelpContents));
    a.mnuHelpAbout = make(tr("&About Prentiva..."));

    a.mnuDebugGrids = make(tr("Toggle Hidden Grids"), QKeySequence(Qt::CTRL | Qt::Key_G));
    // The Debug menu is never on the menu bar; its shortcut works through the window.
    addAction(a.mnuDebugGrids);

    a.mnuContext1Undo = m_undoGroup->createUndoAction(this, tr("&Undo"));
    a.mnuContext1Cut = make(tr("Cu&t"));
    a.mnuContext1Copy = make(tr("&Copy"));
    a.mnuContext1Paste = make(tr("&Paste"));
    a.mnuContext1LumpSum = make(tr("&Lump Sum..."));
    a.mnuContext1AutofitColumns = make(tr("&AutoFit Columns", "pop-up menu"));
    a.mnuContext1TimeLeft = make(tr("T&ime Left to Amortize...")); // T is Cut's
    a.mnuContext1DetailedView = make(tr("&Detailed View"));
    a.mnuContext1SummaryView = make(tr("&Summary View"));
    a.mnuContext1DetailedView->setCheckable(true);
    a.mnuContext1SummaryView->setCheckable(true);
    a.mnuContext1DetailedView->setChecked(true);
    auto *contextGroup = new QActionGroup(this);
    contextGroup->addAction(a.mnuContext1DetailedView);
    contextGroup->addAction(a.mnuContext1SummaryView);

    // What each command does.
    connect(a.mnuFileNew, &QAction::triggered, this, [this] { m_lifecycle.newDocument(); });
    connect(a.mnuFileOpen, &QAction::triggered, this, [this] { m_lifecycle.openDocument(); });
    connect(a.mnuFileClose, &QAction::triggered, this, [this] {
        // The window in front: a comparison closes itself, a document through the close prompt.
        QMdiSubWindow *front = m_mdi->activeSubWindow();
        if (front && qobject_cast<ComparisonWindow *>(front->widget()))
            front->close();
        else if (m_activeDocument)
            m_activeDocument->subWindow()->close();
    });
    connect(a.mnuFileSave, &QAction::triggered, this, [this] {
        if (m_activeDocument)
            m_lifecycle.save(*m_activeDocument);
    });
    connect(a.mnuFileSaveAs, &QAction::triggered, this, [this] {
        if (m_activeDocument)
            m_lifecycle.saveAs(*m_activeDocument);
    });
    connect(a.mnuFileProperties, &QAction::triggered, this, [this] {
        if (m_activeDocument)
            m_lifecycle.editProperties(*m_activeDocument);
    });
    connect(a.mnuFilePageSetup, &QAction::triggered, this, &frmMain::showPageSetup);
    connect(a.mnuFilePrintPreview, &QAction::triggered, this, &frmMain::OpenPrintPreview);
    connect(a.mnuFilePrint, &QAction::triggered, this, &frmMain::PrintDocument);
    connect(a.mnuFileExportPdf, &QAction::triggered, this, &frmMain::exportPdf);
    connect(a.mnuFileExit, &QAction::triggered, this, &QWidget::close);

    for (QAction *copy : {a.mnuEditCopy, a.mnuContext1Copy})
        connect(copy, &QAction::triggered, this, &frmMain::copySelection);
    for (QAction *paste : {a.mnuEditPaste, a.mnuContext1Paste})
        connect(paste, &QAction::triggered, this, &frmMain::pasteNumber);
    connect(a.mnuEditSelectAll, &QAction::triggered, this, [this] { EditCommands::selectAll(m_activeDocument); });
    for (QAction *lumpSums : {a.mnuEditLumpSums, a.mnuContext1LumpSum})
        connect(lumpSums, &QAction::triggered, this, &frmMain::showLumpSums);

    for (QAction *details : {a.mnuViewDetails, a.mnuContext1DetailedView})
        connect(details, &QAction::triggered, this, [this] { setView(int(frmChild::View::Detailed)); });
    for (QAction *summary : {a.mnuViewSummary, a.mnuContext1SummaryView})
        connect(summary, &QAction::triggered, this, [this] { setView(int(frmChild::View::Summary)); });
    connect(a.mnuViewToolbar, &QAction::triggered, this, [this](bool on) { m_toolBar->setVisible(on); });
    connect(a.mnuViewStatusBar, &QAction::triggered, this, [this](bool on) { statusBar()->setVisible(on); });
    for (QAction *timeLeft : {a.mnuViewTimeLeft, a.mnuContext1TimeLeft})
        connect(timeLeft, &QAction::triggered, this, &frmMain::showTimeLeft);
    connect(a.mnuViewOptions, &QAction::triggered, this, &frmMain::showOptions);

    const std::pair<QAction *, qint16> alignments[] = {{a.mnuFormatJustifyLeft, ColumnProperties::kAlignLeft},
                                                       {a.mnuFormatJustifyCenter, ColumnProperties::kAlignCentre},
                                                       {a.mnuFormatJustifyRight, ColumnProperties::kAlignRight}};
    for (const auto &[item, code] : alignments)
        connect(item, &QAction::triggered, this,
                [this, code = code] { EditCommands::setColumnAlignment(m_activeDocument, code); });
    for (QAction *autoFit : {a.mnuFormatAutoFit, a.mnuContext1AutofitColumns})
        connect(autoFit, &QAction::triggered, this, &frmMain::autoFitColumns);

    connect(a.mnuWindowCascade, &QAction::triggered, this, [this] {
        showDocumentTabs(false);
        MdiArrangement::cascade(m_mdi);
    });
    connect(a.mnuWindowTileHorizontal, &QAction::triggered, this, [this] {
        showDocumentTabs(false);
        MdiArrangement::tile(m_mdi, Qt::Vertical);
    });
    connect(a.mnuWindowTileVertical, &QAction::triggered, this, [this] {
        showDocumentTabs(false);
        MdiArrangement::tile(m_mdi, Qt::Horizontal);
    });
    connect(a.mnuWindowArrangeIcons, &QAction::triggered, this, [this] {
        showDocumentTabs(false);
        MdiArrangement::arrangeIcons(m_mdi);
    });
    connect(a.mnuWindowTabs, &QAction::triggered, this, &frmMain::showDocumentTabs);

    connect(a.mnuHelpContents, &QAction::triggered, this, [this] { showHelp(QString()); });
    connect(a.mnuHelpThisWindow, &QAction::triggered, this, [this] { showHelp(ContextHelp::chapterOf(this)); });
    connect(a.mnuHelpAbout, &QAction::triggered, this, &frmMain::showAbout);
    connect(a.mnuDebugGrids, &QAction::triggered, this, &frmMain::toggleHiddenGrids);

    a.mnuFileNew->setIcon(themedIcon("document-new", "new"));
    a.mnuFileOpen->setIcon(themedIcon("document-open", "open"));
    a.mnuFileSave->setIcon(themedIcon("document-save", "save"));
    a.mnuFilePrint->setIcon(themedIcon("document-print", "print"));
    a.mnuFilePrintPreview->setIcon(themedIcon("document-print-preview", "printpreview"));
    a.mnuEditCopy->setIcon(themedIcon("edit-copy", "copy"));
    a.mnuFormatJustifyLeft->setIcon(themedIcon("format-justify-left", "left"));
    a.mnuFormatJustifyCenter->setIcon(themedIcon("format-justify-center", "center"));
    a.mnuFormatJustifyRight->setIcon(themedIcon("format-justify-right", "right"));
    a.mnuViewDetails->setIcon(themedIcon("view-list-details", "detailedview"));
    a.mnuViewSummary->setIcon(themedIcon("view-statistics", "summaryview"));
}

void frmMain::createMenus()
{
    MainActions &a = m_actions;
    QMenuBar *bar = menuBar();

    m_fileMenu = bar->addMenu(tr("&File"));
    m_fileMenu->addActions({a.mnuFileNew, a.mnuFileOpen, a.mnuFileClose});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({a.mnuFileSave, a.mnuFileSaveAs, m_export->action()});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(a.mnuFileProperties);
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({a.mnuFilePageSetup, a.mnuFilePrintPreview, a.mnuFilePrint, a.mnuFileExportPdf});
    for (QAction *item : a.mnuFileRecentFile)
        m_fileMenu->addAction(item);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(a.mnuFileExit);

    m_editMenu = bar->addMenu(tr("&Edit"));
    m_editMenu->addActions({a.mnuEditUndo, a.mnuEditRedo});
    m_editMenu->addSeparator();
    m_editMenu->addActions({a.mnuEditCut, a.mnuEditCopy, a.mnuEditPaste, a.mnuEditSelectAll});
    m_editMenu->addSeparator();
    m_editMenu->addActions({a.mnuEditLumpSums, m_prepayment->action(), m_renew->action()});
    connect(m_editMenu, &QMenu::aboutToShow, this, &frmMain::updateMenus); // the balance follows the edits

    m_viewMenu = bar->addMenu(tr("&View"));
    m_viewMenu->addActions({a.mnuViewDetails, a.mnuViewSummary});
    m_viewMenu->addSeparator();
    m_viewMenu->addActions({a.mnuViewToolbar, a.mnuViewStatusBar});
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(a.mnuViewTimeLeft);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(a.mnuViewOptions);

    m_formatMenu = bar->addMenu(tr("F&ormat"));
    m_formatMenu->addActions({a.mnuFormatJustifyLeft, a.mnuFormatJustifyCenter, a.mnuFormatJustifyRight});
    m_formatMenu->addSeparator();
    m_formatMenu->addAction(a.mnuFormatAutoFit);

    m_windowMenu = bar->addMenu(tr("&Window"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &frmMain::updateWindowMenu);
    updateWindowMenu();

    m_helpMenu = bar->addMenu(tr("&Help"));
    m_helpMenu->addActions({a.mnuHelpContents, a.mnuHelpThisWindow});
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(a.mnuHelpAbout);

    // Hidden menus: the diagnostic one and the documents' pop-up menu.
    m_debugMenu = new QMenu(tr("Debug"), this);
    m_debugMenu->addAction(a.mnuDebugGrids);
    m_mnuContext1 = new QMenu(QStringLiteral("&Context1"), this);
    m_mnuContext1->addAction(a.mnuContext1Undo);
    m_mnuContext1->addSeparator();
    m_mnuContext1->addActions({a.mnuContext1Cut, a.mnuContext1Copy, a.mnuContext1Paste});
    m_mnuContext1->addSeparator();
    m_mnuContext1->addAction(a.mnuContext1LumpSum);
    m_mnuContext1->addSeparator();
    m_mnuContext1->addAction(a.mnuContext1AutofitColumns);
    m_mnuContext1->addSeparator();
    m_mnuContext1->addAction(a.mnuContext1TimeLeft);
    m_mnuContext1->addSeparator();
    m_mnuContext1->addActions({a.mnuContext1DetailedView, a.mnuContext1SummaryView});

    for (QMenu *menu : {m_fileMenu, m_editMenu, m_viewMenu, m_formatMenu, m_windowMenu, m_mnuContext1}) {
        connect(menu, &QMenu::aboutToShow, this, &frmMain::updateMenus);
        // After each command (menu, key or toolbar) the rules apply again.
        connect(menu, &QMenu::triggered, this, &frmMain::updateMenus, Qt::QueuedConnection);
    }
}

void frmMain::createStartPanel()
{
    // The empty main window shows the start panel; the documents' area takes its place while
    // documents are open.
    m_start = new StartPanel(m_actions.mnuFileNew, m_actions.mnuFileOpen);
    m_start->setExamples(StartPanel::examplesFor(QCoreApplication::applicationDirPath()));
    connect(m_start, &StartPanel::openRequested, this, [this](const QString &path) { m_lifecycle.OpenFilePath(path); });
    m_central = new QStackedWidget(this);
    m_central->addWidget(m_start);
    m_central->addWidget(m_mdi);
    setCentralWidget(m_central);
}

void frmMain::showStartPanel()
{
    const bool empty = m_documents.isEmpty();
    QWidget *shown = empty ? static_cast<QWidget *>(m_start) : m_mdi;
    if (m_central->currentWidget() == shown)
        return;
    m_central->setCurrentWidget(shown);
    if (empty && isActiveWindow())
        m_start->setFocus();
}

void frmMain::createToolBar()
{
    MainActions &a = m_actions;
    m_toolBar = new QToolBar(tr("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(22, 22));
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    // DebugGrid is a button of its own: never enabled, while Ctrl+G still works.
    m_debugGridButton = new QAction(QIcon(QStringLiteral(":/icons/debuggrid.svg")), QString(), this);
    m_debugGridButton->setObjectName(QStringLiteral("DebugGrid"));
    connect(m_debugGridButton, &QAction::triggered, this, &frmMain::toggleHiddenGrids);

    // Buttons 1 to 17, each with its key and tip; no command: a separator.
    struct Button
    {
        QAction *command;
        const char *key, *tip;
    };
    const std::array<Button, std::tuple_size_v<decltype(a.tbToolBar)>> buttons{{
        {a.mnuFileNew, "New", QT_TR_NOOP("New")},
        {a.mnuFileOpen, "Open", QT_TR_NOOP("Open")},
        {a.mnuFileSave, "Save", QT_TR_NOOP("Save")},
        {nullptr, "", ""},
        {a.mnuFilePrint, "Print", QT_TR_NOOP("Print")},
        {a.mnuFilePrintPreview, "PrintPreview", QT_TR_NOOP("Print Preview")},
        {nullptr, "", ""},
        {a.mnuEditCopy, "Copy", QT_TR_NOOP("Copy")},
        {nullptr, "", ""},
        {a.mnuFormatJustifyLeft, "Left", QT_TR_NOOP("Align Left")},
        {a.mnuFormatJustifyCenter, "Center", QT_TR_NOOP("Center")},
        {a.mnuFormatJustifyRight, "Right", QT_TR_NOOP("Align Right")},
        {nullptr, "", ""},
        {a.mnuViewDetails, "DetailedView", QT_TR_NOOP("Detailed View")},
        {a.mnuViewSummary, "SummaryView", QT_TR_NOOP("Summary View")},
        {nullptr, "", ""},
        {m_debugGridButton, "DebugGrid", ""},
    }};
    for (size_t i = 0; i < buttons.size(); ++i) {
        QAction *button = buttons[i].command;
        if (button) {
            button->setData(QString::fromLatin1(buttons[i].key));
            button->setToolTip(tr(buttons[i].tip));
        } else {
            button = new QAction(this);
            button->setSeparator(true);
        }
        a.tbToolBar[i] = button;
        m_toolBar->addAction(button);
    }
    m_debugGridButton->setEnabled(false);
    m_toolBar->widgetForAction(m_debugGridButton)->setAccessibleName(tr("Toggle Hidden Grids"));
}

void frmMain::createStatusBar()
{
    m_status = new MainStatusBar(statusBar(), m_state.format, this);
    m_cellStatus = new CellStatusPanel(m_mdi, m_status->textPanel(), this);
}

void frmMain::updateMenus()
{
    const MainActions &a = m_actions;
    const bool docs = hasDocuments();
    // The document commands act on the document in front: none while a comparison is.
    const bool doc = docs && !m_comparison->inFront();
    a.mnuFileClose->setEnabled(docs);
    for (QAction *item : {a.mnuFileSave, a.mnuFileSaveAs, a.mnuFileProperties, a.mnuFilePageSetup})
        item->setEnabled(doc);
    // A comparison in front prints too.
    for (QAction *item : {a.mnuFilePrintPreview, a.mnuFilePrint, a.mnuFileExportPdf})
        item->setEnabled(docs);
    for (QAction *never : {a.mnuEditCut, a.mnuContext1Cut})
        never->setEnabled(false);
    for (QAction *item :
         {a.mnuEditCopy, a.mnuEditSelectAll, a.mnuEditLumpSums, a.mnuContext1Copy, a.mnuContext1LumpSum})
        item->setEnabled(doc);
    const bool paste = doc && EditCommands::canPaste(m_activeDocument);
    a.mnuEditPaste->setEnabled(paste);
    a.mnuContext1Paste->setEnabled(paste);
    for (QAction *item : {a.mnuViewDetails, a.mnuViewSummary, a.mnuViewTimeLeft, a.mnuViewOptions})
        item->setEnabled(doc);
    if (docs)
        CheckSelectedView();
    for (QAction *item : {a.mnuFormatJustifyLeft, a.mnuFormatJustifyCenter, a.mnuFormatJustifyRight, a.mnuFormatAutoFit,
                          a.mnuDebugGrids})
        item->setEnabled(doc);
    for (QAction *item :
         {a.mnuWindowCascade, a.mnuWindowTileHorizontal, a.mnuWindowTileVertical, a.mnuWindowArrangeIcons})
        item->setEnabled(docs);
    m_comparison->setEnabled(docs, doc);
    m_export->action()->setEnabled(doc);
    m_prepayment->action()->setEnabled(doc);
    m_renew->updateEnabled(doc);
    // The toolbar shares these commands; its DebugGrid button stays disabled.
    m_debugGridButton->setEnabled(false);
}

void frmMain::CheckSelectedView()
{
    if (!m_activeDocument)
        return;
    const bool detailed = m_activeDocument->currentView() == frmChild::View::Detailed;
    m_actions.mnuViewDetails->setChecked(detailed);
    m_actions.mnuViewSummary->setChecked(!detailed);
    m_actions.mnuContext1DetailedView->setChecked(detailed);
    m_actions.mnuContext1SummaryView->setChecked(!detailed);
}

void frmMain::updateWindowMenu()
{
    const MainActions &a = m_actions;
    m_windowMenu->clear();
    m_windowMenu->addActions({a.mnuWindowCascade, a.mnuWindowTileHorizontal, a.mnuWindowTileVertical,
                              a.mnuWindowArrangeIcons, a.mnuWindowTabs});
    m_windowMenu->addSeparator();
    m_windowMenu->addActions(m_comparison->actions());
    if (m_documents.isEmpty())
        return;
    m_windowMenu->addSeparator();
    int number = 1;
    for (QMdiSubWindow *window : m_mdi->subWindowList()) {
        // The documents, and the comparisons among them.
        auto *child = qobject_cast<frmChild *>(window->widget());
        if (child ? !m_documents.contains(child) : !qobject_cast<ComparisonWindow *>(window->widget()))
            continue;
        QString caption = child ? child->windowName() : qobject_cast<ComparisonWindow *>(window->widget())->caption();
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        const QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(caption)
                                         : QStringLiteral("%1 %2").arg(number).arg(caption);
        QAction *item =
            m_windowMenu->addAction(text, window, [this, window] { MdiArrangement::showChosen(m_mdi, window); });
        item->setCheckable(true);
        item->setChecked(window == m_mdi->activeSubWindow());
        ++number;
    }
}

ProgressSink &frmMain::progress() { return *m_status; }

void frmMain::setStatusText(const QString &text) { m_status->setStatusText(text); }

void frmMain::showContextMenu(const QPoint &globalPos, ContextMenu items)
{
    // The summary offers the edit and view items only.
    const MainActions &a = m_actions;
    HiddenMenuItems summaryOnly(
        m_mnuContext1,
        items == ContextMenu::Summary
            ? QList<QAction *>{a.mnuContext1LumpSum, a.mnuContext1AutofitColumns, a.mnuContext1TimeLeft}
            : QList<QAction *>{});
    updateMenus();
    m_mnuContext1->exec(globalPos);
}

// ---------------------------------------------------------------------------------------------
// Start-up, placement, shutdown

void frmMain::startUp(const QString &commandLinePath)
{
    // Resizes while the placement is restored are not recorded.
    m_loading = true;
    MainPlacement::restore(this, *m_settings);
    m_loading = false;
    setWindowTitle(kMainCaption);
    m_settings->readDisplaySettings(m_state);
    showDocumentTabs(m_settings->documentTabs());
    m_state.documentSlots.setNewDocumentPaper(PrintOptions::localPaper(m_state.format.locale()));
    m_status->showClock();
    show();
    if (m_documents.isEmpty())
        m_start->setFocus();
    RefreshRecentFilesMenu();
    updateMenus();
    if (!commandLinePath.isEmpty())
        m_lifecycle.OpenFilePath(QDir::cleanPath(QDir::current().absoluteFilePath(commandLinePath)));
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!m_loading && isVisible())
        MainPlacement::store(this, *m_settings);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Every changed document is asked about before any window closes; a Cancel keeps the
    // application running with every window open.
    if (!m_lifecycle.closeAll(m_documents)) {
        event->ignore();
        return;
    }
    MainPlacement::store(this, *m_settings);
    m_settings->store().sync();
    if (m_help)
        m_help->close();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// The window list

void frmMain::addDocumentWindow(frmChild *child)
{
    m_central->setCurrentWidget(m_mdi);
    QMdiSubWindow *window = m_mdi->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/detailedview.svg")));
    m_documents.append(child);
    m_cellStatus->watch(child);
    m_undoGroup->addStack(child->editor()->undoStack());
    m_activeDocument = child;
    connect(child, &frmChild::closed, this, &frmMain::documentClosed);
}

void frmMain::showDocumentWindow(frmChild *child)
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
    m_mdi->setActiveSubWindow(window);
    m_activeDocument = child;
    m_undoGroup->setActiveStack(child->editor()->undoStack());
    CheckSelectedView();
}

void frmMain::activateFrontDocument() { documentActivated(m_mdi->activeSubWindow()); }

void frmMain::documentActivated(QMdiSubWindow *window)
{
    auto *child = window ? qobject_cast<frmChild *>(window->widget()) : nullptr;
    if (child && m_documents.contains(child)) {
        m_activeDocument = child;
        m_undoGroup->setActiveStack(child->editor()->undoStack());
        CheckSelectedView();
    } else if (m_comparison->inFront()) {
        m_undoGroup->setActiveStack(nullptr); // Undo names no change of a document out of sight
    }
    updateMenus(); // the keys follow the window in front, no menu opened
    if (child)
        offerReload();
}

void frmMain::offerReload()
{
    // Once the activation is over, and never over a dialog or the print preview.
    QTimer::singleShot(0, this, [this] {
        if (m_activeDocument && !QApplication::activeModalWidget() && !frmPrintPreview::openPreview())
            m_lifecycle.offerReload(*m_activeDocument);
    });
}

void frmMain::openHandedOver(const QStringList &paths)
{
    for (const QString &path : paths)
        m_lifecycle.OpenFilePath(path);
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// The window has given its slot back.
void frmMain::documentClosed(frmChild *child)
{
    m_documents.removeAll(child);
    m_undoGroup->removeStack(child->editor()->undoStack());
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

void frmMain::UpdateRecentFiles(const QString &path, RecentFiles::OpenOutcome outcome)
{
    RecentFiles list;
    list.load(m_settings->store());
    list.update(path, outcome);
    list.save(m_settings->store());
    RefreshRecentFilesMenu();
}

QStringList frmMain::recentFiles() const
{
    RecentFiles list;
    list.load(m_settings->store());
    return list.paths();
}

void frmMain::RefreshRecentFilesMenu()
{
    const QStringList entries = recentFiles();
    m_actions.mnuFileRecentFile[0]->setVisible(!entries.isEmpty());
    m_start->setRecentFiles(entries);
    for (int k = 1; k <= 8; ++k) {
        QAction *item = m_actions.mnuFileRecentFile[size_t(k)];
        const bool used = k <= entries.size();
        const QString path = used ? entries.at(k - 1) : QString();
        QString caption = QDir::toNativeSeparators(path);
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        item->setText(QStringLiteral("&%1 %2").arg(k).arg(caption)); // numbered, with access keys
        item->setData(path);
        item->setVisible(used);
    }
}

// ---------------------------------------------------------------------------------------------
// View, format and window commands

void frmMain::setView(int view)
{
    if (m_activeDocument)
        m_activeDocument->setView(frmChild::View(view));
    updateMenus(); // Paste follows the view
}

void frmMain::showDocumentTabs(bool tabs)
{
    m_actions.mnuWindowTabs->setChecked(tabs);
    if (MdiArrangement::showsTabs(m_mdi) != tabs) {
        MdiArrangement::showAsTabs(m_mdi, tabs);
        m_settings->setDocumentTabs(tabs);
    }
}

void frmMain::autoFitColumns() { EditCommands::autoFitColumns(m_activeDocument, progress()); }

void frmMain::toggleHiddenGrids()
{
    if (m_activeDocument)
        m_activeDocument->toggleHiddenGrids();
}

// Commands whose dialogs come with their subsystems; they plug in here.
void frmMain::showPageSetup()
{
    if (m_activeDocument)
        PrintCommands::showPageSetup(MainPrintHost::target(m_state, *m_activeDocument),
                                     std::make_unique<MainPrintHost>(*this));
}
void frmMain::OpenPrintPreview()
{
    if (const auto target = MainPrintHost::inFront(m_state, m_activeDocument, m_comparison->front()))
        PrintCommands::OpenPrintPreview(*target, std::make_unique<MainPrintHost>(*this));
}
void frmMain::PrintDocument()
{
    if (const auto target = MainPrintHost::inFront(m_state, m_activeDocument, m_comparison->front()))
        PrintCommands::PrintDocument(*target, std::make_unique<MainPrintHost>(*this));
}
void frmMain::exportPdf()
{
    if (const auto target = MainPrintHost::inFront(m_state, m_activeDocument, m_comparison->front()))
        PrintCommands::exportPdf(*target, std::make_unique<MainPrintHost>(*this));
}
void frmMain::copySelection() { EditCommands::copySelection(m_activeDocument); }
void frmMain::pasteNumber() { EditCommands::pasteNumber(m_activeDocument); }
void frmMain::showLumpSums() { EditCommands::showLumpSums(m_activeDocument, *m_messages, m_state.privileges, this); }
void frmMain::showOptions()
{
    if (m_activeDocument)
        OptionsCommand::run(m_state, *m_settings, *m_activeDocument, m_documents, progress(), *m_messages, this);
}

void frmMain::showTimeLeft()
{
    if (!m_activeDocument)
        return;
    frmTimeLeft dialog(m_activeDocument->doc(), m_state.format, m_activeDocument->grid()->currentRow(), *m_messages,
                       this);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Help

void frmMain::showHelp(const QString &chapter)
{
    if (!QFileInfo::exists(HelpWindow::userGuidePath())) {
        m_messages->message(tr("Unable to display Help Contents. There is no Help associated with this project."),
                            kMainCaption, MessageSink::Icon::Information);
        return;
    }
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->showChapter(chapter);
}

void frmMain::showAbout()
{
    frmAbout about(this);
    about.exec();
}
