// The help window.
#include "helppi.h"

#include "Twips.h"

namespace screens {

helppi::helppi(Windows& windows)
    : GameWindow(windows, WindowId::helppi, twipsSize(5400, 4065), twipsPoint(3885, 2925),
                 FrameClose::HideWindow) {}

} // namespace screens
