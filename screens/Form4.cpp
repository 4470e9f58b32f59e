// The loss window.
#include "Form4.h"

#include "Twips.h"

namespace screens {

Form4::Form4(Windows& windows)
    : GameWindow(windows, WindowId::Form4, twipsSize(3825, 2985), twipsPoint(4155, 3165),
                 FrameClose::EndProgram) {}

} // namespace screens
