#include "numericinput.h"

#include "numericvalidator.h"
#include "refusalnote.h"

#include <QKeyEvent>
#include <QLineEdit>

NumericInput::NumericInput(QLineEdit *box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
    connect(box, &QLineEdit::inputRejected, this, &NumericInput::onRejected);
}

NumericInput *NumericInput::attach(QLineEdit *box) { return new NumericInput(box); }

bool NumericInput::isKeypadDecimalKey(const QKeyEvent &key)
{
    return (key.modifiers() & Qt::KeypadModifier)
        && (key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma || key.text() == QLatin1String(".")
            || key.text() == QLatin1String(","));
}

bool NumericInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress || m_box->isReadOnly())
        return false;
    const auto *validator = dynamic_cast<const NumericValidator *>(m_box->validator());
    if (!validator || !isKeypadDecimalKey(*static_cast<QKeyEvent *>(event)))
        return false;
    m_box->insert(validator->locale().decimalPoint());
    return true;
}

void NumericInput::onRejected()
{
    const auto *validator = dynamic_cast<const NumericValidator *>(m_box->validator());
    m_lastNote = validator ? validator->refusalNote() : QString();
    RefusalNote::show(m_box, m_lastNote);
    emit refused(m_lastNote);
}
