#pragma once
// The status bar's text panel as the documents use it: "Updatable Cell" or "Read Only Cell"
// for the current cell of the detailed grid in front, once the user moves to a cell there, and
// nothing as soon as something else comes to the front (another document, the summary view, a
// comparison, no document at all). The print preview writes its page there itself.
#include <QObject>
#include <QPointer>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class DocumentWindow;

class CellStatusPanel final : public QObject
{
    Q_OBJECT
public:
    CellStatusPanel(QMdiArea *area, QLabel *panel, QObject *parent = nullptr);

    // Follows the cell moves and the view of a new document window.
    void watch(DocumentWindow *document);
    // What is in front may have changed (a window was activated or closed).
    void frontChanged();

private:
    bool inFront(const DocumentWindow *document) const;

    QMdiArea *m_area;
    QLabel *m_panel;
    QPointer<QMdiSubWindow> m_front; // the window in front when the panel was last cleared
};
