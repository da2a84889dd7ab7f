#pragma once
// Reads a window the way a screen reader does, through the QAccessible tree, and lists what a
// listener could not use: a control with no name, a field with neither a label nor a name of its
// own, two controls of one page that sound alike, an unnamed table or an empty column header, a
// hidden column read out, a chart without a description, a button whose name reads an arrow sign,
// a group named by the group around it, a description that repeats the name. A second pass over the widgets finds
// the access keys that clash or are missing, in the window and in each menu.
//
// Each finding is one line: the rule, then where (the path of accessible names and roles, or the
// menu), then what is wrong. An empty list means the window passes.
#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QAccessibleInterface;
class QAction;
class QMenu;
class QWidget;

namespace AccessibilityChecker {

// The rules of the accessible tree over the part of `window` that is showing: a hidden tab or
// wizard step is not read, so a page is checked with the page in front.
QStringList checkTree(QWidget *window);

// Access keys of the controls showing in `window`: no key twice (labels' keys count for their
// buddies, group titles' for the group), and a key for every button with a caption and every
// field that has a label, apart from "OK" and "Cancel" (Enter and Esc) and read-only fields.
QStringList checkAccessKeys(QWidget *window);

// The visible items of a menu (or of a menu bar): a key for each item with a text, none twice.
QStringList checkMenu(const QMenu *menu);
QStringList checkMenuItems(const QList<QAction *> &items, const QString &where);

// Tab from the control that has the focus until it comes back: every control of `window` that
// takes the focus by Tab is reached, and no list or table keeps Tab to itself.
QStringList checkTabOrder(QWidget *window);

// What `act` does changes each of `results` (object names in `window`), and each tells it on
// itself: a text, name or value change from the result's own node, as a reader follows a field.
QStringList checkResultsTold(QWidget *window, const std::function<void()> &act, const QStringList &results);

// What `act` does is told on the control that has the focus once it is done, as a change of
// its name, description or value that then says `expected` ("Page 2 of 5").
QStringList checkToldOnFocus(const std::function<void()> &act, const QString &expected);

// What `act` does turns the check box of the current item of `view`, which says it can be
// checked and tells its new state on the item itself.
QStringList checkCheckTold(QWidget *view, const std::function<void()> &act);

// Each of `results` is reached by Tab and reads its value (a field's text, not only a name).
QStringList checkResultsReadable(QWidget *window, const QStringList &results);

// Each row of the table `view` has a header a reader tells with its cells (the first rows, where
// a long schedule has many).
QStringList checkRowHeaders(QWidget *view);

// What a listener hears of a node when it gets the focus: its labels, then its own name where it
// differs from them; a combo box's name is its current item, which names nothing.
QString heardName(QAccessibleInterface *node);

// What a screen reader is told while a log lives: every accessibility event the program sends,
// each with the node it names (the cell, when it names one) as that node was when it was sent.
class EventLog
{
public:
    struct Event
    {
        QAccessible::Event type;
        QString sender; // the object's name, its class when it has none
        QString node; // role and heard name of the node named
        QString text; // the node's value, or its name when it has no value
        bool showing; // once the key or action is done: a reader asks after the event
        QPointer<QObject> object;
        int child;
    };
    EventLog();
    ~EventLog();
    EventLog(const EventLog &) = delete;
    EventLog &operator=(const EventLog &) = delete;

    QList<Event> events;
    QList<Event> ofType(QAccessible::Event type) const;
    // Whether each node shows now that the key or action is done (a cell moved to scrolls into
    // view after its focus event).
    void settle();
    // One line an event, for failure messages and for reading what a key said.
    QStringList lines() const;

private:
    static void record(QAccessibleEvent *event);
    static EventLog *s_current;
};

// Each press of a key in `keys`, on the widget with the focus, is heard once: one focus event,
// on a node that shows and takes the focus; no event at all from a node that is not showing;
// selection changes told at most once of each kind.
QStringList checkKeyEvents(const QList<QKeyCombination> &keys);
// The same for what `act` does, which should end with the focus on `expected` (part of the
// node's role and heard name, as EventLog writes them); with `changed`, the node's new value or
// name is told after its focus.
QStringList checkFocusAfter(const std::function<void()> &act, const QString &expected, bool changed = false);

// The showing tree as indented lines of role, heard name and states, for failure messages and
// for reading what a window says.
QString dump(QWidget *window);

} // namespace AccessibilityChecker
