// What a screen reader needs beyond the game's windows, set up once at start.
#pragma once

#include "BehindWindowFilter.h"

namespace screens::reader {

// Installs the reader's views of the game's fields, menu items, windows and
// spoken sentences, and the filter that keeps the reader on the front
// window. Call once, after the application exists and before any window.
void install();

// Tells the filter which window is in front; an empty function lets every
// event through.
void follow(BehindWindowFilter::FrontWindow front);

} // namespace screens::reader
