// The platform the game picks from the desktop session it starts in.
#include "screens/platform/PlatformChoice.h"

#include <QByteArray>
#include <array>
#include <gtest/gtest.h>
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

// The environment belongs to the whole process, so each test puts back what it found for the tests
// that run after it.
class PlatformChoiceTest : public testing::Test {
protected:
    void SetUp() override {
        // qgetenv gives an empty array for an unset variable too, so only the check beforehand
        // keeps unset apart from empty.
        for (std::size_t i = 0; i < SessionVariables.size(); ++i)
            if (qEnvironmentVariableIsSet(SessionVariables[i]))
                saved_[i] = qgetenv(SessionVariables[i]);
    }
    void TearDown() override { set(saved_); }

    // Serves both the cases and the restoring: an entry without a value removes the variable, so
    // nothing stays from the case before.
    static void set(const std::array<std::optional<QByteArray>, SessionVariables.size()>& values) {
        for (std::size_t i = 0; i < SessionVariables.size(); ++i) {
            if (values[i])
                qputenv(SessionVariables[i], *values[i]);
            else
                qunsetenv(SessionVariables[i]);
        }
    }

private:
    std::array<std::optional<QByteArray>, SessionVariables.size()> saved_;
};

TEST_F(PlatformChoiceTest, XWaylandOnGnomesWaylandOnlyWhereThePlayerChoseNothing) {
    const std::optional<QByteArray> none;
    // Qt tries the platforms of this list in order: xcb first, wayland if that fails to load.
    const QByteArray x11First = "xcb;wayland";
    // The desktop is a colon-separated list: "ubuntu:GNOME" has GNOME as an entry, while
    // "GNOME-Flashback-Like" merely begins with it.
    const Session sessions[] = {
        {"GNOME on Wayland", {none, "wayland", "GNOME", ":0"}, x11First},
        {"Ubuntu's GNOME", {none, "wayland", "ubuntu:GNOME", ":0"}, x11First},
        {"GNOME Classic", {none, "wayland", "GNOME-Classic:GNOME", ":1"}, x11First},
        {"the player's own platform", {"wayland", "wayland", "GNOME", ":0"}, "wayland"},
        {"GNOME without XWayland", {none, "wayland", "GNOME", none}, none},
        {"GNOME on X11", {none, "x11", "GNOME", ":0"}, none},
        {"KDE Plasma on Wayland", {none, "wayland", "KDE", ":0"}, none},
        {"a desktop named like GNOME", {none, "wayland", "GNOME-Flashback-Like", ":0"}, none},
        {"no session", {none, none, none, ":0"}, none},
    };
    for (const Session& session : sessions) {
        SCOPED_TRACE(session.what);
        set(session.values);
        screens::platform::choosePlatform();
        if (session.platform)
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), *session.platform);
        else
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
}

} // namespace
