// The bankruptcy notice.
#include "Konkka.h"

#include "Twips.h"

namespace screens {

Konkka::Konkka(Windows& windows)
    : GameWindow(windows, WindowId::Konkka, twipsSize(3555, 2370), twipsPoint(4485, 3840),
                 FrameClose::HideWindow) {}

} // namespace screens

namespace screens {

void Konkka::setCompanyName(const QString& name) {
    (void)name;
}

} // namespace screens
