// The six windows and their controls as designed, written apart from the windows' own tables.
#pragma once

#include "assets/PictureFiles.h"
#include "screens/widgets/WindowId.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// What the tests check the built windows against. Every value here is
// written by hand from the game's design; none is read from the windows'
// tables, so that a wrong row in a table shows as a difference.
namespace design {

using pictures::Picture;
using screens::WindowId;

// Layout unit: 15 twips to a pixel.
inline constexpr int TwipsPerPixel = 15;

// A place and size in twips: the top-left corner in the window's client
// area (for a window, on the screen) and width × height. A line runs from
// (x, y) to (x + width, y + height).
struct Twips {
    int x, y, width, height;
};

struct Font {
    std::string_view family;
    double points;
    bool bold = false;
    bool underline = false;
};

inline constexpr Font Comic12{"Comic Sans MS", 12};
inline constexpr Font Comic12BoldUnderlined{"Comic Sans MS", 12, true, true};
inline constexpr Font Comic1425{"Comic Sans MS", 14.25};
inline constexpr Font Comic1575{"Comic Sans MS", 15.75};
inline constexpr Font Sans135{"MS Sans Serif", 13.5};

// A field is a label with the field's look.
enum class Kind { Label, Button, Picture, Line, TextBox };

enum class Border { None, FixedSingle };
enum class Alignment { Left, Centred };
// Opaque in the window's background colour, opaque white, or transparent
// (the text drawn straight onto the window's background picture).
enum class Ground { WindowColour, White, Transparent };

// How a label stands on its window; every label's text wraps at spaces.
struct Look {
    Border border;
    Alignment alignment;
    Ground ground;
};

inline constexpr Look PlainLook{Border::None, Alignment::Left, Ground::WindowColour};
inline constexpr Look FieldLook{Border::FixedSingle, Alignment::Left, Ground::White};
inline constexpr Look OnPictureLook{Border::None, Alignment::Left, Ground::Transparent};
inline constexpr Look OnPictureCentredLook{Border::None, Alignment::Centred, Ground::Transparent};

// One control. text is UTF-8: a label's or field's design text, a button's
// caption, the text box's text. The font is that of the text, the look a
// label's, the picture a picture control's.
struct Control {
    std::string_view name;
    Kind kind;
    Twips box;
    std::string_view text = {};
    Font font = Comic12;
    Look look = PlainLook;
    Picture picture = {};
};

// A picture control: its name, box and picture.
inline Control pictureOf(std::string_view name, Twips box, Picture picture) {
    return {name, Kind::Picture, box, {}, {}, PlainLook, picture};
}

struct MenuItem {
    std::string_view text;     // "&" before the access key
    std::string_view shortcut; // as a key sequence reads it; empty for none
};

struct Window {
    WindowId id;
    std::string_view name;
    Twips client; // first place on the screen and client size
    std::optional<Picture> background;
    std::vector<Control> controls;
    // The one menu of the menu bar, if the window has one: its title, then its items.
    std::string_view menuTitle = {};
    std::vector<MenuItem> menuItems = {};
};

inline constexpr std::string_view Caption = "Kurssiralli";

// The maker's feedback address, the build's own value, ends the help text and the win text.
inline constexpr std::string_view HelpText =
    "Pelissä on tarkoitus saada 10000 euroa \r\n"
    "sijoittamalla eri osakkeisiin. \r\n"
    "Joka tapahtuu painamalla osakkeen \"osta\" \r\n"
    "nappia ja myynti tapahtuu painamalla \"myy\" \r\n"
    "nappia.\r\n"
    "Kun painat \"seuraava kuukausi\" nappia \r\n"
    "osakkeiden arvo saattaa muuttua.\r\n"
    "Jos rahasit ovat miinuksilla peli loppuu,\r\n"
    "joten tarkkaille rahojasi!!!\r\n"
    "Pelin on tehnyt ja tuottanut Lumiokka software \r\n"
    "vounna 2001 palautetta osoitteeseen \r\n" KURSSIRALLI_FEEDBACK_ADDRESS "\r\n";

inline constexpr std::string_view WinText =
    "Onneksi olkoon pääsit pelin läpi!!! Lumiokka software kiittää sinua pelaamisesta! "
    "Palautetta voi lähettää osoitteeseen " KURSSIRALLI_FEEDBACK_ADDRESS;

// The board's company rows: the names of each row's controls and its texts
// at the first show, top to bottom.
struct CompanyRow {
    std::string_view nameLabel, company, priceField, price, holdingField, euroSign, unitLabel, buy,
        sell, fallArrow, riseArrow;
};

// clang-format off
inline constexpr std::array<CompanyRow, 6> CompanyRows{{
    {"Label4",  "Karkki King Oy", "KKkurssi", "3,35",  "KKoma", "Label3(1)", "Label9(0)", "Osta1", "Myy1", "ka", "ky"},
    {"Label2",  "Malio Oy",       "Mkurssi",  "12,05", "Moma",  "Label3(2)", "Label9(1)", "Osta2", "Myy2", "MA", "my"},
    {"Label8",  "Somero Oy",      "Skurssi",  "25,25", "Soma",  "Label3(3)", "Label9(2)", "osta3", "Myy3", "sa", "sy"},
    {"Label10", "Gigasofta Oy",   "Gkurssi",  "52,40", "Goma",  "Label3(4)", "Label9(3)", "Osta4", "myy4", "ga", "gy"},
    {"Label11", "Rambonia Oy",    "Rkurssi",  "61,35", "Roma",  "Label3(5)", "Label9(4)", "Osta5", "Myy5", "ra", "ry"},
    {"Label12", "Mc Burger Oy",   "BKurssi",  "37,50", "Boma",  "Label3(6)", "Label9(5)", "osta6", "myy6", "ba", "by"},
}};
// clang-format on

// The board: the header row, the lines, six company rows 720 twips apart
// from the top 600, and the bottom strip.
inline std::vector<Control> boardControls() {
    // clang-format off
    std::vector<Control> controls{
        {"Label7",    Kind::Label, {0, 0, 2175, 375},    "Yhtiö:",   Comic1575},
        {"Label5",    Kind::Label, {2760, 0, 1095, 375}, "Kurssi:",  Comic1425},
        {"Label6",    Kind::Label, {4200, 0, 1335, 375}, "Omistus:", Comic1425},
        {"Label1",    Kind::Label, {5760, 0, 2175, 375}, "Rahat:",   Comic12},
        {"Raha",      Kind::Label, {6480, 0, 975, 375},  "1000",     Comic12, FieldLook},
        {"Label3(0)", Kind::Label, {7440, 0, 375, 375},  "€",        Sans135},
        {"Line1",  Kind::Line, {0, 480, 8160, 0}},
        {"Line5",  Kind::Line, {0, 1200, 7680, 0}},
        {"Line6",  Kind::Line, {0, 1920, 7680, 0}},
        {"Line7",  Kind::Line, {0, 2640, 7680, 0}},
        {"Line8",  Kind::Line, {0, 3360, 7680, 0}},
        {"Line9",  Kind::Line, {0, 4080, 7680, 0}},
        {"Line10", Kind::Line, {0, 4800, 7680, 0}},
        {"Line3",  Kind::Line, {2640, 0, 0, 4800}},
        {"Line4",  Kind::Line, {4080, 0, 0, 4800}},
        {"Line2",  Kind::Line, {5640, 0, 0, 4800}},
        {"Command1", Kind::Button, {0, 4920, 1815, 735}, "Lopetus", Comic12},
        pictureOf("Image1", {1920, 4920, 3750, 750}, Picture::SmallBanner),
        {"Kuukausi", Kind::Button, {5760, 4920, 1815, 735}, "Seuraava kuukausi", Comic12},
    };
    for (int r = 0; r < int(CompanyRows.size()); ++r) {
        const CompanyRow& row = CompanyRows[std::size_t(r)];
        const int y = 600 + 720 * r;
        controls.insert(controls.end(), {
            {row.nameLabel,    Kind::Label,  {0, y, 2175, 495},   row.company, Comic1575},
            pictureOf(row.fallArrow,         {2160, y, 480, 480}, Picture::FallArrow),
            pictureOf(row.riseArrow,         {2160, y, 480, 480}, Picture::RiseArrow),
            {row.priceField,   Kind::Label,  {2760, y, 855, 375}, row.price,   Comic12, FieldLook},
            {row.euroSign,     Kind::Label,  {3720, y, 255, 375}, "€",         Sans135},
            {row.holdingField, Kind::Label,  {4320, y, 735, 375}, "0",         Comic12, FieldLook},
            {row.unitLabel,    Kind::Label,  {5160, y, 375, 375}, "Kpl",       Comic12},
            {row.buy,          Kind::Button, {5760, y, 855, 375}, "Osta",      Comic12},
            {row.sell,         Kind::Button, {6720, y, 855, 375}, "Myy",       Comic12},
        });
    }
    // clang-format on
    return controls;
}

// Every window, in the order the game can first show them.
// clang-format off
inline const std::array<Window, 6> Windows{{
    {WindowId::Start, "Form1", {4365, 2505, 4440, 4185}, std::nullopt, {
        pictureOf("Image1",                {0, 0, 4500, 1500},     Picture::TitleBanner),
        {"Command1", Kind::Button,         {960, 1680, 2535, 735}, "Pelaamaan", Comic12},
        {"Command3", Kind::Button,         {960, 2520, 2535, 735}, "Info",      Comic12},
        {"Command2", Kind::Button,         {960, 3360, 2535, 735}, "Lopetus",   Comic12},
    }},
    {WindowId::Help, "helppi", {3885, 2925, 5400, 4065}, std::nullopt, {
        {"Text1",  Kind::TextBox, {120, 120, 5175, 3255},  HelpText,          Comic12},
        {"alkuun", Kind::Button,  {1200, 3480, 2895, 495}, "Okei asia selvä", Comic1425},
    }},
    {WindowId::Board, "Form2", {2925, 2355, 7695, 5715}, std::nullopt, boardControls(),
     "&Peli", {{"&Helppi", "F1"}, {"&Lopetus", "F12"}}},
    {WindowId::Bankruptcy, "Konkka", {4485, 3840, 3555, 2370}, std::nullopt, {
        {"yritys",   Kind::Label,  {120, 120, 3495, 495}, "Label1", Comic12BoldUnderlined},
        {"Label1",   Kind::Label,  {120, 600, 3255, 1095},
         "on väliaikaisesti konkurssissa. Menetit kaikki yhtiön osakkeet.", Comic12},
        {"Command1", Kind::Button, {840, 1800, 1575, 495}, "Ok", Comic12},
    }},
    {WindowId::Loss, "Form4", {4155, 3165, 3825, 2985}, Picture::LossBackground, {
        {"Label1",   Kind::Label,  {360, 120, 2895, 1335},
         "Voi voi, kävi niin että rahasi pääsivät loppumaan. ", Comic1425, OnPictureLook},
        {"Command1", Kind::Button, {720, 2040, 2415, 735}, "OK", Comic1425},
    }},
    {WindowId::Win, "voitto", {4080, 3375, 5040, 2895}, Picture::WinBackground, {
        {"Label1",   Kind::Label,  {0, 0, 5055, 1815}, WinText, Comic1425, OnPictureCentredLook},
        pictureOf("Image1",        {120, 2040, 750, 750},   Picture::Cheer),
        {"Command1", Kind::Button, {1200, 2040, 2535, 735}, "OK", Comic1425},
        pictureOf("Image2",        {4080, 2040, 750, 750},  Picture::Cheer),
    }},
}};
// clang-format on

} // namespace design
