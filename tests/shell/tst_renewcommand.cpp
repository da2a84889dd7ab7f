// Edit > Renew at End of Term in the main window: offered where the term leaves a balance, its OK
// one undoable Renewal, and the comparison without changes still shows the loan's savings after it.
#include "core/appstate.h"
#include "core/loancomparison.h"
#include "core/loandocument.h"
#include "editing/documenteditor.h"
#include "shellfixture.h"
#include "ui/renewal/renewaldialog.h"
#include "ui/shell/commands/comparisoncommands.h"
#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/views/comparisonview.h"
#include "ui/views/summarymodel.h"
#include "ui/views/summaryview.h"
#include "ui/widgets/numericedit.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

class tst_RenewCommand : public QObject, public ShellFixture<>
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporarySettings(); }
    void init() { startMain(Texts::UnitedStates); }
    void cleanup() { stopMain(); }
    void offeredWhereTheTermLeavesABalance();
    void renewalIsOneUndoStep();

private:
    QAction *renew() const { return m_main->findChild<QAction *>(QStringLiteral("renewAction")); }
    DocumentWindow *openCopy(const QString &source, const QString &name)
    {
        const QString path = m_files.filePath(name);
        QFile::remove(path);
        if (!QFile::copy(source, path))
            return nullptr;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        m_main->lifecycle().openPath(path);
        return m_main->activeDocument();
    }
    DocumentWindow *openFiveYears()
    {
        return openCopy(QStringLiteral(PRENTIVA_TEST_DATA "/five-year-mortgage.pva"), QStringLiteral("five.pva"));
    }
};

void tst_RenewCommand::offeredWhereTheTermLeavesABalance()
{
    QVERIFY(renew());
    QVERIFY(!renew()->isEnabled()); // no document
    DocumentWindow *five = openFiveYears();
    QVERIFY(five);
    QVERIFY(renew()->isEnabled());
    m_main->actions().summaryAction->trigger();
    QVERIFY2(!renew()->isEnabled(), "offered in the summary view");
    m_main->actions().detailsAction->trigger();
    QVERIFY(renew()->isEnabled());
    // Repaid within its term: nothing to renew.
    DocumentWindow *repaid =
        openCopy(QStringLiteral(PRENTIVA_TEST_DATA "/../../examples/mortgage.pva"), QStringLiteral("mortgage.pva"));
    QVERIFY(repaid && repaid != five);
    QVERIFY2(!renew()->isEnabled(), "offered for a loan repaid within its term");
    // A lump sum that repays the five-year loan: the Edit menu shows the command disabled.
    m_main->mdiArea()->setActiveSubWindow(five->subWindow());
    QCOMPARE(m_main->activeDocument(), five);
    QVERIFY(renew()->isEnabled());
    QVERIFY(five->editor()->editCell(3, CellEditRules::EditColumn::LumpSum, 400000)
            != CellEditRules::Outcome::NoChange);
    QMenu *edit = nullptr;
    for (QMenu *menu : m_main->findChildren<QMenu *>())
        if (menu->actions().contains(renew()))
            edit = menu;
    QVERIFY(edit);
    emit edit->aboutToShow();
    QVERIFY2(!renew()->isEnabled(), "offered after the loan was repaid");
}

void tst_RenewCommand::renewalIsOneUndoStep()
{
    DocumentWindow *child = openFiveYears();
    QVERIFY(child);
    const LoanDocument &doc = child->doc();
    const QString endBefore = child->summary()->model()->text(14, 1);
    QCOMPARE(endBefore, QStringLiteral("$352,850.81"));
    bool shown = false;
    QTimer::singleShot(0, this, [&shown] {
        auto *dialog = qobject_cast<RenewalDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = true;
        dialog->annualRateEdit()->setFocus();
        dialog->annualRateEdit()->selectAll();
        QTest::keyClicks(dialog->annualRateEdit(), QStringLiteral("5.29"));
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    renew()->trigger();
    QVERIFY(shown);
    QCOMPARE(doc.termPayments, 120.0);
    QCOMPARE(m_main->actions().undoAction->text(), QStringLiteral("&Undo Renewal"));
    QVERIFY(child->editor()->isChanged());
    QCOMPARE(child->summary()->model()->text(14, 1), m_state->format.currency(LoanComparison::balanceAtEndOfTerm(doc)));
    QVERIFY(renew()->isEnabled()); // the renewed term still leaves a balance

    // Compared without its changes: the loan at its first rate over the renewed length.
    ComparisonWindow *w = m_main->findChild<ComparisonCommands *>()->open({child}, true);
    QVERIFY(w);
    const LoanDocument plain = LoanComparison::withoutChanges(doc);
    QCOMPARE(plain.termPayments, 120.0);
    QTableWidget *table = w->view()->table();
    QString saved;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->verticalHeaderItem(r)->text() == QLatin1String("Interest Saved"))
            saved = table->item(r, 0)->text();
    // At 5.29 % instead of 4.79 % the renewal costs interest: a negative saving.
    QCOMPARE(saved, LoanComparison::signedCurrency(plain.totalInterest - doc.totalInterest, m_state->format));
    QVERIFY2(saved.startsWith(QChar(0x2212)), qPrintable(saved));
    w->parentWidget()->close();
    QCoreApplication::processEvents();

    m_main->actions().undoAction->trigger();
    QCOMPARE(doc.termPayments, 60.0);
    QCOMPARE(doc.rateChanges.recordCount(), 0);
    QCOMPARE(child->summary()->model()->text(14, 1), endBefore);
    QVERIFY(!child->editor()->isChanged());
}

QTEST_MAIN(tst_RenewCommand)
#include "tst_renewcommand.moc"
