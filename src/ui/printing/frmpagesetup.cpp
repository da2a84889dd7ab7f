#include "ui/printing/frmpagesetup.h"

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

int frmPageSetup::gintPageSetupTab = 0;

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

frmPageSetup::frmPageSetup(PageSetupModel &model, const DisplayFormat &format, MessageSink &messages,
                           const QString &sampleText, int firstColumnWidth, bool fromPreview, QWidget *parent)
    : QDialog(parent), m_model(model), m_messages(messages), m_sampleText(sampleText),
      m_firstColumnWidth(firstColumnWidth), m_today(PageComposer::dateOfToday(format)),
      m_unit(PageSetupModel::marginUnit(format.locale()))
{
    setObjectName(QStringLiteral("frmPageSetup"));
    setWindowTitle(tr("Page Setup"));
    auto *layout = new QVBoxLayout(this);
    tabPage = new QTabWidget(this);
    tabPage->setObjectName(QStringLiteral("tabPage"));
    layout->addWidget(tabPage);
    const QStringList captions = {tr("Page"), tr("Margins"), tr("Header / Footer"), tr("Sheet")};
    for (const QString &caption : captions)
        tabPage->addTab(new QWidget(tabPage), caption);
    buildPagePage(tabPage->widget(0), format);
    buildMarginsPage(tabPage->widget(1), format);
    buildHeaderFooterPage(tabPage->widget(2));
    buildSheetPage(tabPage->widget(3));

    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    buttons->addStretch(1);
    cmdOK = button("cmdOK", tr("OK"));
    cmdCancel = button("cmdCancel", tr("Cancel"));
    cmdPrint = button("cmdPrint", tr("&Print"));
    cmdPrintPreview = button("cmdPrintPreview", tr("Print Previe&w"));
    cmdOK->setDefault(true);
    cmdPrint->setVisible(!fromPreview);
    cmdPrintPreview->setVisible(!fromPreview);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmPageSetup::okClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPageSetup::reject);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { commitAndClose(Outcome::Print); });
    connect(cmdPrintPreview, &QPushButton::clicked, this, [this] { commitAndClose(Outcome::PrintPreview); });

    // The tab last used, for any document, until the program ends.
    if (gintPageSetupTab == 0)
        gintPageSetupTab = 1;
    tabPage->setCurrentIndex(gintPageSetupTab - 1);
    connect(tabPage, &QTabWidget::currentChanged, this, [](int index) { gintPageSetupTab = index + 1; });

    m_model.open();
    ShowPageOptions();
    m_model.opened();
    WindowPlacement::prepareFixedDialog(this);
}

void frmPageSetup::buildPagePage(QWidget *page, const DisplayFormat &format)
{
    auto *layout = new QVBoxLayout(page);
    auto *orientation = new QGroupBox(tr("Orientation"), page);
    auto *o = new QGridLayout(orientation);
    optPortrait = new QRadioButton(tr("Portrai&t"), orientation);
    optPortrait->setObjectName(QStringLiteral("optPortrait"));
    optLandscape = new QRadioButton(tr("L&andscape"), orientation);
    optLandscape->setObjectName(QStringLiteral("optLandscape"));
    auto picture = [orientation](bool landscape) {
        auto *label = new QLabel(orientation);
        label->setPixmap(sheetPicture(landscape));
        label->setAccessibleName(landscape ? tr("Landscape sheet") : tr("Portrait sheet"));
        return label;
    };
    o->addWidget(picture(false), 0, 0);
    o->addWidget(optPortrait, 0, 1);
    o->addWidget(picture(true), 0, 2);
    o->addWidget(optLandscape, 0, 3);
    o->setColumnStretch(4, 1);
    layout->addWidget(orientation);
    auto orientationClicked = [this] {
        m_model.setOrientation(optPortrait->isChecked() ? PageOrientation::Portrait : PageOrientation::Landscape);
    };
    connect(optPortrait, &QRadioButton::clicked, this, orientationClicked);
    connect(optLandscape, &QRadioButton::clicked, this, orientationClicked);

    auto *scaling = new QGroupBox(tr("&Scaling"), page);
    auto *s = new QHBoxLayout(scaling);
    fpScaling = new NumericEdit(percent(), format, scaling);
    fpScaling->setObjectName(QStringLiteral("fpScaling"));
    fpScaling->setMaximumWidth(70);
    fpScaling->setAccessibleName(tr("Percent of Normal Size"));
    s->addWidget(fpScaling);
    s->addWidget(new QLabel(tr("% normal size"), scaling));
    s->addStretch(1);
    layout->addWidget(scaling);
    connect(fpScaling, &NumericEdit::valueEdited, this, [this](OptionalDouble v) { m_model.setScaling(v); });

    auto *paper = new QHBoxLayout;
    auto *paperLabel = new QLabel(tr("Paper Si&ze:"), page);
    paper->addWidget(paperLabel);
    cboPageSize = new QComboBox(page);
    cboPageSize->setObjectName(QStringLiteral("cboPageSize"));
    paperLabel->setBuddy(cboPageSize);
    for (const char *text : PrintOptions::paperSizes())
        cboPageSize->addItem(QCoreApplication::translate("PrintOptions", text));
    paper->addWidget(cboPageSize, 1);
    layout->addLayout(paper);
    layout->addStretch(1);
    connect(cboPageSize, &QComboBox::currentIndexChanged, this, [this](int i) { m_model.setPaperPosition(i); });
}

void frmPageSetup::buildMarginsPage(QWidget *page, const DisplayFormat &format)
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
    fpMarginTop = box(margins, "fpMarginTop", PageSetupModel::Number::marginTop, tr("Top Margin"));
    fpMarginBottom = box(margins, "fpMarginBottom", PageSetupModel::Number::marginBottom, tr("Bottom Margin"));
    fpMarginLeft = box(margins, "fpMarginLeft", PageSetupModel::Number::marginLeft, tr("Left Margin"));
    fpMarginRight = box(margins, "fpMarginRight", PageSetupModel::Number::marginRight, tr("Right Margin"));
    // Each box with its unit beside it.
    auto labelled = [this](QGridLayout *grid, int row, const QString &text, QWidget *field) {
        auto *label = new QLabel(text, field->parentWidget());
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(new QLabel(PageSetupModel::unitName(m_unit), field->parentWidget()), row, 2);
    };
    labelled(m, 0, tr("&Top:"), fpMarginTop);
    labelled(m, 1, tr("&Bottom:"), fpMarginBottom);
    labelled(m, 2, tr("&Left:"), fpMarginLeft);
    labelled(m, 3, tr("&Right:"), fpMarginRight);
    layout->addWidget(margins, 0, 0, 2, 1);

    auto *edge = new QGroupBox(tr("From Edge"), page);
    auto *e = new QGridLayout(edge);
    fpHeader = box(edge, "fpHeader", PageSetupModel::Number::HeaderEdge, tr("Header Distance from Edge"));
    fpFooter = box(edge, "fpFooter", PageSetupModel::Number::FooterEdge, tr("Footer Distance from Edge"));
    labelled(e, 0, tr("H&eader:"), fpHeader);
    labelled(e, 1, tr("&Footer:"), fpFooter);
    layout->addWidget(edge, 0, 1);

    auto *centre = new QGroupBox(tr("Center on Page"), page);
    auto *c = new QVBoxLayout(centre);
    chkHorizontal = new QCheckBox(tr("Hori&zontally"), centre);
    chkHorizontal->setObjectName(QStringLiteral("chkHorizontal"));
    chkVertical = new QCheckBox(tr("&Vertically"), centre);
    chkVertical->setObjectName(QStringLiteral("chkVertical"));
    c->addWidget(chkHorizontal);
    c->addWidget(chkVertical);
    layout->addWidget(centre, 1, 1);
    layout->setRowStretch(2, 1);
    connect(chkHorizontal, &QCheckBox::toggled, this,
            [this](bool on) { m_model.setCheck(PageSetupModel::Check::CenterHorizontally, on); });
    connect(chkVertical, &QCheckBox::toggled, this,
            [this](bool on) { m_model.setCheck(PageSetupModel::Check::CenterVertically, on); });
}

void frmPageSetup::buildHeaderFooterPage(QWidget *page)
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
    gridHeader = grid("gridHeader", tr("Header Sample"));
    cboHeader = list("cboHeader");
    cboFooter = list("cboFooter");
    gridFooter = grid("gridFooter", tr("Footer Sample"));
    layout->addWidget(gridHeader, 0, Qt::AlignHCenter);
    auto *headerLabel = new QLabel(tr("&Header:"), page);
    auto *footerLabel = new QLabel(tr("&Footer:"), page);
    headerLabel->setBuddy(cboHeader);
    footerLabel->setBuddy(cboFooter);
    auto *h = new QHBoxLayout;
    h->addWidget(headerLabel);
    h->addWidget(cboHeader, 1);
    layout->addLayout(h);
    auto *f = new QHBoxLayout;
    f->addWidget(footerLabel);
    f->addWidget(cboFooter, 1);
    layout->addLayout(f);
    layout->addWidget(gridFooter, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    connect(cboHeader, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_model.setHeaderChoice(i);
        fillPreview(gridHeader, 0, m_model.pending().headerChoice);
    });
    connect(cboFooter, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_model.setFooterChoice(i);
        fillPreview(gridFooter, 2, m_model.pending().footerChoice);
    });
}

void frmPageSetup::buildSheetPage(QWidget *page)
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
    chkGridlines = check("chkGridlines", tr("&Gridlines"), PageSetupModel::Check::GridLines);
    chkColor = check("chkColor", tr("&Black and White"), PageSetupModel::Check::BlackAndWhite);
    chkHeading = check("chkHeading", tr("Repeat &Columns Heading"), PageSetupModel::Check::RepeatHeading);
    chkTitleComments = check("chkTitleComments", tr("&Title and Comments"), PageSetupModel::Check::TitleComments);
    p->addWidget(chkGridlines, 0, 0);
    p->addWidget(chkColor, 1, 0);
    p->addWidget(chkHeading, 0, 1);
    p->addWidget(chkTitleComments, 1, 1);
    layout->addWidget(print);
    auto *rowsLabel = new QLabel(tr("&Number of Rows per Page:"), page);
    layout->addWidget(rowsLabel);
    Slider1 = new QSlider(Qt::Horizontal, page);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    rowsLabel->setBuddy(Slider1);
    Slider1->setRange(0, 6);
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(1);
    Slider1->setAccessibleDescription(tr("Fewer rows to the left, more to the right"));
    layout->addWidget(Slider1);
    auto *ends = new QHBoxLayout;
    ends->addWidget(new QLabel(tr("Fewer"), page));
    ends->addStretch(1);
    ends->addWidget(new QLabel(tr("More"), page));
    layout->addLayout(ends);
    layout->addStretch(1);
    connect(Slider1, &QSlider::valueChanged, this, [this](int position) { m_model.setSliderPosition(position); });
}

void frmPageSetup::fillPreview(QTableWidget *grid, int row, HeaderFooterChoice choice)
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

void frmPageSetup::ShowPageOptions()
{
    const PrintOptions &o = m_model.pending();
    (o.orientation == PageOrientation::Portrait ? optPortrait : optLandscape)->setChecked(true);
    RadioTabStop::onChecked({optPortrait, optLandscape});
    fpScaling->setValue(double(o.scaling));
    cboPageSize->setCurrentIndex(qBound(0, o.paper - 1, cboPageSize->count() - 1));
    auto shown = [this](float inches) { return PageSetupModel::inUnit(double(inches), m_unit); };
    fpMarginTop->setValue(shown(o.marginTop));
    fpMarginBottom->setValue(shown(o.marginBottom));
    fpMarginLeft->setValue(shown(o.marginLeft));
    fpMarginRight->setValue(shown(o.marginRight));
    fpHeader->setValue(shown(o.headerEdge));
    fpFooter->setValue(shown(o.footerEdge));
    chkHorizontal->setChecked(o.centerHorizontally);
    chkVertical->setChecked(o.centerVertically);
    cboHeader->setCurrentIndex(qBound(0, int(o.headerChoice), cboHeader->count() - 1));
    cboFooter->setCurrentIndex(qBound(0, int(o.footerChoice), cboFooter->count() - 1));
    fillPreview(gridHeader, 0, o.headerChoice);
    fillPreview(gridFooter, 2, o.footerChoice);
    chkGridlines->setChecked(o.gridLines);
    chkColor->setChecked(o.blackAndWhite);
    chkHeading->setChecked(o.repeatHeading);
    chkTitleComments->setChecked(o.titleComments);
    // A position the slider already holds sends no change: the pending spacing stays the
    // record's (90 from a file stays 90 until the slider is moved).
    const QSignalBlocker block(Slider1);
    Slider1->setValue(PageSetupModel::sliderPosition(o.lineSpacing));
}

void frmPageSetup::okClicked()
{
    if (!m_model.marginsFit(m_sampleText, m_firstColumnWidth)) {
        m_messages.message(PageSetupModel::marginsTooBigMessage(), applicationTitle());
        return;
    }
    commitAndClose(Outcome::Ok);
}

void frmPageSetup::commitAndClose(Outcome outcome)
{
    m_model.commit();
    m_outcome = outcome;
    QDialog::accept();
}

void frmPageSetup::closeEvent(QCloseEvent *event)
{
    m_closeBox = true;
    QDialog::closeEvent(event); // rejects
    m_closeBox = false;
}

void frmPageSetup::reject()
{
    if (!m_closeBox)
        m_model.cancel();
    m_outcome = Outcome::Cancel;
    QDialog::reject();
}
