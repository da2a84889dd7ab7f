#include "frmmain.h"
#include "shellresources.h"

#include "appstate.h"
#include "cellstatuspanel.h"
#include "comparisoncommands.h"
#include "comparisonwindow.h"
#include "damagedsave.h"
#include "dialogfilechooser.h"
#include "documenteditor.h"
#include "documentfile.h"
#include "editcommands.h"
#include "exportcommand.h"
#include "frmabout.h"
#include "frmchild.h"
#include "frmtimeleft.h"
#include "functions.h"
#include "helpwindow.h"
#include "loandocument.h"
#include "mainprinthost.h"
#include "mdiarrangement.h"
#include "messageboxsink.h"
#include "optionscommand.h"
#include "printcommands.h"
#include "recentfiles.h"
#include "schedulegrid.h"
#include "screenfit.h"
#include "shellsettings.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QUndoGroup>

#include <algorithm>
#include <cmath>

namespace {
const QString kFilter = QStringLiteral("Prentiva Files (*.pva)");
const QString kMainCaption = QStringLiteral("Prentiva");

QIcon themedIcon(const char *themeName, const char *bundled)
{
    return QIcon::fromTheme(QLatin1String(themeName),
                            QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(bundled))));
}

// The busy pointer for the length of a scope.
struct BusyPointer
{
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

qint16 storedState(const QWidget *w)
{
    if (w->isMinimized())
        return qint16(StoredWindowState::Minimised);
    if (w->isMaximized())
        return qint16(StoredWindowState::Maximised);
    return qint16(StoredWindowState::Normal);
}
} // namespace

frmMain::frmMain(AppState &state, MessageSink *messages, FileChooser *files, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_settings(std::make_unique<ShellSettings>()),
      m_wizard(
          [this](LoanDocument &doc, bool edit, QWidget *owner) { return runLoanWizard(doc, edit, owner, m_messages); })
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
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmMain::documentActivated);
    MdiArrangement::claimCloseKeys(m_mdi);

    createActions();
    m_comparison = new ComparisonCommands(this);
    m_export = new ExportCommand(this);
    createMenus();
    createToolBar();
    createStatusBar();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &frmMain::updateMenus);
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
// Commands, menus, toolbar, status bar

void frmMain::createActions()
{
    MainActions &a = m_actions;
    auto make = [this](const QString &text, const QKeySequence &shortcut = {}) {
        auto *action = new QAction(text, this);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        return action;
    };

    a.mnuFileNew = make(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    a.mnuFileOpen = make(QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    a.mnuFileClose = make(QStringLiteral("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W));
    a.mnuFileClose->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});
    a.mnuFileSave = make(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    a.mnuFileSaveAs = make(QStringLiteral("Save &As..."));
    a.mnuFileProperties = make(QStringLiteral("Propert&ies"), QKeySequence(Qt::CTRL | Qt::Key_I));
    a.mnuFilePageSetup = make(QStringLiteral("Page Set&up"));
    a.mnuFilePrintPreview = make(QStringLiteral("Print Pre&view"));
    a.mnuFilePrint = make(QStringLiteral("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    a.mnuFileExportPdf = make(QStringLiteral("Export to P&DF..."));
    a.mnuFileExit = make(QStringLiteral("E&xit"));
    a.mnuFileRecentFile[0] = new QAction(this);
    a.mnuFileRecentFile[0]->setSeparator(true);
    for (int k = 1; k <= 8; ++k) {
        a.mnuFileRecentFile[size_t(k)] = make(QString());
        connect(a.mnuFileRecentFile[size_t(k)], &QAction::triggered, this,
                [this, k] { OpenFilePath(m_actions.mnuFileRecentFile[size_t(k)]->data().toString()); });
    }
    for (QAction *item : a.mnuFileRecentFile)
        item->setVisible(false);

    // Undo and Redo follow the active document's stack, named after its change.
    m_undoGroup = new QUndoGroup(this);
    a.mnuEditUndo = m_undoGroup->createUndoAction(this, QStringLiteral("&Undo"));
    a.mnuEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    a.mnuEditRedo = m_undoGroup->createRedoAction(this, QStringLiteral("&Redo"));
    a.mnuEditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    a.mnuEditCut = make(QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    a.mnuEditCopy = make(QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    a.mnuEditPaste = make(QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    a.mnuEditLumpSums = make(QStringLiteral("&Lump Sums..."), QKeySequence(Qt::CTRL | Qt::Key_L));

    a.mnuViewDetails = make(QStringLiteral("&Details"));
    a.mnuViewSummary = make(QStringLiteral("&Summary"));
    a.mnuViewToolbar = make(QStringLiteral("&Toolbar"));
    a.mnuViewStatusBar = make(QStringLiteral("Status &Bar"));
    a.mnuViewTimeLeft = make(QStringLiteral("T&ime Left to Amortize..."));
    a.mnuViewOptions = make(QStringLiteral("&Options..."));
    for (QAction *check : {a.mnuViewDetails, a.mnuViewSummary, a.mnuViewToolbar, a.mnuViewStatusBar})
        check->setCheckable(true);
    a.mnuViewDetails->setChecked(true);
    a.mnuViewToolbar->setChecked(true);
    a.mnuViewStatusBar->setChecked(true);
    m_viewGroup = new QActionGroup(this);
    m_viewGroup->addAction(a.mnuViewDetails);
    m_viewGroup->addAction(a.mnuViewSummary);

    a.mnuFormatJustifyLeft = make(QStringLiteral("Align &Left"));
    a.mnuFormatJustifyCenter = make(QStringLiteral("&Center"));
    a.mnuFormatJustifyRight = make(QStringLiteral("Align &Right"));
    a.mnuFormatAutoFit = make(QStringLiteral("&AutoFit Columns"), QKeySequence(Qt::CTRL | Qt::Key_A));

    a.mnuWindowCascade = make(QStringLiteral("&Cascade"));
    a.mnuWindowTileHorizontal = make(QStringLiteral("Tile &Horizontal"));
    a.mnuWindowTileVertical = make(QStringLiteral("Tile &Vertical"));
    a.mnuWindowArrangeIcons = make(QStringLiteral("&Arrange Icons"));

    a.mnuHelpContents = make(QStringLiteral("&Contents"));
    a.mnuHelpAbout = make(QStringLiteral("&About Prentiva..."));

    a.mnuDebugGrids = make(QStringLiteral("Toggle Hidden Grids"), QKeySequence(Qt::CTRL | Qt::Key_G));
    // The Debug menu is never on the menu bar; its shortcut works through the window.
    addAction(a.mnuDebugGrids);

    a.mnuContext1Undo = m_undoGroup->createUndoAction(this, QStringLiteral("&Undo"));
    a.mnuContext1Cut = make(QStringLiteral("Cu&t"));
    a.mnuContext1Copy = make(QStringLiteral("&Copy"));
    a.mnuContext1Paste = make(QStringLiteral("&Paste"));
    a.mnuContext1LumpSum = make(QStringLiteral("&Lump Sum"));
    a.mnuContext1AutofitColumns = make(QStringLiteral("&AutoFit Columns"));
    a.mnuContext1TimeLeft = make(QStringLiteral("T&ime Left to Amortize")); // T is Cut's
    a.mnuContext1DetailedView = make(QStringLiteral("&Detailed View"));
    a.mnuContext1SummaryView = make(QStringLiteral("&Summary View"));
    a.mnuContext1DetailedView->setCheckable(true);
    a.mnuContext1SummaryView->setCheckable(true);
    a.mnuContext1DetailedView->setChecked(true);
    auto *contextGroup = new QActionGroup(this);
    contextGroup->addAction(a.mnuContext1DetailedView);
    contextGroup->addAction(a.mnuContext1SummaryView);

    // What each command does.
    connect(a.mnuFileNew, &QAction::triggered, this, [this] { newDocument(); });
    connect(a.mnuFileOpen, &QAction::triggered, this, &frmMain::openDocument);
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
            saveDocument(m_activeDocument);
    });
    connect(a.mnuFileSaveAs, &QAction::triggered, this, [this] {
        if (m_activeDocument)
            saveDocumentAs(m_activeDocument);
    });
    connect(a.mnuFileProperties, &QAction::triggered, this, [this] {
        if (m_activeDocument)
            editProperties(m_activeDocument);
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
    for (QAction *lumpSums : {a.mnuEditLumpSums, a.mnuContext1LumpSum})
        connect(lumpSums, &QAction::triggered, this, &frmMain::showLumpSums);

    for (QAction *details : {a.mnuViewDetails, a.mnuContext1DetailedView})
        connect(details, &QAction::triggered, this, [this] { setView(int(frmChild::View::Detailed)); });
    for (QAction *summary : {a.mnuViewSummary, a.mnuContext1SummaryView})
        connect(summary, &QAction::triggered, this, [this] { setView(int(frmChild::View::Summary)); });
    connect(a.mnuViewToolbar, &QAction::triggered, this, [this](bool on) { m_toolBar->setVisible(on); });
    connect(a.mnuViewStatusBar, &QAction::triggered, this, [this](bool on) { m_statusBar->setVisible(on); });
    for (QAction *timeLeft : {a.mnuViewTimeLeft, a.mnuContext1TimeLeft})
        connect(timeLeft, &QAction::triggered, this, &frmMain::showTimeLeft);
    connect(a.mnuViewOptions, &QAction::triggered, this, &frmMain::showOptions);

    connect(a.mnuFormatJustifyLeft, &QAction::triggered, this,
            [this] { SetColumnAlignment(ColumnProperties::kAlignLeft); });
    connect(a.mnuFormatJustifyCenter, &QAction::triggered, this,
            [this] { SetColumnAlignment(ColumnProperties::kAlignCentre); });
    connect(a.mnuFormatJustifyRight, &QAction::triggered, this,
            [this] { SetColumnAlignment(ColumnProperties::kAlignRight); });
    for (QAction *autoFit : {a.mnuFormatAutoFit, a.mnuContext1AutofitColumns})
        connect(autoFit, &QAction::triggered, this, &frmMain::autoFitColumns);

    connect(a.mnuWindowCascade, &QAction::triggered, this, [this] { MdiArrangement::cascade(m_mdi); });
    connect(a.mnuWindowTileHorizontal, &QAction::triggered, this,
            [this] { MdiArrangement::tile(m_mdi, Qt::Vertical); });
    connect(a.mnuWindowTileVertical, &QAction::triggered, this,
            [this] { MdiArrangement::tile(m_mdi, Qt::Horizontal); });
    connect(a.mnuWindowArrangeIcons, &QAction::triggered, this, [this] { MdiArrangement::arrangeIcons(m_mdi); });

    connect(a.mnuHelpContents, &QAction::triggered, this, &frmMain::showHelpContents);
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

    m_fileMenu = bar->addMenu(QStringLiteral("&File"));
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

    m_editMenu = bar->addMenu(QStringLiteral("&Edit"));
    m_editMenu->addActions({a.mnuEditUndo, a.mnuEditRedo});
    m_editMenu->addSeparator();
    m_editMenu->addActions({a.mnuEditCut, a.mnuEditCopy, a.mnuEditPaste});
    m_editMenu->addSeparator();
    m_editMenu->addAction(a.mnuEditLumpSums);

    m_viewMenu = bar->addMenu(QStringLiteral("&View"));
    m_viewMenu->addActions({a.mnuViewDetails, a.mnuViewSummary});
    m_viewMenu->addSeparator();
    m_viewMenu->addActions({a.mnuViewToolbar, a.mnuViewStatusBar});
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(a.mnuViewTimeLeft);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(a.mnuViewOptions);

    m_formatMenu = bar->addMenu(QStringLiteral("F&ormat"));
    m_formatMenu->addActions({a.mnuFormatJustifyLeft, a.mnuFormatJustifyCenter, a.mnuFormatJustifyRight});
    m_formatMenu->addSeparator();
    m_formatMenu->addAction(a.mnuFormatAutoFit);

    m_windowMenu = bar->addMenu(QStringLiteral("&Window"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &frmMain::updateWindowMenu);
    updateWindowMenu();

    m_helpMenu = bar->addMenu(QStringLiteral("&Help"));
    m_helpMenu->addAction(a.mnuHelpContents);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(a.mnuHelpAbout);

    // Hidden menus: the diagnostic one and the documents' pop-up menu.
    m_debugMenu = new QMenu(QStringLiteral("Debug"), this);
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
        // After each command (menu, key or toolbar): the rules and the documents' changed marks.
        connect(menu, &QMenu::triggered, this, &frmMain::updateMenus, Qt::QueuedConnection);
    }
}

void frmMain::createToolBar()
{
    MainActions &a = m_actions;
    m_toolBar = new QToolBar(QStringLiteral("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(22, 22));
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    auto separator = [this] {
        auto *s = new QAction(this);
        s->setSeparator(true);
        return s;
    };
    // DebugGrid is a button of its own: never enabled, while Ctrl+G still works.
    auto *debugGrid = new QAction(QIcon(QStringLiteral(":/icons/debuggrid.svg")), QString(), this);
    debugGrid->setObjectName(QStringLiteral("DebugGrid"));
    connect(debugGrid, &QAction::triggered, this, &frmMain::toggleHiddenGrids);

    a.tbToolBar = {a.mnuFileNew,
                   a.mnuFileOpen,
                   a.mnuFileSave,
                   separator(),
                   a.mnuFilePrint,
                   a.mnuFilePrintPreview,
                   separator(),
                   a.mnuEditCopy,
                   separator(),
                   a.mnuFormatJustifyLeft,
                   a.mnuFormatJustifyCenter,
                   a.mnuFormatJustifyRight,
                   separator(),
                   a.mnuViewDetails,
                   a.mnuViewSummary,
                   separator(),
                   debugGrid};
    const std::array<const char *, 17> keys = {
        "New",  "Open",   "Save",  "", "Print",        "PrintPreview", "", "Copy",     "",
        "Left", "Center", "Right", "", "DetailedView", "SummaryView",  "", "DebugGrid"};
    const std::array<const char *, 17> tips = {
        "New",        "Open",   "Save",        "", "Print",         "Print Preview", "", "Copy", "",
        "Align Left", "Center", "Align Right", "", "Detailed View", "Summary View",  "", ""};
    for (size_t i = 0; i < a.tbToolBar.size(); ++i) {
        QAction *button = a.tbToolBar[i];
        if (!button->isSeparator()) {
            button->setData(QString::fromLatin1(keys[i])); // the button's key
            button->setToolTip(QString::fromLatin1(tips[i]));
        }
        m_toolBar->addAction(button);
    }
    debugGrid->setEnabled(false);
    m_toolBar->widgetForAction(debugGrid)->setAccessibleName(QStringLiteral("Toggle Hidden Grids"));
}

void frmMain::createStatusBar()
{
    m_statusBar = statusBar();
    m_statusBar->setObjectName(QStringLiteral("sbStatusBar"));
    m_textPanel = new QLabel(m_statusBar);
    m_datePanel = new QLabel(m_statusBar);
    m_timePanel = new QLabel(m_statusBar);
    m_datePanel->setToolTip(QStringLiteral("Current Date"));
    m_timePanel->setToolTip(QStringLiteral("Current Time"));
    for (QLabel *panel : {m_datePanel, m_timePanel}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(6, 0, 6, 0);
    }
    m_textPanel->setObjectName(QStringLiteral("sbStatusBarPanel1"));
    m_statusBar->addWidget(m_textPanel, 1);
    m_cellStatus = new CellStatusPanel(m_mdi, m_textPanel, this);
    m_statusBar->addPermanentWidget(m_datePanel);
    m_statusBar->addPermanentWidget(m_timePanel);

    m_progressBar = new QProgressBar(m_statusBar);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    m_statusBar->addWidget(m_progressBar, 1);

    // The date and time panels keep themselves current.
    showClock();
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &frmMain::showClock);
    clock->start(1000);
}

// Today in the display date format, as the schedule shows its dates.
void frmMain::showClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_datePanel->setText(m_state.format.FormatDate(Functions::FromQDate(now.date())));
    m_timePanel->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

void frmMain::updateMenus()
{
    const MainActions &a = m_actions;
    const bool docs = hasDocuments();
    // The document commands act on the document in front: none while a comparison is.
    const bool doc = docs && !m_comparison->inFront();
    a.mnuFileClose->setEnabled(docs);
    for (QAction *item : {a.mnuFileSave, a.mnuFileSaveAs, a.mnuFileProperties, a.mnuFilePageSetup,
                          a.mnuFilePrintPreview, a.mnuFilePrint, a.mnuFileExportPdf})
        item->setEnabled(doc);
    for (QAction *never : {a.mnuEditCut, a.mnuContext1Cut})
        never->setEnabled(false);
    for (QAction *item : {a.mnuEditCopy, a.mnuEditLumpSums, a.mnuContext1Copy, a.mnuContext1LumpSum})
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
    // The toolbar shares these commands; its DebugGrid button stays disabled.
    a.tbToolBar[16]->setEnabled(false);
    for (frmChild *child : m_documents)
        child->showChangedMark();
}

void frmMain::SetToolbar() { updateMenus(); }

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
    m_windowMenu->addActions(
        {a.mnuWindowCascade, a.mnuWindowTileHorizontal, a.mnuWindowTileVertical, a.mnuWindowArrangeIcons});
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
        QString caption = child ? child->windowName() : window->widget()->windowTitle();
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

void frmMain::setStatusText(const QString &text) { m_textPanel->setText(text); }

void frmMain::showContextMenu(const QPoint &globalPos)
{
    updateMenus();
    m_mnuContext1->exec(globalPos);
}

// ---------------------------------------------------------------------------------------------
// Start-up, placement, shutdown

void frmMain::startUp(const QString &commandLinePath)
{
    readSettings();
    m_settings->readDisplaySettings(m_state);
    m_state.documentSlots.setNewDocumentPaper(PrintOptions::localPaper(m_state.format.locale()));
    showClock();
    show();
    RefreshRecentFilesMenu();
    SetToolbar();
    if (!commandLinePath.isEmpty())
        OpenFilePath(QDir::cleanPath(QDir::current().absoluteFilePath(commandLinePath)));
}

void frmMain::readSettings()
{
    // Resizes while the placement is restored are not recorded.
    m_loading = true;
    const WindowPlacement p = m_settings->readPlacement();
    const double dpiX = logicalDpiX(), dpiY = logicalDpiY();
    auto px = [](float twips, double dpi) { return int(std::lround(twips * dpi / 1440)); };
    // A placement from a screen that is gone, or larger than this one, opens inside the screen
    // with its title bar in reach: at the default position when it lies on no screen, shrunk
    // when it does not fit. With none stored (a first start) the window takes most of the screen.
    const WindowPlacement first;
    const QRect placed = !m_settings->hasStoredPlacement()
        ? ScreenFit::firstStartGeometry(this)
        : ScreenFit::restoredGeometry(
            this, QRect(px(p.left, dpiX), px(p.top, dpiY), px(p.width, dpiX), px(p.height, dpiY)),
            QPoint(px(first.left, dpiX), px(first.top, dpiY)), QSize(px(first.width, dpiX), px(first.height, dpiY)));
    move(placed.topLeft());
    resize(placed.size());
    if (p.state == qint16(StoredWindowState::Minimised))
        setWindowState(Qt::WindowMinimized);
    else if (p.state == qint16(StoredWindowState::Maximised))
        setWindowState(Qt::WindowMaximized);
    m_loading = false;
    setWindowTitle(kMainCaption);
}

void frmMain::writePlacement()
{
    WindowPlacement p = m_settings->readPlacement();
    p.state = storedState(this);
    if (p.state == qint16(StoredWindowState::Normal)) {
        const double dpiX = logicalDpiX(), dpiY = logicalDpiY();
        auto px = [](float twips, double dpi) { return std::lround(twips * dpi / 1440); };
        // A pixel position that the stored twips already give is kept as stored, so a restart
        // does not drift by rounding.
        if (px(p.left, dpiX) != x())
            p.left = float(x() * 1440 / dpiX);
        if (px(p.top, dpiY) != y())
            p.top = float(y() * 1440 / dpiY);
        if (px(p.width, dpiX) != width())
            p.width = float(width() * 1440 / dpiX);
        if (px(p.height, dpiY) != height())
            p.height = float(height() * 1440 / dpiY);
    }
    m_settings->writePlacement(p);
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!m_loading && isVisible())
        writePlacement();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Every document window is asked first; a Cancel keeps the application running.
    const auto open = m_documents;
    for (frmChild *child : open) {
        if (m_documents.contains(child) && !child->subWindow()->close()) {
            event->ignore();
            return;
        }
    }
    writePlacement();
    m_settings->store().sync();
    if (m_help)
        m_help->close();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Progress bar

bool frmMain::progressBarVisible() const { return !m_progressBar->isHidden(); }

void frmMain::ShowProgressBar(bool visible)
{
    m_phase.reset();
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_textPanel->setVisible(!visible);
    m_datePanel->setVisible(!visible);
    m_timePanel->setVisible(!visible);
    m_progressBar->setVisible(visible);
    // Either way the status bar is shown again, whatever the View menu's check mark says.
    m_statusBar->show();
    // A long operation does not return to the event loop: lay out and paint now.
    if (QLayout *layout = m_statusBar->layout())
        layout->activate();
    if (isVisible())
        m_statusBar->repaint();
}

void frmMain::SetProgressBarUbound(int upperBound) { m_phase.SetProgressBarUbound(upperBound); }

void frmMain::SetProgressBar(qint64 value, qint64 max)
{
    if (!m_phase.SetProgressBar(value, max))
        return;
    m_progressBar->setValue(m_phase.value());
    if (m_progressBar->isVisible())
        m_progressBar->repaint();
}

// ---------------------------------------------------------------------------------------------
// Documents

frmChild *frmMain::createDocumentWindow(int slot, std::unique_ptr<LoanDocument> doc)
{
    doc->gstrPathName = gstrLastDirectory;
    doc->gstrFileName = gstrLastFileTitle;
    auto *child = new frmChild(m_state, slot, std::move(doc), this);
    QMdiSubWindow *window = m_mdi->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/detailedview.svg")));
    m_documents.append(child);
    m_cellStatus->watch(child);
    m_undoGroup->addStack(child->editor()->undoStack());
    m_activeDocument = child;
    m_state.gintActiveSlot = slot;
    return child;
}

void frmMain::showDocumentWindow(frmChild *child)
{
    QMdiSubWindow *window = child->subWindow();
    switch (StoredWindowState(m_settings->childWindowState())) {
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
    m_state.gintActiveSlot = child->slot();
    m_undoGroup->setActiveStack(child->editor()->undoStack());
    CheckSelectedView();
}

void frmMain::documentActivated(QMdiSubWindow *window)
{
    auto *child = window ? qobject_cast<frmChild *>(window->widget()) : nullptr;
    if (child && m_documents.contains(child)) {
        m_activeDocument = child;
        m_state.gintActiveSlot = child->slot();
        m_undoGroup->setActiveStack(child->editor()->undoStack());
        CheckSelectedView();
    } else if (m_comparison->inFront()) {
        m_undoGroup->setActiveStack(nullptr); // Undo names no change of a document out of sight
    }
    updateMenus(); // the keys follow the window in front, no menu opened
}

frmChild *frmMain::newDocument()
{
    DocumentSlots &registry = m_state.documentSlots;
    const int slot = registry.AllocateDocumentSlot();
    registry.state(slot).blnChanged = -1;
    registry.state(slot).blnUntitled = -1;
    const MdiArrangement::Snapshot others(m_mdi); // put back if the wizard is cancelled
    frmChild *child = createDocumentWindow(slot, std::make_unique<LoanDocument>(&m_state.format));
    child->grid()->Init();
    const QString caption = QStringLiteral("Untitled%1").arg(slot);
    child->setCaption(caption);
    child->doc().gstrFileName = caption;
    showDocumentWindow(child);
    SetToolbar();

    gblnWizardCancelled = false;
    const WizardOutcome outcome = m_wizard(child->doc(), false, this);
    if (outcome.gblnWizardCancelled) {
        // The new window is discarded without a prompt.
        gblnWizardCancelled = true;
        child->setCloseWithoutPrompt(true);
        child->subWindow()->close();
        gblnWizardCancelled = false;
        others.restore();
        documentActivated(m_mdi->activeSubWindow());
        return nullptr;
    }

    ShowProgressBar(true);
    SetProgressBarUbound(80);
    child->calculateAndRefresh(*this);
    SetProgressBarUbound(100);
    child->grid()->AutoSizeMainGrid(this);
    ShowProgressBar(false);
    child->grid()->setRedraw(true);
    SetToolbar();
    registry.SetPageOptionDefault(slot);
    MdiArrangement::presentNewWindow(m_mdi, child->subWindow());
    return child;
}

void frmMain::openDocument()
{
    const QString path = m_files->openFileName(kFilter);
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    gstrLastDirectory = info.absolutePath();
    gstrLastFileTitle = info.fileName();
    OpenDocumentFile(path);
    SetToolbar();
    UpdateRecentFiles(path, gblnOpenFailed);
}

void frmMain::OpenFilePath(const QString &path)
{
    const int p = path.lastIndexOf(QLatin1Char('/'));
    if (p >= 0) {
        gstrLastDirectory = path.left(p);
        gstrLastFileTitle = path.mid(p + 1);
    }
    OpenDocumentFile(path);
    SetToolbar();
    UpdateRecentFiles(path, gblnOpenFailed);
}

void frmMain::openHandedOver(const QStringList &paths)
{
    for (const QString &path : paths)
        OpenFilePath(path);
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

frmChild *frmMain::OpenDocumentFile(const QString &path)
{
    gblnOpenFailed = false;
    auto doc = std::make_unique<LoanDocument>(&m_state.format);
    ColumnProperties columns;
    PrintOptions print;
    DocumentFile::ReadResult result;
    {
        BusyPointer busy;
        result = DocumentFile::read(path, *doc, columns, print);
    }
    if (!result.ok()) {
        // Missing, wrong format or values the program cannot compute with: no window.
        if (!result.message.isEmpty())
            m_messages->message(result.message, applicationTitle());
        gblnOpenFailed = true;
        m_openFailedMissing = result.status == DocumentFile::ReadResult::Status::Missing;
        return nullptr;
    }

    DocumentSlots &registry = m_state.documentSlots;
    const int slot = registry.AllocateDocumentSlot();
    registry.columns(slot) = columns;
    registry.printOptions(slot) = print;
    registry.state(slot).blnUntitled = 0;
    registry.state(slot).blnChanged = 0;
    frmChild *child = createDocumentWindow(slot, std::move(doc));
    child->doc().gstrFileName = path;
    child->setCaption(gstrLastFileTitle.isEmpty() ? QFileInfo(path).fileName() : gstrLastFileTitle);
    showDocumentWindow(child);
    if (!result.message.isEmpty())
        m_messages->message(result.message, applicationTitle()); // the corruption notice, once

    BusyPointer busy;
    child->grid()->Init();
    child->recompute(*this);
    child->grid()->setRedraw(true);
    MdiArrangement::presentNewWindow(m_mdi, child->subWindow());
    return child;
}

bool frmMain::writeDocument(frmChild *child, const QString &path)
{
    child->commitOpenEntry();
    child->grid()->StoreToArray();
    const int slot = child->slot();
    QString error;
    bool ok;
    {
        BusyPointer busy;
        ok = DocumentFile::write(path, child->doc(), m_state.documentSlots.columns(slot),
                                 m_state.documentSlots.printOptions(slot), &error);
    }
    if (!ok) {
        // The former file, if any, is untouched; the document stays open and changed. The reason
        // ("it is a folder") becomes a sentence of its own.
        if (!error.isEmpty()) {
            error[0] = error[0].toUpper();
            if (!error.endsWith(QLatin1Char('.')))
                error += QLatin1Char('.');
        }
        m_messages->message(QStringLiteral("The file '%1' could not be saved.\n%2\n"
                                           "The document stays open with its changes.")
                                .arg(QDir::toNativeSeparators(path), error),
                            applicationTitle(), MessageSink::Icon::Warning);
    } else {
        DamagedSave::saved(child->doc());
        child->editor()->documentSaved(); // undoing back to here leaves the document unchanged
        m_files->saved(path);
    }
    return ok;
}

bool frmMain::saveDocument(frmChild *child)
{
    DocumentState &state = m_state.documentSlots.state(child->slot());
    if (state.blnUntitled)
        return saveDocumentAs(child);
    switch (DamagedSave::beforeSave(child->doc(), child->doc().gstrFileName, *m_messages)) {
    case DamagedSave::Decision::SaveAs:
        return saveDocumentAs(child);
    case DamagedSave::Decision::Cancel:
        return false;
    case DamagedSave::Decision::Write:
        break;
    }
    if (!writeDocument(child, child->doc().gstrFileName))
        return false;
    state.blnUntitled = 0;
    state.blnChanged = 0;
    return true;
}

bool frmMain::saveDocumentAs(frmChild *child)
{
    DocumentState &state = m_state.documentSlots.state(child->slot());
    QString defaultName = child->doc().gstrFileName;
    if (state.blnUntitled)
        defaultName += QLatin1String(".pva");
    const QString path = AskSaveFileName(defaultName);
    if (path.isEmpty())
        return false;
    // The existing file is replaced only once the new one is complete.
    if (!writeDocument(child, path))
        return false;
    const QFileInfo info(path);
    child->doc().gstrFileName = path;
    child->setCaption(info.fileName());
    child->subWindow()->show();
    m_mdi->setActiveSubWindow(child->subWindow());
    state.blnUntitled = 0;
    state.blnChanged = 0;
    gstrLastDirectory = info.absolutePath();
    gstrLastFileTitle = info.fileName();
    UpdateRecentFiles(path, false);
    return true;
}

QString frmMain::AskSaveFileName(const QString &defaultName)
{
    QString path = m_files->saveFileName(tr("Save As"), defaultName, kFilter);
    if (path.isEmpty())
        return {};
    if (!path.contains(QLatin1Char('.'))) {
        path += QLatin1String(".pva");
        // The dialog confirmed the name without the extension; ask for the one we write.
        if (QFileInfo::exists(path)
            && m_messages->askYesNoCancel(QStringLiteral("'%1' already exists.\nDo you want to replace it?")
                                              .arg(QDir::toNativeSeparators(path)),
                                          applicationTitle(), MessageSink::Icon::Question)
                != MessageSink::Answer::Yes)
            return {};
    }
    return path;
}

void frmMain::editProperties(frmChild *child)
{
    const LoanDocument before = child->editor()->parametersOf();
    const WizardOutcome outcome = m_wizard(child->doc(), true, this);
    gblnWizardCancelled = false;
    if (outcome.blnChanged || outcome.gblnWizardApplied)
        child->editor()->parametersEdited(before, outcome.gblnWizardApplied, QStringLiteral("Properties"));
}

bool frmMain::queryCloseDocument(frmChild *child)
{
    if (gblnWizardCancelled || child->closeWithoutPrompt())
        return true;
    DocumentState &state = m_state.documentSlots.state(child->slot());
    if (!state.blnChanged)
        return true;
    const MessageSink::Answer answer = m_messages->askYesNoCancel(
        QStringLiteral("Do you want to save the changes you made to '%1'?").arg(child->windowName()), kMainCaption,
        MessageSink::Icon::Information);
    if (answer == MessageSink::Answer::No)
        return true;
    if (answer != MessageSink::Answer::Yes)
        return false;
    bool untitled = state.blnUntitled;
    QString path = untitled ? AskSaveFileName(child->caption() + QLatin1String(".pva")) : child->doc().gstrFileName;
    if (!untitled) {
        const DamagedSave::Decision decision = DamagedSave::beforeSave(child->doc(), path, *m_messages);
        if (decision == DamagedSave::Decision::Cancel)
            return false;
        if (decision == DamagedSave::Decision::SaveAs) {
            path = AskSaveFileName(path);
            untitled = true; // a new name: listed among the recent files like an untitled one
        }
    }
    if (path.isEmpty())
        return false;
    // A save that fails keeps the window open: closing it would lose the changes.
    if (!writeDocument(child, path))
        return false;
    state.blnUntitled = 0;
    state.blnChanged = 0;
    if (untitled) {
        child->doc().gstrFileName = path;
        UpdateRecentFiles(path, false);
    }
    return true;
}

void frmMain::documentClosed(frmChild *child)
{
    m_state.documentSlots.freeSlot(child->slot());
    m_documents.removeAll(child);
    m_undoGroup->removeStack(child->editor()->undoStack());
    if (m_activeDocument == child) {
        m_activeDocument = nullptr;
        m_state.gintActiveSlot = 0;
    }
    if (QMdiSubWindow *window = child->subWindow())
        m_settings->setChildWindowState(storedState(window));
    gblnWizardCancelled = false;
    m_cellStatus->frontChanged();
    SetToolbar();
}

// ---------------------------------------------------------------------------------------------
// Recent files

void frmMain::UpdateRecentFiles(const QString &path, bool openFailed)
{
    using Outcome = RecentFiles::OpenOutcome;
    RecentFiles list;
    list.load(m_settings->store());
    list.update(path, !openFailed ? Outcome::Opened : m_openFailedMissing ? Outcome::Missing : Outcome::Refused);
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

void frmMain::autoFitColumns() { EditCommands::autoFitColumns(m_activeDocument, *this); }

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
                                     std::make_unique<MainPrintHost>(*this, *m_messages, *m_files));
}
void frmMain::OpenPrintPreview()
{
    if (m_activeDocument)
        PrintCommands::OpenPrintPreview(MainPrintHost::target(m_state, *m_activeDocument),
                                        std::make_unique<MainPrintHost>(*this, *m_messages, *m_files));
}
void frmMain::PrintDocument()
{
    if (m_activeDocument)
        PrintCommands::PrintDocument(MainPrintHost::target(m_state, *m_activeDocument),
                                     std::make_unique<MainPrintHost>(*this, *m_messages, *m_files));
}
void frmMain::exportPdf()
{
    if (m_activeDocument)
        PrintCommands::exportPdf(MainPrintHost::target(m_state, *m_activeDocument),
                                 std::make_unique<MainPrintHost>(*this, *m_messages, *m_files));
}
void frmMain::copySelection() { EditCommands::copySelection(m_activeDocument); }
void frmMain::pasteNumber() { EditCommands::pasteNumber(m_activeDocument); }
void frmMain::showLumpSums() { EditCommands::showLumpSums(m_activeDocument, *m_messages, this); }
void frmMain::showOptions()
{
    if (m_activeDocument)
        OptionsCommand::run(m_state, *m_settings, *m_activeDocument, m_documents, *this, *m_messages, this);
}
void frmMain::SetColumnAlignment(qint16 Value) { EditCommands::setColumnAlignment(m_activeDocument, Value); }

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

void frmMain::showHelpContents()
{
    if (!QFileInfo::exists(HelpWindow::userGuidePath())) {
        m_messages->message(
            QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."),
            kMainCaption, MessageSink::Icon::Information);
        return;
    }
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void frmMain::showAbout()
{
    frmAbout about(this);
    about.exec();
}
