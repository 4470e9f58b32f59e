// Sets up what the game follows of the desktop.
#include "Platform.h"

#include "DesktopColours.h"
#include "TextSize.h"
#include "WaylandFrame.h"
#include "WindowScale.h"
#include "WindowScaling.h"

namespace screens::platform {

void install() {
    followScaleChanges();
    followTextSize();
    followWindowScaling();
    followDesktopColours();
    keepFixedSizesUnmaximized();
}

} // namespace screens::platform
