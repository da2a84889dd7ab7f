#include "ui/shell/dialogs/messageboxsink.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
QMessageBox::Icon boxIcon(MessageSink::Icon icon)
{
    switch (icon) {
    case MessageSink::Icon::Information:
        return QMessageBox::Information;
    case MessageSink::Icon::Warning:
        return QMessageBox::Warning;
    case MessageSink::Icon::Critical:
        return QMessageBox::Critical;
    case MessageSink::Icon::Question:
        return QMessageBox::Question;
    case MessageSink::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void MessageBoxSink::message(const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, m_owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessageSink::Answer MessageBoxSink::askYesNoCancel(const QString &text, const QString &title, Icon icon)
{
    return askYesNoCancelDefault(text, title, icon, Answer::Yes);
}

MessageSink::Answer MessageBoxSink::askYesNoCancelDefault(const QString &text, const QString &title, Icon icon,
                                                          Answer defaultAnswer)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultAnswer == Answer::No           ? QMessageBox::No
                             : defaultAnswer == Answer::Cancel ? QMessageBox::Cancel
                                                               : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

MessageSink::Answer MessageBoxSink::askChoice(const QString &text, const QString &title, Icon icon,
                                              const QString &yesText, const QString &noText, Answer defaultAnswer)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton, m_owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(yesText, QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(noText, QMessageBox::RejectRole);
    box.setDefaultButton(defaultAnswer == Answer::Yes ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

MessageSink::Answer MessageBoxSink::askChoiceOrCancel(const QString &text, const QString &title, Icon icon,
                                                      const QString &yesText, const QString &noText,
                                                      Answer defaultAnswer)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Cancel, m_owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(yesText, QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(noText, QMessageBox::ActionRole);
    QAbstractButton *cancel = box.button(QMessageBox::Cancel);
    box.setDefaultButton(defaultAnswer == Answer::Yes      ? yes
                             : defaultAnswer == Answer::No ? no
                                                           : qobject_cast<QPushButton *>(cancel));
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    return box.clickedButton() == no ? Answer::No : Answer::Cancel;
}
