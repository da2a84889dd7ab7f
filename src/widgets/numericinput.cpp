#include "widgets/numericinput.h"

#include "widgets/numericvalidator.h"
#include "widgets/refusalnote.h"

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
    const auto &key = *static_cast<QKeyEvent *>(event);
    // Alt+letter is an access key whose control is disabled, not typing: the box refuses the
    // letter without a note. (Ctrl+V is a paste and keeps its note.)
    m_accessKey = key.modifiers() & (Qt::AltModifier | Qt::MetaModifier);
    const auto *validator = dynamic_cast<const NumericValidator *>(m_box->validator());
    if (!validator || !isKeypadDecimalKey(key))
        return false;
    m_box->insert(validator->locale().decimalPoint());
    return true;
}

void NumericInput::onRejected()
{
    if (m_accessKey)
        return;
    const auto *validator = dynamic_cast<const NumericValidator *>(m_box->validator());
    m_lastNote = validator ? validator->refusalNote() : QString();
    RefusalNote::show(m_box, m_lastNote);
    emit refused(m_lastNote);
}
