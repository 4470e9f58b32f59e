// The platform the game picks from the desktop session it starts in.
#include "screens/platform/PlatformChoice.h"

#include <QByteArray>
#include <QVersionNumber>
#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>

namespace {

// The variables the choice reads; each case sets all of them, unset where
// the case holds nothing.
constexpr std::array<const char*, 4> SessionVariables{"QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                                      "XDG_CURRENT_DESKTOP", "DISPLAY"};

// One row of the table: `values` follows the order of SessionVariables, and `what` names the row
// in a failure's trace.
struct Session {
    const char* what;
    std::array<std::optional<QByteArray>, SessionVariables.size()> values;
    // Empty means the variable must be left unset, which is not the same as set to an empty
    // string.
    std::optional<QByteArray> platform; // QT_QPA_PLATFORM afterwards
};

void setSession(const std::array<std::optional<QByteArray>, SessionVariables.size()>& values) {
    for (std::size_t i = 0; i < SessionVariables.size(); ++i) {
        if (values[i])
            qputenv(SessionVariables[i], *values[i]);
        else
            qunsetenv(SessionVariables[i]);
    }
}

class PlatformChoiceTest : public testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < SessionVariables.size(); ++i)
            if (qEnvironmentVariableIsSet(SessionVariables[i]))
                saved_[i] = qgetenv(SessionVariables[i]);
    }
    void TearDown() override { setSession(saved_); }

private:
    std::array<std::optional<QByteArray>, SessionVariables.size()> saved_;
};

// Each case: the session, the Qt release, whether Qt's Wayland platform is
// installed, and the platform the game then starts on.
struct Choice {
    Session session;
    QVersionNumber qt;
    bool waylandInstalled;
};

void expectChoices(const std::initializer_list<Choice>& choices) {
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.session.what);
        SCOPED_TRACE("Qt " + choice.qt.toString().toStdString());
        setSession(choice.session.values);
        screens::platform::choosePlatform(choice.qt, choice.waylandInstalled);
        if (choice.session.platform)
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), *choice.session.platform);
        else
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
}

const std::optional<QByteArray> none;
const QVersionNumber qt64(6, 4, 2), qt67(6, 7, 3), qt68(6, 8, 2), qt611(6, 11, 2);

// Qt 6.8 and later draw Adwaita's frame on GNOME's Wayland: the game runs
// there natively, X11 only where Wayland cannot be reached.
TEST_F(PlatformChoiceTest, NativeWaylandOnGnomeFromQt68) {
    const QByteArray waylandFirst = "wayland;xcb";
    expectChoices({
        {{"GNOME 50 on Wayland", {none, "wayland", "GNOME", ":0"}, waylandFirst}, qt611, true},
        {{"GNOME 48 on Wayland", {none, "wayland", "GNOME", ":0"}, waylandFirst}, qt68, true},
        {{"Ubuntu's GNOME", {none, "wayland", "ubuntu:GNOME", ":0"}, waylandFirst}, qt611, true},
        {{"GNOME Classic", {none, "wayland", "GNOME-Classic:GNOME", ":1"}, waylandFirst},
         qt68,
         true},
        {{"GNOME without XWayland", {none, "wayland", "GNOME", none}, waylandFirst}, qt611, true},
        // Without Qt's Wayland platform Qt goes to XWayland by itself.
        {{"GNOME, no Wayland platform installed", {none, "wayland", "GNOME", ":0"}, none},
         qt611,
         false},
    });
}

// Before Qt 6.8 Qt's frame offers a maximize box and whole scales only: the
// game runs through XWayland on GNOME's Wayland, where there is an X display.
TEST_F(PlatformChoiceTest, XWaylandOnGnomeBeforeQt68) {
    const QByteArray x11First = "xcb;wayland";
    expectChoices({
        {{"GNOME 43 on Wayland", {none, "wayland", "GNOME", ":0"}, x11First}, qt64, true},
        {{"GNOME, Qt 6.7", {none, "wayland", "GNOME", ":0"}, x11First}, qt67, true},
        {{"Ubuntu's GNOME", {none, "wayland", "ubuntu:GNOME", ":0"}, x11First}, qt64, true},
        {{"GNOME without XWayland", {none, "wayland", "GNOME", none}, none}, qt64, true},
        {{"GNOME, no Wayland platform installed", {none, "wayland", "GNOME", ":0"}, x11First},
         qt64,
         false},
    });
}

// The player's platform stands, and away from GNOME's Wayland Qt chooses.
TEST_F(PlatformChoiceTest, ThePlayersPlatformAndOtherDesktopsStand) {
    for (const QVersionNumber& qt : {qt64, qt611}) {
        expectChoices({
            {{"the player's Wayland", {"wayland", "wayland", "GNOME", ":0"}, "wayland"}, qt, true},
            {{"the player's X11", {"xcb", "wayland", "GNOME", ":0"}, "xcb"}, qt, true},
            {{"GNOME on X11", {none, "x11", "GNOME", ":0"}, none}, qt, true},
            {{"KDE Plasma on Wayland", {none, "wayland", "KDE", ":0"}, none}, qt, true},
            {{"a desktop named like GNOME", {none, "wayland", "GNOME-Flashback-Like", ":0"}, none},
             qt,
             true},
            {{"no session", {none, none, none, ":0"}, none}, qt, true},
        });
    }
}

} // namespace
