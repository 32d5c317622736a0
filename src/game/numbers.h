#pragma once
// Conversions between the game's number texts, reals and 16-bit game integers.
// The decimal separator is the comma, both written and read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace markka {

// Optional blanks around, an optional sign, digits with at most one comma and a
// digit on at least one side of it. Anything else (exponent, inf, nan, a point,
// thousands separators) is not a number.
std::optional<double> textToReal(std::string_view text);

// Nearest whole number, halves to the even neighbour; fails outside -32768..32767.
std::optional<std::int16_t> toGameInt(double value);
std::optional<std::int16_t> toGameInt(std::string_view text);

// Greatest whole number not above the value (-0.5 gives -1).
double integerPart(double value);

// Plain fixed notation with at most 15 significant digits, no trailing zeros,
// no exponent, "-" for negatives and never "-0": 114.39999999999999 -> "114,4".
std::string numberToText(double value);

}  // namespace markka
