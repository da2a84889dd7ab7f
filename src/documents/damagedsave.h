#pragma once
// A document opened with the corruption notice holds only what could be read of its file. It is
// never written over that file without asking: its first Save names the file and asks whether
// to replace the original with what could be read, with Save As as the default answer. Once the
// document has been saved (either way) it is an ordinary document again.
#include "core/messagesink.h"

#include <QString>

class LoanDocument;

// What Save does with a document about to be written over its own file, once asked.
enum class SaveDecision
{
    Write,
    SaveAs,
    Cancel
};
// The answer to such a question: Yes writes, No saves under another name, Cancel saves nothing.
SaveDecision saveDecisionOf(MessageSink::Answer answer);

namespace DamagedSave {

QString question(const QString &path);

// What Save does with `doc`, about to be written to `path` (its own file). Asks only for a
// document read with the notice.
SaveDecision beforeSave(const LoanDocument &doc, const QString &path, MessageSink &messages);

// After a successful save of `doc`: nothing more to ask.
void saved(LoanDocument &doc);

} // namespace DamagedSave
