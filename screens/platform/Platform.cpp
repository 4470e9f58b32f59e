// Sets up what the game follows of the desktop.
#include "Platform.h"

#include "DesktopColours.h"
#include "TextSize.h"
#include "WaylandFrame.h"
#include "WindowScale.h"

namespace screens::platform {

void install() {
    followScaleChanges();
    followTextSize();
    followDesktopColours();
    keepFixedSizesUnmaximized();
}

} // namespace screens::platform
