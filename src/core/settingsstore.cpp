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

namespace {
const char *const kLumpSumPrivilege = "Settings/LumpSumPrivilegePercent";
const char *const kPaymentIncreasePrivilege = "Settings/PaymentIncreasePrivilegePercent";
const char *const kRoundToCents = "Settings/RoundToCents";
const char *const kDeductPrivilegeFromPenalty = "Settings/DeductPrivilegeFromPenalty";
} // namespace

PrivilegeLimits readPrivilegeLimits(const QSettings &store)
{
    // A value that is no percentage from 0 to 100 (damaged, or written by hand) is the default.
    const PrivilegeLimits defaults;
    auto percent = [&store](const char *key, double fallback) {
        bool ok = false;
        const double v = store.value(QLatin1String(key)).toString().trimmed().toDouble(&ok);
        return ok && v >= 0 && v <= PrivilegeLimits::kMaxPercent ? v : fallback;
    };
    return {percent(kLumpSumPrivilege, defaults.lumpSumPercent),
            percent(kPaymentIncreasePrivilege, defaults.paymentIncreasePercent),
            store.value(QLatin1String(kDeductPrivilegeFromPenalty)).toString().trimmed() != QLatin1String("0")};
}

void writePrivilegeLimits(QSettings &store, const PrivilegeLimits &limits)
{
    store.setValue(QLatin1String(kLumpSumPrivilege), QString::number(limits.lumpSumPercent));
    store.setValue(QLatin1String(kPaymentIncreasePrivilege), QString::number(limits.paymentIncreasePercent));
    store.setValue(QLatin1String(kDeductPrivilegeFromPenalty),
                   limits.deductFromPenalty ? QStringLiteral("1") : QStringLiteral("0"));
}

bool readNewDocumentRounding(const QSettings &store)
{
    return store.value(QLatin1String(kRoundToCents)).toString().trimmed() != QLatin1String("0");
}

void writeNewDocumentRounding(QSettings &store, bool on)
{
    store.setValue(QLatin1String(kRoundToCents), on ? QStringLiteral("1") : QStringLiteral("0"));
}
