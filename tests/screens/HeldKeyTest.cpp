// A key held on a focused button, sent with the keyboard's auto-repeat: the button acts once.
#include "design/PlayedGame.h"

#include <QLabel>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

using design::WindowId;

// How a desktop sends a held key's repeats: X11 and Wayland as a release and a
// press, both marked as repeats; others as repeated presses alone.
enum class Repeats { ReleasedAndPressed, PressedAlone };

struct HeldKey {
    const char* name;
    std::string_view button;
    int tabs; // from the board's first focus, Osta1
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    Repeats repeats;
    // A field and what it shows after the button acted once.
    std::string_view field;
    std::string_view afterOnce;
};

void PrintTo(const HeldKey& held, std::ostream* out) {
    *out << held.name;
}

class HeldKeyTest : public design::PlayedGame, public testing::WithParamInterface<HeldKey> {
protected:
    // Sends the key to the board as its desktop would.
    void send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
              bool autoRepeat) {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            windows.find(WindowId::Board)->windowHandle(), type, key, modifiers, text, autoRepeat);
    }

    void tap(Qt::Key key) {
        send(QEvent::KeyPress, key, Qt::NoModifier, QString(), false);
        send(QEvent::KeyRelease, key, Qt::NoModifier, QString(), false);
    }

    // The key goes down, repeats as often, and comes up.
    void hold(const HeldKey& held, int repeats) {
        const QString text = QString::fromLatin1(held.text);
        send(QEvent::KeyPress, held.key, held.modifiers, text, false);
        for (int i = 0; i < repeats; ++i) {
            if (held.repeats == Repeats::ReleasedAndPressed)
                send(QEvent::KeyRelease, held.key, held.modifiers, text, true);
            send(QEvent::KeyPress, held.key, held.modifiers, text, true);
        }
        send(QEvent::KeyRelease, held.key, held.modifiers, text, false);
    }
};

TEST_P(HeldKeyTest, ActsOnceHoweverLongTheKeyIsHeld) {
    const HeldKey& held = GetParam();
    // One month, Karkki King Oy up by 0,10; a second would run out of draws.
    random.addMonth({10, 0, 0, 0, 0, 0}, AllRise);
    playTo(WindowId::Board);
    for (int i = 0; i < held.tabs; ++i)
        tap(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), control(WindowId::Board, held.button));

    hold(held, 8);
    EXPECT_EQ(control<QLabel>(WindowId::Board, held.field)->text().toStdString(), held.afterOnce)
        << held.button << " acted more than once under a held key (" << held.name
        << "): " << held.field;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryKeyThatPresses, HeldKeyTest, testing::Values(
    HeldKey{"ReturnOnOsta1", "Osta1", 0, Qt::Key_Return, Qt::NoModifier, "\r",
            Repeats::ReleasedAndPressed, "Raha", "996,65"},
    HeldKey{"ReturnPressedAloneOnOsta1", "Osta1", 0, Qt::Key_Return, Qt::NoModifier, "\r",
            Repeats::PressedAlone, "Raha", "996,65"},
    HeldKey{"KeypadEnterOnOsta1", "Osta1", 0, Qt::Key_Enter, Qt::KeypadModifier, "\r",
            Repeats::ReleasedAndPressed, "Raha", "996,65"},
    HeldKey{"SpaceOnOsta1", "Osta1", 0, Qt::Key_Space, Qt::NoModifier, " ",
            Repeats::ReleasedAndPressed, "Raha", "996,65"},
    HeldKey{"ReturnOnKuukausi", "Kuukausi", 1, Qt::Key_Return, Qt::NoModifier, "\r",
            Repeats::ReleasedAndPressed, "KKkurssi", "3,45"},
    HeldKey{"SpaceOnKuukausi", "Kuukausi", 1, Qt::Key_Space, Qt::NoModifier, " ",
            Repeats::ReleasedAndPressed, "KKkurssi", "3,45"}),
    [](const testing::TestParamInfo<HeldKey>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
