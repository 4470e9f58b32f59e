// Sets up what the game follows of the desktop.
#include "Platform.h"

#include "DesktopColours.h"
#include "WaylandFrame.h"
#include "WindowScale.h"

namespace screens::platform {

void install() {
    followScaleChanges();
    followDesktopColours();
    keepFixedSizesUnmaximized();
}

} // namespace screens::platform
