// On X11, the GTK desktops' window scaling where their fonts' resolution leaves it out (Xfce).
#pragma once

#include <QByteArray>
#include <cstdint>
#include <map>
#include <string>

namespace screens::platform {

// The integer settings of an X settings manager's _XSETTINGS_SETTINGS
// property, by name. A property cut short or ill-formed gives the settings
// read before the fault.
std::map<std::string, std::int32_t> xsettingsIntegers(const QByteArray& property);

// How much larger than Qt's own scale the X settings' integers ask a
// program to be drawn. GTK draws at the window scaling
// (Gdk/WindowScalingFactor) times its fonts' resolution, which is
// Gdk/UnscaledDPI where the settings give one and else Xft/DPI; Qt takes its
// scale from Xft/DPI alone. GNOME's, MATE's and Cinnamon's settings daemons
// give Xft/DPI scaled already, beside the unscaled one: 1 there. Xfce's
// gives Xft/DPI as the player set it and no unscaled one: there the window
// scaling is left to add. 1 where the settings give neither, a window
// scaling outside 1 to 8, or less than Qt's own scale.
double scaleBeyondFontResolution(const std::map<std::string, std::int32_t>& integers);

// Call once, after the application exists and before any window. On X11,
// where the X settings ask for more than Qt's scale (above), every screen's
// scale is multiplied by it at start and anew at each change of the
// settings while the game is open (ScreenScale); WindowScale then gives
// every window its new size. Qt reads the settings of the manager it
// started with only: where that one ends and a new one comes (a settings
// daemon started anew), the game takes every screen's whole scale from the
// new one's settings itself. Nothing where the player set Qt's scale or
// resolution (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI).
// Guarded by WindowScalingTest, desktop_x11_live_scale and desktop_xfce.
void followWindowScaling();

} // namespace screens::platform
