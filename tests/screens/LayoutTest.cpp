// Every control's place and size, the windows' places, z-order, looks and fonts.
#include "GameFixture.h"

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

QRect pixels(const Place& place) {
    return testing_support::twipsInPixels(place.x, place.y, place.width, place.height);
}

class LayoutTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        for (WindowId id : {WindowId::Start, WindowId::Help, WindowId::Board})
            shown(id);
    }

    // The control's rectangle in its window's client area (below the board's menu bar).
    QRect clientRect(WindowId id, const char* name) {
        QWidget* widget = control(id, name);
        QWidget* window = windows.find(id);
        const auto* menuBar = window->findChild<QMenuBar*>();
        const QPoint clientOrigin(0, menuBar ? menuBar->height() : 0);
        return QRect(widget->mapTo(window, QPoint(0, 0)) - clientOrigin, widget->size());
    }
};

TEST_F(LayoutTest, ControlsStandAtTheirPlaces) {
    std::vector<Place> places{
        {WindowId::Start, "Image1", 0, 0, 4500, 1500},
        {WindowId::Start, "Command1", 960, 1680, 2535, 735},
        {WindowId::Start, "Command3", 960, 2520, 2535, 735},
        {WindowId::Start, "Command2", 960, 3360, 2535, 735},
        {WindowId::Help, "Text1", 120, 120, 5175, 3255},
        {WindowId::Help, "alkuun", 1200, 3480, 2895, 495},
        {WindowId::Board, "Label7", 0, 0, 2175, 375},
        {WindowId::Board, "Label5", 2760, 0, 1095, 375},
        {WindowId::Board, "Label6", 4200, 0, 1335, 375},
        {WindowId::Board, "Label1", 5760, 0, 2175, 375},
        {WindowId::Board, "Raha", 6480, 0, 975, 375},
        {WindowId::Board, "Label3(0)", 7440, 0, 375, 375},
        {WindowId::Board, "Command1", 0, 4920, 1815, 735},
        {WindowId::Board, "Image1", 1920, 4920, 3750, 750},
        {WindowId::Board, "Kuukausi", 5760, 4920, 1815, 735},
        // Lines: a pixel thick, from their start up to their end point.
        {WindowId::Board, "Line1", 0, 480, 8160, 15},
        {WindowId::Board, "Line5", 0, 1200, 7680, 15},
        {WindowId::Board, "Line10", 0, 4800, 7680, 15},
        {WindowId::Board, "Line3", 2640, 0, 15, 4800},
        {WindowId::Board, "Line4", 4080, 0, 15, 4800},
        {WindowId::Board, "Line2", 5640, 0, 15, 4800},
    };
    // The company rows: nine controls each, 720 twips apart from y = 600.
    const char* rows[6][10] = {
        {"Label4", "ka", "ky", "KKkurssi", "Label3(1)", "KKoma", "Label9(0)", "Osta1", "Myy1"},
        {"Label2", "MA", "my", "Mkurssi", "Label3(2)", "Moma", "Label9(1)", "Osta2", "Myy2"},
        {"Label8", "sa", "sy", "Skurssi", "Label3(3)", "Soma", "Label9(2)", "osta3", "Myy3"},
        {"Label10", "ga", "gy", "Gkurssi", "Label3(4)", "Goma", "Label9(3)", "Osta4", "myy4"},
        {"Label11", "ra", "ry", "Rkurssi", "Label3(5)", "Roma", "Label9(4)", "Osta5", "Myy5"},
        {"Label12", "ba", "by", "BKurssi", "Label3(6)", "Boma", "Label9(5)", "osta6", "myy6"},
    };
    const int columns[9][3] = {{0, 2175, 495},   {2160, 480, 480}, {2160, 480, 480},
                               {2760, 855, 375}, {3720, 255, 375}, {4320, 735, 375},
                               {5160, 375, 375}, {5760, 855, 375}, {6720, 855, 375}};
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 9; ++column)
            places.push_back({WindowId::Board, rows[row][column], columns[column][0],
                              600 + 720 * row, columns[column][1], columns[column][2]});

    for (const Place& place : places)
        EXPECT_EQ(clientRect(place.window, place.name), pixels(place)) << place.name;
}

TEST_F(LayoutTest, WindowsHaveTheirClientSizeAndFirstPlace) {
    const QWidget* form1 = windows.find(WindowId::Start);
    EXPECT_EQ(form1->geometry(), QRect(291, 167, 296, 279));
    const QWidget* help = windows.find(WindowId::Help);
    EXPECT_EQ(help->geometry(), QRect(259, 195, 360, 271));

    // The board's client area lies below its menu bar, which the window grows by.
    const QWidget* board = windows.find(WindowId::Board);
    const int barHeight = board->findChild<QMenuBar*>()->height();
    EXPECT_GT(barHeight, 0);
    EXPECT_EQ(board->geometry(), QRect(195, 157 - barHeight, 513, 381 + barHeight));
    EXPECT_EQ(control(WindowId::Board, "Osta1")->parentWidget()->geometry(),
              QRect(0, barHeight, 513, 381));
    for (const QWidget* window : {form1, help, board}) {
        EXPECT_EQ(window->windowTitle(), "Kurssiralli");
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
    }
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
