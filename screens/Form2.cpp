// The board.
#include "Form2.h"

#include "Twips.h"

namespace screens {

Form2::Form2(Windows& windows, market::RandomSource& random)
    : GameWindow(windows, WindowId::Form2, twipsSize(7695, 5715), twipsPoint(2925, 2355),
                 FrameClose::EndProgram) {
    (void)random;
}

} // namespace screens
