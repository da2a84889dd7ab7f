#include "ui/shell/dialogs/startfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }

bool usableForOpen(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() && !StartFolder::isSystemFolder(folder);
}
} // namespace

StartFolder::StartFolder(QString fallback) : m_fallback(std::move(fallback)) {}

QString StartFolder::userFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

bool StartFolder::isSystemFolder(const QString &folder)
{
    // The kernel's own file systems; a link into them counts as them.
    const QFileInfo info(folder);
    const QString path = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    for (const char *root : {"/proc", "/sys", "/dev"}) {
        const QLatin1String r(root);
        if (path == r || path.startsWith(r + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool StartFolder::canSaveIn(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() && !isSystemFolder(folder);
}

void StartFolder::saved(const QString &path)
{
    m_lastSaved = folderOf(path);
    m_lastUsed = m_lastSaved;
}

void StartFolder::opened(const QString &path)
{
    if (!isSystemFolder(folderOf(path)))
        m_lastUsed = folderOf(path);
}

QString StartFolder::forSave(const QString &proposedName) const
{
    const QFileInfo proposed(proposedName);
    if (proposed.isAbsolute() && canSaveIn(proposed.absolutePath()))
        return proposed.absolutePath();
    if (canSaveIn(m_lastSaved))
        return m_lastSaved;
    return m_fallback;
}

QString StartFolder::forOpen() const { return usableForOpen(m_lastUsed) ? m_lastUsed : m_fallback; }
