#include "ui/views/schedulegrid.h"

#include "core/appstate.h"
#include "core/columnproperties.h"
#include "core/loandocument.h"
#include "core/progress.h"
#include "fonts/gridfont.h"
#include "fonts/scheduletextmeasurer.h"
#include "ui/views/frozencolumntableview.h"
#include "ui/views/scheduleheaderview.h"
#include "ui/views/schedulemodel.h"
#include "ui/widgets/currentcellfocus.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {
constexpr int kHeaderHeightTwips = 450;
constexpr int kAutoSizeMarginTwips = ColumnProperties::kAutoFitMargin;
constexpr int kMinimumColumnTwips = ColumnProperties::kMinimumVisibleWidth;
} // namespace

struct ScheduleGrid::Private
{
    LoanDocument &doc;
    AppState &state;
    ScheduleModel *model = nullptr;
    FrozenColumnTableView *view = nullptr;
    bool filled = false;
    // Above zero while the grid sizes its own columns: those sizes are not the user's.
    int ownResizes = 0;
    // The twips each display column was last given, so that a width the user did not touch goes
    // back to the record exactly and not through a rounding to pixels.
    std::vector<int> widthTwips;
    // A column shown wider than its layout keeps, because its texts need more room (a longer date
    // format, a locale's longer amounts, a translated title): the width the layout keeps, by
    // schedule column (-1 when the column shows at that width). Only the display is widened; the
    // document keeps its width until the user sizes the column.
    std::array<int, ColumnProperties::kColumns> keptTwips = filledKept();
    static std::array<int, ColumnProperties::kColumns> filledKept()
    {
        std::array<int, ColumnProperties::kColumns> kept{};
        kept.fill(-1);
        return kept;
    }
    // Built on first use and kept while the font, resolution and locale stay the same.
    std::optional<ScheduleTextMeasurer> measurer;
    QString measurerKey;

    Private(LoanDocument &d, AppState &s) : doc(d), state(s) {}

    ColumnProperties &columns() { return state.documentSlots.columns(doc.slot); }
    int dpiX() const { return std::max(1, view->logicalDpiX()); }
    int dpiY() const { return std::max(1, view->logicalDpiY()); }
    int toPixelsX(int twips) const { return int(std::lround(double(twips) * dpiX() / 1440.0)); }
    int toTwipsX(int pixels) const { return int(std::lround(double(pixels) * 1440.0 / dpiX())); }

    void setDisplayColumnWidth(int p, int twips)
    {
        twips = std::clamp(twips, kMinimumColumnTwips, 32767);
        if (size_t(p) >= widthTwips.size())
            widthTwips.resize(size_t(p) + 1, 0);
        widthTwips[size_t(p)] = twips;
        const OwnResize own(*this);
        view->setColumnWidth(p, toPixelsX(twips));
    }

    struct OwnResize
    {
        explicit OwnResize(Private &grid) : p(grid) { ++p.ownResizes; }
        ~OwnResize() { --p.ownResizes; }
        OwnResize(const OwnResize &) = delete;
        OwnResize &operator=(const OwnResize &) = delete;
        Private &p;
    };

    const ScheduleTextMeasurer &textMeasurer()
    {
        const QString key = view->font().key() + QLatin1Char('|') + QString::number(dpiX()) + QLatin1Char('|')
            + state.format.locale().name();
        if (!measurer || key != measurerKey) {
            measurer.emplace(view->font(), state.format, view);
            measurerKey = key;
        }
        return *measurer;
    }
};

ScheduleGrid::ScheduleGrid(LoanDocument &doc, AppState &state, QWidget *parent)
    : QWidget(parent), d(new Private(doc, state))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->model = new ScheduleModel(doc, state, this);
    d->view = new FrozenColumnTableView(this);
    d->view->setObjectName(QStringLiteral("scheduleGrid"));
    d->view->setAccessibleName(tr("Schedule"));
    CurrentCellFocus::of(d->view);
    d->view->setHorizontalHeaders([](QWidget *parent) { return new ScheduleHeaderView(parent); });
    d->view->setFont(gridFont());
    d->view->frozenView()->setFont(gridFont());
    d->view->setModel(d->model);
    d->view->setWordWrap(false);
    d->view->verticalHeader()->hide();
    d->view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    d->view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const int minimumPixels = d->toPixelsX(kMinimumColumnTwips);
    d->view->horizontalHeader()->setMinimumSectionSize(minimumPixels);
    d->view->frozenView()->horizontalHeader()->setMinimumSectionSize(minimumPixels);
    d->view->horizontalHeader()->setHighlightSections(false);
    d->view->frozenView()->horizontalHeader()->setHighlightSections(false);
    d->view->setHeaderHeight(int(std::lround(kHeaderHeightTwips * d->dpiY() / 1440.0)));
    d->view->setRowHeight(QFontMetrics(gridFont(), d->view).height() + 4);
    layout->addWidget(d->view);
    // The fixed "No." column's border, dragged, sizes this header's first section too.
    connect(d->view->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int pixels) { userResizedSection(logical, pixels); });
    applyScrollTrack();
    d->view->hide(); // until the first computation has filled it
}

ScheduleGrid::~ScheduleGrid() { delete d; }

QFont ScheduleGrid::gridFont() { return GridFont::font(); }

void ScheduleGrid::initColumns()
{
    ColumnProperties &cp = d->columns();
    cp.setTitles();
    // A new document gets the default order, centred; an opened one keeps its file's layout.
    if (d->state.documentSlots.state(d->doc.slot).untitled)
        cp.setNewDocumentLayout();
}

void ScheduleGrid::storeColumnLayout()
{
    if (!d->filled)
        return;
    ColumnProperties &cp = d->columns();
    for (int p = 0; p < d->model->columnCount(); ++p) {
        const auto column = d->model->scheduleColumnAt(p);
        if (!column)
            continue;
        const auto i = size_t(*column);
        cp.titles[i] = d->model->title(p);
        cp.alignments[i] = d->model->columnAlignment(p);
        cp.widths[i] = qint16(columnWidthTwips(p));
    }
}

void ScheduleGrid::fitColumnToTexts(ScheduleColumn column, int keptTwips)
{
    d->keptTwips[size_t(column)] = -1;
    const int p = d->model->displayColumnOf(column);
    if (p < 0)
        return;
    keptTwips = std::clamp(keptTwips, kMinimumColumnTwips, 32767);
    const int lastRow = d->model->rowCount();
    const int widest = lastRow > 0 ? d->textMeasurer().widestCellText(d->doc.schedule, column, 1, lastRow) : 0;
    // The room the cell leaves its text: the grid line and the item's margin on each side.
    const int margin = d->view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, d->view) + 1;
    // A title wraps at its spaces: its longest word needs the header's margins.
    const QFontMetrics titleMetrics(d->view->horizontalHeader()->font(), d->view);
    const int headerMargin = d->view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, d->view);
    int widestWord = 0;
    for (const QString &word : d->model->title(p).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, titleMetrics.horizontalAdvance(word));
    const int room = d->toPixelsX(keptTwips);
    const bool fits = widest <= room - 1 - 2 * margin && widestWord <= room - 2 * headerMargin;
    if (fits) {
        d->setDisplayColumnWidth(p, keptTwips);
        return;
    }
    // Too narrow: as wide as AutoFit would make it, or as the title's longest word needs.
    const int needed =
        std::max(d->toTwipsX(widest) + kAutoSizeMarginTwips, d->toTwipsX(widestWord + 2 * headerMargin + 1));
    d->setDisplayColumnWidth(p, std::max(needed, keptTwips));
    d->keptTwips[size_t(column)] = keptTwips;
}

void ScheduleGrid::userResizedSection(int displayColumn, int pixels)
{
    // A hidden section reports a width of 0; a grid not yet filled has no layout of its own.
    if (d->ownResizes > 0 || !d->filled || pixels <= 0)
        return;
    const auto column = d->model->scheduleColumnAt(displayColumn);
    if (!column)
        return;
    const int twips = columnWidthTwips(displayColumn);
    // Sized on purpose: this width is the layout's, and no longer one widened for its texts.
    d->keptTwips[size_t(*column)] = -1;
    if (size_t(displayColumn) < d->widthTwips.size())
        d->widthTwips[size_t(displayColumn)] = twips;
    emit columnResized(*column, twips);
}

void ScheduleGrid::showColumnWidth(ScheduleColumn column, int twips)
{
    const int p = d->model->displayColumnOf(column);
    if (p < 0 || columnWidthTwips(p) == twips)
        return;
    fitColumnToTexts(column, twips);
}

void ScheduleGrid::readColumnLayout()
{
    const Private::OwnResize own(*d);
    const QModelIndex current = d->view->currentIndex();
    const int vScroll = d->view->verticalScrollBar()->value();
    const int hScroll = d->view->horizontalScrollBar()->value();
    // The model is reset; the cells selected (the columns an alignment was given to) stay so.
    struct Range
    {
        int top, left, bottom, right;
    };
    std::vector<Range> selected;
    for (const QItemSelectionRange &r : d->view->selectionModel()->selection())
        selected.push_back({r.top(), r.left(), r.bottom(), r.right()});

    d->model->readFromArray();

    const ColumnProperties &cp = d->columns();
    d->widthTwips.assign(size_t(d->model->columnCount()), 0);
    for (int p = 0; p < d->model->columnCount(); ++p) {
        const auto column = d->model->scheduleColumnAt(p);
        if (column)
            fitColumnToTexts(*column, cp.widths[size_t(*column)]);
        else
            d->setDisplayColumnWidth(p, 0);
    }
    // A recomputation leaves the user where they were.
    if (current.isValid()) {
        const QModelIndex again = d->model->index(std::min(current.row(), d->model->rowCount() - 1),
                                                  std::min(current.column(), d->model->columnCount() - 1));
        if (again.isValid())
            d->view->selectionModel()->setCurrentIndex(again, QItemSelectionModel::NoUpdate);
    }
    const int rows = d->model->rowCount(), columns = d->model->columnCount();
    QItemSelection again;
    for (const Range &r : selected)
        if (r.top < rows && r.left < columns)
            again.select(d->model->index(r.top, r.left),
                         d->model->index(std::min(r.bottom, rows - 1), std::min(r.right, columns - 1)));
    if (!again.isEmpty())
        d->view->selectionModel()->select(again, QItemSelectionModel::Select);
    d->view->verticalScrollBar()->setValue(vScroll);
    d->view->horizontalScrollBar()->setValue(hScroll);
}

qint16 ScheduleGrid::visibleColumnCount() const { return d->columns().visibleColumnCount(); }

void ScheduleGrid::refreshDateColumn()
{
    const Private::OwnResize own(*d);
    if (!d->columns().positions[size_t(ScheduleColumn::Date)])
        return;
    d->model->dateFormatChanged();
    const int p = d->model->displayColumnOf(ScheduleColumn::Date);
    if (p >= 0)
        fitColumnToTexts(ScheduleColumn::Date, columnWidthTwips(p));
}

void ScheduleGrid::paintCells(ProgressSink *progress)
{
    ProgressSink &bar = progress ? *progress : NullProgress::instance();
    d->view->setFont(gridFont());
    d->view->frozenView()->setFont(gridFont());
    d->model->paintCells();
    // The shading pass that follows moves the bar on from here.
    bar.setProgressUpperBound(bar.progressUpperBound());
}

void ScheduleGrid::paintShading(int rowCount, ProgressSink *progress)
{
    ProgressSink &bar = progress ? *progress : NullProgress::instance();
    // A band rule, not a pass over the rows: the phase is done at once.
    d->model->paintShading(rowCount);
    bar.setProgress(rowCount, rowCount);
}

void ScheduleGrid::autoSize(ProgressSink *progress)
{
    ProgressSink &bar = progress ? *progress : NullProgress::instance();
    const auto &table = ColumnProperties::columnTable();
    for (int i = 0; i < ColumnProperties::kColumns; ++i) {
        const ScheduleColumnInfo &column = table[size_t(i)];
        autoSizeColumn(column.column, column.rowsToTest, column.minWidth);
        if (i < 10)
            bar.setProgress(i + 1, 10);
    }
    storeColumnLayout();
}

void ScheduleGrid::autoSizeColumn(ScheduleColumn column, int rowsToTest, int minWidth)
{
    ColumnProperties &cp = d->columns();
    const int c = int(column);
    const int p = c >= 0 && c < ColumnProperties::kColumns ? d->model->displayColumnOf(column) : -1;
    if (p >= 0 && cp.positions[size_t(c)]) {
        const Schedule &schedule = d->doc.schedule;
        const int lastRow = d->model->rowCount(); // schedule rows 1..R-1 are shown
        const ScheduleTextMeasurer &measurer = d->textMeasurer();
        int widestPixels = 0;
        switch (rowsToTest) {
        case 0:
            widestPixels = measurer.widestCellText(schedule, column, 1, lastRow);
            break;
        case 1:
            widestPixels = measurer.widestCellText(schedule, column, 1, std::min(1, lastRow));
            break;
        case 2:
            widestPixels = measurer.widestCellText(schedule, column, lastRow, lastRow);
            break;
        default:
            widestPixels = measurer.width(d->model->title(p));
            break;
        }
        const int widest = d->toTwipsX(widestPixels);
        d->keptTwips[size_t(c)] = -1; // sized on purpose: this width is the layout's
        d->setDisplayColumnWidth(p, std::max(widest, minWidth - kAutoSizeMarginTwips) + kAutoSizeMarginTwips);
    }
}

void ScheduleGrid::refreshAfterCalculate(ProgressSink *progress)
{
    readColumnLayout();
    paintCells(progress);
    paintShading(d->model->rowCount(), progress);
    d->filled = true;
    d->view->show();
    // A recomputation after an entry changes what the cell with the focus says.
    CurrentCellFocus::of(d->view)->tell(QAccessible::NameChanged);
}

void ScheduleGrid::setRedraw(bool on) { d->view->setUpdatesEnabled(on); }

void ScheduleGrid::applyScrollTrack()
{
    const bool track = d->state.scrollTrack;
    d->view->verticalScrollBar()->setTracking(track);
    d->view->horizontalScrollBar()->setTracking(track);
}

QTableView *ScheduleGrid::view() const { return d->view; }

ScheduleModel *ScheduleGrid::model() const { return d->model; }

int ScheduleGrid::currentRow() const
{
    const QModelIndex current = d->view->currentIndex();
    return current.isValid() ? ScheduleModel::scheduleRow(current.row()) : 0;
}

bool ScheduleGrid::isFilled() const { return d->filled; }

void ScheduleGrid::setColumnAlignment(int displayColumn, Qt::Alignment alignment)
{
    d->model->setColumnAlignment(displayColumn, alignment);
}

int ScheduleGrid::columnWidthTwips(int displayColumn) const
{
    if (displayColumn < 0 || displayColumn >= d->model->columnCount())
        return 0;
    const int pixels = d->view->columnWidth(displayColumn);
    const int given = size_t(displayColumn) < d->widthTwips.size() ? d->widthTwips[size_t(displayColumn)] : -1;
    if (given >= 0 && d->toPixelsX(given) == pixels) {
        // A column still at the width its texts needed: the layout's width stands.
        if (const auto column = d->model->scheduleColumnAt(displayColumn); column && d->keptTwips[size_t(*column)] >= 0)
            return d->keptTwips[size_t(*column)];
        return given;
    }
    return std::clamp(d->toTwipsX(pixels), kMinimumColumnTwips, 32767);
}

int ScheduleGrid::widestPrintedText(int displayColumn, const TextMeter &surface) const
{
    const auto column = d->model->scheduleColumnAt(displayColumn);
    if (!column)
        return -1;
    return ScheduleTextMeasurer(surface, d->state.format)
        .widestCellText(d->doc.schedule, *column, 1, d->model->rowCount());
}

int ScheduleGrid::topRow() const
{
    const int row = d->view->rowAt(0);
    return row < 0 ? (d->model->rowCount() > 0 ? 1 : 0) : ScheduleModel::scheduleRow(row);
}

void ScheduleGrid::setTopRow(int scheduleRow)
{
    const int rows = d->model->rowCount();
    if (rows == 0)
        return;
    const int row = std::clamp(scheduleRow - 1, 0, rows - 1);
    // The grid scrolls by whole rows: the scroll value is the top row.
    d->view->verticalScrollBar()->setValue(d->view->verticalHeader()->visualIndex(row));
}
