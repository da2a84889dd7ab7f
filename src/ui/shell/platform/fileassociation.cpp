/*
 * Builds the MIME package, desktop entry and icon that tie .pva documents to the running program,
 * and writes them below the user's data directory. registerForCurrentUser drives the work: it
 * stops if a system-wide association exists or no data directory is found, then calls writeFiles,
 * whose result helps decide whether the desktop databases are refreshed. Contents are compared
 * with what is on disk first, so an ordinary start rewrites nothing. No state is kept between
 * calls.
 */
#include "ui/shell/platform/fileassociation.h"
#include "prentivaversion.h"
#include "ui/shell/resources/shellresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace {
// Paths relative to the data directory. The base names of the icon files must match the Icon key
// in desktopEntry and the icon name in mimeXml, or the desktop finds no picture.
const char *const kMimeFile = "mime/packages/prentiva.xml";
const char *const kDesktopFile = "applications/prentiva.desktop";
const char *const kAppIconFile = "icons/hicolor/scalable/apps/prentiva.svg";
const char *const kMimeIconFile = "icons/hicolor/scalable/mimetypes/application-x-prentiva.svg";

// Writes `contents` unless the file already holds exactly that. True when written.
bool writeIfChanged(const QString &path, const QByteArray &contents)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == contents)
        return false;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure part-way
    // leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(contents);
    // Also false when the write above failed, which is why that call's own result is not looked
    // at.
    return file.commit();
}

// Runs a database tool in the background with fixed arguments, never through a shell.
void refresh(const QString &tool, const QStringList &arguments)
{
    // A missing tool is skipped silently. startDetached does not wait, so start-up is not held
    // back by the database update.
    const QString program = FileAssociation::systemTool(tool);
    if (!program.isEmpty())
        QProcess::startDetached(program, arguments);
}
} // namespace

QByteArray FileAssociation::mimeXml()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"application/x-prentiva\">\n"
                             "    <comment>Prentiva document</comment>\n"
                             "    <comment xml:lang=\"fr\">Document Prentiva</comment>\n"
                             "    <icon name=\"application-x-prentiva\"/>\n"
                             "    <glob pattern=\"*.pva\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n");
}

QString FileAssociation::execLine(const QString &programPath)
{
    // Desktop entry rules: the program is one double-quoted argument in which ", `, $ and \ are
    // escaped with a backslash; the key's value then escapes backslashes and control characters
    // once more as a string, and a literal % is doubled.
    QString quoted;
    // First pass, the quoting: a$b becomes a\$b.
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    QString value;
    // Second pass, over the result of the first, so the backslashes added there are doubled too:
    // a\$b becomes a\\$b, and one backslash in the path ends up as four. Reading undoes the passes
    // in reverse, so their order must stay.
    for (const QChar c : quoted) {
        if (c == QLatin1Char('\\'))
            value += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            value += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            value += QLatin1String("\\r");
        else if (c == QLatin1Char('%'))
            value += QLatin1String("%%");
        else
            value += c;
    }
    // %f stays outside the quotes, because a field code is not allowed inside a quoted argument;
    // it is added after the passes, so its % is not doubled.
    return QLatin1Char('"') + value + QLatin1String("\" %f");
}

QByteArray FileAssociation::desktopEntry(const QString &programPath)
{
    QByteArray entry("[Desktop Entry]\n"
                     "Type=Application\n"
                     "Name=Prentiva\n"
                     "Name[fr]=Prentiva\n"
                     "GenericName=Loan Calculator\n"
                     "GenericName[fr]=Calculatrice de prêts\n"
                     "Comment=Loan and mortgage amortization schedules\n"
                     "Comment[fr]=Tableaux d'amortissement des prêts et des prêts hypothécaires\n");
    // The only part that varies: a program started from another path gives other contents, and
    // writeFiles then rewrites the entry.
    entry += "Exec=" + execLine(programPath).toUtf8() + '\n';
    entry += "Icon=prentiva\n"
             "Terminal=false\n"
             "MimeType=application/x-prentiva;\n"
             "Categories=Office;Finance;\n"
             "Keywords=loan;mortgage;amortization;calculator;interest;\n"
             "Keywords[fr]=prêt;hypothèque;hypothécaire;amortissement;calculatrice;intérêts;\n";
    return entry;
}

QByteArray FileAssociation::iconSvg()
{
    initShellResources();
    QFile file(QStringLiteral(":/icons/prentiva.svg"));
    // An icon that cannot be read gives an empty array; writeFiles then leaves out both icon files
    // but still writes the other two.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool FileAssociation::writeFiles(const QString &dataDir, const QString &programPath)
{
    if (dataDir.isEmpty() || programPath.isEmpty())
        return false;
    const QDir dir(dataDir);
    // |= evaluates its right side even when changed is already true, so each file gets its turn; a
    // || chain would stop at the first one written. A failed write counts as unchanged.
    bool changed = false;
    changed |= writeIfChanged(dir.filePath(QLatin1String(kMimeFile)), mimeXml());
    changed |= writeIfChanged(dir.filePath(QLatin1String(kDesktopFile)), desktopEntry(programPath));
    const QByteArray icon = iconSvg();
    if (!icon.isEmpty()) {
        changed |= writeIfChanged(dir.filePath(QLatin1String(kAppIconFile)), icon);
        changed |= writeIfChanged(dir.filePath(QLatin1String(kMimeIconFile)), icon);
    }
    return changed;
}

QString FileAssociation::userDataDir()
{
    const QString dataHome = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (!dataHome.isEmpty() && QDir::isAbsolutePath(dataHome))
        return QDir::cleanPath(dataHome);
    // A home of "/" is refused like a missing one. cleanPath drops a trailing slash, so "/home/u/"
    // gives "/home/u/.local/share".
    const QString home = QFile::decodeName(qgetenv("HOME"));
    if (home.isEmpty() || !QDir::isAbsolutePath(home) || QDir::cleanPath(home) == QLatin1String("/"))
        return {};
    return QDir::cleanPath(home) + QStringLiteral("/.local/share");
}

QString FileAssociation::systemTool(const QString &name)
{
    for (const char *folder : {"/usr/bin/", "/bin/"}) {
        const QFileInfo tool(QLatin1String(folder) + name);
        if (tool.isFile() && tool.isExecutable())
            return tool.absoluteFilePath();
    }
    return {};
}

void FileAssociation::registerForCurrentUser()
{
    if (systemAssociationInstalled(QCoreApplication::applicationDirPath(), qEnvironmentVariable("XDG_DATA_DIRS")))
        return;
    // Without a home of its own the user has no place for the association: nothing is written
    // (it would land under /.local/share, or under the current folder for a relative path).
    const QString dataDir = userDataDir();
    if (dataDir.isEmpty())
        return;
    const QDir dir(dataDir);
    // Without a cache the refresh runs even if no file changed, for example when an earlier start
    // wrote the files but the tool was not there yet.
    const bool noCache = !QFileInfo::exists(dir.filePath(QStringLiteral("mime/mime.cache")));
    // writeFiles must stay the first operand: with noCache tested first, a missing cache would
    // skip the writing and refresh databases without the files.
    if (!writeFiles(dataDir, QCoreApplication::applicationFilePath()) && !noCache)
        return;
    refresh(QStringLiteral("update-mime-database"), {dir.filePath(QStringLiteral("mime"))});
    refresh(QStringLiteral("update-desktop-database"), {dir.filePath(QStringLiteral("applications"))});
}

bool FileAssociation::systemAssociationInstalled(const QString &programDir, const QString &xdgDataDirs)
{
    // The canonical path has symbolic links, ".." and trailing slashes resolved, so it can be
    // compared as text with the entries below, resolved the same way. It is empty when the folder
    // does not exist.
    const QString own =
        QFileInfo(QDir(programDir).filePath(QStringLiteral(PRENTIVA_DATA_FROM_BIN))).canonicalFilePath();
    if (programDir.isEmpty() || own.isEmpty())
        return false;
    const QString dirs = xdgDataDirs.isEmpty() ? QStringLiteral("/usr/local/share/:/usr/share/") : xdgDataDirs;
    for (const QString &entry : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // The base directory specification ignores relative entries.
        if (!QDir::isAbsolutePath(entry) || QFileInfo(entry).canonicalFilePath() != own)
            continue;
        // The first entry that is the program's own folder decides; later ones are not looked at.
        const QDir dir(own);
        return QFileInfo(dir.filePath(QLatin1String(kDesktopFile))).isFile()
            && QFileInfo(dir.filePath(QLatin1String(kMimeFile))).isFile();
    }
    return false;
}
