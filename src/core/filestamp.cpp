#include "core/filestamp.h"

#include <QFile>

#include <sys/stat.h>

FileStamp FileStamp::of(const struct stat &status)
{
    FileStamp s;
    s.known = true;
    s.device = status.st_dev;
    s.inode = status.st_ino;
    s.size = status.st_size;
    s.seconds = status.st_mtim.tv_sec;
    s.nanoseconds = status.st_mtim.tv_nsec;
    return s;
}

FileStamp FileStamp::ofPath(const QString &path)
{
    struct stat status
    {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return of(status);
}

FileStamp FileStamp::ofDescriptor(int descriptor)
{
    struct stat status
    {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0)
        return {};
    return of(status);
}
