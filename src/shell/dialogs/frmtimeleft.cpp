#include "shell/dialogs/frmtimeleft.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "core/timeleft.h"
#include "widgets/dateedit.h"
#include "widgets/refusalnote.h"
#include "widgets/windowplacement.h"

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
    m_txtPayments->setObjectName(QStringLiteral("txtPayments"));
    m_txtYears->setObjectName(QStringLiteral("txtYears"));
    m_txtLastPayment->setObjectName(QStringLiteral("txtLastPayment"));
    for (QLineEdit *field : {m_txtPayments, m_txtYears, m_txtLastPayment})
        field->setReadOnly(true);

    auto *form = new QFormLayout;
    form->addRow(tr("&Select the starting date:"), m_cboDate);
    form->addRow(tr("Payments Left:"), m_txtPayments);
    form->addRow(tr("Years Left:"), m_txtYears);
    form->addRow(tr("Last Payment Due:"), m_txtLastPayment);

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
    const Schedule &schedule = doc.gridMain0;
    dates.reserve(schedule.rowCount());
    for (int r = 1; r < schedule.rowCount(); ++r)
        dates.append(format.FormatDate(schedule.row(r).date));
    m_cboDate->addItems(dates);
    if (schedule.rowCount() > 1)
        m_typedDate->setDateRange(Functions::ToQDate(schedule.row(1).date),
                                  Functions::ToQDate(schedule.row(schedule.rowCount() - 1).date));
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
    const Schedule &schedule = m_doc.gridMain0;
    if (!date.isValid())
        return -1;
    const DateValue day = Functions::FromQDate(date);
    for (int r = 1; r < schedule.rowCount(); ++r)
        if (schedule.row(r).date == day)
            return r - 1;
    return -1;
}

void frmTimeLeft::dateTyped(QDate date)
{
    const int item = itemOfDate(date);
    if (item < 0) {
        // Nothing shown belongs to a date other than the one in the box.
        for (QLineEdit *field : {m_txtPayments, m_txtYears, m_txtLastPayment})
            field->clear();
        return;
    }
    if (item == m_cboDate->currentIndex()) {
        cboDateClick(item);
        return;
    }
    // The list writes its item's text into the box: under a typing that goes on ("2027-01-1" on
    // the way to "2027-01-15") the next key would land after "2027-01-01". The typing stays.
    const QString typed = m_typedDate->text();
    const int cursor = m_typedDate->cursorPosition();
    m_cboDate->setCurrentIndex(item);
    if (m_typedDate->text() != typed) {
        const QSignalBlocker quiet(m_typedDate);
        m_typedDate->setText(typed);
        m_typedDate->setCursorPosition(cursor);
    }
}

void frmTimeLeft::commitTypedDate()
{
    const QDate date = m_typedDate->date();
    if (!date.isValid() || itemOfDate(date) >= 0)
        return; // a date of the list, or a text the box itself refuses
    m_lastNote = tr("No row of the schedule falls on %1: choose one of the dates in the list.")
                     .arg(m_format.FormatDate(Functions::FromQDate(date)));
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
        m_typedDate->setDate(Functions::ToQDate(m_doc.gridMain0.row(index + 1).date));
    }
    const TimeLeft::Result result = TimeLeft::compute(m_doc, index + 1, m_format);
    switch (result.status) {
    case TimeLeft::Result::Status::Ok:
        m_txtPayments->setText(result.payments);
        m_txtYears->setText(result.years);
        m_txtLastPayment->setText(result.lastPayment);
        break;
    case TimeLeft::Result::Status::PaymentTooLow:
        m_messages.message(TimeLeft::tooLowMessage(), applicationTitle());
        break;
    case TimeLeft::Result::Status::NoPaymentRow:
        break; // the fields keep what they showed
    }
}
