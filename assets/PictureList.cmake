# The one list of the game's drawn pictures and icon sizes.
# The header PictureFiles.h, the resources, the install rules and the picture
# test take their names and sizes from here.

# One row a picture: its name in the code, its file name without ".png" (the
# drawing at twice the size adds "@2x"), and its width and height in logical
# pixels. The banners serve the start screen and the board, the backgrounds
# the loss and win windows.
set(KURSSIRALLI_PICTURES
    "TitleBanner    banner       300 100"
    "SmallBanner    banner-small 250  50"
    "RiseArrow      arrow-rise    32  32"
    "FallArrow      arrow-fall    32  32"
    "LossBackground loss         255 200"
    "WinBackground  win          338 150"
    "Cheer          cheer         50  50")

# The program icon is drawn as "icon-<size>.png" in these square sizes, each
# installed in the desktop's hicolor theme.
set(KURSSIRALLI_ICON_SIZES 16 32 48 64 128 256)

# The sizes a window carries as its icon: the small icon, the caption's, and
# the caption's at twice the density. The larger drawings are for the
# desktop's menus only, and loading them at every start would slow the first
# window.
set(KURSSIRALLI_WINDOW_ICON_SIZES 16 32 64)

# The resource folder that holds the drawn files.
set(KURSSIRALLI_PICTURE_PREFIX "/pictures")
