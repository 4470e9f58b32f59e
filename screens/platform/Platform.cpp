// Sets up what the game follows of the desktop.
#include "Platform.h"

#include "DesktopColours.h"
#include "WindowScale.h"

namespace screens::platform {

void install() {
    followScaleChanges();
    followDesktopColours();
}

} // namespace screens::platform
