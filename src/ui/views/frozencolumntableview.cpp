#include "ui/views/frozencolumntableview.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// The fixed column is drawn over the grid and shares its current cell and selection, yet to a
// screen reader it is no second table: it tells neither a move nor a selection, which the grid
// tells once, on its own cell (told twice, the last focus a reader heard was a cell of the
// overlay's hidden columns).
class FrozenColumnOverlay : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    }
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override
    {
        QAbstractItemView::selectionChanged(selected, deselected); // NOLINT(bugprone-parent-virtual-call)
    }
};

} // namespace

FrozenColumnTableView::FrozenColumnTableView(QWidget *parent)
    : QTableView(parent), m_frozen(new FrozenColumnOverlay(this))
{
    m_frozen->setObjectName(QStringLiteral("frozenColumn"));
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setHorizontalScrollMode(ScrollPerPixel);
    m_frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A click on a "No." cell selects its row; Shift and Ctrl extend as elsewhere.
    m_frozen->setSelectionBehavior(SelectRows);
    // The fixed part never scrolls sideways, not even to follow a current cell it does not
    // show: scrolled, it lost its "No." title and the left of its numbers.
    m_frozen->setAutoScroll(false);
    connect(m_frozen->horizontalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int value) {
        if (value != 0)
            m_frozen->horizontalScrollBar()->setValue(0);
    });
    connect(m_frozen, &QAbstractItemView::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    // The fixed column looks like a row header.
    QPalette pal = m_frozen->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    m_frozen->setPalette(pal);
    viewport()->stackUnder(m_frozen);

    // Sideways by pixels, so the column under the fixed one can be shown whole; down by rows, so
    // the top row is never half under the header.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    m_frozen->setVerticalScrollMode(ScrollPerItem);

    reconnectHeaders();
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // After the fixed part's own scrolling, which at the end would align its last row with the
    // bottom edge while the grid keeps whole rows at the top.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this] { keepTopRowWhole(m_frozen); });
}

void FrozenColumnTableView::reconnectHeaders()
{
    // Above the grid's own header too: a header set after the fixed part was made lay over it
    // and showed the next column's title in its place once the grid was scrolled sideways.
    m_frozen->raise();
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The fixed column's title selects that column, as every other title does.
    m_frozen->horizontalHeader()->setSectionsClickable(true);
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int logical) {
        selectColumn(logical);
        setFocus(Qt::MouseFocusReason);
    });
    // Widths follow each other both ways: the user drags the fixed column's border on top.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (logical == 0) {
            m_frozen->setColumnWidth(0, size);
            updateFrozenGeometry();
        }
    });
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (logical == 0)
            setColumnWidth(0, size);
    });
}

void FrozenColumnTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    m_frozen->setModel(model);
    m_frozen->setSelectionModel(selectionModel());
    if (model) {
        // Connected after the views' own handlers, so the columns are hidden once they exist.
        connect(model, &QAbstractItemModel::modelReset, this, &FrozenColumnTableView::showOnlyFirstColumn);
        connect(model, &QAbstractItemModel::columnsInserted, this, &FrozenColumnTableView::showOnlyFirstColumn);
    }
    showOnlyFirstColumn();
}

void FrozenColumnTableView::setHeaderHeight(int pixels)
{
    horizontalHeader()->setFixedHeight(pixels);
    m_frozen->horizontalHeader()->setFixedHeight(pixels);
    updateFrozenGeometry();
}

void FrozenColumnTableView::setRowHeight(int pixels)
{
    for (QTableView *v : {static_cast<QTableView *>(this), m_frozen}) {
        v->verticalHeader()->setMinimumSectionSize(1);
        v->verticalHeader()->setDefaultSectionSize(pixels);
    }
}

void FrozenColumnTableView::showOnlyFirstColumn()
{
    const int columns = model() ? model()->columnCount() : 0;
    for (int c = 1; c < columns; ++c)
        m_frozen->setColumnHidden(c, true);
    if (columns > 0) {
        m_frozen->setColumnHidden(0, false);
        m_frozen->setColumnWidth(0, columnWidth(0));
    }
    m_frozen->setVisible(columns > 0);
    updateFrozenGeometry();
}

void FrozenColumnTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateFrozenGeometry();
}

void FrozenColumnTableView::updateGeometries()
{
    QTableView::updateGeometries();
    keepTopRowWhole(this);
    keepTopRowWhole(m_frozen);
    updateFrozenGeometry();
}

void FrozenColumnTableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dy != 0)
        keepTopRowWhole(this);
}

// Scrolled to the end by rows, a table view aligns its last row with the bottom edge, which
// leaves the top row half under the header; the grid keeps the top row whole instead (the rows
// that the scroll range leaves at the end all fit below it).
void FrozenColumnTableView::keepTopRowWhole(QTableView *view)
{
    const QScrollBar *bar = verticalScrollBar();
    QHeaderView *rows = view->verticalHeader();
    if (view->verticalScrollMode() != ScrollPerItem || bar->maximum() <= 0 || bar->value() != bar->maximum())
        return;
    const int top = rows->logicalIndex(bar->value());
    if (top < 0)
        return;
    const int wanted = rows->sectionPosition(top);
    if (rows->offset() != wanted) {
        rows->setOffset(wanted);
        view->viewport()->update();
    }
}

int FrozenColumnTableView::firstDataColumn() const
{
    const int columns = model() ? model()->columnCount() : 0;
    for (int c = 1; c < columns; ++c)
        if (!isColumnHidden(c))
            return c;
    return 0; // "No." alone
}

// The keyboard's cursor stays off the fixed column while there is another: Home goes to the
// first data column, Ctrl+Home to its first row, Left stops there.
QModelIndex FrozenColumnTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableView::moveCursor(cursorAction, modifiers);
    const int first = firstDataColumn();
    if (next.isValid() && next.column() < first)
        return model()->index(next.row(), first, next.parent());
    return next;
}

// Keys move and select as in a spreadsheet: with Ctrl as without (Ctrl+End selects the last
// cell, Shift+Ctrl+End extends to it), where the item views' habit is to move the focus only.
QItemSelectionModel::SelectionFlags FrozenColumnTableView::selectionCommand(const QModelIndex &index,
                                                                            const QEvent *event) const
{
    if (event && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown: {
                const QKeyEvent plain(key->type(), key->key(), key->modifiers() & ~Qt::ControlModifier, key->text(),
                                      key->isAutoRepeat(), ushort(key->count()));
                return QTableView::selectionCommand(index, &plain);
            }
            default:
                break;
            }
        }
    }
    return QTableView::selectionCommand(index, event);
}

void FrozenColumnTableView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    if (index.column() > 0) {
        QTableView::scrollTo(index, hint);
        // A cell brought into view at the left edge would sit under the fixed column.
        const int covered = m_frozen->isVisible() ? columnWidth(0) : 0;
        const QRect r = visualRect(index);
        if (r.left() < covered)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + r.left() - covered);
        return;
    }
    // The fixed column needs no sideways scroll; only bring the row into view.
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
}

void FrozenColumnTableView::updateFrozenGeometry()
{
    const int x = (verticalHeader()->isVisible() ? verticalHeader()->width() : 0) + frameWidth();
    // No taller than its rows, so the empty space below the last row stays plain.
    const int rowsHeight = std::min(viewport()->height(), verticalHeader()->length());
    m_frozen->setGeometry(x, frameWidth(), columnWidth(0), rowsHeight + horizontalHeader()->height());
}
