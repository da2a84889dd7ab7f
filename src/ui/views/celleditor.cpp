#include "ui/views/celleditor.h"
#include "ui/widgets/numericinput.h"
#include "ui/widgets/numericvalidator.h"
#include "ui/widgets/refusalnote.h"

#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/messagesink.h"
#include "editing/documenteditor.h"
#include "editing/lumpsumbalance.h"
#include "prepayment/prepaymentprivileges.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>

namespace {

QString notNumericMessage()
{
    return QCoreApplication::translate("CellEditor",
                                       "Only numeric values are allowed. Previous value will be restored.");
}

} // namespace

struct CellEditor::Private
{
    ScheduleGrid *grid;
    // Children of the grid. While the grid tears down its children, events still come through
    // the filters; once the view's own destructor has run it is no QTableView any more, which
    // qobject_cast sees (it asks the object what it is now) where a cast would assume it.
    QPointer<QObject> viewObject;
    QPointer<ScheduleModel> model;
    DocumentEditor *editor;
    MessageSink *messages;
    const DisplayFormat &format;
    QPointer<QLineEdit> box;
    QLabel *percentSign = nullptr;
    const PrivilegeLimits *privileges = nullptr;
    CellEditRules::EditColumn column = CellEditRules::EditColumn::None;
    bool dropping = false; // the box is being closed without its entry

    // The cell being edited and where the cursor goes when the box closes (mintEditRow,
    // mintEditCol, mintReturnRow, mintReturnCol, mintReturnTopRow: 32 bits here, as a schedule
    // has up to 90002 rows).
    int editRow = 0, editColumn = 0; // schedule row, display column
    QString originalText;
    int returnRow = -1, returnColumn = 0; // -1: the cell under the mouse pointer
    int returnTopRow = 0;

    Private(ScheduleGrid *g, DocumentEditor *e, MessageSink *m, const DisplayFormat &f)
        : grid(g), viewObject(g->view()), model(g->model()), editor(e), messages(m), format(f)
    {}
    QTableView *view() const { return qobject_cast<QTableView *>(viewObject.data()); }
    bool alive() const { return view() && !model.isNull(); }
};

CellEditor::CellEditor(ScheduleGrid *grid, DocumentEditor *editor, MessageSink *messages, const DisplayFormat &format,
                       QObject *parent)
    : QObject(parent), d(new Private(grid, editor, messages, format))
{
    QTableView *v = view();
    d->box = new QLineEdit(v);
    d->box->setObjectName(QStringLiteral("cellEdit"));
    d->box->setFrame(false);
    // A thin edge in the selection colour, so that the box shows as the cell being edited.
    d->box->setStyleSheet(QStringLiteral("QLineEdit#txtCell { border: 1px solid palette(highlight); padding: 0px; }"));
    d->box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->box->setFont(ScheduleGrid::gridFont());
    d->box->hide();
    d->percentSign = new QLabel(QStringLiteral("%"), d->box);
    d->percentSign->setFont(ScheduleGrid::gridFont());
    d->percentSign->hide();
    d->box->installEventFilter(this);
    NumericInput::attach(d->box);
    v->installEventFilter(this);
    v->viewport()->installEventFilter(this);
    // The double-click opens the box; the view's own edit triggers never do.
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Scrolling ends the edit: the box does not follow the cell.
    for (QScrollBar *bar : {v->verticalScrollBar(), v->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (isEditing())
                followScroll();
        });
    connect(v->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { emit cellStatusChanged(cellStatusText()); });
}

CellEditor::~CellEditor() { delete d; }

QLineEdit *CellEditor::cellEdit() const { return d->box; }
bool CellEditor::isEditing() const { return d->alive() && d->box && !d->box->isHidden(); }
QTableView *CellEditor::view() const { return d->view(); }

CellEditRules::EditColumn CellEditor::currentEditColumn() const
{
    const QModelIndex current = view()->currentIndex();
    if (!current.isValid())
        return CellEditRules::EditColumn::None;
    return CellEditRules::editableColumn(d->editor->document().schedule, ScheduleModel::scheduleRow(current.row()),
                                         d->model->scheduleColumnAt(current.column()));
}

bool CellEditor::isReadOnlyCell() const { return currentEditColumn() == CellEditRules::EditColumn::None; }

QString CellEditor::cellStatusText() const { return isReadOnlyCell() ? tr("Read Only Cell") : tr("Updatable Cell"); }

QString CellEditor::currentCellText() const
{
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? current.data().toString() : QString();
}

bool CellEditor::startEditing()
{
    const CellEditRules::EditColumn column = currentEditColumn();
    if (column == CellEditRules::EditColumn::None)
        return false;
    openBox(column, d->format.cleanNumericText(currentCellText()).value_or(QString()), true);
    return true;
}

bool CellEditor::startEditing(QChar typed)
{
    using CellEditRules::EditColumn;
    const EditColumn column = currentEditColumn();
    if (column == EditColumn::None)
        return false;
    QString text = d->format.cleanNumericText(currentCellText()).value_or(QString());
    const QLocale &locale = d->format.locale();
    // The decimal sign opens the box too, so that ".5" is 0.5, not 5.
    if (NumericFormat::isDecimalSign(typed, locale)) {
        openBox(column, locale.decimalPoint(), false);
        return true;
    }
    const int mode = column == EditColumn::AnnualRate ? 2 : 1;
    const int k = Functions::filterNumericKey(typed.unicode(), mode);
    if (k == 0) {
        // Not allowed in the column: swallowed, no edit, but not without a sign.
        QApplication::beep();
        return true;
    }
    const NumericFormat box = CellEditRules::boxFormat(column);
    if (k == '-' && box.minimum >= 0) {
        // No payment is negative: refused before the box opens, with the box's own note.
        QTableView *v = view();
        RefusalNote::showUnder(v->viewport(), v->visualRect(v->currentIndex()),
                               box.typingNote(NumericFormat::Typing::BelowMinimum, locale));
        return true;
    }
    if (k == '-') {
        if (text.isEmpty()) {
            // An empty lump sum opens with the sign, so that typing "-500" gives -500.
            openBox(column, QStringLiteral("-"), false);
        } else {
            const QString minus = d->format.locale().negativeSign();
            text = text.startsWith(minus) ? text.mid(minus.size()) : minus + text;
            openBox(column, text, true);
        }
        return true;
    }
    openBox(column, QString(QChar(k)), false);
    return true;
}

void CellEditor::openBox(CellEditRules::EditColumn column, const QString &text, bool selectAll)
{
    QTableView *v = view();
    const QModelIndex current = v->currentIndex();
    // A current cell scrolled out of sight comes into view before the box is laid over it.
    v->scrollTo(current);
    d->column = column;
    d->box->setValidator(new NumericValidator(CellEditRules::boxFormat(column), d->format.locale(), d->box));
    // Named after its column, as the cell it stands over ("Annual Rate").
    d->box->setAccessibleName(d->model->title(current.column()));
    const bool percent = column == CellEditRules::EditColumn::AnnualRate;
    d->percentSign->setVisible(percent);

    d->editRow = ScheduleModel::scheduleRow(current.row());
    d->editColumn = current.column();
    // When the box gets the focus: the edit ends on the clicked cell unless a key says otherwise.
    d->returnRow = -1;
    d->returnColumn = current.column();
    d->returnTopRow = d->grid->topRow();
    d->originalText = current.data().toString();

    const QRect cell = v->visualRect(current).translated(v->viewport()->geometry().topLeft());
    d->box->setGeometry(cell);
    if (percent) {
        const int w = d->percentSign->fontMetrics().horizontalAdvance(QLatin1Char('%')) + 2;
        d->percentSign->setGeometry(cell.width() - w, 0, w, cell.height());
        d->box->setTextMargins(0, 0, w, 0);
    } else {
        d->box->setTextMargins(0, 0, 2, 0);
    }
    d->box->show();
    d->box->raise();
    // Its text once it shows, so that a screen reader hears it from the box it is in.
    d->box->setText(text);
    d->box->setFocus(Qt::OtherFocusReason);
    if (selectAll)
        d->box->selectAll();
    else
        d->box->end(false);
}

bool CellEditor::pasteNumber(const QString &clipboardText)
{
    if (clipboardText.isEmpty())
        return false;
    const auto cleaned = d->format.cleanNumericText(clipboardText);
    if (!cleaned || cleaned->isEmpty())
        return false;
    if (!startEditing() || !isEditing())
        return false;
    // As typed: a number the box cannot hold (too many decimals, out of range) is refused
    // with the box's note, and the box keeps the cell's value.
    d->box->selectAll();
    d->box->insert(*cleaned);
    d->box->end(false);
    return true;
}

int CellEditor::visibleRowCount() const
{
    QTableView *v = view();
    const int rowHeight = std::max(1, v->verticalHeader()->defaultSectionSize());
    return std::max(1, v->viewport()->height() / rowHeight);
}

int CellEditor::columnBeside(int column, bool right) const
{
    QTableView *v = view();
    const int columns = d->model->columnCount();
    // The fixed "No." column is never current while there is another, as with the arrow keys.
    const int first = columns > 1 ? 1 : 0;
    for (int c = right ? column + 1 : column - 1; c >= first && c < columns; c += right ? 1 : -1)
        if (!v->isColumnHidden(c))
            return c;
    return column;
}

bool CellEditor::boxKey(int key, bool shift)
{
    QTableView *v = view();
    const QModelIndex current = v->currentIndex();
    const int row = current.isValid() ? ScheduleModel::scheduleRow(current.row()) : 1;
    const int lastRow = d->model->rowCount(); // schedule rows 1..R-1 are the grid's
    d->returnTopRow = d->grid->topRow();
    d->returnColumn = current.column();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        d->returnRow = row;
        v->setFocus(Qt::OtherFocusReason); // commits
        return true;
    case Qt::Key_Escape:
        d->returnRow = row;
        dropEntry();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // As in a spreadsheet: the entry is taken and the cell beside becomes current.
        d->returnRow = row;
        d->returnColumn = columnBeside(current.column(), key == Qt::Key_Tab && !shift);
        v->setFocus(Qt::OtherFocusReason); // commits
        return true;
    case Qt::Key_Up:
        if (row <= 1) {
            d->returnRow = row;
        } else {
            d->returnRow = row - 1;
            if (d->returnRow < d->returnTopRow)
                d->returnTopRow -= 1;
        }
        v->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Down:
        if (row < lastRow) {
            d->returnRow = row + 1;
            if (visibleRowCount() + d->returnTopRow <= d->returnRow)
                d->returnTopRow += 1;
        } else {
            d->returnRow = row;
        }
        v->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

void CellEditor::commitEdit() { commit(); }

void CellEditor::dropEntry()
{
    // The grid gets the focus before the box hides: a focused widget that hides passes the
    // focus on as Tab does, and the grid would take that as a move to the next cell.
    if (d->box->hasFocus()) {
        d->dropping = true;
        view()->setFocus(Qt::OtherFocusReason);
        d->dropping = false;
    }
    d->box->hide();
}

void CellEditor::commit()
{
    using Kind = CellEditRules::Entry::Kind;
    if (d->box->isHidden() || d->dropping)
        return;
    d->box->hide();
    const QString t = d->box->text();
    const CellEditRules::Entry entry = CellEditRules::readEntry(t, d->originalText, d->format);
    if (entry.kind == Kind::NotNumeric) {
        // The grid keeps its value, nothing is recomputed, the current cell stays.
        if (d->messages)
            d->messages->message(notNumericMessage(), applicationTitle());
        return;
    }
    if (entry.kind != Kind::Unchanged) {
        std::optional<double> value = entry.kind == Kind::Value ? std::optional<double>(entry.value) : std::nullopt;
        if (value && *value > 0 && d->column == CellEditRules::EditColumn::LumpSum && d->messages) {
            // More than the loan owes there: the user may enter what repays it instead (nothing,
            // when the regular payment already does).
            const LoanDocument &doc = d->editor->document();
            const double chosen = LumpSumBalance::confirmAmount(doc, doc.lumpSums, doc.schedule.row(d->editRow).date,
                                                                *value, *d->messages);
            value = chosen > 0 ? std::optional<double>(chosen) : std::nullopt;
        }
        const LoanDocument &doc = d->editor->document();
        const DateValue date = doc.schedule.row(d->editRow).date;
        const bool written = d->editor->editCell(d->editRow, d->column, value) != CellEditRules::Outcome::NoChange;
        if (written && value && d->privileges && d->messages && d->column != CellEditRules::EditColumn::AnnualRate) {
            // Beyond the prepayment privileges of the entry's loan year: told, the entry stays.
            const QString notes = PrepaymentPrivileges::notes(
                PrepaymentPrivileges::checkYearOf(doc, doc.lumpSums, doc.paymentChanges, *d->privileges, date,
                                                  doc.actualLastPaymentDate),
                *d->privileges, d->format);
            if (!notes.isEmpty())
                d->messages->message(notes, applicationTitle(), MessageSink::Icon::Warning);
        }
    }
    placeOverCell();
}

void CellEditor::setPrivileges(const PrivilegeLimits *limits) { d->privileges = limits; }

void CellEditor::placeOverCell()
{
    QTableView *v = view();
    ScheduleModel *m = d->model;
    const int rows = m->rowCount(), columns = m->columnCount();
    if (rows == 0 || columns == 0)
        return;
    if (d->returnRow == -1) {
        const QModelIndex under = v->indexAt(v->viewport()->mapFromGlobal(QCursor::pos()));
        if (under.isValid())
            v->setCurrentIndex(under);
    } else {
        const int row = std::clamp(d->returnRow - 1, 0, rows - 1);
        const int col = std::clamp(d->returnColumn, 0, columns - 1);
        v->setCurrentIndex(m->index(row, col));
    }
    d->grid->setRedraw(true);
    const int top = d->returnTopRow;
    d->grid->setTopRow(rows < top ? rows : std::max(top, 1));
}

void CellEditor::showChangedCell(const DocumentEditor::ChangedCell &changed)
{
    QTableView *v = view();
    ScheduleModel *m = d->model;
    const Schedule &schedule = d->editor->document().schedule;
    if (!d->alive() || m->rowCount() == 0 || m->columnCount() == 0)
        return;
    // The schedule's rows are in date order: the last one dated on or before the change.
    int lo = 1, hi = schedule.rowCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (schedule.row(mid).date <= changed.date)
            lo = mid;
        else
            hi = mid - 1;
    }
    const auto changedColumn = CellEditRules::scheduleColumnOf(changed.column);
    int column = changedColumn ? m->displayColumnOf(*changedColumn) : -1;
    if (column < 0) // the column is hidden: the row at least
        column = std::max(v->currentIndex().column(), std::min(1, m->columnCount() - 1));
    const QModelIndex cell = m->index(std::clamp(lo - 1, 0, m->rowCount() - 1), column);
    v->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    v->scrollTo(cell);
}

void CellEditor::followScroll()
{
    QTableView *v = view();
    const QModelIndex current = v->currentIndex();
    if (current.isValid()) {
        d->returnRow = ScheduleModel::scheduleRow(current.row());
        d->returnColumn = current.column();
    }
    d->returnTopRow = d->grid->topRow();
    const bool wasEditing = isEditing();
    dropEntry();
    if (wasEditing)
        v->setFocus(Qt::OtherFocusReason);
}

void CellEditor::cancelEdit()
{
    if (isEditing())
        dropEntry();
}

bool CellEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (!d->alive())
        return false;
    if (watched == d->box) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Ctrl+Tab belongs to the window area (the next document), not to the box.
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                return false;
            return boxKey(key->key(), key->modifiers() & Qt::ShiftModifier);
        }
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // A menu or another window taking the focus for a moment does not end the edit.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                commit();
        }
        return false;
    }
    // A cursor key the box leaves (Page Down, Ctrl+End) goes on to the grid, which would move
    // its current cell from under the box.
    if (watched == view() && event->type() == QEvent::KeyPress && isEditing()) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return true;
        default:
            return false;
        }
    }
    if (watched == view() && event->type() == QEvent::KeyPress && !isEditing()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return startEditing();
        default:
            if (NumericInput::isKeypadDecimalKey(*key)) {
                const QString point = d->format.locale().decimalPoint();
                return point.size() == 1 && startEditing(point.front());
            }
            if (key->text().size() == 1 && key->text().at(0).isPrint())
                return startEditing(key->text().at(0));
            return false;
        }
    }
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex at = view()->indexAt(mouse->position().toPoint());
        if (at.isValid() && at == view()->currentIndex())
            return startEditing();
    }
    return false;
}
