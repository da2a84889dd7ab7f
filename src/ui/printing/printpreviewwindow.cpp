#include "ui/printing/printpreviewwindow.h"

#include "core/appstate.h"
#include "core/messagesink.h"
#include "core/progress.h"
#include "editing/documenteditor.h"
#include "printing/pagecomposer.h"
#include "ui/printing/pagepreview.h"
#include "ui/printing/printcommands.h"
#include "ui/printing/printhost.h"
#include "ui/views/schedulegrid.h"
#include "ui/widgets/plaintext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

QPointer<PrintPreviewWindow> g_openPreview;

bool platformPrintDialog(QPrinter &printer, int pageCount, bool selection, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange
        | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintToFile
        | QAbstractPrintDialog::PrintShowPageSize;
    if (selection)
        options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    dialog.setMinMax(1, pageCount);
    dialog.setFromTo(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

PrintPreviewWindow::PrintDialogRunner &printDialogRunner()
{
    static PrintPreviewWindow::PrintDialogRunner runner = platformPrintDialog;
    return runner;
}

} // namespace

void PrintPreviewWindow::setPrintDialogRunner(PrintDialogRunner runner)
{
    printDialogRunner() = runner ? std::move(runner) : PrintDialogRunner(platformPrintDialog);
}

PrintPreviewWindow *PrintPreviewWindow::openPreview() { return g_openPreview.data(); }

PrintPreviewWindow::PrintPreviewWindow(const PrintTarget &target, std::unique_ptr<PrintHost> host, bool direct,
                                       QWidget *parent)
    : QWidget(parent), m_target(target), m_host(std::move(host)), m_direct(direct)
{
    setObjectName(QStringLiteral("printPreviewWindow"));
    // "Print Preview: " and the document's caption with its changed mark, as its own window
    // shows it.
    setWindowTitle(PlainText::forWindowTitle(previewCaption(target.caption)) + QLatin1String("[*]"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    auto button = [this, bar](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    m_nextButton = button("nextButton", tr("&Next"));
    m_previousButton = button("previousButton", tr("Pre&vious"));
    m_firstButton = button("firstButton", tr("&First"));
    m_lastButton = button("lastButton", tr("&Last"));
    // The page to show, typed: it applies on Enter or when the box is left.
    auto *pageLabel = new QLabel(tr("Pa&ge:"), this);
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("pageBox"));
    m_pageBox->setKeyboardTracking(false);
    m_pageBox->setRange(1, 1);
    pageLabel->setBuddy(m_pageBox);
    bar->addWidget(pageLabel);
    bar->addWidget(m_pageBox);
    m_zoomCombo = new QComboBox(this);
    m_zoomCombo->setObjectName(QStringLiteral("zoomCombo"));
    m_zoomCombo->setEditable(false);
    // The list's label names it for a screen reader (a list box reads its item as its name).
    auto *zoomLabel = new QLabel(tr("&Zoom:"), this);
    zoomLabel->setBuddy(m_zoomCombo);
    bar->addSpacing(6);
    bar->addWidget(zoomLabel);
    bar->addWidget(m_zoomCombo);
    m_printButton = button("printButton", tr("&Print..."));
    m_setupButton = button("setupButton", tr("&Setup"));
    m_closeButton = button("closeButton", tr("&Close"));
    // A comparison prints as it is: it has no page setup of its own.
    m_setupButton->setEnabled(PrintCommands::hasPageSetup(target));
    bar->addStretch(1);
    layout->addLayout(bar);

    m_preview = new PagePreview(m_surface, this);
    layout->addWidget(m_preview, 1);

    connect(m_nextButton, &QPushButton::clicked, this, &PrintPreviewWindow::next);
    connect(m_previousButton, &QPushButton::clicked, this, &PrintPreviewWindow::previous);
    connect(m_firstButton, &QPushButton::clicked, this, [this] { goToPage(1); });
    connect(m_lastButton, &QPushButton::clicked, this, [this] { goToPage(m_surface.pageCount()); });
    connect(m_pageBox, &QSpinBox::valueChanged, this, &PrintPreviewWindow::goToPage);
    // Wherever the focus is in the preview (the page box keeps Home and End for its text).
    const std::pair<Qt::Key, std::function<void()>> keys[] = {
        {Qt::Key_PageDown, [this] { next(); }},
        {Qt::Key_PageUp, [this] { previous(); }},
        {Qt::Key_Home, [this] { goToPage(1); }},
        {Qt::Key_End, [this] { goToPage(m_surface.pageCount()); }},
    };
    for (const auto &[key, go] : keys) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, go);
    }
    connect(m_printButton, &QPushButton::clicked, this, &PrintPreviewWindow::printCommand);
    connect(m_setupButton, &QPushButton::clicked, this, &PrintPreviewWindow::setup);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Return presses the button in use, as in a dialog (Close, Print...).
    for (QPushButton *b : findChildren<QPushButton *>())
        b->installEventFilter(this);
    // Ahead of the window area, which reads Ctrl+Tab from the whole program.
    qApp->installEventFilter(this);

    // The document window may go while the preview is open: the preview goes with it.
    if (m_target.window)
        connect(m_target.window, &QObject::destroyed, this, &QWidget::close);

    if (!m_direct) {
        m_surface.setBackdropColor(QColor(128, 128, 128));
        composePages();
    }
    for (int zoom = 200; zoom >= 20; zoom -= 20)
        m_zoomCombo->addItem(QStringLiteral("%1%").arg(zoom));
    m_zoomCombo->setCurrentIndex(5); // 100%
    m_surface.setZoom(100);
    connect(m_zoomCombo, &QComboBox::currentTextChanged, this, &PrintPreviewWindow::setZoomText);
}

PrintPreviewWindow::~PrintPreviewWindow()
{
    restoreHost();
    // The preview draws the page surface, a member, and lets go of it when it goes: it goes first,
    // not with the children QWidget deletes after the members are gone.
    delete m_preview;
    m_preview = nullptr;
}

bool PrintPreviewWindow::composePages()
{
    if (!PrintCommands::canPrint(m_target))
        return false;
    const PrintContent printed = PrintCommands::content(m_target);
    if (!printed.table)
        return false;
    const PrintTable &table = *printed.table;
    PageComposer composer(table, printed.input, m_surface);
    const bool ok = composer.composePages(&m_host->progress());
    m_host->progress().showProgressBar(false);
    m_bands = composer.bands();
    m_bandOfPage = composer.bandOfPage();
    m_columnCount = table.columnCount();
    if (!ok)
        m_host->messages().message(composer.errorMessage(), applicationTitle());
    if (!m_direct) {
        m_surface.setCurrentPage(1);
        updateNavigation();
        m_surface.showPage();
    }
    return ok;
}

void PrintPreviewWindow::updateNavigation()
{
    const int page = m_surface.currentPage(), count = m_surface.pageCount();
    // A focused button that goes out of use would hand the focus on to the next one (Next at
    // the last page to Previous): the page box takes it, and says the page.
    const QWidget *focus = focusWidget();
    if ((page >= count && (focus == m_nextButton || focus == m_lastButton))
        || (page <= 1 && (focus == m_previousButton || focus == m_firstButton)))
        m_pageBox->setFocus(Qt::OtherFocusReason);
    m_previousButton->setEnabled(page > 1);
    m_firstButton->setEnabled(page > 1);
    m_nextButton->setEnabled(page < count);
    m_lastButton->setEnabled(page < count);
    {
        const QSignalBlocker quiet(m_pageBox);
        m_pageBox->setRange(1, std::max(1, count));
        m_pageBox->setSuffix(tr(" of %1").arg(count));
        m_pageBox->setValue(page);
    }
    const QString pageText = PageComposer::pageStatus(page, count, m_bands, m_bandOfPage, m_columnCount);
    m_host->setStatusText(pageText);
    // The page area reads which page it shows; the controls that turn the pages say it as
    // their description, whose change a screen reader reads on the one in use ("Page 2 of 5").
    m_preview->setAccessibleName(pageText);
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_nextButton, m_previousButton, m_firstButton, m_lastButton, m_pageBox})
        control->setAccessibleDescription(pageText);
}

QString PrintPreviewWindow::previewCaption(const QString &documentCaption)
{
    return tr("Print Preview: %1").arg(documentCaption);
}

void PrintPreviewWindow::goToPage(int page)
{
    page = std::clamp(page, 1, std::max(1, m_surface.pageCount()));
    if (page != m_surface.currentPage()) {
        m_surface.setCurrentPage(page);
        m_surface.showPage();
    }
    updateNavigation();
}

void PrintPreviewWindow::next()
{
    if (m_surface.currentPage() < m_surface.pageCount())
        goToPage(m_surface.currentPage() + 1);
}

void PrintPreviewWindow::previous()
{
    if (m_surface.currentPage() > 1)
        goToPage(m_surface.currentPage() - 1);
}

void PrintPreviewWindow::setZoomText(const QString &entry)
{
    QString number = entry;
    number.remove(QLatin1Char('%'));
    bool ok = false;
    const int zoom = number.toInt(&ok);
    if (!ok)
        return;
    m_surface.setZoom(zoom);
    m_surface.showPage();
}

void PrintPreviewWindow::setup()
{
    if (!PrintCommands::hasPageSetup(m_target))
        return;
    PrintCommands::runPageSetup(m_target, *m_host, true);
    if (m_target.state->documentSlots.printOptions(m_target.slot).changedInDialog)
        composePages();
    // A page setup committed is a change of the document (a command on its undo stack, which
    // marks its window): the preview shows it too.
    showChangedMark();
}

void PrintPreviewWindow::showChangedMark()
{
    const bool changed = m_target.editor && m_target.editor->isChanged();
    setWindowModified(changed);
    // A maximized sub-window hands its mark on to the main window's title (which names it) only
    // through the buttons it puts in the menu bar; the preview has none.
    if (m_shown && m_host->mainWindow())
        m_host->mainWindow()->setWindowModified(changed);
}

void PrintPreviewWindow::printCommand()
{
    // Without the preview the pages are composed first, so that the dialog offers the pages
    // that will really print (scaling included).
    if (m_direct && !composePages())
        return;
    if (m_surface.pageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_target.caption);
    if (!printDialogRunner()(printer, m_surface.pageCount(), !m_direct, m_host->mainWindow()))
        return;
    printer.setFullPage(true);
    int first = 1, last = m_surface.pageCount();
    switch (printer.printRange()) {
    case QPrinter::Selection:
    case QPrinter::CurrentPage:
        first = last = m_surface.currentPage();
        break;
    case QPrinter::PageRange:
        first = qMax(1, printer.fromPage());
        last = printer.toPage() > 0 ? qMin(printer.toPage(), m_surface.pageCount()) : m_surface.pageCount();
        break;
    case QPrinter::AllPages:
        break;
    }
    // Failures of the printer end the command without a message.
    m_surface.printPages(printer, first, last);
}

void PrintPreviewWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PrintPreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // The document window behind stays out of reach while the preview covers it, its menus
        // out of use: Ctrl+Tab, the window area's next window, is kept from the area, which
        // reads it from every key of the program.
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto *widget = qobject_cast<QWidget *>(watched);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier)
            && widget && (widget == this || isAncestorOf(widget)))
            return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier)) {
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PrintPreviewWindow::restoreHost()
{
    if (m_restored)
        return;
    m_restored = true;
    m_host->setBarsVisible(true);
    m_host->setStatusText(QString());
    QPointer<QMdiSubWindow> window = m_target.window;
    if (!window)
        return;
    const auto state = Qt::WindowStates(m_documentWindowState);
    ScheduleGrid *grid = m_shown ? m_target.detailedGrid : nullptr;
    const int topRow = m_documentTopRow;
    const QRect geometry = m_docGeometry;
    auto restore = [window, state, grid, topRow, geometry] {
        if (!window)
            return;
        window->setWindowState(state);
        // The area maximised the window it activated after the preview; a window tiled or
        // cascaded has no normal size of its own to go back to, so it gets its place back.
        if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized)) && geometry.isValid())
            window->setGeometry(geometry);
        if (grid)
            grid->setTopRow(topRow);
    };
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (sub && m_shown) {
        // Once the preview's sub-window is gone, so that the document area does not hand its
        // maximized state on to the document window.
        connect(sub, &QObject::destroyed, window, [window, restore] { QTimer::singleShot(0, window, restore); });
    } else {
        restore();
    }
}

void PrintPreviewWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_shown) {
        restoreHost();
        // The sub-window goes with its preview.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->deleteLater();
    }
}

PrintPreviewWindow *PrintPreviewWindow::showPrintPreview(const PrintTarget &target, std::unique_ptr<PrintHost> host)
{
    if (g_openPreview) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(g_openPreview->parentWidget()))
            host->mdiArea()->setActiveSubWindow(sub);
        return g_openPreview;
    }
    const int topRow = target.detailedGrid ? target.detailedGrid->topRow() : 0;
    PrintHost &h = *host;
    h.setBarsVisible(false);
    const int windowState = target.window ? int(target.window->windowState()) : 0;
    auto *preview = new PrintPreviewWindow(target, std::move(host), false);
    preview->m_documentTopRow = topRow;
    preview->m_documentWindowState = windowState;
    preview->m_docGeometry = target.window ? target.window->geometry() : QRect();
    preview->m_shown = true;
    g_openPreview = preview;
    QMdiSubWindow *sub =
        h.mdiArea()->addSubWindow(preview, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    preview->showChangedMark(); // once maximized: the main window's title carries it
    h.mdiArea()->setActiveSubWindow(sub);
    preview->m_closeButton->setFocus();
    return preview;
}

void PrintPreviewWindow::printDocument(const PrintTarget &target, std::unique_ptr<PrintHost> host)
{
    const int windowState = target.window ? int(target.window->windowState()) : 0;
    PrintPreviewWindow preview(target, std::move(host), true);
    preview.m_documentWindowState = windowState;
    preview.printCommand();
}
