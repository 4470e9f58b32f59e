// The game's fonts and their stand-ins for machines without the Microsoft fonts.
#include "GameFonts.h"

#include <cmath>

namespace screens {

QFont gameFont(const QString& family, double points, bool bold, bool underline) {
    QFont font(family);
    // setPixelSize takes whole pixels: 14.25 points give 19, 15.75 give 21.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont faceFont(Face face) {
    switch (face) {
    case Face::Comic12:
        return gameFont(ComicSans, 12);
    case Face::Comic12BoldUnderlined:
        return gameFont(ComicSans, 12, true, true);
    case Face::Comic1425:
        return gameFont(ComicSans, 14.25);
    case Face::Comic1575:
        return gameFont(ComicSans, 15.75);
    case Face::Sans135:
        return gameFont(MsSansSerif, 13.5);
    }
    // Reached only by a value outside the enumerators.
    return gameFont(ComicSans, 12);
}

void installFontStandIns() {
    QFont::insertSubstitution(ComicSans, QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(MsSansSerif, QStringLiteral("Liberation Sans"));
}

} // namespace screens
