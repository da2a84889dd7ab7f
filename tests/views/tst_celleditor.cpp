// In-cell editing of the detailed grid, driven as a user drives it: the box over the cell, the
// keys that open it, Enter / Escape / Down, scrolling, the commit into the change tables and the
// recomputed, highlighted schedule; Copy and Paste on the grid.
#include "core/messagesink.h"
#include "editing/documenteditor.h"
#include "editing/lumpsumbalance.h"
#include "schedulefixture.h"
#include "ui/views/celleditor.h"
#include "ui/views/gridcommands.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"
#include "ui/widgets/numericinput.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace {

class RecordingMessages final : public MessageSink
{
public:
    QStringList texts, questions;
    Answer answer = Answer::Cancel;
    void message(const QString &text, const QString &, Icon) override { texts << text; }
    Answer askYesNoCancel(const QString &text, const QString &, Icon) override
    {
        questions << text;
        return answer;
    }
};

// A document window in miniature: the grid, the document's editor and the cell editor, wired as
// the document window wires them.
struct Editing
{
    std::unique_ptr<ScheduleFixture> f;
    QWidget window;
    ScheduleGrid *grid;
    DocumentEditor *editor;
    CellEditor *cells;
    RecordingMessages messages;

    explicit Editing(std::unique_ptr<ScheduleFixture> fixture, int height = 400) : f(std::move(fixture))
    {
        f->state.documentSlots.state(f->doc->slot).untitled = false; // read from a file: unchanged
        window.resize(1100, height);
        grid = new ScheduleGrid(*f->doc, f->state, &window);
        grid->setGeometry(0, 0, 1100, height);
        editor = new DocumentEditor(*f->doc, f->state.documentSlots, &window);
        editor->setRecompute([this] {
            f->doc->calculate();
            grid->refreshAfterCalculate(nullptr);
        });
        editor->setShowLayout([this] { grid->refreshAfterCalculate(nullptr); });
        cells = new CellEditor(grid, editor, &messages, f->state.format, &window);
        editor->setBeforeChange([this] { cells->cancelEdit(); });
        editor->setShowChange([this](const DocumentEditor::ChangedCell &changed) { cells->showChangedCell(changed); });
        f->calculate();
        grid->refreshAfterCalculate(nullptr);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    bool ready() { return QTest::qWaitForWindowActive(&window); }

    QTableView *view() const { return grid->view(); }
    QLineEdit *box() const { return cells->cellEdit(); }
    QModelIndex cell(int scheduleRow, int scheduleColumn) const
    {
        return grid->model()->index(scheduleRow - 1, grid->model()->displayColumnOf(ScheduleColumn(scheduleColumn)));
    }
    void select(int scheduleRow, int scheduleColumn)
    {
        view()->setFocus();
        view()->setCurrentIndex(cell(scheduleRow, scheduleColumn));
    }
    bool changed() const { return editor->isChanged(); }
    DateValue rowDate(int scheduleRow) const { return f->doc->schedule.row(scheduleRow).date; }
};

} // namespace

Q_DECLARE_METATYPE(Qt::Key)

class tst_CellEditor : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void statusFollowsCurrentCell();
    void doubleClickOpensBoxOverCell();
    void typedRateAddsRecord();
    void keysThatOpen_data();
    void keysThatOpen();
    void typingInTheLocale_data();
    void typingInTheLocale();
    void negativePaymentIsRefusedWithTheSmallestPayment();
    void currentCellScrolledAwayComesBack();
    void clearingDeletesRecord();
    void untouchedEntryWritesNothing();
    void escapeAndScrollDropEntry();
    void escapeAndScrollKeepTheCurrentCell_data();
    void escapeAndScrollKeepTheCurrentCell();
    void tabCommitsAndMovesOneCell_data();
    void tabCommitsAndMovesOneCell();
    void keysOfTheGridDoNotMoveTheCellUnderTheBox();
    void upAndDownAtTheEdgesScrollByOne();
    void loneMinusGivesMessage();
    void lumpSumAboveTheBalanceOffersTheRepayingAmount_data();
    void lumpSumAboveTheBalanceOffersTheRepayingAmount();
    void hiddenDateColumnStillFindsDate();
    void copyTwoByThree();
    void paste_data();
    void paste();
    void screenshot();
};

void tst_CellEditor::cleanup() { QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open"); }

void tst_CellEditor::statusFollowsCurrentCell()
{
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    QSignalSpy spy(e.cells, &CellEditor::cellStatusChanged);
    e.select(1, 3); // the start row
    QCOMPARE(spy.last().first().toString(), QStringLiteral("Read Only Cell"));
    e.select(3, 3);
    QCOMPARE(spy.last().first().toString(), QStringLiteral("Updatable Cell"));
    e.select(3, 4); // interest
    QCOMPARE(spy.last().first().toString(), QStringLiteral("Read Only Cell"));
}

void tst_CellEditor::doubleClickOpensBoxOverCell()
{
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    const QModelIndex rate = e.cell(3, 3);
    QCOMPARE(rate.data().toString(), QStringLiteral("6.000%"));
    const QPoint at = e.view()->visualRect(rate).center();
    QTest::mouseClick(e.view()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(e.view()->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(e.cells->isEditing());
    QCOMPARE(e.box()->text(), QStringLiteral("6"));
    QCOMPARE(e.box()->selectedText(), QStringLiteral("6"));
    QCOMPARE(e.box()->geometry(), e.view()->visualRect(rate).translated(e.view()->viewport()->geometry().topLeft()));
    QVERIFY(e.box()->hasFocus());
}

void tst_CellEditor::typedRateAddsRecord()
{
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    const int row = 4; // payment 3
    e.select(row, 3);
    QTest::keyClick(e.view(), '8');
    QVERIFY(e.cells->isEditing());
    QCOMPARE(e.box()->text(), QStringLiteral("8"));
    QTest::keyClick(e.box(), Qt::Key_Return);
    QVERIFY(!e.cells->isEditing());

    const ChangeTable &rates = e.f->doc->rateChanges;
    QCOMPARE(rates.recordCount(), 2);
    QCOMPARE(rates.date(1), e.rowDate(row));
    QCOMPARE(rates.cell(1, 0), e.f->state.format.formatDate(e.rowDate(row)));
    QCOMPARE(rates.cell(1, 1), QStringLiteral("8"));
    QCOMPARE(e.changed(), true);
    // Recomputed from that row on, until the record of payment 5.
    QCOMPARE(e.f->doc->schedule.row(row).annualRate, 0.08);
    QCOMPARE(e.f->doc->schedule.row(row + 1).annualRate, 0.08);
    QCOMPARE(e.f->doc->schedule.row(row - 1).annualRate, 0.06);
    QCOMPARE(e.cell(row, 3).data().toString(), QStringLiteral("8.000%"));
    QCOMPARE(e.cell(row, 3).data(Qt::ForegroundRole).value<QBrush>().color(), ScheduleModel::changeColor());
    // The edited cell stays current.
    QCOMPARE(e.view()->currentIndex(), e.cell(row, 3));
    QCOMPARE(e.editor->undoStack()->undoText(), QStringLiteral("Rate Change"));
}

void tst_CellEditor::keysThatOpen_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed"); // one character, or "BS" / "SP" for backspace / space
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("wholeSelected");
    QTest::newRow("digit on a rate") << 3 << 3 << "7" << true << "7" << false;
    QTest::newRow("letter on a rate") << 3 << 3 << "x" << false << "" << false;
    QTest::newRow("minus on a rate") << 3 << 3 << "-" << false << "" << false;
    // A leading decimal sign used to be swallowed, so that ".5" became 5.
    QTest::newRow("point on a rate opens with it") << 3 << 3 << "." << true << "." << false;
    QTest::newRow("digit on a payment") << 3 << 8 << "5" << true << "5" << false;
    QTest::newRow("letter on a payment") << 3 << 8 << "a" << false << "" << false;
    QTest::newRow("minus on a payment refused") << 3 << 8 << "-" << false << "" << false;
    QTest::newRow("minus on an empty lump sum keeps the sign") << 3 << 9 << "-" << true << "-" << false;
    QTest::newRow("minus on a lump sum negates it") << 11 << 9 << "-" << true << "-1000" << true;
    QTest::newRow("backspace on a payment") << 3 << 8 << "BS" << true << "450" << true;
    QTest::newRow("space on a lump sum") << 11 << 9 << "SP" << true << "1000" << true;
    QTest::newRow("digit on the start row") << 1 << 9 << "5" << false << "" << false;
    QTest::newRow("digit on interest") << 3 << 4 << "5" << false << "" << false;
}

void tst_CellEditor::keysThatOpen()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    QFETCH(QString, boxText);
    QFETCH(bool, wholeSelected);
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    e.select(row, column);
    if (typed == "BS")
        QTest::keyClick(e.view(), Qt::Key_Backspace);
    else if (typed == "SP")
        QTest::keyClick(e.view(), Qt::Key_Space);
    else
        QTest::keyClick(e.view(), typed.at(0).toLatin1());
    QCOMPARE(e.cells->isEditing(), opens);
    if (!opens)
        return;
    QCOMPARE(e.box()->text(), boxText);
    QCOMPARE(e.box()->selectedText(), wholeSelected ? boxText : QString());
    QTest::keyClick(e.box(), Qt::Key_Escape);
}

void tst_CellEditor::typingInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys"); // on a rate cell; "K" the keypad's decimal key, "P" a paste of 7.5
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<double>("rate"); // the row's annual rate once entered
    // A typed 7.5 used to become a 75 % rate in fr_CA: the period was dropped.
    QTest::newRow("fr_CA: 7.5") << "fr_CA"
                                << "7.5"
                                << "7,5" << false << 0.075;
    QTest::newRow("fr_CA: 7,5") << "fr_CA"
                                << "7,5"
                                << "7,5" << false << 0.075;
    QTest::newRow("fr_CA: keypad decimal key") << "fr_CA"
                                               << "7K5"
                                               << "7,5" << false << 0.075;
    QTest::newRow("fr_CA: keypad decimal key first") << "fr_CA"
                                                     << "K5"
                                                     << ",5" << false << 0.005;
    QTest::newRow("fr_CA: pasted 7.5") << "fr_CA"
                                       << "P"
                                       << "7,5" << false << 0.075;
    QTest::newRow("de_DE: keypad decimal key") << "de_DE"
                                               << "7K5"
                                               << "7,5" << false << 0.075;
    QTest::newRow("de_DE: a period groups digits, refused") << "de_DE"
                                                            << "7."
                                                            << "7" << true << 0.07;
    // It became 725 %: the digits after the refused period went on.
    QTest::newRow("de_DE: 7.25 is not 725 %") << "de_DE"
                                              << "7.25"
                                              << "7" << true << 0.07;
    QTest::newRow("en_US: keypad decimal key") << "en_US"
                                               << "7K5"
                                               << "7.5" << false << 0.075;
    QTest::newRow("en_US: a letter in the box refused") << "en_US"
                                                        << "7x"
                                                        << "7" << true << 0.07;
}

void tst_CellEditor::typingInTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, keys);
    QFETCH(QString, boxText);
    QFETCH(bool, refused);
    QFETCH(double, rate);
    auto fixture = ScheduleFixture::withChanges();
    fixture->state.format.setLocale(QLocale(locale));
    Editing e(std::move(fixture));
    QVERIFY(e.ready());
    const int row = 4; // payment 3
    e.select(row, 3);
    auto *input = e.box()->findChild<NumericInput *>();
    QVERIFY(input);
    QSignalSpy refusals(input, &NumericInput::refused);
    for (const QChar key : keys) {
        QWidget *to = e.cells->isEditing() ? static_cast<QWidget *>(e.box()) : e.view();
        if (key == u'K')
            QTest::keyClick(to, Qt::Key_Period, Qt::KeypadModifier);
        else if (key == u'P')
            QVERIFY(e.cells->pasteNumber(QStringLiteral("7.5")));
        else
            QTest::keyClick(to, key.toLatin1());
    }
    QVERIFY(e.cells->isEditing());
    QCOMPARE(e.box()->text(), boxText);
    QCOMPARE(!refusals.isEmpty(), refused);
    QTest::keyClick(e.box(), Qt::Key_Return);
    QCOMPARE(e.f->doc->schedule.row(row).annualRate, rate);
}

// A minus sign on a payment used to open the box with the payment negated, and -450 was taken.
void tst_CellEditor::negativePaymentIsRefusedWithTheSmallestPayment()
{
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    const QString note = QStringLiteral("The smallest value here is 0.00.");
    e.select(3, 8);
    QTest::keyClick(e.view(), '-');
    QVERIFY(!e.cells->isEditing());
    QCOMPARE(QToolTip::text(), note);
    // In the box: typed, or pasted.
    QTest::keyClick(e.view(), '5');
    QVERIFY(e.cells->isEditing());
    auto *input = e.box()->findChild<NumericInput *>();
    QVERIFY(input);
    QTest::keyClick(e.box(), Qt::Key_Home);
    QTest::keyClick(e.box(), '-');
    QCOMPARE(e.box()->text(), QStringLiteral("5"));
    QCOMPARE(input->lastNote(), note);
    QTest::keyClick(e.box(), Qt::Key_Escape);
    QVERIFY(e.cells->pasteNumber(QStringLiteral("-450")));
    QCOMPARE(e.box()->text(), QStringLiteral("450"));
    QTest::keyClick(e.box(), Qt::Key_Return);
    QCOMPARE(e.changed(), false);
}

void tst_CellEditor::currentCellScrolledAwayComesBack()
{
    Editing e(ScheduleFixture::withChanges(), 200);
    QVERIFY(e.ready());
    e.select(3, 8);
    // The wheel scrolls the current cell out of sight; typing on it opens the box where it is seen.
    QScrollBar *bar = e.view()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(!e.view()->viewport()->rect().intersects(e.view()->visualRect(e.cell(3, 8))));
    QTest::keyClick(e.view(), '5');
    QVERIFY(e.cells->isEditing());
    const QRect viewport = e.view()->viewport()->geometry();
    QVERIFY2(viewport.contains(e.box()->geometry()), "the box opened outside the visible rows");
    QTest::keyClick(e.box(), Qt::Key_Escape);
}

void tst_CellEditor::clearingDeletesRecord()
{
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    QCOMPARE(e.f->doc->rateChanges.recordCount(), 1); // 7.5 % from payment 5, schedule row 6
    e.select(6, 3);
    QTest::keyClick(e.view(), Qt::Key_Return);
    QCOMPARE(e.box()->text(), QStringLiteral("7.5"));
    QTest::keyClick(e.box(), Qt::Key_Delete);
    QCOMPARE(e.box()->text(), QString());
    QTest::keyClick(e.box(), Qt::Key_Return);
    QCOMPARE(e.f->doc->rateChanges.rowCount(), 1); // the header alone
    QCOMPARE(e.f->doc->schedule.row(6).annualRate, 0.06);
    QCOMPARE(e.changed(), true);
}

void tst_CellEditor::untouchedEntryWritesNothing()
{
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    for (int column : {3, 8, 9}) {
        e.select(3, column);
        QTest::keyClick(e.view(), Qt::Key_Return);
        QVERIFY(e.cells->isEditing());
        QTest::keyClick(e.box(), Qt::Key_Return);
    }
    // The rate typed again as the cell shows it is no change either.
    e.select(3, 3);
    QTest::keyClick(e.view(), '6');
    QTest::keyClick(e.box(), Qt::Key_Return);
    QCOMPARE(e.editor->undoStack()->count(), 0);
    QCOMPARE(e.f->doc->rateChanges.recordCount(), 1);
    QCOMPARE(e.f->doc->lumpSums.recordCount(), 2);
    QCOMPARE(e.changed(), false);
}

void tst_CellEditor::escapeAndScrollDropEntry()
{
    Editing e(ScheduleFixture::withChanges(), 200);
    QVERIFY(e.ready());
    e.select(3, 3);
    QTest::keyClick(e.view(), '9');
    QTest::keyClick(e.box(), Qt::Key_Escape);
    QVERIFY(!e.cells->isEditing());
    QVERIFY(e.view()->hasFocus());
    e.select(3, 8);
    QTest::keyClick(e.view(), '9');
    QVERIFY(e.cells->isEditing());
    QScrollBar *bar = e.view()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->value() + 3 * e.view()->verticalHeader()->defaultSectionSize());
    QVERIFY(!e.cells->isEditing());
    QVERIFY(e.view()->hasFocus());
    QCOMPARE(e.editor->undoStack()->count(), 0);
    QCOMPARE(e.changed(), false);
    QCOMPARE(e.f->doc->rateChanges.recordCount(), 1);
    QCOMPARE(e.f->doc->paymentChanges.recordCount(), 1);
}

// Regression: Escape, or a scroll, hid the focused box, and the grid took the focus passed on
// as a Tab: the current cell moved one column right (from the last column to the next row).
void tst_CellEditor::escapeAndScrollKeepTheCurrentCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("lastColumn"); // the columns after Lump Sums hidden
    QTest::addColumn<bool>("scroll"); // scroll the grid instead of Escape
    QTest::newRow("Escape on a rate") << 3 << false << false;
    QTest::newRow("Escape on a lump sum in the last column") << 9 << true << false;
    QTest::newRow("scrolling while a payment is edited") << 8 << false << true;
}

void tst_CellEditor::escapeAndScrollKeepTheCurrentCell()
{
    QFETCH(int, column);
    QFETCH(bool, lastColumn);
    QFETCH(bool, scroll);
    auto fixture = ScheduleFixture::withChanges();
    if (lastColumn)
        for (int hidden : {10, 11, 12})
            fixture->hideColumn(hidden);
    Editing e(std::move(fixture), 200);
    QVERIFY(e.ready());
    e.select(3, column);
    const QModelIndex cell = e.view()->currentIndex();
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(e.view(), '7');
        QVERIFY(e.cells->isEditing());
        if (scroll) {
            QScrollBar *bar = e.view()->verticalScrollBar();
            bar->setValue(bar->value() + 1);
        } else {
            QTest::keyClick(e.box(), Qt::Key_Escape);
        }
        QVERIFY(!e.cells->isEditing());
        QCOMPARE(e.view()->currentIndex(), cell);
        QVERIFY(e.view()->selectionModel()->isSelected(cell));
        QVERIFY(e.view()->hasFocus());
    }
    QCOMPARE(e.editor->undoStack()->count(), 0);
}

// Tab and Shift+Tab confirm the entry and move one cell right or left, as in a spreadsheet; at
// the edge the cell stays. Regression: Tab moved the highlight while the box stayed over the
// old cell, and Enter then wrote into the old cell.
void tst_CellEditor::tabCommitsAndMovesOneCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<bool>("lastColumn");
    QTest::addColumn<int>("movesTo"); // schedule column
    QTest::newRow("Tab on a payment") << 8 << false << false << 9;
    QTest::newRow("Shift+Tab on a lump sum") << 9 << true << false << 8;
    QTest::newRow("Tab on a lump sum in the last column") << 9 << false << true << 9;
}

void tst_CellEditor::tabCommitsAndMovesOneCell()
{
    QFETCH(int, column);
    QFETCH(bool, backwards);
    QFETCH(bool, lastColumn);
    QFETCH(int, movesTo);
    auto fixture = ScheduleFixture::withChanges();
    if (lastColumn)
        for (int hidden : {10, 11, 12})
            fixture->hideColumn(hidden);
    Editing e(std::move(fixture));
    QVERIFY(e.ready());
    const int row = 4;
    e.select(row, column);
    QTest::keyClick(e.view(), '7');
    QTest::keyClick(e.box(), backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(!e.cells->isEditing());
    const ChangeTable &typed = column == 8 ? e.f->doc->paymentChanges : e.f->doc->lumpSums;
    QCOMPARE(typed.cell(1, 1), QStringLiteral("7"));
    QCOMPARE(typed.date(1), e.rowDate(row));
    QCOMPARE(e.view()->currentIndex(), e.cell(row, movesTo));
    QVERIFY(e.view()->hasFocus());
    // The next entry goes into the cell now current.
    QTest::keyClick(e.view(), '5');
    QCOMPARE(
        e.box()->geometry().topLeft(),
        e.view()->visualRect(e.cell(row, movesTo)).translated(e.view()->viewport()->geometry().topLeft()).topLeft());
    QTest::keyClick(e.box(), Qt::Key_Return);
    const ChangeTable &next = movesTo == 8 ? e.f->doc->paymentChanges : e.f->doc->lumpSums;
    QCOMPARE(next.cell(1, 1), QStringLiteral("5"));
    QCOMPARE(next.date(1), e.rowDate(row));
}

// Keys the box does not use (Page Down, Home with Ctrl) went on to the grid, which moved its
// current cell from under the open box.
void tst_CellEditor::keysOfTheGridDoNotMoveTheCellUnderTheBox()
{
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    e.select(4, 8);
    const QModelIndex cell = e.view()->currentIndex();
    QTest::keyClick(e.view(), '6');
    QTest::keyClick(e.box(), Qt::Key_PageDown);
    QTest::keyClick(e.box(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(e.view()->currentIndex(), cell);
    QVERIFY(e.cells->isEditing());
    QTest::keyClick(e.box(), Qt::Key_Return);
    QCOMPARE(e.f->doc->paymentChanges.date(1), e.rowDate(4));
    QCOMPARE(e.view()->currentIndex(), cell);
}

void tst_CellEditor::upAndDownAtTheEdgesScrollByOne()
{
    Editing e(ScheduleFixture::withChanges(), 220);
    QVERIFY(e.ready());
    const int top = e.grid->topRow();
    const int visible = e.view()->viewport()->height() / e.view()->verticalHeader()->defaultSectionSize();
    const int last = top + visible - 1; // the last fully visible row
    QVERIFY(last < e.f->doc->schedule.rowCount() - 1);
    e.select(last, 9);
    QCOMPARE(e.grid->topRow(), top);
    QTest::keyClick(e.view(), '2');
    QTest::keyClick(e.box(), Qt::Key_Down);
    QCOMPARE(e.grid->topRow(), top + 1);
    QCOMPARE(e.view()->currentIndex(), e.cell(last + 1, 9));
    const ChangeTable &lumps = e.f->doc->lumpSums;
    int written = 0;
    for (int r = 1; r < lumps.rowCount(); ++r)
        if (lumps.date(r) == e.rowDate(last))
            written = r;
    QVERIFY2(written > 0, "the entry was not committed");
    QCOMPARE(lumps.cell(written, 1), QStringLiteral("2"));
    // Down inside the visible rows moves the cell, not the grid.
    e.select(top + 1, 9);
    QTest::keyClick(e.view(), Qt::Key_Space);
    QTest::keyClick(e.box(), Qt::Key_Down);
    QCOMPARE(e.grid->topRow(), top + 1);
    QCOMPARE(e.view()->currentIndex(), e.cell(top + 2, 9));
    // Up on the first visible row scrolls back by one; Up on the first row stays there.
    e.select(top + 1, 9);
    QTest::keyClick(e.view(), Qt::Key_Space);
    QTest::keyClick(e.box(), Qt::Key_Up);
    QCOMPARE(e.grid->topRow(), top);
    QCOMPARE(e.view()->currentIndex(), e.cell(top, 9));
    e.grid->setTopRow(1);
    e.select(2, 9);
    QTest::keyClick(e.view(), Qt::Key_Space);
    QTest::keyClick(e.box(), Qt::Key_Up);
    QCOMPARE(e.view()->currentIndex(), e.cell(1, 9));
    QCOMPARE(e.grid->topRow(), 1);
}

void tst_CellEditor::loneMinusGivesMessage()
{
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    const QStringList before = [&] {
        QStringList t;
        for (int r = 1; r < e.f->doc->schedule.rowCount(); ++r)
            t << e.f->doc->schedule.cellText(r, ScheduleColumn::EndingBalance, e.f->state.format);
        return t;
    }();
    e.select(3, 9);
    QTest::keyClick(e.view(), '-');
    QCOMPARE(e.box()->text(), QStringLiteral("-"));
    QTest::keyClick(e.box(), Qt::Key_Return);
    QCOMPARE(e.messages.texts,
             QStringList{QStringLiteral("Only numeric values are allowed. Previous value will be restored.")});
    QCOMPARE(e.f->doc->lumpSums.recordCount(), 2);
    QCOMPARE(e.editor->undoStack()->count(), 0);
    QCOMPARE(e.view()->currentIndex(), e.cell(3, 9));
    QCOMPARE(e.cell(3, 9).data().toString(), QString());
    QStringList after;
    for (int r = 1; r < e.f->doc->schedule.rowCount(); ++r)
        after << e.f->doc->schedule.cellText(r, ScheduleColumn::EndingBalance, e.f->state.format);
    QCOMPARE(after, before);
}

// Regression: a lump sum larger than the balance was taken without a word, and the schedule
// ended with a negative balance and more than 100 % paid.
void tst_CellEditor::lumpSumAboveTheBalanceOffersTheRepayingAmount_data()
{
    QTest::addColumn<bool>("enterRepaying");
    QTest::newRow("enter the repaying amount") << true;
    QTest::newRow("keep the amount typed") << false;
}

void tst_CellEditor::lumpSumAboveTheBalanceOffersTheRepayingAmount()
{
    QFETCH(bool, enterRepaying);
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    e.messages.answer = enterRepaying ? MessageSink::Answer::Yes : MessageSink::Answer::No;
    const int row = 7; // payment 6
    const auto repaying = LumpSumBalance::repayingAmount(*e.f->doc, e.f->doc->lumpSums, e.rowDate(row), 20000);
    QVERIFY(repaying);
    e.select(row, 9);
    QTest::keyClick(e.view(), '2');
    QTest::keyClicks(e.box(), "0000");
    QTest::keyClick(e.box(), Qt::Key_Return);
    QCOMPARE(e.messages.questions.size(), 1);
    const ChangeTable &lumps = e.f->doc->lumpSums;
    QCOMPARE(lumps.date(1), e.rowDate(row));
    QCOMPARE(lumps.value(1, e.f->state.format.locale()), enterRepaying ? *repaying : 20000.0);
    const Schedule &s = e.f->doc->schedule;
    QCOMPARE(s.row(row).closing >= 0, enterRepaying);
    QCOMPARE(e.view()->currentIndex(), e.cell(row, 9));
}

void tst_CellEditor::hiddenDateColumnStillFindsDate()
{
    auto fixture = ScheduleFixture::withChanges();
    fixture->hideColumn(1);
    Editing e(std::move(fixture));
    QVERIFY(e.ready());
    QCOMPARE(e.grid->model()->displayColumnOf(ScheduleColumn::Date), -1);
    e.select(8, 8); // payment 7
    QTest::keyClick(e.view(), '6');
    QTest::keyClicks(e.box(), "00");
    QTest::keyClick(e.box(), Qt::Key_Return);
    const ChangeTable &payments = e.f->doc->paymentChanges;
    QCOMPARE(payments.recordCount(), 2);
    QCOMPARE(payments.date(1), e.f->due(7));
    QCOMPARE(payments.cell(1, 1), QStringLiteral("600"));
}

void tst_CellEditor::copyTwoByThree()
{
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    // Schedule rows 2 and 3 (payments 1 and 2), "Date" to "Annual Rate".
    QItemSelectionModel *selection = e.view()->selectionModel();
    selection->select(QItemSelection(e.cell(2, 1), e.cell(3, 3)), QItemSelectionModel::ClearAndSelect);
    e.view()->setCurrentIndex(e.cell(2, 1));
    selection->select(QItemSelection(e.cell(2, 1), e.cell(3, 3)), QItemSelectionModel::ClearAndSelect);
    const QString second = e.f->state.format.currency(e.f->doc->schedule.row(2).closing);
    // Rows are separated by a line feed (they used to be by a bare CR, which pasted as one line).
    QCOMPARE(GridCommands::selectionText(*e.grid),
             QStringLiteral("1/1/2000\t$10,000.00\t6.000%\n2/1/2000\t") + second + QStringLiteral("\t6.000%"));
    GridCommands::copySelection(*e.grid);
    QCOMPARE(QGuiApplication::clipboard()->text(), GridCommands::selectionText(*e.grid));
    // One cell: its text alone.
    selection->select(e.cell(2, 2), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(GridCommands::selectionText(*e.grid), QStringLiteral("$10,000.00"));
    // The alignment commands take the selected columns, whichever way the selection was made.
    selection->select(QItemSelection(e.cell(3, 4), e.cell(2, 2)), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(GridCommands::selectedColumns(*e.grid),
             (QList<int>{e.cell(2, 2).column(), e.cell(2, 3).column(), e.cell(2, 4).column()}));
}

void tst_CellEditor::paste_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("percent on a rate") << 3 << "7.25%" << true << "7.25";
    QTest::newRow("grouped amount on a payment") << 8 << "1,500.00" << true << "1500";
    QTest::newRow("a word") << 8 << "payment" << false << "";
    QTest::newRow("on a read-only cell") << 4 << "12" << false << "";
}

void tst_CellEditor::paste()
{
    QFETCH(int, column);
    QFETCH(QString, clipboard);
    QFETCH(bool, opens);
    QFETCH(QString, boxText);
    Editing e(ScheduleFixture::withChanges());
    QVERIFY(e.ready());
    e.select(3, column);
    QCOMPARE(e.cells->pasteNumber(clipboard), opens);
    QCOMPARE(e.cells->isEditing(), opens);
    if (!opens)
        return;
    QCOMPARE(e.box()->text(), boxText);
    QTest::keyClick(e.box(), Qt::Key_Return);
    const ChangeTable &table = column == 3 ? e.f->doc->rateChanges : e.f->doc->paymentChanges;
    QCOMPARE(table.cell(1, 1), boxText); // dated on payment 2, before the fixture's own record
    QCOMPARE(table.date(1), e.f->due(2));
}

void tst_CellEditor::screenshot()
{
    Editing e(ScheduleFixture::withChanges(), 300);
    QVERIFY(e.ready());
    e.grid->autoSize(nullptr);
    e.select(6, 3);
    QTest::keyClick(e.view(), Qt::Key_Return);
    QTest::keyClicks(e.box(), "");
    const QString out = qEnvironmentVariable("PRENTIVA_CELLEDIT_SHOT");
    if (!out.isEmpty())
        QVERIFY(e.window.grab().save(out));
    QTest::keyClick(e.box(), Qt::Key_Escape);
}

QTEST_MAIN(tst_CellEditor)
#include "tst_celleditor.moc"
