// Numbers as the program writes them: shortest form, "." separator, half-even rounding.
// Used by the accessors, the page texts, the map pages and the settings file.
#pragma once

#include <cmath>
#include <string>

namespace talvero {

// Shortest text of x with at most 15 significant digits, "." separator, no exponent,
// no trailing zeros: 12.4, 0, -99.125.
std::string FormatNumber(double x);

// x rounded to `decimals` places (may be negative: tens, hundreds). A value within 1e-9
// of an exact half after scaling counts as the half and goes to the even neighbour, so
// that the decimal arithmetic of the rules (5 x 0.025 = 0.125 -> 0.12) is honoured.
double RoundHalfEven(double x, int decimals);
// q / d rounded to a whole number, exact halves to the even neighbour (d > 0): the means and
// shares of whole-number sums, exact however large the sums.
long long DivideHalfEven(long long q, long long d);

// Whole-number rounding with the same tie rule.
long long RoundToInt(double x);

// Fixed number of decimals ("%.Nf" without locale), used where a format asks for it.
std::string FormatFixed(double x, int decimals);

// std::llround (halves away from zero) without the library call for the values of the
// record loops: below 2^52 the whole part and the fraction are exact. Others, NaN included,
// go to std::llround.
inline long long LRound(double x) {
    if (!(std::fabs(x) < 4503599627370496.0)) return std::llround(x);
    auto whole = static_cast<long long>(x);
    double fraction = x - static_cast<double>(whole);
    if (fraction >= 0.5) return whole + 1;
    if (fraction <= -0.5) return whole - 1;
    return whole;
}

}  // namespace talvero
