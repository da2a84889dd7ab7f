// File > Affordability... from the main window: "New Loan from This..." makes the loan the dialog
// shows through the wizard's rules (the price and down payment, the rate and amortization, the
// payment computed) and opens it with the wizard on it, as a new untitled document.
#include "shellfixture.h"
#include "ui/affordability/affordabilitydialog.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/widgets/numericedit.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

class tst_AffordabilityCommand : public QObject, public ShellFixture<>
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporarySettings(); }
    void init() { startMain(Texts::UnitedStates); }
    void cleanup() { stopMain(); }
    void newLoanFromThis();
    void closeMakesNothing();
    void figuresNoLoanTakesAreTold();
};

namespace {
void type(NumericEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}
} // namespace

void tst_AffordabilityCommand::newLoanFromThis()
{
    m_wizard.cancel = true; // the wizard on the new document leaves it as made
    bool shown = false;
    QTimer::singleShot(0, this, [&shown] {
        auto *dialog = qobject_cast<AffordabilityDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = true;
        type(dialog->incomeEdit(), "120000");
        type(dialog->propertyTaxEdit(), "3600");
        type(dialog->insuranceEdit(), "1200");
        type(dialog->downPaymentEdit(), "60000");
        type(dialog->rateEdit(), "6");
        type(dialog->pmiEdit(), "0.5");
        dialog->newLoanButton()->click();
    });
    m_main->findChild<QAction *>(QStringLiteral("affordabilityAction"))->trigger();
    QVERIFY(shown);
    DocumentWindow *child = m_main->activeDocument();
    QVERIFY(child);
    QCOMPARE(m_wizard.runs, 1); // Properties on the new document
    const LoanDocument &doc = child->doc();
    // 28 % of 10,000 less 400 of tax and insurance, with PMI: 374,288.15 on 60,000 down.
    QCOMPARE(doc.purchasePrice, OptionalDouble(434288.15));
    QCOMPARE(doc.downPayment, OptionalDouble(60000));
    QCOMPARE(doc.loanAmount, 374288.15);
    QCOMPARE(doc.annualRate, 0.06);
    QCOMPARE(doc.amortization, 30.0);
    QCOMPARE(doc.compounding, Compounding::Monthly);
    // PMT at 0.5 % a month over 360 months, paid to the cent as New's setting has it.
    QVERIFY(doc.roundToCents);
    QCOMPARE(std::round(doc.basicPayment * 100) / 100, 2244.05);
    QCOMPARE(doc.schedule.row(2).payment, 2244.05); // row 1 is the start
}

void tst_AffordabilityCommand::closeMakesNothing()
{
    QTimer::singleShot(0, this, [] {
        if (auto *dialog = qobject_cast<AffordabilityDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    m_main->findChild<QAction *>(QStringLiteral("affordabilityAction"))->trigger();
    QVERIFY(!m_main->activeDocument());
    QCOMPARE(m_wizard.runs, 0);
}

// A 600 % rate qualifies a loan by the ratios but is beyond what the wizard takes: New Loan from
// This used to close the dialog and make nothing, without a word.
void tst_AffordabilityCommand::figuresNoLoanTakesAreTold()
{
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<AffordabilityDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        type(dialog->incomeEdit(), "120000");
        type(dialog->downPaymentEdit(), "1200");
        type(dialog->rateEdit(), "600");
        dialog->newLoanButton()->click();
    });
    m_main->findChild<QAction *>(QStringLiteral("affordabilityAction"))->trigger();
    QVERIFY(!m_main->activeDocument());
    QCOMPARE(m_messages.boxes.size(), 1);
    QVERIFY2(m_messages.boxes[0].text.startsWith(QStringLiteral("No loan can be made of these figures")),
             qPrintable(m_messages.boxes[0].text));
}

QTEST_MAIN(tst_AffordabilityCommand)
#include "tst_affordabilitycommand.moc"
