// Every window as a player first meets it, against the design record, field by field.
#include "assets/Pictures.h"
#include "design/GameDesign.h"
#include "design/PlayedGame.h"
#include "screens/widgets/ControlMaker.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPoint>
#include <QSize>
#include <algorithm>
#include <ostream>
#include <set>
#include <string>

// GoogleTest finds a PrintTo by the namespace of the printed type. QSize and QPoint are global
// types, so these two must stay outside the anonymous namespace to be used in failure messages.
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace design {

// A window's case as a failure names it.
void PrintTo(const Window& window, std::ostream* out) {
    *out << window.name;
}

} // namespace design

namespace {

using design::Kind;
using design::WindowId;

// Passes the length along, since a string_view need not end in a null character.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Twips in pixels; the design's measures are all whole pixels.
int px(int twips) {
    // Reports a measure that does not divide evenly, as the integer division below would silently
    // drop the remainder and compare a box that is slightly off.
    EXPECT_EQ(twips % design::TwipsPerPixel, 0) << twips << " twips are no whole pixel";
    return twips / design::TwipsPerPixel;
}

// The pixels a control's box covers. A line covers the pixels from its start
// up to its end point, one pixel thick.
QRect pixels(const design::Control& control) {
    const design::Twips& box = control.box;
    if (control.kind != Kind::Line)
        return QRect(px(box.x), px(box.y), px(box.width), px(box.height));
    // A level line has a height of 0 and an upright one a width of 0, which would make an empty
    // rectangle; max raises that side to 1. The other side keeps its length, so the end point
    // itself is not covered.
    return QRect(px(box.x), px(box.y), std::max(1, px(box.width)), std::max(1, px(box.height)));
}

// What the design's texts become in the text box: each line a paragraph.
QString shownInTextBox(std::string_view designed) {
    // The design writes line ends as CR LF, while QPlainTextEdit::toPlainText gives a single LF
    // between paragraphs. Without the replacement, texts of several lines could never match.
    return text(designed).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A font's size in points at 96 dots per inch.
double points(const QFont& font) {
    // pixelSize() is -1 for a font set in points, and then the point size is taken as it is.
    // Otherwise 16 pixels give 16 * 72 / 96 = 12 points; the factor of 0.75 is exact in a double,
    // so callers may compare with equality.
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : font.pointSizeF();
}

// Puts the label's frame into the words that named() uses for the design, so both sides compare as
// strings and a failure reads plainly. A frame of any other kind gets words that named() never
// returns, and so cannot match.
std::string borderOf(const QLabel& label) {
    if (label.frameShape() == QFrame::NoFrame)
        return "none";
    // All three must hold: a box, drawn flat, one pixel wide. A raised or thicker box is another
    // frame.
    if (label.frameShape() == QFrame::Box && label.frameShadow() == QFrame::Plain &&
        label.lineWidth() == 1)
        return "fixed single";
    return "another frame";
}

std::string named(design::Border border) {
    return border == design::Border::None ? "none" : "fixed single";
}

std::string alignmentOf(const QLabel& label) {
    // The mask drops the vertical part of the flags, which would otherwise keep the cases from
    // matching. Vertical alignment is therefore not checked.
    switch (label.alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignLeft:
        return "left";
    case Qt::AlignHCenter:
        return "centred";
    default:
        return "another alignment";
    }
}

// Gives the same words as alignmentOf; change them in both places together.
std::string named(design::Alignment alignment) {
    return alignment == design::Alignment::Left ? "left" : "centred";
}

std::string groundOf(const QLabel& label) {
    // Asked first, because a label has a background colour in its palette even when it does not
    // paint it.
    if (!screens::paintsItsGround(label))
        return "transparent";
    const QColor colour = label.palette().color(label.backgroundRole());
    // Comes before the test for white, so in a white window a white label is said to have the
    // window's colour.
    if (colour == label.window()->palette().color(QPalette::Window))
        return "the window's colour";
    if (colour == QColor(Qt::white))
        return "white";
    // No ground of the design is named like this, so an unexpected colour fails and the message
    // shows which one it was.
    return "colour " + colour.name().toStdString();
}

std::string named(design::Ground ground) {
    switch (ground) {
    case design::Ground::WindowColour:
        return "the window's colour";
    case design::Ground::White:
        return "white";
    // Leaves the switch for the return at the end, where the words for a transparent ground stand.
    case design::Ground::Transparent:
        break;
    }
    return "transparent";
}

// Serves the failure messages only; a picture that is not in the list is called "?".
std::string pictureName(design::Picture picture) {
    for (const pictures::PictureFile& file : pictures::pictureFiles)
        if (file.picture == picture)
            return file.name;
    return "?";
}

// How shown differs from the picture drawn at its top-left corner, over the
// pixels of the picture that shown holds and that lie outside every box left
// out; empty where they agree on every one.
std::string differences(const QImage& shown, const QImage& picture,
                        const std::vector<QRect>& leftOut = {}) {
    // Compared is counted apart from differing, so that "all pixels agree" can be told from "no
    // pixel was looked at".
    int differing = 0, compared = 0;
    std::string first;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at(x, y);
            // Skips pixels that the shown image does not reach, such as those of a picture larger
            // than its window, and pixels under a box left out. QImage::pixel must not be asked
            // for a point outside the image.
            if (!shown.rect().contains(at) ||
                std::any_of(leftOut.begin(), leftOut.end(),
                            [at](const QRect& box) { return box.contains(at); }))
                continue;
            ++compared;
            if (shown.pixel(at) == picture.pixel(at))
                continue;
            // The count rises on every difference, but the old value is 0 only on the first, so
            // just that one is described.
            if (differing++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + "): shown " +
                        QColor(shown.pixel(at)).name().toStdString() + ", the picture's " +
                        QColor(picture.pixel(at)).name().toStdString();
        }
    }
    // An empty answer means agreement, so a comparison of nothing must give a text, or a picture
    // wholly covered or cut off would pass.
    if (compared == 0)
        return "no pixel of the picture is to be seen";
    if (differing == 0)
        return {};
    return std::to_string(differing) + " of " + std::to_string(compared) + " pixels differ;" +
           first;
}

// RGB32 has no transparency, so pixels read as opaque and differ only by their colour. Both images
// of a comparison must go through here.
QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Runs a game until the wanted window is up and compares it with its entry in the design. The
// helpers report a mismatch and go on, so one run lists as many differences as possible.
class DesignedWindow : public design::PlayedGame,
                       public testing::WithParamInterface<design::Window> {
protected:
    // The height of the window's menu bar, above its client area; 0 for none.
    static int menuHeight(const QWidget* window) {
        // Widget coordinates start at the top of the menu bar, the design's at the client area
        // below it; the callers subtract this height.
        const auto* menuBar = window->findChild<QMenuBar*>();
        return menuBar ? menuBar->height() : 0;
    }

    // The control's rectangle in its window's client area.
    static QRect inClientArea(const QWidget* window, const QWidget* control) {
        // A control at y 50 of a window with a menu bar 20 pixels high stands at y 30 in the
        // client area.
        return QRect(control->mapTo(window, QPoint(0, 0)) - QPoint(0, menuHeight(window)),
                     control->size());
    }

    // Compares the font set on the widget; where names the window and control in front of each
    // message.
    void expectFont(const std::string& where, const QFont& font, const design::Font& designed) {
        EXPECT_EQ(font.family(), text(designed.family)) << where << ": font family";
        EXPECT_EQ(points(font), designed.points) << where << ": font size in points";
        EXPECT_EQ(font.bold(), designed.bold) << where << ": bold";
        EXPECT_EQ(font.underline(), designed.underline) << where << ": underline";
    }

    void expectLabel(const std::string& where, const QWidget* widget,
                     const design::Control& designed, std::string_view shownText) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        // Ends only the checks of this label; the test goes on with the next control.
        ASSERT_NE(label, nullptr) << where << ": not a label";
        // The text is handed in rather than read from the design, because the game may have
        // written into the label before the window came up.
        EXPECT_EQ(label->text(), text(shownText)) << where << ": text";
        expectFont(where, label->font(), designed.font);
        EXPECT_EQ(borderOf(*label), named(designed.look.border)) << where << ": border";
        EXPECT_EQ(alignmentOf(*label), named(designed.look.alignment)) << where << ": alignment";
        EXPECT_EQ(groundOf(*label), named(designed.look.ground)) << where << ": background";
        EXPECT_TRUE(label->wordWrap()) << where << ": the text does not wrap";
    }

    void expectControl(const QWidget* window, const design::Control& designed,
                       std::string_view shownText) {
        const std::string where = std::string(GetParam().name) + "/" + std::string(designed.name);
        // Looks through all descendants by object name, so a control is found even when it sits
        // inside another widget.
        const QWidget* widget = window->findChild<QWidget*>(text(designed.name));
        ASSERT_NE(widget, nullptr) << where << ": no such control";
        // Checked for every kind of control, before the kind decides what else there is to
        // compare.
        EXPECT_EQ(inClientArea(window, widget), pixels(designed)) << where << ": box";
        switch (designed.kind) {
        case Kind::Label:
            expectLabel(where, widget, designed, shownText);
            break;
        case Kind::Button: {
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            ASSERT_NE(button, nullptr) << where << ": not a button";
            EXPECT_EQ(button->text(), text(shownText)) << where << ": caption";
            expectFont(where, button->font(), designed.font);
            break;
        }
        case Kind::TextBox: {
            const auto* box = qobject_cast<const QPlainTextEdit*>(widget);
            ASSERT_NE(box, nullptr) << where << ": not a text box";
            EXPECT_EQ(box->toPlainText(), shownInTextBox(shownText)) << where << ": text";
            expectFont(where, box->font(), designed.font);
            break;
        }
        // For these two the box is all that is compared here; what the pictures show is the matter
        // of DesignedPictures.
        case Kind::Picture:
        case Kind::Line:
            break;
        }
    }

    void expectMenu(const QWidget* window) {
        const design::Window& designed = GetParam();
        const auto* menuBar = window->findChild<QMenuBar*>();
        // An empty title in the design means that the window has no menu, so a menu bar would
        // itself be a mistake.
        if (designed.menuTitle.empty()) {
            EXPECT_EQ(menuBar, nullptr) << designed.name << ": a menu bar";
            return;
        }
        ASSERT_NE(menuBar, nullptr) << designed.name << ": no menu bar";
        ASSERT_EQ(menuBar->actions().size(), 1) << designed.name << ": menus";
        const QAction* title = menuBar->actions().front();
        EXPECT_EQ(title->text(), text(designed.menuTitle)) << designed.name << ": menu title";
        ASSERT_NE(title->menu(), nullptr);
        const QList<QAction*> items = title->menu()->actions();
        // Must stop here when the counts differ, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(items.size(), qsizetype(designed.menuItems.size()))
            << designed.name << ": menu items";
        for (qsizetype i = 0; i < items.size(); ++i) {
            const design::MenuItem& item = designed.menuItems[std::size_t(i)];
            EXPECT_EQ(items[i]->text(), text(item.text)) << designed.name << ": menu item " << i;
            // An action without a shortcut gives an empty string, which matches an empty shortcut
            // in the design.
            EXPECT_EQ(items[i]->shortcut().toString(), text(item.shortcut))
                << designed.name << ": shortcut of " << item.text;
        }
    }
};

// What the way to a window writes into it before the player sees it: the
// notice shows the company that went bankrupt.
std::string_view shownText(WindowId id, const design::Control& control) {
    // The design holds the label's text as drawn, but playing to the notice fills in the company.
    if (id == WindowId::Bankruptcy && control.name == "yritys")
        return "Karkki King Oy";
    return control.text;
}

TEST_P(DesignedWindow, IsBuiltAsDesigned) {
    const design::Window& designed = GetParam();
    const QWidget* window = playTo(designed.id);
    const std::string name(designed.name);
    EXPECT_EQ(window->objectName(), text(designed.name)) << name << ": object name";
    EXPECT_EQ(window->windowTitle(), text(design::Caption)) << name << ": caption";
    const int menu = menuHeight(window);
    // The window's height includes its menu bar, so that is taken off before comparing with the
    // client area.
    EXPECT_EQ(QSize(window->width(), window->height() - menu),
              QSize(px(designed.client.width), px(designed.client.height)))
        << name << ": client size";
    // Maps the client area's top-left corner, not the window's, to the screen, as the design gives
    // the place of the client area.
    EXPECT_EQ(window->mapToGlobal(QPoint(0, menu)),
              QPoint(px(designed.client.x), px(designed.client.y)))
        << name << ": first place";
    expectMenu(window);

    // Collected while the designed controls are checked, then used the other way round to find
    // controls the design does not know.
    std::set<QString> designedNames;
    for (const design::Control& control : designed.controls) {
        designedNames.insert(text(control.name));
        expectControl(window, control, shownText(designed.id, control));
    }
    // Nothing else stands where a player could see it.
    const QWidget* parent =
        window->findChild<QWidget*>(text(designed.controls.front().name))->parentWidget();
    // Looks only at the siblings of the first designed control, so the inner parts that Qt builds
    // into a text box are not taken for extra controls.
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // An empty widget cannot be seen, and a child that is a window of its own, such as a popup
        // menu, does not stand on this surface.
        if (child->size().isEmpty() || child->isWindow())
            continue;
        EXPECT_TRUE(designedNames.contains(child->objectName()))
            << name << ": a control not in the design, \"" << child->objectName().toStdString()
            << "\" of " << child->metaObject()->className() << " at "
            << testing::PrintToString(inClientArea(window, child));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, DesignedWindow, testing::ValuesIn(design::Windows),
                         [](const testing::TestParamInfo<design::Window>& info) {
                             // Names each case after its window, so the design's window names must
                             // be unique and made of characters that GoogleTest allows in test
                             // names.
                             return std::string(info.param.name);
                         });

// Inherits the parameter and the helpers, but not the box and text tests: a TEST_P belongs to the
// suite it is written for.
class DesignedPictures : public DesignedWindow {
protected:
    // Compares each picture control now on the screen with its drawn picture,
    // and notes it as seen.
    void expectShownPictures(const QWidget* window) {
        for (const design::Control& control : GetParam().controls) {
            if (control.kind != Kind::Picture)
                continue;
            const std::string where =
                std::string(GetParam().name) + "/" + std::string(control.name);
            QWidget* widget = window->findChild<QWidget*>(text(control.name));
            ASSERT_NE(widget, nullptr) << where << ": no such control";
            // Being hidden is no failure yet, as an arrow may show only after a certain month. The
            // control is then not noted as seen, and the test asks for it at the end.
            if (!widget->isVisible())
                continue;
            seen.insert(control.name);
            // Drawn for the widget's own pixel ratio, so that on a scaled screen the picture has
            // as many pixels as the grabbed image.
            const QImage picture =
                rgb(pictures::pixmap(control.picture, widget->devicePixelRatioF()).toImage());
            EXPECT_EQ(differences(rgb(widget->grab().toImage()), picture), "")
                << where << ": does not show the picture " << pictureName(control.picture);
        }
    }

    // Compares the window's background, where no control stands on it, with its picture.
    void expectBackground(QWidget* window) {
        const design::Window& designed = GetParam();
        if (!designed.background)
            return;
        // The controls are painted over the background, so their designed boxes are left out of
        // the comparison.
        std::vector<QRect> controls;
        for (const design::Control& control : designed.controls)
            controls.push_back(pixels(control));
        const QImage picture = rgb(pictures::pixmap(*designed.background).toImage());
        EXPECT_EQ(differences(rgb(window->grab().toImage()), picture, controls), "")
            << designed.name << ": the background is not the picture "
            << pictureName(*designed.background);
        // Noted like a control, so a window whose only picture is its background still has
        // something seen.
        seen.insert("background");
    }

    // Holds views, not copies: they point at the design's own names or at a literal, which outlive
    // the test.
    std::set<std::string_view> seen;
};

// Every picture control of a window, once it is shown, shows its own picture:
// the board's arrows after a month that raises every other company and one
// that lowers them.
TEST_P(DesignedPictures, EachShowsItsOwnPicture) {
    const design::Window& designed = GetParam();
    QWidget* window = playTo(designed.id);
    expectShownPictures(window);
    expectBackground(window);
    if (designed.id == WindowId::Board) {
        // The same small step for each company; a step of 0 would leave no rise or fall to show.
        const std::vector<int> steps(market::CompanyCount, 1);
        month(steps, {true, false, true, false, true, false});
        expectShownPictures(window);
        // The exact reverse of the month before, so over the two months each company has risen
        // once and fallen once, and both of its arrows have had their turn.
        month(steps, {false, true, false, true, false, true});
        expectShownPictures(window);
    }
    // Only now must each picture control have been seen, as no single moment need show them all.
    for (const design::Control& control : designed.controls) {
        if (control.kind == Kind::Picture) {
            EXPECT_TRUE(seen.contains(control.name))
                << designed.name << "/" << control.name << ": never shown";
        }
    }
    // Guards against a case that passes because it compared no picture.
    EXPECT_FALSE(seen.empty()) << designed.name << ": no picture seen";
}

// Picks the windows with a background or at least one picture control. Any other window would fail
// the last check of the test, which wants a picture seen.
std::vector<design::Window> windowsWithPictures() {
    std::vector<design::Window> found;
    for (const design::Window& window : design::Windows)
        if (window.background || std::any_of(window.controls.begin(), window.controls.end(),
                                             [](const design::Control& control) {
                                                 return control.kind == Kind::Picture;
                                             }))
            found.push_back(window);
    return found;
}

INSTANTIATE_TEST_SUITE_P(EveryWindowWithPictures, DesignedPictures,
                         testing::ValuesIn(windowsWithPictures()),
                         [](const testing::TestParamInfo<design::Window>& info) {
                             // The same naming as for the other suite; the prefix and suite name
                             // keep the two sets of cases apart.
                             return std::string(info.param.name);
                         });

} // namespace
