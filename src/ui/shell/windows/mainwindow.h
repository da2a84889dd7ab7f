#pragma once
// The main window: a multiple-document frame whose children are the document windows. It
// starts the application, keeps its placement and the display settings in the settings store,
// owns the menus, toolbar, status and progress bars, the window list and the recent files,
// applies the enabling rules and wires each command to what carries it out: the document
// lifecycle (DocumentLifecycle: new, open, save, properties, the close prompt), the edit,
// print, options, export and comparison commands. Document windows and commands see it as a
// DocumentHost.
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentlifecycle.h"
#include "ui/shell/windows/documentwindow.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

struct AppState;
class CellStatusPanel;
class ComparisonCommands;
class AffordabilityCommand;
class ExportCommand;
class SpreadsheetExportCommand;
class PrepaymentCommand;
class LoanToolsCommands;
class RateChangeCommand;
class RenewCommand;
class FileChooser;
class MainStatusBar;
class MessageSink;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QUndoGroup;
class ShellSettings;
class HelpWindow;
class QStackedWidget;
class StartPanel;

// The commands, shared by the menus, the toolbar and the pop-up menu.
struct MainActions
{
    QAction *newAction, *openAction, *closeAction, *saveAction, *saveAsAction, *propertiesAction,
        *pageSetupAction, *printPreviewAction, *printAction, *exportPdfAction, *exitAction;
    std::array<QAction *, 9> recentFileActions; // 0 is the separator
    QAction *undoAction, *redoAction, *cutAction, *copyAction, *pasteAction, *selectAllAction, *lumpSumsAction;
    QAction *detailsAction, *summaryAction, *toolbarAction, *statusBarAction, *timeLeftAction, *optionsAction;
    QAction *alignLeftAction, *centerAction, *alignRightAction, *autoFitAction;
    QAction *cascadeAction, *tileHorizontalAction, *tileVerticalAction, *arrangeIconsAction, *tabsAction;
    QAction *helpContentsAction, *helpThisWindowAction, *aboutAction;
    QAction *hiddenTablesAction;
    QAction *contextUndoAction, *contextCutAction, *contextCopyAction, *contextPasteAction, *contextLumpSumsAction,
        *contextAutoFitAction, *contextTimeLeftAction, *contextDetailedViewAction, *contextSummaryViewAction;
    std::array<QAction *, 17> toolBarButtons; // buttons 1 to 17; separators are separator actions
};

class MainWindow final : public QMainWindow, public DocumentHost
{
    Q_OBJECT
public:
    // `messages` and `files` default to message boxes and file dialogs; tests pass fakes.
    explicit MainWindow(AppState &state, MessageSink *messages = nullptr, FileChooser *files = nullptr,
                     QWidget *parent = nullptr);
    ~MainWindow() override;

    // Loading the main window: placement, display settings, show, recent files, toolbar, and the
    // document named on the command line (empty: none).
    void startUp(const QString &commandLinePath);

    // The status bar, its panels and the progress bar that takes their place.
    MainStatusBar &status() const { return *m_status; }

    // New, Open, Save, Save As, Properties and the close prompt of the document windows.
    DocumentLifecycle &lifecycle() { return m_lifecycle; }
    // Documents another start of the program handed over: each opened as a recent file is,
    // then the main window comes to the front.
    void openHandedOver(const QStringList &paths);
    QStringList recentFiles() const;

    // DocumentHost.
    MessageSink &messages() const override { return *m_messages; }
    FileChooser &files() const override { return *m_files; }
    ProgressSink &progress() override;
    QMainWindow *mainWindow() override { return this; }
    QToolBar *toolBar() const override { return m_toolBar; }
    QMdiArea *mdiArea() const override { return m_mdi; }
    void setStatusText(const QString &text) override; // the status bar's text panel
    QList<DocumentWindow *> documents() const override { return m_documents; }
    DocumentWindow *activeDocument() const override { return m_activeDocument; }
    void addDocumentWindow(DocumentWindow *child) override;
    void showDocumentWindow(DocumentWindow *child) override;
    void activateFrontDocument() override;
    void showContextMenu(const QPoint &globalPos, ContextMenu items) override;
    // After an open or a save: a missing file leaves the list, a refused one keeps its place.
    void updateRecentFiles(const QString &path, RecentFiles::OpenOutcome outcome) override;

    const MainActions &actions() const { return m_actions; }
    QMenu *contextMenu() const { return m_contextMenu; }
    StartPanel *startPanel() const { return m_start; }
    ShellSettings &settings() { return *m_settings; }

public slots:
    // Every enabling rule, applied each time a menu opens.
    void updateMenus() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // No frame pop-up menu: the toolbar is shown and hidden by View > Toolbar only, which keeps
    // its check mark.
    QMenu *createPopupMenu() override { return nullptr; }
    void resizeEvent(QResizeEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createStartPanel();
    // The start panel while no document is open, else the documents' area.
    void showStartPanel();

    void documentActivated(QMdiSubWindow *window);
    // The document in front, when another program has changed its file (StaleSave).
    void offerReload();
    void documentClosed(DocumentWindow *child);
    void updateViewChecks();
    void refreshRecentFilesMenu();
    void updateWindowMenu();
    void autoFitColumns();
    // The user guide at a chapter (empty: its beginning).
    void showHelp(const QString &chapter);
    void showAbout();
    void showTimeLeft();
    void toggleHiddenTables();
    void setView(int view);
    // Window > Tabs, kept for the next start; the window arrangements show windows again.
    void showDocumentTabs(bool tabs);
    void showPageSetup();
    void showPrintPreview();
    void printDocument();
    void exportPdf();
    void copySelection();
    void pasteNumber();
    void showLumpSums();
    void showOptions();
    bool hasDocuments() const { return !m_documents.isEmpty(); }

    AppState &m_state;
    std::unique_ptr<MessageSink> m_ownMessages;
    std::unique_ptr<FileChooser> m_ownFiles;
    MessageSink *m_messages;
    FileChooser *m_files;
    ComparisonCommands *m_comparison = nullptr;
    CellStatusPanel *m_cellStatus = nullptr;
    ExportCommand *m_export = nullptr;
    AffordabilityCommand *m_affordability = nullptr;
    SpreadsheetExportCommand *m_spreadsheetExport = nullptr;
    PrepaymentCommand *m_prepayment = nullptr;
    RenewCommand *m_renew = nullptr;
    RateChangeCommand *m_rateChange = nullptr;
    LoanToolsCommands *m_tools = nullptr;
    std::unique_ptr<ShellSettings> m_settings;
    DocumentLifecycle m_lifecycle;

    MainActions m_actions{};
    QActionGroup *m_viewGroup = nullptr;
    QUndoGroup *m_undoGroup = nullptr;
    QMdiArea *m_mdi = nullptr;
    QStackedWidget *m_central = nullptr;
    StartPanel *m_start = nullptr;
    QMenu *m_fileMenu = nullptr, *m_editMenu = nullptr, *m_viewMenu = nullptr, *m_formatMenu = nullptr,
          *m_windowMenu = nullptr, *m_helpMenu = nullptr, *m_debugMenu = nullptr, *m_contextMenu = nullptr;
    QToolBar *m_toolBar = nullptr;
    QAction *m_hiddenTablesButton = nullptr;
    MainStatusBar *m_status = nullptr;
    QPointer<HelpWindow> m_help;

    QList<DocumentWindow *> m_documents;
    QPointer<DocumentWindow> m_activeDocument;
    bool m_loading = false;
};
