// Every control's place and size, the windows' places, z-order, looks and fonts.
#include "GameFixture.h"
#include "screens/widgets/GameWindow.h"
#include "screens/widgets/Twips.h"
#include "screens/windows/CompanyControlNames.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

using screens::WindowId;

// A control's place and size in twips, in its window's client area.
struct Place {
    WindowId window;
    const char* name;
    int x, y, width, height;
};

class LayoutTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        for (WindowId id : screens::AllWindows)
            shown(id);
    }

    // The control's rectangle in its window's client area (below the board's menu bar).
    QRect clientRect(WindowId id, std::string_view name) {
        QWidget* widget = control(id, name);
        QWidget* window = windows.find(id);
        const auto* menuBar = window->findChild<QMenuBar*>();
        const QPoint clientOrigin(0, menuBar ? menuBar->height() : 0);
        return QRect(widget->mapTo(window, QPoint(0, 0)) - clientOrigin, widget->size());
    }
};

// A few places as the game's design gives them in twips, one of each kind
// of control; the windows' tables hold the rest.
TEST_F(LayoutTest, ControlsStandAtTheirDesignPlaces) {
    const Place places[] = {
        {WindowId::Start, "Image1", 0, 0, 4500, 1500},
        {WindowId::Start, "Command1", 960, 1680, 2535, 735},
        {WindowId::Help, "Text1", 120, 120, 5175, 3255},
        {WindowId::Board, "Raha", 6480, 0, 975, 375},
        {WindowId::Board, "Label7", 0, 0, 2175, 375},
        {WindowId::Board, "KKkurssi", 2760, 600, 855, 375},
        {WindowId::Board, "myy6", 6720, 4200, 855, 375},
        {WindowId::Board, "Kuukausi", 5760, 4920, 1815, 735},
        // Lines: a pixel thick, from their start up to their end point.
        {WindowId::Board, "Line1", 0, 480, 8160, 15},
        {WindowId::Board, "Line3", 2640, 0, 15, 4800},
    };
    for (const Place& place : places)
        EXPECT_EQ(clientRect(place.window, place.name),
                  screens::twipsRect(place.x, place.y, place.width, place.height))
            << place.name;
    // 15 twips to a pixel, whole pixels cut off.
    EXPECT_EQ(screens::twipsRect(960, 1680, 2535, 734), QRect(64, 112, 169, 48));
}

// The board builds each company's controls from the first company's: every
// company stands 720 twips (48 pixels) below the one before.
TEST_F(LayoutTest, EachCompanyStandsOneRowBelowTheOneBefore) {
    for (std::size_t company = 1; company < market::CompanyCount; ++company) {
        const auto& above = screens::CompanyControls[company - 1];
        const auto& below = screens::CompanyControls[company];
        for (auto column :
             {&screens::CompanyControlNames::name, &screens::CompanyControlNames::fallArrow,
              &screens::CompanyControlNames::riseArrow, &screens::CompanyControlNames::price,
              &screens::CompanyControlNames::euro, &screens::CompanyControlNames::holding,
              &screens::CompanyControlNames::unit, &screens::CompanyControlNames::buy,
              &screens::CompanyControlNames::sell})
            EXPECT_EQ(clientRect(WindowId::Board, below.*column),
                      clientRect(WindowId::Board, above.*column).translated(0, 48))
                << below.*column;
    }
}

// Every window's client area first stands where its table puts it; two of
// them as the design gives them.
TEST_F(LayoutTest, WindowsHaveTheirClientSizeAndFirstPlace) {
    for (WindowId id : screens::AllWindows) {
        auto* window = windows.findAs<screens::GameWindow>(id);
        SCOPED_TRACE(window->objectName().toStdString());
        const QRect client(window->clientArea()->mapToGlobal(QPoint(0, 0)),
                           window->clientArea()->size());
        EXPECT_EQ(client, window->firstClientArea());
        EXPECT_EQ(window->windowTitle(), "Kurssiralli");
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
    }
    EXPECT_EQ(windows.findAs<screens::GameWindow>(WindowId::Start)->firstClientArea(),
              screens::twipsRect(4365, 2505, 4440, 4185));
    EXPECT_EQ(windows.findAs<screens::GameWindow>(WindowId::Board)->firstClientArea(),
              screens::twipsRect(2925, 2355, 7695, 5715));

    // The board's client area lies below its menu bar, which the window grows by.
    const QWidget* board = windows.find(WindowId::Board);
    const int barHeight = board->findChild<QMenuBar*>()->height();
    EXPECT_GT(barHeight, 0);
    EXPECT_EQ(board->geometry(), QRect(195, 157 - barHeight, 513, 381 + barHeight));
}

TEST_F(LayoutTest, MoneyAndEuroSignLieAboveRahatAndEveryButtonAboveTheRest) {
    QWidget* board = windows.find(WindowId::Board);
    for (const char* name : {"Raha", "Label3(0)", "Osta1", "myy6", "Kuukausi", "Command1"}) {
        QWidget* widget = control(WindowId::Board, name);
        const QPoint middle = widget->mapTo(board, widget->rect().center());
        EXPECT_EQ(board->childAt(middle), widget) << name;
    }
}

TEST_F(LayoutTest, FieldsAreBlackOnWhiteWithABorder) {
    for (const char* name : {"Raha", "KKkurssi", "Moma", "BKurssi", "Boma"}) {
        auto* field = control<QLabel>(WindowId::Board, name);
        EXPECT_EQ(field->palette().color(field->backgroundRole()), QColor(Qt::white)) << name;
        EXPECT_EQ(field->palette().color(field->foregroundRole()), QColor(Qt::black)) << name;
        EXPECT_EQ(field->frameShape(), QFrame::Box) << name;
        EXPECT_EQ(field->lineWidth(), 1) << name;
    }
    for (const char* name : {"Label7", "Label4", "Label3(1)", "Label9(0)"}) {
        auto* label = control<QLabel>(WindowId::Board, name);
        EXPECT_EQ(label->frameShape(), QFrame::NoFrame) << name;
        EXPECT_TRUE(label->wordWrap()) << name;
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop) << name;
    }
}

// Fonts are asked for by family; on a machine with only the setup script's
// fonts the stand-ins must be what the controls really get.
TEST_F(LayoutTest, ControlsGetTheirFontOrItsStandInAtTheirPixelSize) {
    struct Expected {
        WindowId window;
        const char* name;
        QStringList families;
        int pixelSize;
    };
    const QStringList comic{"Comic Sans MS", "Comic Neue"};
    const QStringList sans{"MS Sans Serif", "Liberation Sans"};
    const Expected expected[] = {
        {WindowId::Start, "Command1", comic, 16}, {WindowId::Help, "Text1", comic, 16},
        {WindowId::Help, "alkuun", comic, 19},    {WindowId::Board, "Label7", comic, 21},
        {WindowId::Board, "Label5", comic, 19},   {WindowId::Board, "Label4", comic, 21},
        {WindowId::Board, "KKkurssi", comic, 16}, {WindowId::Board, "Osta1", comic, 16},
        {WindowId::Board, "Label3(0)", sans, 18}, {WindowId::Board, "Label3(6)", sans, 18},
    };
    for (const Expected& e : expected) {
        const QFontInfo info = control(e.window, e.name)->fontInfo();
        EXPECT_TRUE(e.families.contains(info.family()))
            << e.name << " got " << info.family().toStdString();
        EXPECT_EQ(info.pixelSize(), e.pixelSize) << e.name;
        EXPECT_FALSE(info.bold()) << e.name;
    }
}

// The caption "Seuraava kuukausi" is wider than its button: it must be drawn
// on two centred lines, whole.
TEST_F(LayoutTest, AWideCaptionWrapsOntoTwoWholeLines) {
    auto* button = control<QPushButton>(WindowId::Board, "Kuukausi");
    ASSERT_GT(button->fontMetrics().horizontalAdvance(button->text()), button->width());

    const QImage image = button->grab().toImage();
    const QColor textColour = button->palette().color(QPalette::ButtonText);
    auto isText = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - textColour.red()) + std::abs(c.green() - textColour.green()) +
                   std::abs(c.blue() - textColour.blue()) <
               120;
    };
    // Rows inside the bevel that hold text, grouped into lines of text where
    // blank rows part them; and the leftmost and rightmost text columns.
    const int inset = 4;
    int lines = 0, lastTextRow = -10, left = image.width(), right = -1;
    for (int y = inset; y < image.height() - inset; ++y) {
        bool textInRow = false;
        for (int x = inset; x < image.width() - inset; ++x) {
            if (isText(x, y)) {
                textInRow = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (textInRow) {
            lines += y - lastTextRow > 3;
            lastTextRow = y;
        }
    }
    EXPECT_EQ(lines, 2);
    EXPECT_GT(left, inset + 1);
    EXPECT_LT(right, image.width() - inset - 2);
    EXPECT_NEAR(left, image.width() - 1 - right, 2);
}

} // namespace
