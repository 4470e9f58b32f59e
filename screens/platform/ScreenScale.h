// A screen's scale set while the game runs, as QT_SCALE_FACTOR sets it at start.
#pragma once

#include <QtGlobal>

class QScreen;

namespace screens::platform {

// Gives the screen the scale, in place of the one Qt takes from the
// platform (on X11 the fonts' resolution), through Qt's own scale of a
// screen: its private QHighDpiScaling, since Qt has no public way to change
// a scale while it runs. Qt then gives the screen's windows their new
// device pixel ratio; WindowScale gives them their new size.
void setScreenScale(QScreen& screen, qreal scale);

} // namespace screens::platform
