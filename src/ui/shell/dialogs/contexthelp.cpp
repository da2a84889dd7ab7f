#include "ui/shell/dialogs/contexthelp.h"

#include "ui/editing/frmlumpsums.h"
#include "ui/options/frmoptions.h"
#include "ui/prepayment/frmprepaymentplan.h"
#include "ui/printing/frmpagesetup.h"
#include "ui/printing/frmprintpreview.h"
#include "ui/renewal/frmrenewal.h"
#include "ui/shell/dialogs/frmtimeleft.h"
#include "ui/shell/dialogs/helpwindow.h"
#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/frmchild.h"
#include "ui/shell/windows/frmmain.h"
#include "ui/wizard/frmloandata.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
const char *const kDocuments = "documents";
const char *const kWizard = "wizard";
const char *const kSchedule = "schedule";
const char *const kSummary = "summary";
const char *const kLumpSums = "lumpsums";
const char *const kOptions = "options";
const char *const kTimeLeft = "timeleft";
const char *const kPrinting = "printing";
const char *const kCompare = "compare";
const char *const kRenewal = "renewal";
const char *const kPlans = "plans";
} // namespace

QStringList ContextHelp::chapters()
{
    QStringList all;
    for (const char *chapter : {kDocuments, kWizard, kSchedule, kSummary, kLumpSums, kOptions, kTimeLeft, kPrinting,
                                kCompare, kRenewal, kPlans})
        all << QLatin1String(chapter);
    return all;
}

QString ContextHelp::chapterOf(const QWidget *window)
{
    const char *chapter = nullptr;
    if (!window)
        chapter = nullptr;
    else if (auto *main = qobject_cast<const frmMain *>(window)) {
        const QMdiSubWindow *front = main->mdiArea()->activeSubWindow();
        if (main->documents().isEmpty() || !front)
            chapter = kDocuments; // the start panel
        else
            return chapterOf(front->widget());
    } else if (auto *child = qobject_cast<const frmChild *>(window))
        chapter = child->currentView() == frmChild::View::Summary ? kSummary : kSchedule;
    else if (qobject_cast<const ComparisonWindow *>(window)
             || window->objectName() == QLatin1String("frmCompareLoans")) // the picker, a plain dialog
        chapter = kCompare;
    else if (qobject_cast<const frmPrintPreview *>(window) || qobject_cast<const frmPageSetup *>(window))
        chapter = kPrinting;
    else if (qobject_cast<const frmLoanData *>(window))
        chapter = kWizard;
    else if (qobject_cast<const frmLumpSums *>(window))
        chapter = kLumpSums;
    else if (qobject_cast<const frmPrepaymentPlan *>(window))
        chapter = kPlans;
    else if (qobject_cast<const frmRenewal *>(window))
        chapter = kRenewal;
    else if (qobject_cast<const frmOptions *>(window))
        chapter = kOptions;
    else if (qobject_cast<const frmTimeLeft *>(window))
        chapter = kTimeLeft;
    else if (qobject_cast<const QFileDialog *>(window))
        chapter = kDocuments;
    else if (window->parentWidget()) // a message box: the chapter of the window it speaks for
        return chapterOf(window->parentWidget()->window());
    return chapter ? QLatin1String(chapter) : QString();
}

bool ContextHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        QWidget *dialog = QApplication::activeModalWidget();
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && dialog) {
            if (!m_dialogHelp || m_dialogHelp->parentWidget() != dialog)
                m_dialogHelp = new HelpWindow(dialog);
            m_dialogHelp->showChapter(chapterOf(dialog));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
