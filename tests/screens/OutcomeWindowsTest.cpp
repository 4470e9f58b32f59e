// The notice, loss and win windows on their own: places, fonts, texts, pictures and buttons.
#include "GameFixture.h"
#include "assets/Pictures.h"
#include "screens/WindowRegistry.h"
#include "screens/widgets/Twips.h"
#include "screens/windows/BankruptcyNotice.h"
#include "screens/windows/OutcomeWindow.h"
#include "screens/windows/WindowRequests.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using pictures::Picture;
using screens::WindowId;

// Where a window's picture goes for a look by eye: the build folder.
QString screenshotPath(const QString& name) {
    // Saving an image does not create folders, so the folder is made first; mkpath also succeeds
    // when it is already there.
    QDir().mkpath(QStringLiteral(OUTCOME_SCREENSHOT_DIR));
    // The macro has to be a plain string literal, as it is joined to the slash at compile time.
    return QStringLiteral(OUTCOME_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
}

class OutcomeWindows : public testing_support::GameFixture {
protected:
    // Waits until the window is exposed, so that callers may grab it or ask for its focus straight
    // away. The check is an EXPECT because an ASSERT cannot stand in a function that returns a
    // value.
    QWidget* show(WindowId id) {
        QWidget* window = shown(id);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }

    // The loss and win windows share one button name, while the notice has its own.
    QPushButton* okButton(WindowId id) {
        return control<QPushButton>(id, id == WindowId::Bankruptcy
                                            ? screens::BankruptcyNotice::OkButton
                                            : screens::OutcomeWindow::OkButton);
    }
};

TEST_F(OutcomeWindows, NoticeStandsAtItsFirstPlaceAndAllHaveCaptionAndIcon) {
    // In pixels this is 237 by 158 at (299, 256), at 15 twips to a pixel. The geometry leaves out
    // the frame that the desktop draws around the window.
    EXPECT_EQ(show(WindowId::Bankruptcy)->geometry(), screens::twipsRect(4485, 3840, 3555, 2370));
    for (WindowId id : {WindowId::Bankruptcy, WindowId::Loss, WindowId::Win}) {
        QWidget* window = show(id);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Kurssiralli"));
        EXPECT_FALSE(window->windowIcon().isNull()) << window->objectName().toStdString();
    }
}

// One control's expected looks. Points of 0 switch the font checks off and also mean that the
// label must not wrap; the alignment of a button is left empty because it is not compared.
struct ControlLayout {
    WindowId id;
    const char* name;
    double points; // 0 for a picture
    bool bold;
    bool underline;
    Qt::Alignment alignment; // of a label
};

constexpr Qt::Alignment TopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment TopCentre = Qt::AlignHCenter | Qt::AlignTop;

TEST_F(OutcomeWindows, ControlsHaveTheirFontsAndAlignment) {
    const ControlLayout layout[] = {
        {WindowId::Bankruptcy, "yritys", 12, true, true, TopLeft},
        {WindowId::Bankruptcy, "Label1", 12, false, false, TopLeft},
        {WindowId::Bankruptcy, "Command1", 12, false, false, {}},
        {WindowId::Loss, "Label1", 14.25, false, false, TopLeft},
        {WindowId::Loss, "Command1", 14.25, false, false, {}},
        {WindowId::Win, "Label1", 14.25, false, false, TopCentre},
        {WindowId::Win, "Image1", 0, false, false, TopLeft},
        {WindowId::Win, "Command1", 14.25, false, false, {}},
        {WindowId::Win, "Image2", 0, false, false, TopLeft},
    };
    for (const ControlLayout& expected : layout) {
        show(expected.id);
        QWidget* widget = control(expected.id, expected.name);
        SCOPED_TRACE(windows.find(expected.id)->objectName().toStdString() + " " + expected.name);
        if (expected.points > 0) {
            const QFont font = widget->font();
            // This is the family the control asks for, not the one the machine finds for it, so
            // the check holds even where that font is not installed.
            EXPECT_EQ(font.family(), QStringLiteral("Comic Sans MS"));
            // At 96 dots per inch 12 points are 16 pixels and 14.25 points are 19.
            EXPECT_EQ(font.pixelSize(), qRound(expected.points * 96 / 72));
            EXPECT_EQ(font.bold(), expected.bold);
            EXPECT_EQ(font.underline(), expected.underline);
        }
        // The cast gives null for a push button, which skips the label checks for it.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->alignment(), expected.alignment);
            EXPECT_EQ(label->wordWrap(), expected.points > 0);
        }
    }
}

// The notice's name and the win text have boxes that reach past the
// window's right edge; the box keeps its size and the edge cuts it off.
TEST_F(OutcomeWindows, BoxesPastTheRightEdgeKeepTheirSize) {
    for (const auto& [id, name, box] :
         {std::tuple{WindowId::Bankruptcy, "yritys", screens::twipsRect(120, 120, 3495, 495)},
          std::tuple{WindowId::Win, "Label1", screens::twipsRect(0, 0, 5055, 1815)}}) {
        QWidget* window = show(id);
        // The notice's box is 233 pixels wide from x = 8, so its last column is 240, while the
        // window, 237 wide, ends at column 236. A layout that fitted the box to the window would
        // fail here.
        EXPECT_EQ(control(id, name)->geometry(), box) << name;
        EXPECT_GT(box.right(), window->rect().right()) << name;
    }
}

// The text a control holds as soon as its window is shown, before anything has set another.
struct DesignText {
    WindowId id;
    const char* name;
    QString text;
};

TEST_F(OutcomeWindows, ShowTheirDesignTexts) {
    const DesignText texts[] = {
        {WindowId::Bankruptcy, "yritys", QStringLiteral("Label1")},
        {WindowId::Bankruptcy, "Label1",
         QStringLiteral("on väliaikaisesti konkurssissa. Menetit kaikki yhtiön osakkeet.")},
        {WindowId::Bankruptcy, "Command1", QStringLiteral("Ok")},
        {WindowId::Loss, "Label1",
         QStringLiteral("Voi voi, kävi niin että rahasi pääsivät loppumaan. ")},
        {WindowId::Loss, "Command1", QStringLiteral("OK")},
        {WindowId::Win, "Label1",
         QStringLiteral("Onneksi olkoon pääsit pelin läpi!!! Lumiokka software kiittää sinua "
                        "pelaamisesta! Palautetta voi lähettää osoitteeseen palaute@lumiokka.fi")},
        {WindowId::Win, "Command1", QStringLiteral("OK")},
    };
    for (const DesignText& expected : texts) {
        show(expected.id);
        QWidget* widget = control(expected.id, expected.name);
        // Labels and push buttons both have a "text" property in Qt, so one lookup reads either
        // kind without a cast.
        EXPECT_EQ(widget->property("text").toString(), expected.text) << expected.name;
    }
}

TEST_F(OutcomeWindows, OkHasTheFocusWhenShownAndNoButtonIsDefault) {
    for (WindowId id : {WindowId::Bankruptcy, WindowId::Loss, WindowId::Win}) {
        QWidget* window = show(id);
        // The window's own focus widget is asked for, which is known even when the window is not
        // the active one.
        EXPECT_EQ(window->focusWidget(), okButton(id)) << window->objectName().toStdString();
        // Both flags matter: in a dialog an auto-default button becomes the default once it has
        // the focus.
        for (QPushButton* button : window->findChildren<QPushButton*>())
            EXPECT_FALSE(button->isDefault() || button->autoDefault());
    }
}

// Records every text `yritys` has when it is painted.
class NamePaintRecorder : public QObject {
public:
    // One entry for each paint, in order and with repeats, so that the test can compare the number
    // of right names with the number of paints.
    QStringList painted;

protected:
    // Installed on the application, the filter sees each event before its receiver does, including
    // the paints made by grab.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The object name is all that vouches for the cast to QLabel below, so no other kind of
        // widget may bear this name.
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("yritys"))
            painted << static_cast<QLabel*>(watched)->text();
        // False lets the event go on to its receiver; true would swallow it and leave the label
        // undrawn.
        return false;
    }
};

TEST_F(OutcomeWindows, NoticeNeverDrawsItsDesignTextAndKeepsTheNameWhenHidden) {
    NamePaintRecorder recorder;
    // The filter must be in place before the notice is requested, or the very first paint, the one
    // most likely to show the design text, would be missed.
    qApp->installEventFilter(&recorder);
    screens::WindowRequests requests(windows);
    requests.bankruptcyNotice("Karkki King Oy");
    QWidget* notice = windows.find(WindowId::Bankruptcy);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
    notice->grab().save(screenshotPath(QStringLiteral("Konkka")));
    qApp->removeEventFilter(&recorder);
    // Without a single paint the comparison below would be 0 with 0 and pass, having shown
    // nothing.
    ASSERT_FALSE(recorder.painted.isEmpty());
    EXPECT_EQ(recorder.painted.count(QStringLiteral("Karkki King Oy")), recorder.painted.size())
        << recorder.painted.join(QLatin1Char('|')).toStdString();

    QTest::mouseClick(okButton(WindowId::Bankruptcy), Qt::LeftButton);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(ended);
    // The same pointer shows that the hidden notice is used again and not made anew, which is also
    // why its label still holds the name.
    EXPECT_EQ(show(WindowId::Bankruptcy), notice);
    EXPECT_EQ(control<QLabel>(WindowId::Bankruptcy, "yritys")->text(),
              QStringLiteral("Karkki King Oy"));
}

TEST_F(OutcomeWindows, ClosingTheNoticeFromItsFrameHidesIt) {
    QWidget* notice = show(WindowId::Bankruptcy);
    // The cast relies on the registry keeping a BankruptcyNotice under this id.
    static_cast<screens::BankruptcyNotice*>(notice)->setCompanyName(QStringLiteral("Malio Oy"));
    // Closes the native window, as the frame's button does, and not the widget. The handle exists
    // only once the window has been shown.
    notice->windowHandle()->close();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(windows.find(WindowId::Bankruptcy), notice);
    EXPECT_FALSE(ended) << "closing the notice from its frame ended the game";
    show(WindowId::Bankruptcy);
    EXPECT_EQ(control<QLabel>(WindowId::Bankruptcy, "yritys")->text(), QStringLiteral("Malio Oy"));
}

// Where a window's picture shows, pixel by pixel: everywhere outside its
// buttons and pictures, except where a label's text is drawn on it.
struct Drawing {
    // The window as grabbed, with its controls drawn in it.
    QImage shot;
    // The bare picture at scale 1, so that its pixel (x, y) belongs to the window's pixel (x, y).
    QImage picture;
    // Fills the window where the picture does not reach.
    QColor background;
};

// Both images are turned into the same opaque format, so that two equal colours are also equal as
// numbers and the pixels can be compared exactly.
Drawing drawingOf(QWidget* window, Picture picture) {
    return {window->grab().toImage().convertToFormat(QImage::Format_RGB32),
            pictures::pixmap(picture, 1.0).toImage().convertToFormat(QImage::Format_RGB32),
            window->palette().color(QPalette::Window)};
}

// The window's colour at a pixel where no control stands: the picture's
// where it reaches, else the window's background.
QRgb groundAt(const Drawing& drawing, QPoint pixel) {
    // The bounds are tested first because reading a pixel outside the image is not allowed. For a
    // picture 150 pixels high, row 149 still comes from the picture and row 150 from the
    // background.
    return drawing.picture.rect().contains(pixel) ? drawing.picture.pixel(pixel)
                                                  : drawing.background.rgb();
}

// Counts the pixels of `area` that differ from the ground.
int differingPixels(const Drawing& drawing, QRect area) {
    int differing = 0;
    // Cuts the area to the grabbed image. If nothing is left, the loops do not run and the count
    // is 0.
    area &= drawing.shot.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (drawing.shot.pixel(x, y) != groundAt(drawing, {x, y}))
                ++differing;
    return differing;
}

struct Background {
    WindowId id;
    Picture picture;
    QSize pictureSize;
};

TEST_F(OutcomeWindows, BackgroundIsDrawnUnscaledAtTopLeftWithTransparentTextOnIt) {
    const Background backgrounds[] = {
        {WindowId::Loss, Picture::LossBackground, {255, 200}},
        {WindowId::Win, Picture::WinBackground, {338, 150}},
    };
    for (const Background& expected : backgrounds) {
        QWidget* window = show(expected.id);
        SCOPED_TRACE(window->objectName().toStdString());
        // A picture of another size would move the border between picture and background that the
        // comparison below relies on.
        ASSERT_EQ(pictures::size(expected.picture), expected.pictureSize);
        const Drawing drawing = drawingOf(window, expected.picture);
        // Equal sizes mean that the window was grabbed at one image pixel to each of its own;
        // otherwise the positions of controls and pixels would not match.
        ASSERT_EQ(drawing.shot.size(), window->size());
        drawing.shot.save(screenshotPath(window->objectName()));

        // Outside the controls the window is exactly its picture, and below
        // a short picture its own background.
        int compared = 0;
        int differing = 0;
        for (int y = 0; y < drawing.shot.height(); ++y) {
            for (int x = 0; x < drawing.shot.width(); ++x) {
                const QPoint pixel(x, y);
                bool covered = false;
                // A child's geometry is relative to its parent, so this holds for controls that
                // stand directly in the window. Hidden ones count as covering too.
                for (QWidget* child : window->findChildren<QWidget*>())
                    covered = covered || child->geometry().contains(pixel);
                if (covered)
                    continue;
                ++compared;
                if (drawing.shot.pixel(pixel) != groundAt(drawing, pixel))
                    ++differing;
            }
        }
        // Guards the check after it: if controls covered nearly everything, no difference could be
        // found.
        EXPECT_GT(compared, 1000);
        EXPECT_EQ(differing, 0);

        // The label lets the picture through and draws its text on it.
        const QRect labelBox = control(expected.id, "Label1")->geometry() & window->rect();
        const int textPixels = differingPixels(drawing, labelBox);
        const int boxPixels = labelBox.width() * labelBox.height();
        // Text must change some of the box, but not much of it. In the win window the visible box
        // is 336 by 121 pixels, or 40656, so between 407 and 20327 may differ; a label that filled
        // its own background would go over that.
        EXPECT_GT(textPixels, boxPixels / 100);
        EXPECT_LT(textPixels, boxPixels / 2);
        // The glyphs' cores are black, as the picture beneath is fixed too.
        const QRgb textColour = QColor(Qt::black).rgb();
        // One pixel of the pure colour is enough, as the smoothed edges of the glyphs are blends
        // with the picture.
        bool inTextColour = false;
        for (int y = labelBox.top(); y <= labelBox.bottom(); ++y)
            for (int x = labelBox.left(); x <= labelBox.right(); ++x)
                inTextColour = inTextColour || drawing.shot.pixel(x, y) == textColour;
        EXPECT_TRUE(inTextColour);
    }
}

TEST_F(OutcomeWindows, WinTextIsCentredLineByLineInTheBoxPastTheWindowEdge) {
    QWidget* window = show(WindowId::Win);
    const Drawing drawing = drawingOf(window, Picture::WinBackground);
    const QRect box = control(WindowId::Win, "Label1")->geometry();
    // Each run of pixel rows with text is one line; its ink starts about as
    // far from the box's left edge as it ends from the box's right edge,
    // one pixel past the window's.
    int lines = 0;
    // The starting values are those of no ink yet: the first ink pixel lowers left and raises
    // right, and right below 0 means that no line is open.
    int left = drawing.shot.width();
    int right = -1;
    // Goes one row past the box. That row is never searched for ink, so it closes a line that
    // reaches the box's last row.
    for (int y = 0; y <= box.bottom() + 1; ++y) {
        bool ink = false;
        // The whole width of the window is searched, so another control standing in these rows
        // would be taken for text.
        for (int x = 0; y <= box.bottom() && x < drawing.shot.width(); ++x) {
            if (drawing.shot.pixel(x, y) != groundAt(drawing, {x, y})) {
                ink = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // Goes on while the line still has ink, or when there is no line to close.
        if (ink || right < 0)
            continue;
        ++lines;
        // With the box's last column at 336, ink from column 40 to 295 leaves 40 on the left and
        // 41 on the right, which is within the 3 allowed. Centring in the window's narrower width
        // would shift this only slightly.
        EXPECT_NEAR(left - box.left(), box.right() - right, 3) << "line ending at row " << y;
        // Each line is measured by itself; kept over, the widest line's edges would hide a narrow
        // line that is off centre.
        left = drawing.shot.width();
        right = -1;
    }
    // Also fails when no text was found at all, since the check inside the loop would then never
    // have run.
    EXPECT_GE(lines, 3);
}

} // namespace
