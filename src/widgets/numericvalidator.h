#pragma once
// Refuses keystrokes that a number field cannot hold, by the rules of its NumericFormat: the
// number boxes of the dialogs and the grid's in-cell box share it.
#include "numericformat.h"

#include <QLocale>
#include <QValidator>

class NumericValidator final : public QValidator
{
public:
    NumericValidator(const NumericFormat &format, const QLocale &locale, QObject *parent)
        : QValidator(parent), m_format(format), m_locale(locale)
    {
    }
    State validate(QString &input, int &) const override
    {
        return m_format.acceptsWhileTyping(input, m_locale) ? Acceptable : Invalid;
    }

private:
    NumericFormat m_format;
    QLocale m_locale;
};
