// One control of a window as the window's table gives it.
#pragma once

#include "GameFonts.h"
#include "assets/Pictures.h"

#include <string_view>
#include <variant>

namespace screens {

// What a control is.
enum class Kind { Label, Button, Picture, Line, TextBox };

// How a label stands on its window. Where the game fixes a label's ground it
// fixes the text colour with it, so that the text stays readable on a dark
// desktop too. Plain: left-aligned, no border, opaque in the window's
// background and text colours. Field: white, with a fixed single border, black
// text. OnPicture: black text drawn straight onto the window's background
// picture; OnPictureCentred: the same, each line centred in the box.
enum class Look { Plain, Field, OnPicture, OnPictureCentred };

// A place and size in twips. A line runs from the top-left corner to the
// bottom-right one; its width or its height is 0.
struct Box {
    int x, y, width, height;
};

// What a screen reader says of a control; an empty name keeps the control's
// own text as its name.
struct ReaderText {
    std::string_view name;
    std::string_view description;
};

// A control: its object name, kind, place and size, text (UTF-8) or
// picture, screen-reader texts, place in the window's focus order (from 1;
// 0 for none), font and look. A later row lies above an earlier one.
struct ControlRow {
    std::string_view name;
    Kind kind;
    Box box;
    std::variant<std::string_view, pictures::Picture> content = std::string_view();
    ReaderText reader = {};
    int focus = 0;
    Face face = Face::Comic12;
    Look look = Look::Plain;
};

} // namespace screens
