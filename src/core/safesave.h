#pragma once
// Every file the program writes (documents, PDFs, CSV exports) is written the same safe way:
// through a temporary file in the same folder that replaces the file at `path` only once it is
// complete, so a failure leaves the earlier file, or none, and never half of one. A FIFO, a
// device or a folder at `path` is never replaced (a link to a file is followed), and a replaced
// file keeps its owner, group and mode as far as the system lets us.
#include <QByteArray>
#include <QString>

struct FileStamp;

namespace SafeSave {

// On failure returns false and sets `error` to the reason ("it is a folder", "it is not a
// regular file", or the system's). On success `written` receives the stamp of the file written.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr, FileStamp *written = nullptr);

// Whether both paths name one existing file, through any path or link (hard or symbolic): an
// export must never replace the document it is made from.
bool sameFile(const QString &a, const QString &b);

} // namespace SafeSave
