// The affordability dialog as a buyer uses it: the figures follow each key, the rules follow the
// locale's country and the choice, a refusal says why, and the results are reached by Tab with
// their names. The figures are the worked cases of the rules' own suite (PMT at the qualifying
// rate's monthly rate, written out there).
#include "core/displayformat.h"
#include "ui/affordability/affordabilitydialog.h"
#include "ui/widgets/numericedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
void type(NumericEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}
} // namespace

class tst_AffordabilityDialog : public QObject
{
    Q_OBJECT
private slots:
    void canadianBuyer();
    void americanBuyer();
    void refusalSaysWhy();
    void resultsAreReachedAndNamed();
};

void tst_AffordabilityDialog::canadianBuyer()
{
    const DisplayFormat format(QLocale(QLocale::English, QLocale::Canada), QStringLiteral("yyyy-MM-dd"));
    AffordabilityDialog dialog(format);
    QCOMPARE(dialog.rulesCombo()->currentData().toInt(), int(Affordability::RuleSet::Canada));
    QCOMPARE(dialog.amortizationEdit()->value(), OptionalDouble(25));
    type(dialog.incomeEdit(), "120000");
    type(dialog.propertyTaxEdit(), "4800");
    type(dialog.heatingEdit(), "100");
    type(dialog.downPaymentEdit(), "200000");
    type(dialog.rateEdit(), "3");
    // GDS leaves 3,900 - 500 = 3,400 for P&I at the 5.25 % floor: 570,548.27.
    QCOMPARE(dialog.qualifyingRateField()->text(), QStringLiteral("5.250%"));
    QCOMPARE(dialog.maximumLoanField()->text(), QStringLiteral("$570,548.27"));
    QCOMPARE(dialog.maximumPriceField()->text(), QStringLiteral("$770,548.27"));
    QCOMPARE(dialog.housingRatioField()->text(), QStringLiteral("39.00% (at most 39.00%)"));
    QCOMPARE(dialog.limitField()->text(), QStringLiteral("The gross debt service ratio (GDS)"));
    // 1,000 of debts: TDS binds, 2,900 for P&I.
    type(dialog.debtsEdit(), "1000");
    QCOMPARE(dialog.maximumLoanField()->text(), QStringLiteral("$486,644.12"));
    QCOMPARE(dialog.limitField()->text(), QStringLiteral("The total debt service ratio (TDS)"));
}

void tst_AffordabilityDialog::americanBuyer()
{
    const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("M/d/yyyy"));
    AffordabilityDialog dialog(format);
    QCOMPARE(dialog.rulesCombo()->currentData().toInt(), int(Affordability::RuleSet::UsConventional));
    QCOMPARE(dialog.amortizationEdit()->value(), OptionalDouble(30));
    QVERIFY(!dialog.heatingEdit()->isEnabled());
    type(dialog.incomeEdit(), "120000");
    type(dialog.propertyTaxEdit(), "3600");
    type(dialog.insuranceEdit(), "1200");
    type(dialog.downPaymentEdit(), "60000");
    type(dialog.rateEdit(), "6");
    type(dialog.pmiEdit(), "0.5");
    // 28 % leaves 2,400 with PMI: 2,400 / (0.0059955053 + 0.0004166667) = 374,288.15.
    QCOMPARE(dialog.maximumLoanField()->text(), QStringLiteral("$374,288.15"));
    QCOMPARE(dialog.limitField()->text(), QStringLiteral("The housing ratio"));
    // FHA: 31 %, the upfront premium financed, no PMI box.
    type(dialog.downPaymentEdit(), "20000");
    dialog.rulesCombo()->setCurrentIndex(dialog.rulesCombo()->findData(int(Affordability::RuleSet::UsFha)));
    QVERIFY(!dialog.pmiEdit()->isEnabled());
    QCOMPARE(dialog.maximumLoanField()->text(), QStringLiteral("$418,867.29"));
    QCOMPARE(dialog.maximumPriceField()->text(), QStringLiteral("$431,663.18"));
    // Back to Canada: the amortization not given by the user follows to 25 years.
    dialog.rulesCombo()->setCurrentIndex(dialog.rulesCombo()->findData(int(Affordability::RuleSet::Canada)));
    QCOMPARE(dialog.amortizationEdit()->value(), OptionalDouble(25));
}

void tst_AffordabilityDialog::refusalSaysWhy()
{
    const DisplayFormat format(QLocale(QLocale::English, QLocale::Canada), QStringLiteral("yyyy-MM-dd"));
    AffordabilityDialog dialog(format);
    QCOMPARE(dialog.refusalLabel()->text(), QStringLiteral("Enter the gross annual income."));
    QVERIFY(dialog.maximumLoanField()->text().isEmpty());
    type(dialog.incomeEdit(), "90000");
    QVERIFY(dialog.refusalLabel()->text().isEmpty());
    // No down payment buys nothing: the minimum down payment binds at a price of 0.
    QCOMPARE(dialog.maximumPriceField()->text(), QStringLiteral("$0.00"));
    QCOMPARE(dialog.limitField()->text(), QStringLiteral("The minimum down payment"));
}

void tst_AffordabilityDialog::resultsAreReachedAndNamed()
{
    const DisplayFormat format(QLocale(QLocale::English, QLocale::Canada), QStringLiteral("yyyy-MM-dd"));
    AffordabilityDialog dialog(format);
    for (QLineEdit *field : {dialog.qualifyingRateField(), dialog.maximumLoanField(), dialog.maximumPriceField(),
                             dialog.housingRatioField(), dialog.totalDebtRatioField(), dialog.limitField()}) {
        QVERIFY2(field->focusPolicy() & Qt::TabFocus, qPrintable(field->objectName()));
        QVERIFY(field->isReadOnly());
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
    }
    QCOMPARE(dialog.maximumLoanField()->accessibleName(), QStringLiteral("Maximum Loan"));
}

QTEST_MAIN(tst_AffordabilityDialog)
#include "tst_affordabilitydialog.moc"
