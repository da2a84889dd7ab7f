#include "core/regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

RegularFile::Kind RegularFile::kindOf(const QString &path, struct stat *status)
{
    struct stat st
    {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == EACCES ? Kind::Unreachable : Kind::None;
    if (status)
        *status = st;
    if (S_ISREG(st.st_mode))
        return Kind::Regular;
    return S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Special;
}

QString RegularFile::refusal(Kind kind, bool namingKinds)
{
    switch (kind) {
    case Kind::None:
    case Kind::Regular:
        break;
    case Kind::Unreachable:
        return QCoreApplication::translate("RegularFile", "a folder on its path cannot be entered (permission denied)");
    case Kind::Folder:
        return QCoreApplication::translate("RegularFile", "it is a folder");
    case Kind::Special:
        return namingKinds
            ? QCoreApplication::translate("RegularFile", "it is not a regular file (a FIFO, a device or a socket)")
            : QCoreApplication::translate("RegularFile", "it is not a regular file");
    }
    return {};
}

RegularFile::OpenResult RegularFile::openForReading(const QString &path, QFile &file)
{
    const Kind kind = kindOf(path);
    if (kind != Kind::Regular)
        return {kind, refusal(kind, true)};
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {Kind::Regular, QString::fromLocal8Bit(std::strerror(errno))};
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {Kind::Special, refusal(Kind::Special, true)};
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Kind::Regular, file.errorString()};
    }
    return {Kind::Regular, {}};
}
