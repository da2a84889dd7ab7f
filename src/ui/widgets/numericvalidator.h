#pragma once
// Refuses keystrokes and pastes that a number field cannot hold, by the rules of its
// NumericFormat: the number boxes of the dialogs and the grid's in-cell box share it. A decimal
// sign typed as the other of "." and "," (where the locale takes it) is written as the locale's
// own. The box's NumericInput reads why the last text was refused, to say so.
#include "core/numericformat.h"

#include <QLocale>
#include <QValidator>

class NumericValidator final : public QValidator
{
public:
    NumericValidator(const NumericFormat &format, const QLocale &locale, QObject *parent)
        : QValidator(parent), m_format(format), m_locale(locale)
    {}
    State validate(QString &input, int &) const override
    {
        // One character for one: the cursor stays where it is.
        input = NumericFormat::withLocaleDecimalSign(input, m_locale);
        m_lastRefusal = m_format.checkTyping(input, m_locale);
        return m_lastRefusal == NumericFormat::Typing::Accepted ? Acceptable : Invalid;
    }
    // What the last refused text lacked, as the note under the box says it.
    QString refusalNote() const { return m_format.typingNote(m_lastRefusal, m_locale); }
    NumericFormat::Typing lastRefusal() const { return m_lastRefusal; }
    const NumericFormat &format() const { return m_format; }
    const QLocale &locale() const { return m_locale; }

private:
    NumericFormat m_format;
    QLocale m_locale;
    mutable NumericFormat::Typing m_lastRefusal = NumericFormat::Typing::Accepted;
};
