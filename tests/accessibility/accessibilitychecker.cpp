/*
 * Walks Qt's accessibility tree, presses keys and records accessibility events, so that a test can
 * tell what a screen reader would say of a window. The checks return their findings as lines of
 * text, and an empty list means nothing was found. Names go through heardName and spoken, so that
 * the checks compare texts as they are heard. The static checks read a window as it stands; the
 * event checks create an EventLog, act, let the event loop run and then judge what was recorded.
 * The log must exist before the action, as it is what turns the platform's accessibility on and
 * receives the events.
 */
#include "accessibilitychecker.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>

namespace AccessibilityChecker {
namespace {

// The role's enum name for the findings, or its number in hexadecimal when the enum has no key for
// it.
QString roleName(QAccessible::Role role)
{
    const char *key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(int(role));
    return key ? QString::fromLatin1(key) : QString::number(int(role), 16);
}

// A text as a listener hears it: no access key mark, no trailing colon, single spaces.
QString spoken(QString text)
{
    // Every "&" goes, a doubled one too. Traced: " &Rate :" becomes "Rate :" after simplified,
    // "Rate " once the colon is chopped, and the last trim leaves "Rate".
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// Roles that hold a value or items of their own. TreeWalk::visit counts them as Tab stops whatever
// their focusable state says, and reports a missing name as "unlabelled" instead of "unnamed".
bool isField(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

// Roles that must have a name even when they cannot take the focus, and whose names are searched
// for arrow signs.
bool isButton(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
        return true;
    default:
        return false;
    }
}

// The states that dump prints in brackets. "not checked" is written only for a node that is
// checkable, so a plain button shows neither word.
QString states(QAccessibleInterface *node)
{
    const QAccessible::State s = node->state();
    QStringList out;
    if (s.focusable)
        out << QStringLiteral("focusable");
    if (s.focused)
        out << QStringLiteral("focused");
    if (s.disabled)
        out << QStringLiteral("disabled");
    if (s.readOnly)
        out << QStringLiteral("read-only");
    if (s.checkable)
        out << (s.checked ? QStringLiteral("checked") : QStringLiteral("not checked"));
    return out.join(QStringLiteral(", "));
}

// Role and heard name, as in: EditableText "Rate". EventLog stores this string for each event and
// checkFocusAfter searches it for the expected text, so a change of its form can change what that
// check finds.
QString describe(QAccessibleInterface *node)
{
    return QStringLiteral("%1 \"%2\"").arg(roleName(node->role()), heardName(node));
}

// One walk covers one window: the names heard so far are kept in the walker, so two controls are
// compared even when they sit in different branches of the tree.
class TreeWalk
{
public:
    QStringList findings;

    void visit(QAccessibleInterface *node, const QString &path)
    {
        // An invisible node ends the branch, so nothing below it is checked and its name is not
        // taken by the duplicate rule.
        if (!node || !node->isValid() || node->state().invisible)
            return;
        const QAccessible::Role role = node->role();
        // The path grows by one description at each level, which lets a finding point at one node
        // among several of the same name.
        const QString where = path.isEmpty() ? describe(node) : path + QStringLiteral(" / ") + describe(node);
        const QString heard = heardName(node);
        // A widget that hands its focus on (a tab widget to its tab bar) is never the one heard.
        const auto *widget = qobject_cast<const QWidget *>(node->object());
        const bool handsFocusOn = widget && widget->focusProxy();
        // A field counts as a Tab stop by its role alone, but another widget that passes its focus
        // on does not, or a tab widget and its tab bar would both be held to the duplicate rule.
        const bool tabStop = (node->state().focusable && !handsFocusOn) || isField(role);
        const bool control = tabStop || isButton(role);

        // A table's name is its own (no label names it): it is checked with its headers below.
        const bool table = role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree;
        if (!table && heard.isEmpty()) {
            // The value is quoted because it is all the listener gets from an unlabelled field:
            // "5.25" alone does not say what it measures.
            const QString value = node->text(QAccessible::Value);
            if (isField(role))
                report(QStringLiteral("unlabelled"), where,
                       value.isEmpty()
                           ? QStringLiteral("neither a label nor a name of its own")
                           : QStringLiteral("neither a label nor a name of its own, it reads only \"%1\"").arg(value));
            else if (control)
                report(QStringLiteral("unnamed"), where, QStringLiteral("a control with no name"));
        }
        // Two controls that the focus goes to must not sound alike, nor two windows (a window and
        // the one table it shows may). A tab list reads as its current tab, heard as the tab.
        if (tabStop && !heard.isEmpty() && role != QAccessible::PageTabList) {
            const bool window = role == QAccessible::Window || role == QAccessible::Dialog;
            // The prefix keeps windows and controls apart, so a window "Schedule" and the table
            // "Schedule" in it do not clash. Case is folded, so "Rate" and "rate" do. The first
            // one heard keeps the entry, and a third is reported against the first, not the
            // second.
            const QString key =
                (window ? QStringLiteral("window ") : QStringLiteral("control ")) + heard.toCaseFolded();
            if (m_heard.contains(key))
                report(QStringLiteral("duplicate"), where, QStringLiteral("sounds like %1").arg(m_heard.value(key)));
            else
                m_heard.insert(key, where);
        }
        // A group is heard by its own title: one inside another titled group is labelled by that
        // one, and a reader says the outer title for both.
        if (role == QAccessible::Grouping && !node->relations(QAccessible::Label).isEmpty())
            report(QStringLiteral("group named by another"), where,
                   QStringLiteral("labelled by \"%1\", not its title \"%2\"")
                       .arg(node->relations(QAccessible::Label).first().first->text(QAccessible::Name),
                            node->text(QAccessible::Name)));
        // A description read after the name only to say it again.
        if (const QString description = spoken(node->text(QAccessible::Description));
            !description.isEmpty() && description.compare(heard, Qt::CaseInsensitive) == 0)
            report(QStringLiteral("repeated description"), where, QStringLiteral("its description repeats its name"));
        // An arrow drawn in a button's caption ("Next >") is read out as "greater than".
        if (isButton(role) && (heard.contains(QLatin1Char('<')) || heard.contains(QLatin1Char('>'))))
            report(QStringLiteral("arrow in name"), where, QStringLiteral("a button's name reads its arrow sign"));
        // Both texts are needed, since the walk does not go into a chart: its description is all
        // that stands for what it draws.
        if (role == QAccessible::Chart
            && (spoken(node->text(QAccessible::Name)).isEmpty()
                || node->text(QAccessible::Description).trimmed().isEmpty()))
            report(QStringLiteral("undescribed chart"), where,
                   QStringLiteral("a chart needs a name and a description"));

        // The roles that return here end the branch. Anything added below the switch is therefore
        // not run for tables, lists, trees, combo boxes, menu bars and charts.
        switch (role) {
        case QAccessible::Table:
            checkTable(node, where);
            return; // the cells are data, not controls
        case QAccessible::List:
        case QAccessible::Tree:
            if (node->text(QAccessible::Name).trimmed().isEmpty())
                report(QStringLiteral("unnamed table"), where, QStringLiteral("a list needs a name"));
            return;
        case QAccessible::ComboBox: // its popup list
        case QAccessible::MenuBar: // menus are read by checkMenuItems
        case QAccessible::Chart: // what it draws is its description
            return;
        default:
            break;
        }
        // The node's own path becomes the children's prefix.
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i), where);
    }

private:
    QHash<QString, QString> m_heard; // heard name, case folded -> where it was first heard

    void report(const QString &rule, const QString &where, const QString &what)
    {
        findings << QStringLiteral("%1: %2: %3").arg(rule, where, what);
    }

    // Uses the node's own name, not heardName, so a label beside the table does not make up for a
    // missing name. Cells are not looked at, only the headers and the number of columns.
    void checkTable(QAccessibleInterface *node, const QString &where)
    {
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            report(QStringLiteral("unnamed table"), where, QStringLiteral("a table needs a name"));
        QAccessibleTableInterface *table = node->tableInterface();
        if (!table)
            return;
        // Columns are counted from 0 here and from 1 in the finding, so the header missing at c =
        // 2 is reported as column 3.
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->columnDescription(c).trimmed().isEmpty())
                report(QStringLiteral("empty header"), where, QStringLiteral("column %1 has no header").arg(c + 1));
        }
        // Compares the columns the accessible table offers with those on screen. With 6 model
        // columns of which 2 are hidden, shown is 4; a table interface that counts 6 is reported,
        // one that counts 4 is not. Views other than QTableView skip this.
        if (auto *view = qobject_cast<QTableView *>(node->object()); view && view->model()) {
            int shown = 0;
            for (int c = 0; c < view->model()->columnCount(); ++c)
                shown += view->isColumnHidden(c) ? 0 : 1;
            if (table->columnCount() > shown)
                report(QStringLiteral("hidden column"), where,
                       QStringLiteral("%1 columns read out, %2 shown").arg(table->columnCount()).arg(shown));
        }
    }
};

// ---- Access keys ---------------------------------------------------------------------------

// The key a text's "&" marks ("Alt+D" for "&Date:"), empty when it marks none.
QString mnemonicOf(const QString &text)
{
    // Stops one short of the end, so text[i + 1] exists and a lone "&" at the very end marks
    // nothing. The first mark found wins.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // A doubled "&" is a literal one. In "Save && &Quit" the step here and the loop's own step
        // pass both signs, and the next "&" gives "Alt+Q".
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // Upper case, in the form QKeySequence writes, so that checkAccessKeys can compare a
        // label's key with a button's shortcut.
        return QStringLiteral("Alt+") + text[i + 1].toUpper();
    }
    return {};
}

// Parts of a compound control (a spin box's edit, a combo box's list, a view's viewport, a line
// edit's buttons) and the bars of a main window, which have their own keys.
bool insideCompound(const QWidget *widget, const QWidget *window)
{
    // Starts at the parent, so a spin box or combo box is not itself inside a compound control,
    // only its parts are. The window ends the climb, so what holds the window does not matter.
    for (const QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p)
            || qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QLineEdit *>(p)
            || qobject_cast<const QMenuBar *>(p) || qobject_cast<const QToolBar *>(p))
            return true;
    }
    return false;
}

// Whether the user can change the control's contents. checkAccessKeys asks for a key only on
// labels of such controls, so the label of a read-only result may go without one.
bool takesInput(const QWidget *w)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->isReadOnly();
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(w))
        return !edit->isReadOnly();
    if (auto *edit = qobject_cast<const QTextEdit *>(w))
        return !edit->isReadOnly();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return !spin->isReadOnly();
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QSlider *>(w)
        || qobject_cast<const QAbstractItemView *>(w);
}

// The words a finding uses for a widget. The text is quoted raw, with its "&", so the marked key
// can be seen; a button without text and any other kind of widget go by their object name.
QString caption(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return QStringLiteral("label \"%1\"").arg(label->text());
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return QStringLiteral("group \"%1\"").arg(box->title());
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return QStringLiteral("button \"%1\"").arg(button->text().isEmpty() ? w->objectName() : button->text());
    return w->objectName();
}

} // namespace

// The labels come first and the node's own name last, joined by spaces. A label "Down payment:" on
// a box named "Percent" is heard as "Down payment Percent". A null node gives an empty text.
QString heardName(QAccessibleInterface *node)
{
    if (!node)
        return {};
    QStringList parts;
    // Drops a part only when it equals an earlier one as a whole, ignoring case: "Rate:" and
    // "rate" give "Rate", while "Amount" and "Amount borrowed" are both kept.
    auto add = [&parts](const QString &text) {
        const QString s = spoken(text);
        if (s.isEmpty())
            return;
        for (const QString &p : parts)
            if (p.compare(s, Qt::CaseInsensitive) == 0)
                return;
        parts << s;
    };
    for (const auto &[label, relation] : node->relations(QAccessible::Label)) {
        Q_UNUSED(relation)
        if (label)
            add(label->text(QAccessible::Name));
    }
    const QString name = spoken(node->text(QAccessible::Name));
    // A combo box whose name equals its value has only its current choice for a name. Leaving it
    // out makes an unlabelled combo box come out empty, so that visit reports it.
    if (node->role() != QAccessible::ComboBox || name != spoken(node->text(QAccessible::Value)))
        add(name);
    return parts.join(QLatin1Char(' '));
}

// A fresh walker for each call, so names are compared within one window and not across windows. A
// window with no accessible interface gives no findings, as visit returns on null.
QStringList checkTree(QWidget *window)
{
    TreeWalk walk;
    walk.visit(QAccessible::queryAccessibleInterface(window), QString());
    return walk.findings;
}

// Gathers which controls each key reaches, from labels through their buddies, from group box
// titles and from button shortcuts, and then reports keys with more than one owner.
QStringList checkAccessKeys(QWidget *window)
{
    QStringList findings;
    QHash<QString, QList<const QWidget *>> owners; // key -> the controls it reaches
    QHash<const QWidget *, QString> names;
    // A control counts once per key however often it is claimed, so a label and its buddy button
    // that share a key are no duplicate. The name kept for an owner is that of its last claim.
    auto claim = [&](const QString &key, const QWidget *owner, const QString &name) {
        if (key.isEmpty())
            return;
        if (!owners[key].contains(owner))
            owners[key].append(owner);
        names.insert(owner, name);
    };
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        // isVisibleTo asks whether the widget would show if the window did, so the window need not
        // be on screen. Widgets on a hidden page are skipped, and may thus use the same keys as
        // the page shown.
        if (!w->isVisibleTo(window) || insideCompound(w, window))
            continue;
        if (auto *label = qobject_cast<const QLabel *>(w)) {
            const QString key = mnemonicOf(label->text());
            const QWidget *buddy = label->buddy();
            if (!key.isEmpty() && !buddy)
                findings << QStringLiteral("key without control: %1 has a key and no buddy").arg(caption(label));
            // A label without a key still comes through here: claim ignores the empty key, and the
            // line after it asks for one if the buddy takes input.
            if (buddy) {
                claim(key, buddy, caption(label));
                if (key.isEmpty() && takesInput(buddy))
                    findings << QStringLiteral("no access key: %1 names %2").arg(caption(label), buddy->objectName());
            }
        } else if (auto *box = qobject_cast<const QGroupBox *>(w)) {
            claim(mnemonicOf(box->title()), box, caption(box));
        } else if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
            // Read from the shortcut and not the text, so a key set by hand counts too. Portable
            // text is not translated, so "Alt+D" here equals what mnemonicOf builds for a label's
            // "&D".
            const QString key = button->shortcut().toString(QKeySequence::PortableText);
            claim(key, button, caption(button));
            // Also Qt's own word for Cancel in the language installed (the French run).
            const QStringList enterAndEscape = {QStringLiteral("OK"), QStringLiteral("Cancel"),
                                                QCoreApplication::translate("QPlatformTheme", "Cancel")};
            // A button without text, such as one with only an icon, is not asked for a key.
            if (key.isEmpty() && !button->text().isEmpty() && !enterAndEscape.contains(button->text()))
                findings << QStringLiteral("no access key: %1").arg(caption(button));
        }
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        // The owners' names are sorted, and the findings after them, because QHash has no fixed
        // order: the same window must give the same lines on every run.
        QStringList who;
        for (const QWidget *owner : it.value())
            who << names.value(owner);
        who.sort();
        findings << QStringLiteral("duplicate key: %1 for %2").arg(it.key(), who.join(QStringLiteral(" and ")));
    }
    findings.sort();
    return findings;
}

// Keys are compared within the list given and nowhere else. Submenus are not entered, so each
// needs a call of its own. Separators and hidden items neither need a key nor clash.
QStringList checkMenuItems(const QList<QAction *> &items, const QString &where)
{
    QStringList findings;
    QHash<QString, QStringList> texts;
    for (const QAction *item : items) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        const QString key = mnemonicOf(item->text());
        if (key.isEmpty())
            findings << QStringLiteral("no access key: %1: \"%2\"").arg(where, item->text());
        else
            texts[key] << item->text();
    }
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (it.value().size() > 1)
            findings << QStringLiteral("duplicate key: %1: %2 for \"%3\"")
                            .arg(where, it.key(), it.value().join(QStringLiteral("\", \"")));
    // Sorted because the duplicates come out of a QHash in no fixed order.
    findings.sort();
    return findings;
}

// The title in the findings is the spoken one; a menu without a title goes by its object name.
QStringList checkMenu(const QMenu *menu)
{
    return checkMenuItems(menu->actions(),
                          spoken(menu->title()).isEmpty() ? menu->objectName() : spoken(menu->title()));
}

// Presses Tab from the control that has the focus, notes each stop, and then compares the stops
// with the widgets that ought to be among them. The window must hold the focus before the call,
// and the focus has moved when it returns.
QStringList checkTabOrder(QWidget *window)
{
    QStringList findings;
    QWidget *start = QApplication::focusWidget();
    if (!start || !window->isAncestorOf(start))
        return {QStringLiteral("no focus: nothing in %1 has the focus").arg(window->objectName())};
    QList<const QWidget *> reached{start};
    QWidget *current = start;
    int stays = 0; // Tab in the same control: a date box goes through its day, month and year
    const QWidget *keeper = nullptr; // the control that kept Tab to itself
    // A limit on all presses together, so the loop ends even if the focus never settles into a
    // circle.
    for (int presses = 0; presses < 300; ++presses) {
        QTest::keyClick(current, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        if (!next)
            break;
        if (next == current) {
            // Eight presses may pass without a move, enough for a date box with its sections; the
            // ninth makes this control the keeper and ends the walk.
            if (++stays > 8) {
                keeper = current;
                break;
            }
            continue;
        }
        // Each control gets its own allowance of presses.
        stays = 0;
        if (auto *radio = qobject_cast<const QRadioButton *>(next); radio && !radio->isChecked()) {
            // Tab enters a group of radio buttons on the checked one, as it is the choice made.
            for (const QRadioButton *other :
                 radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                if (other->isChecked() && other->autoExclusive())
                    findings << QStringLiteral("unchecked stop: Tab enters the group on %1, not on the checked %2")
                                    .arg(caption(radio), caption(other));
        }
        // Back at the start: the circle is whole and the walk ends without a finding of its own.
        if (next == start)
            break;
        // A circle that leaves the start out. From A through B and C back to B, B is already
        // reached but is not the start A, so without this test the presses would go round until
        // the limit.
        if (reached.contains(next)) {
            findings << QStringLiteral("Tab trapped: Tab circles back to %1 and never to %2")
                            .arg(caption(next), caption(start));
            break;
        }
        reached << next;
        current = next;
    }
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // The widgets Tab should reach: shown, enabled, accepting Tab focus, not passing it on, and no
    // part of a compound control. A keeper that stopped the walk early leaves the others unreached
    // here, which is what turns its holding of Tab into a trap below; a control alone in its
    // window leaves nothing.
    for (const QWidget *w : widgets) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()
            || insideCompound(w, window))
            continue;
        // Radio buttons pass through this test like any other widget, so one that still accepts
        // Tab focus by its policy is expected among the stops.
        if (!reached.contains(w))
            findings << QStringLiteral("not reached: Tab never reaches %1").arg(caption(w));
    }
    // Keeping Tab is a trap where there is somewhere else to go.
    if (keeper && !findings.isEmpty())
        findings.prepend(QStringLiteral("Tab trapped: Tab stays in %1").arg(caption(keeper)));
    // A value shown in a disabled box cannot be gone to at all: a calculated field is read-only.
    // The boxes of a group turned off (an unchecked group box) do not apply, and are left out.
    auto inGroupTurnedOff = [window](const QWidget *w) {
        // Climbs through all the enclosing groups up to the window, since an outer group turned
        // off disables what is in the inner ones too.
        for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (auto *group = qobject_cast<const QGroupBox *>(p); group && group->isCheckable() && !group->isChecked())
                return true;
        return false;
    };
    for (const QLineEdit *shown : window->findChildren<QLineEdit *>()) {
        if (!shown->isEnabled() && !shown->text().isEmpty() && shown->isVisibleTo(window)
            && !insideCompound(shown, window) && !inGroupTurnedOff(shown))
            findings << QStringLiteral("not reached: %1 shows \"%2\" disabled, out of the Tab order")
                            .arg(shown->objectName(), shown->text());
    }
    // A result shown in a read-only box is read by going to it.
    for (const QLineEdit *result : window->findChildren<QLineEdit *>()) {
        // The mirror of the loop above: the box is enabled or not, but its focus policy leaves Tab
        // out. The first loop over the widgets passes such a box by, as it asks only about those
        // that accept Tab.
        if (result->isReadOnly() && !result->text().isEmpty() && result->isVisibleTo(window)
            && !(result->focusPolicy() & Qt::TabFocus) && !insideCompound(result, window))
            findings << QStringLiteral("not reached: Tab cannot reach the result %1").arg(result->objectName());
    }
    // Not sorted, so a trap put in front stays the first thing read, before the widgets it made
    // unreachable.
    return findings;
}

// ---- Events ----------------------------------------------------------------------------------

namespace {

// Whether a node shows: its widget is visible, and a cell is in a column and row its table shows
// (a cell scrolled out of view still shows; one of a hidden column never does).
bool nodeShows(QObject *object, int child)
{
    // A negative child stands for the object itself; from 0 on, it is the index of a child node
    // such as a cell. A null object, or a child that no longer exists, does not show.
    QAccessibleInterface *node = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    if (node && child >= 0)
        node = node->child(child);
    if (!node || !node->isValid())
        return false;
    // A scroll bar that follows another is never read: a reader reads what it is on.
    if (node->role() == QAccessible::ScrollBar)
        return true;
    const auto *widget = qobject_cast<const QWidget *>(object);
    // A window being built or closed is not heard until it shows: nothing to say of its parts.
    if (widget && !widget->window()->isVisible())
        return true;
    if (widget && !widget->isVisible())
        return false;
    const auto *view = qobject_cast<const QTableView *>(widget);
    // Cells of a QTableView are judged by their hidden row or column and not by the invisible
    // state, which is left to the last line for all other nodes.
    if (QAccessibleTableCellInterface *cell = view ? node->tableCellInterface() : nullptr)
        return !view->isColumnHidden(cell->columnIndex()) && !view->isRowHidden(cell->rowIndex());
    return !node->state().invisible;
}

} // namespace

// The handler is a static function without an object, so it finds the log through this pointer.
EventLog *EventLog::s_current = nullptr;

// Only one log may live at a time: the pointer and the handler are global, and the end of a second
// log would clear both for the first. The checks below make theirs as a local variable.
EventLog::EventLog()
{
    s_current = this;
    QAccessible::installUpdateHandler(&EventLog::record);
    // Widgets tell their changes only while a reader listens, which the platform says; the
    // offscreen platform has no reader, so the log is its listener.
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
}

// Undoes the constructor, so that events outside a check are not recorded and the handler does not
// outlive the log.
EventLog::~EventLog()
{
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    s_current = nullptr;
}

// Qt calls this for each accessibility event while the log lives. It copies the texts at once,
// because the node may have changed or gone by the time the log is judged.
void EventLog::record(QAccessibleEvent *event)
{
    if (!s_current || !event->object())
        return;
    // The values go in by the order of Event's members, so a change of that order must be made
    // here too. The two empty strings are filled in below when the event has a valid node.
    Event e{event->type(), event->object()->objectName(), QString(), QString(), true, event->object(), event->child()};
    // A widget without an object name goes by its class name, so a finding can still say who sent
    // the event.
    if (e.sender.isEmpty())
        e.sender = QString::fromLatin1(event->object()->metaObject()->className());
    if (QAccessibleInterface *node = event->accessibleInterface(); node && node->isValid()) {
        e.node = describe(node);
        // The value comes first and the name stands in when there is none: an edit box is logged
        // with its contents, a button with its caption.
        e.text = node->text(QAccessible::Value);
        if (e.text.isEmpty())
            e.text = node->text(QAccessible::Name);
    }
    // Asked at the moment of the event, as a widget may show only briefly. Show and hide events
    // count as showing without being asked, since a widget being hidden would fail the test.
    e.showing = e.type == QAccessible::ObjectShow || e.type == QAccessible::ObjectHide
        || nodeShows(event->object(), event->child());
    s_current->events << e;
}

// Asks again about nodes that did not show when they spoke. The flag can only go from false to
// true, so a node that has hidden since keeps its true. Call it after the event loop has run and
// before checkHeard, which reads the flag.
void EventLog::settle()
{
    // A box shown for the moment of an entry showed when it spoke; a cell moved to may scroll
    // into view only after its focus event. Showing and hiding are what they tell.
    // A window closed and gone since is no longer asked.
    for (Event &e : events)
        if (e.type != QAccessible::ObjectShow && e.type != QAccessible::ObjectHide)
            e.showing = e.showing || !e.object || nodeShows(e.object, e.child);
}

// Keeps the order of the log, so last() on the result is the latest event of that type;
// checkFocusAfter counts on it.
QList<EventLog::Event> EventLog::ofType(QAccessible::Event type) const
{
    QList<Event> out;
    for (const Event &e : events)
        if (e.type == type)
            out << e;
    return out;
}

QStringList EventLog::lines() const
{
    QStringList out;
    const QMetaEnum types = QMetaEnum::fromType<QAccessible::Event>();
    for (const Event &e : events) {
        const char *type = types.valueToKey(int(e.type));
        // The texts go into one arg call, which replaces the marks in a single pass, so a "%1"
        // within a widget's own text is left as it is.
        out << QStringLiteral("%1 from %2 on %3%4%5")
                   .arg(type ? QString::fromLatin1(type) : QString::number(int(e.type), 16), e.sender, e.node,
                        e.text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(e.text.left(60)),
                        e.showing ? QString() : QStringLiteral(" (not showing)"));
    }
    return out;
}

namespace {

// What one key or action told: from showing nodes only, the selection once of each kind.
QStringList checkHeard(const EventLog &log, const QString &what)
{
    // The log must be settled first, or a cell still scrolling into view when it spoke is reported
    // as hidden.
    QStringList findings;
    // What a reader follows wherever it comes from: a focus, a selection, a value (a progress
    // bar is read out where it is); a name or text change it reads only from what has the focus.
    static const QList<QAccessible::Event> followed{QAccessible::Focus,           QAccessible::Selection,
                                                    QAccessible::SelectionAdd,    QAccessible::SelectionRemove,
                                                    QAccessible::SelectionWithin, QAccessible::ValueChanged};
    // A name or text change from a hidden node passes, as those types are not in the list; a focus
    // or value change from it does not.
    for (const EventLog::Event &e : log.events)
        if (!e.showing && followed.contains(e.type))
            findings << QStringLiteral("hidden sender: %1: %2 sends events, not showing").arg(what, e.sender);
    // Each type is counted on its own: one Selection with one SelectionWithin is accepted, two
    // Selection events are not.
    for (const QAccessible::Event type : {QAccessible::Selection, QAccessible::SelectionAdd,
                                          QAccessible::SelectionRemove, QAccessible::SelectionWithin})
        if (log.ofType(type).size() > 1)
            findings << QStringLiteral("selection twice: %1 tells one selection %2 times")
                            .arg(what)
                            .arg(log.ofType(type).size());
    // A hidden sender that sent several events gives the same line for each, so one is kept.
    findings.removeDuplicates();
    return findings;
}

} // namespace

// Presses the keys one after another, each where the last one left the focus, and expects exactly
// one focus event for each. Pass only keys that move the focus, as any other is reported as
// silent.
QStringList checkKeyEvents(const QList<QKeyCombination> &keys)
{
    QStringList findings;
    for (const QKeyCombination key : keys) {
        QWidget *target = QApplication::focusWidget();
        const QString what = QKeySequence(key).toString();
        // Without a focus there is nowhere to send the key, so the check ends with what was found
        // up to there.
        if (!target)
            return findings << QStringLiteral("no focus: nothing has the focus before %1").arg(what);
        // A new log for each key, so the counts belong to that key alone.
        EventLog log;
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
        // Runs what the key has posted, so that late events are in the log before it is settled.
        QCoreApplication::processEvents();
        log.settle();
        QStringList heard = checkHeard(log, what);
        const qsizetype focus = log.ofType(QAccessible::Focus).size();
        if (focus == 0)
            heard << QStringLiteral("no focus event: %1 moves in silence").arg(what);
        else if (focus > 1)
            heard << QStringLiteral("focus twice: %1 gives %2 focus events").arg(what).arg(focus);
        // The whole log of the key follows its findings, so the order of events can be read from
        // the test's output.
        if (!heard.isEmpty())
            findings << heard << QStringLiteral("--- %1 told:\n%2").arg(what, log.lines().join(QLatin1Char('\n')));
    }
    return findings;
}

// Three things must hold after the action: the focus is in the active window, the last focus event
// names the expected control, and, when changed is set, that control tells its new name or value
// after that event.
QStringList checkFocusAfter(const std::function<void()> &act, const QString &expected, bool changed)
{
    EventLog log;
    act();
    // A closed dialog gives the activation and the focus back to its window from the event loop.
    const bool settled = QTest::qWaitFor(
        [] {
            const QWidget *focus = QApplication::focusWidget();
            return focus && focus->isVisible() && focus->window() == QApplication::activeWindow();
        },
        2000);
    // The wait ends as soon as the focus is right, so events still queued at that point are let in
    // here.
    QCoreApplication::processEvents();
    log.settle();
    QStringList findings = checkHeard(log, QStringLiteral("the action"));
    const QList<EventLog::Event> focus = log.ofType(QAccessible::Focus);
    if (!settled)
        findings << QStringLiteral("focus lost: nothing showing has the focus after the action");
    // Only the last focus event counts, so the focus may pass through other controls on its way.
    // The expected text may be any part of the role and name, with case respected.
    if (focus.isEmpty())
        findings << QStringLiteral("focus lost: no focus event after the action, expected \"%1\"").arg(expected);
    else if (!focus.last().node.contains(expected))
        findings << QStringLiteral("focus lost: the focus ends on %1, not on \"%2\"").arg(focus.last().node, expected);
    if (changed && !focus.isEmpty()) {
        const EventLog::Event &last = focus.last();
        // Finds the place of the last focus event from the end. The loop cannot run past the
        // front, because focus is not empty and so the log holds at least one such event.
        qsizetype at = log.events.size() - 1;
        while (log.events[at].type != QAccessible::Focus)
            --at;
        bool told = false;
        // Only what follows that focus event counts. For Focus, ValueChanged, Focus, NameChanged,
        // at is 2, so the ValueChanged at 1 is ignored and the NameChanged at 3 is the one looked
        // at.
        for (qsizetype i = at + 1; i < log.events.size() && !told; ++i) {
            const EventLog::Event &e = log.events[i];
            // Object and child must both match, so a change in another cell of the same table does
            // not count.
            told = (e.type == QAccessible::NameChanged || e.type == QAccessible::ValueChanged)
                && e.object == last.object && e.child == last.child;
        }
        if (!told)
            findings << QStringLiteral("silent result: %1 changes and says nothing after its focus").arg(last.node);
    }
    if (!findings.isEmpty())
        findings << QStringLiteral("--- the action told:\n%1").arg(log.lines().join(QLatin1Char('\n')));
    return findings;
}

// For results that change while the focus is elsewhere: each named object must send a text, name
// or value event itself. Whether it shows is not asked, so the log is not settled here.
QStringList checkResultsTold(QWidget *window, const std::function<void()> &act, const QStringList &results)
{
    EventLog log;
    act();
    QCoreApplication::processEvents();
    QStringList findings;
    for (const QString &name : results) {
        const QObject *result = window->findChild<QObject *>(name);
        bool told = false;
        for (const EventLog::Event &e : log.events)
            told = told
                || (e.object == result
                    && (e.type == QAccessible::TextUpdated || e.type == QAccessible::TextInserted
                        || e.type == QAccessible::NameChanged || e.type == QAccessible::ValueChanged));
        // The missing object is tested before told, so a wrong name in the list is reported as
        // such and not as a silent result.
        if (!result)
            findings << QStringLiteral("silent result: no %1 in %2").arg(name, window->objectName());
        else if (!told)
            findings << QStringLiteral("silent result: %1 changes and tells nothing of its own").arg(name);
    }
    if (!findings.isEmpty())
        findings << QStringLiteral("--- the action told:\n%1").arg(log.lines().join(QLatin1Char('\n')));
    return findings;
}

// For a message carried by the control that has the focus: it must send an event of its own, and
// its name, description and value together must contain the expected text.
QStringList checkToldOnFocus(const std::function<void()> &act, const QString &expected)
{
    EventLog log;
    act();
    QCoreApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return {QStringLiteral("untold: nothing has the focus after the action")};
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(focus);
    bool told = false;
    for (const EventLog::Event &e : log.events)
        told = told
            || (e.object == focus
                && (e.type == QAccessible::NameChanged || e.type == QAccessible::DescriptionChanged
                    || e.type == QAccessible::ValueChanged || e.type == QAccessible::Focus));
    // Read after the action, so this is what the control says now and not what it said when the
    // event came.
    const QString says = node->text(QAccessible::Name) + QLatin1Char(' ') + node->text(QAccessible::Description)
        + QLatin1Char(' ') + node->text(QAccessible::Value);
    QStringList findings;
    // Both halves are needed: the right text without an event is not read out, and an event with
    // another text does not carry the message.
    if (!told || !says.contains(expected))
        findings << QStringLiteral("untold: %1 has the focus and says \"%2\"%3, not \"%4\"")
                        .arg(describe(node), says.simplified(), told ? QString() : QStringLiteral(" with no event"),
                             expected)
                 << QStringLiteral("--- the action told:\n%1").arg(log.lines().join(QLatin1Char('\n')));
    return findings;
}

// Checks that turning the check mark of the current item is seen in the item's state and told as a
// StateChanged event on that very item.
QStringList checkCheckTold(QWidget *view, const std::function<void()> &act)
{
    auto *items = qobject_cast<QAbstractItemView *>(view);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
    // The view must be an item view with a table interface and a current item, as the rest reads
    // the cell at the current index.
    if (!items || !table || !table->tableInterface() || !items->currentIndex().isValid())
        return {QStringLiteral("untold check: %1 has no current item").arg(view->objectName())};
    const QModelIndex current = items->currentIndex();
    QAccessibleInterface *item = table->tableInterface()->cellAt(current.row(), current.column());
    // The index under which the view's events name this cell, taken along with the state before
    // the action so that both belong to the same item.
    const int child = table->indexOfChild(item);
    const bool before = item->state().checked;
    EventLog log;
    act();
    QCoreApplication::processEvents();
    QStringList findings;
    if (!item->state().checkable)
        findings << QStringLiteral("untold check: %1 does not say it can be checked").arg(describe(item));
    // The state and the event are judged apart: an item may turn without telling it, or tell a
    // change without turning.
    if (item->state().checked == before)
        findings << QStringLiteral("untold check: %1 did not turn").arg(describe(item));
    bool told = false;
    for (const EventLog::Event &e : log.events)
        told = told || (e.type == QAccessible::StateChanged && e.object == view && e.child == child);
    if (!told)
        findings << QStringLiteral("untold check: %1 turns with no change of state told on it").arg(describe(item))
                 << QStringLiteral("--- the action told:\n%1").arg(log.lines().join(QLatin1Char('\n')));
    return findings;
}

// Looks at the results as they stand, with no action and no events: a result must accept Tab and
// have a non-empty accessible value. One that fails is quoted by its heard name, which shows what
// the listener gets instead.
QStringList checkResultsReadable(QWidget *window, const QStringList &results)
{
    QStringList findings;
    for (const QString &name : results) {
        auto *result = window->findChild<QWidget *>(name);
        QAccessibleInterface *node = result ? QAccessible::queryAccessibleInterface(result) : nullptr;
        if (!node)
            findings << QStringLiteral("unread result: no %1 in %2").arg(name, window->objectName());
        else if (!(result->focusPolicy() & Qt::TabFocus) || node->text(QAccessible::Value).isEmpty())
            findings << QStringLiteral("unread result: %1 is heard as \"%2\", no field Tab reaches with its value")
                            .arg(name, heardName(node));
    }
    return findings;
}

QStringList checkRowHeaders(QWidget *view)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = node ? node->tableInterface() : nullptr;
    if (!table)
        return {QStringLiteral("empty row header: %1 is no table").arg(view->objectName())};
    QStringList findings;
    // Looks at the first 100 rows at the most, which keeps the check short on a long schedule.
    // Through spoken, a header of only ":" counts as empty, and the finding counts rows from 1.
    for (int r = 0; r < std::min(table->rowCount(), 100); ++r)
        if (spoken(table->rowDescription(r)).isEmpty())
            findings << QStringLiteral("empty row header: %1 row %2 has no header").arg(describe(node)).arg(r + 1);
    return findings;
}

// The tree in words, two spaces deeper for each level, to read when a check fails. Invisible
// branches are left out, as in checkTree.
QString dump(QWidget *window)
{
    QString out;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(QAccessibleInterface *, int)> write = [&](QAccessibleInterface *node, int depth) {
        if (!node || !node->isValid() || node->state().invisible)
            return;
        QString line = QString(depth * 2, QLatin1Char(' ')) + describe(node);
        const QString value = node->text(QAccessible::Value);
        if (!value.isEmpty())
            line += QStringLiteral(" value \"%1\"").arg(value.left(60));
        const QString description = node->text(QAccessible::Description);
        if (!description.isEmpty())
            line += QStringLiteral(" description \"%1\"").arg(description.left(200));
        const QString s = states(node);
        if (!s.isEmpty())
            line += QStringLiteral(" [%1]").arg(s);
        out += line + QLatin1Char('\n');
        const QAccessible::Role role = node->role();
        // The node itself is already written; only its contents are left out. Unlike
        // TreeWalk::visit, this goes on into trees and charts.
        if (role == QAccessible::Table || role == QAccessible::List || role == QAccessible::ComboBox
            || role == QAccessible::MenuBar)
            return;
        for (int i = 0; i < node->childCount(); ++i)
            write(node->child(i), depth + 1);
    };
    write(QAccessible::queryAccessibleInterface(window), 0);
    return out;
}

} // namespace AccessibilityChecker
