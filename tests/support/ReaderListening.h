// A window test as a screen reader hears it: Qt's accessibility events on,
// a compositor's own activations, and the game's sentences all said.
#pragma once

#include "screens/WindowRegistry.h"
#include "screens/speech/Announcer.h"

#include <QAccessible>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

namespace testing_support {

// Does what a screen reader's bridge does when a reader listens: Qt sends
// accessibility events only then. Needs Qt6::GuiPrivate.
inline void listenAsAScreenReader() {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(true);
    ASSERT_TRUE(QAccessible::isActive());
}

// Activates the window as a compositor may, unasked.
inline void activateByPlatform(QWidget* window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    QWindowSystemInterface::handleFocusWindowChanged(window->windowHandle());
#else
    QWindowSystemInterface::handleWindowActivated(window->windowHandle());
#endif
    QWindowSystemInterface::flushWindowSystemEvents();
}

// Whether no loaded window of the game waits to say anything more.
inline bool nothingLeftToSay(const screens::WindowRegistry& windows) {
    for (screens::WindowId id : screens::AllWindows) {
        QWidget* window = windows.find(id);
        auto* announcer = window ? window->findChild<screens::Announcer*>() : nullptr;
        if (announcer && announcer->isWaiting())
            return false;
    }
    return true;
}

} // namespace testing_support
