// Switches Qt's accessibility events on in a window test, as a screen reader does.
#pragma once

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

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

} // namespace testing_support
