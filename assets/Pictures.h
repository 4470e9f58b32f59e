// The game's pictures, compiled into the program.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace pictures {

enum class Picture {
    TitleBanner,    // 300 × 100, start screen
    SmallBanner,    // 250 × 50, board
    RiseArrow,      // 32 × 32
    FallArrow,      // 32 × 32
    LossBackground, // 255 × 200
    WinBackground,  // 338 × 150
    Cheer,          // 50 × 50
};

// The picture's size in logical pixels.
QSize size(Picture picture);

// The picture for a screen of this device pixel ratio: the drawing at twice
// the size (with its ratio set to 2) where the ratio is above 1, else the
// drawing at its own size.
QPixmap pixmap(Picture picture, qreal devicePixelRatio = 1.0);

// The program icon, in every size drawn for it.
QIcon programIcon();

} // namespace pictures
