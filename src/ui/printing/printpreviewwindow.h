#pragma once
// The print preview (PrintPreviewWindow): a maximized document child window without control box
// that shows the composed pages of the active document, with "Next", "Previous", "First",
// "Last", the page number box, the zoom list, "Print...", "Setup" and "Close" (Esc); Page Down,
// Page Up, Home and End page through it as the buttons do. The same window, never shown, carries the print command
// of File > Print (print without preview). While it is open the main window's toolbar and menus
// are hidden; closing it restores them, the document window's state, its grid's top row and the
// status text. Its title is "Print Preview: " and the caption of the document it previews.
#include "printing/pagecomposer.h"
#include "printing/pagesurface.h"
#include "ui/printing/printtarget.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class PagePreview;
class PrintHost;
class QComboBox;
class QPrinter;
class QPushButton;
class QSpinBox;

class PrintPreviewWindow : public QWidget
{
    Q_OBJECT
public:
    // The platform's print dialog: false when cancelled. Tests replace it.
    using PrintDialogRunner = std::function<bool(QPrinter &printer, int pageCount, bool selection, QWidget *parent)>;
    static void setPrintDialogRunner(PrintDialogRunner runner);

    // `direct`: loaded for a print without preview (gintPrintDirect -1): nothing is composed or
    // shown until the print command runs.
    PrintPreviewWindow(const PrintTarget &target, std::unique_ptr<PrintHost> host, bool direct, QWidget *parent = nullptr);
    ~PrintPreviewWindow() override;

    // showPrintPreview: the preview of the target as a maximized child window of the host's
    // document area. An open preview is brought to the front instead of a second one.
    static PrintPreviewWindow *showPrintPreview(const PrintTarget &target, std::unique_ptr<PrintHost> host);
    // printDocument: composes the pages, asks the print dialog and prints, without a preview.
    static void printDocument(const PrintTarget &target, std::unique_ptr<PrintHost> host);
    static PrintPreviewWindow *openPreview();

    // Lays out the pages; in the preview page 1 is shown with the navigation set. False (and a
    // message) when the page cannot hold the rows.
    bool composePages();
    // The "Print..." button and the print without preview.
    void printCommand();
    void next();
    void previous();
    // Shows page `page` (kept within the pages).
    void goToPage(int page);
    void setZoomText(const QString &entry); // "40%"
    void setup();

    // The preview's window title: "Print Preview: mortgage.pva".
    static QString previewCaption(const QString &documentCaption);

    PageSurface &surface() { return m_surface; }
    QPushButton *nextButton() const { return m_nextButton; }
    QPushButton *previousButton() const { return m_previousButton; }
    QPushButton *firstButton() const { return m_firstButton; }
    QPushButton *lastButton() const { return m_lastButton; }
    QSpinBox *pageBox() const { return m_pageBox; }
    QComboBox *zoomList() const { return m_zoomCombo; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateNavigation();
    void showChangedMark();
    void restoreHost();

    PrintTarget m_target;
    std::unique_ptr<PrintHost> m_host;
    bool m_direct;
    bool m_shown = false;
    bool m_restored = false;
    int m_documentWindowState = 0;
    int m_documentTopRow = 0;
    QRect m_docGeometry; // the document window's place in the area, given back with its state
    PageSurface m_surface;
    // The bands of columns of the pages composed, for the status of a table wider than the page.
    std::vector<PageComposer::ColumnBand> m_bands;
    std::vector<int> m_bandOfPage;
    int m_columnCount = 0;
    PagePreview *m_preview = nullptr;
    QPushButton *m_nextButton, *m_previousButton, *m_firstButton, *m_lastButton, *m_printButton, *m_setupButton, *m_closeButton;
    QSpinBox *m_pageBox;
    QComboBox *m_zoomCombo;
};
