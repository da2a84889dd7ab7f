#pragma once
// The Window menu's comparison commands: "Co&mpare Loans..." (pick two to four open documents)
// and "Compare &with this loan without its changes" (the current document against itself
// without its rate, payment and lump-sum changes). Each opens a ComparisonWindow as a child of
// the main window.
#include <QList>
#include <QObject>

class ComparisonWindow;
class DocumentHost;
class QAction;
class DocumentWindow;

class ComparisonCommands final : public QObject
{
    Q_OBJECT
public:
    ComparisonCommands(DocumentHost &host, QObject *parent = nullptr);

    QList<QAction *> actions() const { return {m_compare, m_withoutChanges}; }
    // Compare Loans with documents open; Compare with this loan with a document in front.
    void setEnabled(bool documentsOpen, bool documentInFront);
    // A comparison is the window in front of the main window's area (the current one, also
    // while a dialog has the focus).
    bool inFront() const;
    // The comparison in front, or none.
    ComparisonWindow *front() const;

    // Opens the comparison of `documents` (two to four, or one `withoutChanges`).
    ComparisonWindow *open(const QList<DocumentWindow *> &documents, bool withoutChanges);

    void compareLoans();
    void compareWithoutChanges();

private:
    DocumentHost &m_host;
    QAction *m_compare;
    QAction *m_withoutChanges;
};

// The picker of "Compare Loans...": the open documents, those checked compared. OK needs two to
// four checked.
QList<DocumentWindow *> pickLoansToCompare(const QList<DocumentWindow *> &documents, DocumentWindow *current, QWidget *parent);
