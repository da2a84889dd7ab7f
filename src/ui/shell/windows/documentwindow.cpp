#include "ui/shell/windows/documentwindow.h"

#include "core/appstate.h"
#include "core/loandocument.h"
#include "core/progress.h"
#include "editing/documenteditor.h"
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentlifecycle.h"
#include "ui/shell/windows/hiddentablesview.h"
#include "ui/shell/windows/windownames.h"
#include "ui/views/celleditor.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/summaryview.h"
#include "ui/widgets/plaintext.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

DocumentWindow::DocumentWindow(AppState &state, int slot, std::unique_ptr<LoanDocument> doc, DocumentHost &host,
                   DocumentLifecycle &lifecycle)
    : m_state(state), m_host(host), m_lifecycle(lifecycle), m_slot(slot), m_doc(std::move(doc))
{
    m_doc->slot = slot;
    setObjectName(QStringLiteral("documentWindow"));

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_grid = new ScheduleGrid(*m_doc, m_state, this);
    m_grid->setObjectName(QStringLiteral("scheduleGrid"));
    m_layout->addWidget(m_grid, 1);
    m_grid->applyScrollTrack();
    setFocusProxy(m_grid->view()); // a window brought to the front takes the keys in its grid

    // The one path of a change: command, recomputation, the views refreshed.
    m_editor = new DocumentEditor(*m_doc, m_state.documentSlots, this);
    m_editor->setRecompute([this] { recompute(m_host.progress()); });
    connect(m_editor->undoStack(), &QUndoStack::cleanChanged, this, &DocumentWindow::showChangedMark);
    m_editor->setShowLayout([this] { m_grid->refreshAfterCalculate(&m_host.progress()); });
    // A column sized in the header is a change of the document like any other.
    connect(m_grid, &ScheduleGrid::columnResized, m_editor, &DocumentEditor::setColumnWidth);
    connect(m_editor, &DocumentEditor::columnWidthWritten, m_grid, &ScheduleGrid::showColumnWidth);
    m_cellEditor = new CellEditor(m_grid, m_editor, &m_host.messages(), m_state.format, this);
    m_cellEditor->setPrivileges(&m_state.privileges);
    m_editor->setBeforeChange([this] {
        if (m_cellEditor)
            m_cellEditor->cancelEdit();
    });
    m_editor->setShowChange([this](const DocumentEditor::ChangedCell &changed) {
        if (m_cellEditor)
            m_cellEditor->showChangedCell(changed);
    });

    if (QTableView *view = m_grid->view()) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint &pos) {
            m_host.showContextMenu(view->viewport()->mapToGlobal(pos), DocumentHost::ContextMenu::Detailed);
        });
    }

    m_summary = new SummaryView(this);
    m_layout->addWidget(m_summary, 1);
    m_summary->hide();
    connect(m_summary, &SummaryView::contextMenuRequested, this,
            [this](const QPoint &globalPos) { m_host.showContextMenu(globalPos, DocumentHost::ContextMenu::Summary); });
}

DocumentWindow::~DocumentWindow()
{
    delete m_cellEditor; // no entry is committed into a document being destroyed
    m_cellEditor = nullptr;
    // A window torn down without closing (the main window destroyed) still gives its slot back.
    if (m_slotHeld)
        m_state.documentSlots.freeSlot(m_slot);
}

QMdiSubWindow *DocumentWindow::subWindow() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

DocumentGrid *DocumentWindow::visibleGrid() const
{
    if (m_view == View::Summary)
        return m_summary;
    return m_grid;
}

QSize DocumentWindow::sizeHint() const
{
    // Once the grid is filled: as wide as its visible columns and the scroll bar beside them.
    QSize hint(860, 440);
    if (const QTableView *view = m_grid->view(); view && m_grid->isFilled()) {
        const QHeaderView *rows = view->verticalHeader();
        const int columns = view->horizontalHeader()->length() + (rows->isHidden() ? 0 : rows->width())
            + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
        hint.setWidth(std::max(columns, 480));
    }
    return hint;
}

QString DocumentWindow::filePath() const
{
    return m_state.documentSlots.state(m_slot).untitled ? QString() : m_doc->fileName;
}

void DocumentWindow::setCaption(const QString &caption)
{
    m_caption = caption;
    QList<DocumentWindow *> documents = m_host.documents();
    QList<WindowNames::Window> others;
    for (const DocumentWindow *other : std::as_const(documents))
        if (other != this)
            others.append({other->m_caption, other->m_windowNumber});
    m_windowNumber = WindowNames::freeNumber(others, caption);
    if (!documents.contains(this))
        documents.append(this);
    nameWindows(documents);
    showChangedMark();
}

void DocumentWindow::nameWindows(const QList<DocumentWindow *> &documents)
{
    QList<WindowNames::Window> windows;
    for (const DocumentWindow *child : documents)
        windows.append({child->m_caption, child->m_windowNumber});
    const QStringList names = WindowNames::shownNames(windows);
    for (qsizetype i = 0; i < documents.size(); ++i) {
        DocumentWindow *child = documents.at(i);
        if (child->m_windowName == names.at(i) && !child->windowTitle().isEmpty())
            continue;
        child->m_windowName = names.at(i);
        child->setWindowTitle(PlainText::forWindowTitle(names.at(i)) + QLatin1String("[*]"));
    }
}

// The one place that sets the changed mark: whenever the undo stack reaches or leaves the state
// last saved.
void DocumentWindow::showChangedMark() { setWindowModified(m_editor->isChanged()); }

void DocumentWindow::calculateAndRefresh(ProgressSink &progress)
{
    m_doc->calculate(&progress);
    m_grid->refreshAfterCalculate(&progress);
    refreshDerivedViews();
}

void DocumentWindow::refreshDerivedViews()
{
    // The summary's chart, when the detailed grid is shown, once the summary is shown.
    m_summary->refresh(*m_doc, m_state.format,
                       m_view == View::Summary ? SummaryView::Chart::Now : SummaryView::Chart::WhenShown);
    if (m_hidden && m_hidden->isVisible())
        m_hidden->refresh();
    emit documentRefreshed();
}

void DocumentWindow::recompute(ProgressSink &progress)
{
    progress.showProgressBar(true);
    progress.setProgressUpperBound(100);
    calculateAndRefresh(progress);
    progress.showProgressBar(false);
}

void DocumentWindow::setView(View view)
{
    m_view = view;
    const bool summary = view == View::Summary;
    m_grid->setVisible(!summary);
    m_summary->setVisible(summary);
    setFocusProxy(summary ? m_summary->view() : m_grid->view());
    if (summary)
        m_summary->view()->setFocus();
    else if (QTableView *grid = m_grid->view())
        grid->setFocus();
    emit viewChanged();
}

bool DocumentWindow::hiddenTablesVisible() const { return m_hidden && !m_hidden->isHidden(); }

void DocumentWindow::toggleHiddenTables()
{
    if (hiddenTablesVisible()) {
        m_hidden->hide();
        return;
    }
    if (!m_hidden) {
        m_hidden = new HiddenTablesView(*m_doc, this);
        m_layout->insertWidget(0, m_hidden, 1);
    }
    m_hidden->refresh();
    m_hidden->show();
}

void DocumentWindow::commitOpenEntry()
{
    if (m_cellEditor)
        m_cellEditor->commitEdit();
}

void DocumentWindow::discard()
{
    m_discarded = true;
    subWindow()->close();
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    commitOpenEntry();
    if (!m_discarded && !m_lifecycle.maybeSave(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    m_state.documentSlots.freeSlot(m_slot);
    m_slotHeld = false;
    emit closed(this);
    nameWindows(m_host.documents()); // one left alone with its name drops its number
}
