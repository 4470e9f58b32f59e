// The game's layout unit: twips, 15 to a pixel at 96 dpi.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace screens {

inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips) {
    return twips / TwipsPerPixel;
}

inline QRect twipsRect(int x, int y, int width, int height) {
    return QRect(px(x), px(y), px(width), px(height));
}

inline QPoint twipsPoint(int x, int y) {
    return QPoint(px(x), px(y));
}

inline QSize twipsSize(int width, int height) {
    return QSize(px(width), px(height));
}

} // namespace screens
