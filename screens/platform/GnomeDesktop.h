// Whether the session the game starts in is GNOME's, as the session says.
#pragma once

#include <QByteArrayList>
#include <QtGlobal>

namespace screens::platform {

inline bool onGnome() {
    // A colon-separated list, such as "ubuntu:GNOME".
    return qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':').contains("gnome");
}

} // namespace screens::platform
