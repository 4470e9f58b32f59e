// The game's pictures, read from the drawings compiled into the program.
#include "Pictures.h"

#include "assets/PictureFiles.h"

#include <QString>
#include <algorithm>

namespace pictures {

namespace {

// The search result is dereferenced unchecked, so a picture passed in needs its row in
// pictureFiles.
const PictureFile& fileOf(Picture picture) {
    return *std::ranges::find(pictureFiles, picture, &PictureFile::picture);
}

// The base name "icon-16" gives ":/pictures/icon-16.png".
QString resourcePath(const QString& baseName) {
    return QString::fromLatin1(resourceFolder) + baseName + QStringLiteral(".png");
}

} // namespace

QSize size(Picture picture) {
    const PictureFile& file = fileOf(picture);
    return {file.width, file.height};
}

QPixmap pixmap(Picture picture, qreal devicePixelRatio) {
    // Ratios such as 1.25 or 3 also get the doubled drawing, marked 2: the title banner then holds
    // 600 × 200 pixels but still lays out as 300 × 100.
    const bool twice = devicePixelRatio > 1.0;
    const QString name = QString::fromLatin1(fileOf(picture).name);
    QPixmap result(resourcePath(twice ? name + QStringLiteral("@2x") : name));
    result.setDevicePixelRatio(twice ? 2.0 : 1.0);
    return result;
}

QIcon programIcon() {
    QIcon icon;
    for (const int side : windowIconSizes)
        icon.addFile(resourcePath(QStringLiteral("icon-%1").arg(side)), QSize(side, side));
    return icon;
}

} // namespace pictures
