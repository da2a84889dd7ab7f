// The field rules of the loan data wizard, driven as a user drives the dialog.
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "core/mortgageinsurance.h"
#include "wizard/loanwizardmodel.h"

#include <QTest>

using Field = LoanWizardModel::Field;
using Colour = LoanWizardModel::Colour;
using Calc = LoanWizardModel::Calculated;

// QTest carries the values of a data row in its own table by metatype, so an enum used with
// addColumn and QFETCH has to be declared. The macro specializes a Qt template and therefore
// stands outside the anonymous namespace below.
Q_DECLARE_METATYPE(LoanWizardModel::Calculated)
Q_DECLARE_METATYPE(LoanWizardModel::Colour)
Q_DECLARE_METATYPE(Compounding)
Q_DECLARE_METATYPE(PaymentFrequency)

namespace {

// The format is a function-local static, built on the first call and kept until the program ends.
// The tests hand its address to LoanDocument, so it must outlive every document; a format returned
// by value would leave that pointer dangling.
const DisplayFormat &usFormat()
{
    // The date pattern is given explicitly, so the expected texts such as "2/1/2049" do not depend
    // on the machine's regional settings.
    static const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("M/d/yyyy"));
    return format;
}

// Expected dates take the same conversion from QDate that the helper applies to typed ones, so
// both sides of a comparison are DateValue.
DateValue day(int y, int m, int d) { return Functions::fromQDate(QDate(y, m, d)); }

// A new wizard, shown (gate open), on the given step.
void openNewAt(LoanWizardModel &w, int step, const QString &compound = QStringLiteral("0"))
{
    // The fixed date becomes the first payment due, which keeps every expected last payment
    // independent of the day the tests run. The default setting "0" selects semi-annual
    // compounding, so a test that says nothing else works with a Canadian mortgage.
    w.openNew(compound, QDate(2024, 3, 1));
    // Without this call the gate stays closed and the edits that follow, such as a purchase price,
    // would be ignored.
    w.activate();
    // For step 1 the loop does not run at all. The callers ask for steps 1 to 3 only: Next is
    // disabled on an empty step 3, so a test that needs step 4 types the loan first and calls
    // next() itself. A step that next() cannot reach would keep this loop running.
    while (w.step() < step)
        w.next();
}

// Step 3 of a new wizard with loan amount, rate (percent) and amortization typed.
void typeLoan(LoanWizardModel &w, double amount, double ratePercent, double years)
{
    // Each edit runs its handler at once, so the calculated field is solved again after each of
    // the three. The amount counts as the user's own from here on and no longer follows step 2,
    // which matters to tests that begin there.
    w.editLoanAmount(amount);
    // The wizard takes the rate in percent but keeps and writes a fraction: 7 typed here is 0.07
    // in the document.
    w.editAnnualRate(ratePercent);
    w.editAmortization(years);
}

} // namespace

// QTest calls the private slots in the order of their declaration and runs a test once for each
// row that the slot of the same name ending in _data adds. A helper must therefore not be a
// private slot, or it would run as a test. The class has no fields: each test builds its own
// models and documents, so the order does not matter and one test can be run alone.
class TestLoanWizardModel : public QObject
{
    Q_OBJECT

private slots:
    void newWizardDefaults();
    void gateBlocksHandlersUntilShown();
    void localCompounding_data();
    void localCompounding();
    void unreadableCompoundSettingFallsBackToTheLocales();
    void loanTypeSwitchRestoresCompounding();
    void premiumRule_data();
    void premiumRule();
    void premiumOnlyForACanadianMortgage_data();
    void premiumOnlyForACanadianMortgage();
    void premiumFollowsTheAmortization();
    void propertiesKeepsTheDocumentsPremium();
    void minimumDownPaymentNote_data();
    void minimumDownPaymentNote();
    void personalLoanAmortization();
    void downPaymentInDollars_data();
    void downPaymentInDollars();
    void downPaymentAbovePriceLeavesNoAmountBorrowed_data();
    void downPaymentAbovePriceLeavesNoAmountBorrowed();
    void priceChangeKeepsTheUnitsValue();
    void typedPremiumSurvivesUntilPriceChange();
    void canadianMortgageMonthly();
    void solveEachField_data();
    void solveEachField();
    void unsolvableRateIsCleared_data();
    void unsolvableRateIsCleared();
    void clearedRateGivesInterestFreePayment();
    void paymentColours_data();
    void paymentColours();
    void shortAmortizationIsCleared();
    void frequencySwitchCarriesThePayment();
    void frequencySwitchBeforeThePaymentKeepsTheAmortization();
    void acceleratedPaymentInBothOrders_data();
    void acceleratedPaymentInBothOrders();
    void acceleratedPaymentSolvedBack_data();
    void acceleratedPaymentSolvedBack();
    void roundingSettingGivesTheAmortizationsCount();
    void periodsPerYearLists_data();
    void periodsPerYearLists();
    void nextEnablingOnStep3();
    void amountBorrowedReachesStep3();
    void amountBorrowedFollowsStep3();
    void amountBorrowedNotCopiedIntoCalculatedLoan();
    void compoundingChangeRecomputesOnStep3();
    void termCountAndColours();
    void termResetAfterStep3Change();
    void termBeyondTheCalendarCannotFinish_data();
    void termBeyondTheCalendarCannotFinish();
    void finishNewWritesTheDocument();
    void finishPropertiesWithoutChange();
    void finishPropertiesTitleOnly();
    void propertiesKeepsTheRecordsTheLoanApplies_data();
    void propertiesKeepsTheRecordsTheLoanApplies();
    void goingBackFromTheQuestionWritesNothing();
    void choosingCalculatedFieldThatChangesValuesMarksLoanChanged();
    void cancelWritesNothing();
};

// Walks an untouched wizard from step 1 to step 3 and checks at each stop what is shown, enabled
// and focused, since the other tests take these defaults for granted.
void TestLoanWizardModel::newWizardDefaults()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 1);
    QCOMPARE(w.caption(), QStringLiteral("Loan Data Wizard - Step 1 of 4"));
    QCOMPARE(w.values().loanType, LoanType::Mortgage);
    // The stored code and the position in the list are different numbers. Code "0" means
    // semi-annual, which the list shows at position 1; code "3" means quarterly, at position 2.
    QCOMPARE(w.compoundingItems().value(w.compoundingIndex()), QStringLiteral("Semi-Annually (Canada)"));
    QVERIFY2(!w.backEnabled(), "Back is disabled on step 1");
    QVERIFY(w.nextEnabled());
    QCOMPARE(w.stepFocus(), LoanWizardModel::Focus::Compounding);
    w.next();
    QCOMPARE(w.caption(), QStringLiteral("Loan Data Wizard - Step 2 of 4"));
    QVERIFY2(w.nextEnabled(), "Next is enabled on step 2 with every field empty");
    QVERIFY(w.backEnabled());
    QCOMPARE(w.stepFocus(), LoanWizardModel::Focus::Title);
    w.next();
    QCOMPARE(w.step(), 3);
    QVERIFY2(!w.nextEnabled(), "Next is disabled on step 3 while its fields are empty");
    // The focus goes to the first field that can be typed. When the loan amount is the calculated
    // field it goes to the rate instead, as solveEachField checks.
    QCOMPARE(w.stepFocus(), LoanWizardModel::Focus::LoanAmount);
    // Monthly payments have a single count of periods per year, so the list has one entry and is
    // disabled. The two-weekly and weekly frequencies offer three.
    QCOMPARE(w.periodsPerYearItems(), QStringList{QStringLiteral("12")});
    QVERIFY(!w.periodsPerYearEnabled());
    // This is the date that openNewAt gave to openNew, taken over before anything is typed.
    QCOMPARE(w.values().firstPaymentDue, std::optional<DateValue>(day(2024, 3, 1)));
    // Grey stands for a term that is not known yet; the field turns to the window colour once step
    // 4 has a number of periods.
    QCOMPARE(w.fieldColour(Field::NumberOfYears), Colour::InactiveGrey);
    // Because the payment is the calculated field from the start, typing amount, rate and
    // amortization is enough to fill step 3.
    QCOMPARE(w.values().calculatedField, Calc::BasicPayment);
}

// Calls openNew directly, because openNewAt would open the gate with activate() before the first
// edit could be tried.
void TestLoanWizardModel::gateBlocksHandlersUntilShown()
{
    LoanWizardModel w(usFormat());
    w.openNew(QStringLiteral("0"), QDate(2024, 3, 1));
    w.editPurchasePrice(200000);
    QVERIFY2(!w.values().purchasePrice, "an edit before the dialog is shown runs no handler");
    w.editTitle(QStringLiteral("House"));
    // The title handler works with the gate closed, unlike the price handler above. A title set
    // while the dialog is being filled therefore sets titleChanged.
    QVERIFY2(w.flags().titleChanged, "the title handler is not gated");
    w.activate();
    w.editPurchasePrice(200000);
    // The same edit as before now arrives, which shows that the gate alone held back the first
    // one.
    QCOMPARE(w.values().purchasePrice, OptionalDouble(200000));
}

// The two Canadian rows differ in language and the two French rows differ in country, so a rule
// that looked at the language instead of the country would fail here.
void TestLoanWizardModel::localCompounding_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Compounding>("compounding");
    QTest::newRow("en_US: monthly") << "en_US" << Compounding::Monthly;
    QTest::newRow("fr_CA: semi-annual") << "fr_CA" << Compounding::SemiAnnual;
    QTest::newRow("en_CA: semi-annual") << "en_CA" << Compounding::SemiAnnual;
    QTest::newRow("fr_FR: monthly") << "fr_FR" << Compounding::Monthly;
    QTest::newRow("de_DE: monthly") << "de_DE" << Compounding::Monthly;
    QTest::newRow("C: monthly") << "C" << Compounding::Monthly;
}

// A new mortgage where no compounding is stored yet: the locale's country decides. A U.S. user
// who accepts the default gets the payment a U.S. lender quotes: $336,000 at 6.5 % over 30 years
// is $2,123.75 a month (a spreadsheet's PMT(0.065/12, 360, -336000)); compounded semi-annually it
// was $2,104.71.
void TestLoanWizardModel::localCompounding()
{
    QFETCH(QString, locale);
    QFETCH(Compounding, compounding);
    // The rule is checked twice: first as the bare static function, then through a whole wizard
    // opened with an empty setting, down to the payment it computes.
    QCOMPARE(LoanWizardModel::localCompounding(DisplayFormat::localeNamed(locale)), compounding);
    const DisplayFormat format(DisplayFormat::localeNamed(locale));
    LoanWizardModel w(format);
    openNewAt(w, 3, QString()); // nothing stored
    QCOMPARE(w.values().compounding, compounding);
    typeLoan(w, 336000, 6.5, 30);
    // The two payments come from two monthly rates for the same 6.5 %: 0.065 / 12 is 0.54167 %,
    // while (1.0325)^(1/6) - 1 is about 0.53448 %. The smaller rate gives the smaller payment.
    QCOMPARE(w.fieldValue(Field::BasicPayment),
             OptionalDouble(compounding == Compounding::Monthly ? 2123.75 : 2104.71));
}

// Regression: a stored code outside 0..3 used to leave the loan without a compounding the
// engine could compute with.
void TestLoanWizardModel::unreadableCompoundSettingFallsBackToTheLocales()
{
    // Two kinds of bad setting are tried: "7" is a number outside the known codes, and "x" is no
    // number at all. Both must end in the default of the locale's country, monthly for the United
    // States and semi-annual for Canada.
    LoanWizardModel w(usFormat());
    openNewAt(w, 1, QStringLiteral("7"));
    QCOMPARE(w.values().compounding, Compounding::Monthly);
    // Monthly stands at position 3 of the list, so the selected entry agrees with the value
    // checked above.
    QCOMPARE(w.compoundingIndex(), 3);
    const DisplayFormat canada(QLocale(QLocale::French, QLocale::Canada));
    LoanWizardModel c(canada);
    openNewAt(c, 1, QStringLiteral("x"));
    QCOMPARE(c.values().compounding, Compounding::SemiAnnual);
    // The same model is opened a second time, so openNew must replace the monthly compounding left
    // by the first opening. Code "3" is valid and means quarterly; read as a list position it
    // would give monthly.
    openNewAt(w, 1, QStringLiteral("3"));
    QCOMPARE(w.compoundingItems().value(w.compoundingIndex()), QStringLiteral("Quarterly"));
}

// The compounding chosen for a mortgage has to survive a detour through a personal loan, whose
// list offers monthly compounding only.
void TestLoanWizardModel::loanTypeSwitchRestoresCompounding()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 1);
    w.chooseCompounding(2); // Quarterly
    QCOMPARE(w.values().compounding, Compounding::Quarterly);
    w.choosePersonalLoan();
    QCOMPARE(w.compoundingItems(), QStringList{QStringLiteral("Monthly")});
    QCOMPARE(w.compoundingIndex(), 0);
    // The stored compounding becomes semi-annual although the list says Monthly. The rate does not
    // suffer, because the loan type is an input of its own: a personal loan at 7 % uses 0.07 / 12
    // a month, as solveEachField checks.
    QCOMPARE(w.values().compounding, Compounding::SemiAnnual);
    w.chooseMortgageLoan();
    // The quarterly choice was remembered by the model, since neither the list nor the stored
    // value held it while the loan was personal.
    QCOMPARE(w.compoundingIndex(), 2);
    QCOMPARE(w.values().compounding, Compounding::Quarterly);
    // This flag makes the next entry into step 3 compute the rate again, and that entry clears it;
    // see compoundingChangeRecomputesOnStep3.
    QVERIFY(w.flags().rateBasisChanged);

    // A personal loan opened from a document: the first switch selects monthly compounding.
    LoanDocument doc(&usFormat());
    doc.loanType = LoanType::Personal;
    LoanWizardModel p(usFormat());
    // Opened from a personal loan, this model has no earlier mortgage choice to return to, unlike
    // the one above.
    p.openProperties(doc);
    p.activate();
    p.chooseMortgageLoan();
    QCOMPARE(p.compoundingItems().value(p.compoundingIndex()), QStringLiteral("Monthly (United States)"));
    QCOMPARE(p.values().compounding, Compounding::Monthly);
}

// The premium falls in bands by the down payment: 4.00 below 10 %, 3.10 from 10 %, 2.80 from 15 %
// and none from 20 %. The rows sit on the edges, because a down payment of exactly 10, 15 or 20 %
// already has the better band.
void TestLoanWizardModel::premiumRule_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<OptionalDouble>("premium");
    QTest::addColumn<OptionalDouble>("borrowed");
    // A Canadian mortgage on a price of 200: (200 - down payment) x (1 + premium / 100).
    QTest::newRow("5 % down: 4.00, 190 + 7.60") << 5.0 << OptionalDouble(4) << OptionalDouble(197.6);
    // Just under the edge: the down payment is 19.998, so 180.002 x 1.04 = 187.20208, shown as
    // 187.20.
    QTest::newRow("9.999 % down: 4.00") << 9.999 << OptionalDouble(4) << OptionalDouble(187.2);
    QTest::newRow("10 % down: 3.10, 180 + 5.58") << 10.0 << OptionalDouble(3.1) << OptionalDouble(185.58);
    QTest::newRow("15 % down: 2.80, 170 + 4.76") << 15.0 << OptionalDouble(2.8) << OptionalDouble(174.76);
    // Here 200 - 39.998 = 160.002, and with 2.80 % that is 164.482, rounded to 164.48.
    QTest::newRow("19.999 % down: 2.80") << 19.999 << OptionalDouble(2.8) << OptionalDouble(164.48);
    QTest::newRow("20 % down: none") << 20.0 << OptionalDouble(0) << OptionalDouble(160);
    // A typed 0 is a down payment, not an empty field, so the whole price is borrowed and carries
    // the highest premium: 200 x 1.04 = 208.
    QTest::newRow("0 % down: 4.00") << 0.0 << OptionalDouble(4) << OptionalDouble(208);
}

void TestLoanWizardModel::premiumRule()
{
    QFETCH(double, percent);
    QFETCH(OptionalDouble, premium);
    QFETCH(OptionalDouble, borrowed);
    LoanWizardModel w(usFormat());
    openNewAt(w, 2);
    w.editPurchasePrice(200);
    w.editDownPercent(percent);
    // Typing in the percent field also makes percent the unit that is kept when the price changes;
    // typing dollars switches it the other way.
    QVERIFY(w.values().downPaymentInPercent);
    QCOMPARE(w.values().insurancePremium, premium);
    // The shown field and the value behind it are compared separately, since the document is
    // written from the values and the user sees the field.
    QCOMPARE(w.fieldValue(Field::AmountBorrowed), borrowed);
    QCOMPARE(w.values().amountBorrowed, borrowed);
    // The flag tells the next entry into step 3 to take over the new amount borrowed.
    QVERIFY(w.flags().amountBorrowedChanged);
}

void TestLoanWizardModel::premiumOnlyForACanadianMortgage_data()
{
    QTest::addColumn<QString>("loan");
    QTest::addColumn<OptionalDouble>("premium");
    // 20 % down on 480,000 used to add a 2.5 % premium to every loan: 384,000 became 393,600.
    QTest::newRow("U.S. mortgage (monthly)") << "monthly" << OptionalDouble(0);
    QTest::newRow("annual compounding") << "annual" << OptionalDouble(0);
    QTest::newRow("personal loan") << "personal" << OptionalDouble(0);
    QTest::newRow("Canadian mortgage") << "semi-annual" << OptionalDouble(3.1);
}

// Only a Canadian mortgage takes the insurance premium from the down payment; any other loan
// starts without one and keeps what the user types, also when the price changes.
void TestLoanWizardModel::premiumOnlyForACanadianMortgage()
{
    // The row named "semi-annual" matches none of the branches below and so keeps the compounding
    // that setting "0" selected.
    QFETCH(QString, loan);
    QFETCH(OptionalDouble, premium);
    LoanWizardModel w(usFormat());
    openNewAt(w, 1, QStringLiteral("0"));
    if (loan == QLatin1String("personal"))
        w.choosePersonalLoan();
    else if (loan == QLatin1String("monthly"))
        w.chooseCompounding(3);
    else if (loan == QLatin1String("annual"))
        w.chooseCompounding(0);
    w.next();
    // Before anything is typed, the field already tells the two kinds of loan apart. Where no rule
    // applies it starts at 0; for a Canadian mortgage it is empty until there is a down payment to
    // derive it from.
    QCOMPARE(w.fieldValue(Field::CMHC), premium == OptionalDouble(0) ? premium : OptionalDouble());
    w.editPurchasePrice(480000);
    w.editDownPercent(10);
    QCOMPARE(w.fieldValue(Field::CMHC), premium);
    // 10 % down on 480,000 leaves 432,000. With 3.10 % that is 445,392.00; the other loans borrow
    // the plain 432,000.
    QCOMPARE(w.fieldValue(Field::AmountBorrowed),
             OptionalDouble(Functions::roundAmount(432000 * (1 + *premium / 100), 2)));
    // A premium of the user's own is tried against a change of price. The Canadian mortgage
    // derives 3.10 again, while the other loans have no rule that could replace the typed 1.
    w.editCMHC(1);
    w.editPurchasePrice(500000);
    QCOMPARE(w.fieldValue(Field::CMHC), premium == OptionalDouble(0) ? OptionalDouble(1) : premium);

    // Back to step 1: a loan that follows the rules again derives its premium, and the new amount
    // borrowed reaches step 3.
    w.editCMHC(std::nullopt);
    // The loan now turns into a Canadian mortgage with price and down payment already filled in,
    // so the premium has to be derived from them without another edit on step 2.
    w.back();
    w.chooseMortgageLoan();
    w.chooseCompounding(1); // Semi-Annually (Canada)
    w.next();
    w.next();
    QCOMPARE(w.fieldValue(Field::CMHC), OptionalDouble(3.1));
    // The 10 % is kept as the unit's value, so 500,000 leaves 450,000, and 450,000 x 1.031 =
    // 463,950.
    QCOMPARE(w.fieldValue(Field::LoanAmount), OptionalDouble(463950));
}

// The premium's 0.20 % for an amortization over 25 years follows the amortization typed in step
// 3, and so does a loan amount that step 2 gave; a loan amount of the user's own stays.
void TestLoanWizardModel::premiumFollowsTheAmortization()
{
    // The first wizard types a loan amount and the second, v, never does. Only the second one may
    // have its loan amount moved by the premium.
    LoanWizardModel w(usFormat());
    openNewAt(w, 2);
    w.editPurchasePrice(500000);
    w.editDownPercent(10);
    w.next();
    QCOMPARE(w.fieldValue(Field::LoanAmount), OptionalDouble(463950)); // 450,000 x 1.031
    // An amortization of 30 years is over 25, so the premium becomes 3.10 + 0.20 = 3.30.
    typeLoan(w, 463950, 4.79, 30);
    QCOMPARE(w.fieldValue(Field::CMHC), OptionalDouble(3.3));
    // typeLoan typed 463,950 again, which is the user's own now: it stays, and is what step 2
    // shows as borrowed.
    QCOMPARE(w.fieldValue(Field::LoanAmount), OptionalDouble(463950));
    // Step 2 follows the typed amount here; price, down payment and the new premium alone would
    // give 450,000 x 1.033 = 464,850.
    QCOMPARE(w.fieldValue(Field::AmountBorrowed), OptionalDouble(463950));

    LoanWizardModel v(usFormat());
    openNewAt(v, 2);
    v.editPurchasePrice(500000);
    v.editDownPercent(10);
    v.next();
    v.editAnnualRate(4.79);
    v.editAmortization(30);
    // No amount was typed, so the loan amount still follows step 2 and takes the surcharge:
    // 450,000 x 1.033 = 464,850.
    QCOMPARE(v.fieldValue(Field::LoanAmount), OptionalDouble(464850));
    const OptionalDouble payment = v.fieldValue(Field::BasicPayment);
    // The payment must belong to the raised loan amount, not to the 463,950 it replaced. The
    // present value is passed as a negative number so that the payment comes out positive, and 360
    // is 30 years of 12 payments.
    QCOMPARE(payment,
             OptionalDouble(Functions::roundAmount(
                 Functions::levelPayment(
                     Functions::periodicRateOf(0.0479, 12, LoanType::Mortgage, Compounding::SemiAnnual), 360, -464850),
                 2)));
    // Only the unit changes: 30 now means two and a half years, so the surcharge goes away and the
    // loan amount falls back with it.
    v.chooseAmortUnit(AmortUnit::Months); // 30 months
    QCOMPARE(v.fieldValue(Field::CMHC), OptionalDouble(3.1));
    QCOMPARE(v.fieldValue(Field::LoanAmount), OptionalDouble(463950));
}

// A document saved with a premium of its own (2.5 % for 10 % down, as the program once derived it)
// keeps it in Properties until its price or down payment changes.
void TestLoanWizardModel::propertiesKeepsTheDocumentsPremium()
{
    // The values agree with each other: 200,000 less 10 % is 180,000, and 180,000 x 1.025 =
    // 184,500. The term of 300 payments is the full 25 years.
    LoanDocument doc(&usFormat());
    doc.loanType = LoanType::Mortgage;
    doc.compounding = Compounding::SemiAnnual;
    doc.purchasePrice = 200000;
    doc.downPaymentInPercent = true;
    doc.downPayment = 10;
    doc.insurancePremium = 2.5;
    doc.amountBorrowed = 184500;
    doc.loanAmount = 184500;
    doc.annualRate = 0.07;
    doc.amortization = 25;
    doc.firstPaymentDue = day(2024, 3, 1);
    doc.termPayments = 300;
    LoanWizardModel w(usFormat());
    w.openProperties(doc);
    w.activate();
    w.next();
    // Opening the document and entering step 2 must not derive the premium again; the rule would
    // give 3.10 here.
    QCOMPARE(w.fieldValue(Field::CMHC), OptionalDouble(2.5));
    w.next();
    w.editAmortization(30); // the user's own premium takes no surcharge
    QCOMPARE(w.fieldValue(Field::CMHC), OptionalDouble(2.5));
    w.back();
    // Typing the same 10 again counts as a change of the down payment. The premium is now derived,
    // and the 30 years typed on step 3 add their part: 3.10 + 0.20 = 3.30.
    w.editDownPercent(10);
    QCOMPARE(w.fieldValue(Field::CMHC), OptionalDouble(3.3));
}

void TestLoanWizardModel::minimumDownPaymentNote_data()
{
    QTest::addColumn<QString>("compound");
    QTest::addColumn<double>("price");
    QTest::addColumn<bool>("percent"); // the down payment typed in percent, else in dollars
    QTest::addColumn<double>("down");
    QTest::addColumn<QString>("note");
    // The amounts within the note follow the US format of the model, so they are spelled with the
    // dollar sign and separators.
    const QString tiers = QStringLiteral("5 % of the first $500,000.00 of the price and 10 % of the rest.");
    const QString below24 = QStringLiteral("Below the minimum down payment, $24,000.00: ") + tiers;
    // A down payment equal to the minimum, 480,000 x 5 % = 24,000, is enough and gives no note.
    QTest::newRow("5 % of 480,000: the minimum") << "0" << 480000.0 << true << 5.0 << QString();
    QTest::newRow("$24,000 of 480,000") << "0" << 480000.0 << false << 24000.0 << QString();
    // 23,999.99 is 4.999998 % of the price, which shows as 5.000 at three decimals. A check of the
    // rounded percent would let it pass, so this row needs the comparison in dollars.
    QTest::newRow("a cent below it") << "0" << 480000.0 << false << 23999.99 << below24;
    // 4.999 % of 480,000 is 23,995.20, so the minimum is compared with the down payment in percent
    // as well.
    QTest::newRow("4.999 %") << "0" << 480000.0 << true << 4.999 << below24;
    // Used to be accepted without a word, with a 3.75 % premium.
    QTest::newRow("0.002 % of 480,000") << "0" << 480000.0 << true << 0.002 << below24;
    // The price crosses the first tier: 5 % of 500,000 is 25,000 and 10 % of the remaining 250,000
    // is another 25,000. One dollar less than the sum gives the note.
    QTest::newRow("750,000: 25,000 + 25,000")
        << "0" << 750000.0 << false << 49999.0 << "Below the minimum down payment, $50,000.00: " + tiers;
    // At this price the tiers no longer count. The minimum is 20 % of 1,500,000, which is 300,000,
    // and 10 % down is only half of it.
    QTest::newRow("1,500,000: not insurable")
        << "0" << 1500000.0 << true << 10.0
        << "Below the minimum down payment, $300,000.00: a home of $1,500,000.00 or more cannot be insured, so "
           "20 % of its price is needed.";
    QTest::newRow("a U.S. mortgage: no such rule") << "1" << 480000.0 << true << 0.002 << QString();
}

void TestLoanWizardModel::minimumDownPaymentNote()
{
    QFETCH(QString, compound);
    QFETCH(double, price);
    QFETCH(bool, percent);
    QFETCH(double, down);
    QFETCH(QString, note);
    LoanWizardModel w(usFormat());
    openNewAt(w, 2, compound);
    // Makes sure that the rows with setting "0" really are under the Canadian rules; otherwise the
    // rows that expect an empty note would pass for the wrong reason.
    if (compound == QLatin1String("0"))
        QVERIFY(w.premiumByCanadianRules());
    w.editPurchasePrice(price);
    if (percent)
        w.editDownPercent(down);
    else
        w.editDownDollars(down);
    QCOMPARE(w.downPaymentNote(), note);
    // The note only informs: the premium is computed all the same. Each insurable row with a note
    // has less than 10 % down, hence 4.00. A home that cannot be insured is left out of this
    // check.
    if (!note.isEmpty() && MortgageInsurance::insurable(price))
        QCOMPARE(w.fieldValue(Field::CMHC), OptionalDouble(4)); // still computed
}

// A personal loan's amortization starts in months; a long one in years is kept with a note.
void TestLoanWizardModel::personalLoanAmortization()
{
    // The unit follows the loan type, months for a personal loan and years for a mortgage, as long
    // as the user has not chosen one.
    LoanWizardModel w(usFormat());
    openNewAt(w, 1);
    w.choosePersonalLoan();
    QCOMPARE(w.values().amortUnit, AmortUnit::Months);
    w.chooseMortgageLoan();
    QCOMPARE(w.values().amortUnit, AmortUnit::Years);
    w.choosePersonalLoan();
    w.next();
    w.next();
    typeLoan(w, 20000, 8, 60);
    // With monthly payments, 60 months are 60 periods; the same number in years, below, gives 60 x
    // 12 = 720.
    QCOMPARE(w.values().amortizationPeriods, 60.0);
    QCOMPARE(w.amortizationNote(), QString());
    // Choosing the unit keeps the number typed and gives it a new meaning. The note asks about the
    // result but does not change it.
    w.chooseAmortUnit(AmortUnit::Years);
    QCOMPARE(w.amortizationNote(), QString::fromUtf8("60 years \u2014 did you mean months?"));
    QCOMPARE(w.values().amortizationPeriods, 720.0); // kept as typed
    // 40 years pass without a note and 40.5 get one, so 40 itself is still accepted as years.
    w.editAmortization(40);
    QCOMPARE(w.amortizationNote(), QString());
    w.editAmortization(40.5);
    QCOMPARE(w.amortizationNote(), QString::fromUtf8("40.5 years \u2014 did you mean months?"));
    // A typed unit stays when the loan type changes again.
    w.back();
    // Two steps back, because the loan type is chosen on step 1.
    w.back();
    w.chooseMortgageLoan();
    QCOMPARE(w.values().amortUnit, AmortUnit::Years);
    // The 40.5 years are still there; the note is gone because it is meant for personal loans and
    // this is a mortgage again.
    QCOMPARE(w.amortizationNote(), QString());
}

void TestLoanWizardModel::downPaymentInDollars_data()
{
    QTest::addColumn<double>("dollars");
    QTest::addColumn<OptionalDouble>("percent");
    QTest::addColumn<OptionalDouble>("premium");
    QTest::addColumn<OptionalDouble>("borrowed");
    // A down payment of the whole price is valid and borrows 0, which is a value. One dollar more,
    // in the next row, has no valid percent and leaves the dependent fields empty.
    QTest::newRow("equal to the price: 100 %, borrowed 0.00")
        << 200000.0 << OptionalDouble(100) << OptionalDouble(0) << OptionalDouble(0);
    QTest::newRow("above the price: all empty") << 200001.0 << OptionalDouble() << OptionalDouble() << OptionalDouble();
    // 66,666.67 of 200,000 is 33.333335 %, shown with three decimals. The amount borrowed comes
    // from the dollars, 200,000 - 66,666.67, and not from the rounded percent, which would give
    // 133,334.
    QTest::newRow("a third: 33.333 %") << 66666.67 << OptionalDouble(33.333) << OptionalDouble(0)
                                       << OptionalDouble(133333.33);
    // 1 of 200,000 is 0.0005 %, too small for the percent field. Without a percent the premium and
    // the amount borrowed stay empty too.
    QTest::newRow("1 dollar: percent below 0.001 shown empty")
        << 1.0 << OptionalDouble() << OptionalDouble() << OptionalDouble();
}

void TestLoanWizardModel::downPaymentInDollars()
{
    QFETCH(double, dollars);
    QFETCH(OptionalDouble, percent);
    QFETCH(OptionalDouble, premium);
    QFETCH(OptionalDouble, borrowed);
    LoanWizardModel w(usFormat());
    openNewAt(w, 2);
    w.editPurchasePrice(200000);
    w.editDownDollars(dollars);
    // Typing dollars makes them the unit that is kept and written to the document; the percent is
    // derived from them.
    QVERIFY(!w.values().downPaymentInPercent);
    QCOMPARE(w.fieldValue(Field::DownPercent), percent);
    QCOMPARE(w.fieldValue(Field::CMHC), premium);
    QCOMPARE(w.fieldValue(Field::AmountBorrowed), borrowed);
}

void TestLoanWizardModel::downPaymentAbovePriceLeavesNoAmountBorrowed_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("percent");
    QTest::addColumn<OptionalDouble>("dollars");
    // Used to keep the 92,250.00 of the 10 % down payment for the document.
    QTest::newRow("150 % of 100,000") << 100000.0 << 150.0 << OptionalDouble(150000);
    // Used to show 8,999,850,000.00 borrowed, from the dollars of the 10 % down payment.
    QTest::newRow("150 % of 9,000,000,000: dollars beyond the field") << 9000000000.0 << 150.0 << OptionalDouble();
}

// A down payment above the price leaves the amount borrowed empty, also behind the field, and
// nothing reaches the loan amount.
void TestLoanWizardModel::downPaymentAbovePriceLeavesNoAmountBorrowed()
{
    QFETCH(double, price);
    QFETCH(double, percent);
    QFETCH(OptionalDouble, dollars);
    LoanWizardModel w(usFormat());
    openNewAt(w, 2);
    // A valid down payment comes first so that every dependent field holds something: 90,000 x
    // 1.031 = 92,790. Whatever the invalid one fails to clear would show up below.
    w.editPurchasePrice(100000);
    w.editDownPercent(10);
    QCOMPARE(w.fieldValue(Field::AmountBorrowed), OptionalDouble(92790));
    // The percent becomes invalid at the old price, and then the price is typed as well. Both
    // edits compute the fields again, and neither may bring an old amount back.
    w.editDownPercent(percent);
    w.editPurchasePrice(price);
    QCOMPARE(w.fieldValue(Field::DownDollars), dollars);
    // The field and the value behind it must agree: 150,000 in the first row, and nothing in the
    // second, where 13,500,000,000 does not fit the field.
    QCOMPARE(w.values().downDollars, dollars);
    QCOMPARE(w.fieldValue(Field::AmountBorrowed), OptionalDouble());
    QCOMPARE(w.values().amountBorrowed, OptionalDouble());
    w.next();
    // Entering step 3 with no amount borrowed must leave the loan amount empty instead of copying
    // an earlier one.
    QCOMPARE(w.fieldValue(Field::LoanAmount), OptionalDouble());
}

// When the price changes, the down payment keeps its value in the unit typed last and the other
// unit is derived: first the percent is kept, then the dollars.
void TestLoanWizardModel::priceChangeKeepsTheUnitsValue()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 2);
    w.editPurchasePrice(200000);
    w.editDownPercent(10);
    w.editPurchasePrice(300000);
    QCOMPARE(w.fieldValue(Field::DownPercent), OptionalDouble(10));
    QCOMPARE(w.fieldValue(Field::DownDollars), OptionalDouble(30000));

    // From here dollars are the unit. 60,000 is 20 % of 300,000 but only 15 % of 400,000, so the
    // new price also brings in the premium of 2.80 %.
    w.editDownDollars(60000);
    w.editPurchasePrice(400000);
    QCOMPARE(w.fieldValue(Field::DownDollars), OptionalDouble(60000));
    QCOMPARE(w.fieldValue(Field::DownPercent), OptionalDouble(15));
    QCOMPARE(w.fieldValue(Field::AmountBorrowed), OptionalDouble(349520)); // 340,000 x 1.028
}

void TestLoanWizardModel::typedPremiumSurvivesUntilPriceChange()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 2);
    w.editPurchasePrice(100000);
    w.editDownPercent(5);
    // 5 % down derives a premium of 4.00, and the typed 1.5 replaces it: 95,000 x 1.015 = 96,425.
    w.editCMHC(1.5);
    QCOMPARE(w.values().insurancePremium, OptionalDouble(1.5));
    QCOMPARE(w.fieldValue(Field::AmountBorrowed), OptionalDouble(96425));
    // The premium does not depend on the title, so this edit must not derive it again.
    w.editTitle(QStringLiteral("Unrelated"));
    QCOMPARE(w.values().insurancePremium, OptionalDouble(1.5));
    // One dollar more is enough: the typed premium gives way to the derived one on any change of
    // the price, however small.
    w.editPurchasePrice(100001);
    QCOMPARE(w.values().insurancePremium, OptionalDouble(4));
}

// The published Canadian example: 7 % compounded semi-annually is (1.035)^(1/6) - 1 a month.
void TestLoanWizardModel::canadianMortgageMonthly()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    typeLoan(w, 100000, 7, 25);
    // The texts pin down the formats too: eight decimals and no leading zero for the periodic
    // rate, three decimals for the annual rate and the amortization.
    QCOMPARE(w.fieldText(Field::PeriodicRate), QStringLiteral(".57500395%"));
    QCOMPARE(w.fieldText(Field::BasicPayment), QStringLiteral("$700.42"));
    QCOMPARE(w.fieldText(Field::LoanAmount), QStringLiteral("$100,000.00"));
    QCOMPARE(w.fieldText(Field::AnnualRate), QStringLiteral("7.000%"));
    QCOMPARE(w.fieldText(Field::Amortization), QStringLiteral("25.000"));
    // The window colour says that the payment shown is the computed one. A payment of the user's
    // own is coloured, as paymentColours shows.
    QCOMPARE(w.fieldColour(Field::BasicPayment), Colour::Window);
    // 25 years x 12 payments. The count is kept as a number of periods, whatever unit the
    // amortization is typed in.
    QCOMPARE(w.values().amortizationPeriods, 300.0);
    QVERIFY2(w.nextEnabled(), "all four step-3 fields are filled");
}

void TestLoanWizardModel::solveEachField_data()
{
    // The loan type is a plain number in these rows: 1 is the mortgage and 0 the personal loan.
    QTest::addColumn<int>("loanType");
    QTest::addColumn<Calc>("calculated");
    QTest::addColumn<QString>("expected");
    // Mortgage: 100000, 7 % semi-annual, 25 years, 700.42 a month.
    // PV at (1.035)^(1/6) - 1 of 300 payments of 700.42 (the exact payment is 700.4158).
    QTest::newRow("mortgage, loan amount from 700.42") << 1 << Calc::LoanAmount << QStringLiteral("$100,000.61");
    QTest::newRow("mortgage, rate back to 7 %") << 1 << Calc::AnnualRate << QStringLiteral("7.000%");
    QTest::newRow("mortgage, amortization back to 25 years") << 1 << Calc::Amortization << QStringLiteral("25.000");
    // Personal: 7 % / 12 a month gives 706.78 (spreadsheet PMT(0.07/12, 300, -100000)).
    QTest::newRow("personal, payment as PMT") << 0 << Calc::BasicPayment << QStringLiteral("$706.78");
    QTest::newRow("personal, rate back to 7 %") << 0 << Calc::AnnualRate << QStringLiteral("7.000%");
}

// The payment is computed first, then another field becomes the calculated one and the payment is
// typed in. The solver must find the value that the field held at the start.
void TestLoanWizardModel::solveEachField()
{
    QFETCH(int, loanType);
    QFETCH(Calc, calculated);
    QFETCH(QString, expected);
    LoanWizardModel w(usFormat());
    openNewAt(w, 1);
    if (loanType == 0)
        w.choosePersonalLoan();
    w.next();
    w.next();
    typeLoan(w, 100000, 7, loanType == 0 ? 300 : 25); // a personal loan's amortization is in months
    const QString payment = w.fieldText(Field::BasicPayment);
    // The field holds the payment rounded to the cent, 700.42, while the exact one is 700.4158.
    // That is why the loan amount comes back as 100,000.61 and not as 100,000.00. It is read
    // before the calculated field changes.
    const double typedPayment = w.fieldValue(Field::BasicPayment).value();
    w.chooseCalculatedField(calculated);
    const Field target = calculated == Calc::LoanAmount ? Field::LoanAmount
        : calculated == Calc::AnnualRate                ? Field::AnnualRate
        : calculated == Calc::Amortization              ? Field::Amortization
                                                        : Field::BasicPayment;
    // In the row where the payment is the target there is nothing to type: the payment is already
    // computed and its field is not an input.
    if (calculated != Calc::BasicPayment) {
        QVERIFY2(!w.fieldEnabled(target), "the calculated field is disabled");
        // The user types the payment the loan is known by; the target is solved again.
        w.editBasicPayment(typedPayment);
    }
    QCOMPARE(w.fieldText(target), expected);
    QVERIFY2(w.nextEnabled(), qPrintable(QStringLiteral("payment %1").arg(payment)));
    // 706.78 is rounded up from 706.7792 and so stands for slightly more than 7 %. The periodic
    // rate shown is nevertheless that of exactly 7 %.
    if (calculated == Calc::AnnualRate && loanType == 0)
        QCOMPARE(w.fieldText(Field::PeriodicRate), usFormat().rate8(0.07 / 12));
    // The loan amount is disabled while it is calculated, so the focus starts on the rate, the
    // next field that takes input.
    if (calculated == Calc::LoanAmount)
        QCOMPARE(w.stepFocus(), LoanWizardModel::Focus::AnnualRate);
}

void TestLoanWizardModel::unsolvableRateIsCleared_data()
{
    QTest::addColumn<double>("payment");
    QTest::addColumn<QString>("rate");
    // 1200 over 12 monthly payments.
    QTest::newRow("above what 1000 % gives") << 2000.0 << QString();
    // Used to show 0.000 %: the solver ends at 0 when no rate is low enough.
    QTest::newRow("below the interest-free payment") << 50.0 << QString();
    // 1200 / 12 = 100 repays the loan with no interest, so the rate is a true 0 %. It must be told
    // apart from an empty rate, which means that no rate fits. A payment of 50 repays only 600 in
    // all, and 2000 exceeds the whole loan in the first month.
    QTest::newRow("the interest-free payment: 0 %") << 100.0 << QStringLiteral("0.000%");
}

void TestLoanWizardModel::unsolvableRateIsCleared()
{
    QFETCH(double, payment);
    QFETCH(QString, rate);
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    // The loan is complete before the rate becomes the calculated field, so there is an old rate
    // of 7 % that has to disappear when no rate fits.
    typeLoan(w, 1200, 7, 1);
    w.chooseCalculatedField(Calc::AnnualRate);
    w.editBasicPayment(payment);
    QCOMPARE(w.fieldText(Field::AnnualRate), rate);
    // An empty text is not enough: the value behind the field must be empty too, and with it go
    // the periodic rate and the Next button.
    QCOMPARE(w.values().annualRate.has_value(), !rate.isEmpty());
    QCOMPARE(w.fieldText(Field::PeriodicRate).isEmpty(), rate.isEmpty());
    QCOMPARE(w.nextEnabled(), !rate.isEmpty());
}

void TestLoanWizardModel::clearedRateGivesInterestFreePayment()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    typeLoan(w, 12000, 7, 1);
    // An emptied rate computes as if there were no interest, 12,000 / 12 = 1000, but it is not the
    // same as a typed 0: the periodic rate stays empty and Next stays disabled.
    w.editAnnualRate(std::nullopt);
    QCOMPARE(w.fieldText(Field::PeriodicRate), QString());
    QCOMPARE(w.fieldValue(Field::BasicPayment), OptionalDouble(1000));
    QVERIFY2(!w.nextEnabled(), "the rate is empty");
}

void TestLoanWizardModel::paymentColours_data()
{
    QTest::addColumn<double>("payment");
    QTest::addColumn<Colour>("colour");
    QTest::newRow("the computed payment") << 700.42 << Colour::Window;
    QTest::newRow("above the computed payment") << 800.0 << Colour::Info;
    // The first month's interest is 100,000 x 0.57500395 % = 575.00395. The minimum is therefore
    // 575.01, the first whole cent above it; 575.00 in the next row would never repay the loan.
    QTest::newRow("at the minimum, 575.01") << 575.01 << Colour::Info;
    QTest::newRow("below the minimum") << 575.0 << Colour::LightRed;
}

void TestLoanWizardModel::paymentColours()
{
    QFETCH(double, payment);
    QFETCH(Colour, colour);
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    typeLoan(w, 100000, 7, 25);
    w.editBasicPayment(payment);
    QCOMPARE(w.values().minimumPayment, 575.01);
    QCOMPARE(w.fieldColour(Field::BasicPayment), colour);
    // The colour is only a warning: even a payment below the minimum is kept as typed.
    QCOMPARE(w.values().basicPayment, OptionalDouble(payment));
}

void TestLoanWizardModel::shortAmortizationIsCleared()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    typeLoan(w, 1000, 7, 1);
    w.chooseCalculatedField(Calc::Amortization);
    // Before the payment changes, the solver gives back the typed year, so a field emptied later
    // is the work of the new payment.
    QCOMPARE(w.fieldText(Field::Amortization), QStringLiteral("1.000"));
    // The unit cannot be chosen while the amortization is solved; the model sets it to years
    // itself.
    QVERIFY(!w.amortUnitEnabled());
    w.editBasicPayment(2000); // pays it off in the first month
    QVERIFY2(!w.values().amortization, "0.1 year or less is no amortization");
    QCOMPARE(w.values().amortizationPeriods, 0.0);
    QVERIFY(!w.nextEnabled());
    // Interest is about 1000 x 0.575 % = 5.75 a month, so a payment of 5 has no amortization at
    // all. This is the other end of the range from the 2000 above, and here the payment turns red
    // as well.
    w.editBasicPayment(5); // does not even cover the interest
    QVERIFY(!w.values().amortization);
    QCOMPARE(w.fieldColour(Field::BasicPayment), Colour::LightRed);
}

// An accelerated payment is half the monthly one; the amortization keeps its 25 years and the
// term's count shows how much sooner the payment repays the loan.
void TestLoanWizardModel::frequencySwitchCarriesThePayment()
{
    // Goes from monthly to accelerated and back, to show that the round trip loses neither the
    // payment nor the amortization.
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    typeLoan(w, 100000, 7, 25);
    w.chooseFreqOfInst(PaymentFrequency::TwoWeeksAccelerated);
    // Half of 700.42, not the smaller payment that would stretch the loan over the full 25 years.
    QCOMPARE(w.fieldText(Field::BasicPayment), QStringLiteral("$350.21"));
    QCOMPARE(w.fieldText(Field::Amortization), QStringLiteral("25.000"));
    QCOMPARE(w.periodsPerYearItems().value(w.periodsPerYearIndex()), QStringLiteral("26.07 Weeks (365/14)"));
    QVERIFY(w.periodsPerYearEnabled());
    w.next();
    // NPER((1.035)^(28/365) - 1, -350.21, 100000) = 532.26
    QCOMPARE(w.fieldValue(Field::TermNper), OptionalDouble(533));
    w.back();
    // Going back to monthly gives the payment computed at first, 700.42, and the list shrinks to
    // its single entry again.
    w.chooseFreqOfInst(PaymentFrequency::Monthly);
    QCOMPARE(w.fieldText(Field::BasicPayment), QStringLiteral("$700.42"));
    QCOMPARE(w.fieldText(Field::Amortization), QStringLiteral("25.000"));
    QCOMPARE(w.periodsPerYearItems(), QStringList{QStringLiteral("12")});
    QVERIFY(w.flags().step3Changed);
}

// Used to empty the amortization typed, so that the solved loan stayed at 0.00 until the
// amortization was typed again.
void TestLoanWizardModel::frequencySwitchBeforeThePaymentKeepsTheAmortization()
{
    // The frequency is switched while the loan amount is still unsolved, because its payment is
    // missing. The switch may not touch the amortization that was already typed.
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    w.chooseCalculatedField(Calc::LoanAmount);
    w.editAnnualRate(7);
    w.editAmortization(25);
    w.chooseFreqOfInst(PaymentFrequency::TwoWeeks);
    QCOMPARE(w.fieldText(Field::Amortization), QStringLiteral("25.000"));
    w.editBasicPayment(322);
    const double loan = w.fieldValue(Field::LoanAmount).value_or(0);
    // A range is enough here: 322 is only roughly the plain two-weekly payment for 100,000, and
    // the point is that the loan is solved at all.
    QVERIFY2(loan > 99000 && loan < 101000, qPrintable(QString::number(loan)));
    QVERIFY(w.nextEnabled());
}

void TestLoanWizardModel::acceleratedPaymentInBothOrders_data()
{
    QTest::addColumn<PaymentFrequency>("frequency");
    QTest::addColumn<bool>("frequencyFirst");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<double>("payments");
    // $400,000 at 5 % compounded semi-annually over 25 years: a lender's $2,326.42 a month, half
    // of it every two weeks, a quarter (581.605, a half cent up) every week. The counts:
    // NPER((1.025)^(28/365) - 1, -1163.21, 400000) = 557.24, and with 7 days 1113.53.
    const auto twoWeeks = PaymentFrequency::TwoWeeksAccelerated, weekly = PaymentFrequency::WeeklyAccelerated;
    // The rows come in pairs, one for each order of typing. The expected values within a pair are
    // equal, since the order must not matter.
    QTest::newRow("two-weekly chosen before the loan is typed") << twoWeeks << true << "$1,163.21" << 558.0;
    QTest::newRow("two-weekly chosen after the monthly payment") << twoWeeks << false << "$1,163.21" << 558.0;
    QTest::newRow("weekly chosen before the loan is typed") << weekly << true << "$581.61" << 1114.0;
    QTest::newRow("weekly chosen after the monthly payment") << weekly << false << "$581.61" << 1114.0;
}

// Regression: chosen before the amount, rate and amortization were typed, an accelerated
// frequency gave the plain two-weekly payment ($1,069.60), no saving at all.
void TestLoanWizardModel::acceleratedPaymentInBothOrders()
{
    // The frequency is chosen either before the three loan fields are typed or after the monthly
    // payment has been computed from them.
    QFETCH(PaymentFrequency, frequency);
    QFETCH(bool, frequencyFirst);
    QFETCH(QString, payment);
    QFETCH(double, payments);
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    if (frequencyFirst)
        w.chooseFreqOfInst(frequency);
    typeLoan(w, 400000, 5, 25);
    if (!frequencyFirst) {
        // Confirms the starting point of the second order: the monthly payment is there before it
        // is divided by two or four.
        QCOMPARE(w.fieldText(Field::BasicPayment), QStringLiteral("$2,326.42"));
        w.chooseFreqOfInst(frequency);
    }
    QCOMPARE(w.fieldText(Field::BasicPayment), payment);
    // An accelerated payment counts as computed, not as the user's own, so it has no warning
    // colour.
    QCOMPARE(w.fieldColour(Field::BasicPayment), Colour::Window);
    QCOMPARE(w.fieldText(Field::Amortization), QStringLiteral("25.000"));
    w.next();
    QCOMPARE(w.fieldValue(Field::TermNper), OptionalDouble(payments));
    LoanDocument doc(&usFormat());
    QVERIFY(w.finish(doc));
    // The document receives the payment held by the model, not the text shown for it.
    QCOMPARE(doc.basicPayment, w.values().basicPayment.value());
    // The 25 years are what the payment was computed from and stay in the document, although 558
    // two-weekly payments end after about 21.4 years.
    QCOMPARE(doc.amortization, 25.0);
}

void TestLoanWizardModel::acceleratedPaymentSolvedBack_data()
{
    QTest::addColumn<Calc>("calculated");
    QTest::addColumn<QString>("expected");
    // The monthly payment is twice $1,163.21: PV((1.025)^(1/6) - 1, 300, -2326.42) = 400000.01.
    QTest::newRow("the loan amount") << Calc::LoanAmount << "$400,000.01";
    QTest::newRow("the rate") << Calc::AnnualRate << "5.000%";
    // The payment at its own frequency: NPER 557.24 two-weekly periods, x 14 / 365 = 21.374 years.
    QTest::newRow("the amortization, at the payment's own frequency") << Calc::Amortization << "21.374";
}

// The accelerated payment is the input here and one of the other three fields is solved from it,
// the reverse of the test above.
void TestLoanWizardModel::acceleratedPaymentSolvedBack()
{
    QFETCH(Calc, calculated);
    QFETCH(QString, expected);
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    w.chooseFreqOfInst(PaymentFrequency::TwoWeeksAccelerated);
    w.chooseCalculatedField(calculated);
    // The two fields that are not calculated are typed and the target is skipped. The payment
    // comes last and completes the input, so the expected value is solved by that edit.
    if (calculated != Calc::LoanAmount)
        w.editLoanAmount(400000);
    if (calculated != Calc::AnnualRate)
        w.editAnnualRate(5);
    if (calculated != Calc::Amortization)
        w.editAmortization(25);
    w.editBasicPayment(1163.21);
    const Field field = calculated == Calc::LoanAmount ? Field::LoanAmount
        : calculated == Calc::AnnualRate               ? Field::AnnualRate
                                                       : Field::Amortization;
    QCOMPARE(w.fieldText(field), expected);
}

// Rounded to the cent, the 25-year loan takes its 300 payments, the 300th paying the residue; the
// unrounded schedule needs a 301st of cents. The term's full count follows the setting.
void TestLoanWizardModel::roundingSettingGivesTheAmortizationsCount()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    // makeDocument turns this setting off, so both cases are covered in this file.
    QVERIFY(w.values().roundToCents); // a new document's default
    typeLoan(w, 100000, 5, 25);
    QCOMPARE(w.fieldText(Field::BasicPayment), QStringLiteral("$581.60"));
    w.next();
    QCOMPARE(w.fieldValue(Field::TermNper), OptionalDouble(300));
    // The term has not been typed, so it follows the full count, which the new setting makes one
    // payment longer.
    w.chooseRoundToCents(false);
    QCOMPARE(w.fieldValue(Field::TermNper), OptionalDouble(301));
    QCOMPARE(w.fieldColour(Field::TermNper), Colour::Window);
    // From here the term is the user's own; the same switch of the setting, turned the other way,
    // may not replace it.
    w.editTermNper(60); // a term of the user's stays
    w.chooseRoundToCents(true);
    QCOMPARE(w.fieldValue(Field::TermNper), OptionalDouble(60));
    LoanDocument doc(&usFormat());
    QVERIFY(w.finish(doc));
    QVERIFY(doc.roundToCents);

    LoanWizardModel properties(usFormat());
    // The setting is changed in the document itself, so the check below shows that Properties
    // reads it instead of starting from the default of a new wizard. It reads the value only, so
    // activate() is not needed.
    doc.roundToCents = false;
    properties.openProperties(doc);
    QVERIFY(!properties.values().roundToCents);
}

void TestLoanWizardModel::periodsPerYearLists_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<double>("perYear");
    // The first two columns are the raw numbers of the enums: the frequency, and the choice that
    // is also the position in the list. 365.25 / 7 is about 52.179 and 365 / 7 about 52.143; the
    // last entry is a whole 52.
    QTest::newRow("weekly, 365.25/7") << 4 << 0 << QStringList{"52.18 Weeks (365.25/7)", "52.14 Weeks (365/7)", "52"}
                                      << 365.25 / 7;
    QTest::newRow("weekly accelerated, whole 52")
        << 3 << 2 << QStringList{"52.18 Weeks (365.25/7)", "52.14 Weeks (365/7)", "52"} << 52.0;
    QTest::newRow("2 weeks, 365/14") << 2 << 1 << QStringList{"26.09 Weeks (365.25/14)", "26.07 Weeks (365/14)", "26"}
                                     << 365.0 / 14;
}

void TestLoanWizardModel::periodsPerYearLists()
{
    QFETCH(int, frequency);
    QFETCH(int, position);
    QFETCH(QStringList, items);
    QFETCH(double, perYear);
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    typeLoan(w, 100000, 7, 25);
    w.chooseFreqOfInst(PaymentFrequency(frequency));
    QCOMPARE(w.periodsPerYearItems(), items);
    // A new wizard starts on the middle entry, the calendar year of 365 days, so the rows with
    // positions 0 and 2 are real changes.
    QCOMPARE(w.periodsPerYearIndex(), 1); // the remembered position of a new wizard
    w.choosePeriodsPerYear(PeriodsPerYearChoice(position));
    QCOMPARE(w.values().periodsPerYear, perYear);
    QCOMPARE(w.values().weeklyPeriodsPerYearChoice, PeriodsPerYearChoice(position));
    // The number of periods per year need not be whole. The rate is computed with the exact
    // quotient, not with the two decimals shown in the list.
    const double r = Functions::periodicRateOf(0.07, perYear, LoanType::Mortgage, Compounding::SemiAnnual);
    QCOMPARE(w.fieldText(Field::PeriodicRate), usFormat().rate8(r));
    // Monthly and back: the list offers the position chosen last.
    w.chooseFreqOfInst(PaymentFrequency::Monthly);
    // The monthly list has one entry, so the position cannot be kept in the list itself; the model
    // remembers it apart.
    w.chooseFreqOfInst(PaymentFrequency(frequency));
    QCOMPARE(w.periodsPerYearIndex(), position);
}

// Types the fields one at a time to show that Next waits for the last of them, then takes single
// fields away again.
void TestLoanWizardModel::nextEnablingOnStep3()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    w.editLoanAmount(100000);
    QVERIFY(!w.nextEnabled());
    w.editAnnualRate(7);
    QVERIFY(!w.nextEnabled());
    w.editAmortization(25);
    QVERIFY(w.nextEnabled());
    // A typed 0 is a value, yet it blocks Next just as an empty field does, because a loan needs
    // at least one period.
    w.editAmortization(0);
    QVERIFY2(!w.nextEnabled(), "an amortization of 0 keeps Next disabled");
    w.editAmortization(25);
    // Without a loan amount there is nothing to compute, so the payment is emptied instead of
    // keeping the last result.
    w.editLoanAmount(std::nullopt);
    QVERIFY2(!w.nextEnabled(), "an empty loan amount keeps Next disabled");
    QCOMPARE(w.fieldText(Field::BasicPayment), QString());
}

void TestLoanWizardModel::amountBorrowedReachesStep3()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 2);
    w.editPurchasePrice(200000);
    w.editDownPercent(10);
    w.next();
    // 200,000 less 10 % is 180,000, and 180,000 x 1.031 = 185,580. The amount is copied when step
    // 3 is entered.
    QCOMPARE(w.fieldValue(Field::LoanAmount), OptionalDouble(185580));
    w.editAnnualRate(7);
    w.editAmortization(25);
    QVERIFY2(w.fieldValue(Field::BasicPayment), "the payment follows as soon as rate and amortization are typed");

    // A loan amount typed in step 3 survives Back and Next when step 2 did not change...
    w.editLoanAmount(150000);
    // Nothing is edited on step 2 during this visit, so going forward again must not put the
    // 185,580 back over the typed amount.
    w.back();
    w.next();
    QCOMPARE(w.fieldValue(Field::LoanAmount), OptionalDouble(150000));
    // ...but a new price reaches it.
    w.back();
    w.editPurchasePrice(210000);
    w.next();
    // The amortization is exactly 25 years, which is not over 25, so the premium has no surcharge.
    // The new price outranks the 150,000 typed earlier.
    QCOMPARE(w.fieldValue(Field::LoanAmount), OptionalDouble(194859)); // 189,000 x 1.031
    QVERIFY2(!w.flags().amountBorrowedChanged, "cleared on entering step 3");

    // A down payment of the whole price borrows 0.00, which is no loan amount.
    w.back();
    // An amount borrowed of 0 is valid on step 2, but step 3 shows it as an empty loan amount,
    // which keeps Next disabled.
    w.editDownPercent(100);
    w.next();
    QVERIFY(!w.fieldValue(Field::LoanAmount));
}

// Regression: step 2 kept 461,250.00 borrowed after 450,000 was typed as the loan amount.
void TestLoanWizardModel::amountBorrowedFollowsStep3()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 2);
    w.editPurchasePrice(500000);
    w.editDownPercent(10);
    w.next();
    typeLoan(w, 450000, 4.79, 25);
    // The typed 450,000 replaces the 463,950 that step 2 had derived, both in the field and behind
    // it.
    QCOMPARE(w.fieldValue(Field::AmountBorrowed), OptionalDouble(450000));
    QCOMPARE(w.values().amountBorrowed, OptionalDouble(450000));
    w.back();
    QCOMPARE(w.fieldText(Field::AmountBorrowed), QStringLiteral("$450,000.00"));
    // Both steps hold the same amount now, so entering step 3 again changes nothing.
    w.next();
    QCOMPARE(w.fieldValue(Field::LoanAmount), OptionalDouble(450000));
    // A solved loan amount is followed too.
    w.chooseCalculatedField(Calc::LoanAmount);
    // The loan amount is solved from the payment here and not typed, and step 2 must follow it
    // just the same.
    w.editBasicPayment(2000);
    QCOMPARE(w.fieldValue(Field::AmountBorrowed), w.fieldValue(Field::LoanAmount));

    // Without a step 2, step 2 stays empty.
    LoanWizardModel v(usFormat());
    // This wizard passes step 2 without a price, so there is no purchase that the amount borrowed
    // could belong to.
    openNewAt(v, 3);
    typeLoan(v, 450000, 4.79, 25);
    QCOMPARE(v.fieldValue(Field::AmountBorrowed), OptionalDouble());
}

void TestLoanWizardModel::amountBorrowedNotCopiedIntoCalculatedLoan()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    typeLoan(w, 100000, 7, 25);
    w.chooseCalculatedField(Calc::LoanAmount);
    w.back();
    // Step 2 now borrows 400,000 (20 % down, no premium). A calculated loan amount belongs to the
    // payment, rate and amortization, so that sum may not overwrite it.
    w.editPurchasePrice(500000);
    w.editDownPercent(20);
    w.next();
    // It is 100,000.00 and not the 100,000.61 of solveEachField, because the payment was never
    // typed again in its rounded form.
    QCOMPARE(w.fieldText(Field::LoanAmount), QStringLiteral("$100,000.00"));
}

void TestLoanWizardModel::compoundingChangeRecomputesOnStep3()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    typeLoan(w, 100000, 7, 25);
    // This payment will not outlive the change: a new rate basis computes the payment again when
    // step 3 is entered.
    w.editBasicPayment(800); // a payment of the user's own
    w.back();
    w.back();
    w.chooseCompounding(3); // Monthly (United States)
    // On step 1 the old periodic rate is still in place. The choice only sets rateBasisChanged,
    // and the work is done on entering step 3.
    QCOMPARE(w.fieldText(Field::PeriodicRate), QStringLiteral(".57500395%")); // not yet
    w.next();
    w.next();
    // Monthly compounding divides the rate plainly, 7 % / 12 = 0.58333333 %, and the payment of
    // 800 gives way to the computed 706.78.
    QCOMPARE(w.fieldText(Field::PeriodicRate), QStringLiteral(".58333333%"));
    QCOMPARE(w.fieldText(Field::BasicPayment), QStringLiteral("$706.78"));
    QVERIFY(!w.flags().rateBasisChanged);
}

void TestLoanWizardModel::termCountAndColours()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    typeLoan(w, 100000, 7, 25);
    w.next();
    QCOMPARE(w.caption(), QStringLiteral("Loan Data Wizard - Step 4 of 4"));
    QCOMPARE(w.nextCaption(), QStringLiteral("F&inish"));
    QCOMPARE(w.fieldValue(Field::TermNper), OptionalDouble(300));
    QCOMPARE(w.fieldColour(Field::TermNper), Colour::Window);
    // The first payment is itself number 1, so the last of 300 falls 299 months after 3/1/2024.
    QCOMPARE(w.fieldText(Field::LastPaymentDue), QStringLiteral("2/1/2049"));
    QVERIFY(w.nextEnabled());

    w.editTermNper(60);
    // The other colour marks a term shorter than the full count of 300, which is allowed.
    QCOMPARE(w.fieldColour(Field::TermNper), Colour::Info);
    QCOMPARE(w.fieldText(Field::LastPaymentDue), QStringLiteral("2/1/2029"));
    QCOMPARE(w.fieldText(Field::NumberOfYears), QStringLiteral("5 Years "));
    QCOMPARE(w.fieldText(Field::NumberOfMonths), QStringLiteral("60 Months "));
    QCOMPARE(w.fieldColour(Field::NumberOfYears), Colour::Window);

    // Only the first date changes; the term stays at 60, and the last payment is again 59 months
    // later, on the same day of the month.
    w.editFirstPaymentDue(day(2024, 4, 15));
    QCOMPARE(w.fieldText(Field::LastPaymentDue), QStringLiteral("3/15/2029"));

    // A 0 and an emptied box are treated differently: 0 is out of range and leaves no term, so
    // Finish is disabled, while an empty box asks for the full count.
    w.editTermNper(0); // the box holds 1 to 90000
    QVERIFY(!w.fieldValue(Field::TermNper));
    QVERIFY2(!w.nextEnabled(), "Finish needs a number of periods");
    QCOMPARE(w.fieldColour(Field::NumberOfYears), Colour::InactiveGrey);
    w.editTermNper(std::nullopt); // an emptied box takes the full count again
    QCOMPARE(w.fieldValue(Field::TermNper), OptionalDouble(300));
    QVERIFY(w.nextEnabled());
}

void TestLoanWizardModel::termResetAfterStep3Change()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    typeLoan(w, 100000, 7, 25);
    w.next();
    w.editTermNper(60);
    w.back();
    w.next();
    // Going back and forward without an edit keeps the term typed by the user.
    QCOMPARE(w.fieldValue(Field::TermNper), OptionalDouble(60));
    w.back();
    // A change on step 3 makes a new loan, so the typed 60 is dropped and the full count taken. A
    // test that needs its own term has to type it after the last change on step 3.
    w.editAnnualRate(6);
    w.next();
    QCOMPARE(w.fieldValue(Field::TermNper), OptionalDouble(300));
}

void TestLoanWizardModel::termBeyondTheCalendarCannotFinish_data()
{
    QTest::addColumn<QDate>("firstDue");
    QTest::addColumn<double>("periods");
    QTest::addColumn<QString>("lastDue");
    // Used to finish with a last payment in the year 10014: the file saved could not be opened.
    QTest::newRow("300 months from 9990") << QDate(9990, 1, 1) << 300.0 << QString();
    // The same first date with a shorter term is accepted, so the row above fails because of its
    // last payment and not because of its first.
    QTest::newRow("60 months from 9990") << QDate(9990, 1, 1) << 60.0 << QStringLiteral("12/1/9994");
    // The period before the first payment would fall in the year 99.
    QTest::newRow("first payment on 1 January 100") << QDate(100, 1, 1) << 60.0 << QString();
}

void TestLoanWizardModel::termBeyondTheCalendarCannotFinish()
{
    QFETCH(QDate, firstDue);
    QFETCH(double, periods);
    QFETCH(QString, lastDue);
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    typeLoan(w, 100000, 7, 25);
    w.next();
    w.editFirstPaymentDue(day(firstDue.year(), firstDue.month(), firstDue.day()));
    w.editTermNper(periods);
    // An empty last date is how the model reports a term that does not fit the calendar, and Next
    // goes by the same condition.
    QCOMPARE(w.fieldText(Field::LastPaymentDue), lastDue);
    QCOMPARE(w.nextEnabled(), !lastDue.isEmpty());
    LoanDocument doc(&usFormat());
    // finish() is called even when the button is disabled, so its own check is tested as well. It
    // then returns no outcome.
    const auto outcome = w.finish(doc);
    QCOMPARE(outcome.has_value(), !lastDue.isEmpty());
    if (outcome)
        QCOMPARE(doc.invalidField(), QString());
}

// Fills each step once and compares the document with what was typed, field by field.
void TestLoanWizardModel::finishNewWritesTheDocument()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 2);
    w.editTitle(QStringLiteral("Maple Street"));
    w.editComments(QStringLiteral("line 1\r\nline 2"));
    w.editPurchasePrice(200000);
    // The down payment is typed in dollars, so the document must hold 40,000 and the unit dollars,
    // not 20 %.
    w.editDownDollars(40000);
    w.next();
    w.editAnnualRate(7);
    w.editAmortization(25);
    w.next();
    w.editTermNper(60);
    LoanDocument doc(&usFormat());
    // A lump sum is already in the document. Finishing a new loan leaves the list empty, and it
    // does so without asking, since no MessageSink is passed.
    doc.lumpSums.addRecord(QStringLiteral("1/1/2020"), QStringLiteral("100"), day(2020, 1, 1));
    const auto outcome = w.finish(doc);
    QVERIFY(outcome);
    QCOMPARE(outcome->change, WizardOutcome::LoanEdited);
    QCOMPARE(outcome->interestCompound, std::optional(Compounding::SemiAnnual));
    QVERIFY(w.isClosed());
    QCOMPARE(doc.title, QStringLiteral("Maple Street"));
    QCOMPARE(doc.comments, QStringLiteral("line 1\r\nline 2"));
    QCOMPARE(doc.loanType, LoanType::Mortgage);
    QCOMPARE(doc.purchasePrice, OptionalDouble(200000));
    QCOMPARE(doc.downPaymentInPercent, false);
    QCOMPARE(doc.downPayment, OptionalDouble(40000));
    QCOMPARE(doc.insurancePremium, OptionalDouble(0)); // 20 % down
    QCOMPARE(doc.amountBorrowed, OptionalDouble(160000));
    // The loan amount was never typed on step 3: it is 200,000 - 40,000, carried over from step 2
    // without a premium.
    QCOMPARE(doc.loanAmount, 160000.0);
    QCOMPARE(doc.annualRate, 0.07);
    QCOMPARE(doc.amortization, 25.0);
    // The document holds the exact payment, not the one rounded to the cent that the field shows.
    QCOMPARE(doc.basicPayment,
             Functions::levelPayment(Functions::periodicRateOf(0.07, 12, LoanType::Mortgage, Compounding::SemiAnnual),
                                     300, -160000));
    QCOMPARE(doc.periodicRate, Functions::periodicRateOf(0.07, 12, LoanType::Mortgage, Compounding::SemiAnnual));
    QCOMPARE(doc.periodsPerYear, 12.0);
    // The choice for weekly frequencies is written for a monthly loan too, so that it is
    // remembered should the frequency change later.
    QCOMPARE(doc.weeklyPeriodsPerYearChoice, PeriodsPerYearChoice::CalendarYear);
    QCOMPARE(doc.firstPaymentDue, day(2024, 3, 1));
    QCOMPARE(doc.termPayments, 60.0);
    // Number 60 of the payments, 59 months after 3/1/2024. The term of 60 does not touch the
    // amortization of 25 years.
    QCOMPARE(doc.lastPaymentDue, day(2029, 2, 1));
    QCOMPARE(doc.lumpSums.recordCount(), 0);
    QVERIFY2(doc.invalidField().isEmpty(), qPrintable(doc.invalidField()));
}

namespace {
// A document as a Finish of a new wizard leaves it.
void makeDocument(LoanDocument &doc)
{
    // A failed check in this helper leaves only the helper: QTest marks the test as failed, but
    // the calling test goes on with the document as it is.
    LoanWizardModel w(usFormat());
    openNewAt(w, 2);
    w.chooseRoundToCents(false); // unrounded, as a file without the setting
    w.editTitle(QStringLiteral("Old"));
    w.next();
    typeLoan(w, 100000, 7, 25);
    w.next();
    QVERIFY(w.finish(doc));
    // The full term ends on 2/1/2049, so both dates lie inside it. With 120 payments it ends on
    // 2/1/2034, which keeps the date of 2030 and leaves out that of 2040. The records are added
    // after finish(), because finishing a new loan empties the lists.
    const DateValue inTerm = day(2030, 3, 1), afterShortTerm = day(2040, 3, 1);
    doc.rateChanges.addRecord(QStringLiteral("3/1/2030"), QStringLiteral("6"), inTerm);
    doc.lumpSums.addRecord(QStringLiteral("3/1/2040"), QStringLiteral("500"), afterShortTerm);
}
} // namespace

// Opens Properties, goes through every step without an edit and finishes. Loading the document or
// entering a step must not count as a change.
void TestLoanWizardModel::finishPropertiesWithoutChange()
{
    LoanDocument doc(&usFormat());
    makeDocument(doc);
    LoanWizardModel w(usFormat());
    w.openProperties(doc);
    // The fields are filled by openProperties itself, before activate() opens the gate.
    QCOMPARE(w.fieldText(Field::BasicPayment), QStringLiteral("$700.42"));
    QCOMPARE(w.fieldColour(Field::BasicPayment), Colour::Window);
    QCOMPARE(w.fieldValue(Field::TermNper), OptionalDouble(300));
    QVERIFY(!w.flags().loanChanged);
    w.activate();
    w.next();
    w.next();
    QVERIFY(w.nextEnabled());
    w.next();
    const auto outcome = w.finish(doc);
    QVERIFY(outcome);
    QCOMPARE(outcome->change, WizardOutcome::Unchanged); // nothing changed, nothing to save
    // The records stay as they are when the loan did not change.
    QCOMPARE(doc.rateChanges.recordCount(), 1);
}

void TestLoanWizardModel::finishPropertiesTitleOnly()
{
    LoanDocument doc(&usFormat());
    makeDocument(doc);
    LoanWizardModel w(usFormat());
    w.openProperties(doc);
    w.activate();
    w.next();
    // The only edit, and one that no payment depends on. The outcome must tell it apart from an
    // edited loan.
    w.editTitle(QStringLiteral("New title"));
    w.next();
    w.next();
    const auto outcome = w.finish(doc);
    QVERIFY(outcome);
    QCOMPARE(outcome->change, WizardOutcome::TextsEdited); // a new title marks the document changed
    // The compounding is reported only with an edited loan, as in finishNewWritesTheDocument.
    QVERIFY(!outcome->interestCompound);
    QCOMPARE(doc.title, QStringLiteral("New title"));
}

namespace {
// Answers the questions from a queue and keeps their texts.
class Answers final : public MessageSink
{
public:
    // A test counts these texts to learn whether it was asked at all, and searches them for the
    // records the question lists.
    QStringList asked;
    QList<Answer> answers;
    void message(const QString &, const QString &, Icon) override {}
    Answer askYesNoCancel(const QString &text, const QString &, Icon) override
    {
        // With no answer queued the reply is Cancel, so a question that the test did not expect
        // cannot agree to removing records.
        asked << text;
        return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
    }
};

// One edit for each data row, applied to the same document. The rate and the frequency are changed
// on step 3, the term and the first payment date on step 4.
enum class PropertiesEdit
{
    Term299,
    Term120,
    RateOnly,
    FirstDueMonthLater,
    FirstDueOnThe10th,
    TwoWeeklyPayments
};
} // namespace
// Stands outside the anonymous namespace above, as the macro requires, although the enum is
// declared inside it.
Q_DECLARE_METATYPE(PropertiesEdit)

// Regression: Properties dropped a lump sum dated before the first payment (which the lump sums
// dialog allows) whenever the term changed, and cleared every change when the first payment
// date did, without a word.
void TestLoanWizardModel::propertiesKeepsTheRecordsTheLoanApplies_data()
{
    // The rows follow two rules. A lump sum has to fall between the start, one period before the
    // first payment, and the end of the term; a rate change must also fall on a payment date.
    QTest::addColumn<PropertiesEdit>("edit");
    QTest::addColumn<QStringList>("leftOut"); // the lines the question lists; none: no question
    QTest::addColumn<int>("rates");
    QTest::addColumn<int>("lumpSums");
    // The document: paid monthly from 3/1/2024 for 300 periods; a rate change on 3/1/2030, lump
    // sums on 2/15/2024 (after the start, before the first payment) and on 3/1/2040.
    QTest::newRow("term 300 to 299") << PropertiesEdit::Term299 << QStringList() << 1 << 2;
    // At 7.5 % the full count is 301: the payment, 731.5549..., rounds down to 731.55.
    QTest::newRow("rate only, term 300 to 301") << PropertiesEdit::RateOnly << QStringList() << 1 << 2;
    // 120 payments from 3/1/2024 end on 2/1/2034, after the rate change of 2030 and before the
    // lump sum of 2040.
    QTest::newRow("term 120 leaves out the lump sum of 2040")
        << PropertiesEdit::Term120 << QStringList{QStringLiteral("Lump sum on 3/1/2040: $500.00")} << 1 << 1;
    // With the first payment on 4/1/2024 the start is 3/1/2024, so 2/15 is now before the loan.
    // 3/1/2030 is still a payment date.
    QTest::newRow("first payment a month later: the start moves past 2/15")
        << PropertiesEdit::FirstDueMonthLater << QStringList{QStringLiteral("Lump sum on 2/15/2024: $250.00")} << 1
        << 1;
    // The payments now fall on the 10th, so no payment is due on 3/1/2030. The start is 2/10, and
    // both lump sums, which need no payment date, stay.
    QTest::newRow("first payment on the 10th: the rate change is off the payment dates")
        << PropertiesEdit::FirstDueOnThe10th << QStringList{QStringLiteral("Rate change on 3/1/2030: 6.000%")} << 0
        << 2;
    // Paid every two weeks from 3/1/2024: the start is 2/16, and 3/1/2030 is no payment date.
    QTest::newRow("two-weekly payments") << PropertiesEdit::TwoWeeklyPayments
                                         << QStringList{QStringLiteral("Rate change on 3/1/2030: 6.000%"),
                                                        QStringLiteral("Lump sum on 2/15/2024: $250.00")}
                                         << 0 << 1;
}

void TestLoanWizardModel::propertiesKeepsTheRecordsTheLoanApplies()
{
    QFETCH(PropertiesEdit, edit);
    QFETCH(QStringList, leftOut);
    QFETCH(int, rates);
    QFETCH(int, lumpSums);
    LoanDocument doc(&usFormat());
    makeDocument(doc);
    doc.lumpSums.addRecord(QStringLiteral("2/15/2024"), QStringLiteral("250"), day(2024, 2, 15));
    // The record of 2024 was added after that of 2040, so the list is put back into date order
    // before the wizard reads the document.
    doc.lumpSums.sortByDate();
    LoanWizardModel w(usFormat());
    w.openProperties(doc);
    w.activate();
    w.next();
    w.next();
    if (edit == PropertiesEdit::RateOnly)
        w.editAnnualRate(7.5);
    // From 3/1/2024 to 3/1/2030 there are 2191 days, which is 156 x 14 + 7, so the rate change
    // falls midway between two payments.
    if (edit == PropertiesEdit::TwoWeeklyPayments)
        w.chooseFreqOfInst(PaymentFrequency::TwoWeeks);
    w.next();
    if (edit == PropertiesEdit::RateOnly)
        QCOMPARE(w.fieldValue(Field::TermNper), OptionalDouble(301));
    // The term is typed only now, on step 4, because a change on step 3 would replace it with the
    // full count.
    if (edit == PropertiesEdit::Term299 || edit == PropertiesEdit::Term120)
        w.editTermNper(edit == PropertiesEdit::Term299 ? 299 : 120);
    if (edit == PropertiesEdit::FirstDueMonthLater || edit == PropertiesEdit::FirstDueOnThe10th)
        w.editFirstPaymentDue(edit == PropertiesEdit::FirstDueMonthLater ? day(2024, 4, 1) : day(2024, 3, 10));

    Answers answers;
    // A single Yes is queued. In the rows that leave nothing out it must stay unused, which the
    // count of questions below confirms.
    answers.answers = {MessageSink::Answer::Yes};
    const auto outcome = w.finish(doc, &answers);
    QVERIFY(outcome && outcome->change == WizardOutcome::LoanEdited);
    // All records left out are listed in one question, not in one question each.
    QCOMPARE(answers.asked.size(), leftOut.isEmpty() ? 0 : 1);
    for (const QString &line : leftOut)
        QVERIFY2(answers.asked.first().contains(line), qPrintable(answers.asked.first()));
    QCOMPARE(doc.rateChanges.recordCount(), rates);
    QCOMPARE(doc.lumpSums.recordCount(), lumpSums);
    // Whatever the row, the document must agree with its own new term after finishing, not just
    // have the expected number of records.
    QVERIFY2(doc.recordsOutside(doc.termDates()).empty(), "a record the loan does not apply was kept");
}

void TestLoanWizardModel::goingBackFromTheQuestionWritesNothing()
{
    // The term is shortened so that the lump sum of 2040 falls out, and finishing is then tried
    // three times: with no one to ask, with the answer No and with the answer Yes.
    LoanDocument doc(&usFormat());
    makeDocument(doc);
    LoanWizardModel w(usFormat());
    w.openProperties(doc);
    w.activate();
    w.next();
    w.editTitle(QStringLiteral("Shorter"));
    w.next();
    w.next();
    w.editTermNper(120);
    // Without anyone to ask, nothing is removed.
    QVERIFY(!w.finish(doc));
    Answers answers;
    answers.answers = {MessageSink::Answer::No};
    QVERIFY2(!w.finish(doc, &answers), "Go Back closed the wizard");
    QCOMPARE(answers.asked.size(), 1);
    QVERIFY(!w.isClosed());
    // After a No the wizard stays open on step 4 and the document is unchanged as a whole: the
    // question comes before the first value is written, the title included.
    QCOMPARE(w.step(), 4);
    QCOMPARE(doc.title, QStringLiteral("Old"));
    QCOMPARE(doc.termPayments, 300.0);
    QCOMPARE(doc.lumpSums.recordCount(), 1);
    // Back on step 4 the user may finish after all.
    answers.answers = {MessageSink::Answer::Yes};
    const auto outcome = w.finish(doc, &answers);
    QVERIFY(outcome && outcome->change == WizardOutcome::LoanEdited);
    QCOMPARE(doc.title, QStringLiteral("Shorter"));
    // The 120th payment falls 119 months after 3/1/2024. The shorter term and the title typed
    // before the refusal are both still in the wizard.
    QCOMPARE(doc.lastPaymentDue, day(2034, 2, 1));
    QCOMPARE(doc.rateChanges.recordCount(), 1);
    QCOMPARE(doc.lumpSums.recordCount(), 0);
}

// Regression: making the amortization the calculated field of a loan in months switches it to
// years; Finish used to drop that change as "no loan value changed".
void TestLoanWizardModel::choosingCalculatedFieldThatChangesValuesMarksLoanChanged()
{
    LoanWizardModel w(usFormat());
    openNewAt(w, 3);
    // The unit is chosen first, so the 300 typed next means months, the same 25 years as in the
    // other tests.
    w.chooseAmortUnit(AmortUnit::Months);
    typeLoan(w, 100000, 7, 300);
    w.next();
    LoanDocument doc(&usFormat());
    QVERIFY(w.finish(doc));
    QCOMPARE(doc.amortUnit, AmortUnit::Months);

    LoanWizardModel p(usFormat());
    p.openProperties(doc);
    p.activate();
    p.next();
    p.next();
    p.chooseCalculatedField(Calc::BasicPayment);
    // The payment was already the calculated field, and solving it again gives the same value, so
    // the choice alone is no change to the loan.
    QVERIFY2(!p.flags().loanChanged, "re-solving the same payment changes nothing");
    // Here the choice does change a value: the solved amortization is given in years, so 300
    // months turn into 25 years and the unit goes with them.
    p.chooseCalculatedField(Calc::Amortization);
    QVERIFY(p.flags().loanChanged);
    p.next();
    // The document has no rate changes or lump sums, so no question can come up and no sink is
    // needed.
    const auto outcome = p.finish(doc);
    QVERIFY(outcome && outcome->change == WizardOutcome::LoanEdited);
    QCOMPARE(doc.amortUnit, AmortUnit::Years);
}

void TestLoanWizardModel::cancelWritesNothing()
{
    LoanDocument doc(&usFormat());
    makeDocument(doc);
    LoanWizardModel w(usFormat());
    w.openProperties(doc);
    w.activate();
    w.next();
    w.editTitle(QStringLiteral("Changed"));
    // Unlike finish(), cancel() cannot be refused: it returns an outcome directly and closes the
    // wizard.
    const auto outcome = w.cancel();
    QCOMPARE(outcome.change, WizardOutcome::Unchanged);
    // The title typed in the wizard stayed in the model, since the document is written by finish()
    // alone.
    QCOMPARE(doc.title, QStringLiteral("Old"));
    QVERIFY(w.isClosed());
}

// Runs the tests with a QCoreApplication and no display, which is enough because the model is
// driven without widgets. The included moc file is needed since the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestLoanWizardModel)
#include "tst_loanwizardmodel.moc"
