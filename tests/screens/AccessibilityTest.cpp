// What a screen reader finds in every window, shown or hidden, and the game by keyboard alone.
#include "GameFixture.h"
#include "ReaderListening.h"
#include "screens/reader/BehindWindowFilter.h"
#include "screens/windows/BankruptcyNotice.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/HelpWindow.h"
#include "screens/windows/StartWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QWindow>
#include <algorithm>
#include <qpa/qwindowsysteminterface.h>
#include <vector>

namespace {

using screens::WindowId;

// Groups what these tests share: asking Qt what it tells a screen reader about a widget. The
// hidden-window and behind-window suites below derive from it as well.
class AccessibilityTest : public testing_support::GameFixture {
protected:
    // Qt caches the interface and owns it, so callers must not delete it. A missing one is
    // reported under the widget's object name.
    static QAccessibleInterface* reader(QWidget* widget) {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
        EXPECT_NE(interface, nullptr) << widget->objectName().toStdString();
        return interface;
    }

    // What a screen reader says of the control: its name and its value.
    std::pair<std::string, std::string> heard(WindowId id, std::string_view name) {
        // The name is copied into a std::string because a string_view need not end in a null
        // character. The temporary lives until the whole expression is done, so the pointer stays
        // valid for the call.
        QAccessibleInterface* interface = reader(control(id, std::string(name).c_str()));
        return {interface->text(QAccessible::Name).toStdString(),
                interface->text(QAccessible::Value).toStdString()};
    }

    // Asks Qt anew at each call, so after a window change the test has to wait for the new window
    // to be active before it relies on the answer.
    QWidget* focused() const { return QApplication::focusWidget(); }
};

// Walks the whole widget tree of each window. The set of names is made anew for each window, so
// two windows may share a name, but two controls of one window may not.
TEST_F(AccessibilityTest, EveryButtonAndTextOfEveryWindowHasItsOwnName) {
    for (WindowId id : screens::AllWindows) {
        QWidget* window = shown(id);
        QSet<QString> names;
        int controls = 0;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(widget);
            // Counts as readable what a listener would stop at: buttons, text boxes, and labels
            // with a text of their own. Empty labels and the bare euro sign are passed over.
            const bool readable = qobject_cast<QAbstractButton*>(widget) ||
                                  qobject_cast<QPlainTextEdit*>(widget) ||
                                  (label && !label->text().isEmpty() && label->text() != "€");
            // isVisibleTo asks whether the widget would show if the window did, so a control
            // hidden on purpose is skipped whatever the state of the window itself.
            if (!readable || !widget->isVisibleTo(window))
                continue;
            // Counted only after both filters, so that the check after the loop proves something
            // was really examined.
            ++controls;
            const QString name = reader(widget)->text(QAccessible::Name);
            SCOPED_TRACE(window->objectName().toStdString() + "/" +
                         widget->objectName().toStdString());
            // An empty name does not end the loop: the failure is noted and the remaining controls
            // are still checked.
            EXPECT_FALSE(name.isEmpty()) << "the screen reader hears no name";
            // Same names in one window would leave the listener guessing
            // (the static "Kpl" units aside).
            if (name != "Kpl") {
                EXPECT_FALSE(names.contains(name)) << name.toStdString();
            }
            names.insert(name);
            // Only buttons must also carry a description, the text that goes beyond the name.
            // Labels and text boxes pass with a name alone.
            if (qobject_cast<QAbstractButton*>(widget)) {
                EXPECT_FALSE(reader(widget)->text(QAccessible::Description).isEmpty())
                    << "the screen reader hears no description";
            }
        }
        // Without this, a window where the filter matched nothing would pass without a single
        // check.
        EXPECT_GT(controls, 0) << window->objectName().toStdString();
        // Taken off the screen before the next window of the loop is shown.
        windows.hide(id);
    }
}

// What a screen reader hears of one company row at the first show: the
// control's name, then what it says.
struct HeardRow {
    // The object name by which the control is looked up on the board; upper and lower case vary
    // from row to row and must be kept as they are.
    const char* control;
    const char* name;
    // Null where only the name is checked, as for the buy and sell buttons. Otherwise the exact
    // text, with a decimal comma.
    const char* value;
};

// clang-format off
constexpr HeardRow CompanyControlsHeard[] = {
    {"KKkurssi", "Karkki King Oy:n kurssi", "3,35"},  {"KKoma", "Karkki King Oy:n omistus", "0"},
    {"Osta1", "Osta Karkki King Oy", nullptr},        {"Myy1", "Myy Karkki King Oy", nullptr},
    {"ky", "Karkki King Oy:n kurssi nousi", nullptr},
    {"Mkurssi", "Malio Oy:n kurssi", "12,05"},        {"Moma", "Malio Oy:n omistus", "0"},
    {"Osta2", "Osta Malio Oy", nullptr},              {"Myy2", "Myy Malio Oy", nullptr},
    {"my", "Malio Oy:n kurssi nousi", nullptr},
    {"Skurssi", "Somero Oy:n kurssi", "25,25"},       {"Soma", "Somero Oy:n omistus", "0"},
    {"osta3", "Osta Somero Oy", nullptr},             {"Myy3", "Myy Somero Oy", nullptr},
    {"sy", "Somero Oy:n kurssi nousi", nullptr},
    {"Gkurssi", "Gigasofta Oy:n kurssi", "52,40"},    {"Goma", "Gigasofta Oy:n omistus", "0"},
    {"Osta4", "Osta Gigasofta Oy", nullptr},          {"myy4", "Myy Gigasofta Oy", nullptr},
    {"gy", "Gigasofta Oy:n kurssi nousi", nullptr},
    {"Rkurssi", "Rambonia Oy:n kurssi", "61,35"},     {"Roma", "Rambonia Oy:n omistus", "0"},
    {"Osta5", "Osta Rambonia Oy", nullptr},           {"Myy5", "Myy Rambonia Oy", nullptr},
    {"ry", "Rambonia Oy:n kurssi nousi", nullptr},
    {"BKurssi", "Mc Burger Oy:n kurssi", "37,50"},    {"Boma", "Mc Burger Oy:n omistus", "0"},
    {"osta6", "Osta Mc Burger Oy", nullptr},          {"myy6", "Myy Mc Burger Oy", nullptr},
    {"by", "Mc Burger Oy:n kurssi nousi", nullptr},
};
// clang-format on

TEST_F(AccessibilityTest, BoardControlsSayWhichCompanyTheyAreFor) {
    showActive(WindowId::Board);
    // The expected prices and the holdings of 0 are those of a board on which nothing has been
    // bought and no month played, so nothing may be clicked before this loop.
    for (const HeardRow& row : CompanyControlsHeard) {
        SCOPED_TRACE(row.control);
        const auto [name, value] = heard(WindowId::Board, row.control);
        EXPECT_EQ(name, row.name);
        // A null pointer must not reach the comparison with a std::string, so rows without a value
        // are left at the name check.
        if (row.value != nullptr) {
            EXPECT_EQ(value, row.value);
        }
    }
    // Static labels keep their own text as their name.
    EXPECT_EQ(heard(WindowId::Board, "Label7").first, "Yhtiö:");
}

// Fetches the interface once, before the purchase, and reads it again afterwards: the value has to
// come from the field as it is now, not from a copy made when the interface was first asked for.
TEST_F(AccessibilityTest, FieldsReadTheirCurrentTextAfterEveryChange) {
    showActive(WindowId::Board);
    QAccessibleInterface* money =
        reader(control(WindowId::Board, screens::BoardWindow::MoneyField));
    ASSERT_NE(money->textInterface(), nullptr);
    EXPECT_EQ(money->text(QAccessible::Name), "Rahat");
    EXPECT_TRUE(money->state().readOnly);

    // Buys one share at 52,40: 1000 - 52,40 = 947,60, which the board writes without the last zero
    // as 947,6.
    click(control(WindowId::Board, "Osta4"));
    EXPECT_EQ(money->text(QAccessible::Value), "947,6");
    QAccessibleTextInterface* text = money->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), "947,6");
    // Five characters, the comma included, so the valid offsets are 0 to 4; the checks below use
    // 0, 3 and 4.
    EXPECT_EQ(text->characterCount(), 5);
    // Each character has a place on the screen inside the field, left to right.
    const QRect field(
        control(WindowId::Board, screens::BoardWindow::MoneyField)->mapToGlobal(QPoint(0, 0)),
        control(WindowId::Board, screens::BoardWindow::MoneyField)->size());
    // Character rectangles are in screen coordinates, which is why the field's corner was mapped
    // to global ones first.
    EXPECT_TRUE(field.contains(text->characterRect(0)));
    EXPECT_LT(text->characterRect(0).left(), text->characterRect(4).left());
    // The way back from a point to a character: the middle of the comma, at offset 3, must give 3
    // again.
    EXPECT_EQ(text->offsetAtPoint(text->characterRect(3).center()), 3);
    EXPECT_EQ(heard(WindowId::Board, "Goma").second, "1");
}

// Sends keys only, mostly to the widget that holds the focus, so a wrong tab order or a lost focus
// stops the test at the next ASSERT.
TEST_F(AccessibilityTest, KeyboardAlonePlaysTheGame) {
    // One entry for each company, in hundredths, with true for a rise. The first company rises by
    // 35, so 3,35 becomes 3,70, which is shown as 3,7 further down.
    random.addMonth({35, 0, 100, 1999, 1, 50}, {true, false, false, true, false, true});
    showActive(WindowId::Start);
    ASSERT_EQ(focused()->objectName(), "Command1");
    QTest::keyClick(focused(), Qt::Key_Space); // "Pelaamaan"
    QWidget* board = windows.find(WindowId::Board);
    // The focus moves only once the board is the active window; asking for it earlier could still
    // give the start window's button.
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));

    ASSERT_EQ(focused()->objectName(), "Osta1");
    QTest::keyClick(focused(), Qt::Key_Space);
    // Starting from 1000, the first share at 3,35 leaves 996,65, and the second, bought with
    // Enter, leaves 993,30, shown as 993,3.
    EXPECT_EQ(control<QLabel>(WindowId::Board, screens::BoardWindow::MoneyField)->text(), "996,65");
    QTest::keyClick(focused(), Qt::Key_Return); // Enter presses the focused button too
    EXPECT_EQ(control<QLabel>(WindowId::Board, screens::BoardWindow::MoneyField)->text(), "993,3");
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused()->objectName(), "Myy1");
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused()->objectName(), "Kuukausi");
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_EQ(control<QLabel>(WindowId::Board, "KKkurssi")->text(), "3,7");

    // Alt+P opens the game menu from the board. The keys that choose an item then go to the menu,
    // which must be on the screen first.
    QTest::keyClick(board, Qt::Key_P, Qt::AltModifier);
    auto* menu = control<QMenu>(WindowId::Board, screens::BoardWindow::GameMenu);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_H);
    QWidget* help = windows.find(WindowId::Help);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(help));
    EXPECT_EQ(focused()->objectName(), "Text1");
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused()->objectName(), "alkuun");
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_FALSE(help->isVisible());

    // The window manager hands the focus back to the board.
    board->activateWindow();
    // The second round through the menu needs the board active again, as its Alt key is handled by
    // the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    QTest::keyClick(board, Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_L);
    EXPECT_TRUE(ended);
}

// How a window the player had in front goes off the screen, and which window
// takes its place.
enum class HideWay { HelpButtonOverStart, HelpFrameOverBoard, NoticeOkOverBoard };

// One case: how the window is hidden, which window that is, and which one must be active
// afterwards.
struct HiddenWhileActive {
    HideWay way;
    WindowId hidden;
    WindowId next;
};

void PrintTo(const HiddenWhileActive& step, std::ostream* out) {
    // Indexed by the enum's value, so the names must stay in the order of HideWay and grow with
    // it.
    const char* names[] = {"HelpButtonOverStart", "HelpFrameOverBoard", "NoticeOkOverBoard"};
    *out << names[static_cast<int>(step.way)];
}

class HiddenWindowTest : public AccessibilityTest,
                         public testing::WithParamInterface<HiddenWhileActive> {
protected:
    // Shows the window of the step, active, and hides it as a player does.
    void showAndHide() {
        showActive(WindowId::Start);
        // Two of the ways start from the board, so the game is begun first. The help opened from
        // the start window needs no board.
        if (GetParam().way != HideWay::HelpButtonOverStart) {
            click(control(WindowId::Start, screens::StartWindow::PlayButton));
            // A failed ASSERT leaves only this function, so the test wraps the call in
            // ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_TRUE(QTest::qWaitForWindowActive(windows.find(WindowId::Board)));
        }
        switch (GetParam().way) {
        case HideWay::HelpButtonOverStart:
            click(control(WindowId::Start, screens::StartWindow::HelpButton));
            ASSERT_TRUE(QTest::qWaitForWindowActive(windows.find(WindowId::Help)));
            click(control(WindowId::Help, screens::HelpWindow::CloseButton));
            break;
        case HideWay::HelpFrameOverBoard:
            QTest::keyClick(windows.find(WindowId::Board), Qt::Key_F1);
            ASSERT_TRUE(QTest::qWaitForWindowActive(windows.find(WindowId::Help)));
            // Closes through the native window's handle, as the frame's own close button would,
            // instead of clicking a control inside the window.
            windows.find(WindowId::Help)->windowHandle()->close();
            break;
        case HideWay::NoticeOkOverBoard:
            showActive(WindowId::Bankruptcy);
            click(control(WindowId::Bankruptcy, screens::BankruptcyNotice::OkButton));
            break;
        }
    }
};

TEST_P(HiddenWindowTest, NeverReportsItselfActive) {
    ASSERT_NO_FATAL_FAILURE(showAndHide());
    QWidget* hidden = windows.find(GetParam().hidden);
    ASSERT_FALSE(hidden->isVisible());
    // Waits until the next window has taken over; before that, the hidden one could still count as
    // active for a moment.
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.find(GetParam().next)));
    EXPECT_FALSE(reader(hidden)->state().active);

    // A compositor may leave the hidden window activated, or activate it
    // late: Qt then holds it active, and the reader must not say so.
    testing_support::activateByPlatform(hidden);
    // Establishes the awkward state first. If Qt did not hold the hidden window active, the check
    // after it would pass without testing anything.
    ASSERT_TRUE(hidden->isActiveWindow()) << "Qt no longer holds a hidden window active";
    EXPECT_FALSE(reader(hidden)->state().active);
    EXPECT_TRUE(reader(hidden)->state().invisible);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowThatHides, HiddenWindowTest,
                         testing::Values(HiddenWhileActive{HideWay::HelpButtonOverStart,
                                                           WindowId::Help, WindowId::Start},
                                         HiddenWhileActive{HideWay::HelpFrameOverBoard,
                                                           WindowId::Help, WindowId::Board},
                                         HiddenWhileActive{HideWay::NoticeOkOverBoard,
                                                           WindowId::Bankruptcy, WindowId::Board}));

// The windows whose widgets took the screen reader's focus, in order.
std::vector<const QWidget*> focusedWindows;

// Installed as Qt's update handler, which must be a plain function; that is why the list it fills
// stands outside the fixture.
void recordFocus(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Focus)
        return;
    // An event without an object, or about one that is no widget, gives null here and is left out.
    if (const auto* widget = qobject_cast<const QWidget*>(event->object()))
        focusedWindows.push_back(widget->window());
}

class BehindWindowFilterTest : public AccessibilityTest {
protected:
    // The list outlives a single test, so it is emptied before the handler begins to fill it.
    void SetUp() override {
        focusedWindows.clear();
        ASSERT_NO_FATAL_FAILURE(testing_support::listenAsAScreenReader());
        QAccessible::installUpdateHandler(&recordFocus);
        screens::BehindWindowFilter::install();
    }

    // Removes the handler, so that events of later tests no longer reach the list.
    void TearDown() override { QAccessible::installUpdateHandler(nullptr); }

    // From the start window to the board, and F1 there: the help in front of the board.
    void openHelpOverBoard() {
        showActive(WindowId::Start);
        click(control(WindowId::Start, screens::StartWindow::PlayButton));
        QWidget* board = windows.find(WindowId::Board);
        ASSERT_TRUE(QTest::qWaitForWindowActive(board));
        QTest::keyClick(board, Qt::Key_F1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows.find(WindowId::Help)));
    }
};

// A window manager may give the focus to a window behind the one in front
// (the notice behind the loss, as the board is hidden): the reader must stay
// with the front window.
TEST_F(BehindWindowFilterTest, AWindowBehindTheFrontOneNeverTakesTheReadersFocus) {
    ASSERT_NO_FATAL_FAILURE(openHelpOverBoard());
    QWidget* board = windows.find(WindowId::Board);
    QWidget* help = windows.find(WindowId::Help);
    // Calling back() on an empty vector is undefined, so this has to stop the test before the next
    // line.
    ASSERT_FALSE(focusedWindows.empty());
    EXPECT_EQ(focusedWindows.back(), help) << "the front window's focus is heard";

    // Forgets the focus events of the way here, so the counts below cover only the two activations
    // that follow.
    focusedWindows.clear();
    testing_support::activateByPlatform(board);
    // The activation does reach Qt; only the reader's focus event for the board must be missing.
    ASSERT_TRUE(board->isActiveWindow());
    EXPECT_EQ(std::count(focusedWindows.begin(), focusedWindows.end(), board), 0);

    testing_support::activateByPlatform(help);
    ASSERT_TRUE(help->isActiveWindow());
    // Exactly one: the front window's focus must be neither swallowed nor reported twice.
    EXPECT_EQ(std::count(focusedWindows.begin(), focusedWindows.end(), help), 1);
}

// The screen reader's bridge hears a window manager's activations in a filter
// of the application's events, installed when a reader starts listening: a
// spontaneous WindowActivate there is a window the reader reads anew.
class ActivationsHeardByTheBridge : public QObject {
public:
    ActivationsHeardByTheBridge() { qApp->installEventFilter(this); }
    ~ActivationsHeardByTheBridge() override { qApp->removeEventFilter(this); }
    std::vector<const QObject*> windows;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // Spontaneous events come from the window system; those the program sends itself are not
        // counted.
        if (event->type() == QEvent::WindowActivate && event->spontaneous())
            windows.push_back(target);
        // Lets the event go on to its target, so listening does not change what the windows do.
        return false;
    }
};

TEST_F(BehindWindowFilterTest, AWindowBehindTheFrontOneIsActivatedUnheard) {
    ASSERT_NO_FATAL_FAILURE(openHelpOverBoard());
    QWidget* board = windows.find(WindowId::Board);
    QWidget* help = windows.find(WindowId::Help);

    // Made only once the help is in front, so the activations on the way there are not counted.
    ActivationsHeardByTheBridge bridge;
    testing_support::activateByPlatform(board);
    EXPECT_TRUE(board->isActiveWindow()) << "the board still takes its activation";
    EXPECT_EQ(std::count(bridge.windows.begin(), bridge.windows.end(), board), 0);

    testing_support::activateByPlatform(help);
    // The counterpart of the zero above: the window in front must still be heard, and once only.
    EXPECT_EQ(std::count(bridge.windows.begin(), bridge.windows.end(), help), 1);
}

} // namespace
