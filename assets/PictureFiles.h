// The file names and sizes under which the drawn pictures are stored.
#pragma once

#include "Pictures.h"

#include <array>

namespace pictures {

struct PictureFile {
    Picture picture;
    const char* name; // file name without ".png"; the drawing at twice the size adds "@2x"
    int width;
    int height;
};

inline constexpr std::array<PictureFile, 7> pictureFiles{{
    {Picture::TitleBanner, "banner", 300, 100},
    {Picture::SmallBanner, "banner-small", 250, 50},
    {Picture::RiseArrow, "arrow-rise", 32, 32},
    {Picture::FallArrow, "arrow-fall", 32, 32},
    {Picture::LossBackground, "loss", 255, 200},
    {Picture::WinBackground, "win", 338, 150},
    {Picture::Cheer, "cheer", 50, 50},
}};

// The program icon is stored as "icon-<size>.png" in these square sizes.
inline constexpr std::array<int, 6> iconSizes{16, 32, 48, 64, 128, 256};

// The sizes a window carries as its icon: the small icon, the caption's, and
// the caption's at twice the density. The larger drawings are for the desktop's
// menus only, and loading them at every start would slow the first window.
inline constexpr std::array<int, 3> windowIconSizes{16, 32, 64};

// Icon sizes at or below this are drawn in at most `iconColourLimit` colours.
inline constexpr int smallIconSize = 32;
inline constexpr int iconColourLimit = 16;

// Where the resource system keeps the drawn files.
inline constexpr const char* resourceFolder = ":/pictures/";

} // namespace pictures
