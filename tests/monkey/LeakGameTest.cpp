// Whole games through the real windows, one lost after a bankruptcy and one
// won; LeakSanitizer checks at the end of the process that nothing was lost.
#include "LentRandom.h"
#include "ScriptedRandom.h"
#include "screens/Game.h"
#include "screens/WindowRegistry.h"
#include "screens/widgets/QtText.h"
#include "screens/windows/BankruptcyNotice.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/HelpWindow.h"
#include "screens/windows/OutcomeWindow.h"
#include "screens/windows/StartWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

using screens::WindowId;

class LeakGame : public testing::Test {
protected:
    void SetUp() override { before_ = QApplication::allWidgets(); }

    // The toolkit keeps every widget in a list of its own, where LeakSanitizer
    // sees it as still reachable; a widget outliving its game shows here.
    void TearDown() override {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList left;
        for (const QWidget* widget : QApplication::allWidgets())
            if (!before_.contains(widget) && !isToolkitDesktop(*widget))
                left << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                            widget->objectName();
        EXPECT_TRUE(left.isEmpty())
            << "widgets left after the game: " << left.join(QLatin1String(", ")).toStdString();
    }

    // A real mouse click on a window's button.
    static void click(screens::WindowRegistry& windows, WindowId id, std::string_view button,
                      int times = 1) {
        QWidget* window = windows.find(id);
        ASSERT_NE(window, nullptr);
        auto* target = window->findChild<QAbstractButton*>(screens::toQString(button));
        ASSERT_NE(target, nullptr) << button;
        for (int i = 0; i < times; ++i) {
            QTest::mouseClick(target, Qt::LeftButton);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Qt 6.4 and 6.8 on X11 make a desktop widget of their own on first
    // need, which is no game's; Qt 6.11 makes none and deprecates the flag.
    static bool isToolkitDesktop(const QWidget& widget) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const bool desktop = widget.windowType() == Qt::Desktop;
        QT_WARNING_POP
        return desktop;
    }

    static bool visible(const screens::WindowRegistry& windows, WindowId id) {
        const QWidget* window = windows.find(id);
        return window && window->isVisible();
    }

    QWidgetList before_;
    testing_support::ScriptedRandom random;
    bool ended = false;
};

const std::vector<bool> AllFall(6, false);

TEST_F(LeakGame, LostAfterABankruptcy) {
    // Karkki King falls 1,99 twice, to -0,63, and goes bankrupt in month three.
    random.addMonth({199, 0, 0, 0, 0, 0}, AllFall);
    random.addMonth({199, 0, 0, 0, 0, 0}, AllFall);
    random.addMonth({0, 0, 0, 0, 0, 0}, AllFall);
    screens::Game game(testing_support::lend(random), [this] { ended = true; });
    screens::WindowRegistry& windows = game.windows();
    windows.show(WindowId::Start);

    click(windows, WindowId::Start, screens::StartWindow::HelpButton);
    click(windows, WindowId::Help, screens::HelpWindow::CloseButton);
    click(windows, WindowId::Start, screens::StartWindow::PlayButton);
    click(windows, WindowId::Board, "Osta1", 3);
    click(windows, WindowId::Board, "Myy1");
    click(windows, WindowId::Board, screens::BoardWindow::MonthButton, 2);
    click(windows, WindowId::Board, "Osta4", 20); // money far below zero
    click(windows, WindowId::Board, screens::BoardWindow::MonthButton);
    ASSERT_TRUE(visible(windows, WindowId::Bankruptcy));
    ASSERT_TRUE(visible(windows, WindowId::Loss));
    click(windows, WindowId::Bankruptcy, screens::BankruptcyNotice::OkButton);
    click(windows, WindowId::Loss, screens::OutcomeWindow::OkButton);
    EXPECT_TRUE(ended);
}

TEST_F(LeakGame, Won) {
    // 19 shares of Gigasofta rise 19,99 a month for 24 months, to 532,16.
    std::vector<bool> gigasoftaRises(6, false);
    gigasoftaRises[3] = true;
    for (int month = 0; month < 25; ++month)
        random.addMonth({0, 0, 0, 1999, 0, 0}, gigasoftaRises);
    screens::Game game(testing_support::lend(random), [this] { ended = true; });
    screens::WindowRegistry& windows = game.windows();
    windows.show(WindowId::Start);

    click(windows, WindowId::Start, screens::StartWindow::PlayButton);
    click(windows, WindowId::Board, "Osta4", 19);
    click(windows, WindowId::Board, screens::BoardWindow::MonthButton, 24);
    click(windows, WindowId::Board, "myy4", 19);
    click(windows, WindowId::Board, screens::BoardWindow::MonthButton);
    ASSERT_TRUE(visible(windows, WindowId::Win));
    click(windows, WindowId::Win, screens::OutcomeWindow::OkButton);
    EXPECT_TRUE(ended);
}

} // namespace
