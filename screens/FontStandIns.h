// Stand-ins for the game's two font families where they are not installed.
#pragma once

namespace screens {

// Lets "Comic Sans MS" fall back on Comic Neue and "MS Sans Serif" on
// Liberation Sans, whose widths match Arial's, the sans closest to the
// original's metrics. The real families win wherever they are installed.
// Call once, after the application object exists and before any window.
void installFontStandIns();

} // namespace screens
