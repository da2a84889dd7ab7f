#include "ui/widgets/resultfield.h"

#include <QAccessible>

namespace {

// The look of a label: the window's colour behind the text.
void looksLikeALabel(QWidget *field)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    field->setPalette(p);
    field->setFocusPolicy(Qt::StrongFocus);
}

void tellValue(QWidget *field, const QString &text)
{
    if (field->hasFocus()) {
        QAccessibleValueChangeEvent changed(field, text);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace

ResultField::ResultField(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
    looksLikeALabel(this);
}

void ResultField::setResult(const QString &text)
{
    if (text == this->text())
        return;
    setText(text);
    setCursorPosition(0); // a long text shows its beginning
    tellValue(this, text);
}

ResultText::ResultText(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    document()->setDocumentMargin(0);
    looksLikeALabel(this);
    viewport()->setAutoFillBackground(false);
}

void ResultText::setResult(const QString &text)
{
    if (text == toPlainText())
        return;
    setPlainText(text);
    tellValue(this, text);
}
