// The start screen.
#include "Form1.h"

#include "Twips.h"

namespace screens {

Form1::Form1(Windows& windows)
    : GameWindow(windows, WindowId::Form1, twipsSize(4440, 4185), twipsPoint(4365, 2505),
                 FrameClose::EndProgram) {}

} // namespace screens
