#include "ui/printing/pagesetupdialog.h"

#include "core/messagesink.h"
#include "printing/pagecomposer.h"
#include "printing/pagesetupmodel.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/radiotabstop.h"
#include "ui/widgets/windowplacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

int PageSetupDialog::lastTab = 0;

namespace {

// A small picture of a sheet in portrait or landscape, with a few lines of text on it.
QPixmap sheetPicture(bool landscape)
{
    const QSize size = landscape ? QSize(44, 34) : QSize(34, 44);
    QPixmap pixmap(size + QSize(2, 2));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::darkGray);
    p.setBrush(Qt::white);
    p.drawRect(QRect(QPoint(0, 0), size));
    p.setPen(QColor(120, 120, 160));
    for (int y = 6; y < size.height() - 4; y += 5)
        p.drawLine(5, y, size.width() - 5, y);
    return pixmap;
}

// Margins in the unit of the user's locale, the scaling in whole percent.
NumericFormat marginFormat(PageSetupModel::Unit unit)
{
    return {NumericFormat::Kind::Decimal, 2, PageSetupModel::inUnit(PrintOptions::kMinInches, unit),
            PageSetupModel::inUnit(PrintOptions::kMaxInches, unit)};
}
NumericFormat percent()
{
    return {NumericFormat::Kind::Whole, 0, PrintOptions::kMinScaling, PrintOptions::kMaxScaling};
}

} // namespace

PageSetupDialog::PageSetupDialog(PageSetupModel &model, const DisplayFormat &format, MessageSink &messages,
                           const QString &sampleText, int firstColumnWidth, bool fromPreview, QWidget *parent)
    : QDialog(parent), m_model(model), m_messages(messages), m_sampleText(sampleText),
      m_firstColumnWidth(firstColumnWidth), m_today(PageComposer::dateOfToday(format)),
      m_unit(PageSetupModel::marginUnit(format.locale()))
{
    setObjectName(QStringLiteral("pageSetupDialog"));
    setWindowTitle(tr("Page Setup"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    layout->addWidget(m_tabs);
    const QStringList captions = {tr("Page"), tr("Margins"), tr("Header / Footer"), tr("Sheet")};
    for (const QString &caption : captions)
        m_tabs->addTab(new QWidget(m_tabs), caption);
    buildPagePage(m_tabs->widget(0), format);
    buildMarginsPage(m_tabs->widget(1), format);
    buildHeaderFooterPage(m_tabs->widget(2));
    buildSheetPage(m_tabs->widget(3));

    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    buttons->addStretch(1);
    m_okButton = button("okButton", tr("OK"));
    m_cancelButton = button("cancelButton", tr("Cancel"));
    m_printButton = button("printButton", tr("&Print"));
    m_printPreviewButton = button("printPreviewButton", tr("Print Previe&w"));
    m_okButton->setDefault(true);
    m_printButton->setVisible(!fromPreview);
    m_printPreviewButton->setVisible(!fromPreview);
    layout->addLayout(buttons);
    connect(m_okButton, &QPushButton::clicked, this, &PageSetupDialog::okClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &PageSetupDialog::reject);
    connect(m_printButton, &QPushButton::clicked, this, [this] { commitAndClose(Outcome::Print); });
    connect(m_printPreviewButton, &QPushButton::clicked, this, [this] { commitAndClose(Outcome::PrintPreview); });

    // The tab last used, for any document, until the program ends.
    if (lastTab == 0)
        lastTab = 1;
    m_tabs->setCurrentIndex(lastTab - 1);
    connect(m_tabs, &QTabWidget::currentChanged, this, [](int index) { lastTab = index + 1; });

    m_model.open();
    showPageOptions();
    m_model.opened();
    WindowPlacement::prepareFixedDialog(this);
}

void PageSetupDialog::buildPagePage(QWidget *page, const DisplayFormat &format)
{
    auto *layout = new QVBoxLayout(page);
    auto *orientation = new QGroupBox(tr("Orientation"), page);
    auto *o = new QGridLayout(orientation);
    m_portraitRadio = new QRadioButton(tr("Portrai&t"), orientation);
    m_portraitRadio->setObjectName(QStringLiteral("portraitRadio"));
    m_landscapeRadio = new QRadioButton(tr("L&andscape"), orientation);
    m_landscapeRadio->setObjectName(QStringLiteral("landscapeRadio"));
    auto picture = [orientation](bool landscape) {
        auto *label = new QLabel(orientation);
        label->setPixmap(sheetPicture(landscape));
        label->setAccessibleName(landscape ? tr("Landscape sheet") : tr("Portrait sheet"));
        return label;
    };
    o->addWidget(picture(false), 0, 0);
    o->addWidget(m_portraitRadio, 0, 1);
    o->addWidget(picture(true), 0, 2);
    o->addWidget(m_landscapeRadio, 0, 3);
    o->setColumnStretch(4, 1);
    layout->addWidget(orientation);
    auto orientationClicked = [this] {
        m_model.setOrientation(m_portraitRadio->isChecked() ? PageOrientation::Portrait : PageOrientation::Landscape);
    };
    connect(m_portraitRadio, &QRadioButton::clicked, this, orientationClicked);
    connect(m_landscapeRadio, &QRadioButton::clicked, this, orientationClicked);

    auto *scaling = new QGroupBox(tr("&Scaling"), page);
    auto *s = new QHBoxLayout(scaling);
    m_scalingEdit = new NumericEdit(percent(), format, scaling);
    m_scalingEdit->setObjectName(QStringLiteral("scalingEdit"));
    m_scalingEdit->setMaximumWidth(70);
    m_scalingEdit->setAccessibleName(tr("Percent of Normal Size"));
    s->addWidget(m_scalingEdit);
    s->addWidget(new QLabel(tr("% normal size"), scaling));
    s->addStretch(1);
    layout->addWidget(scaling);
    connect(m_scalingEdit, &NumericEdit::valueEdited, this, [this](OptionalDouble v) { m_model.setScaling(v); });

    auto *paper = new QHBoxLayout;
    auto *paperLabel = new QLabel(tr("Paper Si&ze:"), page);
    paper->addWidget(paperLabel);
    m_paperCombo = new QComboBox(page);
    m_paperCombo->setObjectName(QStringLiteral("paperCombo"));
    paperLabel->setBuddy(m_paperCombo);
    for (const char *text : PrintOptions::paperSizes())
        m_paperCombo->addItem(QCoreApplication::translate("PrintOptions", text));
    paper->addWidget(m_paperCombo, 1);
    layout->addLayout(paper);
    layout->addStretch(1);
    connect(m_paperCombo, &QComboBox::currentIndexChanged, this, [this](int i) { m_model.setPaperPosition(i); });
}

void PageSetupDialog::buildMarginsPage(QWidget *page, const DisplayFormat &format)
{
    auto *layout = new QGridLayout(page);
    // Each box reads its own name: the labels alone ("Top:", "Header:") say less than the box
    // does, and "Header:" is also the header list's label on the next tab.
    auto box = [this, &format](QWidget *parent, const char *name, PageSetupModel::Number number,
                               const QString &spoken) {
        auto *edit = new NumericEdit(marginFormat(m_unit), format, parent);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(tr("%1 (%2)", "a margin and its unit").arg(spoken, PageSetupModel::unitName(m_unit)));
        edit->setMaximumWidth(80);
        connect(edit, &NumericEdit::valueEdited, this, [this, number](OptionalDouble v) {
            m_model.setNumber(number, v ? OptionalDouble(PageSetupModel::inInches(*v, m_unit)) : v);
        });
        return edit;
    };
    auto *margins = new QGroupBox(tr("Margins"), page);
    auto *m = new QGridLayout(margins);
    m_marginTopEdit = box(margins, "marginTopEdit", PageSetupModel::Number::MarginTop, tr("Top Margin"));
    m_marginBottomEdit = box(margins, "marginBottomEdit", PageSetupModel::Number::MarginBottom, tr("Bottom Margin"));
    m_marginLeftEdit = box(margins, "marginLeftEdit", PageSetupModel::Number::MarginLeft, tr("Left Margin"));
    m_marginRightEdit = box(margins, "marginRightEdit", PageSetupModel::Number::MarginRight, tr("Right Margin"));
    // Each box with its unit beside it.
    auto labelled = [this](QGridLayout *grid, int row, const QString &text, QWidget *field) {
        auto *label = new QLabel(text, field->parentWidget());
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(new QLabel(PageSetupModel::unitName(m_unit), field->parentWidget()), row, 2);
    };
    labelled(m, 0, tr("&Top:"), m_marginTopEdit);
    labelled(m, 1, tr("&Bottom:"), m_marginBottomEdit);
    labelled(m, 2, tr("&Left:"), m_marginLeftEdit);
    labelled(m, 3, tr("&Right:"), m_marginRightEdit);
    layout->addWidget(margins, 0, 0, 2, 1);

    auto *edge = new QGroupBox(tr("From Edge"), page);
    auto *e = new QGridLayout(edge);
    m_headerEdgeEdit = box(edge, "headerEdgeEdit", PageSetupModel::Number::HeaderEdge, tr("Header Distance from Edge"));
    m_footerEdgeEdit = box(edge, "footerEdgeEdit", PageSetupModel::Number::FooterEdge, tr("Footer Distance from Edge"));
    labelled(e, 0, tr("H&eader:"), m_headerEdgeEdit);
    labelled(e, 1, tr("&Footer:"), m_footerEdgeEdit);
    layout->addWidget(edge, 0, 1);

    auto *centre = new QGroupBox(tr("Center on Page"), page);
    auto *c = new QVBoxLayout(centre);
    m_centerHorizontallyCheck = new QCheckBox(tr("Hori&zontally"), centre);
    m_centerHorizontallyCheck->setObjectName(QStringLiteral("centerHorizontallyCheck"));
    m_centerVerticallyCheck = new QCheckBox(tr("&Vertically"), centre);
    m_centerVerticallyCheck->setObjectName(QStringLiteral("centerVerticallyCheck"));
    c->addWidget(m_centerHorizontallyCheck);
    c->addWidget(m_centerVerticallyCheck);
    layout->addWidget(centre, 1, 1);
    layout->setRowStretch(2, 1);
    connect(m_centerHorizontallyCheck, &QCheckBox::toggled, this,
            [this](bool on) { m_model.setCheck(PageSetupModel::Check::CenterHorizontally, on); });
    connect(m_centerVerticallyCheck, &QCheckBox::toggled, this,
            [this](bool on) { m_model.setCheck(PageSetupModel::Check::CenterVertically, on); });
}

void PageSetupDialog::buildHeaderFooterPage(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    auto grid = [page](const char *name, const QString &spoken) {
        auto *g = new QTableWidget(3, 3, page);
        g->setObjectName(QLatin1String(name));
        g->setAccessibleName(spoken);
        g->setHorizontalHeaderLabels({tr("Left"), tr("Center"), tr("Right")});
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionMode(QAbstractItemView::NoSelection);
        g->setFocusPolicy(Qt::NoFocus);
        g->setShowGrid(false);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int width = int(1560 * g->logicalDpiX() / 1440.0); // 1560 twips each
        for (int c = 0; c < 3; ++c)
            g->setColumnWidth(c, width);
        const int row = g->fontMetrics().height() + 4;
        for (int r = 0; r < 3; ++r)
            g->setRowHeight(r, row);
        g->setFixedSize(3 * width + 2 * g->frameWidth(), 3 * row + 2 * g->frameWidth());
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                g->setItem(r, c, new QTableWidgetItem);
        return g;
    };
    auto list = [page](const char *name) {
        auto *combo = new QComboBox(page);
        combo->setObjectName(QLatin1String(name));
        for (const char *text : PrintOptions::headerFooterChoices())
            combo->addItem(QCoreApplication::translate("PrintOptions", text));
        return combo;
    };
    m_headerSample = grid("headerSample", tr("Header Sample"));
    m_headerCombo = list("headerCombo");
    m_footerCombo = list("footerCombo");
    m_footerSample = grid("footerSample", tr("Footer Sample"));
    layout->addWidget(m_headerSample, 0, Qt::AlignHCenter);
    auto *headerLabel = new QLabel(tr("&Header:"), page);
    auto *footerLabel = new QLabel(tr("&Footer:"), page);
    headerLabel->setBuddy(m_headerCombo);
    footerLabel->setBuddy(m_footerCombo);
    auto *h = new QHBoxLayout;
    h->addWidget(headerLabel);
    h->addWidget(m_headerCombo, 1);
    layout->addLayout(h);
    auto *f = new QHBoxLayout;
    f->addWidget(footerLabel);
    f->addWidget(m_footerCombo, 1);
    layout->addLayout(f);
    layout->addWidget(m_footerSample, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    connect(m_headerCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_model.setHeaderChoice(i);
        fillPreview(m_headerSample, 0, m_model.pending().headerChoice);
    });
    connect(m_footerCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_model.setFooterChoice(i);
        fillPreview(m_footerSample, 2, m_model.pending().footerChoice);
    });
}

void PageSetupDialog::buildSheetPage(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    auto *print = new QGroupBox(tr("Print"), page);
    auto *p = new QGridLayout(print);
    auto check = [this, print](const char *name, const QString &caption, PageSetupModel::Check which) {
        auto *box = new QCheckBox(caption, print);
        box->setObjectName(QLatin1String(name));
        connect(box, &QCheckBox::toggled, this, [this, which](bool on) { m_model.setCheck(which, on); });
        return box;
    };
    m_gridLinesCheck = check("gridLinesCheck", tr("&Gridlines"), PageSetupModel::Check::GridLines);
    m_colorCheck = check("colorCheck", tr("&Black and White"), PageSetupModel::Check::BlackAndWhite);
    m_repeatHeadingCheck = check("repeatHeadingCheck", tr("Repeat &Columns Heading"), PageSetupModel::Check::RepeatHeading);
    m_titleCommentsCheck = check("titleCommentsCheck", tr("&Title and Comments"), PageSetupModel::Check::TitleComments);
    p->addWidget(m_gridLinesCheck, 0, 0);
    p->addWidget(m_colorCheck, 1, 0);
    p->addWidget(m_repeatHeadingCheck, 0, 1);
    p->addWidget(m_titleCommentsCheck, 1, 1);
    layout->addWidget(print);
    auto *rowsLabel = new QLabel(tr("&Number of Rows per Page:"), page);
    layout->addWidget(rowsLabel);
    m_lineSpacingSlider = new QSlider(Qt::Horizontal, page);
    m_lineSpacingSlider->setObjectName(QStringLiteral("lineSpacingSlider"));
    rowsLabel->setBuddy(m_lineSpacingSlider);
    m_lineSpacingSlider->setRange(0, 6);
    m_lineSpacingSlider->setPageStep(1);
    m_lineSpacingSlider->setTickPosition(QSlider::TicksBelow);
    m_lineSpacingSlider->setTickInterval(1);
    m_lineSpacingSlider->setAccessibleDescription(tr("Fewer rows to the left, more to the right"));
    layout->addWidget(m_lineSpacingSlider);
    auto *ends = new QHBoxLayout;
    ends->addWidget(new QLabel(tr("Fewer"), page));
    ends->addStretch(1);
    ends->addWidget(new QLabel(tr("More"), page));
    layout->addLayout(ends);
    layout->addStretch(1);
    connect(m_lineSpacingSlider, &QSlider::valueChanged, this, [this](int position) { m_model.setSliderPosition(position); });
}

void PageSetupDialog::fillPreview(QTableWidget *grid, int row, HeaderFooterChoice choice)
{
    const auto cells = PageSetupModel::previewCells(choice, m_today);
    const Qt::Alignment align[3] = {Qt::AlignLeft | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignTop,
                                    Qt::AlignRight | Qt::AlignTop};
    for (int c = 0; c < 3; ++c) {
        QTableWidgetItem *item = grid->item(row, c);
        item->setText(cells[size_t(c)]);
        item->setTextAlignment(align[c]);
    }
}

void PageSetupDialog::showPageOptions()
{
    const PrintOptions &o = m_model.pending();
    (o.orientation == PageOrientation::Portrait ? m_portraitRadio : m_landscapeRadio)->setChecked(true);
    RadioTabStop::onChecked({m_portraitRadio, m_landscapeRadio});
    m_scalingEdit->setValue(double(o.scaling));
    m_paperCombo->setCurrentIndex(qBound(0, PrintOptions::paperPosition(o.paper), m_paperCombo->count() - 1));
    auto shown = [this](float inches) { return PageSetupModel::inUnit(double(inches), m_unit); };
    m_marginTopEdit->setValue(shown(o.marginTop));
    m_marginBottomEdit->setValue(shown(o.marginBottom));
    m_marginLeftEdit->setValue(shown(o.marginLeft));
    m_marginRightEdit->setValue(shown(o.marginRight));
    m_headerEdgeEdit->setValue(shown(o.headerEdge));
    m_footerEdgeEdit->setValue(shown(o.footerEdge));
    m_centerHorizontallyCheck->setChecked(o.centerHorizontally);
    m_centerVerticallyCheck->setChecked(o.centerVertically);
    m_headerCombo->setCurrentIndex(qBound(0, int(o.headerChoice), m_headerCombo->count() - 1));
    m_footerCombo->setCurrentIndex(qBound(0, int(o.footerChoice), m_footerCombo->count() - 1));
    fillPreview(m_headerSample, 0, o.headerChoice);
    fillPreview(m_footerSample, 2, o.footerChoice);
    m_gridLinesCheck->setChecked(o.gridLines);
    m_colorCheck->setChecked(o.blackAndWhite);
    m_repeatHeadingCheck->setChecked(o.repeatHeading);
    m_titleCommentsCheck->setChecked(o.titleComments);
    // A position the slider already holds sends no change: the pending spacing stays the
    // record's (90 from a file stays 90 until the slider is moved).
    const QSignalBlocker block(m_lineSpacingSlider);
    m_lineSpacingSlider->setValue(PageSetupModel::sliderPosition(o.lineSpacing));
}

void PageSetupDialog::okClicked()
{
    if (!m_model.marginsFit(m_sampleText, m_firstColumnWidth)) {
        m_messages.message(PageSetupModel::marginsTooBigMessage(), applicationTitle());
        return;
    }
    commitAndClose(Outcome::Ok);
}

void PageSetupDialog::commitAndClose(Outcome outcome)
{
    m_model.commit();
    m_outcome = outcome;
    QDialog::accept();
}

void PageSetupDialog::closeEvent(QCloseEvent *event)
{
    m_closeBox = true;
    QDialog::closeEvent(event); // rejects
    m_closeBox = false;
}

void PageSetupDialog::reject()
{
    if (!m_closeBox)
        m_model.cancel();
    m_outcome = Outcome::Cancel;
    QDialog::reject();
}
