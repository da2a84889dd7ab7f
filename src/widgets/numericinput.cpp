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

bool NumericInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress || m_box->isReadOnly())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!(key->modifiers() & Qt::KeypadModifier))
        return false;
    // The keypad's decimal key sends "." or "," by the keyboard layout; either means the
    // decimal sign of the locale the box reads.
    const bool decimalKey = key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma
        || key->text() == QLatin1String(".") || key->text() == QLatin1String(",");
    const auto *validator = dynamic_cast<const NumericValidator *>(m_box->validator());
    if (!decimalKey || !validator)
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
