#pragma once
// An edit box for one number: money, percent, decimal or whole number with fixed decimals and a
// range. It may be empty, which is not zero; it refuses keystrokes that would leave its range,
// shows the formatted value while it has no focus and the plain number while it is edited, and
// reports only the user's edits (valueEdited), never values set by the program. Typing follows
// the locale (NumericInput): its decimal sign, also from the numeric keypad; a refused key
// beeps and says why.
#include "core/displayformat.h"
#include "core/numericformat.h"

#include <QLineEdit>

class QValidator;

class NumericEdit : public QLineEdit
{
    Q_OBJECT

public:
    // `display` gives the locale and the currency form; it must outlive the box.
    NumericEdit(const NumericFormat &format, const DisplayFormat &display, QWidget *parent = nullptr);

    // The value the box holds: empty when the box is empty or below its minimum.
    OptionalDouble value() const { return m_value; }
    // Sets the value as the program's own write (no valueEdited). Ignored while the box's own
    // valueEdited is handled, so that the rules never rewrite the text being typed.
    void setValue(OptionalDouble value);
    void setBackgroundColour(const QColor &colour);
    const NumericFormat &format() const { return m_format; }

signals:
    void valueEdited(OptionalDouble value);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void onTextEdited(const QString &text);
    void refresh();

    NumericFormat m_format;
    const DisplayFormat &m_display;
    OptionalDouble m_value;
    bool m_inEdit = false; // while valueEdited is being handled
    QValidator *m_validator = nullptr; // set only while the box is edited
};
