// Amounts as the texts that the board's fields show: "996,65", "-1,4", "1000".
#pragma once

#include <string>
#include <string_view>

namespace market {

// Every number of the game lives in a field as text of this form: an optional
// "-", one or more digits, and optionally a comma with one or more digits.
using AmountText = std::string;

// Reads an amount text as a number. The comma is the decimal separator
// whatever the process locale says.
//
// A text that is not of the amount form (empty, "-", ",5", "1,", "1,2,3",
// "abc", "1e999", " 1", "+1", a text with an embedded NUL...) reads as 0.
// So does a text of the form whose value a double cannot hold (more than
// about 309 whole digits). Never throws.
double readAmount(std::string_view text);

// Writes a number in normal form: rounded to 15 significant digits, no
// leading zeros, a comma and fraction digits only if a non-zero fraction
// remains (trailing zeros dropped), "-" for a negative value. A value that
// rounds to zero is "0". Very large and very small values are written in
// full positional notation, so a finite double reads back as itself rounded
// to 15 digits; the one exception lies within a hair of the largest double,
// whose rounding to 15 digits no double can hold (it reads as 0, as above).
// NaN and infinities are written "0".
AmountText writeAmount(double value);

// The normal form of a + b, the one sum that the rules write. When a and b
// are each the value of a text of at most two decimals below 10^13 in
// magnitude, as every amount of play is, the sum is formed in whole cents
// and written exactly: 25.65 + (-25.25) is "0,4", where writeAmount of the
// double sum would give 0,399999999999999 (rounding to 15 digits absorbs
// the error of a sum only while the sum is about as large as its terms).
// Any other pair is added in double and written by writeAmount.
AmountText writeSum(double a, double b);

// True when the text is of the amount form described above.
bool isAmountText(std::string_view text);

} // namespace market
