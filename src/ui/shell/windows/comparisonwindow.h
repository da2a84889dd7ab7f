#pragma once
// A comparison of loans in the main window (an MDI child captioned with the loans it compares,
// "Comparison: a.pva, b.pva"). It follows its
// documents: a recomputation, a new caption or a new date format on any of them refreshes it;
// closing one removes its column, and the window closes when fewer than two loans remain. In the
// form "without changes" it compares one document with itself without its change tables.
#include "core/loancomparison.h"
#include "core/loandocument.h"
#include "ui/printing/printtarget.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class ComparisonView;
class DocumentWindow;

class ComparisonWindow final : public QWidget
{
    Q_OBJECT
public:
    // `documents`: two to four windows, or one with `withoutChanges`.
    ComparisonWindow(const QList<DocumentWindow *> &documents, bool withoutChanges, QWidget *parent = nullptr);

    ComparisonView *view() const { return m_view; }
    // The documents still compared, in column order.
    QList<DocumentWindow *> documents() const;
    bool withoutChanges() const { return m_withoutChanges; }
    // "Comparison: a.pva, b.pva", as the title shows it and the Window menu lists it.
    QString caption() const { return m_caption; }

    void refresh();
    // What prints: the table of the loans' figures and the chart below it, titled as the window,
    // on a new document's page setup in the user's paper.
    PrintContent printContent() const;
    // The whole table and the chart: what the view asks, not the scroll area's bounded hint.
    QSize sizeHint() const override;

signals:
    // Too few loans are left to compare: the window is to close.
    void emptied();

private:
    void documentGone();

    QList<QPointer<DocumentWindow>> m_documents;
    bool m_withoutChanges;
    std::optional<LoanDocument> m_plain; // the document without its changes
    ComparisonView *m_view;
    QString m_caption;
    // What the view shows, for printing.
    QStringList m_captions;
    std::vector<LoanComparison::Row> m_rows;
};
