#include "ui/shell/dialogs/frmtimeleft.h"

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

frmTimeLeft::frmTimeLeft(const LoanDocument &doc, const DisplayFormat &format, int currentRow, MessageSink &messages,
                         QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_doc(doc), m_format(format), m_messages(messages)
{
    setObjectName(QStringLiteral("frmTimeLeft"));
    setWindowTitle(tr("Number of Years/Payments Left"));

    auto *heading = new QLabel(tr("Number of years/payments Left to Amortize the Loan"), this);
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);

    m_cboDate = new QComboBox(this);
    m_cboDate->setObjectName(QStringLiteral("cboDate"));
    // The list's box reads a typed date as every date box does; the list is its drop-down.
    m_typedDate = new DateEdit(m_cboDate);
    m_typedDate->setCalendarPopup(false);
    m_typedDate->setLocale(format.locale());
    m_typedDate->setDisplayFormat(format.dateFormat());
    m_cboDate->setLineEdit(m_typedDate);
    m_cboDate->setInsertPolicy(QComboBox::NoInsert);
    m_cboDate->setCompleter(nullptr);
    m_cboDate->installEventFilter(this);
    m_txtPayments = new QLineEdit(this);
    m_txtYears = new QLineEdit(this);
    m_txtLastPayment = new QLineEdit(this);
    m_txtSchedulePayments = new QLineEdit(this);
    m_txtScheduleLastPayment = new QLineEdit(this);
    m_txtBalance = new QLineEdit(this);
    m_txtPayments->setObjectName(QStringLiteral("txtPayments"));
    m_txtYears->setObjectName(QStringLiteral("txtYears"));
    m_txtLastPayment->setObjectName(QStringLiteral("txtLastPayment"));
    m_txtSchedulePayments->setObjectName(QStringLiteral("txtSchedulePayments"));
    m_txtScheduleLastPayment->setObjectName(QStringLiteral("txtScheduleLastPayment"));
    m_txtBalance->setObjectName(QStringLiteral("txtBalance"));
    for (QLineEdit *field : {m_txtPayments, m_txtYears, m_txtLastPayment, m_txtSchedulePayments,
                             m_txtScheduleLastPayment, m_txtBalance})
        field->setReadOnly(true);
    auto *kept = new QLabel(tr("The payment and the rate of that date kept; later changes are not counted."), this);
    kept->setObjectName(QStringLiteral("lblKept"));
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lblNote"));
    m_note->setWordWrap(true);
    // Room for a note of two lines, so that the dialog keeps its size as notes come and go.
    m_note->setMinimumHeight(2 * m_note->fontMetrics().lineSpacing());
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *form = new QFormLayout;
    form->addRow(tr("&Select the starting date:"), m_cboDate);
    form->addRow(tr("Payments Left:"), m_txtPayments);
    form->addRow(tr("Years Left:"), m_txtYears);
    form->addRow(tr("Last Payment Due:"), m_txtLastPayment);
    form->addRow(kept);
    form->addRow(tr("Payments Left in the Schedule:"), m_txtSchedulePayments);
    form->addRow(tr("Last Payment in the Schedule:"), m_txtScheduleLastPayment);
    form->addRow(tr("Balance on Date:"), m_txtBalance);
    form->addRow(m_note);

    auto *cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject); // Escape closes it as well
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);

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
    m_cboDate->addItems(dates);
    if (schedule.rowCount() > 1)
        m_typedDate->setDateRange(Functions::toQDate(schedule.row(1).date),
                                  Functions::toQDate(schedule.row(schedule.rowCount() - 1).date));
    connect(m_cboDate, &QComboBox::currentIndexChanged, this, &frmTimeLeft::cboDateClick);
    connect(m_typedDate, &DateEdit::dateChanged, this, &frmTimeLeft::dateTyped);
    connect(m_typedDate, &QLineEdit::editingFinished, this, &frmTimeLeft::commitTypedDate);
    const int item = std::clamp(currentRow - 1, 0, std::max(0, int(dates.size()) - 1));
    if (!dates.isEmpty()) {
        if (m_cboDate->currentIndex() == item)
            cboDateClick(item);
        else
            m_cboDate->setCurrentIndex(item);
    }
    WindowPlacement::prepareFixedDialog(this);
}

// QDialog's destructor hides the dialog, and the box losing the focus then finishes its editing:
// by then this dialog's own members are gone, so nothing of it may answer any more.
frmTimeLeft::~frmTimeLeft()
{
    m_typedDate->disconnect(this);
    m_cboDate->disconnect(this);
}

int frmTimeLeft::itemOfDate(QDate date) const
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

void frmTimeLeft::clearFigures()
{
    for (QLineEdit *field : {m_txtPayments, m_txtYears, m_txtLastPayment, m_txtSchedulePayments,
                             m_txtScheduleLastPayment, m_txtBalance})
        field->clear();
}

void frmTimeLeft::dateTyped(QDate date)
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

void frmTimeLeft::commitTypedDate()
{
    const QDate date = m_typedDate->date();
    const int item = itemOfDate(date);
    if (item >= 0 && item != m_cboDate->currentIndex())
        m_cboDate->setCurrentIndex(item);
    if (!date.isValid() || item >= 0)
        return; // a date of the list, or a text the box itself refuses
    m_lastNote = tr("No row of the schedule falls on %1: choose one of the dates in the list.")
                     .arg(m_format.formatDate(Functions::fromQDate(date)));
    RefusalNote::show(m_typedDate, m_lastNote);
}

bool frmTimeLeft::eventFilter(QObject *watched, QEvent *event)
{
    // Enter takes the typed date, and is not taken on to Close.
    if (watched == m_cboDate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_cboDate->view()->isVisible()) {
            if (m_typedDate->commit())
                commitTypedDate();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTimeLeft::cboDateClick(int index)
{
    if (index < 0)
        return;
    {
        const QSignalBlocker quiet(m_typedDate); // the box follows the list
        m_typedDate->setDate(Functions::toQDate(m_doc.schedule.row(index + 1).date));
    }
    showRow(index + 1);
}

void frmTimeLeft::showRow(int row)
{
    const TimeLeft::Result result = TimeLeft::compute(m_doc, row, m_format);
    const QString date = m_format.formatDate(m_doc.schedule.row(row).date);
    // The schedule's own figures, whatever the payment kept gives.
    m_txtSchedulePayments->setText(result.schedulePayments);
    m_txtScheduleLastPayment->setText(result.scheduleLastPayment);
    m_txtBalance->setText(result.balance);
    m_note->clear();
    switch (result.status) {
    case TimeLeft::Result::Status::Ok:
        m_txtPayments->setText(result.payments);
        m_txtYears->setText(result.years);
        m_txtLastPayment->setText(result.lastPayment);
        if (result.row != row)
            m_note->setText(tr("%1 is not a payment date: the time left is counted from the payment of %2.")
                                .arg(date, m_format.formatDate(m_doc.schedule.row(result.row).date)));
        break;
    case TimeLeft::Result::Status::PaymentTooLow:
        for (QLineEdit *field : {m_txtPayments, m_txtYears, m_txtLastPayment})
            field->clear();
        m_messages.message(TimeLeft::tooLowMessage(), applicationTitle());
        break;
    case TimeLeft::Result::Status::NoPaymentRow:
        // Only lump sums follow: nothing to count the time left from.
        for (QLineEdit *field : {m_txtPayments, m_txtYears, m_txtLastPayment})
            field->clear();
        m_note->setText(tr("%1 is not a payment date, and no payment follows it in the schedule.").arg(date));
        break;
    }
}
