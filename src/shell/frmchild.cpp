#include "frmchild.h"

#include "appstate.h"
#include "frmmain.h"
#include "hiddengrids.h"
#include "loandocument.h"
#include "progress.h"
#include "schedulegrid.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTableView>
#include <QVBoxLayout>

frmChild::frmChild(AppState &state, int slot, std::unique_ptr<LoanDocument> doc, frmMain *main)
    : m_state(state), m_main(main), m_slot(slot), m_doc(std::move(doc))
{
    m_doc->slot = slot;
    m_state.documentSlots.Documents(slot) = m_doc.get();
    setObjectName(QStringLiteral("frmChild"));

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_grid = new ScheduleGrid(*m_doc, m_state, this);
    m_grid->setObjectName(QStringLiteral("gridMain1"));
    m_layout->addWidget(m_grid, 1);
    m_grid->applyScrollTrack();

    if (QTableView *view = m_grid->view()) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &pos) { m_main->showContextMenu(view->viewport()->mapToGlobal(pos)); });
    }
}

frmChild::~frmChild()
{
    // A window torn down without closing (the main window destroyed) still gives its slot back.
    if (m_slotHeld)
        m_state.documentSlots.freeSlot(m_slot);
}

QMdiSubWindow *frmChild::subWindow() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

DocumentGrid *frmChild::VisibleGrid() const { return m_grid; }

QSize frmChild::sizeHint() const { return {860, 440}; }

void frmChild::setCaption(const QString &caption)
{
    m_caption = caption;
    QString title = caption;
    title.replace(QLatin1String("[*]"), QLatin1String("[**]")); // a literal "[*]" in a file name stays
    setWindowTitle(title + QLatin1String("[*]"));
    showChangedMark();
}

// The one place that sets the changed mark: the main window calls it after every command.
void frmChild::showChangedMark() { setWindowModified(m_state.documentSlots.state(m_slot).blnChanged != 0); }

void frmChild::calculateAndRefresh(ProgressSink &progress)
{
    m_doc->Calculate(&progress);
    m_grid->refreshAfterCalculate(&progress);
    if (m_hidden && m_hidden->isVisible())
        m_hidden->refresh();
}

void frmChild::recompute(ProgressSink &progress)
{
    progress.ShowProgressBar(true);
    progress.SetProgressBarUbound(100);
    calculateAndRefresh(progress);
    progress.ShowProgressBar(false);
}

void frmChild::setView(View view)
{
    Q_UNUSED(view);
    m_view = View::Detailed;
}

bool frmChild::hiddenGridsVisible() const { return m_hidden && !m_hidden->isHidden(); }

void frmChild::toggleHiddenGrids()
{
    if (hiddenGridsVisible()) {
        m_hidden->hide();
        return;
    }
    if (!m_hidden) {
        m_hidden = new HiddenGrids(*m_doc, this);
        m_layout->insertWidget(0, m_hidden, 1);
    }
    m_hidden->refresh();
    m_hidden->show();
}

void frmChild::closeEvent(QCloseEvent *event)
{
    if (!m_main->queryCloseDocument(this)) {
        event->ignore();
        return;
    }
    event->accept();
    m_slotHeld = false;
    m_main->documentClosed(this);
}
