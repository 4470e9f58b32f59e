// Ends the game's process, on Wayland without Qt's teardown of the display.
#include "RunEnd.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define KURSSIRALLI_LEAK_CHECK 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define KURSSIRALLI_LEAK_CHECK 1
#endif
#ifdef KURSSIRALLI_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace screens::platform {

int endRun(int status) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return status;
    std::fflush(nullptr);
#ifdef KURSSIRALLI_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace screens::platform
