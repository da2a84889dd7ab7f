#pragma once
// Reads and writes the "Settings" section of the per-user store: the main window's placement,
// the four global display settings, the language and the state of new document windows. Every
// key has its default, so a missing or unreadable store behaves like a first start.
#include "core/privilegelimits.h"
#include "options/languagechoice.h"

#include <QColor>
#include <QString>

#include <memory>

class QSettings;
struct AppState;

// The main window's placement as stored: edges and size in twips, state 0 normal, 1 minimised,
// 2 maximised.
struct WindowPlacement
{
    qint16 state = 0;
    float left = 1000;
    float top = 1000;
    float width = 6500;
    float height = 6500;
    bool operator==(const WindowPlacement &) const = default;
};

enum class StoredWindowState : qint16
{
    Normal = 0,
    Minimised = 1,
    Maximised = 2
};

class ShellSettings
{
public:
    ShellSettings(); // the user's store
    explicit ShellSettings(std::unique_ptr<QSettings> store); // tests pass their own
    ~ShellSettings();

    WindowPlacement readPlacement() const;
    // Whether an earlier run stored the main window's position or size (a first start has none).
    bool hasStoredPlacement() const;
    // Geometry is written only when the window is in its normal state; the state always.
    void writePlacement(const WindowPlacement &placement);

    // gstrDateFormat, rowInterval, gvarRowIntervalColor, scrollTrack.
    void readDisplaySettings(AppState &state) const;
    void writeDisplaySettings(const AppState &state);
    // One setting at a time, as the options dialog changes them.
    void writeDateFormat(const QString &format);
    void writeRowInterval(qint16 interval, const QColor &colour); // "RowInterval" and "RowIntervalColor"
    void writeScrollTrack(bool track);
    // "LumpSumPrivilegePercent" and "PaymentIncreasePrivilegePercent".
    PrivilegeLimits readPrivileges() const;
    void writePrivileges(const PrivilegeLimits &limits);
    // Whether a new document rounds each period to the cent (Options), "RoundToCents".
    bool readRoundToCents() const;
    void writeRoundToCents(bool on);

    qint16 childWindowState() const;
    void setChildWindowState(qint16 state);

    // Window > Tabs: the documents shown as tabs (on for a new user) or as windows.
    bool documentTabs() const;
    void setDocumentTabs(bool tabs);

    // The language chosen in Options, used from the next start.
    LanguageSetting readLanguage() const;
    void writeLanguage(LanguageSetting language);

    QSettings &store() { return *m_store; }

private:
    qint16 readInt16(const char *key, qint16 fallback) const;
    float readSingle(const char *key, float fallback) const;

    std::unique_ptr<QSettings> m_store;
};
