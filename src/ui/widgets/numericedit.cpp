#include "ui/widgets/numericedit.h"
#include "ui/widgets/numericinput.h"
#include "ui/widgets/numericvalidator.h"

#include <QFocusEvent>
#include <QTimer>

NumericEdit::NumericEdit(const NumericFormat &format, const DisplayFormat &display, QWidget *parent)
    : QLineEdit(parent), m_format(format), m_display(display)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_validator = new NumericValidator(m_format, m_display.locale(), this);
    NumericInput::attach(this);
    connect(this, &QLineEdit::textEdited, this, &NumericEdit::onTextEdited);
}

void NumericEdit::setValue(OptionalDouble value)
{
    if (value && m_format.inRange(m_format.held(*value)))
        value = m_format.held(*value);
    else
        value.reset();
    // The box the user is typing in keeps the user's text until it is left.
    if (m_inEdit || (value == m_value && hasFocus()))
        return;
    m_value = value;
    refresh();
}

void NumericEdit::setBackgroundColour(const QColor &colour)
{
    QPalette p = palette();
    if (p.color(QPalette::Base) == colour)
        return;
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void NumericEdit::onTextEdited(const QString &text)
{
    const OptionalDouble v = m_format.parse(text, m_display.locale());
    m_value = v && m_format.inRange(*v) ? v : std::nullopt;
    m_inEdit = true;
    emit valueEdited(m_value);
    m_inEdit = false;
}

void NumericEdit::refresh()
{
    QString text;
    if (m_value)
        text = hasFocus() && !isReadOnly() ? m_format.editText(*m_value, m_display.locale())
                                           : m_format.text(*m_value, m_display);
    if (text != QLineEdit::text())
        setText(text);
}

void NumericEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    refresh();
    setValidator(m_validator);
    if (event->reason() != Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void NumericEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    setValidator(nullptr);
    refresh();
}
