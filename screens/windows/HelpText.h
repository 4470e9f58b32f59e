// The help window's text and the maker's feedback address.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace screens {

// Where players send feedback; ends the help text and the win text. The build
// defines it (KURSSIRALLI_FEEDBACK_ADDRESS in the top CMakeLists.txt), which
// also writes it into the manual page.
inline constexpr char FeedbackAddress[] = KURSSIRALLI_FEEDBACK_ADDRESS;

// The help text's lines as the help box shows them, each to be ended by CR LF.
inline constexpr std::array<std::string_view, 12> HelpLines{
    "Pelissä on tarkoitus saada 10000 euroa ",
    "sijoittamalla eri osakkeisiin. ",
    "Joka tapahtuu painamalla osakkeen \"osta\" ",
    "nappia ja myynti tapahtuu painamalla \"myy\" ",
    "nappia.",
    "Kun painat \"seuraava kuukausi\" nappia ",
    "osakkeiden arvo saattaa muuttua.",
    "Jos rahasit ovat miinuksilla peli loppuu,",
    "joten tarkkaille rahojasi!!!",
    "Pelin on tehnyt ja tuottanut Lumiokka software ",
    "vounna 2001 palautetta osoitteeseen ",
    FeedbackAddress,
};

// The whole help text, every line (the last too) ended by CR LF.
inline std::string helpText() {
    std::string text;
    for (std::string_view line : HelpLines)
        text.append(line).append("\r\n");
    return text;
}

} // namespace screens
