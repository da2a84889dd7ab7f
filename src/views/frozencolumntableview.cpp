#include "frozencolumntableview.h"

#include <QHeaderView>
#include <QScrollBar>

FrozenColumnTableView::FrozenColumnTableView(QWidget *parent) : QTableView(parent), m_frozen(new QTableView(this))
{
    m_frozen->setObjectName(QStringLiteral("frozenColumn"));
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setHorizontalScrollMode(ScrollPerPixel);
    m_frozen->setVerticalScrollMode(ScrollPerPixel);
    m_frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The fixed column looks like a row header.
    QPalette pal = m_frozen->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    m_frozen->setPalette(pal);
    viewport()->stackUnder(m_frozen);

    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);

    reconnectHeaders();
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(), &QAbstractSlider::setValue);
}

void FrozenColumnTableView::reconnectHeaders()
{
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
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
    updateFrozenGeometry();
}

// Keeps a cell reached with the keyboard from hiding under the fixed column.
QModelIndex FrozenColumnTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    if (cursorAction == MoveLeft && current.column() > 0 && visualRect(current).topLeft().x() < m_frozen->columnWidth(0)) {
        const int value = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - m_frozen->columnWidth(0);
        horizontalScrollBar()->setValue(value);
    }
    return current;
}

void FrozenColumnTableView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.column() > 0) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // The fixed column needs no sideways scroll; only bring the row into view.
    if (!index.isValid())
        return;
    const QRect r = visualRect(index);
    QScrollBar *bar = verticalScrollBar();
    if (hint == PositionAtTop || r.top() < 0)
        bar->setValue(bar->value() + r.top());
    else if (hint == PositionAtBottom || r.bottom() >= viewport()->height())
        bar->setValue(bar->value() + r.bottom() - viewport()->height() + 1);
    else if (hint == PositionAtCenter)
        bar->setValue(bar->value() + r.center().y() - viewport()->height() / 2);
}

void FrozenColumnTableView::updateFrozenGeometry()
{
    const int x = (verticalHeader()->isVisible() ? verticalHeader()->width() : 0) + frameWidth();
    // No taller than its rows, so the empty space below the last row stays plain.
    const int rowsHeight = std::min(viewport()->height(), verticalHeader()->length());
    m_frozen->setGeometry(x, frameWidth(), columnWidth(0), rowsHeight + horizontalHeader()->height());
}
