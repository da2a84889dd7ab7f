#pragma once
// The rules of the loan data wizard without its widgets: the working value behind every field,
// what each field shows (value, enabled state, warning colour), the handlers of the user's edits
// that keep the fields consistent and solve the calculated field, and the step navigation with
// what finish writes into the document. LoanWizardDialog only mirrors this state; the CLI drives it.
#include "core/displayformat.h"
#include "core/loandocument.h"
#include "core/numericformat.h"
#include "core/types.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class MessageSink;

// What closing the wizard did to the document.
enum class WizardOutcome
{
    Unchanged, // Cancel, or a Finish of Properties that changed nothing
    TextsEdited, // Properties: only the title or the comments changed, nothing to compute
    LoanEdited, // Finish wrote the loan's parameters (New always): the schedule is computed again
};

class LoanWizardModel
{
public:
    // The fields whose contents the rules write. The numeric ones come first.
    enum class Field : int
    {
        PurchasePrice,
        DownPercent,
        DownDollars,
        CMHC,
        AmountBorrowed, // step 2
        LoanAmount,
        AnnualRate,
        Amortization,
        BasicPayment, // step 3
        TermNper, // step 4
        PeriodicRate, // display only from here on
        NumberOfYears,
        NumberOfMonths,
        LastPaymentDue,
    };
    static constexpr int kFieldCount = 14;
    static bool isNumeric(Field f) { return int(f) <= int(Field::TermNper); }

    // Background colours by role; the dialog maps them onto the palette.
    enum class Colour
    {
        Window,
        Info,
        LightRed,
        InactiveGrey
    };
    // The field solved from the other three (mintCalculatedField).
    enum class Calculated : qint16
    {
        LoanAmount = 0,
        AnnualRate = 1,
        Amortization = 2,
        BasicPayment = 3
    };
    // The control that gets the focus when a step is shown.
    enum class Focus
    {
        Compounding,
        Title,
        LoanAmount,
        AnnualRate,
        FirstPaymentDue
    };

    // The working values, named as the wizard's variables; a code or flag has a plain name, with
    // the variable's own name beside it.
    struct Values
    {
        LoanType loanType = LoanType::Mortgage; // mintLoanType
        Compounding compounding = Compounding::SemiAnnual; // mintCompounding
        std::optional<int> savedCompoundingIndex;
        OptionalDouble purchasePrice;
        bool downPaymentInPercent = false; // mintDownPaymentUnit; false: in dollars
        OptionalDouble downPercent;
        OptionalDouble downDollars;
        OptionalDouble insurancePremium;
        OptionalDouble amountBorrowed;
        OptionalDouble loanAmount;
        OptionalDouble annualRate; // fraction
        OptionalDouble amortization;
        AmortUnit amortUnit = AmortUnit::Years; // mintAmortUnit
        PaymentFrequency frequency = PaymentFrequency::Monthly; // mintFreqOfInst
        OptionalDouble basicPayment;
        double minimumPayment = 0;
        OptionalDouble periodicRate;
        double periodsPerYear = 0;
        PeriodsPerYearChoice periodsPerYearChoice = PeriodsPerYearChoice::AverageYear; // mintPeriodsPerYearIndex
        // mintPeriodsPerYearIndexTmp: the choice last made for a two-weekly or weekly frequency.
        PeriodsPerYearChoice weeklyPeriodsPerYearChoice = PeriodsPerYearChoice::AverageYear;
        double amortizationPeriods = 0;
        std::optional<DateValue> firstPaymentDue;
        OptionalDouble termPayments;
        std::optional<DateValue> lastPaymentDue;
        Calculated calculatedField = Calculated::BasicPayment; // mintCalculatedField
        bool roundToCents = true; // "Round each period to the cent" (LoanDocument::roundToCents)
    };

    struct Flags
    {
        bool handlersEnabled = false;
        bool rateBasisChanged = false;
        bool amountBorrowedChanged = false;
        bool step3Changed = false;
        bool loanChanged = false;
        bool titleChanged = false;
    };

    // What the caller learns when the wizard closes.
    struct Outcome
    {
        WizardOutcome change = WizardOutcome::Unchanged;
        std::optional<Compounding> interestCompound; // to be saved under "Interest Compound"
    };

    // `format` gives the locale and the display date format (gstrDateFormat); it must outlive
    // the model.
    explicit LoanWizardModel(const DisplayFormat &format);

    // The compounding of a new mortgage where the user has chosen none yet: semi-annual where the
    // locale's country is Canada, monthly elsewhere (the U.S., France, Germany...).
    static Compounding localCompounding(const QLocale &locale);

    // Opening. New: defaults, with the stored "Interest Compound" text (a text that is no code
    // gives the format's localCompounding) and today's date. Properties: the document's values
    // through the setters. Both leave the gate closed and show step 1; activate() opens it when
    // the dialog is shown.
    void openNew(const QString &interestCompound, QDate today);
    void openProperties(const LoanDocument &doc);
    void activate();

    // Handlers of the user's edits. Every one but title and comments does nothing while the
    // gate is closed. Numeric edits pass the field's value, empty when the box is empty.
    void choosePersonalLoan();
    void chooseMortgageLoan();
    void chooseCompounding(int position);
    void editTitle(const QString &text);
    void editComments(const QString &text);
    void editPurchasePrice(OptionalDouble value);
    void editDownPercent(OptionalDouble value);
    void editDownDollars(OptionalDouble value);
    void editCMHC(OptionalDouble value);
    void editAmountBorrowed(OptionalDouble value);
    void editLoanAmount(OptionalDouble value);
    void editAnnualRate(OptionalDouble percent);
    void editAmortization(OptionalDouble value);
    void chooseAmortUnit(AmortUnit unit);
    void chooseFreqOfInst(PaymentFrequency frequency);
    void editBasicPayment(OptionalDouble value);
    void choosePeriodsPerYear(PeriodsPerYearChoice choice);
    void chooseCalculatedField(Calculated field);
    // Empty while the date box holds no whole date: the wizard then has no first payment (and
    // no last one), so finish waits for a date.
    void editFirstPaymentDue(std::optional<DateValue> date);
    void editTermNper(OptionalDouble value);
    // Step 4's "Round each period to the cent". The term's full count follows the setting.
    void chooseRoundToCents(bool on);
    // The setting a new document starts with (the user's, from Options), before the dialog shows.
    void setRoundToCents(bool on);

    // Navigation. next on step 4 is finish; it and next do nothing while the next button is
    // disabled. finish and cancel close the wizard and return what the caller learns.
    void next();
    void back();
    // Properties keeps every record of the document's change tables that the new loan still
    // applies. When it leaves some out (a shorter term, another first payment date or
    // frequency), finish lists them through `messages` and goes on only when the user chooses
    // to; otherwise (or without `messages`) the wizard stays open on step 4 and nothing is
    // written.
    std::optional<Outcome> finish(LoanDocument &doc, MessageSink *messages = nullptr);
    // The records of `doc` that the loan as the wizard now holds it would leave out.
    std::vector<LoanDocument::OutsideRecord> recordsLeftOut(const LoanDocument &doc) const;
    // The question finish asks about them: each record with its date and value.
    QString leftOutMessage(const std::vector<LoanDocument::OutsideRecord> &records) const;
    Outcome cancel();

    // What the dialog shows.
    int step() const { return m_step; }
    QString caption() const;
    bool backEnabled() const { return m_backEnabled; }
    QString nextCaption() const { return m_nextCaption; }
    bool nextEnabled() const { return m_nextEnabled; }
    Focus stepFocus() const; // focusStep
    bool isClosed() const { return m_closed; }

    OptionalDouble fieldValue(Field f) const { return m_fields[size_t(f)].value; }
    // The text the field shows (numeric fields formatted as the edit box shows them).
    QString fieldText(Field f) const;
    Colour fieldColour(Field f) const { return m_fields[size_t(f)].colour; }
    bool fieldEnabled(Field f) const { return m_fields[size_t(f)].enabled; }
    static NumericFormat fieldFormat(Field f);

    const QString &title() const { return m_title; }
    const QString &comments() const { return m_comments; }
    const QStringList &compoundingItems() const { return m_compoundingItems; }
    int compoundingIndex() const { return m_compoundingIndex; } // -1: no selection
    // The position of a compounding in a mortgage's list (which is not in code order), -1 for none.
    static int mortgageCompoundingPosition(Compounding code);
    // The lists of frequencies, units and periods per year are in code order: a position is
    // its code's number.
    static QStringList freqOfInstItems();
    static QStringList amortUnitItems();
    bool amortUnitEnabled() const { return m_amortUnitEnabled; }
    const QStringList &periodsPerYearItems() const { return m_periodsPerYearItems; }
    int periodsPerYearIndex() const { return m_periodsPerYearIndex; }
    bool periodsPerYearEnabled() const { return m_periodsPerYearEnabled; }

    // A note under the down payment of a Canadian mortgage below the minimum an insured mortgage
    // allows, naming that minimum; empty otherwise.
    QString downPaymentNote() const;
    // A note under the amortization of a personal loan typed in years and longer than
    // kLongPersonalLoanYears ("60 years - did you mean months?"); empty otherwise. The
    // amortization is kept as typed either way.
    QString amortizationNote() const;
    static constexpr double kLongPersonalLoanYears = 40;
    // The premium follows the down payment (and the amortization) by Canada's mortgage insurance
    // rules only for a Canadian mortgage, compounded semi-annually; any other loan starts with no
    // premium and keeps the one the user types.
    bool premiumByCanadianRules() const;

    const Values &values() const { return m_values; }
    const Flags &flags() const { return m_flags; }
    const DisplayFormat &format() const { return m_format; }

private:
    struct FieldState
    {
        OptionalDouble value; // numeric fields
        QString text; // display-only fields
        Colour colour = Colour::Window;
        bool enabled = true;
    };

    enum class Edited
    {
        LoanAmount,
        AnnualRate,
        Amortization,
        BasicPayment,
        PeriodsPerYear
    };

    void reset();
    void showStep(int step);

    // Field writes. show() keeps the value as the box holds it and returns it; a value the box
    // cannot hold (outside its range, not finite) leaves it empty and returns empty.
    OptionalDouble show(Field field, OptionalDouble value);
    void clearField(Field field) { m_fields[size_t(field)].value.reset(); }
    void setColour(Field field, Colour c) { m_fields[size_t(field)].colour = c; }
    void setText(Field field, const QString &text) { m_fields[size_t(field)].text = text; }

    // Setters: given a value they store and show it; given empty they compute or default.
    void setLoanType(std::optional<LoanType> type);
    void setCompounding(std::optional<Compounding> code);
    void setPurchasePrice(OptionalDouble value);
    void setDownPercent(OptionalDouble value);
    void setDownDollars(OptionalDouble value);
    void deriveDownPercent();
    void deriveDownDollars();
    void setInsurancePremium(OptionalDouble value);
    // The premium by the rules again, unless the user's own stands; the amount borrowed follows.
    void rederivePremium();
    // After a step-3 change: the premium follows an amortization that crossed 25 years, and a
    // loan amount taken from step 2 follows the amount borrowed; a loan amount of the user's own
    // is shown as step 2's amount borrowed.
    void followStep3();
    double amortizationYears() const;
    void setAmountBorrowed(OptionalDouble value);
    void setLoanAmount(OptionalDouble value);
    void setAnnualRate(OptionalDouble fraction);
    void setAmortization(OptionalDouble value);
    void setAmortUnit(std::optional<AmortUnit> unit);
    void setFrequency(std::optional<PaymentFrequency> frequency);
    void setBasicPayment(OptionalDouble value);
    void setPeriodsPerYear(std::optional<PeriodsPerYearChoice> choice);
    void setFirstPaymentDue(std::optional<DateValue> date);
    void setTermPayments(OptionalDouble value);

    void updatePeriodicRate();
    void updateLastPaymentDue();
    bool termWithinCalendar() const;
    void updateTermLength();
    OptionalDouble computeBasicPayment() const;
    // An accelerated payment's monthly rate and the amortization's months (AcceleratedPayment).
    double acceleratedMonthlyRate() const;
    double acceleratedMonths() const;
    OptionalDouble computeTermPayments() const;
    void updateButtons();

    // Step-2 handler bodies (the price handler runs one of the down-payment ones).
    void downPercentChanged(OptionalDouble value);
    void downDollarsChanged(OptionalDouble value);
    // Step-3 handler bodies, also run for the amount borrowed copied on entering step 3.
    void loanAmountChanged(OptionalDouble value);
    void reSolve(Edited edited);
    void amortizationSteps(OptionalDouble value);
    void selectCompoundingPosition(int position);
    void afterRateBasisEdit(); // the end of every step-1 handler
    int compoundingPeriods() const;

    const DisplayFormat &m_format;
    Values m_values; // the working value behind each field
    Flags m_flags; // the handlers' gate, and the changes next and finish still act on
    std::array<FieldState, kFieldCount> m_fields{};
    QString m_title, m_comments;
    QString m_docTitle, m_docComments;
    bool m_editProperties = false;
    // The premium shown is the user's own (typed, or a document's that the rules would not give).
    bool m_premiumTyped = false;
    // The loan amount is the amount borrowed that step 2 gave, not one typed in step 3.
    bool m_loanFromStep2 = false;
    bool m_following = false; // followStep3 is running
    QDate m_today;

    QStringList m_compoundingItems;
    int m_compoundingIndex = -1;
    bool m_amortUnitEnabled = true;
    QStringList m_periodsPerYearItems;
    int m_periodsPerYearIndex = -1;
    bool m_periodsPerYearEnabled = false;

    int m_step = 1;
    bool m_backEnabled = false;
    bool m_nextEnabled = true;
    QString m_nextCaption = QCoreApplication::translate("LoanWizardModel", "&Next >");
    bool m_closed = false;
};
