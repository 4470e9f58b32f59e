// What a screen reader is told as the game goes on: trades, months, notices and outcomes,
// heard as the reader's bridge gets them from Qt.
#include "GameFixture.h"
#include "market/CompanyTable.h"
#include "screens/kit/WindowId.h"
#include "screens/speech/Announcer.h"
#include "screens/windows/BoardWindow.h"
#include "screens/windows/CompanyControlNames.h"
#include "screens/windows/StartWindow.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

namespace {

using screens::CompanyControls;
using screens::WindowId;

// Company rows on the board, top to bottom.
enum Row { KarkkiKing, Malio, Somero, Gigasofta, Rambonia, McBurger };

// A sentence a screen reader was given, with the window that said it.
struct Heard {
    QString text;
    const QWidget* window;
};

// Every sentence heard since the test began listening.
QList<Heard> heard;

// A notification label shown: what a screen reader on a Qt without
// announcement events speaks. It stands at no size, and no other shows.
void hearNotification(QAccessibleEvent* event) {
    QAccessibleInterface* reader = event->accessibleInterface();
    auto* label = qobject_cast<QWidget*>(event->object());
    if (reader == nullptr || label == nullptr || reader->role() != QAccessible::Notification)
        return;
    EXPECT_TRUE(label->size().isEmpty()) << "a notification takes room on the screen";
    for (QWidget* other : label->window()->findChildren<QWidget*>()) {
        QAccessibleInterface* otherReader = QAccessible::queryAccessibleInterface(other);
        EXPECT_TRUE(other == label || !other->isVisible() || otherReader == nullptr ||
                    otherReader->role() != QAccessible::Notification)
            << "two notifications show at once";
    }
    heard.append({reader->text(QAccessible::Name), label->window()});
}

// Takes every accessibility event in the reader bridge's place and keeps
// what a screen reader would speak as news: an announcement event (Qt 6.8
// and later), or a notification that appears.
void listen(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        heard.append({static_cast<QAccessibleAnnouncementEvent*>(event)->message(),
                      qobject_cast<QWidget*>(event->object())});
        return;
    }
#endif
    if (event->type() == QAccessible::ObjectShow)
        hearNotification(event);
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
        // As a screen reader's bridge does when a reader listens: Qt sends
        // accessibility events only then.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform, nullptr);
        platform->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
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

    // Whether no loaded window waits to say anything more.
    bool quiet() const {
        for (WindowId id : screens::AllWindows) {
            QWidget* window = windows.find(id);
            auto* announcer = window ? window->findChild<screens::Announcer*>() : nullptr;
            if (announcer && announcer->isWaiting())
                return false;
        }
        return true;
    }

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

TEST_F(Spoken, EveryTradeSaysTheCompanyTheMoneyAndTheHolding) {
    struct Case {
        std::string_view button;
        int times;
        QString last;
    };
    const std::vector<Case> cases{
        {CompanyControls[KarkkiKing].buy, 1,
         "Ostit Karkki King Oy:n osakkeen. Rahaa 996,65 euroa. Omistat 1."},
        {CompanyControls[KarkkiKing].buy, 1,
         "Ostit Karkki King Oy:n osakkeen. Rahaa 993,3 euroa. Omistat 2."},
        {CompanyControls[KarkkiKing].sell, 1,
         "Myit Karkki King Oy:n osakkeen. Rahaa 996,65 euroa. Omistat 1."},
        {CompanyControls[Rambonia].buy, 16,
         "Ostit Rambonia Oy:n osakkeen. Rahaa 15,05 euroa. Omistat 16."},
        {CompanyControls[Rambonia].buy, 1,
         "Ostit Rambonia Oy:n osakkeen. Rahaa -46,3 euroa. Rahat ovat alle nollan. Omistat 17."},
        {CompanyControls[Rambonia].sell, 1,
         "Myit Rambonia Oy:n osakkeen. Rahaa 15,05 euroa. Omistat 16."},
    };
    for (const Case& c : cases) {
        heard.clear();
        clickBoard(c.button, c.times);
        EXPECT_TRUE(QTest::qWaitFor([this] { return quiet(); }));
        ASSERT_EQ(heard.size(), c.times) << c.button.data();
        EXPECT_EQ(heard.last().text, c.last);
        EXPECT_EQ(heard.last().window, windows.find(WindowId::Board));
    }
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
    // Karkki King (to 0,07) and Malio (to -2,92) fall below their floor of 1
    // in the third month and go bankrupt in the fourth, when the player, in
    // debt, loses.
    const std::vector<bool> twoFall{false, false, true, true, true, true};
    month({199, 499, 0, 0, 0, 0}, twoFall);
    month({30, 499, 0, 0, 0, 0}, twoFall);
    month({99, 499, 0, 0, 0, 0}, twoFall);
    clickBoard(CompanyControls[Gigasofta].buy, 20);
    EXPECT_TRUE(QTest::qWaitFor([this] { return quiet(); }));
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
    EXPECT_TRUE(said.text.endsWith(
        "Rahaa 10115,44 euroa. Onneksi olkoon pääsit pelin läpi!!! Lumiokka software kiittää "
        "sinua pelaamisesta! Palautetta voi lähettää osoitteeseen palaute@lumiokka.fi"))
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
    EXPECT_TRUE(
        said.text.endsWith("Rahaa 1000 euroa. Karkki King Oy on väliaikaisesti konkurssissa. "
                           "Menetit kaikki yhtiön osakkeet."))
        << said.text.toStdString();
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
