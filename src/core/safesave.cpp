#include "core/safesave.h"

#include "core/filestamp.h"
#include "core/regularfile.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

bool SafeSave::write(const QString &path, const QByteArray &bytes, QString *error, FileStamp *written)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    struct stat existing
    {};
    const RegularFile::Kind kind = RegularFile::kindOf(path, &existing);
    if (RegularFile::isRefused(kind))
        return fail(RegularFile::refusal(kind));
    const bool replacing = kind == RegularFile::Kind::Regular;

    QSaveFile file(path);
    // Unbuffered: a buffered flush that writes only part of the data (a full disk, a file size
    // limit) is not reported, and the commit would then replace the file with a truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (replacing) {
        // Only the superuser may give a file to another owner; the group and mode are kept where
        // the system allows.
        const int fd = file.handle();
        if (fd >= 0) {
            if (::fchown(fd, existing.st_uid, existing.st_gid) != 0)
                (void)::fchown(fd, uid_t(-1), existing.st_gid);
            (void)::fchmod(fd, existing.st_mode & 07777);
        }
    }
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(reason);
        }
        done += n;
    }
    // The file as it will stand at the path: moving it there changes neither its inode nor its
    // modification time.
    const FileStamp stamp = FileStamp::ofDescriptor(int(file.handle()));
    if (!file.commit())
        return fail(file.errorString());
    if (written)
        *written = stamp;
    return true;
}

bool SafeSave::sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat first
    {
    }, second{};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}
