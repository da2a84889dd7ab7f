/*
 * Translates between typed settings and the text kept in a QSettings store. Numbers pass through
 * readInt16 and readSingle, which give the caller's default for a missing, unreadable or
 * out-of-range value; the public readers then narrow the range to what each setting allows.
 * Writers store what they are given, so validity is enforced on reading. The privilege and
 * rounding settings are handed to helper functions working on the same store.
 */
#include "ui/shell/platform/shellsettings.h"

#include "core/appstate.h"

#include <QSettings>

#include <limits>

namespace {
// Keys of the "Settings" section.
const char *const kMainWinState = "Settings/MainWinState";
const char *const kMainLeft = "Settings/MainLeft";
const char *const kMainTop = "Settings/MainTop";
const char *const kMainWidth = "Settings/MainWidth";
const char *const kMainHeight = "Settings/MainHeight";
const char *const kDateFormat = "Settings/DateFormatString";
const char *const kRowInterval = "Settings/RowInterval";
const char *const kRowIntervalColor = "Settings/RowIntervalColor";
const char *const kScrollTrack = "Settings/ScrollTrack";
const char *const kChildWinState = "Settings/ChildWinState";
const char *const kLanguage = "Settings/Language"; // absent: Automatic; "en", "fr"
const char *const kDocumentTabs = "Settings/DocumentTabs"; // -1 tabs (the default), 0 windows

// Written as text because the readers parse text.
QString int16Text(qint16 value) { return QString::number(value); }
// Positions and sizes are stored as the text of a single-precision number ("1000").
QString singleText(float value) { return QString::number(double(value), 'g', 7); }
} // namespace

ShellSettings::ShellSettings() : m_store(openSettingsStore()) {}
// Takes ownership. The store must not be null, since the other methods use it unchecked.
ShellSettings::ShellSettings(std::unique_ptr<QSettings> store) : m_store(std::move(store)) {}
// Defined here, where QSettings is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
ShellSettings::~ShellSettings() = default;

qint16 ShellSettings::readInt16(const char *key, qint16 fallback) const
{
    bool ok = false;
    // A missing key gives an empty text, which fails to parse and so yields the fallback. Parsing
    // as int first lets the range check catch 40000, which would otherwise wrap to -25536.
    const int value = m_store->value(QLatin1String(key)).toString().trimmed().toInt(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return fallback;
    return qint16(value);
}

float ShellSettings::readSingle(const char *key, float fallback) const
{
    bool ok = false;
    const double value = m_store->value(QLatin1String(key)).toString().trimmed().toDouble(&ok);
    // A placement far outside any screen is as good as none.
    if (!ok || !(value > -1e7 && value < 1e7))
        return fallback;
    return float(value);
}

// Each field falls back on its own, so one damaged value does not discard the rest. Left and top
// may be negative; a width or height must be above zero.
WindowPlacement ShellSettings::readPlacement() const
{
    const WindowPlacement defaults;
    WindowPlacement p;
    p.state = readInt16(kMainWinState, defaults.state);
    if (p.state < 0 || p.state > 2)
        p.state = defaults.state;
    p.left = readSingle(kMainLeft, defaults.left);
    p.top = readSingle(kMainTop, defaults.top);
    p.width = readSingle(kMainWidth, defaults.width);
    p.height = readSingle(kMainHeight, defaults.height);
    if (p.width <= 0)
        p.width = defaults.width;
    if (p.height <= 0)
        p.height = defaults.height;
    return p;
}

// Looks only for the keys, not at their values. The state is left out on purpose: a window stored
// only while maximised has a state but no geometry.
bool ShellSettings::hasStoredPlacement() const
{
    for (const char *key : {kMainLeft, kMainTop, kMainWidth, kMainHeight})
        if (m_store->contains(QLatin1String(key)))
            return true;
    return false;
}

void ShellSettings::writePlacement(const WindowPlacement &p)
{
    // Skipping the geometry otherwise keeps the last normal position and size in the store,
    // instead of replacing them with those of a maximised or minimised window.
    if (p.state == qint16(StoredWindowState::Normal)) {
        m_store->setValue(QLatin1String(kMainLeft), singleText(p.left));
        m_store->setValue(QLatin1String(kMainTop), singleText(p.top));
        m_store->setValue(QLatin1String(kMainWidth), singleText(p.width));
        m_store->setValue(QLatin1String(kMainHeight), singleText(p.height));
    }
    m_store->setValue(QLatin1String(kMainWinState), int16Text(p.state));
}

void ShellSettings::readDisplaySettings(AppState &state) const
{
    // Only one of the formats the Options dialog offers: anything else (a damaged or a huge
    // value) would be used for every date shown. Without one, the user's locale chooses.
    const QString format = m_store->value(QLatin1String(kDateFormat)).toString();
    // The fallback uses the locale already held in state.format, so the caller must set that
    // locale before this call.
    state.format.setDateFormat(DisplayFormat::dateFormats().contains(format)
                                   ? format
                                   : DisplayFormat::localeDateFormat(state.format.locale()));
    // Zero is kept as a valid interval; only a negative or unreadable one becomes 4.
    state.rowInterval = readInt16(kRowInterval, 4);
    if (state.rowInterval < 0)
        state.rowInterval = 4;
    bool ok = false;
    // Parsed as 64 bits, so a number too big for 32 bits still reaches the range check below and
    // is refused there.
    const qlonglong color = m_store->value(QLatin1String(kRowIntervalColor)).toString().trimmed().toLongLong(&ok);
    // The store keeps the colour as a number 0x00BBGGRR.
    if (ok && color >= 0 && color <= 0xFFFFFF)
        state.rowIntervalColor = QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    else
        state.rowIntervalColor = AppState().rowIntervalColor;
    // 0 off, 1 on; anything else is the default, on.
    state.scrollTrack = readInt16(kScrollTrack, 1) != 0;
    state.privileges = readPrivileges();
    state.roundToCents = readRoundToCents();
}

PrivilegeLimits ShellSettings::readPrivileges() const { return readPrivilegeLimits(*m_store); }

void ShellSettings::writePrivileges(const PrivilegeLimits &limits) { writePrivilegeLimits(*m_store, limits); }

bool ShellSettings::readRoundToCents() const { return readNewDocumentRounding(*m_store); }

void ShellSettings::writeRoundToCents(bool on) { writeNewDocumentRounding(*m_store, on); }

void ShellSettings::writeDisplaySettings(const AppState &state)
{
    writeDateFormat(state.format.dateFormat());
    writeRowInterval(state.rowInterval, state.rowIntervalColor);
    writeScrollTrack(state.scrollTrack);
    writePrivileges(state.privileges);
    writeRoundToCents(state.roundToCents);
}

void ShellSettings::writeDateFormat(const QString &format) { m_store->setValue(QLatin1String(kDateFormat), format); }

void ShellSettings::writeRowInterval(qint16 interval, const QColor &colour)
{
    m_store->setValue(QLatin1String(kRowInterval), int16Text(interval));
    // Red goes in the lowest byte, the order readDisplaySettings takes apart. Red 255, green 128,
    // blue 0 gives 255 + 128 * 256 = 33023. The alpha value is not stored.
    const quint32 bgr = quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
    m_store->setValue(QLatin1String(kRowIntervalColor), QString::number(bgr));
}

void ShellSettings::writeScrollTrack(bool track)
{
    m_store->setValue(QLatin1String(kScrollTrack), int16Text(track ? 1 : 0));
}

qint16 ShellSettings::childWindowState() const
{
    // setChildWindowState stores its argument unchecked, so a value outside 0 to 2 is turned into
    // 0 here.
    const qint16 state = readInt16(kChildWinState, 0);
    return state >= 0 && state <= 2 ? state : qint16(0);
}

void ShellSettings::setChildWindowState(qint16 state)
{
    m_store->setValue(QLatin1String(kChildWinState), int16Text(state));
}

// Any number but 0 means tabs, and so does a missing or unreadable value, through the fallback of
// -1.
bool ShellSettings::documentTabs() const { return readInt16(kDocumentTabs, -1) != 0; }

void ShellSettings::setDocumentTabs(bool tabs)
{
    m_store->setValue(QLatin1String(kDocumentTabs), int16Text(tabs ? -1 : 0));
}

LanguageSetting ShellSettings::readLanguage() const
{
    return LanguageChoice::fromStoredValue(m_store->value(QLatin1String(kLanguage)).toString());
}

void ShellSettings::writeLanguage(LanguageSetting language)
{
    const QString value = LanguageChoice::storedValue(language);
    // An empty value removes the key rather than storing an empty text, so the store looks as if
    // no language had ever been chosen.
    if (value.isEmpty())
        m_store->remove(QLatin1String(kLanguage));
    else
        m_store->setValue(QLatin1String(kLanguage), value);
}
