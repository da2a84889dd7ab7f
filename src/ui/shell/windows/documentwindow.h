#pragma once
// A document window (the content of one QMdiSubWindow): owns one LoanDocument in its slot and
// the detailed grid that shows it. Its lifecycle (DocumentLifecycle) makes it for New and Open
// and holds the close prompt; it reaches the main window only through DocumentHost. Once closed
// it gives its slot back and says so (closed).
#include <QWidget>

#include <memory>

struct AppState;
class CellEditor;
class DocumentEditor;
class DocumentGrid;
class DocumentHost;
class DocumentLifecycle;
class HiddenTablesView;
class LoanDocument;
class ProgressSink;
class QMdiSubWindow;
class QVBoxLayout;
class ScheduleGrid;
class SummaryView;

class DocumentWindow final : public QWidget
{
    Q_OBJECT
public:
    enum class View
    {
        Detailed,
        Summary
    };

    // Takes the document of slot `slot`.
    DocumentWindow(AppState &state, int slot, std::unique_ptr<LoanDocument> doc, DocumentHost &host,
             DocumentLifecycle &lifecycle);
    ~DocumentWindow() override;

    LoanDocument &doc() { return *m_doc; }
    const LoanDocument &doc() const { return *m_doc; }
    int slot() const { return m_slot; }
    ScheduleGrid *grid() const { return m_grid; }
    SummaryView *summary() const { return m_summary; }
    // Every change of the document goes through its editor (and undo stack); the detailed grid's
    // in-cell box is the cell editor's.
    DocumentEditor *editor() const { return m_editor; }
    CellEditor *cellEditor() const { return m_cellEditor; }
    // An entry still open in the grid's box goes into the document (Save, export and close
    // do not take the focus from the box).
    void commitOpenEntry();
    // The grid of the view shown: the detailed grid, or the summary grid in the summary view.
    DocumentGrid *visibleGrid() const;
    QMdiSubWindow *subWindow() const;
    // The caption as the document names it (printing uses it); the title bar adds the changed
    // mark through the "[*]" placeholder.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The file the document was opened from or last saved to; empty while it is untitled.
    QString filePath() const;
    // The name the title bar, the Window menu and the comparisons show: the caption, numbered
    // while another window shows the same one ("mortgage.pva:2").
    QString windowName() const { return m_windowName; }
    // Shows in the title bar whether the document has unsaved changes (its editor's isChanged).
    void showChangedMark();

    // The engine and the view steps that follow it, inside the caller's progress phases.
    void calculateAndRefresh(ProgressSink &progress);
    // A complete recomputation framed by the progress bar (upper bound 100).
    void recompute(ProgressSink &progress);
    // Rebuilds what is derived from the computed schedule (the summary view, the hidden grids)
    // and tells those who follow the document (a comparison of loans).
    void refreshDerivedViews();

    View currentView() const { return m_view; }
    // Shows the detailed grid or the summary view (a new window shows the detailed grid).
    void setView(View view);

    bool hiddenTablesVisible() const;
    void toggleHiddenTables();
    HiddenTablesView *hiddenTables() const { return m_hidden; }

    // Closes the window without the close prompt: the wizard of New was cancelled.
    void discard();

    // The default size of a new window; once computed, as wide as the grid's visible columns.
    QSize sizeHint() const override;

signals:
    // The document was computed again or is shown in another date format.
    void documentRefreshed();
    // The detailed grid or the summary view was chosen.
    void viewChanged();
    // The window closed and gave its slot back.
    void closed(DocumentWindow *child);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Names the windows of `documents` apart (WindowNames) and titles them.
    static void nameWindows(const QList<DocumentWindow *> &documents);

    AppState &m_state;
    DocumentHost &m_host;
    DocumentLifecycle &m_lifecycle;
    int m_slot;
    bool m_slotHeld = true;
    bool m_discarded = false;
    View m_view = View::Detailed;
    QString m_caption;
    int m_windowNumber = 0;
    QString m_windowName;
    std::unique_ptr<LoanDocument> m_doc;
    QVBoxLayout *m_layout;
    ScheduleGrid *m_grid;
    SummaryView *m_summary;
    DocumentEditor *m_editor;
    CellEditor *m_cellEditor;
    HiddenTablesView *m_hidden = nullptr;
};
