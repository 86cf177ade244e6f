#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tess {

// A number as players and files see it: up to 14 significant digits and no trailing ".0" (100, 0.25, 1e+14).
std::string numberText(double number);
// A number in plain decimal digits, the fewest that read back as the same number: 8.75, 1000000000000000, 0.0001.
// Infinities and not-a-number read "inf", "-inf" and "nan".
std::string decimalText(double number);

// The number that a whole text spells, decimal or "0x" hexadecimal, with any white space round it.
std::optional<double> parseNumber(std::string_view text);

// The number with which a text begins, and how many bytes spell it.
struct Numeral {
    double value;
    size_t length;
};
std::optional<Numeral> leadingDecimal(std::string_view text);  // "12", "1.", ".5e-3"
std::optional<Numeral> leadingNumeral(std::string_view text);  // those or "0x1f", with an optional "-"

// The safe ways from a real number to a whole one: held within the type, and 0 for not-a-number.
int toInt(double number);  // toward zero
int64_t toInt64(double number);
int floorToInt(double number);
int ceilToInt(double number);
int roundToInt(double number);  // halves upward

// A result freed of the error of binary fractions, for use before cutting or comparing it: 1.15 * 100 is a hair
// under 115, and decimal(1.15 * 100) is 115.
double decimal(double number);

// Cut toward zero to two decimals.
double Round2(double number);
// Rounded to so many decimals, halves upward.
double Round(double number, int decimals);

// a - floor(a / b) * b: the remainder that takes the sign of b.
double flooredModulo(double a, double b);

}  // namespace tess
