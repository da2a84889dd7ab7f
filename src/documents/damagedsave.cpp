#include "documents/damagedsave.h"

#include "core/loandocument.h"
#include "core/messagesink.h"

#include <QCoreApplication>
#include <QDir>

SaveDecision saveDecisionOf(MessageSink::Answer answer)
{
    switch (answer) {
    case MessageSink::Answer::Yes:
        return SaveDecision::Write;
    case MessageSink::Answer::No:
        return SaveDecision::SaveAs;
    default:
        return SaveDecision::Cancel;
    }
}

namespace DamagedSave {

QString question(const QString &path)
{
    return QCoreApplication::translate(
               "DamagedSave",
               "The file '%1' was damaged: only what could be read of it is open.\n"
               "Replace the original file with what could be read?\n\n"
               "Yes replaces it, No saves the document under another name, Cancel saves nothing.")
        .arg(QDir::toNativeSeparators(path));
}

SaveDecision beforeSave(const LoanDocument &doc, const QString &path, MessageSink &messages)
{
    if (!doc.readWithNotice)
        return SaveDecision::Write;
    return saveDecisionOf(messages.askYesNoCancelDefault(question(path), applicationTitle(), MessageSink::Icon::Warning,
                                                         MessageSink::Answer::No));
}

void saved(LoanDocument &doc) { doc.readWithNotice = false; }

} // namespace DamagedSave
