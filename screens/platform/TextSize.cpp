// Reads GNOME's text size and makes it Qt's scale factor on native Wayland.
#include "TextSize.h"

#include "GnomeDesktop.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>
#include <cstdio>

namespace screens::platform {

namespace {

// GNOME's text size, 1 where it cannot be read.
double gnomeTextSize() {
    FILE* answer =
        popen("gsettings get org.gnome.desktop.interface text-scaling-factor 2>/dev/null", "r");
    if (answer == nullptr)
        return 1.0;
    QFile output;
    const QByteArray line = output.open(answer, QIODevice::ReadOnly) ? output.readLine() : "";
    output.close();
    pclose(answer);
    bool number = false;
    const double factor = line.trimmed().toDouble(&number);
    // The range GNOME's settings allow.
    return number && factor >= 0.5 && factor <= 3.0 ? factor : 1.0;
}

} // namespace

void scaleByTextSize() {
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("wayland") || !onGnome() ||
        !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return;
    const double factor = gnomeTextSize();
    if (factor != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

} // namespace screens::platform
