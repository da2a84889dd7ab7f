#include "ui/options/optionsdialog.h"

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

QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

OptionsDialog::OptionsDialog(OptionsEditor &editor, const DisplayFormat &display, qint16 &optionsTab, MessageSink &messages,
                       QWidget *parent)
    : QDialog(parent), m_editor(editor), m_display(display), m_optionsTab(optionsTab), m_messages(messages),
      m_chooseColour(&OptionsDialog::platformColourDialog)
{
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(tr("Options"));

    // Columns Properties.
    auto *columnsGroup = new QGroupBox(tr("Columns:"));
    m_visibleList = new QListWidget(columnsGroup);
    m_hiddenList = new QListWidget(columnsGroup);
    m_visibleList->setObjectName(QStringLiteral("visibleColumnsList"));
    m_hiddenList->setObjectName(QStringLiteral("hiddenColumnsList"));
    // A list reads its own name, not its label's.
    m_visibleList->setAccessibleName(tr("Visible Columns"));
    m_hiddenList->setAccessibleName(tr("Hidden Columns"));
    for (QListWidget *list : {m_visibleList, m_hiddenList})
        list->setMinimumSize(150, 200);
    QPushButton *hideButton = button(QStringLiteral(">"), "hideButton", columnsGroup);
    QPushButton *showButton = button(QStringLiteral("<"), "showButton", columnsGroup);
    QPushButton *upButton = button(tr("&Up"), "upButton", columnsGroup);
    QPushButton *downButton = button(tr("&Down"), "downButton", columnsGroup);
    // The arrows say in words what they do, and take the key of their direction.
    // What they move: the column chosen in the list of visible columns.
    upButton->setAccessibleName(tr("Move Column Up"));
    downButton->setAccessibleName(tr("Move Column Down"));
    hideButton->setAccessibleName(tr("Hide Column"));
    showButton->setAccessibleName(tr("Show Column"));
    hideButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    showButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    hideButton->setToolTip(tr("Hide Column (%1)").arg(hideButton->shortcut().toString(QKeySequence::NativeText)));
    showButton->setToolTip(tr("Show Column (%1)").arg(showButton->shortcut().toString(QKeySequence::NativeText)));
    auto *moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton *b : {hideButton, showButton, upButton, downButton})
        moves->addWidget(b);
    moves->addStretch();
    auto *columnsLayout = new QGridLayout(columnsGroup);
    auto *visibleLabel = new QLabel(tr("&Visible Columns:"), columnsGroup);
    auto *hiddenLabel = new QLabel(tr("&Hidden Columns:"), columnsGroup);
    visibleLabel->setBuddy(m_visibleList);
    hiddenLabel->setBuddy(m_hiddenList);
    columnsLayout->addWidget(visibleLabel, 0, 0);
    columnsLayout->addWidget(hiddenLabel, 0, 2);
    columnsLayout->addWidget(m_visibleList, 1, 0);
    columnsLayout->addLayout(moves, 1, 1);
    columnsLayout->addWidget(m_hiddenList, 1, 2);
    connect(hideButton, &QPushButton::clicked, this, &OptionsDialog::hideSelected);
    connect(showButton, &QPushButton::clicked, this, &OptionsDialog::showSelected);
    connect(upButton, &QPushButton::clicked, this, [this] { moveSelected(true); });
    connect(downButton, &QPushButton::clicked, this, [this] { moveSelected(false); });
    connect(m_visibleList, &QListWidget::itemDoubleClicked, this, &OptionsDialog::hideSelected);
    connect(m_hiddenList, &QListWidget::itemDoubleClicked, this, &OptionsDialog::showSelected);

    // Formatting.
    auto *formattingPage = new QGroupBox(tr("Formatting Options:"));
    // The page's controls and groups stand in a plain panel: a titled group labels every widget
    // right inside it, and a screen reader named each group inside "Formatting Options" instead
    // of its own title.
    auto *formattingContent = new QWidget(formattingPage);
    auto *pageLayout = new QVBoxLayout(formattingPage);
    pageLayout->addWidget(formattingContent);
    auto *gridGroup = new QGroupBox(tr("Grid Options:"), formattingContent);
    NumericFormat whole;
    whole.kind = NumericFormat::Kind::Whole;
    whole.decimals = 0;
    whole.minimum = 0;
    whole.maximum = 999999999; // larger than the setting holds, so that too large is said, not cut
    m_intervalEdit = new NumericEdit(whole, display, gridGroup);
    m_intervalEdit->setObjectName(QStringLiteral("intervalEdit"));
    m_intervalEdit->setFixedWidth(90);
    QPushButton *colorButton = button(tr("&Color"), "colorButton", gridGroup);
    colorButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_colorEdit = new QLineEdit(gridGroup);
    m_colorEdit->setObjectName(QStringLiteral("colorEdit"));
    m_colorEdit->setReadOnly(true);
    // Reached by Tab: a screen reader hears the colour it shows (its description).
    m_colorEdit->setFocusPolicy(Qt::StrongFocus);
    m_colorEdit->setFixedWidth(60);
    m_colorEdit->setAccessibleName(tr("Shading Color"));
    auto *intervalLabel = new QLabel(tr("&Row Interval:"), gridGroup);
    intervalLabel->setBuddy(m_intervalEdit);
    auto *gridLayout = new QHBoxLayout(gridGroup);
    gridLayout->addWidget(intervalLabel);
    gridLayout->addWidget(m_intervalEdit);
    gridLayout->addSpacing(12);
    gridLayout->addWidget(colorButton);
    gridLayout->addWidget(m_colorEdit);
    gridLayout->addStretch(1);
    connect(colorButton, &QPushButton::clicked, this, &OptionsDialog::chooseColour);

    m_scrollTrackCheck = new QCheckBox(tr("&Scroll Track:"), formattingContent);
    m_scrollTrackCheck->setObjectName(QStringLiteral("scrollTrackCheck"));
    m_scrollTrackCheck->setLayoutDirection(Qt::RightToLeft); // the caption left of the box

    m_dateFormatCombo = new QComboBox(formattingContent);
    m_dateFormatCombo->setObjectName(QStringLiteral("dateFormatCombo"));
    // Each format in the letters of the interface's language ("aaaa-mm-jj"), the format itself
    // its item's data.
    for (const QString &format : OptionsEditor::dateFormats())
        m_dateFormatCombo->addItem(DisplayFormat::dateFormatName(format), format);
    auto *sampleGroup = new QGroupBox(tr("Sample:"), formattingContent);
    m_dateFormatSample = new QLineEdit(sampleGroup);
    m_dateFormatSample->setObjectName(QStringLiteral("dateFormatSample"));
    m_dateFormatSample->setReadOnly(true);
    auto *sampleLayout = new QVBoxLayout(sampleGroup);
    sampleLayout->addWidget(m_dateFormatSample);
    auto *dateLayout = new QHBoxLayout;
    auto *dateLabel = new QLabel(tr("&Date Format:"), formattingContent);
    dateLabel->setBuddy(m_dateFormatCombo);
    dateLayout->addWidget(dateLabel);
    dateLayout->addWidget(m_dateFormatCombo, 1);

    auto *formattingLayout = new QVBoxLayout(formattingContent);
    formattingLayout->setContentsMargins(0, 0, 0, 0);
    formattingLayout->addWidget(gridGroup);
    auto *scrollRow = new QHBoxLayout;
    scrollRow->addWidget(m_scrollTrackCheck);
    scrollRow->addStretch();
    formattingLayout->addLayout(scrollRow);
    formattingLayout->addLayout(dateLayout);
    formattingLayout->addWidget(sampleGroup);
    formattingLayout->addWidget(privilegesGroup(display));
    m_roundToCentsCheck = new QCheckBox(tr("&New documents round each period to the cent"), formattingContent);
    m_roundToCentsCheck->setObjectName(QStringLiteral("roundToCentsCheck"));
    m_roundToCentsCheck->setToolTip(tr("As a lender's statement: each period's interest rounded to the cent, and the "
                                     "last payment of the amortization paying what is left. Each document keeps its "
                                     "own setting (Properties, last step)."));
    formattingLayout->addWidget(m_roundToCentsCheck);

    // The language names itself in its own tongue, so that a user who cannot read the
    // other one still finds it.
    m_languageCombo = new QComboBox(formattingContent);
    m_languageCombo->setObjectName(QStringLiteral("languageCombo"));
    m_languageCombo->addItem(tr("Automatic", "language"), int(LanguageSetting::Automatic));
    m_languageCombo->addItem(QStringLiteral("English"), int(LanguageSetting::English));
    m_languageCombo->addItem(QStringLiteral("Fran\u00e7ais"), int(LanguageSetting::French));
    auto *languageLabel = new QLabel(tr("&Language:"), formattingContent);
    languageLabel->setBuddy(m_languageCombo);
    auto *languageNote = new QLabel(tr("Takes effect at the next start."), formattingContent);
    languageNote->setObjectName(QStringLiteral("languageNote"));
    languageNote->setWordWrap(true);
    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(m_languageCombo);
    languageRow->addWidget(languageNote, 1);
    formattingLayout->addLayout(languageRow);
    formattingLayout->addStretch();
    connect(m_dateFormatCombo, &QComboBox::currentIndexChanged, this, [this] {
        m_editor.settings().dateFormat = m_dateFormatCombo->currentData().toString();
        showDateSample();
    });
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this,
            [this] { m_editor.settings().language = LanguageSetting(m_languageCombo->currentData().toInt()); });
    connect(m_scrollTrackCheck, &QCheckBox::toggled, this, [this](bool on) { m_editor.settings().scrollTrack = on; });
    connect(m_roundToCentsCheck, &QCheckBox::toggled, this, [this](bool on) { m_editor.settings().roundToCents = on; });
    connect(m_intervalEdit, &NumericEdit::valueEdited, this,
            [this](OptionalDouble value) { m_editor.settings().rowInterval = value ? qint64(*value) : 0; });

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(columnsGroup, tr("Columns Properties"));
    m_tabs->addTab(formattingPage, tr("Formatting"));
    // What each tab holds, as its tool tip (a screen reader reads it as the tab's description).
    m_tabs->setTabToolTip(0, tr("The columns the schedule shows, their order and titles"));
    m_tabs->setTabToolTip(1, tr("The grid's shading, the date format, the sample and the prepayment privileges"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    // Fill from the editor.
    fillLists(m_editor.visibleColumns().empty() ? -1 : 0, m_editor.hiddenColumns().empty() ? -1 : 0);
    const DisplayOptions &s = m_editor.settings();
    const int formatAt = m_dateFormatCombo->findData(s.dateFormat);
    {
        const QSignalBlocker quiet(m_dateFormatCombo);
        m_dateFormatCombo->setCurrentIndex(formatAt); // -1 leaves a format not in the list as it is
    }
    showDateSample();
    m_intervalEdit->setValue(double(s.rowInterval));
    m_scrollTrackCheck->setChecked(s.scrollTrack);
    m_roundToCentsCheck->setChecked(s.roundToCents);
    m_lumpSumPrivilegeEdit->setValue(s.privileges.lumpSumPercent);
    m_increasePrivilegeEdit->setValue(s.privileges.paymentIncreasePercent);
    m_deductPrivilegeCheck->setChecked(s.privileges.deductFromPenalty);
    {
        const QSignalBlocker quiet(m_languageCombo);
        m_languageCombo->setCurrentIndex(m_languageCombo->findData(int(s.language)));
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

std::optional<QColor> OptionsDialog::platformColourDialog(const QColor &current, QWidget *parent)
{
    const QColor chosen = QColorDialog::getColor(current, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return QColor(chosen.rgb()); // opaque red, green and blue: all the store keeps
}

bool OptionsDialog::eventFilter(QObject *watched, QEvent *event)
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

void OptionsDialog::fillLists(int visibleSelection, int hiddenSelection)
{
    m_visibleList->clear();
    m_hiddenList->clear();
    m_visibleList->addItems(m_editor.visibleTitles());
    m_hiddenList->addItems(m_editor.hiddenTitles());
    m_visibleList->setCurrentRow(visibleSelection);
    m_hiddenList->setCurrentRow(hiddenSelection);
    if (visibleSelection < 0)
        m_visibleList->clearSelection();
    if (hiddenSelection < 0)
        m_hiddenList->clearSelection();
}

namespace {
int selectedPlace(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}
} // namespace

void OptionsDialog::hideSelected()
{
    const int place = selectedPlace(m_visibleList);
    if (place < 0)
        return;
    const int hiddenSelection = selectedPlace(m_hiddenList);
    fillLists(m_editor.hideColumn(place), hiddenSelection);
}

void OptionsDialog::showSelected()
{
    const int place = selectedPlace(m_hiddenList);
    if (place < 0)
        return;
    const int visibleSelection = selectedPlace(m_visibleList);
    const int next = m_editor.showColumn(place);
    fillLists(visibleSelection, next);
}

void OptionsDialog::moveSelected(bool up)
{
    const int place = selectedPlace(m_visibleList);
    if (place < 0)
        return;
    const int next = up ? m_editor.moveUp(place) : m_editor.moveDown(place);
    fillLists(next, selectedPlace(m_hiddenList));
}

void OptionsDialog::chooseColour()
{
    if (const std::optional<QColor> chosen = m_chooseColour(m_editor.settings().rowIntervalColor, this)) {
        m_editor.settings().rowIntervalColor = *chosen;
        showColour();
    }
}

void OptionsDialog::showColour()
{
    QPalette palette = m_colorEdit->palette();
    const QColor colour = m_editor.settings().rowIntervalColor;
    palette.setColor(QPalette::Base, colour);
    m_colorEdit->setPalette(palette);
    m_colorEdit->setAccessibleDescription(
        tr("Red %1, green %2, blue %3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
}

void OptionsDialog::showDateSample()
{
    m_dateFormatSample->setText(
        OptionsEditor::dateSample(m_editor.settings().dateFormat, QDateTime::currentDateTime(), m_display));
}

void OptionsDialog::accept()
{
    const OptionalDouble interval = m_intervalEdit->value();
    m_editor.settings().rowInterval = interval ? qint64(*interval) : 0;
    if (const std::optional<QString> refusal = m_editor.refusal()) {
        m_messages.message(*refusal, applicationTitle(), MessageSink::Icon::Warning);
        m_tabs->setCurrentIndex(1);
        m_intervalEdit->setFocus();
        m_intervalEdit->selectAll();
        return;
    }
    QDialog::accept();
}

QGroupBox *OptionsDialog::privilegesGroup(const DisplayFormat &display)
{
    // Closed mortgages allow each loan year lump sums up to a percentage of the amount and a
    // payment up to a percentage above the original one: the editing warns beyond them.
    auto *group = new QGroupBox(tr("Prepayment privileges:"));
    const NumericFormat percent{NumericFormat::Kind::Percent, 2, 0, PrivilegeLimits::kMaxPercent};
    m_lumpSumPrivilegeEdit = new NumericEdit(percent, display, group);
    m_lumpSumPrivilegeEdit->setObjectName(QStringLiteral("lumpSumPrivilegeEdit"));
    m_increasePrivilegeEdit = new NumericEdit(percent, display, group);
    m_increasePrivilegeEdit->setObjectName(QStringLiteral("increasePrivilegeEdit"));
    auto *lumpLabel = new QLabel(tr("Lump su&ms a year:"), group);
    lumpLabel->setBuddy(m_lumpSumPrivilegeEdit);
    auto *increaseLabel = new QLabel(tr("Payment &increase:"), group);
    increaseLabel->setBuddy(m_increasePrivilegeEdit);
    auto *layout = new QGridLayout(group);
    layout->addWidget(lumpLabel, 0, 0);
    layout->addWidget(m_lumpSumPrivilegeEdit, 0, 1);
    layout->addWidget(increaseLabel, 1, 0);
    layout->addWidget(m_increasePrivilegeEdit, 1, 1);
    auto *note = new QLabel(tr("Of the loan amount, and above the original payment. 0 checks nothing; beyond a "
                               "privilege the editing warns, never refuses."),
                            group);
    note->setWordWrap(true);
    layout->addWidget(note, 2, 0, 1, 3);
    m_deductPrivilegeCheck = new QCheckBox(tr("Deduct the privilege not yet used from a prepayment &penalty"), group);
    m_deductPrivilegeCheck->setObjectName(QStringLiteral("deductPrivilegeCheck"));
    layout->addWidget(m_deductPrivilegeCheck, 3, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    connect(m_lumpSumPrivilegeEdit, &NumericEdit::valueEdited, this,
            [this](OptionalDouble v) { m_editor.settings().privileges.lumpSumPercent = v.value_or(0); });
    connect(m_increasePrivilegeEdit, &NumericEdit::valueEdited, this,
            [this](OptionalDouble v) { m_editor.settings().privileges.paymentIncreasePercent = v.value_or(0); });
    connect(m_deductPrivilegeCheck, &QCheckBox::toggled, this,
            [this](bool on) { m_editor.settings().privileges.deductFromPenalty = on; });
    return group;
}
