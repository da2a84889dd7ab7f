#include "printing/pagesurface.h"

#include "fonts/gridfont.h"

#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRawFont>

#include <array>
#include <cmath>

namespace {

constexpr int kTwipsPerInch = 1440;
// Rounded to the nearest twip: 210 mm is 11905.5, stored as 11906.
int mm(double millimetres) { return int(std::lround(millimetres * kTwipsPerInch / 25.4)); }

// Portrait width and height of the 13 papers, in the order of PrintOptions::kPapers.
const std::array<QSize, PrintOptions::kPapers.size()> kPaperTwips = {{
    {12240, 15840}, // Letter, 8 1/2 x 11 in.
    {12240, 20160}, // Legal, 8 1/2 x 14 in.
    {10800, 15120}, // Executive, 7 1/2 x 10 1/2 in.
    {15840, 24480}, // Tabloid, 11 x 17 in.
    {24480, 15840}, // Ledger, 17 x 11 in.
    {7920, 12240}, // Statement, 5 1/2 x 8 1/2 in.
    {12240, 18720}, // Folio, 8 1/2 x 13 in.
    {mm(297), mm(420)}, // A3
    {mm(210), mm(297)}, // A4
    {mm(148), mm(210)}, // A5
    {mm(250), mm(354)}, // B4
    {mm(182), mm(257)}, // B5
    {mm(215), mm(275)}, // Quarto
}};

// A percentage outside 10-400 falls back to 100, not to the nearer limit: 500 gives 100. The
// result is at least 10, so scaledInside() can divide by it.
int clampScaling(int percent) { return percent >= 10 && percent <= 400 ? percent : 100; }

// Inside width at the drawing scale: the true width divided by the scale.
int scaledInside(int paper, int marginA, int marginB, int scaling)
{
    // On 12240 twips of paper with two margins of 1440, 9360 are left; at 50 percent that is 18720
    // units to draw in. The 64-bit type keeps the product with 100 from overflowing. Margins wider
    // than the paper give a negative result.
    const qint64 inside = qint64(paper) - marginA - marginB;
    return int(inside * 100 / scaling);
}

} // namespace

QSize PageSurface::paperTwips(QPageSize::PageSizeId paper)
{
    return kPaperTwips[size_t(PrintOptions::paperPosition(paper))];
}

QFont PageSurface::defaultFont() { return GridFont::font(); }

// setFont() creates the metrics that every measuring method dereferences, so it has to run before
// anything else.
PageSurface::PageSurface() { setFont(defaultFont()); }

PageSurface::~PageSurface() = default;

void PageSurface::startDocument()
{
    m_pages.clear();
    m_fonts.clear();
    m_images.clear();
    m_fontIndex = -1;
    m_headerTexts.clear();
    m_header = m_footer = -1;
    m_pages.emplace_back();
    m_open = true;
    m_currentPage = 1;
}

void PageSurface::snapshot(PageRecord &record) const
{
    const QSize paper = paperTwips(m_paper);
    const bool landscape = m_orientation == PageOrientation::Landscape;
    record.paperWidth = landscape ? paper.height() : paper.width();
    record.paperHeight = landscape ? paper.width() : paper.height();
    record.marginLeft = m_marginLeft;
    record.marginTop = m_marginTop;
    record.marginRight = m_marginRight;
    record.marginBottom = m_marginBottom;
    record.scalingX = m_scalingX;
    record.scalingY = m_scalingY;
    record.lineSpacing = m_lineSpacing;
    record.padding = m_padding;
    record.headerGap = m_headerGap;
    record.header = m_header;
    record.footer = m_footer;
    record.headerFont = m_headerFont;
    record.footerFont = m_footerFont;
}

void PageSurface::newPage()
{
    if (m_pages.empty())
        startDocument();
    snapshot(m_pages.back());
    m_pages.emplace_back();
    m_open = true;
}

void PageSurface::endDocument()
{
    if (m_pages.empty())
        startDocument();
    if (m_open)
        snapshot(m_pages.back());
    m_open = false;
    m_currentPage = qBound(1, m_currentPage, pageCount());
}

void PageSurface::setCurrentPage(int page) { m_currentPage = qBound(1, page, qMax(1, pageCount())); }

void PageSurface::setPaper(QPageSize::PageSizeId paper)
{
    m_paper = PrintOptions::kPapers[size_t(PrintOptions::paperPosition(paper))];
}
void PageSurface::setMarginLeft(int twips) { m_marginLeft = qMax(0, twips); }
void PageSurface::setMarginTop(int twips) { m_marginTop = qMax(0, twips); }
void PageSurface::setMarginRight(int twips) { m_marginRight = qMax(0, twips); }
void PageSurface::setMarginBottom(int twips) { m_marginBottom = qMax(0, twips); }
void PageSurface::setScalingX(int percent) { m_scalingX = clampScaling(percent); }
void PageSurface::setScalingY(int percent) { m_scalingY = clampScaling(percent); }
void PageSurface::setLineSpacing(int twips) { m_lineSpacing = qMax(0, twips); }

int PageSurface::pageWidth() const
{
    const QSize paper = paperTwips(m_paper);
    const int width = m_orientation == PageOrientation::Landscape ? paper.height() : paper.width();
    return m_marginLeft + m_marginRight + scaledInside(width, m_marginLeft, m_marginRight, m_scalingX);
}

int PageSurface::pageHeight() const
{
    const QSize paper = paperTwips(m_paper);
    const int height = m_orientation == PageOrientation::Landscape ? paper.width() : paper.height();
    return m_marginTop + m_marginBottom + scaledInside(height, m_marginTop, m_marginBottom, m_scalingY);
}

void PageSurface::setFont(const QFont &font)
{
    m_font = font;
    if (m_font.pointSizeF() <= 0)
        m_font.setPointSize(8);
    m_fontIndex = -1;
    QFont &drawn = m_drawnFont;
    drawn = m_font;
    // A point is 20 twips: a pixel size in twips measures and draws the same on every device.
    drawn.setPixelSize(qMax(1, int(std::lround(m_font.pointSizeF() * 20))));
    drawn.setHintingPreference(QFont::PreferNoHinting);
    drawn.setKerning(false);
    m_metrics = std::make_unique<QFontMetricsF>(drawn);
    m_advances.fill(-1);
    m_lineHeight = int(std::ceil(m_metrics->height()));
}

double PageSurface::advance(QStringView text) const
{
    double width = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One character beyond Latin-1 drops the sum so far and has the font measure the whole
        // text, since such characters may combine or be shaped together.
        if (u > 255)
            return m_metrics->horizontalAdvance(text.toString());
        width += latin1Advance(u);
    }
    return width;
}

void PageSurface::setFontSize(double points)
{
    QFont font = m_font;
    // Sizes of 0 or less, of 1000 or more, and NaN all become 8 points.
    font.setPointSizeF(points > 0 && points < 1000 ? points : 8);
    setFont(font);
}

const QFontMetricsF &PageSurface::metrics() const { return *m_metrics; }

quint8 PageSurface::fontIndex()
{
    if (m_fontIndex < 0) {
        const QFont &drawn = m_drawnFont;
        for (size_t i = 0; i < m_fonts.size(); ++i)
            if (m_fonts[i] == drawn)
                m_fontIndex = int(i);
        if (m_fontIndex < 0) {
            if (m_fonts.size() >= 255)
                m_fonts.pop_back(); // far more fonts than any page uses: the newest slot is reused
            m_fonts.push_back(drawn);
            m_fontIndex = int(m_fonts.size()) - 1;
        }
    }
    return quint8(m_fontIndex);
}

Qt::Alignment PageSurface::textAlign() const
{
    return m_align == kAlignCentre ? Qt::AlignHCenter : m_align == kAlignRight ? Qt::AlignRight : Qt::AlignLeft;
}

void PageSurface::setTextAlign(Qt::Alignment alignment)
{
    m_align = alignment & Qt::AlignRight ? kAlignRight : alignment & Qt::AlignHCenter ? kAlignCentre : kAlignLeft;
}

int PageSurface::lineHeight() const { return m_lineHeight; }
int PageSurface::lineAdvance() const { return int(std::trunc(1.3 * lineHeight())); }
int PageSurface::textWidth(const QString &text) const { return int(std::ceil(advance(text))); }

// Shortens a line to the box width with an ellipsis. With `more` set, the ellipsis is added even
// to a line that fits. The result is empty when the box cannot hold the ellipsis alone.
QString PageSurface::elidedLine(const QString &line, bool more) const
{
    const double room = qMax(0, m_boxWidth - 2 * m_padding);
    if (!more && advance(line) <= room)
        return line;
    const QChar ellipsis(0x2026);
    const double ellipsisWidth = m_metrics->horizontalAdvance(ellipsis);
    if (ellipsisWidth > room)
        return {};
    qsizetype n = line.size();
    // Spaces at the cut go as well, so the ellipsis follows a visible character.
    while (n > 0 && (line[n - 1] == QLatin1Char(' ') || advance(QStringView(line).left(n)) + ellipsisWidth > room))
        --n;
    return line.left(n) + ellipsis;
}

void PageSurface::measureText(const QString &text)
{
    Q_UNUSED(text);
    m_measured = lineHeight() + m_lineSpacing;
}

void PageSurface::reportLine(const QString &line)
{
    if (m_lineHandler)
        m_lineHandler(line);
}

// Fills the cache on first use. The character must be 255 or below, which the callers check first.
float PageSurface::latin1Advance(char16_t u) const
{
    float &a = m_advances[u];
    if (a < 0)
        a = float(m_metrics->horizontalAdvance(QChar(u)));
    return a;
}

bool PageSurface::fontFits(QStringView text, double room) const
{
    // A text with a character beyond Latin-1 is measured by the font, as advance() measures it;
    // a wider part of it is never narrower than the part, so a long text is measured from the
    // front in doubling pieces and no further than it could fit.
    qsizetype n = qMin<qsizetype>(text.size(), 256);
    // A text of 1000 characters is tried at 256, 512 and then 1000, and given up at the first
    // piece that is too wide.
    for (;;) {
        const double width = m_metrics->horizontalAdvance(text.left(n).toString());
        if (n == text.size())
            return width <= room;
        if (width > room)
            return false;
        n = qMin(text.size(), 2 * n);
    }
}

// Gives the same answer as comparing advance() with the room, but stops at the first character
// that goes over, so a very long text costs no more than one line of it.
bool PageSurface::fitsIn(QStringView text, double room) const
{
    double width = 0;
    for (const QChar c : text) {
        if (c.unicode() > 255)
            return fontFits(text, room);
        width += latin1Advance(c.unicode());
        if (width > room)
            return false; // the rest only adds to it
    }
    return true;
}

// The text must not be empty. The result is at least 1 even when that character is wider than the
// room, so that the loop in WrapText() moves on.
qsizetype PageSurface::fittingPrefix(QStringView text, double room) const
{
    // The longest start of the text that fits, one character at least: the characters are
    // added one by one as advance() adds them; from the first one beyond Latin-1 on the font
    // measures the start, found by doubling and halving.
    qsizetype k = 1;
    double width = 0;
    if (text.front().unicode() <= 255) {
        width = latin1Advance(text.front().unicode());
        while (k < text.size() && text[k].unicode() <= 255) {
            const double wider = width + latin1Advance(text[k].unicode());
            if (wider > room)
                return k;
            width = wider;
            ++k;
        }
        if (k == text.size())
            return k;
    }
    auto fits = [&](qsizetype n) { return m_metrics->horizontalAdvance(text.left(n).toString()) <= room; };
    qsizetype good = k, bad = -1;
    // The steps grow with what has already fitted: from k = 1 the probes are 2, 5 and 14, capped
    // at the length of the text.
    for (qsizetype probe = k + 1;; probe = qMin(text.size(), good + 2 * (good - k) + 1)) {
        if (!fits(probe)) {
            bad = probe;
            break;
        }
        good = probe;
        if (good == text.size())
            return good;
    }
    // From here `good` is the longest start accepted so far and `bad` one known to be too wide;
    // the gap is halved until they are neighbours.
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

void PageSurface::wrapText(const QString &text)
{
    const double room = qMax(0, m_boxWidth - 2 * m_padding);
    int lines = 0;
    auto addLine = [&](QStringView line) {
        reportLine(line.toString());
        ++lines;
    };
    // A paragraph per line break of the text (CR LF, LF or CR).
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start <= n && n > 0) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
            ++end;
        const QStringView paragraph = QStringView(text).mid(start, end - start);
        if (paragraph.size() <= 1 || fitsIn(paragraph, room)) {
            addLine(paragraph);
        } else {
            // Greedy: as many words as fit; a word wider than the box alone is cut where it must.
            // The line is paragraph[lineStart, i); its width, trimmed of spaces at both ends, is
            // carried on from word to word, so that every character is measured about once
            // however long the paragraph or a word in it.
            struct Line
            {
                qsizetype start = -1, end = 0; // measured so far: [start, end)
                double width = 0, trimmed = 0; // of [first non-space, end), and to its last non-space
                bool started = false, byFont = false;
            } measured;
            auto lineFits = [&](qsizetype lineStart, qsizetype wordEnd) {
                if (measured.start != lineStart)
                    measured = Line{lineStart, lineStart};
                if (!measured.byFont) {
                    Line next = measured;
                    for (qsizetype q = measured.end; q < wordEnd && !next.byFont; ++q) {
                        const QChar c = paragraph[q];
                        const bool space = c.isSpace();
                        if (!next.started && space)
                            continue;
                        if (c.unicode() > 255) {
                            next.byFont = true;
                            break;
                        }
                        next.started = true;
                        next.width += latin1Advance(c.unicode());
                        if (!space && (next.trimmed = next.width) > room)
                            return false;
                    }
                    if (!next.byFont) {
                        next.end = wordEnd;
                        measured = next;
                        return true;
                    }
                    measured.byFont = true;
                }
                return fontFits(paragraph.mid(lineStart, wordEnd - lineStart).trimmed(), room);
            };
            qsizetype lineStart = 0, i = 0, wordEnd = 0;
            const qsizetype m = paragraph.size();
            while (i < m) {
                // From anywhere inside the word last found (a cut piece) its end is the same.
                if (i >= wordEnd) {
                    wordEnd = i;
                    while (wordEnd < m && paragraph[wordEnd] != QLatin1Char(' '))
                        ++wordEnd;
                    while (wordEnd < m && paragraph[wordEnd] == QLatin1Char(' '))
                        ++wordEnd; // the spaces after a word stay with it
                }
                if (lineFits(lineStart, wordEnd)) {
                    i = wordEnd;
                    continue;
                }
                if (i > lineStart) {
                    addLine(paragraph.mid(lineStart, i - lineStart).trimmed());
                    lineStart = i;
                    continue;
                }
                // The word alone is too wide: cut it, one character at least per line.
                const qsizetype k = fittingPrefix(paragraph.mid(i, wordEnd - i), room);
                addLine(paragraph.mid(i, k));
                i += k;
                lineStart = i;
            }
            if (const QStringView last = paragraph.mid(lineStart, i - lineStart).trimmed(); !last.isEmpty())
                addLine(last);
        }
        if (end >= n)
            break;
        if (text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
        if (start == n) {
            addLine(QStringView()); // a text ending in a line break ends with an empty line
            break;
        }
    }
    m_measured = lines == 0 ? 0 : lineHeight() + m_lineSpacing + (lines - 1) * lineAdvance();
}

void PageSurface::addText(const QString &text, bool boxed)
{
    if (m_pages.empty())
        startDocument();
    PageRecord &record = m_pages.back();
    Op op{};
    op.x = m_x;
    op.y = m_y;
    op.w = m_boxWidth;
    op.h = lineHeight() + m_lineSpacing;
    op.kind = OpKind::Text;
    op.align = quint8(m_align);
    op.frame = boxed && m_frame ? 1 : 0;
    op.fill = boxed && m_fill ? 1 : 0;
    op.font = fontIndex();
    op.lineColor = m_lineColor;
    op.fillColor = m_fillColor;
    const double room = qMax(0, m_boxWidth - 2 * m_padding);
    const double fullWidth = text.isEmpty() ? 0 : advance(text);
    const QString shown = fullWidth <= room ? text : elidedLine(text);
    const int width = fullWidth <= room ? int(std::ceil(fullWidth)) : textWidth(shown);
    switch (m_align) {
    case kAlignCentre:
        op.textX = (m_boxWidth - width) / 2;
        break;
    case kAlignRight:
        op.textX = m_boxWidth - m_padding - width;
        break;
    default:
        op.textX = m_padding;
        break;
    }
    op.textStart = quint32(record.texts.size());
    op.textLength = quint16(qMin<qsizetype>(shown.size(), 65535));
    record.texts.append(QStringView(shown).left(op.textLength));
    record.ops.push_back(op);
}

void PageSurface::printText(const QString &text) { addText(text, true); }

PageSurface::Op &PageSurface::addBox(OpKind kind, int x, int y, int width, int height)
{
    if (m_pages.empty())
        startDocument();
    Op op{};
    op.x = x;
    op.y = y;
    op.w = width;
    op.h = height;
    op.kind = kind;
    op.lineColor = m_lineColor;
    op.fillColor = m_fillColor;
    return m_pages.back().ops.emplace_back(op);
}

void PageSurface::drawRectangle(int x, int y, int width, int height)
{
    addBox(OpKind::Rectangle, x, y, width, height).frame = 1;
}

void PageSurface::drawImage(int x, int y, int width, int height, const QImage &image)
{
    addBox(OpKind::Image, x, y, width, height).textStart = quint32(m_images.size());
    m_images.push_back(image);
}

// Later pages take this text over through snapshot(), while closed pages keep the index of their
// own. Texts are appended and not replaced, because those pages still refer to them.
void PageSurface::setHeaderText(const QString &parts)
{
    m_headerTexts.push_back(parts);
    m_header = int(m_headerTexts.size()) - 1;
    m_headerFont = fontIndex();
    // The open page gets the text at once, so headerText() can return it before the page is
    // closed.
    if (!m_pages.empty() && m_open) {
        m_pages.back().header = m_header;
        m_pages.back().headerFont = m_headerFont;
    }
}

void PageSurface::setFooterText(const QString &parts)
{
    m_headerTexts.push_back(parts);
    m_footer = int(m_headerTexts.size()) - 1;
    m_footerFont = fontIndex();
    if (!m_pages.empty() && m_open) {
        m_pages.back().footer = m_footer;
        m_pages.back().footerFont = m_footerFont;
    }
}

QString PageSurface::headerText(int page) const
{
    // `this->` is needed because the parameter hides the method of the same name.
    const int k = this->page(page).header;
    return k >= 0 ? m_headerTexts[size_t(k)] : QString();
}

QString PageSurface::footerText(int page) const
{
    const int k = this->page(page).footer;
    return k >= 0 ? m_headerTexts[size_t(k)] : QString();
}

void PageSurface::showPage()
{
    if (m_showHandler)
        m_showHandler();
}

// Per font of the surface: the glyph and its advance of each Latin-1 character (0: none).
struct PageSurface::GlyphTables
{
    struct Table
    {
        bool read = false;
        QRawFont font;
        std::array<quint32, 256> glyph{};
        std::array<qreal, 256> advance{};
    };
    std::vector<Table> fonts;
    QList<quint32> glyphs;
    QList<QPointF> positions;

    const Table *table(const std::vector<QFont> &surfaceFonts, size_t index)
    {
        if (fonts.size() < surfaceFonts.size())
            fonts.resize(surfaceFonts.size());
        Table &t = fonts[index];
        if (!t.read) {
            t.read = true;
            const QFont &f = surfaceFonts[index];
            if (!f.kerning() && f.letterSpacing() == 0 && f.wordSpacing() == 0
                && f.capitalization() == QFont::MixedCase) {
                t.font = QRawFont::fromFont(f);
                if (t.font.isValid()) {
                    QList<quint32> all(256);
                    for (char16_t c = 0; c < 256; ++c)
                        all[c] = t.font.glyphIndexesForString(QString(QChar(c))).value(0, 0);
                    const QList<QPointF> advances = t.font.advancesForGlyphIndexes(all, QRawFont::SeparateAdvances);
                    for (size_t c = 0; c < 256; ++c) {
                        t.glyph[c] = all[qsizetype(c)];
                        t.advance[c] = advances.value(qsizetype(c)).x();
                    }
                }
            }
        }
        return t.font.isValid() ? &t : nullptr;
    }

    // The glyphs of the texts of one line drawn so far in one font, in their order, at their
    // places: drawn as one run (a PDF then writes one text object for them, not one a cell).
    int pendingFont = -1;

    // Adds `text` at `at` (the baseline's start) to the run of its font; false, adding nothing,
    // when a character is not Latin-1, has no glyph or is a control character.
    bool append(const Table &t, int font, QStringView text, QPointF at)
    {
        for (const QChar c : text)
            if (c.unicode() > 255 || c.unicode() < 32 || t.glyph[c.unicode()] == 0)
                return false;
        pendingFont = font;
        qreal x = at.x();
        for (const QChar c : text) {
            glyphs.append(t.glyph[c.unicode()]);
            positions.append(QPointF(x, at.y()));
            x += t.advance[c.unicode()];
        }
        return true;
    }
    void draw(QPainter &painter)
    {
        if (glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(fonts[size_t(pendingFont)].font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
        glyphs.clear();
        positions.clear();
        pendingFont = -1;
    }
};

void PageSurface::paintPage(QPainter &painter, int pageNumber, double dpiX, double dpiY) const
{
    paintPage(painter, pageNumber, dpiX, dpiY, nullptr);
}

void PageSurface::paintPage(QPainter &painter, int pageNumber, double dpiX, double dpiY, GlyphTables *glyphs) const
{
    if (pageNumber < 1 || pageNumber > pageCount())
        return;
    const PageRecord &record = page(pageNumber);
    painter.save();
    painter.scale(dpiX / kTwipsPerInch, dpiY / kTwipsPerInch);
    // On paper a line of about half a point; on a screen one pixel at any zoom.
    QPen pen(Qt::black);
    if (dpiX >= 300) {
        pen.setWidth(10);
    } else {
        pen.setWidth(0);
        pen.setCosmetic(true);
    }
    auto drawParts = [&](const QString &parts, quint8 font, bool top) {
        if (parts.isEmpty() || font >= m_fonts.size())
            return;
        const QStringList p = parts.split(QLatin1Char('|'));
        painter.setFont(m_fonts[font]);
        painter.setPen(Qt::black);
        const QFontMetricsF fm(m_fonts[font]);
        const double height = fm.height();
        double y = top ? record.marginTop - record.headerGap - height
                       : record.paperHeight - record.marginBottom + record.headerGap;
        y = qBound(0.0, y, qMax(0.0, record.paperHeight - height));
        const double baseline = y + fm.ascent();
        const double left = record.marginLeft, right = record.paperWidth - record.marginRight;
        if (p.size() > 0 && !p[0].isEmpty())
            painter.drawText(QPointF(left, baseline), p[0]);
        if (p.size() > 1 && !p[1].isEmpty())
            painter.drawText(QPointF((left + right - fm.horizontalAdvance(p[1])) / 2, baseline), p[1]);
        if (p.size() > 2 && !p[2].isEmpty())
            painter.drawText(QPointF(right - fm.horizontalAdvance(p[2]), baseline), p[2]);
    };
    if (record.header >= 0)
        drawParts(m_headerTexts[size_t(record.header)], record.headerFont, true);
    if (record.footer >= 0)
        drawParts(m_headerTexts[size_t(record.footer)], record.footerFont, false);

    painter.translate(record.marginLeft, record.marginTop);
    painter.scale(record.scalingX / 100.0, record.scalingY / 100.0);
    int font = -1, painterFont = -1;
    // The pen changes only where the next drawing needs another (a PDF writes the state out at
    // each change): a frame takes the line pen in its colour, a text any black pen, the line pen
    // too when it is black.
    QRgb penColour = qRgb(0, 0, 0);
    bool linePen = true;
    pen.setColor(QColor::fromRgb(penColour));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    std::vector<double> ascents(m_fonts.size(), -1);
    auto blackPen = [&] {
        if (penColour != qRgb(0, 0, 0)) {
            painter.setPen(Qt::black);
            penColour = qRgb(0, 0, 0);
            linePen = false;
        }
    };
    // The texts gathered as glyphs go down before anything that may cover them: a text drawn
    // the other way, a picture, another font's text, the line's end. (Fills and frames never
    // reach into another cell's text.)
    auto drawGlyphs = [&] {
        if (glyphs && glyphs->pendingFont >= 0) {
            blackPen();
            glyphs->draw(painter);
        }
    };
    for (const Op &op : record.ops) {
        const QRect box(op.x, op.y, op.w, op.h);
        if (op.kind == OpKind::Image) {
            if (op.textStart < m_images.size()) {
                drawGlyphs();
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(QRectF(box), m_images[op.textStart]);
            }
            continue;
        }
        if (op.kind == OpKind::Text && op.fill)
            painter.fillRect(box, QColor::fromRgb(op.fillColor));
        if (op.frame) {
            if (!linePen || op.lineColor != penColour) {
                penColour = op.lineColor;
                pen.setColor(QColor::fromRgb(penColour));
                painter.setPen(pen);
                linePen = true;
            }
            painter.drawRect(box);
        }
        if (op.kind != OpKind::Text || op.textLength == 0 || op.font >= m_fonts.size())
            continue;
        if (op.font != font) {
            font = op.font;
            if (ascents[size_t(font)] < 0)
                ascents[size_t(font)] = QFontMetricsF(m_fonts[size_t(font)]).ascent();
        }
        const double baseline = op.y + record.lineSpacing / 2.0 + ascents[size_t(font)];
        const QStringView text(record.texts.constData() + op.textStart, op.textLength);
        const QPointF at(op.x + op.textX, baseline);
        if (glyphs) {
            // One run a line: the PDF places each glyph from the one before it, so a longer run
            // would let the rounding of those steps add up.
            if (glyphs->pendingFont >= 0 && (glyphs->pendingFont != font || glyphs->positions.back().y() != at.y()))
                drawGlyphs();
            if (const GlyphTables::Table *t = glyphs->table(m_fonts, size_t(font));
                t && glyphs->append(*t, font, text, at))
                continue;
            drawGlyphs();
        }
        blackPen();
        if (painterFont != font) {
            painterFont = font;
            painter.setFont(m_fonts[size_t(font)]);
        }
        painter.drawText(at, text.toString());
    }
    drawGlyphs();
    painter.restore();
}

bool PageSurface::printPages(QPagedPaintDevice &device, int first, int last) const
{
    first = qMax(1, first);
    last = qMin(pageCount(), last);
    if (first > last)
        return true;
    // The paper by its standard name where it has one, so that a printer takes it from the right
    // tray; the drawing keeps the twips of the paper list.
    auto layoutOf = [this](int pageNumber) {
        const PageRecord &record = page(pageNumber);
        const double w = record.paperWidth / double(kTwipsPerInch), h = record.paperHeight / double(kTwipsPerInch);
        const QPageSize size(QSizeF(qMin(w, h), qMax(w, h)), QPageSize::Inch, QString(), QPageSize::ExactMatch);
        return QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                           QPageLayout::Inch);
    };
    device.setPageLayout(layoutOf(first));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, false);
    GlyphTables glyphs;
    for (int p = first; p <= last; ++p) {
        if (p > first) {
            const QPageLayout layout = layoutOf(p);
            if (!(layout == device.pageLayout()))
                device.setPageLayout(layout);
            if (!device.newPage())
                return false;
        }
        paintPage(painter, p, device.logicalDpiX(), device.logicalDpiY(), &glyphs);
    }
    return painter.end();
}
