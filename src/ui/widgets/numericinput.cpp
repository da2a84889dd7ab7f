#include "ui/widgets/numericinput.h"

#include "ui/widgets/numericvalidator.h"
#include "ui/widgets/refusalnote.h"

#include <QApplication>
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
    if (watched == m_box && event->type() == QEvent::FocusOut)
        m_afterMistakenSign = false;
    if (watched != m_box || event->type() != QEvent::KeyPress || m_box->isReadOnly())
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    // Alt+letter is an access key whose control is disabled, not typing: the box refuses the
    // letter without a note. (Ctrl+V is a paste and keeps its note.)
    m_accessKey = key.modifiers() & (Qt::AltModifier | Qt::MetaModifier);
    m_keyText = key.text();
    const auto *validator = dynamic_cast<const NumericValidator *>(m_box->validator());
    if (m_afterMistakenSign) {
        // "3.25" in a de_DE rate: the "25" after the refused "." would make it 325.
        if (key.text().size() == 1 && key.text().front().isDigit() && !m_accessKey) {
            QApplication::beep();
            RefusalNote::show(m_box, m_lastNote, false);
            emit refused(m_lastNote);
            return true;
        }
        if (!key.text().isEmpty() || key.key() < Qt::Key_Shift || key.key() > Qt::Key_ScrollLock)
            m_afterMistakenSign = false; // any other key but a modifier alone
    }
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
    // Typed, not pasted: the key was the group separator itself.
    m_afterMistakenSign = validator && validator->lastRefusal() == NumericFormat::Typing::GroupSeparator
        && !validator->format().groupingMeant() && m_keyText.size() == 1 && !m_keyText.front().isDigit()
        && m_keyText.front().isPunct();
    RefusalNote::show(m_box, m_lastNote);
    emit refused(m_lastNote);
}
