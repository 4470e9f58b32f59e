// The game's static controls: labels, fields, pictures and one-pixel lines.
#pragma once

#include "assets/Pictures.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <string_view>

namespace screens {

// A text of the game's tables (UTF-8) as a Qt string.
QString toQString(std::string_view utf8);

// The faces the game's texts are set in, by family and points.
enum class Face { Comic12, Comic1425, Comic1575, Sans135 };

QFont faceFont(Face face);

// Plain: no border, in the window's background and text colours.
// Field: white background with a fixed single border, black text.
// OnPicture: transparent, black text drawn straight onto a background picture.
enum class LabelLook { Plain, Field, OnPicture };

// A static text at rect (pixels): left-aligned at the top, wrapping at spaces
// inside its box, cut off at the box's edges, never growing; takes no focus.
QLabel* makeLabel(QWidget* parent, const QString& name, QRect rect, const QString& text, Face face,
                  LabelLook look = LabelLook::Plain);

// A push button with its name and caption in this face, its caption
// wrapping at spaces where the button is too narrow; placed by the caller.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Face face);

// A picture drawn unscaled at its place's top-left corner, cut off by the
// window's edge where it reaches past it.
QLabel* makePicture(QWidget* parent, const QString& name, QPoint place, pictures::Picture picture);

// A solid one-pixel line in the text colour from one place to another
// (pixels); the line is horizontal or vertical and stops before `to`.
QWidget* makeLine(QWidget* parent, const QString& name, QPoint from, QPoint to);

} // namespace screens
