// The prepayment penalty dialog: its figures follow the date, the rate type, the comparison and
// the privilege; they are read-only fields a keyboard reaches; "Use This Penalty" is offered only
// where it is asked for and only with a penalty to use.
#include "../support/interestonlyloan.h"
#include "core/functions.h"
#include "ui/penalty/penaltydialog.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class tst_PenaltyDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void figuresFollowTheChoices();
    void useIsOfferedOnlyWithAPenalty();
    void privilegeDeductedAsTheOptionsSay();
};

void tst_PenaltyDialog::cleanup() { QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open"); }

void tst_PenaltyDialog::figuresFollowTheChoices()
{
    auto f = interestOnlyLoan();
    PenaltyDialog dialog(*f->doc, PrivilegeLimits{}, dayOf(2027, 12, 1));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("useButton")));
    // The comparison rate starts at the contract rate: no differential. With the 18,000 privilege
    // deducted, 3MI = 102,000 x 6 % / 4 = 1,530.
    QCOMPARE(dialog.comparisonRateEdit()->value(), OptionalDouble(6));
    QCOMPARE(dialog.figure(0)->text(), QStringLiteral("$120,000.00"));
    QCOMPARE(dialog.figure(1)->text(), QStringLiteral("24"));
    QCOMPARE(dialog.figure(5)->text(), QStringLiteral("$18,000.00"));
    QCOMPARE(dialog.figure(6)->text(), QStringLiteral("$1,530.00"));
    // At 4 % the differential, 102,000 x 2 % x 2 = 4,080, wins; without the privilege 4,800.
    typeInto(dialog.comparisonRateEdit(), QStringLiteral("4"));
    QCOMPARE(dialog.figure(4)->text(), QStringLiteral("$4,080.00"));
    QCOMPARE(dialog.figure(6)->text(), QStringLiteral("$4,080.00"));
    dialog.privilegeCheck()->setChecked(false);
    QCOMPARE(dialog.figure(6)->text(), QStringLiteral("$4,800.00"));
    // A variable rate: three months' interest, the comparison put aside.
    dialog.variableRadio()->setChecked(true);
    QVERIFY(!dialog.comparisonRateEdit()->isEnabled());
    QCOMPARE(dialog.figure(4)->text(), QString());
    QCOMPARE(dialog.figure(6)->text(), QStringLiteral("$1,800.00"));
    for (int i = 0; i < 7; ++i) {
        QVERIFY(dialog.figure(i)->isReadOnly());
        QVERIFY(dialog.figure(i)->focusPolicy() & Qt::TabFocus);
    }
    dialog.reject();
}

void tst_PenaltyDialog::useIsOfferedOnlyWithAPenalty()
{
    auto f = interestOnlyLoan();
    PenaltyDialog dialog(*f->doc, PrivilegeLimits{}, dayOf(2027, 12, 1), PenaltyDialog::Use::Offer);
    auto *use = dialog.findChild<QPushButton *>(QStringLiteral("useButton"));
    QVERIFY(use);
    QVERIFY(use->isEnabled());
    // A fixed rate by posted rates with none typed yet has no penalty to use.
    dialog.postedRadio()->setChecked(true);
    QVERIFY(!use->isEnabled());
    QVERIFY2(dialog.refusalLabel()->text().contains(QStringLiteral("posted rate")),
             qPrintable(dialog.refusalLabel()->text()));
    // 7 % then, 5 % now: 5 - (7 - 6) = 4 %, 120,000 x 2 % x 2 less the privilege: 4,080.
    typeInto(dialog.postedThenEdit(), QStringLiteral("7"));
    typeInto(dialog.postedNowEdit(), QStringLiteral("5"));
    QVERIFY(use->isEnabled());
    QCOMPARE(dialog.quote()->breakdown.penalty, 4080.0);
}

void tst_PenaltyDialog::privilegeDeductedAsTheOptionsSay()
{
    auto f = interestOnlyLoan();
    PrivilegeLimits limits;
    limits.deductFromPenalty = false;
    PenaltyDialog dialog(*f->doc, limits, dayOf(2027, 12, 1));
    QVERIFY(!dialog.privilegeCheck()->isChecked());
    // 120,000 x 6 % / 4, nothing deducted.
    QCOMPARE(dialog.quote()->breakdown.penalty, 1800.0);
}

QTEST_MAIN(tst_PenaltyDialog)
#include "tst_penaltydialog.moc"
