#pragma once
// Message boxes go through this seam so that tests and the command-line tool can capture the
// exact text and title; the GUI shows a QMessageBox.
#include "prentivaversion.h"

#include <QString>

class MessageSink
{
public:
    enum class Icon
    {
        None,
        Information,
        Warning,
        Critical,
        Question
    };
    enum class Answer
    {
        Ok,
        Yes,
        No,
        Cancel
    };
    virtual ~MessageSink() = default;
    // An OK box.
    virtual void message(const QString &text, const QString &title, Icon icon = Icon::None) = 0;
    // A Yes / No / Cancel question.
    virtual Answer askYesNoCancel(const QString &text, const QString &title, Icon icon = Icon::Information) = 0;
    // The same question with `defaultAnswer` on the default button (Enter), for a question
    // whose safe answer is not Yes.
    virtual Answer askYesNoCancelDefault(const QString &text, const QString &title, Icon icon, Answer /*defaultAnswer*/)
    {
        return askYesNoCancel(text, title, icon);
    }
    // A choice between two actions, each button named after what it does (`yesText` answers
    // Yes, `noText` No, and so does Escape); `defaultAnswer` is on Enter. Sinks without named
    // buttons ask it as a Yes / No / Cancel question, Cancel counting as No.
    virtual Answer askChoice(const QString &text, const QString &title, Icon icon, const QString & /*yesText*/,
                             const QString & /*noText*/, Answer defaultAnswer)
    {
        return askYesNoCancelDefault(text, title, icon, defaultAnswer) == Answer::Yes ? Answer::Yes : Answer::No;
    }
    // The same choice with a third button, Cancel (and Escape). Sinks without named buttons ask it
    // as a Yes / No / Cancel question.
    virtual Answer askChoiceOrCancel(const QString &text, const QString &title, Icon icon, const QString & /*yesText*/,
                                     const QString & /*noText*/, Answer defaultAnswer)
    {
        return askYesNoCancelDefault(text, title, icon, defaultAnswer);
    }
};

// Application title used as the caption of message boxes.
inline QString applicationTitle() { return QStringLiteral("Prentiva 3.0"); }
// Program version as written into document files and shown by --version (the CMake project version).
inline QString programVersion() { return QStringLiteral(PRENTIVA_VERSION); }
