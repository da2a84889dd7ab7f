#include "ui/shell/dialogs/timeleftdialog.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "core/timeleft.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/refusalnote.h"
#include "ui/widgets/windowplacement.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TimeLeftDialog::TimeLeftDialog(const LoanDocument &doc, const DisplayFormat &format, int currentRow, MessageSink &messages,
                         QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_doc(doc), m_format(format), m_messages(messages)
{
    setObjectName(QStringLiteral("timeLeftDialog"));
    setWindowTitle(tr("Number of Years/Payments Left"));

    auto *heading = new QLabel(tr("Number of years/payments Left to Amortize the Loan"), this);
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);

    m_dateCombo = new QComboBox(this);
    m_dateCombo->setObjectName(QStringLiteral("dateCombo"));
    // The list's box reads a typed date as every date box does; the list is its drop-down.
    m_typedDate = new DateEdit(m_dateCombo);
    m_typedDate->setCalendarPopup(false);
    m_typedDate->setLocale(format.locale());
    m_typedDate->setDisplayFormat(format.dateFormat());
    m_dateCombo->setLineEdit(m_typedDate);
    m_dateCombo->setInsertPolicy(QComboBox::NoInsert);
    m_dateCombo->setCompleter(nullptr);
    m_dateCombo->installEventFilter(this);
    m_paymentsEdit = new QLineEdit(this);
    m_yearsEdit = new QLineEdit(this);
    m_lastPaymentEdit = new QLineEdit(this);
    m_schedulePaymentsEdit = new QLineEdit(this);
    m_scheduleLastPaymentEdit = new QLineEdit(this);
    m_balanceEdit = new QLineEdit(this);
    m_paymentsEdit->setObjectName(QStringLiteral("paymentsEdit"));
    m_yearsEdit->setObjectName(QStringLiteral("yearsEdit"));
    m_lastPaymentEdit->setObjectName(QStringLiteral("lastPaymentEdit"));
    m_schedulePaymentsEdit->setObjectName(QStringLiteral("schedulePaymentsEdit"));
    m_scheduleLastPaymentEdit->setObjectName(QStringLiteral("scheduleLastPaymentEdit"));
    m_balanceEdit->setObjectName(QStringLiteral("balanceEdit"));
    for (QLineEdit *field : {m_paymentsEdit, m_yearsEdit, m_lastPaymentEdit, m_schedulePaymentsEdit,
                             m_scheduleLastPaymentEdit, m_balanceEdit})
        field->setReadOnly(true);
    auto *kept = new QLabel(tr("The payment and the rate of that date kept; later changes are not counted."), this);
    kept->setObjectName(QStringLiteral("keptLabel"));
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("noteLabel"));
    m_note->setWordWrap(true);
    // Room for a note of two lines, so that the dialog keeps its size as notes come and go.
    m_note->setMinimumHeight(2 * m_note->fontMetrics().lineSpacing());
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *form = new QFormLayout;
    form->addRow(tr("&Select the starting date:"), m_dateCombo);
    form->addRow(tr("Payments Left:"), m_paymentsEdit);
    form->addRow(tr("Years Left:"), m_yearsEdit);
    form->addRow(tr("Last Payment Due:"), m_lastPaymentEdit);
    form->addRow(kept);
    form->addRow(tr("Payments Left in the Schedule:"), m_schedulePaymentsEdit);
    form->addRow(tr("Last Payment in the Schedule:"), m_scheduleLastPaymentEdit);
    form->addRow(tr("Balance on Date:"), m_balanceEdit);
    form->addRow(m_note);

    auto *closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject); // Escape closes it as well
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addSpacing(6);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // One item per data row of the schedule: item k stands for row k + 1.
    QStringList dates;
    const Schedule &schedule = doc.schedule;
    dates.reserve(schedule.rowCount());
    for (int r = 1; r < schedule.rowCount(); ++r)
        dates.append(format.formatDate(schedule.row(r).date));
    m_dateCombo->addItems(dates);
    if (schedule.rowCount() > 1)
        m_typedDate->setDateRange(Functions::toQDate(schedule.row(1).date),
                                  Functions::toQDate(schedule.row(schedule.rowCount() - 1).date));
    connect(m_dateCombo, &QComboBox::currentIndexChanged, this, &TimeLeftDialog::chooseDate);
    connect(m_typedDate, &DateEdit::dateChanged, this, &TimeLeftDialog::dateTyped);
    connect(m_typedDate, &QLineEdit::editingFinished, this, &TimeLeftDialog::commitTypedDate);
    const int item = std::clamp(currentRow - 1, 0, std::max(0, int(dates.size()) - 1));
    if (!dates.isEmpty()) {
        if (m_dateCombo->currentIndex() == item)
            chooseDate(item);
        else
            m_dateCombo->setCurrentIndex(item);
    }
    WindowPlacement::prepareFixedDialog(this);
}

// QDialog's destructor hides the dialog, and the box losing the focus then finishes its editing:
// by then this dialog's own members are gone, so nothing of it may answer any more.
TimeLeftDialog::~TimeLeftDialog()
{
    m_typedDate->disconnect(this);
    m_dateCombo->disconnect(this);
}

int TimeLeftDialog::itemOfDate(QDate date) const
{
    const Schedule &schedule = m_doc.schedule;
    if (!date.isValid())
        return -1;
    const DateValue day = Functions::fromQDate(date);
    for (int r = 1; r < schedule.rowCount(); ++r)
        if (schedule.row(r).date == day)
            return r - 1;
    return -1;
}

void TimeLeftDialog::clearFigures()
{
    for (QLineEdit *field : {m_paymentsEdit, m_yearsEdit, m_lastPaymentEdit, m_schedulePaymentsEdit,
                             m_scheduleLastPaymentEdit, m_balanceEdit})
        field->clear();
}

void TimeLeftDialog::dateTyped(QDate date)
{
    const int item = itemOfDate(date);
    if (item < 0) {
        // Nothing shown belongs to a date other than the one in the box; the note says why.
        clearFigures();
        m_note->setText(date.isValid() ? tr("No row of the schedule falls on %1: choose one of the dates in the list.")
                                             .arg(m_format.formatDate(Functions::fromQDate(date)))
                                       : QString());
        return;
    }
    // The figures follow as the date is typed; the list takes it when the box is left, since
    // choosing an item writes the item's text into the box (2026-03-1, a date of the list on the
    // way to 2026-03-15, became 3/1/2026 and then 3/1/20265).
    showRow(item + 1);
}

void TimeLeftDialog::commitTypedDate()
{
    const QDate date = m_typedDate->date();
    const int item = itemOfDate(date);
    if (item >= 0 && item != m_dateCombo->currentIndex())
        m_dateCombo->setCurrentIndex(item);
    if (!date.isValid() || item >= 0)
        return; // a date of the list, or a text the box itself refuses
    m_lastNote = tr("No row of the schedule falls on %1: choose one of the dates in the list.")
                     .arg(m_format.formatDate(Functions::fromQDate(date)));
    RefusalNote::show(m_typedDate, m_lastNote);
}

bool TimeLeftDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter takes the typed date, and is not taken on to Close.
    if (watched == m_dateCombo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_dateCombo->view()->isVisible()) {
            if (m_typedDate->commit())
                commitTypedDate();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TimeLeftDialog::chooseDate(int index)
{
    if (index < 0)
        return;
    {
        const QSignalBlocker quiet(m_typedDate); // the box follows the list
        m_typedDate->setDate(Functions::toQDate(m_doc.schedule.row(index + 1).date));
    }
    showRow(index + 1);
}

void TimeLeftDialog::showRow(int row)
{
    const TimeLeft::Result result = TimeLeft::compute(m_doc, row, m_format);
    const QString date = m_format.formatDate(m_doc.schedule.row(row).date);
    // The schedule's own figures, whatever the payment kept gives.
    m_schedulePaymentsEdit->setText(result.schedulePayments);
    m_scheduleLastPaymentEdit->setText(result.scheduleLastPayment);
    m_balanceEdit->setText(result.balance);
    m_note->clear();
    switch (result.status) {
    case TimeLeft::Result::Status::Ok:
        m_paymentsEdit->setText(result.payments);
        m_yearsEdit->setText(result.years);
        m_lastPaymentEdit->setText(result.lastPayment);
        if (result.row != row)
            m_note->setText(tr("%1 is not a payment date: the time left is counted from the payment of %2.")
                                .arg(date, m_format.formatDate(m_doc.schedule.row(result.row).date)));
        break;
    case TimeLeft::Result::Status::PaymentTooLow:
        for (QLineEdit *field : {m_paymentsEdit, m_yearsEdit, m_lastPaymentEdit})
            field->clear();
        m_messages.message(TimeLeft::tooLowMessage(), applicationTitle());
        break;
    case TimeLeft::Result::Status::NoPaymentRow:
        // Only lump sums follow: nothing to count the time left from.
        for (QLineEdit *field : {m_paymentsEdit, m_yearsEdit, m_lastPaymentEdit})
            field->clear();
        m_note->setText(tr("%1 is not a payment date, and no payment follows it in the schedule.").arg(date));
        break;
    }
}
