#include "ui/wizard/loanwizarddialog.h"

#include "core/functions.h"
#include "core/loandocument.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/radiotabstop.h"
#include "ui/widgets/storableplaintextedit.h"
#include "ui/widgets/storabletextfilter.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using Field = LoanWizardModel::Field;
using Calc = LoanWizardModel::Calculated;

namespace {

// The picture on the left: a house under a rising curve of repaid principal.
QPixmap wizardPicture(const QSize &size, qreal dpr)
{
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x1d, 0x4e, 0x89));
    g.setColorAt(1, QColor(0x3b, 0x8e, 0xd0));
    p.fillRect(QRectF(QPointF(0, 0), size), g);
    const qreal w = size.width(), h = size.height();
    // Curve of the balance falling to zero.
    QPainterPath curve;
    curve.moveTo(w * 0.1, h * 0.30);
    curve.cubicTo(w * 0.55, h * 0.31, w * 0.8, h * 0.45, w * 0.9, h * 0.62);
    p.setPen(QPen(QColor(255, 255, 255, 90), 3));
    p.drawPath(curve);
    // House.
    const qreal cx = w / 2, base = h * 0.78, hw = w * 0.28;
    QPainterPath house;
    house.moveTo(cx - hw, base);
    house.lineTo(cx - hw, base - hw * 1.1);
    house.lineTo(cx, base - hw * 1.9);
    house.lineTo(cx + hw, base - hw * 1.1);
    house.lineTo(cx + hw, base);
    house.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(house);
    p.setBrush(QColor(0x2a, 0x6a, 0xb0));
    p.drawRect(QRectF(cx - hw * 0.25, base - hw * 0.75, hw * 0.5, hw * 0.75));
    p.drawRect(QRectF(cx - hw * 0.8, base - hw * 0.95, hw * 0.35, hw * 0.3));
    p.drawRect(QRectF(cx + hw * 0.45, base - hw * 0.95, hw * 0.35, hw * 0.3));
    QFont f = p.font();
    f.setPointSizeF(f.pointSizeF() * 2.2);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 220));
    p.drawText(QRectF(0, h * 0.08, w, h * 0.15), Qt::AlignCenter, QStringLiteral("%"));
    return pm;
}

// The calculated-field marker: a left-pointing arrow, blue when highlighted, grey when dimmed.
QIcon arrowIcon(bool highlighted)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(highlighted ? QColor(0x15, 0x65, 0xc0) : QColor(0xb8, 0xb8, 0xb8));
    const QPointF tri[3] = {QPointF(6, 16), QPointF(18, 6), QPointF(18, 26)};
    p.drawPolygon(tri, 3);
    p.drawRect(QRectF(17, 12, 10, 8));
    return QIcon(pm);
}

void setItems(QComboBox *combo, const QStringList &items)
{
    QStringList current;
    for (int i = 0; i < combo->count(); ++i)
        current << combo->itemText(i);
    if (current != items) {
        combo->clear();
        combo->addItems(items);
    }
}

// The name a step's panel reads when the focus enters it, as the caption says it.
QString stepName(int step) { return LoanWizardDialog::tr("Step %1 of 4").arg(step); }

QLabel *readOnlyText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

} // namespace

LoanWizardDialog::LoanWizardDialog(LoanDocument &doc, bool editProperties, const QString &interestCompound, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_doc(doc), m_model(doc.format())
{
    setObjectName(QStringLiteral("loanWizardDialog"));
    setModal(true);

    auto *picture = m_picture = new QLabel;
    picture->setObjectName(QStringLiteral("wizardPicture"));
    picture->setPixmap(wizardPicture(QSize(150, 360), devicePixelRatioF()));
    picture->setFixedSize(150, 360);

    m_steps = new QStackedWidget;
    m_steps->addWidget(createStep1());
    m_steps->addWidget(createStep2());
    m_steps->addWidget(createStep3());
    m_steps->addWidget(createStep4());

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(m_steps, 1);

    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_backButton = new QPushButton(tr("< &Back"));
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_backButton->setAccessibleName(tr("Back")); // without the arrow its caption draws
    m_nextButton = new QPushButton(tr("&Next >"));
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    m_nextButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton *b : {m_backButton, m_nextButton, m_cancelButton})
        b->setMinimumWidth(88);
    m_backButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_backButton);
    buttons->addWidget(m_nextButton);
    buttons->addSpacing(12);
    buttons->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(buttons);

    // The date box shows and reads the display date format, with the locale's month names.
    m_firstPaymentDueEdit->setLocale(doc.format().locale());
    m_firstPaymentDueEdit->setDisplayFormat(doc.format().dateFormat());

    if (editProperties)
        m_model.openProperties(doc);
    else
        m_model.openNew(interestCompound, QDate::currentDate());
    m_titleEdit->setText(m_model.title());
    QString comments = m_model.comments();
    comments.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_commentsEdit->setPlainText(comments);
    showModel();
    connectHandlers();
    setTabOrder();
    m_loading = false;

    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed-size dialog
}

LoanWizardDialog::~LoanWizardDialog() = default;

void LoanWizardDialog::setNewDocumentRounding(bool on)
{
    m_model.setRoundToCents(on);
    showModel();
}

void LoanWizardDialog::setPictureShown(bool shown)
{
    m_picture->setVisible(shown);
    if (QLayout *l = layout())
        l->activate();
}

// ---- Building the steps -------------------------------------------------------------------

NumericEdit *LoanWizardDialog::createNumeric(Field field, const char *name, const QString &toolTip)
{
    NumericFormat format = LoanWizardModel::fieldFormat(field);
    // "25 Years", not "25.000 Years": the box shows the decimals the amortization has.
    format.trimZeros = field == Field::Amortization;
    auto *edit = new NumericEdit(format, m_doc.format());
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(toolTip);
    edit->setMinimumWidth(150);
    m_numeric[size_t(field)] = edit;
    return edit;
}

QLineEdit *LoanWizardDialog::createDisplay(const char *name)
{
    // A result: read-only, and reached by Tab so that it can be read.
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    return edit;
}

QLabel *LoanWizardDialog::createNote(const char *name, int lines)
{
    // A warning that does not refuse the value. With `lines`, that many lines are kept for it
    // (the dialog keeps its size); with none it shows only while it says something, in room the
    // step has to spare.
    auto *note = new QLabel;
    note->setObjectName(QLatin1String(name));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (lines > 0)
        note->setFixedHeight(note->fontMetrics().lineSpacing() * lines + 2);
    else
        note->hide();
    note->setMinimumWidth(note->fontMetrics().averageCharWidth() * 44);
    QPalette p = note->palette();
    p.setColor(QPalette::WindowText, QColor(0xa0, 0x30, 0x00));
    note->setPalette(p);
    return note;
}

QToolButton *LoanWizardDialog::createArrow(Calc field, const char *name, const QString &toolTip)
{
    auto *b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setToolTip(toolTip);
    b->setAutoRaise(true);
    b->setIconSize(QSize(20, 20));
    // In the tab order after its field, with a key of its own (Alt+1 to Alt+4 from the top), so
    // that a keyboard user can choose any of the four as the calculated field.
    b->setFocusPolicy(Qt::StrongFocus);
    const QKeySequence key(QKeyCombination(Qt::AltModifier, Qt::Key(Qt::Key_1 + int(field))));
    b->setShortcut(key);
    // Checked when its field is the calculated one, so that the state is heard as well as seen.
    b->setCheckable(true);
    b->setAccessibleName(toolTip);
    b->setAccessibleDescription(key.toString(QKeySequence::NativeText));
    m_arrows[size_t(field)] = b;
    return b;
}

QWidget *LoanWizardDialog::createStep1()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("step1Panel"));
    page->setAccessibleName(stepName(1));
    auto *tip = readOnlyText(tr("Tip: Mortgages in Canada are compounded\n"
                                "semi-annually, while in the U.S. interest is\n"
                                "compounded each month."));
    tip->setObjectName(QStringLiteral("tipLabel"));

    auto *type = new QGroupBox(tr("Loan Type:"));
    m_personalLoanRadio = new QRadioButton(tr("&Personal Loan"));
    m_personalLoanRadio->setObjectName(QStringLiteral("personalLoanRadio"));
    m_mortgageLoanRadio = new QRadioButton(tr("&Mortgage Loan"));
    m_mortgageLoanRadio->setObjectName(QStringLiteral("mortgageLoanRadio"));
    auto *typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(m_personalLoanRadio);
    typeLayout->addWidget(m_mortgageLoanRadio);

    m_compoundingCombo = new QComboBox;
    m_compoundingCombo->setObjectName(QStringLiteral("compoundingCombo"));
    auto *compounding = new QFormLayout;
    compounding->addRow(tr("Interest &Compounded:"), m_compoundingCombo);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tip);
    layout->addSpacing(12);
    layout->addWidget(type);
    layout->addSpacing(8);
    layout->addLayout(compounding);
    layout->addStretch(1);
    return page;
}

QWidget *LoanWizardDialog::createStep2()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("step2Panel"));
    page->setAccessibleName(stepName(2));
    m_titleEdit = new QLineEdit;
    m_titleEdit->setObjectName(QStringLiteral("titleEdit"));
    m_commentsEdit = new StorablePlainTextEdit;
    m_commentsEdit->setObjectName(QStringLiteral("commentsEdit"));
    m_commentsEdit->setToolTip(tr("Tip: Use Shift-Enter to go to the next line."));
    m_commentsEdit->setTabChangesFocus(true);
    m_commentsEdit->setFixedHeight(72);
    m_commentsEdit->installEventFilter(this);
    StorableTextFilter::attach(m_titleEdit);
    StorableTextFilter::attach(m_commentsEdit);

    // Each box with its unit beside it, empty or not, so that a percent is not typed for dollars;
    // the currency's sign stands where the locale writes it.
    auto unit = [](const QString &text, const char *name) {
        auto *label = new QLabel(text);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    const QLocale &locale = m_doc.format().locale();
    const QString currency = locale.currencySymbol();
    const bool currencyFirst = locale.toCurrencyString(1.0).startsWith(currency);
    auto *down = new QHBoxLayout;
    down->setSpacing(4);
    down->addWidget(createNumeric(Field::DownPercent, "downPercentEdit"));
    down->addWidget(unit(tr("%", "the unit beside the down payment in percent"), "downPercentUnitLabel"));
    down->addSpacing(8);
    QLabel *dollarsUnit = unit(currency, "downDollarsUnitLabel");
    if (currencyFirst)
        down->addWidget(dollarsUnit);
    down->addWidget(createNumeric(Field::DownDollars, "downDollarsEdit"));
    if (!currencyFirst)
        down->addWidget(dollarsUnit);
    m_numeric[size_t(Field::DownPercent)]->setMinimumWidth(90);
    // One label for two boxes: each box reads which of the two it is.
    m_numeric[size_t(Field::DownPercent)]->setAccessibleName(tr("Down Payment in Percent"));
    m_numeric[size_t(Field::DownDollars)]->setAccessibleName(tr("Down Payment in Dollar Amount"));

    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Each label's access key reaches its field.
    form->addRow(tr("&Title:"), m_titleEdit);
    form->addRow(tr("C&omments:"), m_commentsEdit);
    form->addRow(tr("P&urchase Price:"), createNumeric(Field::PurchasePrice, "purchasePriceEdit"));
    auto *downLabel = new QLabel(tr("&Down Payment:"));
    downLabel->setBuddy(m_numeric[size_t(Field::DownPercent)]);
    form->addRow(downLabel, down);
    m_downPaymentNote = createNote("downPaymentNote", 2);
    form->addRow(QString(), m_downPaymentNote);
    form->addRow(tr("CM&HC Premium:"),
                 createNumeric(Field::CMHC, "insurancePremiumEdit", tr("Canada Mortgage and Housing Corporation")));
    form->addRow(tr("&Amount Borrowed:"),
                 createNumeric(Field::AmountBorrowed, "amountBorrowedEdit"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addStretch(1);
    return page;
}

QWidget *LoanWizardDialog::createStep3()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("step3Panel"));
    page->setAccessibleName(stepName(3));
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);

    auto *calcLabel = new QLabel(tr("Calculated field:"));
    calcLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(calcLabel, 0, 2, Qt::AlignCenter);

    m_amortUnitCombo = new QComboBox;
    m_amortUnitCombo->setObjectName(QStringLiteral("amortUnitCombo"));
    m_amortUnitCombo->addItems(LoanWizardModel::amortUnitItems());
    // The unit list stands beside the amortization box under the box's label. A list box reads
    // its current item as its name and takes its name from a label that names it: a label of its
    // own, never shown, says what it is.
    auto *unitName = new QLabel(tr("Amortization Unit"), page);
    unitName->setBuddy(m_amortUnitCombo);
    unitName->hide();
    auto *amortization = new QHBoxLayout;
    amortization->setSpacing(6);
    amortization->addWidget(createNumeric(Field::Amortization, "amortizationEdit"), 1);
    amortization->addWidget(m_amortUnitCombo);

    m_frequencyCombo = new QComboBox;
    m_frequencyCombo->setObjectName(QStringLiteral("frequencyCombo"));
    m_frequencyCombo->addItems(LoanWizardModel::freqOfInstItems());
    m_periodsPerYearCombo = new QComboBox;
    m_periodsPerYearCombo->setObjectName(QStringLiteral("periodsPerYearCombo"));
    auto *periodicRate = createDisplay("periodicRateEdit");
    periodicRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display[size_t(Field::PeriodicRate)] = periodicRate;

    int row = 1;
    auto addRow = [&](const QString &label, QWidget *w, QLayout *l, QToolButton *arrow) {
        auto *text = new QLabel(label);
        QWidget *buddy = w; // the field, or the first of a row of fields
        if (!buddy && l && l->count() > 0)
            buddy = l->itemAt(0)->widget();
        text->setBuddy(buddy);
        grid->addWidget(text, row, 0);
        if (w)
            grid->addWidget(w, row, 1);
        else
            grid->addLayout(l, row, 1);
        if (arrow)
            grid->addWidget(arrow, row, 2, Qt::AlignCenter);
        ++row;
    };
    addRow(tr("&Loan Amount:"), createNumeric(Field::LoanAmount, "loanAmountEdit"), nullptr,
           createArrow(Calc::LoanAmount, "calculateLoanAmountButton", tr("Calculate Loan Amount")));
    addRow(tr("Interest &Rate:"), createNumeric(Field::AnnualRate, "annualRateEdit"), nullptr,
           createArrow(Calc::AnnualRate, "calculateAnnualRateButton", tr("Calculate Interest Rate")));
    addRow(tr("A&mortization:"), nullptr, amortization,
           createArrow(Calc::Amortization, "calculateAmortizationButton", tr("Calculate Amortization")));
    m_amortizationNote = createNote("amortizationNote", 0);
    grid->addWidget(m_amortizationNote, row++, 1, 1, 2);
    addRow(tr("&Frequency of Installment:"), m_frequencyCombo, nullptr, nullptr);
    addRow(tr("Basic &Payments:"), createNumeric(Field::BasicPayment, "basicPaymentEdit"), nullptr,
           createArrow(Calc::BasicPayment, "calculateBasicPaymentButton", tr("Calculate Basic Payment")));
    addRow(tr("Periodic Rate:"), periodicRate, nullptr, nullptr);
    addRow(tr("Periods per &Year:"), m_periodsPerYearCombo, nullptr, nullptr);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget *LoanWizardDialog::createStep4()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("step4Panel"));
    page->setAccessibleName(stepName(4));
    auto *instructions = readOnlyText(tr("1. Enter the Date of the First Payment due.\n"
                                         "\n"
                                         "2. Change the Number of Periods to match the length of\n"
                                         "your term."));
    instructions->setObjectName(QStringLiteral("instructionsLabel"));

    m_firstPaymentDueEdit = new DateEdit;
    m_firstPaymentDueEdit->setObjectName(QStringLiteral("firstPaymentDueEdit"));
    m_firstPaymentDueEdit->setDateRange(Functions::toQDate(Functions::minDate()),
                                     Functions::toQDate(Functions::maxDate()));

    auto *term = new QGroupBox(tr("Term:"));
    auto *form = new QFormLayout(term);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("&First Payment Due:"), m_firstPaymentDueEdit);
    form->addRow(tr("Number of &Periods:"), createNumeric(Field::TermNper, "termPaymentsEdit"));
    m_display[size_t(Field::NumberOfYears)] = createDisplay("yearsEdit");
    m_display[size_t(Field::NumberOfMonths)] = createDisplay("monthsEdit");
    m_display[size_t(Field::LastPaymentDue)] = createDisplay("lastPaymentDueEdit");
    // One label for the term length in years and in months, side by side.
    auto *length = new QHBoxLayout;
    length->addWidget(m_display[size_t(Field::NumberOfYears)]);
    length->addWidget(m_display[size_t(Field::NumberOfMonths)]);
    form->addRow(tr("Term Length:"), length);
    // The term length twice, in years and in months: each reads which.
    m_display[size_t(Field::NumberOfYears)]->setAccessibleName(tr("Term Length in Years"));
    m_display[size_t(Field::NumberOfMonths)]->setAccessibleName(tr("Term Length in Months"));
    form->addRow(tr("Last Payment Due:"), m_display[size_t(Field::LastPaymentDue)]);

    m_roundToCentsCheck = new QCheckBox(tr("Round each period to the &cent"));
    m_roundToCentsCheck->setObjectName(QStringLiteral("roundToCentsCheck"));
    m_roundToCentsCheck->setToolTip(tr("Each period's interest is rounded to the cent, as a lender's statement rounds "
                                   "it, and the last payment of the amortization pays what is left."));

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(instructions);
    layout->addSpacing(10);
    layout->addWidget(term);
    // The loan's own setting, not the term's.
    layout->addSpacing(6);
    layout->addWidget(m_roundToCentsCheck);
    layout->addStretch(1);
    return page;
}

// ---- Wiring -------------------------------------------------------------------------------

void LoanWizardDialog::connectHandlers()
{
    // Each handler: the model applies the rule, then the dialog shows the result. Only the
    // user's own actions are connected (clicked, activated, edited).
    auto after = [this](auto &&rule) {
        return [this, rule](auto &&...args) {
            rule(args...);
            showModel();
        };
    };
    connect(m_personalLoanRadio, &QRadioButton::clicked, this, after([this](bool) { m_model.choosePersonalLoan(); }));
    connect(m_mortgageLoanRadio, &QRadioButton::clicked, this, after([this](bool) { m_model.chooseMortgageLoan(); }));
    connect(m_compoundingCombo, &QComboBox::activated, this, after([this](int i) { m_model.chooseCompounding(i); }));
    // These three lists are in code order.
    connect(m_amortUnitCombo, &QComboBox::activated, this, after([this](int i) {
                if (const auto unit = knownCode<AmortUnit>(i))
                    m_model.chooseAmortUnit(*unit);
            }));
    connect(m_frequencyCombo, &QComboBox::activated, this, after([this](int i) {
                if (const auto frequency = knownCode<PaymentFrequency>(i))
                    m_model.chooseFreqOfInst(*frequency);
            }));
    connect(m_periodsPerYearCombo, &QComboBox::activated, this, after([this](int i) {
                if (const auto choice = knownCode<PeriodsPerYearChoice>(i))
                    m_model.choosePeriodsPerYear(*choice);
            }));
    connect(m_titleEdit, &QLineEdit::textEdited, this, [this](const QString &t) { m_model.editTitle(t); });
    connect(m_commentsEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        QString text = m_commentsEdit->toPlainText();
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n")); // the document keeps CR LF
        m_model.editComments(text);
    });
    // While the box holds no whole date, the wizard has none: Finish waits for one.
    connect(m_firstPaymentDueEdit, &DateEdit::dateChanged, this, after([this](QDate d) {
                m_model.editFirstPaymentDue(d.isValid() ? std::optional<DateValue>(Functions::fromQDate(d))
                                                        : std::nullopt);
            }));

    using Edit = void (LoanWizardModel::*)(OptionalDouble);
    const std::pair<Field, Edit> edits[] = {
        {Field::PurchasePrice, &LoanWizardModel::editPurchasePrice},
        {Field::DownPercent, &LoanWizardModel::editDownPercent},
        {Field::DownDollars, &LoanWizardModel::editDownDollars},
        {Field::CMHC, &LoanWizardModel::editCMHC},
        {Field::AmountBorrowed, &LoanWizardModel::editAmountBorrowed},
        {Field::LoanAmount, &LoanWizardModel::editLoanAmount},
        {Field::AnnualRate, &LoanWizardModel::editAnnualRate},
        {Field::Amortization, &LoanWizardModel::editAmortization},
        {Field::BasicPayment, &LoanWizardModel::editBasicPayment},
        {Field::TermNper, &LoanWizardModel::editTermNper},
    };
    // Copied out, not bound (`auto &[field, edit]`): clang before 16 cannot parse a lambda that
    // captures a structured binding.
    for (const auto &entry : edits) {
        const Field field = entry.first;
        const Edit edit = entry.second;
        NumericEdit *box = m_numeric[size_t(field)];
        connect(box, &NumericEdit::valueEdited, this, after([this, edit](OptionalDouble v) { (m_model.*edit)(v); }));
        // The box being typed in keeps the user's text; when it is left it shows the model's value.
        connect(box, &QLineEdit::editingFinished, this,
                [this, box, field] { box->setValue(m_model.fieldValue(field)); });
    }
    for (int i = 0; i < 4; ++i)
        connect(m_arrows[size_t(i)], &QToolButton::clicked, this,
                after([this, i](bool) { m_model.chooseCalculatedField(Calc(i)); }));
    connect(m_roundToCentsCheck, &QCheckBox::clicked, this, after([this](bool on) { m_model.chooseRoundToCents(on); }));
    connect(m_nextButton, &QPushButton::clicked, this, &LoanWizardDialog::goToNextStep);
    connect(m_backButton, &QPushButton::clicked, this, &LoanWizardDialog::goToPreviousStep);
    connect(m_cancelButton, &QPushButton::clicked, this, &LoanWizardDialog::reject);
}

void LoanWizardDialog::setTabOrder()
{
    // The order the fields are read in, step by step; each step's Calculate arrows after its
    // fields (they keep Alt+1 to Alt+4), and the buttons last.
    const QList<QWidget *> order = {
        m_personalLoanRadio,
        m_mortgageLoanRadio,
        m_compoundingCombo,
        m_titleEdit,
        m_commentsEdit,
        m_numeric[size_t(Field::PurchasePrice)],
        m_numeric[size_t(Field::DownPercent)],
        m_numeric[size_t(Field::DownDollars)],
        m_numeric[size_t(Field::CMHC)],
        m_numeric[size_t(Field::AmountBorrowed)],
        m_numeric[size_t(Field::LoanAmount)],
        m_numeric[size_t(Field::AnnualRate)],
        m_numeric[size_t(Field::Amortization)],
        m_amortUnitCombo,
        m_frequencyCombo,
        m_numeric[size_t(Field::BasicPayment)],
        m_display[size_t(Field::PeriodicRate)],
        m_periodsPerYearCombo,
        m_arrows[0],
        m_arrows[1],
        m_arrows[2],
        m_arrows[3],
        m_firstPaymentDueEdit,
        m_numeric[size_t(Field::TermNper)],
        m_display[size_t(Field::NumberOfYears)],
        m_display[size_t(Field::NumberOfMonths)],
        m_display[size_t(Field::LastPaymentDue)],
        m_backButton,
        m_nextButton,
        m_cancelButton,
    };
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QColor LoanWizardDialog::colourOf(LoanWizardModel::Colour colour) const
{
    switch (colour) {
    case LoanWizardModel::Colour::Info:
        return palette().color(QPalette::ToolTipBase);
    case LoanWizardModel::Colour::LightRed:
        return QColor(255, 192, 192);
    case LoanWizardModel::Colour::InactiveGrey:
        return palette().color(QPalette::Window);
    case LoanWizardModel::Colour::Window:
        break;
    }
    return palette().color(QPalette::Base);
}

void LoanWizardDialog::showModel()
{
    const LoanWizardModel &m = m_model;
    if (windowTitle() != m.caption()) {
        // The caption names the step; a screen reader hears that it changed before the focus
        // moves into the new step's panel, which reads "Step 2 of 4".
        setWindowTitle(m.caption());
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    if (m_steps->currentIndex() != m.step() - 1) {
        // The new step's field is its panel's focus before the panel shows, so that the focus
        // goes straight to it (without it, the focus stops on Back on its way, and a reader
        // says "Back" first).
        stepFocusWidget()->setFocus();
        m_steps->setCurrentIndex(m.step() - 1);
    }
    m_backButton->setEnabled(m.backEnabled());
    m_nextButton->setText(m.nextCaption());
    // Named without the arrow its caption draws ("Next >"), which a screen reader would read out.
    m_nextButton->setAccessibleName(QString(m.nextCaption()).remove(QLatin1Char('&')).remove(QLatin1Char('>')).trimmed());
    m_nextButton->setEnabled(m.nextEnabled());

    m_personalLoanRadio->setChecked(m.values().loanType == LoanType::Personal);
    m_mortgageLoanRadio->setChecked(m.values().loanType == LoanType::Mortgage);
    RadioTabStop::onChecked({m_personalLoanRadio, m_mortgageLoanRadio});
    setItems(m_compoundingCombo, m.compoundingItems());
    m_compoundingCombo->setCurrentIndex(m.compoundingIndex());

    for (int i = 0; i < LoanWizardModel::kFieldCount; ++i) {
        const Field field = Field(i);
        if (NumericEdit *box = m_numeric[size_t(i)]) {
            box->setValue(m.fieldValue(field));
            // A calculated field is read-only, not disabled: it stays in the Tab order, so that
            // the value computed can be read.
            box->setReadOnly(!m.fieldEnabled(field));
            box->setBackgroundColour(colourOf(m.fieldColour(field)));
        } else if (QLineEdit *display = m_display[size_t(i)]) {
            display->setText(m.fieldText(field));
            QPalette p = display->palette();
            p.setColor(QPalette::Base, colourOf(m.fieldColour(field)));
            display->setPalette(p);
        }
    }
    showNote(m_downPaymentNote, m.downPaymentNote(),
             {m_numeric[size_t(Field::DownPercent)], m_numeric[size_t(Field::DownDollars)]});
    showNote(m_amortizationNote, m.amortizationNote(), {m_numeric[size_t(Field::Amortization)]});
    m_amortUnitCombo->setCurrentIndex(codeNumber(m.values().amortUnit));
    m_amortUnitCombo->setEnabled(m.amortUnitEnabled());
    m_frequencyCombo->setCurrentIndex(codeNumber(m.values().frequency));
    setItems(m_periodsPerYearCombo, m.periodsPerYearItems());
    m_periodsPerYearCombo->setCurrentIndex(m.periodsPerYearIndex());
    m_periodsPerYearCombo->setEnabled(m.periodsPerYearEnabled());
    for (int i = 0; i < 4; ++i) {
        const bool calculated = m.values().calculatedField == Calc(i);
        m_arrows[size_t(i)]->setIcon(arrowIcon(calculated));
        m_arrows[size_t(i)]->setChecked(calculated);
    }
    m_roundToCentsCheck->setChecked(m.values().roundToCents);
    if (const auto first = m.values().firstPaymentDue) {
        const QSignalBlocker block(m_firstPaymentDueEdit);
        m_firstPaymentDueEdit->setDate(Functions::toQDate(*first));
    }
}

void LoanWizardDialog::showNote(QLabel *note, const QString &text, const QList<QWidget *> &boxes)
{
    if (note->text() == text)
        return;
    note->setText(text);
    // A note with lines of its own keeps them; the others show only when they say something.
    if (note->minimumHeight() == 0)
        note->setVisible(!text.isEmpty());
    // The boxes the note is about read it after their name.
    for (QWidget *box : boxes)
        box->setAccessibleDescription(text);
    if (!text.isEmpty()) {
        QAccessibleEvent shown(note, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&shown);
    }
}

QWidget *LoanWizardDialog::stepFocusWidget() const
{
    switch (m_model.stepFocus()) {
    case LoanWizardModel::Focus::Compounding:
        return m_compoundingCombo;
    case LoanWizardModel::Focus::Title:
        return m_titleEdit;
    case LoanWizardModel::Focus::LoanAmount:
        return m_numeric[size_t(Field::LoanAmount)];
    case LoanWizardModel::Focus::AnnualRate:
        return m_numeric[size_t(Field::AnnualRate)];
    case LoanWizardModel::Focus::FirstPaymentDue:
        return m_firstPaymentDueEdit;
    }
    return m_compoundingCombo;
}

void LoanWizardDialog::focusStep() { stepFocusWidget()->setFocus(); }

void LoanWizardDialog::goToNextStep()
{
    if (m_model.step() == 4) {
        if (const auto outcome = m_model.finish(m_doc, m_messages)) {
            m_outcome = *outcome;
            done(QDialog::Accepted);
        }
        return;
    }
    m_model.next();
    showModel();
    focusStep();
}

void LoanWizardDialog::goToPreviousStep()
{
    m_model.back();
    showModel();
    focusStep();
}

void LoanWizardDialog::reject()
{
    m_outcome = m_model.cancel();
    QDialog::reject();
}

void LoanWizardDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_model.activate();
    showModel();
    focusStep();
}

bool LoanWizardDialog::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_model.isClosed()) {
        m_model.activate();
        showModel();
    }
    return QDialog::event(event);
}

// In the comments, Enter is the default button as everywhere in the dialog; Shift-Enter
// starts a new line.
bool LoanWizardDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_commentsEdit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                m_commentsEdit->insertPlainText(QStringLiteral("\n"));
            else if (m_nextButton->isEnabled())
                m_nextButton->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
