#include "core/appstate.h"

#include "core/regularfile.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A path that exists and is no regular file (a link is followed).
bool isSpecial(const QString &path) { return RegularFile::isRefused(RegularFile::kindOf(path)); }

// A store in a private folder that goes with it: what the session changes is kept until the
// program ends.
struct ScratchFolder
{
    QTemporaryDir dir;
};
class ScratchSettings final : private ScratchFolder, public QSettings
{
public:
    ScratchSettings() : QSettings(dir.filePath(QStringLiteral("Prentiva 3.0.ini")), QSettings::IniFormat) {}
};

} // namespace

std::unique_ptr<QSettings> openSettingsStore()
{
    // Where QSettings keeps a user-scope INI store of this name, and the organisation-wide file
    // it falls back on.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (isSpecial(folder + QStringLiteral("/Prentiva/Prentiva 3.0.ini"))
        || isSpecial(folder + QStringLiteral("/Prentiva.ini")))
        return std::make_unique<ScratchSettings>();
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Prentiva"),
                                       QStringLiteral("Prentiva 3.0"));
}
