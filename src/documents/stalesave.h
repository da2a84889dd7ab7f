#pragma once
// Another program may write a document's file while the document is open (a script's
// prentiva-cli edit, a second copy of the program, a file synchronizer). Save never writes over
// such a change without asking: it compares the file at the document's path with the stamp
// taken when the document was read or last saved (LoanDocument::diskStamp), and asks whether to
// overwrite it, save under another name, or cancel. A document with no unsaved changes offers
// instead to reload the file, once for each change on disk. A file that is gone is no change:
// saving makes it again.
#include "core/filestamp.h"
#include "documents/damagedsave.h"

#include <QString>

#include <optional>

class LoanDocument;

namespace StaleSave {

QString question();
// What Save does with `doc`, about to be written to `path` (its own file).
SaveDecision beforeSave(const LoanDocument &doc, const QString &path, MessageSink &messages);

// The file now at `doc`'s path, when it is not the one read or last saved and the user has not
// declined to reload it yet; empty otherwise.
std::optional<FileStamp> changedOnDisk(const LoanDocument &doc, const QString &path);
QString reloadQuestion(const QString &name);
// Asks whether to reload the version `onDisk` of the file shown as `name`; a No is remembered,
// so that the same version is not offered again.
bool askReload(LoanDocument &doc, const FileStamp &onDisk, const QString &name, MessageSink &messages);

} // namespace StaleSave
