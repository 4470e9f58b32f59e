// The game's layout units: twips (15 to a pixel) and font points at 96 dpi.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cmath>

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

// A font asked for by family name at the pixel size its points have at
// 96 dpi (12 pt = 16 px), so text scales with the layout on any screen.
inline QFont gameFont(const QString& family, double points, bool bold = false,
                      bool underline = false) {
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

inline const QString ComicSans = QStringLiteral("Comic Sans MS");
inline const QString MsSansSerif = QStringLiteral("MS Sans Serif");

} // namespace screens
