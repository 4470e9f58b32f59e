// Sets up what the game follows of the desktop.
#include "Platform.h"

#include "WindowScale.h"

namespace screens::platform {

void install() {
    followScaleChanges();
}

} // namespace screens::platform
