// The X settings as a settings daemon gives them, and the scale the game adds to Qt's for them.
#include "screens/platform/WindowScaling.h"

#include "XSettingsManager.h"

#include <gtest/gtest.h>

namespace {

using screens::platform::scaleBeyondFontResolution;
using screens::platform::xsettingsIntegers;
using Settings = std::map<std::string, testing_support::XSettingsManager::Value>;

// XSETTINGS holds Xft/DPI as dots per inch times 1024, so Dpi(96) is 98304, or 0x00018000.
constexpr std::int32_t Dpi(double dpi) {
    return std::int32_t(dpi * 1024);
}

TEST(XSettingsTest, TheIntegersAreReadPastStringsAndTheByteOrderIsTheManagers) {
    // The map sorts by name, which puts both strings between the two integers: misjudging a
    // string's length would lose Xft/DPI behind it. "Adwaita-dark" fills 12 bytes and needs no
    // padding, while "Tango" takes 5 and is padded to 8.
    const Settings given{{"Gdk/WindowScalingFactor", 2},
                         {"Net/ThemeName", std::string("Adwaita-dark")},
                         {"Net/IconThemeName", std::string("Tango")},
                         {"Xft/DPI", Dpi(96)}};
    const auto read = xsettingsIntegers(testing_support::XSettingsManager::encoded(given, 7));
    const std::map<std::string, std::int32_t> integers{{"Gdk/WindowScalingFactor", 2},
                                                       {"Xft/DPI", Dpi(96)}};
    EXPECT_EQ(read, integers);

    // A big-endian manager's one setting, Xft/DPI 96, by hand.
    const char bigEndian[] = "\x01\0\0\0"
                             "\0\0\0\x07"
                             "\0\0\0\x01"
                             "\0\0\0\x07"
                             "Xft/DPI\0"
                             "\0\0\0\x07"
                             "\0\x01\x80\0";
    // sizeof counts the literal's closing zero, which is no part of the property. Passing the
    // length keeps the zeros inside, where a plain C string would end at the second byte.
    EXPECT_EQ(xsettingsIntegers(QByteArray(bigEndian, sizeof bigEndian - 1)),
              (std::map<std::string, std::int32_t>{{"Xft/DPI", Dpi(96)}}));
}

TEST(XSettingsTest, APropertyCutShortGivesTheSettingsBeforeTheCut) {
    const Settings given{{"Gdk/WindowScalingFactor", 2}, {"Xft/DPI", Dpi(96)}};
    const QByteArray whole = testing_support::XSettingsManager::encoded(given, 1);
    // Xft/DPI is last by name, so the cut leaves half of its 4-byte value: it must be dropped
    // whole and the setting before it kept.
    EXPECT_EQ(xsettingsIntegers(whole.left(whole.size() - 2)),
              (std::map<std::string, std::int32_t>{{"Gdk/WindowScalingFactor", 2}}));
    // The header alone takes 12 bytes (byte order with padding, serial, count), so 11 do not even
    // give the number of settings.
    EXPECT_TRUE(xsettingsIntegers(whole.left(11)).empty());
    EXPECT_TRUE(xsettingsIntegers({}).empty());
}

struct Desktop {
    const char* what;
    std::map<std::string, std::int32_t> integers;
    // The factor expected on top of Xft/DPI / 96, never below 1. For GNOME, 2 × 96 / 192 gives 1;
    // with only the fonts scaled, 1 × 96 / 192 would be 0.5, yet 1.0 is expected.
    double scale;
};

// What each desktop's settings daemon gives X programs, and how much more
// than Qt's own scale (Xft/DPI over 96) GTK programs are drawn at there.
const Desktop Desktops[] = {
    {"Xfce, window scaling 2", {{"Gdk/WindowScalingFactor", 2}, {"Xft/DPI", Dpi(96)}}, 2.0},
    {"Xfce, window scaling 2 and fonts at 144 dpi",
     {{"Gdk/WindowScalingFactor", 2}, {"Xft/DPI", Dpi(144)}},
     2.0},
    {"Xfce, window scaling 1", {{"Gdk/WindowScalingFactor", 1}, {"Xft/DPI", Dpi(96)}}, 1.0},
    {"MATE, window scaling 2 (its resolution a hair short of twice the unscaled)",
     {{"Gdk/WindowScalingFactor", 2}, {"Gdk/UnscaledDPI", 102437}, {"Xft/DPI", 204875}},
     1.0},
    {"GNOME at 200 %",
     {{"Gdk/WindowScalingFactor", 2}, {"Gdk/UnscaledDPI", Dpi(96)}, {"Xft/DPI", Dpi(192)}},
     1.0},
    {"the fonts' resolution scaled, the window scaling not (GTK draws smaller than Qt)",
     {{"Gdk/WindowScalingFactor", 1}, {"Gdk/UnscaledDPI", Dpi(96)}, {"Xft/DPI", Dpi(192)}},
     1.0},
    {"no settings daemon", {}, 1.0},
    {"no fonts' resolution", {{"Gdk/WindowScalingFactor", 2}}, 1.0},
    {"a window scaling of 0", {{"Gdk/WindowScalingFactor", 0}, {"Xft/DPI", Dpi(96)}}, 1.0},
    {"a window scaling of 9", {{"Gdk/WindowScalingFactor", 9}, {"Xft/DPI", Dpi(96)}}, 1.0},
};

TEST(WindowScalingTest, TheGameIsDrawnAtTheScaleOfGtkProgramsOnEachDesktop) {
    // EXPECT lets the loop go on after a mismatch, so one run names every desktop that fails.
    for (const Desktop& desktop : Desktops)
        EXPECT_DOUBLE_EQ(scaleBeyondFontResolution(desktop.integers), desktop.scale)
            << desktop.what;
}

} // namespace
