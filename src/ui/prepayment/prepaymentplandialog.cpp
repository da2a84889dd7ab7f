#include "ui/prepayment/prepaymentplandialog.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "editing/lumpsumlist.h"
#include "prepayment/prepaymentprivileges.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/resultfield.h"
#include "ui/widgets/windowplacement.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

PrepaymentPlanDialog::PrepaymentPlanDialog(const LoanDocument &doc, const DisplayFormat &format,
                                     const PrivilegeLimits &limits, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_format(format), m_limits(limits)
{
    setObjectName(QStringLiteral("prepaymentPlanDialog"));
    setWindowTitle(tr("Prepayment Plan"));
    const TermDates term = doc.termDates();
    // The first anniversary of the first payment: where a yearly prepayment usually starts.
    const DateValue anniversary = Functions::fromQDate(Functions::toQDate(term.firstDue).addYears(1));
    const DateValue first = std::min(anniversary, term.lastDue);
    using K = NumericFormat::Kind;

    m_lumpGroup = new QGroupBox(tr("&Lump sums"), this);
    m_lumpGroup->setObjectName(QStringLiteral("lumpSumGroup"));
    m_lumpGroup->setCheckable(true);
    m_amount = new NumericEdit({K::Money, 2, 0, LumpSumList::kMaxAmount}, format, this);
    m_amount->setObjectName(QStringLiteral("amountEdit"));
    m_lumpFirst = dateBox(first);
    m_lumpFirst->setObjectName(QStringLiteral("lumpSumFirstEdit"));
    m_lumpMonths = new NumericEdit({K::Whole, 0, 1, PrepaymentPlan::kMaxMonths}, format, this);
    m_lumpMonths->setObjectName(QStringLiteral("lumpSumMonthsEdit"));
    m_lumpMonths->setValue(12);
    m_lumpLast = dateBox(term.lastDue);
    m_lumpLast->setObjectName(QStringLiteral("lumpSumLastEdit"));

    m_increaseGroup = new QGroupBox(tr("&Payment increases"), this);
    m_increaseGroup->setObjectName(QStringLiteral("increaseGroup"));
    m_increaseGroup->setCheckable(true);
    m_increaseGroup->setChecked(false);
    m_percent = new NumericEdit({K::Percent, 3, 0, PrepaymentPlan::kMaxIncreasePercent}, format, this);
    m_percent->setObjectName(QStringLiteral("percentEdit"));
    m_increaseFirst = dateBox(first);
    m_increaseFirst->setObjectName(QStringLiteral("increaseFirstEdit"));
    m_increaseMonths = new NumericEdit({K::Whole, 0, 1, PrepaymentPlan::kMaxMonths}, format, this);
    m_increaseMonths->setObjectName(QStringLiteral("increaseMonthsEdit"));
    m_increaseMonths->setValue(12);
    m_increaseLast = dateBox(term.lastDue);
    m_increaseLast->setObjectName(QStringLiteral("increaseLastEdit"));

    // Each group: the value, then the first date, the months between and the last date.
    auto fill = [this](QGroupBox *group, const QString &valueLabel, QWidget *value, const QString &firstLabel,
                       QWidget *firstBox, const QString &monthsLabel, QWidget *months, const QString &lastLabel,
                       QWidget *lastBox) {
        auto *grid = new QGridLayout(group);
        const std::pair<QString, QWidget *> rows[] = {
            {valueLabel, value}, {firstLabel, firstBox}, {monthsLabel, months}, {lastLabel, lastBox}};
        int r = 0;
        for (const auto &[text, box] : rows) {
            auto *label = new QLabel(text, group);
            label->setBuddy(box);
            grid->addWidget(label, r, 0);
            grid->addWidget(box, r, 1);
            ++r;
        }
        grid->setColumnStretch(1, 1);
        connect(group, &QGroupBox::toggled, this, &PrepaymentPlanDialog::update);
    };
    fill(m_lumpGroup, tr("A&mount:"), m_amount, tr("&First date:"), m_lumpFirst, tr("&Every (months):"), m_lumpMonths,
         tr("La&st date:"), m_lumpLast);
    fill(m_increaseGroup, tr("Pe&rcent:"), m_percent, tr("F&irst date:"), m_increaseFirst, tr("Every (mo&nths):"),
         m_increaseMonths, tr("Las&t date:"), m_increaseLast);

    // Read-only text that Tab reaches: its lines are read where it is, and a change is told on it.
    m_summary = new ResultText(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setAccessibleName(tr("What the plan does"));
    // Six lines, and room for a seventh when the lump sum that repays the loan is lowered.
    m_summary->setFixedHeight(m_summary->fontMetrics().lineSpacing() * 7 + 2);
    m_privileges = new QLabel(this);
    m_privileges->setObjectName(QStringLiteral("privilegeNote"));
    m_privileges->setAccessibleName(tr("Prepayment privileges"));
    m_privileges->setWordWrap(true);
    m_privileges->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_privileges->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_privileges->setFocusPolicy(Qt::StrongFocus);
    // The dialog keeps its size: room for two warnings of two or three lines and the count of the
    // rest.
    m_privileges->setFixedHeight(m_privileges->fontMetrics().lineSpacing() * 6 + 4);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = box->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("OK"));
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lumpGroup);
    layout->addWidget(m_increaseGroup);
    layout->addWidget(m_summary);
    layout->addWidget(m_privileges);
    layout->addStretch(1);
    layout->addWidget(box);

    for (NumericEdit *edit : {m_amount, m_lumpMonths, m_percent, m_increaseMonths})
        connect(edit, &NumericEdit::valueEdited, this, &PrepaymentPlanDialog::update);
    for (DateEdit *edit : {m_lumpFirst, m_lumpLast, m_increaseFirst, m_increaseLast})
        connect(edit, &DateEdit::dateChanged, this, &PrepaymentPlanDialog::update);

    update();
    // Wide enough for the longest line of the summary with a count of three digits.
    const QString widest = PrepaymentPlan::summaryText({}, m_format).split(QLatin1Char('\n')).value(3);
    // (The layout's hint, which the fixed size follows.)
    m_summary->setMinimumWidth(
        std::max(fontMetrics().averageCharWidth() * 90, fontMetrics().horizontalAdvance(widest) + 20));
    WindowPlacement::prepareFixedDialog(this);
    QTimer::singleShot(0, m_amount, [this] { m_amount->setFocus(); });
}

DateEdit *PrepaymentPlanDialog::dateBox(DateValue value)
{
    auto *edit = new DateEdit(this);
    edit->setLocale(m_format.locale());
    edit->setDisplayFormat(m_format.dateFormat());
    // Any date of the loan's schedule; what falls outside the allowed dates is left out and told.
    const TermDates term = m_doc.termDates();
    edit->setDateRange(Functions::toQDate(term.start()), Functions::toQDate(term.lastDue));
    edit->setDate(Functions::toQDate(value));
    return edit;
}

PrepaymentPlan::Plan PrepaymentPlanDialog::plan() const
{
    PrepaymentPlan::Plan plan;
    auto series = [](double value, DateEdit *first, NumericEdit *months, DateEdit *last) {
        return PrepaymentPlan::Series{Functions::fromQDate(first->date()), int(months->value().value_or(0)), value,
                                      Functions::fromQDate(last->date())};
    };
    if (m_lumpGroup->isChecked() && m_amount->value().value_or(0) > 0)
        plan.lumpSums = series(*m_amount->value(), m_lumpFirst, m_lumpMonths, m_lumpLast);
    if (m_increaseGroup->isChecked() && m_percent->value().value_or(0) > 0)
        plan.increases = series(*m_percent->value(), m_increaseFirst, m_increaseMonths, m_increaseLast);
    return plan;
}

QString PrepaymentPlanDialog::unreadDate() const
{
    const std::pair<QGroupBox *, std::array<DateEdit *, 2>> groups[] = {
        {m_lumpGroup, {m_lumpFirst, m_lumpLast}}, {m_increaseGroup, {m_increaseFirst, m_increaseLast}}};
    for (const auto &[group, boxes] : groups) {
        if (!group->isChecked())
            continue;
        for (DateEdit *box : boxes)
            if (!box->date().isValid())
                return box->text().isEmpty() ? box->entry().refusal({}, QString()) : box->refusalOfText();
    }
    return {};
}

void PrepaymentPlanDialog::update()
{
    // A date box that holds no date gives no plan: nothing is computed from what it was before.
    if (const QString why = unreadDate(); !why.isEmpty()) {
        m_result = {};
        m_summary->setResult(why);
        m_privileges->setText(PrepaymentPrivileges::withinText(m_limits));
        m_privileges->setAccessibleDescription(m_privileges->text());
        m_privileges->setToolTip(QString());
        m_warned = false;
        m_ok->setEnabled(false);
        return;
    }
    const PrepaymentPlan::Plan p = plan();
    m_result = PrepaymentPlan::apply(m_doc, p, m_format);
    m_summary->setResult(PrepaymentPlan::summaryText(m_result, m_format));
    const auto excesses = PrepaymentPrivileges::check(m_doc, m_result.tables.lumpSums, m_result.tables.paymentChanges,
                                                      m_limits, m_result.lastPaymentAfter);
    // Shown: the first two; read out and in the tool tip: every one.
    const QString all = PrepaymentPrivileges::notes(excesses, m_limits, m_format);
    m_privileges->setText(excesses.empty() ? PrepaymentPrivileges::withinText(m_limits)
                                           : PrepaymentPrivileges::notes(excesses, m_limits, m_format, 2));
    m_privileges->setAccessibleDescription(excesses.empty() ? m_privileges->text() : all);
    m_privileges->setToolTip(all);
    m_warned = !excesses.empty();
    m_ok->setEnabled(m_result.records() > 0);
}
