#include "documents/stalesave.h"

#include "core/loandocument.h"
#include "core/messagesink.h"

#include <QCoreApplication>

namespace StaleSave {

namespace {
// The file at `path` is another one, or the same one written since.
std::optional<FileStamp> otherThanKnown(const LoanDocument &doc, const QString &path)
{
    if (!doc.diskStamp.known)
        return std::nullopt;
    const FileStamp now = FileStamp::ofPath(path);
    if (!now.known || now == doc.diskStamp)
        return std::nullopt;
    return now;
}
} // namespace

QString question()
{
    return QCoreApplication::translate("StaleSave",
                                       "The file has been changed by another program since it was "
                                       "opened. Overwrite it, Save As, or Cancel?");
}

SaveDecision beforeSave(const LoanDocument &doc, const QString &path, MessageSink &messages)
{
    if (!otherThanKnown(doc, path))
        return SaveDecision::Write;
    return saveDecisionOf(messages.askChoiceOrCancel(question(), applicationTitle(), MessageSink::Icon::Warning,
                                                     QCoreApplication::translate("StaleSave", "&Overwrite"),
                                                     QCoreApplication::translate("StaleSave", "Save &As"),
                                                     MessageSink::Answer::No));
}

std::optional<FileStamp> changedOnDisk(const LoanDocument &doc, const QString &path)
{
    const auto now = otherThanKnown(doc, path);
    if (!now || *now == doc.reloadDeclined)
        return std::nullopt;
    return now;
}

QString reloadQuestion(const QString &name)
{
    return QCoreApplication::translate("StaleSave",
                                       "'%1' has been changed by another program since it was opened.\n"
                                       "Reload it from the file?")
        .arg(name);
}

bool askReload(LoanDocument &doc, const FileStamp &onDisk, const QString &name, MessageSink &messages)
{
    const bool reload = messages.askChoice(reloadQuestion(name), applicationTitle(), MessageSink::Icon::Question,
                                           QCoreApplication::translate("StaleSave", "&Reload"),
                                           QCoreApplication::translate("StaleSave", "&Keep"), MessageSink::Answer::Yes)
        == MessageSink::Answer::Yes;
    if (!reload)
        doc.reloadDeclined = onDisk;
    return reload;
}

} // namespace StaleSave
