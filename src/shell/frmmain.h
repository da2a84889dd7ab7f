#pragma once
// The main window: a multiple-document frame whose children are the document windows. It
// starts the application, keeps its placement and the display settings in the settings store,
// owns the menus, toolbar, status and progress bars, applies the enabling rules and carries the
// document lifecycle (new, open, save, properties, close, recent files).
#include "frmchild.h"
#include "loanwizard.h"
#include "progress.h"
#include "progressphase.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

struct AppState;
class CellStatusPanel;
class ComparisonCommands;
class ExportCommand;
class FileChooser;
class LoanDocument;
class MessageSink;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QUndoGroup;
class ShellSettings;

// The commands, shared by the menus, the toolbar and the pop-up menu.
struct MainActions
{
    QAction *mnuFileNew, *mnuFileOpen, *mnuFileClose, *mnuFileSave, *mnuFileSaveAs, *mnuFileProperties,
        *mnuFilePageSetup, *mnuFilePrintPreview, *mnuFilePrint, *mnuFileExportPdf, *mnuFileExit;
    std::array<QAction *, 9> mnuFileRecentFile; // 0 is the separator
    QAction *mnuEditUndo, *mnuEditRedo, *mnuEditCut, *mnuEditCopy, *mnuEditPaste, *mnuEditLumpSums;
    QAction *mnuViewDetails, *mnuViewSummary, *mnuViewToolbar, *mnuViewStatusBar, *mnuViewTimeLeft, *mnuViewOptions;
    QAction *mnuFormatJustifyLeft, *mnuFormatJustifyCenter, *mnuFormatJustifyRight, *mnuFormatAutoFit;
    QAction *mnuWindowCascade, *mnuWindowTileHorizontal, *mnuWindowTileVertical, *mnuWindowArrangeIcons;
    QAction *mnuHelpContents, *mnuHelpAbout;
    QAction *mnuDebugGrids;
    QAction *mnuContext1Undo, *mnuContext1Cut, *mnuContext1Copy, *mnuContext1Paste, *mnuContext1LumpSum,
        *mnuContext1AutofitColumns, *mnuContext1TimeLeft, *mnuContext1DetailedView, *mnuContext1SummaryView;
    std::array<QAction *, 17> tbToolBar; // buttons 1 to 17; separators are separator actions
};

class frmMain final : public QMainWindow, public ProgressSink
{
    Q_OBJECT
public:
    using WizardRunner = std::function<WizardOutcome(LoanDocument &, bool gblnEditProperties, QWidget *parent)>;

    // `messages` and `files` default to message boxes and file dialogs; tests pass fakes.
    explicit frmMain(AppState &state, MessageSink *messages = nullptr, FileChooser *files = nullptr,
                     QWidget *parent = nullptr);
    ~frmMain() override;

    // Loading the main window: placement, display settings, show, recent files, toolbar, and the
    // document named on the command line (empty: none).
    void startUp(const QString &commandLinePath);

    // ProgressSink: the bar that takes the status bar's place.
    void ShowProgressBar(bool visible) override;
    void SetProgressBarUbound(int upperBound) override;
    void SetProgressBar(qint64 value, qint64 max) override;
    int ProgressBarUbound() const override { return m_phase.gintProgressUbound(); }
    int progressValue() const { return m_phase.value(); }
    bool progressBarVisible() const;

    void SetToolbar();
    // Sets the alignment of the selected columns of the visible grid (1 left, 4 centre, 7 right).
    void SetColumnAlignment(qint16 Value);

    // Document lifecycle.
    frmChild *newDocument();
    void openDocument(); // the Open command with its dialog
    void OpenFilePath(const QString &path);
    // Documents another start of the program handed over: each opened as a recent file is,
    // then the main window comes to the front.
    void openHandedOver(const QStringList &paths);
    frmChild *OpenDocumentFile(const QString &path);
    bool saveDocument(frmChild *child);
    bool saveDocumentAs(frmChild *child);
    void editProperties(frmChild *child);
    QString AskSaveFileName(const QString &defaultName);
    // After an open (openFailed: gblnOpenFailed) or a save: a missing file leaves the list, a
    // refused one keeps its place.
    void UpdateRecentFiles(const QString &path, bool openFailed);
    QStringList recentFiles() const;

    // Called by the document windows.
    bool queryCloseDocument(frmChild *child);
    void documentClosed(frmChild *child);
    void showContextMenu(const QPoint &globalPos);
    void setStatusText(const QString &text); // the status bar's text panel
    MessageSink &messages() const { return *m_messages; }
    FileChooser &files() const { return *m_files; }
    QUndoGroup *undoGroup() const { return m_undoGroup; } // the active document's undo stack

    frmChild *activeDocument() const { return m_activeDocument; } // gfrmActiveDocument
    QList<frmChild *> documents() const { return m_documents; }
    const MainActions &actions() const { return m_actions; }
    QMdiArea *mdiArea() const { return m_mdi; }
    QToolBar *toolBar() const { return m_toolBar; }
    QMenu *contextMenu() const { return m_mnuContext1; }
    QMenu *fileMenu() const { return m_fileMenu; }
    ShellSettings &settings() { return *m_settings; }
    void setWizardRunner(WizardRunner runner) { m_wizard = std::move(runner); }

    bool gblnOpenFailed = false;
    bool gblnWizardCancelled = false;
    QString gstrLastDirectory;
    QString gstrLastFileTitle;

public slots:
    // Every enabling rule, applied each time a menu opens.
    void updateMenus();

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
    void showClock();
    void readSettings();
    void writePlacement();

    frmChild *createDocumentWindow(int slot, std::unique_ptr<LoanDocument> doc);
    void documentActivated(QMdiSubWindow *window);
    void CheckSelectedView();
    bool writeDocument(frmChild *child, const QString &path);
    void RefreshRecentFilesMenu();
    void updateWindowMenu();
    void autoFitColumns();
    void showHelpContents();
    void showAbout();
    void showTimeLeft();
    void toggleHiddenGrids();
    void setView(int view);
    void showDocumentWindow(frmChild *child);
    void showPageSetup();
    void OpenPrintPreview();
    void PrintDocument();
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
    std::unique_ptr<ShellSettings> m_settings;
    WizardRunner m_wizard;

    MainActions m_actions{};
    QActionGroup *m_viewGroup = nullptr;
    QUndoGroup *m_undoGroup = nullptr;
    QMdiArea *m_mdi = nullptr;
    QMenu *m_fileMenu = nullptr, *m_editMenu = nullptr, *m_viewMenu = nullptr, *m_formatMenu = nullptr,
          *m_windowMenu = nullptr, *m_helpMenu = nullptr, *m_debugMenu = nullptr, *m_mnuContext1 = nullptr;
    QToolBar *m_toolBar = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_textPanel = nullptr, *m_datePanel = nullptr, *m_timePanel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    ProgressPhase m_phase;
    QPointer<QWidget> m_help;

    QList<frmChild *> m_documents;
    QPointer<frmChild> m_activeDocument;
    bool m_loading = false;
    bool m_openFailedMissing = false; // the last failed open found no file
};
