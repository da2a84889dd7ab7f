// The wiring of the loan data wizard dialog: buttons, colours, focus, and runLoanWizard.
#include "core/appstate.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/loanlimits.h"
#include "core/messagesink.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"
#include "ui/wizard/loanwizarddialog.h"
#include "ui/wizard/loanwizard.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// The format is built on the first call and lives until the program ends, so a document may keep
// the address it is given here. The date pattern is spelled out so that expected texts such as
// "2/1/2032" don't hang on the locale's own short form.
const DisplayFormat &usFormat()
{
    static const DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("M/d/yyyy"));
    return format;
}

// Searches the whole tree below the dialog by object name, and a widget of another type than T
// counts as not found. A miss aborts the run through qFatal, so callers use the result without a
// null check. Plain QWidget is enough where a test asks for enabled state, focus or position.
template <typename T = QWidget>
T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Types into a box as the user does: focus, replace the contents, type, leave.
void type(QWidget *dialog, const char *name, const QString &text)
{
    auto *edit = child<QLineEdit>(dialog, name);
    edit->setFocus();
    // Selecting and deleting first clears what the box already shows; otherwise the new text would
    // be added to a formatted value such as "$700.42".
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Tab takes the focus off the box. Callers read the formatted text afterwards: "100000" typed
    // here is compared with "$100,000.00".
    QTest::keyClick(edit, Qt::Key_Tab);
}

// The same button is Finish on step 4, so this call also ends the wizard there. While the button
// is disabled the click has no effect, which the refused date row relies on.
void clickNext(QWidget *dialog) { QTest::mouseClick(child<QPushButton>(dialog, "nextButton"), Qt::LeftButton); }
void clickBack(QWidget *dialog) { QTest::mouseClick(child<QPushButton>(dialog, "backButton"), Qt::LeftButton); }

// Reads the background from the widget's own palette, so the tests see what the wizard set on the
// box without grabbing pixels.
QColor base(QWidget *dialog, const char *name) { return child(dialog, name)->palette().color(QPalette::Base); }

// The arrows checked, by name: exactly the calculated field's.
QStringList checkedArrows(QWidget *dialog)
{
    QStringList names;
    for (const char *name : {"calculateLoanAmountButton", "calculateAnnualRateButton", "calculateAmortizationButton", "calculateBasicPaymentButton"}) {
        auto *arrow = child<QToolButton>(dialog, name);
        // A plain button would report "not checked" and pass unnoticed. Putting a sentence in the
        // list instead makes the comparison fail with the reason in its output.
        if (!arrow->isCheckable())
            names << QStringLiteral("%1 not checkable").arg(QLatin1String(name));
        else if (arrow->isChecked())
            names << QLatin1String(name);
    }
    return names;
}

// What a screen reader says as the focus lands: the names from the window down to the control
// that has the focus.
QString heardOnFocus()
{
    QStringList path;
    // Climbs from the focused control to the root. Prepending puts the outermost name first, and
    // nodes without a name are skipped, as is the application object. With nothing focused the
    // loop doesn't start and the result is empty.
    for (QAccessibleInterface *n = QAccessible::queryAccessibleInterface(QApplication::focusWidget()); n;
         n = n->parent())
        if (!n->text(QAccessible::Name).isEmpty() && n->role() != QAccessible::Application)
            path.prepend(n->text(QAccessible::Name));
    return path.join(QStringLiteral(" / "));
}

// Focus and shortcut checks need an active window, so the tests that build the dialog themselves
// call this before sending keys. QVERIFY returns from this helper alone: a failure is recorded,
// but the calling test goes on to its next line.
void showActive(QWidget *dialog)
{
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

// Runs `steps` on the wizard once runLoanWizard has shown it.
void whenShown(std::function<void(QWidget *)> steps)
{
    // A zero timer fires once an event loop runs, here the one inside runLoanWizard, so whenShown
    // has to be called before it. The steps are captured by copy because this function has
    // returned by then. They must end by closing the dialog, since runLoanWizard gives its outcome
    // when the wizard is done.
    QTimer::singleShot(0, [steps] {
        // The dialog is made inside runLoanWizard, so the test has no pointer to it and takes the
        // modal window on top.
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        steps(dialog);
    });
}

} // namespace

// Two ways of driving the wizard are used. Tests of one dialog build LoanWizardDialog on the
// stack, show it with showActive and look at its widgets or model directly. Tests of the outcome
// queue their steps with whenShown and then call runLoanWizard, which blocks until those steps
// close the window. The settings store is shared by the whole run, so a test that depends on a
// stored value sets or removes it first.
class TestLoanWizardDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QTest calls this after each test function and after each row of a data-driven one.
    void cleanup();
    void nextEnablingOnSteps3And4();
    void backDoesNotRerunEntryActions();
    void coloursShown();
    void calculatedFieldArrows();
    void cancelLeavesNoWindow();
    void finishSavesCompoundingForTheNextLoan();
    void newDocumentTakesTheRoundingSetting();
    void propertiesAsksBeforeRemovingChanges();
    void calculatedFieldFromTheKeyboard();
    void stepChangeIsAnnounced();
    // A slot ending in _data fills the table for the slot with the same name without the ending,
    // which then runs once per row. Renaming one without the other breaks the pair.
    void firstPaymentDueAsTyped_data();
    void firstPaymentDueAsTyped();
    void interestRateInTheLocale_data();
    void interestRateInTheLocale();
    void accessKeysReachTheFields_data();
    void accessKeysReachTheFields();
    void fixedAndCentredOnTheScreen();
    void titleLongerThanTheBox_data();
    void titleLongerThanTheBox();
    void tabGoesFromFieldToField();
    void downPaymentUnits_data();
    void downPaymentUnits();
    void notesUnderTheirFields();

private:
    // A member, so that the folder outlives the test functions; it is deleted with its contents
    // when the test object is destroyed.
    QTemporaryDir m_config;
};

void TestLoanWizardDialog::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Settings kept under the XDG configuration folder go to the temporary one instead of the
    // user's. This has to happen before the first test opens the store.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

// Hidden windows are in topLevelWidgets too, so a dialog that was closed but not destroyed fails
// here. Dialogs built on a test's stack are gone by now; those from runLoanWizard may need their
// deferred deletion delivered first.
void TestLoanWizardDialog::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<LoanWizardDialog *>(w), "a wizard window was left behind");
}

// Goes through the four steps with a plain loan and checks at each one where the focus lands and
// when Next can be used, then what Finish writes to the document.
void TestLoanWizardDialog::nextEnablingOnSteps3And4()
{
    LoanDocument doc(&usFormat());
    // The last argument is the compounding the wizard starts with; "0" is semi-annual. Passing it
    // keeps the figures below independent of stored settings.
    LoanWizardDialog dialog(doc, false, QStringLiteral("0"));
    showActive(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Loan Data Wizard - Step 1 of 4"));
    QVERIFY(!child(&dialog, "backButton")->isEnabled());
    QVERIFY(child<QPushButton>(&dialog, "nextButton")->isDefault());
    QCOMPARE(dialog.focusWidget(), child(&dialog, "compoundingCombo"));
    clickNext(&dialog);
    QCOMPARE(dialog.focusWidget(), child(&dialog, "titleEdit"));
    clickNext(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Loan Data Wizard - Step 3 of 4"));
    QCOMPARE(dialog.focusWidget(), child(&dialog, "loanAmountEdit"));
    QVERIFY2(!child(&dialog, "nextButton")->isEnabled(), "step 3 starts empty");

    type(&dialog, "loanAmountEdit", QStringLiteral("100000"));
    type(&dialog, "annualRateEdit", QStringLiteral("7"));
    // Two of the three inputs are not enough. The payment is the calculated field at first, so
    // amount, rate and amortization must all be there before it can be solved.
    QVERIFY(!child(&dialog, "nextButton")->isEnabled());
    type(&dialog, "amortizationEdit", QStringLiteral("25"));
    QVERIFY(child(&dialog, "nextButton")->isEnabled());
    // Semi-annual compounding at 7 % gives 1.035 per half year, so the monthly rate is the sixth
    // root of 1.035 less 1, or .57500395 %. Over 25 years of monthly payments that makes $700.42
    // on $100,000.
    QCOMPARE(child<QLineEdit>(&dialog, "basicPaymentEdit")->text(), QStringLiteral("$700.42"));
    QCOMPARE(child<QLineEdit>(&dialog, "periodicRateEdit")->text(), QStringLiteral(".57500395%"));
    QCOMPARE(child<QLineEdit>(&dialog, "loanAmountEdit")->text(), QStringLiteral("$100,000.00"));

    clickNext(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Loan Data Wizard - Step 4 of 4"));
    QCOMPARE(child<QPushButton>(&dialog, "nextButton")->text(), QStringLiteral("F&inish"));
    QVERIFY(child(&dialog, "nextButton")->isEnabled());
    QCOMPARE(dialog.focusWidget(), child(&dialog, "firstPaymentDueEdit"));
    // The term starts at the full amortization: 25 years of 12 payments.
    QCOMPARE(child<QLineEdit>(&dialog, "termPaymentsEdit")->text(), QStringLiteral("300"));

    clickNext(&dialog); // Finish
    // Finish closes the dialog as accepted. The outcome then says what kind of change was made,
    // and the document holds plain numbers instead of the formatted texts.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.outcome().change, WizardOutcome::LoanEdited);
    QCOMPARE(doc.loanAmount, 100000.0);
    QCOMPARE(doc.termPayments, 300.0);
}

// Entering step 3 for the first time fills the loan amount from step 2. The test makes sure that
// going back and forward again doesn't overwrite an amount typed since.
void TestLoanWizardDialog::backDoesNotRerunEntryActions()
{
    LoanDocument doc(&usFormat());
    LoanWizardDialog dialog(doc, false, QStringLiteral("0"));
    showActive(&dialog);
    clickNext(&dialog);
    type(&dialog, "purchasePriceEdit", QStringLiteral("200000"));
    type(&dialog, "downPercentEdit", QStringLiteral("10"));
    // $200,000 less 10 % leaves $180,000. The remaining $5,580 is the insurance premium, 3.1 % of
    // that sum, added to the amount borrowed.
    QCOMPARE(child<QLineEdit>(&dialog, "amountBorrowedEdit")->text(), QStringLiteral("$185,580.00"));
    clickNext(&dialog);
    // Compared as a number, so the formatting of the box plays no part.
    QCOMPARE(child<NumericEdit>(&dialog, "loanAmountEdit")->value(), OptionalDouble(185580));
    type(&dialog, "loanAmountEdit", QStringLiteral("150000"));
    clickBack(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Loan Data Wizard - Step 2 of 4"));
    // Step 2 shows the loan amount typed in step 3 as the amount borrowed.
    QCOMPARE(child<QLineEdit>(&dialog, "amountBorrowedEdit")->text(), QStringLiteral("$150,000.00"));
    clickNext(&dialog);
    // Had the entry action run again from the price and down payment, this would be back at
    // 185580.
    QCOMPARE(child<NumericEdit>(&dialog, "loanAmountEdit")->value(), OptionalDouble(150000));
    dialog.reject();
}

// Each colour stands for how a typed value compares with the calculated one: plain when equal, the
// tooltip background for a larger payment or a shorter term, pink for a payment that is too small.
void TestLoanWizardDialog::coloursShown()
{
    LoanDocument doc(&usFormat());
    LoanWizardDialog dialog(doc, false, QStringLiteral("0"));
    showActive(&dialog);
    clickNext(&dialog);
    clickNext(&dialog);
    type(&dialog, "loanAmountEdit", QStringLiteral("100000"));
    type(&dialog, "annualRateEdit", QStringLiteral("7"));
    type(&dialog, "amortizationEdit", QStringLiteral("25"));
    // The expected colours come from the dialog's palette because they vary with the desktop
    // theme; the pink is a fixed colour.
    const QPalette p = dialog.palette();
    QCOMPARE(base(&dialog, "basicPaymentEdit"), p.color(QPalette::Base));
    type(&dialog, "basicPaymentEdit", QStringLiteral("800"));
    QCOMPARE(base(&dialog, "basicPaymentEdit"), p.color(QPalette::ToolTipBase));
    // The first month's interest is 100,000 times .57500395 %, about $575.00, so a payment of $500
    // would not even cover it.
    type(&dialog, "basicPaymentEdit", QStringLiteral("500"));
    QCOMPARE(base(&dialog, "basicPaymentEdit"), QColor(255, 192, 192));
    // Typing the calculated amount by hand brings the plain background back; the colour follows
    // the value and not the fact that the box was edited.
    type(&dialog, "basicPaymentEdit", QStringLiteral("700.42"));
    QCOMPARE(base(&dialog, "basicPaymentEdit"), p.color(QPalette::Base));
    clickNext(&dialog);
    QCOMPARE(base(&dialog, "termPaymentsEdit"), p.color(QPalette::Base));
    type(&dialog, "termPaymentsEdit", QStringLiteral("60"));
    QCOMPARE(base(&dialog, "termPaymentsEdit"), p.color(QPalette::ToolTipBase));
    // 60 monthly payments are 5 years. The space at the end belongs to the text the box shows.
    QCOMPARE(child<QLineEdit>(&dialog, "yearsEdit")->text(), QStringLiteral("5 Years "));
    dialog.reject();
}

// Follows the arrow that marks the calculated field as it is moved with the mouse and then with a
// key, and checks that the field it leaves can be typed in again.
void TestLoanWizardDialog::calculatedFieldArrows()
{
    LoanDocument doc(&usFormat());
    LoanWizardDialog dialog(doc, false, QStringLiteral("0"));
    showActive(&dialog);
    clickNext(&dialog);
    clickNext(&dialog);
    auto *loanArrow = child<QToolButton>(&dialog, "calculateLoanAmountButton");
    auto *paymentArrow = child<QToolButton>(&dialog, "calculateBasicPaymentButton");
    QCOMPARE(loanArrow->toolTip(), QStringLiteral("Calculate Loan Amount"));
    // The icons are compared as rendered images. These two are kept so that, after the click, each
    // arrow can be checked against the look the other one had.
    const QImage dimmed = loanArrow->icon().pixmap(20).toImage();
    const QImage highlighted = paymentArrow->icon().pixmap(20).toImage();
    QVERIFY2(dimmed != highlighted, "the calculated field's arrow looks different");
    // A new loan starts with the payment as the calculated field.
    QCOMPARE(checkedArrows(&dialog), QStringList{QStringLiteral("calculateBasicPaymentButton")});
    QTest::mouseClick(loanArrow, Qt::LeftButton);
    // Read-only, and reached by Tab all the same.
    QVERIFY(child<QLineEdit>(&dialog, "loanAmountEdit")->isReadOnly());
    QVERIFY(child(&dialog, "loanAmountEdit")->isEnabled());
    QCOMPARE(loanArrow->icon().pixmap(20).toImage(), highlighted);
    QCOMPARE(paymentArrow->icon().pixmap(20).toImage(), dimmed);
    QCOMPARE(checkedArrows(&dialog), QStringList{QStringLiteral("calculateLoanAmountButton")});
    // An ordinary checkable button would switch off on a second click and leave no field to
    // calculate.
    QTest::mouseClick(loanArrow, Qt::LeftButton); // the calculated field's own arrow stays checked
    QCOMPARE(checkedArrows(&dialog), QStringList{QStringLiteral("calculateLoanAmountButton")});
    QTest::mouseClick(child<QToolButton>(&dialog, "calculateAmortizationButton"), Qt::LeftButton);
    QVERIFY(!child<QLineEdit>(&dialog, "loanAmountEdit")->isReadOnly());
    QVERIFY(child<QLineEdit>(&dialog, "amortizationEdit")->isReadOnly());
    // The unit belongs to the amortization, so it is locked along with it while that is the
    // calculated field.
    QVERIFY(!child(&dialog, "amortUnitCombo")->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_2, Qt::AltModifier); // Calculate Interest Rate
    QTRY_VERIFY(child<QLineEdit>(&dialog, "annualRateEdit")->isReadOnly()); // the key clicks the arrow
    QVERIFY(!child<QLineEdit>(&dialog, "amortizationEdit")->isReadOnly());
    dialog.reject();
}

void TestLoanWizardDialog::cancelLeavesNoWindow()
{
    LoanDocument doc(&usFormat());
    whenShown([](QWidget *dialog) {
        clickNext(dialog);
        type(dialog, "titleEdit", QStringLiteral("Not kept"));
        // Escape rejects a QDialog, the same as Cancel.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const WizardOutcome outcome = runLoanWizard(doc, false, nullptr);
    QCOMPARE(outcome, WizardOutcome::Unchanged);
    // The title was typed on step 2 and the wizard then left, so it must not have reached the
    // document.
    QVERIFY(doc.title.isEmpty());
    // Objects given to deleteLater go away when an event loop next handles them. Delivering those
    // events here lets cleanup see the windows that are really left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Three wizards run in a row on the same store: one with nothing stored that is cancelled, one
// that is finished with another choice, and one that must open with that choice.
void TestLoanWizardDialog::finishSavesCompoundingForTheNextLoan()
{
    // Nothing stored yet: the locale's country decides (a U.S. user used to start semi-annually).
    openSettingsStore()->remove(QStringLiteral("Settings/Interest Compound"));
    LoanDocument us(&usFormat());
    whenShown([](QWidget *dialog) {
        QCOMPARE(child<QComboBox>(dialog, "compoundingCombo")->currentText(), QStringLiteral("Monthly (United States)"));
        QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    });
    // Cancelling must not store the "Monthly" shown in this run, or the Canadian loan below would
    // not start semi-annually.
    QCOMPARE(runLoanWizard(us, false, nullptr), WizardOutcome::Unchanged);

    // Without a stored choice the country picks the compounding, so Canada gives another default
    // than the United States above.
    const DisplayFormat canada(QLocale(QLocale::French, QLocale::Canada));
    LoanDocument doc(&canada);
    whenShown([](QWidget *dialog) {
        auto *compounding = child<QComboBox>(dialog, "compoundingCombo");
        QCOMPARE(compounding->currentText(), QStringLiteral("Semi-Annually (Canada)"));
        // "Annually" is the entry just above the Canadian one. The combo box has the focus on step
        // 1, and Up changes its selection without opening the list.
        QTest::keyClick(compounding, Qt::Key_Up); // "Annually"
        clickNext(dialog);
        clickNext(dialog);
        type(dialog, "loanAmountEdit", QStringLiteral("100000"));
        type(dialog, "annualRateEdit", QStringLiteral("7"));
        type(dialog, "amortizationEdit", QStringLiteral("25"));
        clickNext(dialog);
        // The second of these clicks is Finish; it closes the wizard and lets runLoanWizard
        // return.
        clickNext(dialog);
    });
    const WizardOutcome outcome = runLoanWizard(doc, false, nullptr);
    QCOMPARE(outcome, WizardOutcome::LoanEdited);
    QCOMPARE(doc.compounding, Compounding::Annual);

    LoanDocument next(&usFormat());
    whenShown([](QWidget *dialog) {
        // The United States would give "Monthly" by itself, so "Annually" shows that the stored
        // choice comes before the country.
        QCOMPARE(child<QComboBox>(dialog, "compoundingCombo")->currentText(), QStringLiteral("Annually"));
        QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    });
    QCOMPARE(runLoanWizard(next, false, nullptr), WizardOutcome::Unchanged);
}

// A new document starts with the user's setting; the box on step 4 changes it, and the term's
// full count with it (25 years at 5 %: 300 payments rounded to the cent, 301 without).
void TestLoanWizardDialog::newDocumentTakesTheRoundingSetting()
{
    {
        // The inner braces release the store before the wizard opens it. The compounding is
        // written as well because an earlier test leaves "Annually" behind, which would change the
        // payment counts.
        const auto settings = openSettingsStore();
        writeNewDocumentRounding(*settings, false);
        settings->setValue(QStringLiteral("Settings/Interest Compound"), QStringLiteral("0")); // semi-annual
    }
    LoanDocument doc(&usFormat());
    whenShown([](QWidget *dialog) {
        clickNext(dialog);
        clickNext(dialog);
        type(dialog, "loanAmountEdit", QStringLiteral("100000"));
        type(dialog, "annualRateEdit", QStringLiteral("5"));
        type(dialog, "amortizationEdit", QStringLiteral("25"));
        clickNext(dialog);
        auto *box = child<QCheckBox>(dialog, "roundToCentsCheck");
        QVERIFY(!box->isChecked());
        QCOMPARE(child<QLineEdit>(dialog, "termPaymentsEdit")->text(), QStringLiteral("301"));
        // Space toggles the check box from the keyboard, and the term is recounted at once,
        // without leaving the step.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(child<QLineEdit>(dialog, "termPaymentsEdit")->text(), QStringLiteral("300"));
        clickNext(dialog);
    });
    QCOMPARE(runLoanWizard(doc, false, nullptr), WizardOutcome::LoanEdited);
    QVERIFY(doc.roundToCents);
    QCOMPARE(doc.termPayments, 300.0);
    const auto settings = openSettingsStore();
    // Turns rounding back on for the tests that follow, since they use the same store.
    writeNewDocumentRounding(*settings, true);
}

// Properties with a term that leaves a lump sum out: the question goes through the main
// window's messages; Go Back keeps the wizard open on step 4, Continue finishes.
void TestLoanWizardDialog::propertiesAsksBeforeRemovingChanges()
{
    // Stands in for the main window's messages with prepared answers: No is Go Back, Yes is
    // Continue. Once the list is used up, further questions get Cancel instead of reading an empty
    // list. The counter shows how often the wizard really asked.
    class Answers final : public MessageSink
    {
    public:
        QList<Answer> answers{Answer::No, Answer::Yes};
        int asked = 0;
        void message(const QString &, const QString &, Icon) override {}
        Answer askYesNoCancel(const QString &, const QString &, Icon) override
        {
            ++asked;
            return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
        }
    } answers;
    LoanDocument doc(&usFormat());
    // Builds the existing loan through the wizard's model, without a window. The calls follow the
    // order a user would: open, activate, two steps forward, the three values, the last step,
    // finish. Finish writes the result into the document.
    LoanWizardModel w(usFormat());
    w.openNew(QStringLiteral("0"), QDate(2024, 3, 1));
    w.activate();
    w.next();
    w.next();
    w.editLoanAmount(100000);
    w.editAnnualRate(7);
    w.editAmortization(25);
    w.next();
    QVERIFY(w.finish(doc));
    // A 300-payment loan opened in March 2024 is still running in March 2040. Cut to 120 payments,
    // it ends about 2034 and leaves this lump sum beyond its term.
    doc.lumpSums.addRecord(QStringLiteral("3/1/2040"), QStringLiteral("500"), Functions::fromQDate(QDate(2040, 3, 1)));

    // The answers are captured by reference, which is sound because runLoanWizard returns before
    // they go out of scope.
    whenShown([&answers](QWidget *dialog) {
        clickNext(dialog);
        clickNext(dialog);
        clickNext(dialog);
        type(dialog, "termPaymentsEdit", QStringLiteral("120"));
        clickNext(dialog); // Finish: Go Back
        // After Go Back the window must still be open on the same step with the typed term kept,
        // so the next click asks the same question again.
        QCOMPARE(answers.asked, 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Loan Data Wizard - Step 4 of 4"));
        clickNext(dialog); // Finish: Continue
    });
    const WizardOutcome outcome = runLoanWizard(doc, true, nullptr, &answers);
    QCOMPARE(answers.asked, 2);
    QCOMPARE(outcome, WizardOutcome::LoanEdited);
    QCOMPARE(doc.termPayments, 120.0);
    // Continue takes the lump sum past the new term out of the document.
    QCOMPARE(doc.lumpSums.recordCount(), 0);
}

// The arrows took no focus and had no key: a keyboard user could solve only the payment.
void TestLoanWizardDialog::calculatedFieldFromTheKeyboard()
{
    using Calc = LoanWizardModel::Calculated;
    LoanDocument doc(&usFormat());
    LoanWizardDialog dialog(doc, false, QStringLiteral("0"));
    showActive(&dialog);
    clickNext(&dialog);
    clickNext(&dialog);
    // Tab reaches the arrows after the step's fields; Space there makes one the calculated field.
    auto *periodicRate = child<QLineEdit>(&dialog, "periodicRateEdit");
    // Starts at the last field that can be reached on the step, so that a single Tab should land
    // on the first arrow. The wait lets the focus settle before the key is sent.
    periodicRate->setFocus();
    QTRY_VERIFY(periodicRate->hasFocus());
    QTest::keyClick(periodicRate, Qt::Key_Tab); // past Periods per Year, disabled for monthly payments
    auto *loanArrow = child<QToolButton>(&dialog, "calculateLoanAmountButton");
    QVERIFY2(loanArrow->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
    QTest::keyClick(loanArrow, Qt::Key_Space);
    QCOMPARE(dialog.model().values().calculatedField, Calc::LoanAmount);
    // Alt+1 to Alt+4 choose the four from the top.
    const std::array<Calc, 4> order = {Calc::LoanAmount, Calc::AnnualRate, Calc::Amortization, Calc::BasicPayment};
    const QStringList arrows = {QStringLiteral("calculateLoanAmountButton"), QStringLiteral("calculateAnnualRateButton"),
                                QStringLiteral("calculateAmortizationButton"), QStringLiteral("calculateBasicPaymentButton")};
    // Runs from Alt+4 down to Alt+1 because Space has just made the loan amount the calculated
    // field. Starting with Alt+1 would find the expected value already there and prove nothing; in
    // this order each key has to change it.
    for (int k = 3; k >= 0; --k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + k), Qt::AltModifier);
        QTRY_COMPARE(dialog.model().values().calculatedField, order[size_t(k)]); // a key clicks after a flash
        QCOMPARE(checkedArrows(&dialog), QStringList{arrows[k]});
    }
    dialog.reject();
}

// Next and Back change the step in the caption and move the focus into the new step's panel,
// which reads its step: a screen reader says "Step 2 of 4" with the field the focus lands on.
// (Qt tells the reader of both, the name change and the focus, when one is listening.)
void TestLoanWizardDialog::stepChangeIsAnnounced()
{
    LoanDocument doc(&usFormat());
    LoanWizardDialog dialog(doc, false, QStringLiteral("0"));
    showActive(&dialog);
    // Three names from the outside in: the window with its caption, the panel of the step, and the
    // focused combo box, which goes by its current entry.
    QCOMPARE(heardOnFocus(), QStringLiteral("Loan Data Wizard - Step 1 of 4 / Step 1 of 4 / Semi-Annually (Canada)"));
    // From the keyboard, the focus goes straight to the new step's field: it used to stop on
    // Back on its way, and a reader said "Back" first.
    QSignalSpy focusMoves(qApp, &QApplication::focusChanged);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(heardOnFocus(),
                 QStringLiteral("Loan Data Wizard - Step 2 of 4 / Step 2 of 4 / Title:")); // a key clicks after a flash
    QCOMPARE(focusMoves.count(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(heardOnFocus(), QStringLiteral("Loan Data Wizard - Step 3 of 4 / Step 3 of 4 / Loan Amount:"));
    QCOMPARE(focusMoves.count(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(heardOnFocus(), QStringLiteral("Loan Data Wizard - Step 2 of 4 / Step 2 of 4 / Title:"));
    QCOMPARE(focusMoves.count(), 3);
    dialog.reject();
}

// Builds each of three date patterns twice, with the box's text selected and not, plus one date
// that does not exist. The last due date is 59 months after the first, as the first payment counts
// among the 60: 3/1/2027 leads to 2/1/2032.
void TestLoanWizardDialog::firstPaymentDueAsTyped_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("selected"); // the box's text selected before typing
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("first"); // invalid: refused, Finish waits for a date
    QTest::addColumn<QString>("last"); // Last Payment Due of a 60-payment term
    for (const bool selected : {true, false}) {
        const char *how = selected ? "selected" : "not selected";
        // Typed without selecting, 3/1/2027 used to give 3/25/1202 (Last Payment Due 4/8/1224).
        QTest::addRow("M/d/yyyy, %s", how) << "M/d/yyyy" << selected << "3/1/2027" << QDate(2027, 3, 1) << "2/1/2032";
        QTest::addRow("dd/MM/yyyy, %s", how)
            << "dd/MM/yyyy" << selected << "01/03/2027" << QDate(2027, 3, 1) << "01/02/2032";
        QTest::addRow("yyyy-MM-dd, %s", how)
            << "yyyy-MM-dd" << selected << "2027-03-01" << QDate(2027, 3, 1) << "2032-02-01";
    }
    QTest::newRow("no 29 February 2027") << "M/d/yyyy" << true << "2/29/2027" << QDate() << "";
}

void TestLoanWizardDialog::firstPaymentDueAsTyped()
{
    QFETCH(QString, format);
    QFETCH(bool, selected);
    QFETCH(QString, typed);
    QFETCH(QDate, first);
    QFETCH(QString, last);
    // Declared before the document, which is given its address, so that it is destroyed after it.
    const DisplayFormat display(QLocale(QLocale::English, QLocale::UnitedStates), format);
    LoanDocument doc(&display);
    LoanWizardDialog dialog(doc, false, QStringLiteral("0"));
    showActive(&dialog);
    clickNext(&dialog);
    clickNext(&dialog);
    type(&dialog, "loanAmountEdit", QStringLiteral("100000"));
    type(&dialog, "annualRateEdit", QStringLiteral("7"));
    type(&dialog, "amortizationEdit", QStringLiteral("25"));
    clickNext(&dialog);
    type(&dialog, "termPaymentsEdit", QStringLiteral("60"));
    auto *date = child<DateEdit>(&dialog, "firstPaymentDueEdit");
    date->setFocus();
    QTRY_VERIFY(date->hasFocus());
    // The helper for typing selects and deletes first, which would hide the case of interest here.
    // This test places the cursor itself: the whole text selected, or the cursor at its end with
    // nothing selected.
    if (selected)
        date->selectAll();
    else
        date->end(false);
    QTest::keyClicks(date, typed);
    // Read before the box is left: the last due date and the Finish button follow the typing. For
    // the refused date the first is empty and the second disabled.
    QCOMPARE(child<QLineEdit>(&dialog, "lastPaymentDueEdit")->text(), last);
    QCOMPARE(child(&dialog, "nextButton")->isEnabled(), first.isValid());
    QTest::keyClick(date, Qt::Key_Tab);
    clickNext(&dialog); // Finish
    if (!first.isValid()) {
        // Leaving the box said which dates it takes.
        QVERIFY2(date->lastNote().contains(QLatin1String("12/31/9999")), qPrintable(date->lastNote()));
        QCOMPARE(date->text(), typed);
        // A dialog that has not been finished also reports Rejected, so this shows that the click
        // on the disabled Finish button did not accept it. The typed text stays in the box for
        // correction.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.reject();
        return;
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Functions::toQDate(doc.firstPaymentDue), first);
}

// The rate is typed with a point, a comma or the keypad's decimal key and must come out as 5.25 in
// the locale's own writing, whichever key was used.
void TestLoanWizardDialog::interestRateInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys"); // "K": the numeric keypad's decimal key
    QTest::addColumn<QString>("shown"); // Interest Rate once left
    // In fr_CA a typed 5.25 used to become 525 (periodic rate 23.94185785 %).
    // A French reader's no-break space before the sign.
    QTest::newRow("fr_CA: 5.25") << "fr_CA"
                                 << "5.25"
                                 << "5,250\u00A0%";
    QTest::newRow("fr_CA: keypad") << "fr_CA"
                                   << "5K25"
                                   << "5,250\u00A0%";
    QTest::newRow("de_DE: 5,25") << "de_DE"
                                 << "5,25"
                                 << "5,250%";
    QTest::newRow("de_DE: keypad") << "de_DE"
                                   << "5K25"
                                   << "5,250%";
    QTest::newRow("en_US: keypad") << "en_US"
                                   << "5K25"
                                   << "5.250%";
}

void TestLoanWizardDialog::interestRateInTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    // No date pattern is given, so the format follows the row's locale.
    const DisplayFormat display{QLocale(locale)};
    LoanDocument doc(&display);
    LoanWizardDialog dialog(doc, false, QStringLiteral("0"));
    showActive(&dialog);
    clickNext(&dialog);
    clickNext(&dialog);
    auto *rate = child<QLineEdit>(&dialog, "annualRateEdit");
    rate->setFocus();
    QTRY_VERIFY(rate->hasFocus());
    // The keys go in one by one because the keypad's decimal key needs a modifier that a plain
    // text can't carry. The "K" in the table stands for it; the other characters are ASCII, so
    // toLatin1 keeps them as they are.
    for (const QChar key : keys) {
        if (key == u'K')
            QTest::keyClick(rate, Qt::Key_Period, Qt::KeypadModifier);
        else
            QTest::keyClick(rate, key.toLatin1());
    }
    QTest::keyClick(rate, Qt::Key_Tab);
    QCOMPARE(rate->text(), shown);
    // The rate is typed before the other two values, so its text is checked with nothing else on
    // the step filled in.
    type(&dialog, "loanAmountEdit", QStringLiteral("100000"));
    type(&dialog, "amortizationEdit", QStringLiteral("25"));
    clickNext(&dialog);
    clickNext(&dialog); // Finish
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The document keeps the rate as a fraction: 5.25 % is 0.0525. A decimal point lost on the way
    // would give 5.25 here.
    QCOMPARE(doc.annualRate, 0.0525);
}

// Some letters are used again on another step: P means Personal Loan on step 1, Basic Payments on
// step 3 and Number of Periods on step 4. The rows check that a key reaches the field of the step
// being shown.
void TestLoanWizardDialog::accessKeysReachTheFields_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("field");
    QTest::newRow("step 1: Interest Compounded") << 1 << int(Qt::Key_C) << "compoundingCombo";
    QTest::newRow("step 1: Personal Loan") << 1 << int(Qt::Key_P) << "personalLoanRadio";
    QTest::newRow("step 2: Title") << 2 << int(Qt::Key_T) << "titleEdit";
    QTest::newRow("step 2: Down Payment") << 2 << int(Qt::Key_D) << "downPercentEdit";
    QTest::newRow("step 2: Amount Borrowed") << 2 << int(Qt::Key_A) << "amountBorrowedEdit";
    QTest::newRow("step 3: Loan Amount") << 3 << int(Qt::Key_L) << "loanAmountEdit";
    QTest::newRow("step 3: Interest Rate") << 3 << int(Qt::Key_R) << "annualRateEdit";
    QTest::newRow("step 3: Amortization") << 3 << int(Qt::Key_M) << "amortizationEdit";
    QTest::newRow("step 3: Basic Payments") << 3 << int(Qt::Key_P) << "basicPaymentEdit";
    QTest::newRow("step 3: Frequency of Installment") << 3 << int(Qt::Key_F) << "frequencyCombo";
    QTest::newRow("step 4: First Payment Due") << 4 << int(Qt::Key_F) << "firstPaymentDueEdit";
    QTest::newRow("step 4: Number of Periods") << 4 << int(Qt::Key_P) << "termPaymentsEdit";
    QTest::newRow("step 4: Round each period to the cent") << 4 << int(Qt::Key_C) << "roundToCentsCheck";
}

void TestLoanWizardDialog::accessKeysReachTheFields()
{
    QFETCH(int, step);
    QFETCH(int, key);
    QFETCH(QString, field);
    LoanDocument doc(&usFormat());
    LoanWizardDialog dialog(doc, false, QStringLiteral("0"));
    showActive(&dialog);
    if (step >= 2)
        clickNext(&dialog);
    if (step >= 3)
        clickNext(&dialog);
    // Next is disabled on an empty step 3, so step 4 can be reached only once the three values are
    // typed. Step 3 itself is tested empty.
    if (step == 4) {
        type(&dialog, "loanAmountEdit", QStringLiteral("100000"));
        type(&dialog, "annualRateEdit", QStringLiteral("7"));
        type(&dialog, "amortizationEdit", QStringLiteral("25"));
        clickNext(&dialog);
    }
    // Confirms the starting point, so that a failed step change isn't taken for a key that doesn't
    // work.
    QCOMPARE(dialog.model().step(), step);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QWidget *target = child(&dialog, field.toLatin1().constData());
    QWidget *focus = QApplication::focusWidget();
    // Focus on a widget inside the target counts too, for a control that passes its focus on to a
    // part of itself.
    QVERIFY2(focus && (focus == target || target->isAncestorOf(focus)),
             qPrintable(QStringLiteral("focus on %1").arg(focus ? focus->objectName() : QStringLiteral("nothing"))));
    dialog.reject();
}

// The wizard opened centred on a small main window (pushed to the screen's edge) with minimize
// and maximize buttons; it is a fixed dialog centred on the screen.
void TestLoanWizardDialog::titleLongerThanTheBox_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("kept");
    QTest::newRow("not edited: kept whole") << false << 40000;
    QTest::newRow("edited: as the box holds it") << true << LoanLimits::kMaxTitleBoxLength;
}

// A file's title longer than the one-line box opens as before; Properties keeps it unless the
// title is edited, and then the box's note says where it was cut.
void TestLoanWizardDialog::titleLongerThanTheBox()
{
    QFETCH(bool, edited);
    QFETCH(int, kept);
    LoanDocument doc(&usFormat());
    // The fields are set directly and then calculated, as a loan that already exists. Together
    // they agree: 25 years of monthly payments are 300, and 700.42 is the payment for this amount
    // and rate.
    doc.loanType = LoanType::Mortgage;
    doc.loanAmount = 100000;
    doc.annualRate = 0.07;
    doc.amortization = 25;
    doc.basicPayment = 700.42;
    doc.firstPaymentDue = Functions::fromQDate(QDate(2025, 1, 1));
    doc.termPayments = 300;
    doc.title = QString(40000, QLatin1Char('t'));
    doc.calculate();
    whenShown([edited](QWidget *dialog) {
        clickNext(dialog);
        auto *title = child<QLineEdit>(dialog, "titleEdit");
        QCOMPARE(title->text().size(), LoanLimits::kMaxTitleBoxLength);
        if (edited) {
            title->setFocus();
            // The box is full, so Backspace has to make room before a letter fits. The letter put
            // back is the one removed: the text ends as it began, and the document must still take
            // the box's title because it was edited.
            QTest::keyClick(title, Qt::Key_End);
            QTest::keyClick(title, Qt::Key_Backspace);
            QTest::keyClicks(title, QStringLiteral("t"));
        }
        // Three clicks from step 2: to step 3, to step 4, and Finish.
        for (int step = 2; step <= 4; ++step)
            clickNext(dialog); // the last is Finish
    });
    const WizardOutcome outcome = runLoanWizard(doc, true, nullptr);
    // Finishing without an edit must report no change and keep all 40,000 characters, though the
    // box could show only part of them.
    QCOMPARE(outcome != WizardOutcome::Unchanged, edited); // a title edit alone changes the document
    QCOMPARE(doc.title.size(), kept);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The owner is a small window in the screen's corner, so a dialog centred on it would be pushed
// against the edge and fail the distance check below.
void TestLoanWizardDialog::fixedAndCentredOnTheScreen()
{
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150); // small and at the corner
    owner.show();
    LoanDocument doc(&usFormat());
    whenShown([](QWidget *dialog) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what makes a window fixed.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        const QRect available = dialog->screen()->availableGeometry();
        const QRect frame = dialog->frameGeometry();
        QVERIFY2(available.contains(frame), "whole on the screen");
        // Centre to centre, across and down added together, up to 40 pixels are allowed, which
        // leaves room for window frames and rounding. The frame's rectangle includes the title
        // bar.
        QVERIFY2((frame.center() - available.center()).manhattanLength() <= 40,
                 qPrintable(QStringLiteral("centre %1,%2").arg(frame.center().x()).arg(frame.center().y())));
        QVERIFY2(available.contains(child(dialog, "cancelButton")->mapToGlobal(QPoint(0, 0))), "Cancel in sight");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(runLoanWizard(doc, false, &owner), WizardOutcome::Unchanged);
}

// Regression: "450000 Tab 4.79 Tab 25" used to put 25 in the rate: the first Tab went to the
// loan amount's Calculate button.
void TestLoanWizardDialog::tabGoesFromFieldToField()
{
    LoanDocument doc(&usFormat());
    LoanWizardDialog dialog(doc, false, QStringLiteral("0"));
    showActive(&dialog);
    clickNext(&dialog);
    clickNext(&dialog);
    QCOMPARE(dialog.focusWidget(), child(&dialog, "loanAmountEdit"));
    // The text goes to whichever widget has the focus and not to a box found by name, so a wrong
    // Tab stop puts a value in the wrong field and the checks below see it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("450000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4.79"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25"));
    QCOMPARE(child<NumericEdit>(&dialog, "loanAmountEdit")->value(), OptionalDouble(450000));
    QCOMPARE(child<NumericEdit>(&dialog, "annualRateEdit")->value(), OptionalDouble(4.79));
    QCOMPARE(child<NumericEdit>(&dialog, "amortizationEdit")->value(), OptionalDouble(25));
    // On, in the order the step reads; the Calculate buttons after its fields, then the buttons.
    QStringList order;
    // Eleven stops lie between the amortization and the loan amount; the twelfth Tab shows that
    // the order closes into a ring.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // Next is in the list because the three values above enabled it. Periods per Year is missing
    // because it is disabled for monthly payments, and Tab passes over disabled widgets.
    QCOMPARE(order,
             (QStringList{"amortUnitCombo", "frequencyCombo", "basicPaymentEdit", "periodicRateEdit", "calculateLoanAmountButton",
                          "calculateAnnualRateButton", "calculateAmortizationButton", "calculateBasicPaymentButton", "backButton", "nextButton",
                          "cancelButton", "loanAmountEdit"}));
    // Their keys stay.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    QTRY_COMPARE(dialog.model().values().calculatedField, LoanWizardModel::Calculated::AnnualRate);
    dialog.reject();
}

// The currency sign stands before or after its box according to the locale. Two rows share the
// same sign on different sides, so the side can't be derived from the sign.
void TestLoanWizardDialog::downPaymentUnits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("currencyFirst");
    QTest::newRow("en_US: $ before") << "en_US"
                                     << "$" << true;
    QTest::newRow("fr_CA: $ after") << "fr_CA"
                                    << "$" << false;
    QTest::newRow("fr_FR: \u20ac after") << "fr_FR" << QString::fromUtf8("\u20ac") << false;
}

// Regression: the dollars box showed no unit while empty, so 20 typed there for 20 % gave a loan
// larger than the house.
void TestLoanWizardDialog::downPaymentUnits()
{
    QFETCH(QString, locale);
    QFETCH(QString, currency);
    QFETCH(bool, currencyFirst);
    const DisplayFormat format{QLocale(locale)};
    LoanDocument doc(&format);
    LoanWizardDialog dialog(doc, false, QStringLiteral("0"));
    showActive(&dialog);
    clickNext(&dialog);
    auto *percentUnit = child<QLabel>(&dialog, "downPercentUnitLabel");
    auto *dollarsUnit = child<QLabel>(&dialog, "downDollarsUnitLabel");
    // The box has to be empty here, because the unit must be visible before anything is typed.
    QVERIFY(child<NumericEdit>(&dialog, "downDollarsEdit")->text().isEmpty());
    QVERIFY(percentUnit->isVisible() && dollarsUnit->isVisible());
    QCOMPARE(percentUnit->text(), QStringLiteral("%"));
    QCOMPARE(dollarsUnit->text(), currency);
    const QWidget *percentBox = child(&dialog, "downPercentEdit"), *dollarsBox = child(&dialog, "downDollarsEdit");
    QVERIFY2(percentUnit->x() > percentBox->x(), "the percent sign after its box");
    // Comparing the order with the flag checks both sides with one line: the sign must be left of
    // the box when the flag is true and must not be when it is false.
    QCOMPARE(dollarsUnit->x() < dollarsBox->x(), currencyFirst);
    dialog.reject();
}

// Checks two notes that warn without blocking: one for a down payment that is too small, one for
// an amortization that looks like months entered as years.
void TestLoanWizardDialog::notesUnderTheirFields()
{
    LoanDocument doc(&usFormat());
    LoanWizardDialog dialog(doc, false, QStringLiteral("0")); // a Canadian mortgage
    showActive(&dialog);
    clickNext(&dialog);
    auto *downNote = child<QLabel>(&dialog, "downPaymentNote");
    QVERIFY(downNote->text().isEmpty());
    type(&dialog, "purchasePriceEdit", QStringLiteral("480000"));
    type(&dialog, "downPercentEdit", QStringLiteral("4"));
    // 4 % of $480,000 is $19,200. The note names $24,000.00, which is 5 % of the price, and typing
    // 5 % below clears it.
    QVERIFY2(downNote->isVisible() && downNote->text().contains(QLatin1String("$24,000.00")),
             qPrintable(downNote->text()));
    // The same words are set as the box's description, so a screen reader can give them with the
    // field.
    QCOMPARE(child(&dialog, "downDollarsEdit")->accessibleDescription(), downNote->text());
    QCOMPARE(child<QLineEdit>(&dialog, "insurancePremiumEdit")->text(), QStringLiteral("4.000%")); // still computed
    type(&dialog, "downPercentEdit", QStringLiteral("5"));
    QVERIFY(downNote->text().isEmpty());

    clickBack(&dialog);
    // The loan type changes what follows: a personal loan offers its amortization in months.
    child<QRadioButton>(&dialog, "personalLoanRadio")->click();
    clickNext(&dialog);
    clickNext(&dialog);
    auto *unit = child<QComboBox>(&dialog, "amortUnitCombo");
    QCOMPARE(unit->currentText(), QStringLiteral("Months"));
    auto *amortizationNote = child<QLabel>(&dialog, "amortizationNote");
    type(&dialog, "amortizationEdit", QStringLiteral("60"));
    QVERIFY(!amortizationNote->isVisible());
    unit->setFocus();
    // Years is the entry above Months. The number stays at 60 and only its unit changes, which is
    // enough to bring up the note.
    QTest::keyClick(unit, Qt::Key_Up); // Years
    QCOMPARE(unit->currentText(), QStringLiteral("Years"));
    QVERIFY(amortizationNote->isVisible());
    QCOMPARE(amortizationNote->text(), QString::fromUtf8("60 years \u2014 did you mean months?"));
    // The note asks but corrects nothing; the typed value is left for the user to decide.
    QCOMPARE(child<NumericEdit>(&dialog, "amortizationEdit")->value(), OptionalDouble(60));
    dialog.reject();
}

// Supplies main with a QApplication, which the widgets need, and runs the slots above in the order
// they are declared. Stored settings therefore pass from one test to the next in that order.
QTEST_MAIN(TestLoanWizardDialog)
#include "tst_loanwizarddialog.moc"
