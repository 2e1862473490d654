// Numbers as the program writes them: shortest form, "." separator, half-even rounding.
// Used by the accessors, the page texts, the map pages and the settings file.
#pragma once

#include <string>

namespace talvero {

// Shortest text of x with at most 15 significant digits, "." separator, no exponent,
// no trailing zeros: 12.4, 0, -99.125.
std::string FormatNumber(double x);

// x rounded to `decimals` places (may be negative: tens, hundreds). A value within 1e-9
// of an exact half after scaling counts as the half and goes to the even neighbour, so
// that the decimal arithmetic of the rules (5 x 0.025 = 0.125 -> 0.12) is honoured.
double RoundHalfEven(double x, int decimals);

// Whole-number rounding with the same tie rule.
long long RoundToInt(double x);

// Fixed number of decimals ("%.Nf" without locale), used where a format asks for it.
std::string FormatFixed(double x, int decimals);

}  // namespace talvero
