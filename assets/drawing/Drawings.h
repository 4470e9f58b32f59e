// Draws the game's pictures and its icon from code, at any whole scale.
#pragma once

#include "../Pictures.h"

#include <QFont>
#include <QImage>

namespace drawing {

// The picture at `scale` times its size, in 24-bit colour (no alpha).
QImage drawPicture(pictures::Picture picture, int scale);

// The program icon, `side` pixels square, with transparent corners; sizes up
// to the small icon size use at most the icon colour limit.
QImage drawIcon(int side);

// The bold font of the banners' title, at a size in pixels.
QFont titleFont(qreal pixelSize);

// Whether the title font resolved to the installed family it asks for.
bool titleFontResolves();

} // namespace drawing
