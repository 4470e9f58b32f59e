// Sets a screen's scale through Qt's private high-DPI scaling.
#include "ScreenScale.h"

#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace screens::platform {

void setScreenScale(QScreen& screen, qreal scale) {
    QHighDpiScaling::setScreenFactor(&screen, scale);
    // Qt takes a screen's new scale when it hears of a new resolution.
    const qreal dpi = screen.logicalDotsPerInch();
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(&screen, dpi, dpi);
}

} // namespace screens::platform
