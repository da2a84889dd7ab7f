#include "frmtimeleft.h"

#include "displayformat.h"
#include "loandocument.h"
#include "messagesink.h"
#include "timeleft.h"
#include "windowplacement.h"

#include <QComboBox>
#include <QFormLayout>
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
    setWindowTitle(QStringLiteral("Number of Years/Payments Left"));

    auto *heading = new QLabel(QStringLiteral("Number of years/payments Left to Amortize the Loan"), this);
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);

    m_cboDate = new QComboBox(this);
    m_cboDate->setObjectName(QStringLiteral("cboDate"));
    m_txtPayments = new QLineEdit(this);
    m_txtYears = new QLineEdit(this);
    m_txtLastPayment = new QLineEdit(this);
    m_txtPayments->setObjectName(QStringLiteral("txtPayments"));
    m_txtYears->setObjectName(QStringLiteral("txtYears"));
    m_txtLastPayment->setObjectName(QStringLiteral("txtLastPayment"));
    for (QLineEdit *field : {m_txtPayments, m_txtYears, m_txtLastPayment})
        field->setReadOnly(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Select the starting date:"), m_cboDate);
    form->addRow(QStringLiteral("Payments Left:"), m_txtPayments);
    form->addRow(QStringLiteral("Years Left:"), m_txtYears);
    form->addRow(QStringLiteral("Last Payment Due:"), m_txtLastPayment);

    auto *cmdClose = new QPushButton(QStringLiteral("&Close"), this);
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
    connect(m_cboDate, &QComboBox::currentIndexChanged, this, &frmTimeLeft::cboDateClick);
    const int item = std::clamp(currentRow - 1, 0, std::max(0, int(dates.size()) - 1));
    if (!dates.isEmpty()) {
        if (m_cboDate->currentIndex() == item)
            cboDateClick(item);
        else
            m_cboDate->setCurrentIndex(item);
    }
    WindowPlacement::prepareFixedDialog(this);
}

void frmTimeLeft::cboDateClick(int index)
{
    if (index < 0)
        return;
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
