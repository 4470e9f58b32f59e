// The game's fonts: its faces, their families and sizes, and the stand-ins for missing families.
#pragma once

#include <QFont>
#include <QString>

namespace screens {

// The faces the game's texts are set in, by family and points.
enum class Face { Comic12, Comic12BoldUnderlined, Comic1425, Comic1575, Sans135 };

inline const QString ComicSans = QStringLiteral("Comic Sans MS");
inline const QString MsSansSerif = QStringLiteral("MS Sans Serif");

// A font asked for by family name at the pixel size its points have at
// 96 dpi (12 pt = 16 px), so text scales with the layout on any screen.
QFont gameFont(const QString& family, double points, bool bold = false, bool underline = false);

QFont faceFont(Face face);

// Lets "Comic Sans MS" fall back on Comic Neue and "MS Sans Serif" on
// Liberation Sans, whose widths match Arial's, the sans closest to the
// original's metrics. The real families win wherever they are installed.
// Call once, after the application object exists and before any window.
void installFontStandIns();

} // namespace screens
