// Placeholder pictures of the right sizes, until the drawn ones land.
#include "Pictures.h"

#include <QColor>

namespace pictures {

QSize size(Picture picture) {
    switch (picture) {
    case Picture::TitleBanner:
        return {300, 100};
    case Picture::SmallBanner:
        return {250, 50};
    case Picture::RiseArrow:
    case Picture::FallArrow:
        return {32, 32};
    case Picture::LossBackground:
        return {255, 200};
    case Picture::WinBackground:
        return {338, 150};
    case Picture::Cheer:
        return {50, 50};
    }
    return {};
}

QPixmap pixmap(Picture picture, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 1.0 ? 2.0 : 1.0;
    QPixmap result(size(picture) * ratio);
    result.fill(picture == Picture::FallArrow ? QColor(200, 0, 0) : QColor(0, 0, 200));
    result.setDevicePixelRatio(ratio);
    return result;
}

QIcon programIcon() {
    QPixmap icon(32, 32);
    icon.fill(QColor(128, 0, 128));
    return QIcon(icon);
}

} // namespace pictures
