#include "ui/shell/windows/comparisonwindow.h"

#include "owningcosts/owningsummary.h"

#include "core/displayformat.h"
#include "printing/documenttables.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/views/comparisonview.h"
#include "ui/widgets/plaintext.h"

#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

ComparisonWindow::ComparisonWindow(const QList<DocumentWindow *> &documents, bool withoutChanges, QWidget *parent)
    : QWidget(parent), m_withoutChanges(withoutChanges), m_view(new ComparisonView(this))
{
    // A window smaller than the table and the chart scrolls rather than squeezing them.
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the table and the chart, which it scrolls into sight
    scroll->setWidget(m_view);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // Opened or brought to the front, the window puts the focus on its table, which a screen
    // reader then reads (it stayed on the window itself, which says nothing).
    setFocusProxy(m_view->table());
    for (DocumentWindow *child : documents) {
        m_documents.append(child);
        connect(child, &DocumentWindow::documentRefreshed, this, &ComparisonWindow::refresh);
        connect(child, &QWidget::windowTitleChanged, this, &ComparisonWindow::refresh);
        connect(child, &QObject::destroyed, this, &ComparisonWindow::documentGone, Qt::QueuedConnection);
    }
    refresh();
}

QList<DocumentWindow *> ComparisonWindow::documents() const
{
    QList<DocumentWindow *> out;
    for (const QPointer<DocumentWindow> &child : m_documents)
        if (child)
            out.append(child);
    return out;
}

QSize ComparisonWindow::sizeHint() const { return m_view->sizeHint(); }

void ComparisonWindow::documentGone()
{
    m_documents.removeAll(QPointer<DocumentWindow>());
    refresh();
}

void ComparisonWindow::refresh()
{
    const QList<DocumentWindow *> open = documents();
    if (open.size() < (m_withoutChanges ? 1 : 2)) {
        m_plain.reset();
        emit emptied();
        return;
    }
    const DisplayFormat &format = open.front()->doc().format();
    std::vector<LoanComparison::Loan> loans;
    for (DocumentWindow *child : open)
        loans.push_back({child->windowName(), &child->doc()});
    std::vector<LoanComparison::Row> rows;
    if (m_withoutChanges) {
        m_plain = LoanComparison::withoutChanges(open.front()->doc());
        loans.push_back(
            {tr("%1 without changes", "a loan compared with itself").arg(open.front()->windowName()), &*m_plain});
        rows = LoanComparison::savingsRows(loans[0], loans[1], format);
    } else {
        rows = LoanComparison::rows(loans, format);
    }
    for (LoanComparison::Row &row : OwningSummary::comparisonRows(loans, format))
        rows.push_back(std::move(row));
    m_view->showLoans(loans, rows, format);
    QStringList names;
    for (const LoanComparison::Loan &loan : loans)
        names.append(loan.caption);
    m_caption = tr("Comparison: %1").arg(names.join(QStringLiteral(", ")));
    setWindowTitle(PlainText::forWindowTitle(m_caption));
    m_captions = names;
    m_rows = std::move(rows);
}

PrintContent ComparisonWindow::printContent() const
{
    PrintContent content;
    content.table = std::make_unique<ComparisonTable>(m_captions, m_rows);
    CompositionInput &in = content.input;
    const QList<DocumentWindow *> open = documents();
    const DisplayFormat *format = open.isEmpty() ? nullptr : &open.front()->doc().format();
    in.options.applyNewDocumentDefaults();
    if (format) {
        in.options.paper = PrintOptions::localPaper(format->locale());
        in.dateText = PageComposer::dateOfToday(*format);
    }
    in.title = m_caption;
    in.caption = m_caption;
    // Seven inches by three and a half, drawn at about 300 dots an inch.
    in.picture = m_view->chartImage(QSize(700, 350), 3);
    in.pictureTwips = QSize(7 * 1440, 7 * 720);
    return content;
}
