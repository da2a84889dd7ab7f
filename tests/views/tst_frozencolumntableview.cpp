// The detailed grid as the keyboard and the mouse meet it: the fixed "No." column wherever the
// grid is scrolled, the cursor and the selection moving together, whole rows and columns
// selected from the titles and the "No." cells.
#include "schedulefixture.h"
#include "ui/views/frozencolumntableview.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <memory>

namespace {

// A 300-payment monthly loan, so "No." reaches three digits, in a window narrower than the grid.
struct ShownGrid
{
    std::unique_ptr<ScheduleFixture> fixture = std::make_unique<ScheduleFixture>(100000, 0.06, 0, 300, 650);
    QWidget window;
    ScheduleGrid *grid = nullptr;

    ShownGrid()
    {
        fixture->calculate();
        window.resize(520, 360);
        grid = new ScheduleGrid(*fixture->doc, fixture->state, &window);
        grid->setGeometry(0, 0, 520, 360);
        grid->refreshAfterCalculate(nullptr);
        grid->autoSize(nullptr);
        window.show();
    }
    FrozenColumnTableView *view() const { return static_cast<FrozenColumnTableView *>(grid->view()); }
    QTableView *frozen() const { return view()->frozenView(); }
    QModelIndex current() const { return view()->currentIndex(); }
    QModelIndexList selected() const { return view()->selectionModel()->selectedIndexes(); }
    bool onlyCurrentSelected() const { return selected().size() == 1 && selected().first() == current(); }
    // The cell lies in the viewport and not under the fixed column.
    bool visibleCell(const QModelIndex &index) const
    {
        const QRect r = view()->visualRect(index);
        const QRect free = view()->viewport()->rect().adjusted(view()->columnWidth(0), 0, 0, 0);
        return index.column() == 0 ? view()->viewport()->rect().contains(r.center()) : free.contains(r);
    }
};

} // namespace

class tst_FrozenColumnTableView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        const QWidgetList leaked = QApplication::topLevelWidgets();
        QVERIFY2(leaked.isEmpty(), "a top-level window leaked");
    }

    // Scrolled to the right, the fixed column used to show the next column's title over its
    // own and to lose the left of its numbers, so that 100 and on read "1…".
    void fixedColumnKeepsTitleAndWidthWhenScrolled_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("End key") << true;
        QTest::newRow("scroll bar") << false;
    }
    void fixedColumnKeepsTitleAndWidthWhenScrolled()
    {
        QFETCH(bool, byKey);
        ShownGrid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        g.view()->setFocus();
        g.view()->setCurrentIndex(g.view()->model()->index(150, 1));
        if (byKey)
            QTest::keyClick(g.view(), Qt::Key_End);
        else
            g.view()->horizontalScrollBar()->setValue(g.view()->horizontalScrollBar()->maximum());
        QVERIFY2(g.view()->horizontalScrollBar()->value() > 0, "the grid is wider than the window");
        // Set PRENTIVA_GRID_SHOT to a folder to look at the scrolled grid.
        if (const QString out = qEnvironmentVariable("PRENTIVA_GRID_SHOT"); !out.isEmpty())
            g.window.grab().save(
                out
                + QStringLiteral("/frozen-%1.png")
                      .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        QCOMPARE(g.frozen()->horizontalScrollBar()->value(), 0);
        QCOMPARE(g.frozen()->horizontalHeader()->offset(), 0);
        QCOMPARE(g.frozen()->horizontalHeader()->logicalIndexAt(2), 0);
        // What the user sees at the title and at a number is the fixed part, not the grid below.
        QTableView *frozen = g.frozen();
        const auto shownFromFixedPart = [&](QPoint inFrozen) {
            QWidget *top = g.view()->childAt(frozen->mapTo(g.view(), inFrozen));
            return top && (top == frozen || frozen->isAncestorOf(top));
        };
        QVERIFY2(shownFromFixedPart(QPoint(frozen->columnWidth(0) / 2, 3)), "the \"No.\" title is covered");
        QVERIFY2(shownFromFixedPart(QPoint(frozen->columnWidth(0) - 2, frozen->horizontalHeader()->height() + 5)),
                 "the numbers are covered");
        QCOMPARE(g.frozen()->columnWidth(0), g.view()->columnWidth(0));
        QCOMPARE(g.frozen()->viewport()->width(), g.view()->columnWidth(0));
        // Every period number fits its cell, margins included.
        const int margin = 2 * (g.view()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g.view()) + 1);
        const QFontMetrics fm(g.frozen()->font());
        QVERIFY2(fm.horizontalAdvance(QStringLiteral("300")) + margin <= g.frozen()->columnWidth(0),
                 qPrintable(QStringLiteral("\"300\" needs %1 px, the column has %2")
                                .arg(fm.horizontalAdvance(QStringLiteral("300")) + margin)
                                .arg(g.frozen()->columnWidth(0))));
    }

    // Ctrl+Home left the cursor under the fixed column and the old selection lit; Ctrl+End
    // moved the focus frame only; Shift+Ctrl+End did not extend; Home went to "No.".
    void keysMoveAndSelect_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("row"); // -1: the last row / column
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("selectedCells"); // 0: rows x columns from the start to the end
        QTest::newRow("Ctrl+Home") << 40 << 5 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0 << 1 << 1;
        QTest::newRow("Home") << 40 << 5 << int(Qt::Key_Home) << 0 << 40 << 1 << 1;
        QTest::newRow("Ctrl+End") << 40 << 5 << int(Qt::Key_End) << int(Qt::ControlModifier) << -1 << -1 << 1;
        QTest::newRow("Shift+Ctrl+End extends")
            << 290 << 9 << int(Qt::Key_End) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1 << -1 << 0;
        QTest::newRow("Ctrl+Down moves and selects")
            << 40 << 5 << int(Qt::Key_Down) << int(Qt::ControlModifier) << 41 << 5 << 1;
        QTest::newRow("Left stops at the first data column") << 40 << 1 << int(Qt::Key_Left) << 0 << 40 << 1 << 1;
        QTest::newRow("PageDown") << 0 << 3 << int(Qt::Key_PageDown) << 0 << -2 << 3 << 1;
    }
    void keysMoveAndSelect()
    {
        QFETCH(int, startRow);
        QFETCH(int, startColumn);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, selectedCells);
        ShownGrid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        QAbstractItemModel *model = g.view()->model();
        const int lastRow = model->rowCount() - 1, lastColumn = model->columnCount() - 1;
        g.view()->setFocus();
        g.view()->setCurrentIndex(model->index(startRow, startColumn));
        QTest::keyClick(g.view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QModelIndex now = g.current();
        if (row == -2) // PageDown: somewhere below, with the top row whole under the header
            QVERIFY(now.row() > startRow);
        else
            QCOMPARE(now.row(), row == -1 ? lastRow : row);
        QCOMPARE(now.column(), column == -1 ? lastColumn : column);
        QVERIFY2(g.visibleCell(now), "the current cell is in sight");
        if (selectedCells == 0) {
            const int expected = (lastRow - startRow + 1) * (lastColumn - startColumn + 1);
            QCOMPARE(g.selected().size(), expected);
        } else {
            QVERIFY2(g.onlyCurrentSelected(), qPrintable(QStringLiteral("%1 cells selected").arg(g.selected().size())));
        }
        // No row half under the header, at the end of the rows too, in the grid and its fixed
        // part alike; the last row is whole in sight.
        QCOMPARE(g.view()->rowViewportPosition(g.view()->rowAt(0)), 0);
        QCOMPARE(g.frozen()->rowViewportPosition(g.view()->rowAt(0)), 0);
        const int last = g.view()->model()->rowCount() - 1;
        if (now.row() == last)
            QVERIFY(g.view()->rowViewportPosition(last) + g.view()->rowHeight(last) <= g.view()->viewport()->height());
    }

    // A click on a title selected one cell only; the alignment commands act on whole columns.
    void titleSelectsColumnsAndNumberSelectsRows()
    {
        ShownGrid g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        QAbstractItemModel *model = g.view()->model();
        const int rows = model->rowCount(), columns = model->columnCount();
        QHeaderView *titles = g.view()->horizontalHeader();
        auto clickTitle = [&](int column, Qt::KeyboardModifiers mods = {}) {
            QTest::mouseClick(titles->viewport(), Qt::LeftButton, mods,
                              QPoint(titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2, 5));
        };
        clickTitle(2);
        QCOMPARE(g.selected().size(), rows);
        QVERIFY(g.view()->selectionModel()->isColumnSelected(2, {}));
        clickTitle(4, Qt::ShiftModifier);
        for (int c = 2; c <= 4; ++c)
            QVERIFY2(g.view()->selectionModel()->isColumnSelected(c, {}), qPrintable(QString::number(c)));
        clickTitle(6, Qt::ControlModifier);
        QVERIFY(g.view()->selectionModel()->isColumnSelected(6, {}));
        QVERIFY(g.view()->selectionModel()->isColumnSelected(3, {}));
        QVERIFY(!g.view()->selectionModel()->isColumnSelected(5, {}));

        // A "No." cell selects its row, Shift extends to another.
        QTableView *frozen = g.frozen();
        auto clickNumber = [&](int row, Qt::KeyboardModifiers mods = {}) {
            QTest::mouseClick(frozen->viewport(), Qt::LeftButton, mods,
                              frozen->visualRect(model->index(row, 0)).center());
        };
        clickNumber(2);
        QCOMPARE(g.selected().size(), columns);
        QVERIFY(g.view()->selectionModel()->isRowSelected(2, {}));
        clickNumber(5, Qt::ShiftModifier);
        QCOMPARE(g.selected().size(), 4 * columns);
        QVERIFY(g.view()->hasFocus());
        // The "No." title selects the "No." column.
        QHeaderView *numberTitle = frozen->horizontalHeader();
        QTest::mouseClick(numberTitle->viewport(), Qt::LeftButton, {}, QPoint(numberTitle->sectionSize(0) / 2, 5));
        QVERIFY(g.view()->selectionModel()->isColumnSelected(0, {}));
        QCOMPARE(g.selected().size(), rows);
    }
};

QTEST_MAIN(tst_FrozenColumnTableView)
#include "tst_frozencolumntableview.moc"
