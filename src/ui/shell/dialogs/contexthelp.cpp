#include "ui/shell/dialogs/contexthelp.h"

#include "ui/affordability/affordabilitydialog.h"
#include "ui/editing/lumpsumsdialog.h"
#include "ui/options/optionsdialog.h"
#include "ui/prepayment/prepaymentplandialog.h"
#include "ui/printing/pagesetupdialog.h"
#include "ui/penalty/penaltydialog.h"
#include "ui/printing/printpreviewwindow.h"
#include "ui/ratechange/ratechangedialog.h"
#include "ui/refinance/refinancedialog.h"
#include "ui/renewal/renewaldialog.h"
#include "ui/shell/dialogs/timeleftdialog.h"
#include "ui/shell/dialogs/helpwindow.h"
#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/wizard/loanwizarddialog.h"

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
const char *const kAffordability = "affordability";
const char *const kRateChange = "ratechange";
const char *const kPenalty = "penalty";
const char *const kRefinance = "refinance";
} // namespace

QStringList ContextHelp::chapters()
{
    QStringList all;
    for (const char *chapter : {kDocuments, kWizard, kSchedule, kSummary, kLumpSums, kOptions, kTimeLeft, kPrinting,
                                kCompare, kRenewal, kPlans, kRateChange, kPenalty, kRefinance, kAffordability})
        all << QLatin1String(chapter);
    return all;
}

QString ContextHelp::chapterOf(const QWidget *window)
{
    const char *chapter = nullptr;
    if (!window)
        chapter = nullptr;
    else if (auto *main = qobject_cast<const MainWindow *>(window)) {
        const QMdiSubWindow *front = main->mdiArea()->activeSubWindow();
        if (main->documents().isEmpty() || !front)
            chapter = kDocuments; // the start panel
        else
            return chapterOf(front->widget());
    } else if (auto *child = qobject_cast<const DocumentWindow *>(window))
        chapter = child->currentView() == DocumentWindow::View::Summary ? kSummary : kSchedule;
    else if (qobject_cast<const ComparisonWindow *>(window)
             || window->objectName() == QLatin1String("compareLoansDialog")) // the picker, a plain dialog
        chapter = kCompare;
    else if (qobject_cast<const PrintPreviewWindow *>(window) || qobject_cast<const PageSetupDialog *>(window))
        chapter = kPrinting;
    else if (qobject_cast<const LoanWizardDialog *>(window))
        chapter = kWizard;
    else if (qobject_cast<const LumpSumsDialog *>(window))
        chapter = kLumpSums;
    else if (qobject_cast<const PrepaymentPlanDialog *>(window))
        chapter = kPlans;
    else if (qobject_cast<const RenewalDialog *>(window))
        chapter = kRenewal;
    else if (qobject_cast<const RateChangeDialog *>(window))
        chapter = kRateChange;
    else if (qobject_cast<const PenaltyDialog *>(window))
        chapter = kPenalty;
    else if (qobject_cast<const RefinanceDialog *>(window))
        chapter = kRefinance;
    else if (qobject_cast<const OptionsDialog *>(window))
        chapter = kOptions;
    else if (qobject_cast<const TimeLeftDialog *>(window))
        chapter = kTimeLeft;
    else if (qobject_cast<const AffordabilityDialog *>(window))
        chapter = kAffordability;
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
