#pragma once
// The main window's placement from one run to the next: read from the settings store (edges
// and size in twips) and put on this run's screens (ScreenFit), or most of the screen on a first
// start; written back in its normal state so that a pixel position the stored twips already give
// stays as stored and a restart does not drift by rounding.
#include <QtGlobal>

class QWidget;
class ShellSettings;

namespace MainPlacement {

void restore(QWidget *window, const ShellSettings &settings);
void store(const QWidget *window, ShellSettings &settings);

// A window's state as stored (StoredWindowState): normal, minimised or maximised.
qint16 storedState(const QWidget *window);

} // namespace MainPlacement
