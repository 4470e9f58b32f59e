// The texts of the bankruptcy notice and the outcome windows, shown by their tables and repeated in
// the month's sentence.
#pragma once

#include "HelpText.h"
#include "screens/speech/BoardSpeech.h"

namespace screens {

// The notice's sentence under the bankrupt company's name.
inline constexpr char BankruptcyText[] =
    "on väliaikaisesti konkurssissa. Menetit kaikki yhtiön osakkeet.";

inline constexpr char LossText[] = "Voi voi, kävi niin että rahasi pääsivät loppumaan. ";

// It ends with the same address as the help text.
inline constexpr char WinText[] =
    "Onneksi olkoon pääsit pelin läpi!!! Lumiokka software kiittää "
    "sinua pelaamisesta! Palautetta voi lähettää osoitteeseen " KURSSIRALLI_FEEDBACK_ADDRESS;

inline constexpr MessageTexts MessageWindowTexts{BankruptcyText, LossText, WinText};

} // namespace screens
