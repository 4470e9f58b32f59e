// What a screen reader is told as the game goes on: trades, months, notices and outcomes,
// heard as the reader's bridge gets them from Qt.
#include "GameFixture.h"
#include "ReaderListening.h"
#include "market/CompanyTable.h"
#include "screens/speech/Announcer.h"
#include "screens/widgets/WindowId.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/CompanyControlNames.h"
#include "screens/windows/StartWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWindow>
#include <vector>

namespace {

using screens::CompanyControls;
using screens::WindowId;

// Company rows on the board, top to bottom.
enum Row { KarkkiKing, Malio, Somero, Gigasofta, Rambonia, McBurger };

// A sentence a screen reader was given, with the window that said it and
// when, in milliseconds of the test's clock.
struct Heard {
    QString text;
    const QWidget* window;
    qint64 at = 0;
};

// Every sentence heard since the test began listening.
QList<Heard> heard;

QElapsedTimer clock;

// A menu item that got the focus, as the reader's bridge gets it: its name
// and the key binding it gives the reader.
struct FocusedItem {
    QString name;
    QString keyBinding;
};

QList<FocusedItem> focusedItems;

// Every interface from this one up to the root of the reader's tree.
QList<QAccessibleInterface*> ancestors(QAccessibleInterface* reader) {
    QList<QAccessibleInterface*> chain;
    for (QAccessibleInterface* up = reader->parent(); up != nullptr; up = up->parent())
        chain << up;
    return chain;
}

// A notification label shown: what a screen reader on a Qt without
// announcement events speaks. It stands at no size, and no other shows.
void hearNotification(QAccessibleEvent* event) {
    QAccessibleInterface* reader = event->accessibleInterface();
    auto* label = qobject_cast<QWidget*>(event->object());
    if (reader == nullptr || label == nullptr || reader->role() != QAccessible::Notification)
        return;
    EXPECT_TRUE(label->size().isEmpty()) << "a notification takes room on the screen";
    // Orca 43 says a notification's dialog with all its text before the notification.
    for (QAccessibleInterface* up : ancestors(reader))
        EXPECT_NE(up->role(), QAccessible::Dialog) << "a notification speaks in a dialog";
    for (QWidget* other : label->window()->findChildren<QWidget*>()) {
        QAccessibleInterface* otherReader = QAccessible::queryAccessibleInterface(other);
        EXPECT_TRUE(other == label || !other->isVisible() || otherReader == nullptr ||
                    otherReader->role() != QAccessible::Notification)
            << "two notifications show at once";
    }
    heard.append({reader->text(QAccessible::Name), label->window(), clock.elapsed()});
}

void hearFocus(QAccessibleEvent* event) {
    QAccessibleInterface* reader = event->accessibleInterface();
    if (reader == nullptr || reader->role() != QAccessible::MenuItem)
        return;
    QAccessibleActionInterface* actions = reader->actionInterface();
    const QStringList bindings =
        actions ? actions->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                : QStringList();
    focusedItems.append({reader->text(QAccessible::Name), bindings.join(u';')});
}

// Takes every accessibility event in the reader bridge's place and keeps
// what a screen reader would speak as news: an announcement event (Qt 6.8
// and later), or a notification that appears.
void listen(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        heard.append({static_cast<QAccessibleAnnouncementEvent*>(event)->message(),
                      qobject_cast<QWidget*>(event->object()), clock.elapsed()});
        return;
    }
#endif
    if (event->type() == QAccessible::ObjectShow)
        hearNotification(event);
    if (event->type() == QAccessible::Focus)
        hearFocus(event);
}

QStringList texts(const QList<Heard>& sentences) {
    QStringList said;
    for (const Heard& sentence : sentences)
        said << sentence.text;
    return said;
}

class Spoken : public testing_support::GameFixture {
protected:
    void SetUp() override {
        heard.clear();
        focusedItems.clear();
        clock.start();
        ASSERT_NO_FATAL_FAILURE(testing_support::listenAsAScreenReader());
        QAccessible::installUpdateHandler(&listen);
        showActive(WindowId::Start);
        click(control<QPushButton>(WindowId::Start, screens::StartWindow::PlayButton));
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows.find(WindowId::Board)));
        // The board speaks as it opens, once its focus is in place.
        ASSERT_TRUE(QTest::qWaitFor([] { return !heard.isEmpty(); }));
        opening = saidOnce();
    }

    void TearDown() override { QAccessible::installUpdateHandler(nullptr); }

    Heard opening;

    bool quiet() const { return testing_support::nothingLeftToSay(windows); }

    // Waits until every window has said all it will, then returns the one
    // sentence heard since the last call, failing when there are more or none.
    Heard saidOnce() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return quiet(); }));
        EXPECT_EQ(heard.size(), 1) << texts(heard).join(u'\n').toStdString();
        const Heard last = heard.value(heard.size() - 1, Heard{QString(), nullptr});
        heard.clear();
        return last;
    }

    void clickBoard(std::string_view name, int times = 1) {
        for (int i = 0; i < times; ++i)
            click(control<QPushButton>(WindowId::Board, name));
    }

    // Karkki King (to 0,07) and Malio (to -2,92) fall below their floor of 1
    // in three months, and the player buys into debt: the next month, with
    // no steps, both go bankrupt and the player loses.
    void playToTheEveOfTwoBankruptciesAndTheLoss() {
        const std::vector<bool> twoFall{false, false, true, true, true, true};
        month({199, 499, 0, 0, 0, 0}, twoFall);
        month({30, 499, 0, 0, 0, 0}, twoFall);
        month({99, 499, 0, 0, 0, 0}, twoFall);
        clickBoard(CompanyControls[Gigasofta].buy, 20);
        EXPECT_TRUE(QTest::qWaitFor([this] { return quiet(); }));
    }

    // Clicks the month button for a month with these steps and directions,
    // and returns what it announced: exactly one announcement.
    Heard month(const std::vector<int>& steps, const std::vector<bool>& rises) {
        random.addMonth(steps, rises);
        heard.clear();
        clickBoard(screens::BoardWindow::MonthButton);
        EXPECT_TRUE(QTest::qWaitFor([] { return !heard.isEmpty(); }));
        return saidOnce();
    }
};

const std::vector<bool> AllRise(market::CompanyCount, true);
const std::vector<int> NoSteps(market::CompanyCount, 0);

// A burst of presses is followed by one sentence, the last one's: what came
// before it is no longer true. It comes once the presses have paused.
TEST_F(Spoken, ABurstOfTradesSaysItsLastTradeAloneOnceThePressesPause) {
    struct Press {
        std::string_view button;
        int times;
    };
    struct Case {
        std::vector<Press> burst;
        QString last;
    };
    const std::vector<Case> cases{
        {{{CompanyControls[KarkkiKing].buy, 1}},
         "Ostit Karkki King Oy:n osakkeen. Rahaa 996,65 euroa. Omistat 1."},
        {{{CompanyControls[KarkkiKing].buy, 1}},
         "Ostit Karkki King Oy:n osakkeen. Rahaa 993,3 euroa. Omistat 2."},
        {{{CompanyControls[KarkkiKing].sell, 1}},
         "Myit Karkki King Oy:n osakkeen. Rahaa 996,65 euroa. Omistat 1."},
        {{{CompanyControls[Rambonia].buy, 16}},
         "Ostit Rambonia Oy:n osakkeen. Rahaa 15,05 euroa. Omistat 16."},
        {{{CompanyControls[Rambonia].buy, 1}},
         "Ostit Rambonia Oy:n osakkeen. Rahaa -46,3 euroa. Rahat ovat alle nollan. Omistat 17."},
        {{{CompanyControls[Rambonia].sell, 1}},
         "Myit Rambonia Oy:n osakkeen. Rahaa 15,05 euroa. Omistat 16."},
        {{{CompanyControls[Rambonia].sell, 16}, {CompanyControls[Malio].buy, 17}},
         "Ostit Malio Oy:n osakkeen. Rahaa 791,8 euroa. Omistat 17."},
    };
    for (const Case& c : cases) {
        heard.clear();
        for (const Press& press : c.burst)
            clickBoard(press.button, press.times);
        const qint64 lastPress = clock.elapsed();
        const Heard said = saidOnce();
        EXPECT_EQ(said.text, c.last);
        EXPECT_EQ(said.window, windows.find(WindowId::Board));
        EXPECT_GE(said.at - lastPress, screens::Announcer::QuietMs * 9 / 10)
            << "said before the presses paused";
    }
}

// Orca 48 and later drop an announcement that comes within a tenth of a
// second of the one before it: a press just after a sentence is said again
// only after the pause.
TEST_F(Spoken, NoTwoSentencesComeWithinATenthOfASecond) {
    const std::vector<std::string_view> presses{
        CompanyControls[KarkkiKing].buy, CompanyControls[KarkkiKing].buy,
        CompanyControls[KarkkiKing].sell, CompanyControls[McBurger].buy};
    heard.clear();
    for (std::string_view button : presses) {
        const qsizetype before = heard.size();
        clickBoard(button);
        ASSERT_TRUE(QTest::qWaitFor([before] { return heard.size() > before; }));
    }
    ASSERT_EQ(heard.size(), qsizetype(presses.size()));
    for (qsizetype i = 1; i < heard.size(); ++i)
        EXPECT_GE(heard[i].at - heard[i - 1].at, 100) << heard[i].text.toStdString();
    EXPECT_EQ(heard.last().text, "Ostit Mc Burger Oy:n osakkeen. Rahaa 959,15 euroa. Omistat 1.");
}

TEST_F(Spoken, AMonthSaysEveryPriceWithItsDirectionAndTheMoney) {
    const Heard said = month({10, 5, 0, 100, 1, 2}, {true, false, true, false, true, false});
    EXPECT_EQ(said.text,
              "Uusi kuukausi. Karkki King Oy 3,45, nousi. Malio Oy 12, laski. Somero Oy 25,25, "
              "nousi. Gigasofta Oy 51,4, laski. Rambonia Oy 61,36, nousi. Mc Burger Oy 37,48, "
              "laski. Rahaa 1000 euroa.");
    EXPECT_EQ(said.window, windows.find(WindowId::Board));
}

TEST_F(Spoken, TwoBankruptciesAndTheLossOfOneMonthAreAllSaidInOrder) {
    playToTheEveOfTwoBankruptciesAndTheLoss();
    const Heard said = month(NoSteps, AllRise);
    EXPECT_EQ(said.window, windows.find(WindowId::Loss));
    EXPECT_TRUE(
        said.text.startsWith("Uusi kuukausi. Karkki King Oy 3,1, nousi. Malio Oy 10, nousi."))
        << said.text.toStdString();
    EXPECT_TRUE(said.text.endsWith(
        "Rahaa -48 euroa. Rahat ovat alle nollan. "
        "Karkki King Oy on väliaikaisesti konkurssissa. Menetit kaikki yhtiön osakkeet. "
        "Malio Oy on väliaikaisesti konkurssissa. Menetit kaikki yhtiön osakkeet. "
        "Voi voi, kävi niin että rahasi pääsivät loppumaan."))
        << said.text.toStdString();
}

TEST_F(Spoken, TheWinningMonthSaysTheWinText) {
    clickBoard(CompanyControls[Gigasofta].buy, 19);
    EXPECT_TRUE(QTest::qWaitFor([this] { return quiet(); }));
    for (int m = 0; m < 24; ++m)
        month({0, 0, 0, 1999, 0, 0}, AllRise);
    clickBoard(CompanyControls[Gigasofta].sell, 19);
    EXPECT_TRUE(QTest::qWaitFor([this] { return quiet(); }));
    const Heard said = month(NoSteps, AllRise);
    EXPECT_TRUE(said.text.contains("Gigasofta Oy 532,16, nousi."));
    EXPECT_TRUE(said.text.contains("Rahaa 10115,44 euroa. Onneksi olkoon pääsit pelin läpi!!!"))
        << said.text.toStdString();
    EXPECT_EQ(said.window, windows.find(WindowId::Win));
}

TEST_F(Spoken, TheBoardSaysTheMoneyAndEveryPriceAndHoldingAsItOpens) {
    EXPECT_EQ(opening.text,
              "Rahaa 1000 euroa. Karkki King Oy 3,35, omistat 0. Malio Oy 12,05, omistat 0. "
              "Somero Oy 25,25, omistat 0. Gigasofta Oy 52,40, omistat 0. Rambonia Oy 61,35, "
              "omistat 0. Mc Burger Oy 37,50, omistat 0.");
    EXPECT_EQ(opening.window, windows.find(WindowId::Board));
}

TEST_F(Spoken, ABankruptcyAloneIsSaidByTheNoticeWithTheMonth) {
    month({199, 0, 0, 0, 0, 0}, {false, true, true, true, true, true});
    month({99, 0, 0, 0, 0, 0}, {false, true, true, true, true, true});
    const Heard said = month(NoSteps, AllRise);
    EXPECT_EQ(said.window, windows.find(WindowId::Bankruptcy));
    // Orca reads the notice without a name shorter than three words: the month says it.
    EXPECT_TRUE(
        said.text.endsWith("Rahaa 1000 euroa. Karkki King Oy on väliaikaisesti konkurssissa. "
                           "Menetit kaikki yhtiön osakkeet."))
        << said.text.toStdString();
}
// The menu's items give the reader the keys that choose them, the shortcut
// last, so that the reader says F1 and F12 with "Helppi" and "Lopetus"; the
// menu bar's own item has none.
TEST_F(Spoken, TheMenuItemsGiveTheReaderTheirShortcuts) {
    struct Case {
        QString name;
        QString keyBinding;
    };
    // Alt+P, Down, Down (round to the first item) and Escape, item by item.
    const std::vector<Case> cases{
        {"Peli", ""},
        {"Helppi", "h;<Alt>p:h;F1"},
        {"Lopetus", "l;<Alt>p:l;F12"},
        {"Helppi", "h;<Alt>p:h;F1"},
        {"Peli", ""},
    };
    QWidget* board = windows.find(WindowId::Board);
    auto* menu = board->findChild<QMenu*>(QString::fromUtf8(screens::BoardWindow::GameMenu.data()));
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(board, Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(
        QTest::qWaitFor([&cases] { return focusedItems.size() >= qsizetype(cases.size()); }));
    ASSERT_EQ(focusedItems.size(), qsizetype(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(focusedItems[qsizetype(i)].name, cases[i].name) << i;
        EXPECT_EQ(focusedItems[qsizetype(i)].keyBinding, cases[i].keyBinding) << i;
    }
}

// A screen reader reads a window anew each time it becomes active: in the
// month of a bankruptcy and the loss, the loss window, shown last, becomes
// active once, and no window after it.
TEST_F(Spoken, TheLossWindowBecomesActiveOnceAndStays) {
    QList<QWindow*> activated;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                     [&activated](QWindow* window) {
                         if (window)
                             activated << window;
                     });
    playToTheEveOfTwoBankruptciesAndTheLoss();
    activated.clear();
    month(NoSteps, AllRise);
    QWidget* loss = windows.find(WindowId::Loss);
    ASSERT_NE(loss, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(loss));
    ASSERT_FALSE(activated.isEmpty());
    EXPECT_EQ(activated.count(loss->windowHandle()), 1);
    EXPECT_EQ(activated.last(), loss->windowHandle());
    QObject::disconnect(qApp, &QGuiApplication::focusWindowChanged, qApp, nullptr);
}

// Every window tells the reader which it is while its caption stays the
// game's name; the notice and the outcome windows are read whole as dialogs.
TEST_F(Spoken, EveryWindowSaysWhichItIs) {
    struct Case {
        WindowId id;
        QString name;
        QAccessible::Role role;
    };
    const std::vector<Case> cases{
        {WindowId::Start, "Kurssiralli, aloitus", QAccessible::Client},
        {WindowId::Board, "Kurssiralli, pelilauta", QAccessible::Client},
        {WindowId::Help, "Kurssiralli, peliohje", QAccessible::Client},
        {WindowId::Bankruptcy, "Kurssiralli, konkurssi-ilmoitus", QAccessible::Dialog},
        {WindowId::Loss, "Kurssiralli, häviö", QAccessible::Dialog},
        {WindowId::Win, "Kurssiralli, voitto", QAccessible::Dialog},
    };
    for (const Case& c : cases) {
        QWidget* window = windows.show(c.id);
        ASSERT_NE(window, nullptr);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), c.name);
        EXPECT_EQ(reader->role(), c.role) << c.name.toStdString();
        EXPECT_EQ(window->windowTitle(), "Kurssiralli");
    }
}

// The reader gets each price with the way it went last month, in its value
// and in the text that its review reads, while the field shows the price alone.
TEST_F(Spoken, EveryPriceFieldSaysWhichWayThePriceWent) {
    struct Case {
        std::string_view field;
        QString shown;
        QString read;
    };
    auto expectFields = [this](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            auto* field = control<QLabel>(WindowId::Board, c.field);
            EXPECT_EQ(field->text(), c.shown);
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
            ASSERT_NE(reader, nullptr);
            EXPECT_EQ(reader->text(QAccessible::Value), c.read) << c.field.data();
            ASSERT_NE(reader->textInterface(), nullptr);
            EXPECT_EQ(reader->textInterface()->text(0, reader->textInterface()->characterCount()),
                      c.read);
        }
    };
    expectFields({{CompanyControls[KarkkiKing].price, "3,35", "3,35"},
                  {CompanyControls[Malio].price, "12,05", "12,05"}});
    month({10, 5, 0, 0, 0, 0}, {true, false, true, true, true, true});
    expectFields({{CompanyControls[KarkkiKing].price, "3,45", "3,45, nousi"},
                  {CompanyControls[Malio].price, "12", "12, laski"}});
    month({10, 5, 0, 0, 0, 0}, {false, true, true, true, true, true});
    expectFields({{CompanyControls[KarkkiKing].price, "3,35", "3,35, laski"},
                  {CompanyControls[Malio].price, "12,05", "12,05, nousi"}});
}

} // namespace
