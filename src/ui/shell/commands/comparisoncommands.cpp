/*
 * Opens comparison windows in the MDI area, either for several loans or for one loan against
 * itself without its changes. Both menu actions end in open(), which builds the window and ties
 * its lifetime to its subwindow; compareLoans() first asks pickLoansToCompare() which documents to
 * take, while compareWithoutChanges() uses the active one. The actions start disabled, and
 * setEnabled() has to be called as documents open, close or come to the front.
 */
#include "ui/shell/commands/comparisoncommands.h"

#include "core/loancomparison.h"
#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/documenthost.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mdiarrangement.h"
#include "ui/widgets/currentcellfocus.h"
#include "ui/widgets/windowplacement.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

ComparisonCommands::ComparisonCommands(DocumentHost &host, QObject *parent)
    : QObject(parent), m_host(host), m_compare(new QAction(tr("Co&mpare Loans..."), this)),
      m_withoutChanges(new QAction(tr("Compare &with this loan without its changes"), this))
{
    m_compare->setObjectName(QStringLiteral("compareLoansAction"));
    m_withoutChanges->setObjectName(QStringLiteral("compareWithoutChangesAction"));
    m_withoutChanges->setStatusTip(
        tr("Compares the loan with the same loan without its rate, payment and lump-sum changes"));
    connect(m_compare, &QAction::triggered, this, &ComparisonCommands::compareLoans);
    connect(m_withoutChanges, &QAction::triggered, this, &ComparisonCommands::compareWithoutChanges);
    setEnabled(false, false);
}

// The two conditions are separate because picking loans needs just some open document, while
// comparing without changes needs a current one to act on.
void ComparisonCommands::setEnabled(bool documentsOpen, bool documentInFront)
{
    m_compare->setEnabled(documentsOpen);
    m_withoutChanges->setEnabled(documentInFront);
}

bool ComparisonCommands::inFront() const { return front(); }

// Null both when no subwindow is current and when the current one holds another kind of widget;
// inFront() relies on this.
ComparisonWindow *ComparisonCommands::front() const
{
    const QMdiSubWindow *window = m_host.mdiArea()->currentSubWindow();
    return window ? qobject_cast<ComparisonWindow *>(window->widget()) : nullptr;
}

// addSubWindow() wraps the comparison in a subwindow that becomes its parent, so deleting the
// subwindow deletes both. The returned pointer is therefore valid only until that window closes.
ComparisonWindow *ComparisonCommands::open(const QList<DocumentWindow *> &documents, bool withoutChanges)
{
    auto *comparison = new ComparisonWindow(documents, withoutChanges);
    QMdiSubWindow *window = m_host.mdiArea()->addSubWindow(comparison);
    // Without this attribute closing would merely hide the subwindow and keep the comparison
    // alive. The emptied signal below closes it the same way.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(m_host.mainWindow()->windowIcon());
    connect(comparison, &ComparisonWindow::emptied, window, &QMdiSubWindow::close);
    window->show();
    // The whole table and the chart below it, inside the area.
    MdiArrangement::presentNewWindow(m_host.mdiArea(), window);
    return comparison;
}

// One checked loan is compared with itself, as the other action does. A cancelled dialog returns
// an empty list, and nothing opens.
void ComparisonCommands::compareLoans()
{
    const QList<DocumentWindow *> picked =
        pickLoansToCompare(m_host.documents(), m_host.activeDocument(), m_host.mainWindow());
    if (picked.size() == 1)
        open(picked, true);
    else if (picked.size() >= LoanComparison::kMinLoans)
        open(picked, false);
}

void ComparisonCommands::compareWithoutChanges()
{
    if (DocumentWindow *current = m_host.activeDocument())
        open({current}, true);
}

// Row i of the list stands for documents[i] throughout, so the list must not be sorted or
// filtered.
QList<DocumentWindow *> pickLoansToCompare(const QList<DocumentWindow *> &documents, DocumentWindow *current, QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("compareLoansDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("ComparisonCommands", "Compare Loans"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QLabel(
        QCoreApplication::translate("ComparisonCommands",
                                    "Check two to four loans to compare side by side, or one loan to compare "
                                    "with itself without its rate, payment and lump-sum changes."),
        &dialog);
    text->setWordWrap(true);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("loansList"));
    list->setAccessibleName(QCoreApplication::translate("ComparisonCommands", "Loans to Compare"));
    // The current loan and the one after it start checked: the usual pair.
    const qsizetype currentIndex = std::max<qsizetype>(0, documents.indexOf(current));
    // The partner wraps around: with three documents and the last one current, (2 + 1) % 3 gives
    // 0, the first. With a single document -1 matches no row, so it alone is checked. A current
    // document that is not in the list counts as the first.
    const qsizetype partner = documents.size() > 1 ? (currentIndex + 1) % documents.size() : -1;
    for (qsizetype i = 0; i < documents.size(); ++i) {
        auto *item = new QListWidgetItem(documents[i]->windowName(), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(i == currentIndex || i == partner ? Qt::Checked : Qt::Unchecked);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(text);
    layout->addWidget(list);
    layout->addWidget(buttons);
    auto checkedCount = [list] {
        int n = 0;
        for (int i = 0; i < list->count(); ++i)
            n += list->item(i)->checkState() == Qt::Checked;
        return n;
    };
    auto update = [&] {
        const int n = checkedCount();
        // OK is available from one loan up to kMaxLoans, so an accepted dialog has at least one
        // loan checked.
        buttons->button(QDialogButtonBox::Ok)->setEnabled(n >= 1 && n <= LoanComparison::kMaxLoans);
    };
    QObject::connect(list, &QListWidget::itemChanged, &dialog, update);
    // A check turned is heard as the item's state, "checked" or "not checked".
    QObject::connect(list, &QListWidget::itemChanged, &dialog,
                     [list](QListWidgetItem *item) { CurrentCellFocus::tellChecked(list, list->indexFromItem(item)); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The initial checks were set before itemChanged was connected, so the state of OK has to be
    // worked out once by hand.
    update();
    WindowPlacement::prepareFixedDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // Collected in list order and not in the order of checking: checking the third loan and then
    // the first gives the first, then the third.
    QList<DocumentWindow *> picked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            picked.append(documents[i]);
    return picked;
}
