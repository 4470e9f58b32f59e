// The game's pictures, compiled into the program.
#pragma once

#include "assets/PictureFiles.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace pictures {

// The picture's size in logical pixels, as assets/PictureList.cmake lists it.
QSize size(Picture picture);

// The picture for a screen of this device pixel ratio: the drawing at twice
// the size (with its ratio set to 2) where the ratio is above 1, else the
// drawing at its own size.
QPixmap pixmap(Picture picture, qreal devicePixelRatio = 1.0);

// The program icon, in every size drawn for it.
QIcon programIcon();

} // namespace pictures
