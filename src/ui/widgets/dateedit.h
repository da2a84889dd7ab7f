#pragma once
// The date box of the dialogs: a line edit holding the date in the display date format, with a
// calendar pop-up (the arrow at its end, F4 or Alt+Down). Typing works as in a line edit, except
// that the first key typed after the box gets the focus replaces the whole date, whether its text
// is selected or not (as typing on a spreadsheet's cell does); a click to place the cursor or a
// cursor key edits the text in place instead. What is typed is read by DateEntry as it is typed:
// date() is the typed date while the text is a whole date within the range, and invalid
// otherwise, so no other date is ever taken for it. Enter, or leaving the box by Tab or a click,
// with a text that is no such date refuses it: the text stays for correcting, the box beeps,
// turns light red until its text is edited, and says under it which dates it takes (at once for
// Enter and Tab; in the box's tool tip after a click elsewhere, which a note would not outlive).
// A box left empty says which dates it takes, without a beep.
#include "core/dateentry.h"

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

class DateEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);
    ~DateEdit() override;

    // The date the box holds; invalid while its text is no date in the range.
    QDate date() const { return m_date; }
    // The program's own write: an invalid date is ignored, one outside the range is brought to
    // its nearer end (as a QDateEdit does).
    void setDate(QDate date);

    QDate minimumDate() const { return m_minimum; }
    void setMinimumDate(QDate date) { setDateRange(date, std::max(date, m_maximum)); }
    void setDateRange(QDate minimum, QDate maximum);

    // The display date format (one of DisplayFormat::dateFormats()); month names follow locale().
    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format);

    bool calendarPopup() const { return m_calendarPopup; }
    // Off, the box has no arrow and F4 / Alt+Down are left to a parent, as in a combo box.
    void setCalendarPopup(bool enable);
    // The pop-up's calendar (made when first asked for).
    QCalendarWidget *calendarWidget();
    void showCalendar();

    // What Enter does: a whole date in the range shows in the display format, selected so that
    // the next date typed replaces it, and true is returned; any other text stays and the note
    // under the box says why it is refused.
    bool commit();

    // The reading rules of the box as it stands.
    DateEntry entry() const;
    // The last note shown under the box ("Type a date from ... to ...").
    QString lastNote() const { return m_lastNote; }
    // The box holds a text it refused, and shows it (light red) until the text is edited.
    bool holdsRefusedText() const { return m_refusedShown; }
    // Why the text the box holds is no date it takes; empty while it holds one (or nothing).
    QString refusalOfText() const;

signals:
    // date() changed: by typing (to an invalid date while the text is no date), by the calendar
    // or by setDate().
    void dateChanged(QDate date);
    void refused(const QString &note);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onTextEdited();
    void setHeld(QDate date);
    void showDate();
    // Leaving the box: commit() without selecting (and without a beep for a refused text).
    bool takeText(bool beep);
    void refuse(const QString &note, bool beep = true);
    void showRefused(bool refused, const QString &note = QString());
    void calendarChose(QDate date);

    QDate m_date;
    QDate m_minimum = QDate(100, 1, 1), m_maximum = QDate(9999, 12, 31);
    QString m_format = QStringLiteral("M/d/yyyy");
    bool m_calendarPopup = true;
    QAction *m_arrow = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QString m_lastNote;
    // The next typed key replaces the whole text.
    bool m_fresh = false;
    // The box took the focus from a mouse press; its release selects the whole date.
    bool m_clickFocus = false;
    // The focus went to another window, a menu or the calendar, and comes back to this edit.
    bool m_away = false;
    bool m_refusedShown = false;
    // The box's own, put back once its text is no longer refused.
    QString m_toolTip, m_description;
    QColor m_base;
};
