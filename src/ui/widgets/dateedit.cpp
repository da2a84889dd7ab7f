#include "ui/widgets/dateedit.h"

#include "ui/widgets/refusalnote.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>
#include <QTimer>
#include <QValidator>

#include <utility>

namespace {

// Keeps out, as they are typed or pasted, characters no date of the box's format has.
class DateValidator final : public QValidator
{
public:
    explicit DateValidator(DateEdit *box) : QValidator(box), m_box(box) {}
    State validate(QString &input, int &) const override
    {
        return m_box->entry().acceptsWhileTyping(input) ? Acceptable : Invalid;
    }

private:
    DateEdit *m_box;
};

// The drop-down arrow of the style, as the icon of the box's calendar button.
QIcon arrowIcon(const QWidget *box)
{
    const qreal ratio = box->devicePixelRatioF();
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOption option;
    option.initFrom(box);
    option.rect = QRect(2, 4, 12, 8);
    box->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, box);
    return QIcon(pixmap);
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

DateEdit::DateEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new DateValidator(this));
    m_arrow = addAction(arrowIcon(this), QLineEdit::TrailingPosition);
    m_arrow->setText(tr("Calendar")); // what a screen reader calls the arrow; it shows no text
    m_arrow->setToolTip(tr("Calendar (F4)"));
    connect(m_arrow, &QAction::triggered, this, &DateEdit::showCalendar);
    connect(this, &QLineEdit::textEdited, this, &DateEdit::onTextEdited);
    connect(this, &QLineEdit::inputRejected, this, [this] { refuse(entry().refusal({}, QString())); });
}

DateEdit::~DateEdit() = default;

DateEntry DateEdit::entry() const { return DateEntry(m_format, locale(), m_minimum, m_maximum); }

void DateEdit::setHeld(QDate date)
{
    if (date.isValid())
        showRefused(false);
    if (date == m_date)
        return;
    m_date = date;
    emit dateChanged(m_date);
}

void DateEdit::showDate()
{
    const QString shown = entry().text(m_date);
    if (shown != text())
        setText(shown);
}

void DateEdit::setDate(QDate date)
{
    if (!date.isValid())
        return;
    date = std::clamp(date, m_minimum, m_maximum);
    // The box the user types in keeps the text as typed ("03/01/2027") until it is left.
    if (date == m_date && hasFocus())
        return;
    setHeld(date);
    showDate();
}

void DateEdit::setDateRange(QDate minimum, QDate maximum)
{
    if (!minimum.isValid() || !maximum.isValid() || maximum < minimum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    if (m_calendar)
        m_calendar->setDateRange(m_minimum, m_maximum);
    if (m_date.isValid())
        setDate(m_date);
    else
        onTextEdited(); // a text refused for its range may be a date of the new one
}

void DateEdit::setDisplayFormat(const QString &format)
{
    m_format = format;
    if (m_date.isValid())
        showDate();
    else
        onTextEdited();
}

void DateEdit::setCalendarPopup(bool enable)
{
    m_calendarPopup = enable;
    m_arrow->setVisible(enable);
}

void DateEdit::onTextEdited()
{
    showRefused(false);
    const DateEntry::Result read = entry().read(text());
    setHeld(read.status == DateEntry::Status::Date ? read.date : QDate());
}

bool DateEdit::commit()
{
    if (!takeText(true))
        return false;
    // Taken: the next date typed replaces this one.
    selectAll();
    m_fresh = true;
    return true;
}

bool DateEdit::takeText(bool beep)
{
    const DateEntry e = entry();
    const DateEntry::Result read = e.read(text());
    if (read.status == DateEntry::Status::Date) {
        setHeld(read.date);
        showDate();
        return true;
    }
    refuse(e.refusal(read, text()), beep);
    return false;
}

QString DateEdit::refusalOfText() const
{
    const DateEntry e = entry();
    const DateEntry::Result read = e.read(text());
    return read.status == DateEntry::Status::Date || read.status == DateEntry::Status::Empty ? QString()
                                                                                             : e.refusal(read, text());
}

void DateEdit::refuse(const QString &note, bool beep)
{
    m_lastNote = note;
    if (!text().isEmpty())
        showRefused(true, note);
    RefusalNote::show(this, note, beep);
    emit refused(note);
}

void DateEdit::showRefused(bool refused, const QString &note)
{
    if (refused == m_refusedShown && (!refused || toolTip() == note))
        return;
    if (!m_refusedShown) {
        m_toolTip = toolTip();
        m_description = accessibleDescription();
        m_base = palette().color(QPalette::Base);
    }
    m_refusedShown = refused;
    QPalette p = palette();
    p.setColor(QPalette::Base, refused ? QColor(255, 192, 192) : m_base);
    setPalette(p);
    setToolTip(refused ? note : m_toolTip);
    setAccessibleDescription(refused ? note : m_description);
}

QCalendarWidget *DateEdit::calendarWidget()
{
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setObjectName(QStringLiteral("calendar"));
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        m_calendar->setDateRange(m_minimum, m_maximum);
        // Its parts are icons and a grid of numbers: each is named for a screen reader.
        m_calendar->setAccessibleName(tr("Calendar"));
        const std::pair<const char *, QString> parts[] = {
            {"qt_calendar_prevmonth", tr("Previous Month")},
            {"qt_calendar_nextmonth", tr("Next Month")},
            {"qt_calendar_calendarview", tr("Days of the Month")},
        };
        for (const auto &[name, heard] : parts)
            if (auto *part = m_calendar->findChild<QWidget *>(QLatin1String(name)))
                part->setAccessibleName(heard);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateEdit::calendarChose);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateEdit::calendarChose);
    }
    return m_calendar;
}

void DateEdit::showCalendar()
{
    if (!m_calendarPopup || isReadOnly() || !isEnabled())
        return;
    QCalendarWidget *calendar = calendarWidget();
    calendar->setLocale(locale());
    const QDate shown = m_date.isValid() ? m_date : std::clamp(QDate::currentDate(), m_minimum, m_maximum);
    calendar->setSelectedDate(shown);
    calendar->setCurrentPage(shown.year(), shown.month());
    calendar->adjustSize();
    // Below the box, or above it where the screen ends.
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        if (at.y() + calendar->height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - calendar->height());
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - calendar->width())));
    }
    calendar->move(at);
    calendar->show();
    calendar->setFocus(Qt::PopupFocusReason);
}

void DateEdit::calendarChose(QDate date)
{
    m_calendar->hide();
    setFocus(Qt::OtherFocusReason);
    setHeld(date);
    showDate();
    selectAll();
    m_fresh = true;
}

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (m_calendarPopup
        && ((key == Qt::Key_F4 && mods == Qt::NoModifier)
            || ((key == Qt::Key_Down || key == Qt::Key_Up) && mods == Qt::AltModifier))) {
        showCalendar();
        event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_fresh = false;
        if (!commit()) {
            event->accept(); // a refused text is not taken on to the dialog's default button
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint()
        && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (m_fresh && (typed || event->matches(QKeySequence::Paste)))
        selectAll();
    if (!isModifierKey(key))
        m_fresh = false;
    QLineEdit::keyPressEvent(event);
}

void DateEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    const bool resumed = m_away;
    m_away = false;
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        if (resumed)
            return; // back from another window, a menu or the calendar: the edit goes on as it was
        m_fresh = true; // the window opened with the focus on the box
        selectAll();
        return;
    case Qt::MouseFocusReason:
        m_fresh = true;
        m_clickFocus = true;
        return;
    default:
        m_fresh = true;
        selectAll();
    }
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        m_away = true;
        return;
    }
    m_away = false;
    m_fresh = false;
    m_clickFocus = false;
    if (isReadOnly() || takeText(false) || text().isEmpty())
        return;
    // A text typed and left unread is refused as Enter refuses it. The note is shown once the
    // focus has moved, which would hide it; after a click it would not outlive the release, and
    // the box's colour and tool tip say it.
    QApplication::beep();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        QTimer::singleShot(0, this, [this, note = m_lastNote] {
            if (m_refusedShown)
                RefusalNote::show(this, note, false);
        });
}

void DateEdit::mousePressEvent(QMouseEvent *event)
{
    // A click in a box that has the focus already places the cursor for an edit in place.
    if (!m_clickFocus)
        m_fresh = false;
    QLineEdit::mousePressEvent(event);
}

void DateEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        m_fresh = false; // a drag selects what it covers
        m_clickFocus = false;
    }
    QLineEdit::mouseMoveEvent(event);
}

void DateEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_clickFocus && m_fresh && !hasSelectedText())
        selectAll(); // shows that typing replaces the date
    m_clickFocus = false;
}

void DateEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_fresh = false;
    m_clickFocus = false;
    QLineEdit::mouseDoubleClickEvent(event);
}

void DateEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LocaleChange && m_date.isValid())
        showDate();
}
