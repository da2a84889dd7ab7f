#pragma once
// The one check of what stands at a path before the program reads or replaces a file there:
// only a regular file is read or replaced (a link is followed); a folder, a FIFO, a device or a
// socket never is. SafeSave, the settings store and the document reader all ask here, and the
// refusals they show come from here.
#include <QString>

#include <sys/stat.h>

class QFile;

namespace RegularFile {

enum class Kind
{
    None, // nothing stands at the path (or the system gives no status for it)
    Unreachable, // a folder on the path cannot be entered
    Regular,
    Folder,
    Special, // a FIFO, a device or a socket
};

// What stands at `path`; `status` receives its status when there is one.
Kind kindOf(const QString &path, struct stat *status = nullptr);
// Something stands at the path that is never read or replaced: a folder or a special file.
inline bool isRefused(Kind kind) { return kind == Kind::Folder || kind == Kind::Special; }

// Why a path of this kind is neither read nor replaced, as the clause that follows "cannot be
// opened: " ("it is a folder", "it is not a regular file"). `namingKinds` adds what a special
// file may be, for the user who asked to open one: "(a FIFO, a device or a socket)". Empty for a
// regular file and for nothing at the path.
QString refusal(Kind kind, bool namingKinds = false);

// Opens a regular file for reading without ever blocking the program: it is opened with
// O_NONBLOCK, checked again once open (a FIFO put in its place in the meantime is refused), and
// keeps O_NONBLOCK while it is read, so a kernel file that only looks regular (/proc/kmsg) fails
// at once instead of blocking the read forever.
struct OpenResult
{
    Kind kind = Kind::None; // what stands at the path
    // Why it was not opened: refusal() naming the special kinds, or the system's reason. Empty
    // when it was opened, and when nothing stands at the path.
    QString reason;
    bool opened() const { return kind == Kind::Regular && reason.isEmpty(); }
};
OpenResult openForReading(const QString &path, QFile &file);

} // namespace RegularFile
