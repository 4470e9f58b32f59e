// The win window.
#include "voitto.h"

#include "Twips.h"

namespace screens {

voitto::voitto(Windows& windows)
    : GameWindow(windows, WindowId::voitto, twipsSize(5040, 2895), twipsPoint(4080, 3375),
                 FrameClose::EndProgram) {}

} // namespace screens
