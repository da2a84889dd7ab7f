#include "ui/shell/dialogs/filenameiconprovider.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>

QIcon FileNameIconProvider::icon(const QFileInfo &info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    if (!info.isFile())
        return icon(File);
    const QMimeType type = m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    const QIcon generic = QIcon::fromTheme(type.genericIconName(), icon(File));
    return QIcon::fromTheme(type.iconName(), generic);
}

QString FileNameIconProvider::type(const QFileInfo &info) const
{
    if (info.isRoot())
        return QCoreApplication::translate("FileNameIconProvider", "Drive");
    if (info.isFile()) {
        const QMimeType type = m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }
    if (info.isDir())
        return QCoreApplication::translate("FileNameIconProvider", "Folder");
    return QCoreApplication::translate("FileNameIconProvider", "Unknown");
}
