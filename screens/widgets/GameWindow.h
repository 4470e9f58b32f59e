// What all six windows share: caption, icon, client size and place, frame close,
// an optional background picture, and the controls built from the window's table.
#pragma once

#include "ControlRow.h"
#include "WindowId.h"
#include "WindowOperations.h"
#include "assets/Pictures.h"

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QLabel;
class QMenuBar;

namespace screens {

// What closing the window from its frame does.
enum class FrameClose { EndProgram, HideWindow };

class GameWindow : public QWidget {
    Q_OBJECT
public:
    // clientSize and firstPlace are in pixels; the place is where the client
    // area's top-left corner first stands on the screen.
    GameWindow(WindowOperations& windows, WindowId id, QSize clientSize, QPoint firstPlace,
               FrameClose frameClose);

    WindowId id() const { return id_; }

    // Where the client area first stands on the screen, and its size, in pixels.
    QRect firstClientArea() const { return {firstPlace_, clientSize_}; }
    FrameClose frameClose() const { return frameClose_; }
    // The parent of the controls made from the window's table.
    QWidget* clientArea() const { return clientArea_; }

protected:
    WindowOperations& windows() const { return windows_; }

    // Puts the menu bar above the client area and grows the window by its
    // height, so that the client area keeps its size and first place.
    // Returns the client area, the parent of the window's controls.
    QWidget* attachMenuBar(QMenuBar* menuBar);

    // Draws this picture at the client area's top-left at its own size,
    // unscaled and cut off by the client edge; beyond it the window's own
    // background shows.
    void setBackground(pictures::Picture picture);

    // Makes the window's controls, children of parent, one per row in table
    // order, so that a later row lies above an earlier one, and chains the
    // keyboard focus through those with a focus place in that order; when
    // the window is shown, the focus goes to the first enabled one. Call once.
    void addControls(QWidget* parent, std::span<const ControlRow> rows);

    // The control of this name, made from a row; null if there is none.
    template <class W> W* control(std::string_view name) const {
        return qobject_cast<W*>(namedControl(name));
    }

    void closeEvent(QCloseEvent* event) override;
    // A new scale of the window's screen (a move to another screen, a new
    // display scale or text size) draws the pictures anew for it, and new
    // colours (a dark style chosen while playing) the lines in the new text colour.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* namedControl(std::string_view name) const;
    // The first place is fixed for a 96 dpi desktop; on a smaller screen, or
    // at a larger scale, the window could stand partly off the screen's
    // available area. Moves it only as far as it takes for its frame (while
    // the frame is unknown, its client area) to stand whole on that area or,
    // where larger, with the frame's top-left corner, and so its caption bar
    // and close box, on it.
    void keepOnScreen();
    // Gives every picture control its picture drawn for the window's scale.
    void drawPicturesForScale();

    struct PictureControl {
        QLabel* label;
        pictures::Picture picture;
    };

    WindowOperations& windows_;
    WindowId id_;
    QSize clientSize_;
    QPoint firstPlace_;
    FrameClose frameClose_;
    QWidget* clientArea_ = nullptr;
    std::vector<QWidget*> focusOrder_;
    std::vector<PictureControl> pictureControls_;
    std::vector<QWidget*> lines_;
    std::optional<pictures::Picture> background_;
    bool placed_ = false;
};

} // namespace screens
