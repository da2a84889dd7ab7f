#pragma once
// Which file stands at a path and in what state: its device and inode (a file replaced under the
// same name, as every safe save replaces one, is another file), its size and its modification
// time to the nanosecond. A document keeps the stamp of its file as it was read or written, so
// that Save can tell when another program has written the file since (StaleSave).
#include <QString>

#include <sys/types.h>

struct stat;

struct FileStamp
{
    bool known = false; // false: no file (or none read or written yet)
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 seconds = 0, nanoseconds = 0; // the last modification

    static FileStamp of(const struct stat &status);
    // The file at `path` now, a link followed; unknown when nothing stands there.
    static FileStamp ofPath(const QString &path);
    // The file open on `descriptor`.
    static FileStamp ofDescriptor(int descriptor);

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};
