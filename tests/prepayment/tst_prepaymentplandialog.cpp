// The prepayment plan dialog on the example mortgage: what it proposes, the records, the saving
// and the privilege warnings shown before OK, and the plan added from the lump sums dialog.
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "documents/documentfile.h"
#include "ui/editing/lumpsumsdialog.h"
#include "ui/prepayment/prepaymentplandialog.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/resultfield.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

class RecordingMessages final : public MessageSink
{
public:
    QStringList texts;
    void message(const QString &text, const QString &, Icon) override { texts << text; }
    Answer askYesNoCancel(const QString &, const QString &, Icon) override { return Answer::No; }
};

void type(NumericEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

class tst_PrepaymentPlanDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open"); }
    void opensWithAYearlyLumpSumFromTheFirstAnniversary();
    void showsWhatThePlanDoesBeforeOk();
    void planFromTheLumpSumsDialog();
    void unreadDateGivesNoPlan();
    void screenshot();

private:
    AppState m_state;
    std::unique_ptr<LoanDocument> m_doc;
};

void tst_PrepaymentPlanDialog::initTestCase()
{
    m_state.format.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_state.format.setDateFormat(QStringLiteral("yyyy-MM-dd"));
    m_doc = std::make_unique<LoanDocument>(&m_state.format);
    m_doc->slot = m_state.documentSlots.allocateSlot();
    const auto read =
        DocumentFile::read(QStringLiteral(PRENTIVA_TEST_DATA "/../../examples/mortgage.pva"), *m_doc,
                           m_state.documentSlots.columns(m_doc->slot), m_state.documentSlots.printOptions(m_doc->slot));
    QVERIFY2(read.ok(), qPrintable(read.message));
    m_doc->calculate();
}

void tst_PrepaymentPlanDialog::opensWithAYearlyLumpSumFromTheFirstAnniversary()
{
    PrepaymentPlanDialog dialog(*m_doc, m_state.format, PrivilegeLimits());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Prepayment Plan"));
    QVERIFY(dialog.lumpSumGroup()->isChecked());
    QVERIFY(!dialog.increaseGroup()->isChecked());
    QCOMPARE(dialog.lumpSumFirstEdit()->date(), QDate(2025, 8, 1));
    QCOMPARE(dialog.lumpSumMonthsEdit()->value(), OptionalDouble(12));
    QCOMPARE(dialog.lumpSumLastEdit()->date(), QDate(2049, 7, 1));
    QCOMPARE(dialog.increaseLastEdit()->date(), QDate(2049, 7, 1));
    QVERIFY2(!dialog.okButton()->isEnabled(), "OK without an amount");
    QVERIFY(!dialog.warned());
}

void tst_PrepaymentPlanDialog::showsWhatThePlanDoesBeforeOk()
{
    PrepaymentPlanDialog dialog(*m_doc, m_state.format, PrivilegeLimits());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    type(dialog.amountEdit(), QStringLiteral("50000"));
    QVERIFY(dialog.okButton()->isEnabled());
    const QString summary = dialog.summaryLabel()->toPlainText();
    QVERIFY2(summary.startsWith(QStringLiteral("Adds 24 records.")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("after the loan is paid off")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("Interest saved: $")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("Time saved: ")), qPrintable(summary));
    // With the document's own 10,000 of 15 March 2026, 60,000 in loan year 2: within 15 % of 417,555.
    QVERIFY2(!dialog.warned(), qPrintable(dialog.privilegeNote()->text()));
    QCOMPARE(dialog.privilegeNote()->text(), QStringLiteral("Within the prepayment privileges."));
    // Beyond the privilege: a warning that a screen reader reads too, and OK still takes it.
    type(dialog.amountEdit(), QStringLiteral("70000"));
    QVERIFY(dialog.warned());
    QVERIFY2(dialog.privilegeNote()->text().startsWith(
                 QStringLiteral("Loan year 2 (2025-08-01 to 2026-07-31): lump sums exceed the 15 % privilege by "
                                "$17,366.75")),
             qPrintable(dialog.privilegeNote()->text()));
    // Two shown, every one read out: the years 2 to 5. The lump sum that repays the loan is lowered
    // within the allowance, and those after it never take effect.
    QVERIFY2(dialog.privilegeNote()->text().endsWith(QStringLiteral("\u2026and 2 more loan years beyond a privilege.")),
             qPrintable(dialog.privilegeNote()->text()));
    QCOMPARE(dialog.privilegeNote()->accessibleDescription().count(QStringLiteral("Loan year ")), 4);
    QVERIFY(dialog.okButton()->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), QDialog::Accepted);
    QCOMPARE(dialog.planResult().lumpSums.added, 24);
}

// Regression: a first date typed as 2027-02-30 and left by Tab was not refused, and the plan
// was still computed (from the 2027-02-03 the box read on its way).
void tst_PrepaymentPlanDialog::unreadDateGivesNoPlan()
{
    PrepaymentPlanDialog dialog(*m_doc, m_state.format, PrivilegeLimits());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    type(dialog.amountEdit(), QStringLiteral("5000"));
    QVERIFY(dialog.okButton()->isEnabled());
    DateEdit *first = dialog.lumpSumFirstEdit();
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("2027-02-30"));
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY2(first->holdsRefusedText(), "refused when left");
    QCOMPARE(first->text(), QStringLiteral("2027-02-30"));
    QVERIFY2(!dialog.okButton()->isEnabled(), "no plan from a date the box does not hold");
    QCOMPARE(dialog.planResult().records(), 0);
    QVERIFY2(dialog.summaryLabel()->toPlainText().startsWith(QString::fromUtf8("\u201C2027-02-30\u201D is not a date.")),
             qPrintable(dialog.summaryLabel()->toPlainText()));
    // A whole date gives the plan again.
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("2027-03-01"));
    QVERIFY(!first->holdsRefusedText());
    QVERIFY(dialog.okButton()->isEnabled());
    QVERIFY2(dialog.summaryLabel()->toPlainText().startsWith(QStringLiteral("Adds ")), qPrintable(dialog.summaryLabel()->toPlainText()));
    dialog.reject();
}

void tst_PrepaymentPlanDialog::planFromTheLumpSumsDialog()
{
    RecordingMessages messages;
    LumpSumsDialog lumpSums(*m_doc, m_state.format, 1, messages);
    lumpSums.setPrivileges(PrivilegeLimits());
    lumpSums.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lumpSums));
    QVERIFY(!lumpSums.warned());
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto *plan = qobject_cast<PrepaymentPlanDialog *>(QApplication::activeModalWidget());
        if (!plan)
            return;
        seen = true;
        plan->amountEdit()->setValue(70000);
        plan->increaseGroup()->setChecked(true);
        plan->percentEdit()->setValue(5);
        plan->increaseLastEdit()->setDate(QDate(2026, 12, 31));
        Q_EMIT plan->percentEdit()->valueEdited(5);
        plan->accept();
    });
    QTest::mouseClick(lumpSums.addPlanButton(), Qt::LeftButton);
    QVERIFY2(seen, "Add Plan... opened no plan dialog");
    QVERIFY(lumpSums.planAdded());
    QVERIFY(lumpSums.changed());
    // The plan's lump sums are in the list, beside the document's own (15 March 2026).
    QCOMPARE(lumpSums.lumpSumTable()->rowCount(), 25);
    QCOMPARE(lumpSums.lumpSumTable()->item(0, 0)->text(), QStringLiteral("2025-08-01"));
    // The increases of August 2025 and 2026, and the document's change of 1 August 2029.
    QCOMPARE(lumpSums.payments().recordCount(), 3);
    // Beyond the privilege in every year: warned under the list, nothing refused.
    QVERIFY(lumpSums.warned());
    QVERIFY2(lumpSums.privilegeNote()->text().contains(QStringLiteral("Loan year 2 (")),
             qPrintable(lumpSums.privilegeNote()->text()));
    QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(QLatin1Char('\n'))));
    lumpSums.reject();
}

void tst_PrepaymentPlanDialog::screenshot()
{
    PrepaymentPlanDialog dialog(*m_doc, m_state.format, PrivilegeLimits());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    type(dialog.amountEdit(), QStringLiteral("10000"));
    dialog.increaseGroup()->setChecked(true);
    type(dialog.percentEdit(), QStringLiteral("20"));
    const QString out = qEnvironmentVariable("PRENTIVA_PLAN_SHOT");
    if (!out.isEmpty())
        QVERIFY(dialog.grab().save(out));
    dialog.reject();
}

QTEST_MAIN(tst_PrepaymentPlanDialog)
#include "tst_prepaymentplandialog.moc"
