#pragma once
// What the whole application shares: the display settings, the display format built from them
// and the document slots. One object is passed where needed, so tests can build two of them.
#include "core/displayformat.h"
#include "core/documentslots.h"
#include "core/privilegelimits.h"

#include <QColor>
#include <QSettings>

#include <memory>

struct AppState
{
    DisplayFormat format; // its dateFormat() is gstrDateFormat
    qint16 rowInterval = 4; // rows per shading band, 0 no shading
    QColor rowIntervalColor{0xEF, 0xEF, 0xEF}; // gvarRowIntervalColor, light grey; stored as 0x00BBGGRR
    bool scrollTrack = true; // the grid scrolls while its scroll bar is dragged; "ScrollTrack" 1 or 0
    PrivilegeLimits privileges; // the prepayment privileges the editing warns of (Options)
    bool roundToCents = true; // new documents round each period to the cent (Options)
    qint16 optionsTab = 0; // tab last chosen in the options dialog (1 or 2), this run only
    DocumentSlots documentSlots;
};

// The per-user settings store (INI): organisation "Prentiva", application "Prentiva 3.0".
// Tests point XDG_CONFIG_HOME at a temporary folder before the first use. Only regular files
// are read: when the store (or the organisation's file beside it) is a FIFO, a device or a
// folder, the program runs with a store of its own for this session rather than blocking or
// replacing it.
std::unique_ptr<QSettings> openSettingsStore();

// Settings of the "Settings" section that the wizard and the command-line tool read as well as
// the desktop program's settings (ShellSettings). A value that is not one the Options dialog
// writes reads as the default.
// The prepayment privileges: "LumpSumPrivilegePercent", "PaymentIncreasePrivilegePercent", in
// percent from 0 to 100 (the C locale's digits), 0 no check.
PrivilegeLimits readPrivilegeLimits(const QSettings &store);
void writePrivilegeLimits(QSettings &store, const PrivilegeLimits &limits);
// Whether a new document rounds each period to the cent: "RoundToCents", 1 (the default) or 0.
bool readNewDocumentRounding(const QSettings &store);
void writeNewDocumentRounding(QSettings &store, bool on);
