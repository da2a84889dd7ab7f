#include "ui/options/frmoptions.h"

#include "core/displayformat.h"
#include "core/messagesink.h"
#include "options/optionseditor.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/windowplacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QColor toColour(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
quint32 toBgr(const QColor &c) { return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16; }

QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

frmOptions::frmOptions(OptionsEditor &editor, const DisplayFormat &display, qint16 &optionsTab, MessageSink &messages,
                       QWidget *parent)
    : QDialog(parent), m_editor(editor), m_display(display), m_optionsTab(optionsTab), m_messages(messages),
      m_chooseColour(&frmOptions::platformColourDialog)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));

    // Columns Properties.
    auto *fraColumns = new QGroupBox(tr("Columns:"));
    m_list1 = new QListWidget(fraColumns);
    m_list2 = new QListWidget(fraColumns);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list2->setObjectName(QStringLiteral("List2"));
    // A list reads its own name, not its label's.
    m_list1->setAccessibleName(tr("Visible Columns"));
    m_list2->setAccessibleName(tr("Hidden Columns"));
    for (QListWidget *list : {m_list1, m_list2})
        list->setMinimumSize(150, 200);
    QPushButton *cmdHide = button(QStringLiteral(">"), "cmdHide", fraColumns);
    QPushButton *cmdShow = button(QStringLiteral("<"), "cmdShow", fraColumns);
    QPushButton *cmdUp = button(tr("&Up"), "cmdUp", fraColumns);
    QPushButton *cmdDown = button(tr("&Down"), "cmdDown", fraColumns);
    // The arrows say in words what they do, and take the key of their direction.
    cmdHide->setAccessibleName(tr("Hide Column"));
    cmdShow->setAccessibleName(tr("Show Column"));
    cmdHide->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    cmdShow->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    cmdHide->setToolTip(tr("Hide Column (%1)").arg(cmdHide->shortcut().toString(QKeySequence::NativeText)));
    cmdShow->setToolTip(tr("Show Column (%1)").arg(cmdShow->shortcut().toString(QKeySequence::NativeText)));
    auto *moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton *b : {cmdHide, cmdShow, cmdUp, cmdDown})
        moves->addWidget(b);
    moves->addStretch();
    auto *columnsLayout = new QGridLayout(fraColumns);
    auto *visibleLabel = new QLabel(tr("&Visible Columns:"), fraColumns);
    auto *hiddenLabel = new QLabel(tr("&Hidden Columns:"), fraColumns);
    visibleLabel->setBuddy(m_list1);
    hiddenLabel->setBuddy(m_list2);
    columnsLayout->addWidget(visibleLabel, 0, 0);
    columnsLayout->addWidget(hiddenLabel, 0, 2);
    columnsLayout->addWidget(m_list1, 1, 0);
    columnsLayout->addLayout(moves, 1, 1);
    columnsLayout->addWidget(m_list2, 1, 2);
    connect(cmdHide, &QPushButton::clicked, this, &frmOptions::hideSelected);
    connect(cmdShow, &QPushButton::clicked, this, &frmOptions::showSelected);
    connect(cmdUp, &QPushButton::clicked, this, [this] { moveSelected(true); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { moveSelected(false); });
    connect(m_list1, &QListWidget::itemDoubleClicked, this, &frmOptions::hideSelected);
    connect(m_list2, &QListWidget::itemDoubleClicked, this, &frmOptions::showSelected);

    // Formatting.
    auto *fraFormatting = new QGroupBox(tr("Formatting Options:"));
    auto *fraGrid = new QGroupBox(tr("Grid Options:"), fraFormatting);
    NumericFormat whole;
    whole.kind = NumericFormat::Kind::Whole;
    whole.decimals = 0;
    whole.minimum = 0;
    whole.maximum = 999999999; // larger than the setting holds, so that too large is said, not cut
    m_txtInterval = new NumericEdit(whole, display, fraGrid);
    m_txtInterval->setObjectName(QStringLiteral("txtInterval"));
    m_txtInterval->setFixedWidth(90);
    QPushButton *cmdColor = button(tr("&Color"), "cmdColor", fraGrid);
    cmdColor->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_txtColor = new QLineEdit(fraGrid);
    m_txtColor->setObjectName(QStringLiteral("txtColor"));
    m_txtColor->setReadOnly(true);
    m_txtColor->setFocusPolicy(Qt::NoFocus);
    m_txtColor->setFixedWidth(60);
    m_txtColor->setAccessibleName(tr("Shading Color"));
    auto *intervalLabel = new QLabel(tr("&Row Interval:"), fraGrid);
    intervalLabel->setBuddy(m_txtInterval);
    auto *gridLayout = new QHBoxLayout(fraGrid);
    gridLayout->addWidget(intervalLabel);
    gridLayout->addWidget(m_txtInterval);
    gridLayout->addSpacing(12);
    gridLayout->addWidget(cmdColor);
    gridLayout->addWidget(m_txtColor);
    gridLayout->addStretch(1);
    connect(cmdColor, &QPushButton::clicked, this, &frmOptions::chooseColour);

    m_chkScrollTrack = new QCheckBox(tr("&Scroll Track:"), fraFormatting);
    m_chkScrollTrack->setObjectName(QStringLiteral("chkScrollTrack"));
    m_chkScrollTrack->setLayoutDirection(Qt::RightToLeft); // the caption left of the box

    m_cboDateFormat = new QComboBox(fraFormatting);
    m_cboDateFormat->setObjectName(QStringLiteral("cboDateFormat"));
    // Each format in the letters of the interface's language ("aaaa-mm-jj"), the format itself
    // its item's data.
    for (const QString &format : OptionsEditor::dateFormats())
        m_cboDateFormat->addItem(DisplayFormat::dateFormatName(format), format);
    auto *fraSample = new QGroupBox(tr("Sample:"), fraFormatting);
    m_txtDateFormatSample = new QLineEdit(fraSample);
    m_txtDateFormatSample->setObjectName(QStringLiteral("txtDateFormatSample"));
    m_txtDateFormatSample->setReadOnly(true);
    auto *sampleLayout = new QVBoxLayout(fraSample);
    sampleLayout->addWidget(m_txtDateFormatSample);
    auto *dateLayout = new QHBoxLayout;
    auto *dateLabel = new QLabel(tr("&Date Format:"), fraFormatting);
    dateLabel->setBuddy(m_cboDateFormat);
    dateLayout->addWidget(dateLabel);
    dateLayout->addWidget(m_cboDateFormat, 1);

    auto *formattingLayout = new QVBoxLayout(fraFormatting);
    formattingLayout->addWidget(fraGrid);
    auto *scrollRow = new QHBoxLayout;
    scrollRow->addWidget(m_chkScrollTrack);
    scrollRow->addStretch();
    formattingLayout->addLayout(scrollRow);
    formattingLayout->addLayout(dateLayout);
    formattingLayout->addWidget(fraSample);
    formattingLayout->addWidget(privilegesGroup(display));
    m_chkRoundToCents = new QCheckBox(tr("&New documents round each period to the cent"), fraFormatting);
    m_chkRoundToCents->setObjectName(QStringLiteral("chkRoundToCents"));
    m_chkRoundToCents->setToolTip(tr("As a lender's statement: each period's interest rounded to the cent, and the "
                                     "last payment of the amortization paying what is left. Each document keeps its "
                                     "own setting (Properties, last step)."));
    formattingLayout->addWidget(m_chkRoundToCents);

    // The language names itself in its own tongue, so that a user who cannot read the
    // other one still finds it.
    m_cboLanguage = new QComboBox(fraFormatting);
    m_cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    m_cboLanguage->addItem(tr("Automatic", "language"), int(LanguageSetting::Automatic));
    m_cboLanguage->addItem(QStringLiteral("English"), int(LanguageSetting::English));
    m_cboLanguage->addItem(QStringLiteral("Fran\u00e7ais"), int(LanguageSetting::French));
    auto *languageLabel = new QLabel(tr("&Language:"), fraFormatting);
    languageLabel->setBuddy(m_cboLanguage);
    auto *languageNote = new QLabel(tr("Takes effect at the next start."), fraFormatting);
    languageNote->setObjectName(QStringLiteral("lblLanguageNote"));
    languageNote->setWordWrap(true);
    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(m_cboLanguage);
    languageRow->addWidget(languageNote, 1);
    formattingLayout->addLayout(languageRow);
    formattingLayout->addStretch();
    connect(m_cboDateFormat, &QComboBox::currentIndexChanged, this, [this] {
        m_editor.settings().dateFormat = m_cboDateFormat->currentData().toString();
        showDateSample();
    });
    connect(m_cboLanguage, &QComboBox::currentIndexChanged, this,
            [this] { m_editor.settings().language = LanguageSetting(m_cboLanguage->currentData().toInt()); });
    connect(m_chkScrollTrack, &QCheckBox::toggled, this,
            [this](bool on) { m_editor.settings().scrollTrack = on ? 1 : 0; });
    connect(m_chkRoundToCents, &QCheckBox::toggled, this, [this](bool on) { m_editor.settings().roundToCents = on; });
    connect(m_txtInterval, &NumericEdit::valueEdited, this,
            [this](OptionalDouble value) { m_editor.settings().rowInterval = value ? qint64(*value) : 0; });

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tbsOptions"));
    m_tabs->addTab(fraColumns, tr("Columns Properties"));
    m_tabs->addTab(fraFormatting, tr("Formatting"));
    m_tabs->setTabToolTip(0, tr("Set Options for Group 1"));
    m_tabs->setTabToolTip(1, tr("Set Options for Group 2"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmOptions::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmOptions::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    // Fill from the editor.
    fillLists(m_editor.visibleColumns().empty() ? -1 : 0, m_editor.hiddenColumns().empty() ? -1 : 0);
    const DisplayOptions &s = m_editor.settings();
    const int formatAt = m_cboDateFormat->findData(s.dateFormat);
    {
        const QSignalBlocker quiet(m_cboDateFormat);
        m_cboDateFormat->setCurrentIndex(formatAt); // -1 leaves a format not in the list as it is
    }
    showDateSample();
    m_txtInterval->setValue(double(s.rowInterval));
    m_chkScrollTrack->setChecked(s.scrollTrack != 0);
    m_chkRoundToCents->setChecked(s.roundToCents);
    m_txtLumpSumPrivilege->setValue(s.privileges.lumpSumPercent);
    m_txtIncreasePrivilege->setValue(s.privileges.paymentIncreasePercent);
    {
        const QSignalBlocker quiet(m_cboLanguage);
        m_cboLanguage->setCurrentIndex(m_cboLanguage->findData(int(s.language)));
    }
    showColour();

    if (m_optionsTab != 1 && m_optionsTab != 2)
        m_optionsTab = 1;
    m_tabs->setCurrentIndex(m_optionsTab - 1);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { m_optionsTab = qint16(index + 1); });

    // Ctrl+Tab anywhere selects the next tab: the dialog sees the key before its controls.
    qApp->installEventFilter(this);
    WindowPlacement::prepareFixedDialog(this);
}

std::optional<quint32> frmOptions::platformColourDialog(quint32 current, QWidget *parent)
{
    const QColor chosen = QColorDialog::getColor(toColour(current), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return toBgr(chosen);
}

bool frmOptions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        const bool mine = widget && (widget == this || isAncestorOf(widget));
        if (mine && key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ControlModifier)) {
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + 1) % m_tabs->count());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmOptions::fillLists(int visibleSelection, int hiddenSelection)
{
    m_list1->clear();
    m_list2->clear();
    m_list1->addItems(m_editor.visibleTitles());
    m_list2->addItems(m_editor.hiddenTitles());
    m_list1->setCurrentRow(visibleSelection);
    m_list2->setCurrentRow(hiddenSelection);
    if (visibleSelection < 0)
        m_list1->clearSelection();
    if (hiddenSelection < 0)
        m_list2->clearSelection();
}

namespace {
int selectedPlace(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}
} // namespace

void frmOptions::hideSelected()
{
    const int place = selectedPlace(m_list1);
    if (place < 0)
        return;
    const int hiddenSelection = selectedPlace(m_list2);
    fillLists(m_editor.hideColumn(place), hiddenSelection);
}

void frmOptions::showSelected()
{
    const int place = selectedPlace(m_list2);
    if (place < 0)
        return;
    const int visibleSelection = selectedPlace(m_list1);
    const int next = m_editor.showColumn(place);
    fillLists(visibleSelection, next);
}

void frmOptions::moveSelected(bool up)
{
    const int place = selectedPlace(m_list1);
    if (place < 0)
        return;
    const int next = up ? m_editor.moveUp(place) : m_editor.moveDown(place);
    fillLists(next, selectedPlace(m_list2));
}

void frmOptions::chooseColour()
{
    if (const std::optional<quint32> chosen = m_chooseColour(m_editor.settings().rowIntervalColor, this)) {
        m_editor.settings().rowIntervalColor = *chosen;
        showColour();
    }
}

void frmOptions::showColour()
{
    QPalette palette = m_txtColor->palette();
    palette.setColor(QPalette::Base, toColour(m_editor.settings().rowIntervalColor));
    m_txtColor->setPalette(palette);
}

void frmOptions::showDateSample()
{
    m_txtDateFormatSample->setText(
        OptionsEditor::dateSample(m_editor.settings().dateFormat, QDateTime::currentDateTime(), m_display));
}

void frmOptions::accept()
{
    const OptionalDouble interval = m_txtInterval->value();
    m_editor.settings().rowInterval = interval ? qint64(*interval) : 0;
    if (const std::optional<QString> refusal = m_editor.refusal()) {
        m_messages.message(*refusal, applicationTitle(), MessageSink::Icon::Warning);
        m_tabs->setCurrentIndex(1);
        m_txtInterval->setFocus();
        m_txtInterval->selectAll();
        return;
    }
    QDialog::accept();
}

QGroupBox *frmOptions::privilegesGroup(const DisplayFormat &display)
{
    // Closed mortgages allow each loan year lump sums up to a percentage of the amount and a
    // payment up to a percentage above the original one: the editing warns beyond them.
    auto *group = new QGroupBox(tr("Prepayment privileges:"));
    const NumericFormat percent{NumericFormat::Kind::Percent, 2, 0, PrivilegeLimits::kMaxPercent};
    m_txtLumpSumPrivilege = new NumericEdit(percent, display, group);
    m_txtLumpSumPrivilege->setObjectName(QStringLiteral("txtLumpSumPrivilege"));
    m_txtIncreasePrivilege = new NumericEdit(percent, display, group);
    m_txtIncreasePrivilege->setObjectName(QStringLiteral("txtIncreasePrivilege"));
    auto *lumpLabel = new QLabel(tr("Lump su&ms a year:"), group);
    lumpLabel->setBuddy(m_txtLumpSumPrivilege);
    auto *increaseLabel = new QLabel(tr("Payment &increase:"), group);
    increaseLabel->setBuddy(m_txtIncreasePrivilege);
    auto *layout = new QGridLayout(group);
    layout->addWidget(lumpLabel, 0, 0);
    layout->addWidget(m_txtLumpSumPrivilege, 0, 1);
    layout->addWidget(increaseLabel, 1, 0);
    layout->addWidget(m_txtIncreasePrivilege, 1, 1);
    auto *note = new QLabel(tr("Of the loan amount, and above the original payment. 0 checks nothing; beyond a "
                               "privilege the editing warns, never refuses."),
                            group);
    note->setWordWrap(true);
    layout->addWidget(note, 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    connect(m_txtLumpSumPrivilege, &NumericEdit::valueEdited, this,
            [this](OptionalDouble v) { m_editor.settings().privileges.lumpSumPercent = v.value_or(0); });
    connect(m_txtIncreasePrivilege, &NumericEdit::valueEdited, this,
            [this](OptionalDouble v) { m_editor.settings().privileges.paymentIncreasePercent = v.value_or(0); });
    return group;
}
