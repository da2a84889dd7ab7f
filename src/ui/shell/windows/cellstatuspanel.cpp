#include "ui/shell/windows/cellstatuspanel.h"

#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/views/celleditor.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

CellStatusPanel::CellStatusPanel(QMdiArea *area, QLabel *panel, QObject *parent)
    : QObject(parent), m_area(area), m_panel(panel)
{
    connect(m_area, &QMdiArea::subWindowActivated, this, &CellStatusPanel::frontChanged);
}

void CellStatusPanel::watch(DocumentWindow *document)
{
    connect(document->cellEditor(), &CellEditor::cellStatusChanged, this, [this, document](const QString &text) {
        if (inFront(document) && document->currentView() == DocumentWindow::View::Detailed)
            m_panel->setText(text);
    });
    connect(document, &DocumentWindow::viewChanged, this, [this, document] {
        if (inFront(document))
            m_panel->clear();
    });
}

void CellStatusPanel::frontChanged()
{
    // The window the user works in, also while a dialog has the focus: a dialog opening and
    // closing over a document changes nothing here.
    QMdiSubWindow *front = m_area->currentSubWindow();
    if (front == m_front && front)
        return;
    m_front = front;
    QWidget *content = front ? front->widget() : nullptr;
    // Another window (the preview) keeps what it wrote.
    if (!content || qobject_cast<DocumentWindow *>(content) || qobject_cast<ComparisonWindow *>(content))
        m_panel->clear();
}

bool CellStatusPanel::inFront(const DocumentWindow *document) const
{
    return document->subWindow() && document->subWindow() == m_area->currentSubWindow();
}
