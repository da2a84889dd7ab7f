// The refinance dialog: the old and the new loan side by side follow the rate, the term, the
// penalty and the fees, a refused value says why, and Compare hands the new loan to the caller.
#include "../support/interestonlyloan.h"
#include "core/functions.h"
#include "ui/refinance/refinancedialog.h"
#include "ui/widgets/numericedit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class tst_RefinanceDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void sidesFollowTheNewLoan();
};

void tst_RefinanceDialog::cleanup() { QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open"); }

void tst_RefinanceDialog::sidesFollowTheNewLoan()
{
    auto f = interestOnlyLoan();
    RefinanceDialog dialog(*f->doc, PrivilegeLimits{}, dayOf(2027, 12, 1));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // It starts at the rate in force and three months' interest less the privilege:
    // 102,000 x 6 % / 4 = 1,530.
    QCOMPARE(dialog.annualRateEdit()->value(), OptionalDouble(6));
    QCOMPARE(dialog.penaltyEdit()->value(), OptionalDouble(1530));
    // At 0 % over 10 years, 12 payments: 120,000 + 1,500 + 300 = 121,800, $1,015.00 a month;
    // $600.00 saved a month pays back 1,800 with payment 3.
    typeInto(dialog.annualRateEdit(), QStringLiteral("0"));
    typeInto(dialog.amortizationEdit(), QStringLiteral("10"));
    typeInto(dialog.termEdit(), QStringLiteral("12"));
    typeInto(dialog.penaltyEdit(), QStringLiteral("1500"));
    typeInto(dialog.feesEdit(), QStringLiteral("300"));
    QCOMPARE(dialog.side(0, 0)->text(), QStringLiteral("$600.00"));
    QCOMPARE(dialog.side(0, 1)->text(), QStringLiteral("$1,015.00"));
    QCOMPARE(dialog.side(1, 0)->text(), QStringLiteral("$7,200.00"));
    QCOMPARE(dialog.side(1, 1)->text(), QStringLiteral("$0.00"));
    QCOMPARE(dialog.side(2, 1)->text(), QStringLiteral("$109,620.00"));
    QCOMPARE(dialog.figure(0)->text(), QStringLiteral("$121,800.00"));
    QCOMPARE(dialog.figure(1)->text(), QStringLiteral("$7,200.00"));
    QCOMPARE(dialog.figure(2)->text(), QStringLiteral("3/1/2028"));
    // Two payments save 1,200: never.
    typeInto(dialog.termEdit(), QStringLiteral("2"));
    QCOMPARE(dialog.figure(2)->text(), QStringLiteral("Never within the term"));
    // No payment in the term: said, and the figures cleared.
    typeInto(dialog.termEdit(), QStringLiteral("0"));
    QVERIFY(dialog.figure(2)->text().isEmpty());
    QVERIFY2(dialog.refusalLabel()->text().contains(QStringLiteral("new term must be from 1 to")),
             qPrintable(dialog.refusalLabel()->text()));
    // Nothing to compare without a new loan; with one, Compare ends the dialog for the caller.
    QVERIFY(!dialog.compareButton()->isEnabled());
    typeInto(dialog.termEdit(), QStringLiteral("12"));
    QVERIFY(dialog.compareButton()->isEnabled());
    dialog.compareButton()->click();
    QCOMPARE(dialog.result(), RefinanceDialog::kCompare);
    QCOMPARE(dialog.plan()->newDocument.loanAmount, 121800.0);
}

QTEST_MAIN(tst_RefinanceDialog)
#include "tst_refinancedialog.moc"
