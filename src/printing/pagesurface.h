#pragma once
// The page surface the printing code draws on: a document of pages kept as drawing records in
// twips (1440 per inch), measured and laid out once and played onto any device afterwards: the
// preview widget, a printer or a PDF writer. No page image is ever kept; a page is drawn from its
// records when it is shown or printed, so the preview, the paper and the PDF look the same.
//
// Coordinates of the drawing calls are twips from the top-left corner inside the margins, y
// downwards, at the drawing scale: with scalingX = 50 a 1440-twip box comes out half an inch
// wide. pageWidth and pageHeight report the paper as the drawing sees it (margins at their true
// size, the area inside them divided by the scale), so that a layout that tests
// "pageHeight - marginTop - marginBottom" finds the room it really has at that scale.
#include "core/printoptions.h"
#include "fonts/textmeter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

class PageSurface final : public TextMeter
{
public:
    // A paper of PrintOptions::kPapers in portrait twips (Letter's for any other).
    static QSize paperTwips(QPageSize::PageSizeId paper);
    // The font of the grids (GridFont: 8-point Liberation Sans), the surface's default.
    static QFont defaultFont();

    PageSurface();
    ~PageSurface() override;
    PageSurface(const PageSurface &) = delete;
    PageSurface &operator=(const PageSurface &) = delete;

    // New empty document with page 1 open / next page (currentX and currentY kept) / last page
    // closed. Settings (paper, margins, font, colours) stay as they were.
    void startDocument();
    void newPage();
    void endDocument();
    // Pages of the last ended document (the open one while composing); the page shown, 1-based.
    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);

    void setPaper(QPageSize::PageSizeId paper); // one not in PrintOptions::kPapers: Letter
    PageOrientation orientation() const { return m_orientation; }
    void setOrientation(PageOrientation orientation) { m_orientation = orientation; }
    int marginLeft() const { return m_marginLeft; }
    int marginTop() const { return m_marginTop; }
    int marginRight() const { return m_marginRight; }
    int marginBottom() const { return m_marginBottom; }
    void setMarginLeft(int twips);
    void setMarginTop(int twips);
    void setMarginRight(int twips);
    void setMarginBottom(int twips);
    // The paper in the present orientation, the area inside the margins at the drawing scale.
    int pageWidth() const;
    int pageHeight() const;
    int scalingX() const { return m_scalingX; }
    void setScalingX(int percent); // 10-400; anything else is taken as 100
    void setScalingY(int percent);

    int lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(int twips);
    // The font as the surface measures and draws it: its pixel size in twips, unhinted, unkerned.
    QFont drawnFont() const override { return m_drawnFont; }
    void setFont(const QFont &font);
    double fontSize() const { return m_font.pointSizeF(); }
    void setFontSize(double points);
    // Inner padding of a box's text, left and right; gap between header/footer and the body.
    void setTextPadding(int twips) { m_padding = qMax(0, twips); }
    int textPadding() const { return m_padding; }
    void setHeaderGap(int twips) { m_headerGap = qMax(0, twips); }

    int currentX() const { return m_x; }
    int currentY() const { return m_y; }
    void setCurrentX(int twips) { m_x = twips; }
    void setCurrentY(int twips) { m_y = twips; }
    int boxWidth() const { return m_boxWidth; }
    void setBoxWidth(int twips) { m_boxWidth = qMax(0, twips); }
    // Where a text stands in its box: Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight (the
    // horizontal part of the alignment given; left when it has none).
    Qt::Alignment textAlign() const;
    void setTextAlign(Qt::Alignment alignment);
    // How a record keeps a text's place in its box (Op::align).
    static constexpr int kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2;
    int boxFrame() const { return m_frame; }
    int boxFill() const { return m_fill; }
    void setBoxFrame(int on) { m_frame = on ? 1 : 0; }
    void setBoxFill(int on) { m_fill = on ? 1 : 0; }
    QColor lineColor() const { return QColor::fromRgb(m_lineColor); }
    QColor fillColor() const { return QColor::fromRgb(m_fillColor); }
    void setLineColor(const QColor &colour) { m_lineColor = colour.rgb(); }
    void setFillColor(const QColor &colour) { m_fillColor = colour.rgb(); }

    // One line of text: measuredHeight = lineHeight + lineSpacing.
    void measureText(const QString &text);
    // Breaks the text into lines that fit boxWidth (at spaces, inside a word only when the word
    // alone is wider) and at its line breaks; reports each line in order to the line handler.
    // The work grows with the text's length, however long a word.
    // measuredHeight of n lines: lineHeight + lineSpacing + (n - 1) * lineAdvance. Draws nothing.
    void wrapText(const QString &text);
    void setLineHandler(std::function<void(const QString &)> handler) { m_lineHandler = std::move(handler); }
    int measuredHeight() const { return m_measured; }
    // One line without the spacing, and the distance between the lines of a wrapped block.
    int lineHeight() const;
    int lineAdvance() const;
    // Width of a text in the present font, twips.
    int textWidth(const QString &text) const override;
    // A line as it fits the text room of the box (boxWidth less the padding on both sides): the
    // line itself when it fits, else its longest start that fits with "…" after it, or nothing
    // when not even "…" fits. With `more`, text follows that the box has no room for, and the
    // line ends in "…" whether or not it fits.
    QString elidedLine(const QString &line, bool more = false) const;

    // One line at currentX, currentY, aligned in boxWidth; with boxFrame and boxFill a box of the
    // line's height (lineHeight + lineSpacing) outlined in lineColor and filled with fillColor.
    // A line wider than the box's text room is elided (elidedLine): no text leaves its box.
    void printText(const QString &text);
    // An outline in lineColor.
    void drawRectangle(int x, int y, int width, int height);
    // A picture (a chart) drawn into the box, its pixels scaled to it. The surface keeps a copy.
    void drawImage(int x, int y, int width, int height, const QImage &image);
    // "left|centre|right" in the top (bottom) margin of this page and the pages after it.
    void setHeaderText(const QString &parts);
    void setFooterText(const QString &parts);

    // The preview: the page currentPage at zoom percent on backdropColor. showPage tells the
    // preview widget (its show handler) to show currentPage again.
    int zoom() const { return m_zoom; }
    void setZoom(int percent) { m_zoom = qBound(10, percent, 400); }
    QColor backdropColor() const { return m_backdrop; }
    void setBackdropColor(const QColor &colour) { m_backdrop = colour; }
    void showPage();
    void setShowHandler(std::function<void()> handler) { m_showHandler = std::move(handler); }

    // Sends pages first..last (1-based, clipped to the document) to a printer or PDF writer.
    // False when the device could not be opened.
    bool printPages(QPagedPaintDevice &device, int first, int last) const;

    // Drawing records, for the preview, the devices and the tests.
    enum class OpKind : quint8
    {
        Text,
        Rectangle,
        Image // textStart is the image's index in images()
    };
    struct Op
    {
        qint32 x, y, w, h; // twips inside the margins, at the drawing scale
        qint32 textX; // where the text starts, from x (the alignment in the box)
        quint32 textStart; // into the page's text buffer
        quint16 textLength;
        OpKind kind;
        quint8 align : 2, frame : 1, fill : 1;
        quint8 font; // into fonts()
        QRgb lineColor, fillColor;
    };
    struct PageRecord
    {
        int paperWidth = 0, paperHeight = 0; // twips, in the page's orientation
        int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
        int scalingX = 100, scalingY = 100;
        int lineSpacing = 0, padding = 0, headerGap = 0;
        int header = -1, footer = -1; // into the document's header texts
        quint8 headerFont = 0, footerFont = 0;
        std::vector<Op> ops;
        QString texts;
    };
    const PageRecord &page(int page) const { return m_pages.at(size_t(page - 1)); }
    QString opText(const PageRecord &record, const Op &op) const
    {
        return record.texts.mid(op.textStart, op.textLength);
    }
    QString headerText(int page) const; // "" when the page has none
    QString footerText(int page) const;
    const std::vector<QFont> &fonts() const { return m_fonts; }
    const std::vector<QImage> &images() const { return m_images; }

    // Draws one page on a painter whose device has the given resolution, paper at the origin.
    void paintPage(QPainter &painter, int page, double dpiX, double dpiY) const;

private:
    struct GlyphTables;
    // With `glyphs`, a text of Latin-1 characters is drawn as a run of the font's glyphs, without
    // shaping (the fonts are unkerned, so a glyph a character is what shaping gives): printing
    // and PDF, where each of a long schedule's cells was shaped on its own.
    void paintPage(QPainter &painter, int page, double dpiX, double dpiY, GlyphTables *glyphs) const;
    void snapshot(PageRecord &record) const;
    quint8 fontIndex();
    const QFontMetricsF &metrics() const;
    // Width of a text in twips: the sum of the cached advances of its characters when all are
    // Latin-1 (kerning is off, so that is what the line takes), else measured by the font.
    double advance(QStringView text) const;
    float latin1Advance(char16_t u) const;
    // advance(text) <= room, measuring no more of the text than it takes to tell.
    bool fitsIn(QStringView text, double room) const;
    bool fontFits(QStringView text, double room) const;
    // The longest start of the text (one character at least) whose advance fits `room`.
    qsizetype fittingPrefix(QStringView text, double room) const;
    void addText(const QString &text, bool boxed);
    // A drawing record of a box in the present colours, on the open page.
    Op &addBox(OpKind kind, int x, int y, int width, int height);
    void reportLine(const QString &line);

    std::vector<PageRecord> m_pages;
    std::vector<QFont> m_fonts; // as drawn: pixel size = points x 20 (twips)
    std::vector<QImage> m_images;
    std::vector<QString> m_headerTexts;
    int m_header = -1, m_footer = -1;
    quint8 m_headerFont = 0, m_footerFont = 0;
    bool m_open = false;
    int m_currentPage = 1;

    QPageSize::PageSizeId m_paper = QPageSize::Letter;
    PageOrientation m_orientation = PageOrientation::Portrait;
    int m_marginLeft = 0, m_marginTop = 0, m_marginRight = 0, m_marginBottom = 0;
    int m_scalingX = 100, m_scalingY = 100;
    int m_lineSpacing = 0, m_padding = 0, m_headerGap = 0;
    QFont m_font;
    QFont m_drawnFont;
    int m_fontIndex = -1; // m_font's entry in m_fonts, -1 not yet entered
    mutable std::unique_ptr<QFontMetricsF> m_metrics;
    mutable std::array<float, 256> m_advances{}; // per Latin-1 character, -1 not yet measured
    int m_lineHeight = 0;
    int m_x = 0, m_y = 0, m_boxWidth = 1440, m_align = 0, m_frame = 0, m_fill = 0;
    QRgb m_lineColor = qRgb(0, 0, 0), m_fillColor = qRgb(255, 255, 255);
    int m_measured = 0;
    std::function<void(const QString &)> m_lineHandler;

    int m_zoom = 100;
    QColor m_backdrop = QColor(128, 128, 128);
    std::function<void()> m_showHandler;
};
