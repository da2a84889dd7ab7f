#include "ui/editing/lumpsumsdialog.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "editing/lumpsumbalance.h"
#include "prepayment/prepaymentprivileges.h"
#include "ui/prepayment/prepaymentplandialog.h"
#include "ui/widgets/currentcellfocus.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/windowplacement.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

LumpSumsDialog::LumpSumsDialog(const LoanDocument &doc, const DisplayFormat &format, int currentRow,
                               MessageSink &messages, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_format(format), m_messages(messages), m_list(doc, format),
      m_payments(doc.paymentChanges)
{
    setObjectName(QStringLiteral("lumpSumsDialog"));
    setWindowTitle(tr("Lump Sums"));

    auto *instructions = new QLabel(tr("To add a Lump Sum, enter the date, the\n"
                                       "amount, and then click add.\n\n"
                                       "To remove a Lump Sum, select the row\n"
                                       "you wish to remove, then click remove."),
                                    this);
    m_date = new DateEdit(this);
    m_date->setObjectName(QStringLiteral("dateEdit"));
    m_date->setLocale(format.locale());
    m_date->setDisplayFormat(format.dateFormat());
    m_date->setDateRange(Functions::toQDate(m_list.minDate()), Functions::toQDate(m_list.maxDate()));
    m_amount = new NumericEdit({NumericFormat::Kind::Money, 2, LumpSumList::kMinAmount, LumpSumList::kMaxAmount},
                               format, this);
    m_amount->setObjectName(QStringLiteral("amountEdit"));
    m_add = new QPushButton(tr("&Add >"), this);
    m_add->setObjectName(QStringLiteral("addButton"));
    m_add->setDefault(true);
    m_remove = new QPushButton(tr("< &Remove"), this);
    m_remove->setObjectName(QStringLiteral("removeButton"));
    // Named without the arrows their captions draw, which a screen reader would read out.
    m_add->setAccessibleName(tr("Add"));
    m_remove->setAccessibleName(tr("Remove"));
    m_add->setEnabled(false);
    m_remove->setEnabled(false);
    m_addPlan = new QPushButton(tr("Add &Plan..."), this);
    m_addPlan->setObjectName(QStringLiteral("addPlanButton"));
    m_addPlan->setAutoDefault(false);
    m_privilegeNote = new QLabel(this);
    m_privilegeNote->setObjectName(QStringLiteral("privilegeNote"));
    m_privilegeNote->setAccessibleName(tr("Prepayment privileges"));
    m_privilegeNote->setWordWrap(true);
    m_privilegeNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_privilegeNote->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_privilegeNote->setFocusPolicy(Qt::StrongFocus);
    // A fixed dialog: room for one warning of two lines and the count of the rest.
    m_privilegeNote->setFixedHeight(m_privilegeNote->fontMetrics().lineSpacing() * 3 + 4);

    // The list shows the date and the amount; the day number it sorts by stays in LumpSumList,
    // so that no hidden column is read out.
    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName(QStringLiteral("lumpSumTable"));
    m_grid->setAccessibleName(tr("Lump Sums"));
    CurrentCellFocus::of(m_grid); // Add ends on the new row
    m_grid->setHorizontalHeaderLabels({tr("Date"), tr("Amount")});
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Tab goes on to OK; the arrow keys move in the list.
    m_grid->setTabKeyNavigation(false);
    // The two visible columns share the list's width.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setMinimumSize(260, 200);

    auto *left = new QGridLayout;
    left->addWidget(instructions, 0, 0, 1, 2);
    auto *dateLabel = new QLabel(tr("&Date:"), this);
    dateLabel->setBuddy(m_date);
    auto *amountLabel = new QLabel(tr("&Lump Sum:"), this);
    amountLabel->setBuddy(m_amount);
    left->addWidget(dateLabel, 1, 0);
    left->addWidget(m_date, 1, 1);
    left->addWidget(amountLabel, 2, 0);
    left->addWidget(m_amount, 2, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addWidget(m_addPlan);
    buttons->addStretch(1);
    left->addLayout(buttons, 3, 1);
    left->setRowStretch(4, 1);

    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(m_grid, 1);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    box->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    box->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_privilegeNote);
    layout->addWidget(line);
    layout->addWidget(box);

    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &LumpSumsDialog::addClicked);
    connect(m_remove, &QPushButton::clicked, this, &LumpSumsDialog::removeClicked);
    connect(m_addPlan, &QPushButton::clicked, this, &LumpSumsDialog::addPlanClicked);
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { rowClicked(row); });
    connect(m_date, &DateEdit::dateChanged, this, [this](QDate d) {
        m_lumpSumDate = d.isValid() ? Functions::fromQDate(d) : 0;
        updateButtons();
    });
    connect(m_amount, &NumericEdit::valueEdited, this, [this](OptionalDouble v) {
        m_lumpSumAmount = v.value_or(0);
        updateButtons();
    });

    // The proposal: the current row's date (not before the earliest allowed) and its lump sum.
    const LumpSumList::Item proposed = m_list.proposal(currentRow);
    m_lumpSumDate = proposed.date;
    m_lumpSumAmount = proposed.amount;
    fillList(-1);
    showLumpSumDate();
    showLumpSumAmount();
    updateButtons();
    m_add->setEnabled(false);
    m_remove->setEnabled(false);

    // Its close button does what Cancel does (a dialog offering none gets every button on X11).
    WindowPlacement::prepareFixedDialog(this);
    // Activation: the picker has the focus and the buttons follow the proposal.
    QTimer::singleShot(0, this, [this] {
        m_date->setFocus();
        updateButtons();
    });
}

bool LumpSumsDialog::changed() const { return m_planAdded || m_list.differsFrom(m_doc.lumpSums); }

void LumpSumsDialog::setPrivileges(const PrivilegeLimits &limits)
{
    m_limits = limits;
    showPrivileges();
}

void LumpSumsDialog::showPrivileges()
{
    // A warning, never a refusal: the list stays as the user made it. Shown: the first one; read
    // out and in the tool tip: every one.
    // (Records after the loan is repaid in the document's schedule count for nothing.)
    const auto excesses =
        PrepaymentPrivileges::check(m_doc, m_list.toTable(), m_payments, m_limits, m_doc.actualLastPaymentDate);
    const QString all = PrepaymentPrivileges::notes(excesses, m_limits, m_format);
    m_privilegeNote->setText(excesses.empty() ? PrepaymentPrivileges::withinText(m_limits)
                                              : PrepaymentPrivileges::notes(excesses, m_limits, m_format, 1));
    m_privilegeNote->setAccessibleDescription(excesses.empty() ? m_privilegeNote->text() : all);
    m_privilegeNote->setToolTip(all);
    m_warned = !excesses.empty();
}

void LumpSumsDialog::addPlanClicked()
{
    // The plan starts from the list as it stands, with its schedule.
    LoanDocument current = m_doc;
    current.lumpSums = m_list.toTable();
    current.paymentChanges = m_payments;
    current.calculate();
    PrepaymentPlanDialog dialog(current, m_format, m_limits, this);
    if (dialog.exec() != QDialog::Accepted || dialog.planResult().records() == 0)
        return;
    m_list.setItems(dialog.planResult().tables.lumpSums);
    m_payments = dialog.planResult().tables.paymentChanges;
    m_planAdded = true;
    fillList(-1);
    updateButtons();
}

void LumpSumsDialog::showLumpSumDate()
{
    if (m_lumpSumDate != 0)
        m_date->setDate(Functions::toQDate(m_lumpSumDate));
}

void LumpSumsDialog::showLumpSumAmount()
{
    m_amount->setValue(m_lumpSumAmount != 0 ? OptionalDouble(m_lumpSumAmount) : std::nullopt);
}

void LumpSumsDialog::updateButtons()
{
    m_add->setEnabled(LumpSumList::canAdd(m_lumpSumDate, m_lumpSumAmount));
    m_remove->setEnabled(m_list.canRemove());
}

void LumpSumsDialog::fillList(int selected)
{
    showPrivileges();
    m_grid->clearSelection();
    m_grid->setRowCount(m_list.count());
    for (int i = 0; i < m_list.count(); ++i) {
        const QString texts[2] = {m_list.dateText(i), m_list.amountText(i)};
        for (int c = 0; c < 2; ++c) {
            auto *cell = new QTableWidgetItem(texts[c]);
            cell->setTextAlignment(c == 1 ? Qt::AlignRight | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
            m_grid->setItem(i, c, cell);
        }
    }
    if (selected >= 0 && selected < m_list.count()) {
        m_grid->selectRow(selected);
        m_grid->setCurrentCell(selected, 0);
    }
}

void LumpSumsDialog::rowClicked(int row)
{
    if (row < 0 || row >= m_list.count())
        return;
    m_lumpSumDate = m_list.item(row).date;
    m_lumpSumAmount = m_list.item(row).amount;
    showLumpSumDate();
    showLumpSumAmount();
    updateButtons();
}

void LumpSumsDialog::addClicked()
{
    if (m_lumpSumDate >= m_list.minDate() && m_lumpSumDate <= m_list.maxDate() && m_lumpSumAmount > 0) {
        // More than the loan owes with the lump sums listed so far: the user may take the amount
        // that repays it instead (none, when the regular payment already does).
        const double chosen =
            LumpSumBalance::confirmAmount(m_doc, m_list.toTable(), m_lumpSumDate, m_lumpSumAmount, m_messages);
        if (chosen != m_lumpSumAmount) {
            m_lumpSumAmount = chosen;
            showLumpSumAmount();
            updateButtons();
            if (chosen == 0) {
                m_amount->setFocus();
                return;
            }
        }
    }
    const LumpSumList::AddResult result = m_list.add(m_lumpSumDate, m_lumpSumAmount);
    if (!result.added) {
        m_messages.message(LumpSumList::outOfRangeMessage(), applicationTitle());
        m_lumpSumDate = result.correctedDate;
        showLumpSumDate();
        return;
    }
    fillList(result.index);
    m_grid->setFocus();
    updateButtons();
}

void LumpSumsDialog::removeClicked()
{
    if (m_list.count() == 1) {
        m_list.remove(0);
    } else {
        const auto rows = m_grid->selectionModel()->selectedRows();
        if (rows.isEmpty())
            return;
        m_list.remove(rows.first().row());
    }
    fillList(-1);
    updateButtons();
}
