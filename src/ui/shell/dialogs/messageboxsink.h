#pragma once
// The GUI's message boxes: the MessageSink seam shown as QMessageBox, owned by a window so the
// boxes are modal to it. Their texts are plain text: a path or a title in them that looks like
// HTML is shown as written, never laid out as HTML.
#include "core/messagesink.h"

class QWidget;

class MessageBoxSink final : public MessageSink
{
public:
    explicit MessageBoxSink(QWidget *owner) : m_owner(owner) {}
    void message(const QString &text, const QString &title, Icon icon = Icon::None) override;
    Answer askYesNoCancel(const QString &text, const QString &title, Icon icon = Icon::Information) override;
    Answer askYesNoCancelDefault(const QString &text, const QString &title, Icon icon, Answer defaultAnswer) override;
    Answer askChoice(const QString &text, const QString &title, Icon icon, const QString &yesText,
                     const QString &noText, Answer defaultAnswer) override;
    Answer askChoiceOrCancel(const QString &text, const QString &title, Icon icon, const QString &yesText,
                             const QString &noText, Answer defaultAnswer) override;

private:
    QWidget *m_owner;
};
