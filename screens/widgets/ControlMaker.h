// Makes each kind of control from its row: label, field, button, picture, line and text box.
#pragma once

#include "ControlRow.h"

class QWidget;

namespace screens {

// The row's control, a child of parent, named for the program and the screen
// reader, placed, filled and set in its font and look. A label's text wraps at spaces inside its
// box and is cut off at the box's edges; it never grows and takes no focus. A button's caption
// wraps where the button is too narrow. A picture is drawn unscaled at its
// place's top-left corner. A line is solid, one pixel wide, in the text
// colour, and stops before its end point. The text box is read-only, wraps at
// its width and scrolls vertically. What reaches past the parent's edge is
// cut off there.
QWidget* makeControl(QWidget* parent, const ControlRow& row);

// Whether the control paints a ground of its own, its palette's background
// role (a field, a plain label, a line), with the window's ground beneath it.
bool paintsItsGround(const QWidget& control);

} // namespace screens
